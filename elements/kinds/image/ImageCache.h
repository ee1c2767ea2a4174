#pragma once
// The picture cache of the image element: a copy of each element's picture under
// Cache/Image/ in the program folder, one folder per template and one file per element
// id ("Image_JPG_<ID>.jpg"), so that two templates with the same element id never
// write the same file.
//
// A template is known to its image elements by a key that the page puts on the widget
// holding them (SetImageTemplateKey in PImage.h); an element without one caches
// directly in Cache/Image/. Ids and keys become file names, so they are checked first:
// an element id must be 32 hexadecimal digits, a template key 32 hexadecimal digits or
// a database UUID (8-4-4-4-12 digits). Anything else writes no file.
#include <QByteArray>
#include <QString>

class QObject;

// The dynamic property of the holder widget that names the template.
inline constexpr char ImageTemplateKeyProperty[] = "kivoImageTemplateKey";

// Cache/Image/ below the program folder, with a trailing "/".
QString ImageCacheFolder();

// 32 hexadecimal digits, nothing else (after trimming).
bool IsImageCacheId(const QString& id);

// The key of the nearest object, from object up through its parents, that carries
// ImageTemplateKeyProperty; empty when none does.
QString ImageTemplateKeyOf(const QObject* object);

// The cache file of an element id under a template key (empty key: no template
// folder). Empty, with the reason in error, when the id or the key cannot be a file
// name.
QString ImageCacheFilePath(const QString& templateKey, const QString& id, QString* error = nullptr);

// Writes the JPEG bytes to path (a path from ImageCacheFilePath): creates the folders,
// writes the folder note "目录说明.txt" into Cache/Image/ when it is missing, and
// replaces the file whole or not at all. False, with the reason in error, when the
// bytes are empty or a folder or the file cannot be written.
bool WriteImageCacheFile(const QString& path, const QByteArray& jpeg, QString* error = nullptr);
