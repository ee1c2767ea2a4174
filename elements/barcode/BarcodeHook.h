#pragma once
// What the renderer's barcode hook calls for a 1D barcode item: the item's fields, its
// text and target rectangle in, a status out (an encoding error is returned, not
// swallowed, so that the caller can report it).
#include "elements/barcode/BarcodeEncoder.h"
#include "elements/barcode/BarcodeStatus.h"

#include <QRect>
#include <QString>

class QPainter;

struct TBarcodeItemParams {
    int BarcodeType = 14;  // ordinal; values outside 0..22 keep EAN-13
    bool Checksum = false;
    int ChecksumMethod = 1;  // 0 none, 1 Modulo 10, others Modulo 10
    int Angle = 0;           // tenths of a degree; div 900: 0..3 quarter turns, others 0
    int FontSize = 9;        // points, of the human-readable text
    bool HideText = false;
};

// The pattern DrawBarcodeItem draws for text and params, or the error it gives, without
// drawing. The last encodings of a thread are kept by every input the encoder reads
// (symbology, check digit and its method, text), so a page that is checked before it is
// drawn encodes each of its barcodes once.
TBarcodeStatus EncodeBarcodeItem(const QString& text, const TBarcodeItemParams& params, TBarcodeEncoding& out);

// Draws the barcode of an item into target (already moved by the caller's offsets).
TBarcodeStatus DrawBarcodeItem(QPainter& painter, const QRect& target, const QString& text,
                               const TBarcodeItemParams& params);
