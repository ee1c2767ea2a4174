#include "printing/render/RendererGraphics.h"

#include "elements/values/ColorValue.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

// Dash patterns of one-unit pens, in units (dash, gap, ...).
QList<qreal> DashPattern(TPenStyle style) {
    switch (style) {
    case psDash: return {18, 6};
    case psDot: return {3, 3};
    case psDashDot: return {9, 6, 3, 6};
    case psDashDotDot: return {9, 3, 3, 3, 3, 3};
    case psAlternate: return {1, 1};
    default: return {};
    }
}

bool Thin(const TItemPen& pen) { return pen.Width <= 1; }

// Wide pens draw solid whatever their style, as on the page the items were made for.
QPen QtPen(const TItemPen& pen) {
    QPen qpen(pen.Color);
    qpen.setCosmetic(false);
    if (Thin(pen)) {
        qpen.setWidthF(1.0);
        qpen.setCapStyle(Qt::FlatCap);
        qpen.setJoinStyle(Qt::MiterJoin);
        const QList<qreal> dashes = DashPattern(pen.Style);
        if (!dashes.isEmpty()) qpen.setDashPattern(dashes);
    } else {
        qpen.setWidthF(pen.Width);
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    return qpen;
}

enum class Figure { Rectangle, RoundRect, Ellipse };

// A closed figure in the box (x1, y1)-(x2, y2), right and bottom edge left out.
void DrawFigure(QPainter& painter, const TItemPen& pen, bool fill, Figure figure, std::int64_t x1, std::int64_t y1,
                std::int64_t x2, std::int64_t y2, double corner) {
    const double w = double(x2 - x1);
    const double h = double(y2 - y1);
    if (w <= 0 || h <= 0) return;
    const bool outline = pen.Style != psClear;
    if (fill) {
        // Without an outline the filled area is one unit smaller to the right and below.
        const double cut = outline ? 0 : 1;
        const QRectF area(double(x1), double(y1), w - cut, h - cut);
        if (area.width() > 0 && area.height() > 0) {
            QPainterPath path;
            switch (figure) {
            case Figure::Rectangle: path.addRect(area); break;
            case Figure::RoundRect: path.addRoundedRect(area, corner / 2, corner / 2); break;
            case Figure::Ellipse: path.addEllipse(area); break;
            }
            painter.fillPath(path, pen.Color);
        }
    }
    if (!outline) return;
    // The pen runs along the centres of the outermost units.
    const QRectF box(double(x1) + 0.5, double(y1) + 0.5, w - 1, h - 1);
    painter.setPen(QtPen(pen));
    painter.setBrush(Qt::NoBrush);
    switch (figure) {
    case Figure::Rectangle: painter.drawRect(box); break;
    case Figure::RoundRect: painter.drawRoundedRect(box, corner / 2, corner / 2); break;
    case Figure::Ellipse: painter.drawEllipse(box); break;
    }
}

bool PlausiblePen(std::int32_t width, TItemStatus* status) {
    if (width <= MaxItemPenWidth) return true;
    *status = TItemStatus::Fail(TRenderError::BadItem, QStringLiteral("pen width %1 out of range").arg(width));
    return false;
}

}  // namespace

TItemPen ItemPenOf(std::int32_t styleCode, std::int32_t width, TColor color) {
    TItemPen pen;
    pen.Style = PenStyleOfCode(static_cast<std::uint8_t>(styleCode & 0xFF));
    pen.Width = width < 0 ? 1 : width;
    pen.Color = QColorOfColor(color);
    return pen;
}

void DrawItemLine(QPainter& painter, const TItemPen& pen, QPoint a, QPoint b) {
    if (pen.Style == psClear) return;
    const double dx = double(b.x()) - a.x();
    const double dy = double(b.y()) - a.y();
    const double n = std::max(std::abs(dx), std::abs(dy));
    if (n == 0) return;
    painter.setPen(QtPen(pen));
    if (Thin(pen)) {
        // A one-unit line covers the units from a up to, not including, b: its centre
        // line starts half a step before the first unit's centre and stops half a step
        // before the centre of b.
        const QPointF half(0.5 - 0.5 * dx / n, 0.5 - 0.5 * dy / n);
        painter.drawLine(QPointF(a) + half, QPointF(b) + half);
    } else {
        painter.drawLine(QPointF(a) + QPointF(0.5, 0.5), QPointF(b) + QPointF(0.5, 0.5));
    }
}

