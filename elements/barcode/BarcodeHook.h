#pragma once
// What the renderer's barcode hook calls for a 1D barcode item: the item's fields, its
// text and target rectangle in, a status out (an encoding error is returned, not
// swallowed, so that the caller can report it).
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

// Draws the barcode of an item into target (already moved by the caller's offsets).
TBarcodeStatus DrawBarcodeItem(QPainter& painter, const QRect& target, const QString& text,
                               const TBarcodeItemParams& params);
