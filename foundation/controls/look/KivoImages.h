#pragma once
// The program's own small pictures: the glyphs of the default buttons and the
// named images that the data controls load. A file ":/images/<name>.png" in the
// resources takes precedence; otherwise the picture is drawn once and kept.
#include <QImage>
#include <QPixmap>
#include <QStringList>

// The names the data controls use, in their table order (bitmaps first, then the
// PNG pictures).
const QStringList& SharedImageNames();

// The named picture; a null image for an unknown name. Thread-safe.
QImage KivoImage(const QString& name);
// The same as a pixmap (GUI thread only).
QPixmap KivoPixmap(const QString& name);

// The button glyph with the given resource number (103 exit, 106 confirm); null for
// any other number.
QImage KivoGlyph(int resourceId);

// A picture of side × side pixels: a square with rounded corners (radius) in the colour,
// margin pixels in from the edge, with the sign in white bold type of fontPixels in its
// middle (the tool buttons' and the template links' pictures).
QImage SignPicture(int side, int margin, int radius, int fontPixels, QRgb colour, const QString& sign);
