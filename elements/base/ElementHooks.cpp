#include "elements/base/ElementHooks.h"

#include <exception>

bool PictureLoadWait = true;
TImageTraceHook ImageTraceHook;
TCachedImageProvider CachedImageProvider;

void ImageTrace(const QString& text) {
    if (!ImageTraceHook) return;
    try {
        ImageTraceHook(text);
    } catch (const std::exception&) {
        // A trace must never break the picture code that reports it.
    }
}