TItemStatus DrawLineItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset) {
    const std::optional<TPrintLineRecord> line = GetPrintItemLine(item);
    if (!line) return TItemStatus::Fail(TRenderError::BadItem, QStringLiteral("damaged line record"));
    TItemStatus status;
    if (!PlausiblePen(line->PenWidth, &status)) return status;
    const TItemPen pen = ItemPenOf(line->PenStyle, line->PenWidth, line->PenColor);
    const TRect r = item.PlacedRect();
    const int w = std::max(r.Right - r.Left, 0);
    const int h = std::max(r.Bottom - r.Top, 0);
    const int x0 = r.Left + xOffset;
    const int y0 = r.Top + yOffset;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    switch (line->LineType) {
    case 0: DrawItemLine(painter, pen, {x0, y0 + h / 2}, {x0 + w, y0 + h / 2}); break;
    case 1: DrawItemLine(painter, pen, {x0 + w / 2, y0}, {x0 + w / 2, y0 + h}); break;
    case 2: DrawItemLine(painter, pen, {x0 + w, y0}, {x0, y0 + h}); break;
    case 3: DrawItemLine(painter, pen, {x0, y0}, {x0 + w, y0 + h}); break;
    default: break;  // unknown directions draw nothing
    }
    painter.restore();
    return {};
}

TItemStatus DrawShapeItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset) {
    const std::optional<TPrintShapeRecord> shape = GetPrintItemShape(item);
    if (!shape) return TItemStatus::Fail(TRenderError::BadItem, QStringLiteral("damaged shape record"));
    TItemStatus status;
    if (!PlausiblePen(shape->PenWidth, &status)) return status;
    const TItemPen pen = ItemPenOf(shape->PenStyle, shape->PenWidth, shape->PenColor);
    const TRect r = item.PlacedRect();
    const std::int64_t x0 = std::int64_t(r.Left) + xOffset;
    const std::int64_t y0 = std::int64_t(r.Top) + yOffset;
    const std::int64_t pw = pen.Width;
    std::int64_t dx = pw / 2;
    std::int64_t dy = dx;
    std::int64_t w = std::int64_t(r.Right) - r.Left - pw + 1;
    std::int64_t h = std::int64_t(r.Bottom) - r.Top - pw + 1;
    if (pw == 0) {
        --w;
        --h;
    }
    const std::int64_t m = std::min(w, h);
    const TShapeType type = ShapeTypeOfCode(static_cast<std::uint8_t>(shape->ShapeType & 0xFF));
    if (type == stSquare || type == stRoundSquare || type == stCircle) {
        dx += (w - m) / 2;  // the square or circle is centred in the box
        dy += (h - m) / 2;
        w = h = m;
    }
    const std::int64_t x1 = x0 + dx;
    const std::int64_t y1 = y0 + dy;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    if (!shape->FullFill && (type == stRectangle || type == stSquare)) {
        // An outline of four lines, each leaving out its end point where the next
        // begins: the closed outline covers x1..x1 + w and y1..y1 + h.
        const QPoint a{int(x1), int(y1)};
        const QPoint b{int(x1 + w), int(y1)};
        const QPoint c{int(x1 + w), int(y1 + h)};
        const QPoint d{int(x1), int(y1 + h)};
        DrawItemLine(painter, pen, a, b);
        DrawItemLine(painter, pen, b, c);
        DrawItemLine(painter, pen, c, d);
        DrawItemLine(painter, pen, d, a);
    } else {
        const Figure figure = (type == stRectangle || type == stSquare)        ? Figure::Rectangle
                              : (type == stRoundRect || type == stRoundSquare) ? Figure::RoundRect
                                                                               : Figure::Ellipse;
        DrawFigure(painter, pen, shape->FullFill, figure, x1, y1, x1 + w, y1 + h, double(m / 4));
    }
    painter.restore();
    return {};
}
