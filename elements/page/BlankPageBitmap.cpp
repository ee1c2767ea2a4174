#include "elements/page/BlankPageBitmap.h"

#include "elements/text/TextMeasure.h"

#include <cmath>

int BlankPageSide(int mm) {
    // In double: a huge size must reach the upper bound, not overflow an int.
    const double tenths = std::nearbyint(DesignDpi * static_cast<double>(mm) / 2.54);
    const double side = std::trunc(tenths / 10.0);
    if (side >= 2048) return 2048;
    if (side <= 10) return 10;
    return static_cast<int>(side);
}

QImage NewBlankPageBitmap(int widthMm, int heightMm) {
    QImage image(BlankPageSide(widthMm), BlankPageSide(heightMm), QImage::Format_RGB32);
    image.fill(Qt::white);
    return image;
}
