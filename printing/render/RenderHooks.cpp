/*
 * Maps hooked item kinds to replaceable drawers and supplies the default ones for barcodes and
 * bitmaps. Lookup returns the slot's address rather than a copy, so a drawer installed later is
 * seen through it. Drawing and checking a barcode take text and settings from the same two
 * helpers, so both judge the same data.
 */
#include "printing/render/RenderHooks.h"

#include "foundation/encoding/AnsiCodec.h"

TPrintItemDrawProc Barcode1DItemDrawer = DrawBarcode1DItem;
TPrintItemDrawProc BitmapItemDrawer = DrawBitmapItem;
// Starts empty; calling an empty std::function throws, so test the slot before use.
TPrintItemDrawProc ExtraItemDrawer;

TPrintItemDrawProc* HookSlotOfKind(std::int32_t kind) {
    switch (kind) {
    case pikBarcode: return &Barcode1DItemDrawer;
    case pikBitmap: return &BitmapItemDrawer;
    case pikExtra: return &ExtraItemDrawer;
    default: return nullptr;
    }
}

void InstallDefaultRenderHooks() {
    Barcode1DItemDrawer = DrawBarcode1DItem;
    BitmapItemDrawer = DrawBitmapItem;
}

TBarcodeItemParams BarcodeItemParamsOf(const TPrintItem& item) {
    TBarcodeItemParams p;
    p.BarcodeType = item.BarcodeType();
    p.Checksum = item.BarcodeChecksum();
    p.ChecksumMethod = item.BarcodeChecksumMethod();
    p.Angle = item.Angle();
    p.FontSize = item.FontSize();
    p.HideText = item.HideBarcodeText() != 0;
    return p;
}

QString BarcodeItemText(const TPrintItem& item) { return AnsiDecode(item.Payload()); }

TItemStatus DrawBarcode1DItem(QPainter& canvas, const TRect& itemRect, const TPrintItem& item, int xOffset,
                              int yOffset) {
    // QRect takes a width and height, not far edges: Left 10, Right 110 and xOffset 5 give x 15
    // and width 100.
    const QRect target(itemRect.Left + xOffset, itemRect.Top + yOffset, itemRect.Right - itemRect.Left,
                       itemRect.Bottom - itemRect.Top);
    return TItemStatus::FromBarcode(DrawBarcodeItem(canvas, target, BarcodeItemText(item), BarcodeItemParamsOf(item)));
}

TItemStatus CheckBarcode1DItem(const TPrintItem& item) {
    // The encoding DrawBarcode1DItem draws (and keeps for it): only the symbology,
    // check digit and text decide whether the data can be encoded.
    TBarcodeEncoding encoding;
    return TItemStatus::FromBarcode(EncodeBarcodeItem(BarcodeItemText(item), BarcodeItemParamsOf(item), encoding));
}

// Leaves the canvas alone: the check's answer is the whole result, so drawing and checking cannot
// disagree.
TItemStatus DrawBitmapItem(QPainter&, const TRect&, const TPrintItem& item, int, int) { return CheckBitmapItem(item); }

TItemStatus CheckBitmapItem(const TPrintItem& item) {
    // A payload of 33103 bytes returns the default status, one of 33104 fails as unsupported.
    if (item.DataSize() < BitmapItemMinDataSize) return {};
    return TItemStatus::Fail(TRenderError::Unsupported,
                             QStringLiteral("bitmap item not drawn: its pixel rows are given by a memory address"));
}
