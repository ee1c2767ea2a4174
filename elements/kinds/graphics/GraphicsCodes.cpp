/*
 * Turns stored style and shape codes into Qt pens and outlines. Both functions cut the code to its
 * low byte before looking it up.
 */
#include "elements/kinds/graphics/GraphicsCodes.h"

#include "elements/printitems/PenStyles.h"

#include <array>
#include <cstdint>

namespace {

// Keeps the lowest eight bits, so 257 is read as 1 and -1 as 255.
std::uint8_t LowByte(int code) { return static_cast<std::uint8_t>(code & 0xFF); }

// Indexed by the stored shape kinds, in their order.
constexpr std::array<TShapeOutline, 6> kOutlines = {{
    {TShapeOutline::Rectangle, false},  // stRectangle
    {TShapeOutline::Rectangle, true},   // stSquare
    {TShapeOutline::RoundRect, false},  // stRoundRect
    {TShapeOutline::RoundRect, true},   // stRoundSquare
    {TShapeOutline::Ellipse, false},    // stEllipse
    {TShapeOutline::Ellipse, true},     // stCircle
}};
// kOutlines is indexed by these values; renumbering a kind would silently pick another figure, so
// the build stops instead.
static_assert(stRectangle == 0 && stSquare == 1 && stRoundRect == 2 && stRoundSquare == 3 && stEllipse == 4 &&
              stCircle == 5);

}  // namespace

QPen ScreenPenOf(int styleCode, int width, TColor color) {
    const TPenStyle style = PenStyleOfCode(LowByte(styleCode));
    QPen pen(QColorOfColor(color));
    // Widths below 1 become 0, Qt's cosmetic pen, which stays one pixel wide under any scaling.
    if (width <= 1) {
        pen.setWidth(width < 1 ? 0 : 1);
        pen.setStyle(QtPenStyleOf(style));
        pen.setCapStyle(Qt::FlatCap);
        pen.setJoinStyle(Qt::MiterJoin);
    } else {
        pen.setWidth(width);
        // psClear needs its own case, or a wide clear pen would turn solid.
        pen.setStyle(style == psClear ? Qt::NoPen : Qt::SolidLine);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

TShapeOutline ShapeOutlineOfCode(int code) { return kOutlines.at(ShapeTypeOfCode(LowByte(code))); }
