#pragma once
// Small helpers of the control tests: painting a widget into an image and looking at
// its pixels.
#include <QColor>
#include <QImage>
#include <QRect>
#include <QWidget>

#include <functional>

namespace control_test {

inline QImage Render(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    widget.render(&image);
    return image;
}

// Counts the pixels of the area for which the test holds.
inline int CountPixels(const QImage& image, const QRect& area, const std::function<bool(QColor)>& test) {
    int count = 0;
    const QRect r = area.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (test(image.pixelColor(x, y))) ++count;
    return count;
}

// The bounding box of the pixels of exactly this colour.
inline QRect FindColor(const QImage& image, const QColor& color) {
    QRect box;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y).rgb() == color.rgb()) box |= QRect(x, y, 1, 1);
    return box;
}

inline bool IsGreyish(QColor c, int maxValue) {
    return c.red() <= maxValue && std::abs(c.red() - c.green()) < 10 && std::abs(c.green() - c.blue()) < 10;
}

}  // namespace control_test
