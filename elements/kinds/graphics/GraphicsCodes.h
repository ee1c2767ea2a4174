#pragma once
// How the screen draws the stored pen-style and shape codes of the line and shape
// elements: the codes are read as their print items are (the low byte; a style code
// outside 1..8 is solid, a shape code outside 1..5 a circle), so that the page on
// screen and the page on paper show the same figure.
//
// The shape control's widget and the stored codes each name their shape kinds with an
// enumeration of the same name; this header names neither, so that both sides can
// include it.
#include "elements/values/ColorValue.h"

#include <QPen>

// The pen of a stored style code, width and colour. Widths 0 and 1 draw one pixel in
// the code's style; a wider pen draws solid whatever its style (a clear pen stays
// clear), with round ends, as the renderer draws it.
QPen ScreenPenOf(int styleCode, int width, TColor color);

// The figure a stored shape code draws.
struct TShapeOutline {
    enum Figure { Rectangle, RoundRect, Ellipse };
    Figure figure = Ellipse;
    // A square or a circle centred in the bounds, else the figure fills them.
    bool square = true;
    friend bool operator==(const TShapeOutline&, const TShapeOutline&) = default;
};
TShapeOutline ShapeOutlineOfCode(int code);
