#pragma once
// The renderer: draws a sequence of print items on any painter (a QImage for the
// preview and the print history, a QPdfWriter, a QPrinter's page), all kinds in one
// pass or one layer at a time. Texts, pictures, cached pictures, lines and shapes are
// drawn here; barcodes and bitmaps go to their hook slots (RenderHooks.h).
//
// Items come decoded (TPrintItem::FromBytes or built in memory); a print block is
// drawn by walking it into such a sequence. Damaged items are refused one by one
// (nothing of them is drawn) and reported in the status; the other items are drawn.
#include "printing/render/RendererOptions.h"
#include "printing/render/RendererStatus.h"

#include "elements/printitems/PrintItem.h"

#include <span>

class QPainter;

// Largest magnitude of an item coordinate (with the offsets added) that is drawn.
inline constexpr std::int32_t MaxItemCoordinate = 1 << 25;
// Largest font size in points (its magnitude) of a text or barcode item.
inline constexpr std::int32_t MaxItemFontSize = 1638;

// What a render call would refuse of one item, without drawing: the fixed part and
// payload sizes, the rectangle moved by the offsets, the font size, the line, shape
// and key records, for barcodes (while the barcode slot is filled) the encoding, and
// for bitmaps (while the bitmap slot is filled) what the default drawer refuses.
TItemStatus CheckPrintItem(const TPrintItem& item, int xOffset = 0, int yOffset = 0);

// What a call with a layer that KnownLayer refuses answers: one BadLayer issue.
TRenderStatus UnknownLayerStatus(int layer);

// CheckPrintItem over the items a render call with that layer would draw (skipped
// items and kinds of other layers are passed over); an unknown layer is refused. A
// print run calls it before it starts a page, so that a page with a barcode that
// cannot be encoded is refused before anything is printed.
TRenderStatus CheckPrintItems(std::span<const TPrintItem> items, TPrintLayer layer = plAll, int xOffset = 0,
                              int yOffset = 0);

// Draws the items of the layer, each moved by (xOffset, yOffset) item units, in
// sequence order; an item whose Skip flag is set is drawn in no layer, and an unknown
// layer draws nothing and is refused (TRenderError::BadLayer). The painter's
// state is restored afterwards. Kind 7 is drawn only through ExtraItemDrawer, and a
// kind whose slot is empty is passed over silently.
TRenderStatus RenderPrintItems(QPainter& painter, std::span<const TPrintItem> items, TPrintLayer layer, int xOffset = 0,
                               int yOffset = 0, const TRenderOptions& options = {});
