#pragma once
// The two-colour bevel frame the panels, bevels and flat buttons draw: the top and
// left edges in one colour, the bottom and right edges in the other, `width` pixels
// deep. The rectangle shrinks by the frame's width.
#include <QColor>
#include <QRect>

class QPainter;

void DrawFrame3D(QPainter& painter, QRect& rect, const QColor& topLeft, const QColor& bottomRight, int width);
