/*
 * Paints the button pictures in memory: two routines draw fixed black outlines on a transparent
 * image, and a third lays the colour bar over a scaled copy of such a picture.
 */
#include "designer/window/ColorSwatch.h"

#include <QPainter>

QImage PaintColorSwatch(const QImage& base, TColor color) {
    if (base.isNull()) return {};
    // scaled() does not keep proportions by default, so a 32 x 16 base is squeezed to the full
    // square. The ARGB32 form keeps transparency and is one QPainter can draw on.
    QImage swatch = base.scaled(16, 16).convertToFormat(QImage::Format_ARGB32);
    const TColor drawn = color == static_cast<TColor>(0xFF00FF) ? static_cast<TColor>(0xFF00FE) : color;
    QPainter p(&swatch);
    p.fillRect(QRect(0, 12, 16, 4), QColorOfColor(drawn));
    return swatch;
}

namespace {
QImage NewBase() {
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels until it is filled.
    image.fill(Qt::transparent);
    return image;
}
}  // namespace

QImage FontColorBaseImage() {
    QImage image = NewBase();
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1.5));
    p.drawLine(QPointF(3, 11), QPointF(8, 1));
    p.drawLine(QPointF(8, 1), QPointF(13, 11));
    p.drawLine(QPointF(5, 7), QPointF(11, 7));
    return image;
}

QImage BackColorBaseImage() {
    QImage image = NewBase();
    QPainter p(&image);
    p.setPen(QPen(Qt::black, 1));
    p.drawPolygon(QPolygon({QPoint(2, 6), QPoint(8, 1), QPoint(13, 6), QPoint(8, 11)}));
    p.drawLine(QPoint(13, 6), QPoint(14, 10));
    return image;
}
