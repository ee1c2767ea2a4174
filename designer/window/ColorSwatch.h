#pragma once
// The small pictures of the designer's text-colour and background-colour buttons: the
// button's own picture with a bar of the current colour along its bottom.
#include "elements/values/ColorValue.h"

#include <QImage>

// A 16 x 16 copy of base with rows 12 to 15 filled with the colour. $FF00FF is the
// pictures' transparent colour, so it is drawn as $FF00FE. A null base gives a null
// picture.
QImage PaintColorSwatch(const QImage& base, TColor color);

// The base pictures of the two buttons: a letter "A" and a paint bucket outline.
QImage FontColorBaseImage();
QImage BackColorBaseImage();
