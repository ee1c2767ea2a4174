#pragma once
// Picture items (kind 1: Base64 JPEG text in the payload) and cached pictures (kind 2:
// the key of a page picture that CachedImageProvider turns into Base64 JPEG text).
// Only JPEG is accepted; anything else is refused and nothing of it is drawn. Both
// draw their pictures from RendererPictureCache (PictureCache.h), so a picture that
// comes again on later pages is decoded once and drawn as the same QImage.
#include "printing/render/RendererStatus.h"

#include "elements/pictures/JpegImage.h"
#include "elements/printitems/PrintItem.h"

#include <QImage>
#include <QString>

class QPainter;

// Decodes Base64 text ("_" or "/" for the 63rd digit) holding a JPEG into graphic.
// The graphic is emptied first, so a failed load never leaves an earlier picture in
// it. False (with the reason) for empty text, empty bytes or bytes that are no JPEG.
bool LoadGraphicFromBase64(TJpegImage& graphic, const QString& text, QString* error = nullptr);

// Draws the picture into the item's rectangle moved by the offsets (Stretch set) or
// at its own size from the rectangle's top-left corner.
void DrawGraphicForItem(QPainter& painter, const TPrintItem& item, const QImage& picture, int xOffset, int yOffset);

TItemStatus DrawPictureItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset);
// Nothing while CachedImageProvider is empty or answers blank text.
TItemStatus DrawCachedPictureItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset);
