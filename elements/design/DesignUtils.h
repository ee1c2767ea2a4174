#pragma once
// Geometry and painting routines of the design surface: container coordinates, the
// edges of a rectangle that a drag moves, the 4-pixel drag step, the page rules and
// the hatch of the selection frames. Rectangles with crossed edges are swapped here and
// never through QRect::normalized, whose inclusive right edge adds a pixel.
#include <QColor>
#include <QList>
#include <QPoint>
#include <QRect>

class QPainter;
class QWidget;

// Drags move and size in steps of this many pixels, counted from where they started.
inline constexpr int kDesignDragStep = 4;

// A rectangle as four edges; right and bottom lie just outside it.
struct TDesignEdges {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    static TDesignEdges Of(const QRect& rect) {
        return {rect.x(), rect.y(), rect.x() + rect.width(), rect.y() + rect.height()};
    }
    QRect ToRect() const { return QRect(left, top, right - left, bottom - top); }
};

// Crossed edges swapped, so that width and height are never negative.
TDesignEdges NormalizeRect(const TDesignEdges& edges);
QRect NormalizeRect(const QRect& rect);
// The rectangle spanned by two corners, whichever way round they are.
QRect RectFromCorners(const QPoint& a, const QPoint& b);
int RectWidth(const QRect& rect);
int RectHeight(const QRect& rect);
int MaxOf(int a, int b);

// A point of the widget's client area in container coordinates: the left and top of the
// widget and of each parent below the container are added. A widget outside the
// container is taken up to its window.
QPoint ClientToContainer(const QWidget* widget, const QPoint& point, const QWidget* container);
// The bounds of a control (in its parent) in container coordinates; the container
// itself lies at 0, 0.
QRect BoundsInContainer(const QWidget* control, const QWidget* container);

// The drag between two points in steps: each coordinate of current minus start cut
// toward zero to a multiple of kDesignDragStep.
QPoint DesignMouseDelta(const QPoint& start, const QPoint& current);

// One line of the page rules.
struct TDesignRuleLine {
    QPoint from;
    QPoint to;
    QColor color;
};
// The rules over rect every step pixels, with lines half way between them when asked:
// full lines in #DDDDDD, half-step lines in #F0F0F0. Positions count from the origin of
// the painter, not from the rectangle's corner; the last lines may fall outside.
QList<TDesignRuleLine> DesignRuleLines(const QRect& rect, int step, bool halfSteps);
// Draws those lines with a dotted pen.
void DesignPaintRules(QPainter& painter, const QRect& rect, int step, bool halfSteps);

// Fills rect with the hatch of the selection frames: a 4 x 2 pattern of the button face
// with two grey ($808080) dots.
void DesignPaintHatch(QPainter& painter, const QRect& rect, const QColor& buttonFace);
