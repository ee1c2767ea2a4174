/*
 * Paints a two-colour bevel as nested one-pixel rings and leaves the caller's rectangle as the
 * area inside them.
 */
#include "foundation/controls/look/Frame3D.h"

#include <QPainter>

void DrawFrame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width) {
    for (int i = 0; i < width && rect.width() > 0 && rect.height() > 0; ++i) {
        const int l = rect.left(), t = rect.top(), r = rect.right(), b = rect.bottom();
        painter.fillRect(l, t, 1, b - t + 1, topLeft);
        painter.fillRect(l, t, r - l, 1, topLeft);
        painter.fillRect(r, t, 1, b - t + 1, bottomRight);
        // Painted last over the full width, so the bottom-left corner takes bottomRight.
        painter.fillRect(l, b, r - l + 1, 1, bottomRight);
        rect.adjust(1, 1, -1, -1);
    }
}
