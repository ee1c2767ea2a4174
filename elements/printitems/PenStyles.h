#pragma once
// Pen styles and shape kinds of the line and shape elements, from the codes kept in
// their records and settings, and their Qt counterparts for painting.
#include <Qt>

#include <cstdint>

// Ordinals 0..8 as stored.
enum TPenStyle : std::uint8_t {
    psSolid,
    psDash,
    psDot,
    psDashDot,
    psDashDotDot,
    psClear,
    psInsideFrame,
    psUserStyle,
    psAlternate,
};

enum TShapeType : std::uint8_t { stRectangle, stSquare, stRoundRect, stRoundSquare, stEllipse, stCircle };

// Codes 1..8 give the pen style of that ordinal, every other code solid.
TPenStyle PenStyleOfCode(std::uint8_t code);
// The low 7 bits of the code, then as PenStyleOfCode (0x81 gives psDash).
TPenStyle PenStyleOfByte(std::uint8_t code);
// 1..8 give the pen style of that ordinal, every other value solid.
TPenStyle PenStyleOfInt(int code);

// Stored shape codes: 1 ellipse, 2 rectangle, 3 rounded rectangle, 4 rounded square,
// 5 square, every other code (0 included) circle.
TShapeType ShapeTypeOfCode(std::uint8_t code);

// The Qt pen style that draws a pen style (clear draws nothing; inside-frame and user
// styles draw solid; alternate draws every other pixel, as dots).
Qt::PenStyle QtPenStyleOf(TPenStyle style);
