#pragma once
// The picture files the image element reads, and quarter turns of a picture.
//
// Files are read by their upper-cased extension, one reader per extension: ".JPG"
// (kept as its own JPEG bytes) and ".BMP" (copied into a JPEG of quality 100). Sizes
// are checked before anything is decoded: a file above MaxPictureFileBytes, or a
// picture whose header claims more than TJpegImage::MaxPixels, is refused.
#include "elements/pictures/JpegImage.h"

#include <QImage>
#include <QString>

#include <memory>

inline constexpr qint64 MaxPictureFileBytes = qint64{256} * 1024 * 1024;

// The name ends in an extension that has a reader (letter case ignored).
bool IsPictureFileName(const QString& fileName);

// The picture of the file; nullptr, with the reason in error, when the extension has
// no reader, the file is missing or unreadable, too large, or not a picture of its
// kind.
std::unique_ptr<TJpegImage> LoadPictureFile(const QString& fileName, QString* error = nullptr);

// The picture turned clockwise by quarterTurns quarter turns (counted modulo 4), pixel
// for pixel; a null picture stays null.
QImage TurnClockwise(const QImage& image, int quarterTurns);
