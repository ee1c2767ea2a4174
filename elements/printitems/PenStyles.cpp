#include "elements/printitems/PenStyles.h"

TPenStyle PenStyleOfCode(std::uint8_t code) {
    if (code >= 1 && code <= 8) return static_cast<TPenStyle>(code);
    return psSolid;
}

TPenStyle PenStyleOfByte(std::uint8_t code) { return PenStyleOfCode(static_cast<std::uint8_t>(code & 0x7F)); }

TPenStyle PenStyleOfInt(int code) {
    if (code >= 1 && code <= 8) return static_cast<TPenStyle>(code);
    return psSolid;
}

TShapeType ShapeTypeOfCode(std::uint8_t code) {
    switch (code) {
    case 1: return stEllipse;
    case 2: return stRectangle;
    case 3: return stRoundRect;
    case 4: return stRoundSquare;
    case 5: return stSquare;
    default: return stCircle;
    }
}

Qt::PenStyle QtPenStyleOf(TPenStyle style) {
    switch (style) {
    case psDash: return Qt::DashLine;
    case psDot: return Qt::DotLine;
    case psDashDot: return Qt::DashDotLine;
    case psDashDotDot: return Qt::DashDotDotLine;
    case psClear: return Qt::NoPen;
    case psAlternate: return Qt::DotLine;
    case psSolid:
    case psInsideFrame:
    case psUserStyle:
    default: return Qt::SolidLine;
    }
}
