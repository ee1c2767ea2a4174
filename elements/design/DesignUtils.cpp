/*
 * Pure geometry and painting helpers that keep no state. Edge calculations go through
 * TDesignEdges, whose right and bottom are exclusive, so width is simply right minus left.
 * Coordinates are mapped by walking up the parent chain to the container.
 */
#include "elements/design/DesignUtils.h"

#include <QBrush>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QWidget>

#include <algorithm>
#include <utility>

// Left 10 and right 4 become 4 and 10, a width of 6; each axis is swapped independently.
TDesignEdges NormalizeRect(const TDesignEdges& edges) {
    TDesignEdges r = edges;
    if (r.right < r.left) std::swap(r.left, r.right);
    if (r.bottom < r.top) std::swap(r.top, r.bottom);
    return r;
}

QRect NormalizeRect(const QRect& rect) { return NormalizeRect(TDesignEdges::Of(rect)).ToRect(); }

// The far corner is exclusive: 30, 5 and 10, 25 span 20 x 20 from 10, 5, and two equal points give
// an empty rectangle.
QRect RectFromCorners(const QPoint& a, const QPoint& b) {
    return NormalizeRect(TDesignEdges{a.x(), a.y(), b.x(), b.y()}).ToRect();
}

int RectWidth(const QRect& rect) { return rect.width(); }

int RectHeight(const QRect& rect) { return rect.height(); }

int MaxOf(int a, int b) { return std::max(a, b); }

QPoint ClientToContainer(const QWidget* widget, const QPoint& point, const QWidget* container) {
    QPoint result = point;
    // A window's own position is not added, as it is in screen coordinates.
    for (const QWidget* w = widget; w && w != container && !w->isWindow(); w = w->parentWidget()) result += w->pos();
    return result;
}

QRect BoundsInContainer(const QWidget* control, const QWidget* container) {
    if (!control || control == container) return QRect(QPoint(0, 0), control ? control->size() : QSize());
    // pos() is already relative to the parent, so the walk starts there; starting at the control
    // would count its offset twice.
    const QPoint topLeft = ClientToContainer(control->parentWidget(), control->pos(), container);
    return QRect(topLeft, control->size());
}

// With a step of 4, a drag by 11, -7 yields 8, -4, and one under 4 pixels yields 0.
QPoint DesignMouseDelta(const QPoint& start, const QPoint& current) {
    // Integer division cuts toward zero, as the step rule asks.
    const auto step = [](int d) { return d / kDesignDragStep * kDesignDragStep; };
    return QPoint(step(current.x() - start.x()), step(current.y() - start.y()));
}

QList<TDesignRuleLine> DesignRuleLines(const QRect& rect, int step, bool halfSteps) {
    QList<TDesignRuleLine> lines;
    if (step <= 0) return lines;
    const QColor full(0xDD, 0xDD, 0xDD);
    const QColor half(0xF0, 0xF0, 0xF0);
    // Rounded up: width 100 at step 32 gives 4, hence lines at 0, 32, 64, 96 and 128.
    const int columns = (rect.width() + step - 1) / step;
    for (int i = 0; i <= columns; ++i) {
        const int x = i * step;
        lines.append({QPoint(x, rect.top()), QPoint(x, rect.top() + rect.height()), full});
        if (halfSteps)
            lines.append({QPoint(x + step / 2, rect.top()), QPoint(x + step / 2, rect.top() + rect.height()), half});
    }
    const int rows = (rect.height() + step - 1) / step;
    for (int i = 0; i <= rows; ++i) {
        const int y = i * step;
        lines.append({QPoint(rect.left(), y), QPoint(rect.left() + rect.width(), y), full});
        if (halfSteps)
            lines.append({QPoint(rect.left(), y + step / 2), QPoint(rect.left() + rect.width(), y + step / 2), half});
    }
    return lines;
}

void DesignPaintRules(QPainter& painter, const QRect& rect, int step, bool halfSteps) {
    painter.save();
    for (const TDesignRuleLine& line : DesignRuleLines(rect, step, halfSteps)) {
        painter.setPen(QPen(line.color, 1, Qt::DotLine));
        painter.drawLine(line.from, line.to);
    }
    painter.restore();
}

void DesignPaintHatch(QPainter& painter, const QRect& rect, const QColor& buttonFace) {
    QImage pattern(4, 2, QImage::Format_RGB32);
    pattern.fill(buttonFace);
    const QColor grey(0x80, 0x80, 0x80);
    pattern.setPixelColor(2, 0, grey);
    pattern.setPixelColor(1, 1, grey);
    // The brush tiles from the painter's brush origin, not from the corner of rect.
    painter.fillRect(rect, QBrush(pattern));
}
