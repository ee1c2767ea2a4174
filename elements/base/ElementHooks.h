#pragma once
// Program-wide values and hooks that element code reads and the main window fills.
#include <QString>

#include <functional>

// Set by default; the main window clears it during continuous print runs, batch entry
// and its other bulk routines, and sets it again afterwards. The image element no
// longer pauses on it: pictures load at once.
extern bool PictureLoadWait;
// The same flag under the name the main window's code uses.
inline bool& ImageWaitEnabled = PictureLoadWait;

// Where the image element reports traces and errors (a text); the main window
// installs a routine that ignores them. Empty: nothing is reported.
using TImageTraceHook = std::function<void(const QString& text)>;
extern TImageTraceHook ImageTraceHook;
// Calls the hook when one is installed; a failing hook is ignored.
void ImageTrace(const QString& text);

// The page-picture cache of the print engine: the Base64 JPEG text stored under a key,
// or empty text when there is none. The main window installs it for its lifetime.
using TCachedImageProvider = std::function<QString(const QString& key)>;
extern TCachedImageProvider CachedImageProvider;
