#pragma once
// Hook slots: the item kinds the renderer hands to a drawer of their own. Kind 3 (1D
// barcode) goes to Barcode1DItemDrawer, kind 4 (bitmap) to BitmapItemDrawer, kind 7 to
// ExtraItemDrawer, which nothing fills. The first two hold their default drawers from
// start-up on; InstallDefaultRenderHooks puts them back after a caller replaced them.
//
// A drawer returns what happened instead of swallowing it: a barcode whose data the
// engine cannot encode comes back as a TRenderError::Barcode status, nothing drawn.
#include "printing/render/RendererStatus.h"

#include "elements/barcode/BarcodeHook.h"
#include "elements/printitems/PrintItem.h"

#include <QString>

#include <functional>

class QPainter;

// canvas, the item's PlacedRect, the item, and the offsets added to its position.
using TPrintItemDrawProc = std::function<TItemStatus(QPainter& canvas, const TRect& itemRect, const TPrintItem& item,
                                                     int xOffset, int yOffset)>;

extern TPrintItemDrawProc Barcode1DItemDrawer;
extern TPrintItemDrawProc BitmapItemDrawer;
extern TPrintItemDrawProc ExtraItemDrawer;

// The slot of a hooked kind (3, 4, 7); nullptr for every other kind.
TPrintItemDrawProc* HookSlotOfKind(std::int32_t kind);

// Barcode1DItemDrawer := DrawBarcode1DItem, BitmapItemDrawer := DrawBitmapItem; the
// extra slot is left as it is.
void InstallDefaultRenderHooks();

// The barcode settings an item carries.
TBarcodeItemParams BarcodeItemParamsOf(const TPrintItem& item);
// The barcode data: the payload bytes as ANSI text.
QString BarcodeItemText(const TPrintItem& item);

// Draws a kind-3 item into itemRect moved by the offsets, with the human-readable line
// unless the item hides it.
TItemStatus DrawBarcode1DItem(QPainter& canvas, const TRect& itemRect, const TPrintItem& item, int xOffset,
                              int yOffset);
// Encodes the item's barcode without drawing it: the error DrawBarcode1DItem would
// give, found before anything is put on a page.
TItemStatus CheckBarcode1DItem(const TPrintItem& item);

// A kind-4 payload is only meaningful above this size; smaller ones draw nothing.
inline constexpr std::int32_t BitmapItemMinDataSize = 33104;
// Kind 4 names its pixel rows by a memory address (payload offset 33084), which means
// nothing in stored bytes and is never followed: a payload large enough to carry one
// is reported as TRenderError::Unsupported and not drawn.
TItemStatus DrawBitmapItem(QPainter& canvas, const TRect& itemRect, const TPrintItem& item, int xOffset, int yOffset);
// The error DrawBitmapItem would give, without a canvas.
TItemStatus CheckBitmapItem(const TPrintItem& item);
