#pragma once
// The white page picture of a physical size that a new or resized template starts from.
#include <QImage>

// A white picture of widthMm x heightMm at the 96-dpi design resolution: each side is
// round(96 x mm / 2.54) tenths of a pixel (halves to even), the remainder of the
// division by 10 dropped, then held to 10..2048 pixels.
QImage NewBlankPageBitmap(int widthMm, int heightMm);

// One side of that picture in pixels.
int BlankPageSide(int mm);
