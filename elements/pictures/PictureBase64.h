#pragma once
// Pictures and memory blocks as the Base64 text that templates and the print cache
// store: the safe alphabet ("_" for "/") with a line break after every 76 characters.
#include <QByteArray>
#include <QString>

class QImage;
class TJpegImage;

// The JPEG's own bytes (its compression quality kept); empty for no picture.
QString GraphicToBase64Text(TJpegImage* graphic);
// Any other picture, copied into a JPEG of quality 100; empty for a null image.
QString GraphicToBase64Text(const QImage& image);

// Loads the picture from the decoded bytes when there are 8 or more of them. Fewer
// bytes, no picture, or bytes that are no JPEG leave the picture as it was (the last
// case is written to the error log).
void Base64ToGraphic(TJpegImage* graphic, const QString& text);

// Empty for no data or a size below 1.
QString MemoryToBase64Text(const void* data, qsizetype size);
// The decoded bytes; empty when nothing was decoded.
QByteArray Base64TextToMemory(const QString& text);
