#pragma once
// Layers and options of a render call.
#include <QString>

#include <cstdint>

// Which items one render call draws.
enum TPrintLayer : std::uint8_t {
    plAll = 0,            // every kind in one pass, in sequence order (later items on top)
    plText = 1,           // texts (kind 0)
    plPicture = 2,        // pictures (kind 1)
    plCachedPicture = 3,  // cached pictures (kind 2) through CachedImageProvider
    plHooked = 4,         // kinds 3, 4 and 7 through the hook slots
    plLine = 5,           // lines (kind 5)
    plShape = 6,          // shapes (kind 6)
};

// True for the layers above. Render and check calls refuse any other value
// (TRenderError::BadLayer) rather than draw nothing and call it done.
constexpr bool KnownLayer(int layer) { return layer >= plAll && layer <= plShape; }

// True when an item of that kind is drawn in that layer.
bool KindInLayer(std::int32_t kind, TPrintLayer layer);

struct TRenderOptions {
    // Dots per inch of the item coordinates as the painter sees them: 96 for design
    // pixels (preview, history, a design-pixel page scaled onto a device), the
    // printer's resolution for a block scaled to printer pixels. Font sizes in points
    // become pixels at this resolution; text is measured at the 96-dpi design
    // reference and scaled, so line breaks and alignment do not depend on the device.
    double ItemDpi = 96.0;
    // Scale the painter for the call so that item coordinates at ItemDpi land at the
    // device's own resolution (QImage dots per metre, QPdfWriter or QPrinter
    // resolution). Off: the painter's current transform is used as it is.
    bool FitDeviceDpi = false;
    // The word marked in text items whose Highlight flag is set (a view's search word).
    QString HighlightWord;
    // Check every item of the layer first (sizes, records, barcode encoding) and draw
    // nothing at all when one is refused.
    bool RefuseOnError = false;
};
