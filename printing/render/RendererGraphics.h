#pragma once
// Line items (kind 5) and shape items (kind 6), drawn with the pixel rules of the page
// they were designed for: a line leaves out its end point, and a filled rectangle, a
// rounded rectangle and an ellipse leave out their right and bottom edge (Qt would
// include them). Coordinates are item units; a pen width of 0 or 1 draws one unit.
#include "printing/render/RendererStatus.h"

#include "elements/printitems/PenStyles.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"

#include <QColor>
#include <QPoint>

class QPainter;

// Widest pen a record may ask for; wider ones are refused as damaged.
inline constexpr std::int32_t MaxItemPenWidth = 10000;

// A pen as a record gives it.
struct TItemPen {
    TPenStyle Style = psSolid;
    int Width = 1;  // item units; 0 and 1 both draw one unit
    QColor Color = Qt::black;
};

// The pen of a stored style code, width and colour; a negative width draws as 1.
TItemPen ItemPenOf(std::int32_t styleCode, std::int32_t width, TColor color);

// A straight line from a to b, end point left out. Nothing for a clear pen or a line
// of no length.
void DrawItemLine(QPainter& painter, const TItemPen& pen, QPoint a, QPoint b);

TItemStatus DrawLineItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset);
TItemStatus DrawShapeItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset);
