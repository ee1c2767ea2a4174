#pragma once
// Vector drawing of an encoded barcode: filled rectangles in drawing units under one
// transform, so the symbol is sharp on any device (screen, QImage, QPdfWriter, QPrinter).
#include "elements/barcode/BarcodeEncoder.h"
#include "elements/barcode/BarcodeStatus.h"

#include <QColor>
#include <QRect>
#include <QString>

#include <cstdint>

class QPainter;

struct TBarcodeLook {
    int CodeType = bcCodeEAN13;  // chooses the layout of the human-readable line
    double Angle = 0;            // degrees; a quarter turn (0, 90, 180, 270, or those +-360*k)
    int32_t Color = 0x00FFFFFF;  // spaces and the box behind the text (0x00BBGGRR)
    int32_t ColorBar = 0;        // bars
    int32_t FontColor = 0;       // human-readable text
    int FontPointSize = 9;       // only the size of the text font is used
};

// The quarter turn of an angle (0, 90, 180 or 270), or -1 when it is not one.
int QuarterTurn(double angle);

// Height of the human-readable line in drawing units: 2 + the font's pixel height at 96 dpi.
int HumanTextHeight(int fontPointSize);

// Draws enc into rect. Nothing is drawn into a rectangle without positive width and
// height, or one whose right or bottom edge is not greater than 0. dataHeight (may be
// null) receives the bar height in drawing units. The painter's state is restored.
TBarcodeStatus PaintBarcode(QPainter& painter, const QRect& rect, const TBarcodeEncoding& enc, const TBarcodeLook& look,
                            bool showText, int* dataHeight = nullptr,
                            const QString& className = QStringLiteral("TKivoBarcode"));

// 0x00BBGGRR (negative: a system colour) as a QColor.
QColor BarcodeColor(int32_t color);
