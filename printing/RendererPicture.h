#pragma once
// Picture items (kind 1: Base64 JPEG text in the payload) and cached pictures (kind 2:
// the key of a page picture that CachedImageProvider turns into Base64 JPEG text).
// Only JPEG is accepted; anything else is refused and nothing of it is drawn.
#include "printing/RendererStatus.h"

#include "elements/pictures/JpegImage.h"
#include "elements/printitems/PrintItem.h"

#include <QString>

class QPainter;

// Decodes Base64 text ("_" or "/" for the 63rd digit) holding a JPEG into graphic.
// The graphic is emptied first, so a failed load never leaves an earlier picture in
// it. False (with the reason) for empty text, empty bytes or bytes that are no JPEG.
bool LoadGraphicFromBase64(TJpegImage& graphic, const QString& text, QString* error = nullptr);

// Draws the graphic into the item's rectangle moved by the offsets (Stretch set) or
// at its own size from the rectangle's top-left corner.
void DrawGraphicForItem(QPainter& painter, const TPrintItem& item, const TJpegImage& graphic, int xOffset, int yOffset);

// work: the picture object shared by the items of one render call.
TItemStatus DrawPictureItem(QPainter& painter, const TPrintItem& item, TJpegImage& work, int xOffset, int yOffset);
// Nothing while CachedImageProvider is empty or answers blank text.
TItemStatus DrawCachedPictureItem(QPainter& painter, const TPrintItem& item, TJpegImage& work, int xOffset,
                                  int yOffset);
