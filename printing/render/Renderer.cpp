/*
 * Walks a sequence of print items and either draws them on a QPainter or reports what would be
 * refused without drawing. Both loops pass over items that are skipped or outside the requested
 * layer, then test sizes and ranges before a drawer reads the item. RenderPrintItems dispatches by
 * kind to the built-in drawers or to a hook slot, while CheckPrintItem also decodes the kind's
 * record. A failing item adds an issue under its index, and the loop goes on with the next one.
 */
#include "printing/render/Renderer.h"

#include "printing/render/RenderHooks.h"
#include "printing/render/RendererGraphics.h"
#include "printing/render/RendererPicture.h"
#include "printing/render/RendererText.h"

#include "elements/printitems/PrintItemRecords.h"

#include <QPaintDevice>
#include <QPainter>

#include <cstdlib>
#include <exception>

// plAll tests a numeric range, so a kind numbered outside pikText to pikExtra belongs to no layer
// and is passed over without an issue.
bool KindInLayer(std::int32_t kind, TPrintLayer layer) {
    switch (layer) {
    case plAll: return kind >= pikText && kind <= pikExtra;
    case plText: return kind == pikText;
    case plPicture: return kind == pikPicture;
    case plCachedPicture: return kind == pikCachedPicture;
    case plHooked: return kind == pikBarcode || kind == pikBitmap || kind == pikExtra;
    case plLine: return kind == pikLine;
    case plShape: return kind == pikShape;
    }
    return false;
}

namespace {

// Takes 64 bits so that callers can add offsets or subtract edges before the test without
// overflowing int.
bool InRange(std::int64_t v) { return v >= -MaxItemCoordinate && v <= MaxItemCoordinate; }

TItemStatus Bad(const QString& message) { return TItemStatus::Fail(TRenderError::BadItem, message); }

// Sizes and ranges every drawer relies on.
TItemStatus CheckFields(const TPrintItem& item, int xOffset, int yOffset) {
    // Comes first because the tests below read fields of the item.
    if (item.Size() < TPrintItem::FixedSize) return Bad(QStringLiteral("item shorter than its fixed part"));
    if (!item.IsConsistent())
        return Bad(QStringLiteral("item sizes disagree (header %1, data %2, %3 bytes held)")
                       .arg(item.HeaderSize())
                       .arg(item.DataSize())
                       .arg(item.Size()));
    // Drawers such as DrawLineItem add the offsets and subtract the edges in plain int, relying on
    // these limits. The extent is tested as well as the edges: Left -33554432 and Right 33554432
    // each pass, but their width of 67108864 is refused.
    const TRect r = item.PlacedRect();
    if (!InRange(std::int64_t(r.Left) + xOffset) || !InRange(std::int64_t(r.Right) + xOffset) ||
        !InRange(std::int64_t(r.Top) + yOffset) || !InRange(std::int64_t(r.Bottom) + yOffset) ||
        !InRange(std::int64_t(r.Right) - r.Left) || !InRange(std::int64_t(r.Bottom) - r.Top))
        return Bad(QStringLiteral("rectangle (%1, %2, %3, %4) out of range")
                       .arg(r.Left)
                       .arg(r.Top)
                       .arg(r.Right)
                       .arg(r.Bottom));
    const std::int32_t kind = item.Kind();
    // Widened before abs because the magnitude of the smallest 32-bit value does not fit in 32
    // bits. Negative sizes are allowed: -1638 passes, -1639 is refused.
    if ((kind == pikText || kind == pikBarcode) && std::abs(std::int64_t(item.FontSize())) > MaxItemFontSize)
        return Bad(QStringLiteral("font size %1 out of range").arg(item.FontSize()));
    return {};
}

TItemStatus DrawHooked(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset, bool* drawn) {
    const TPrintItemDrawProc* slot = HookSlotOfKind(item.Kind());
    // Covers both a kind without a slot and a slot with no drawer in it. The status stays Ok, so
    // drawn is what keeps the item out of ItemsDrawn.
    if (!slot || !*slot) {
        *drawn = false;  // an empty slot passes its items over
        return {};
    }
    // The rectangle goes out unmoved, with the offsets beside it.
    return (*slot)(painter, item.PlacedRect(), item, xOffset, yOffset);
}

TItemStatus DrawItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset, const TRenderOptions& options,
                     bool* drawn) {
    switch (item.Kind()) {
    case pikText: return DrawTextItem(painter, item, xOffset, yOffset, options);
    case pikPicture: return DrawPictureItem(painter, item, xOffset, yOffset);
    case pikCachedPicture: return DrawCachedPictureItem(painter, item, xOffset, yOffset);
    case pikLine: return DrawLineItem(painter, item, xOffset, yOffset);
    case pikShape: return DrawShapeItem(painter, item, xOffset, yOffset);
    default: return DrawHooked(painter, item, xOffset, yOffset, drawn);
    }
}

}  // namespace

TRenderStatus UnknownLayerStatus(int layer) {
    return TRenderStatus::Refused(TRenderError::BadLayer, QStringLiteral("unknown layer %1").arg(layer));
}

TItemStatus CheckPrintItem(const TPrintItem& item, int xOffset, int yOffset) {
    TItemStatus status = CheckFields(item, xOffset, yOffset);
    if (!status.Ok()) return status;
    switch (item.Kind()) {
    case pikCachedPicture:
        if (!GetPrintItemKey(item)) return Bad(QStringLiteral("damaged picture key"));
        break;
    case pikBarcode:
        // Checked only while the slot is filled, since rendering passes the item over otherwise.
        if (Barcode1DItemDrawer) return CheckBarcode1DItem(item);
        break;
    case pikBitmap:
        if (BitmapItemDrawer) return CheckBitmapItem(item);
        break;
    case pikLine: {
        const std::optional<TPrintLineRecord> line = GetPrintItemLine(item);
        if (!line) return Bad(QStringLiteral("damaged line record"));
        // The same limit as in DrawLineItem, so check and drawing agree. A negative width passes
        // here and ItemPenOf turns it into 1.
        if (line->PenWidth > MaxItemPenWidth)
            return Bad(QStringLiteral("pen width %1 out of range").arg(line->PenWidth));
        break;
    }
    case pikShape: {
        const std::optional<TPrintShapeRecord> shape = GetPrintItemShape(item);
        if (!shape) return Bad(QStringLiteral("damaged shape record"));
        if (shape->PenWidth > MaxItemPenWidth)
            return Bad(QStringLiteral("pen width %1 out of range").arg(shape->PenWidth));
        break;
    }
    default: break;
    }
    return {};
}

TRenderStatus CheckPrintItems(std::span<const TPrintItem> items, TPrintLayer layer, int xOffset, int yOffset) {
    if (!KnownLayer(layer)) return UnknownLayerStatus(layer);
    TRenderStatus status;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPrintItem& item = items[i];
        const int index = static_cast<int>(i);
        // Tested before the kind is read, so a short item is reported whatever the layer, with -1
        // as its kind.
        if (item.Size() < TPrintItem::FixedSize) {
            status.Add(index, -1, Bad(QStringLiteral("item shorter than its fixed part")));
            continue;
        }
        if (!KindInLayer(item.Kind(), layer) || item.Skip()) continue;
        const TItemStatus s = CheckPrintItem(item, xOffset, yOffset);
        if (!s.Ok()) status.Add(index, item.Kind(), s);
    }
    return status;
}

TRenderStatus RenderPrintItems(QPainter& painter, std::span<const TPrintItem> items, TPrintLayer layer, int xOffset,
                               int yOffset, const TRenderOptions& options) {
    TRenderStatus status;
    // The device is needed for its resolution below. Index -1 marks an issue of the whole call,
    // not of one item.
    if (!painter.isActive() || !painter.device()) {
        status.Add(-1, -1, TItemStatus::Fail(TRenderError::NoPainter, QStringLiteral("the painter is not active")));
        return status;
    }
    if (!KnownLayer(layer)) return UnknownLayerStatus(layer);
    if (items.empty()) return status;
    // One failing item refuses the whole call before the painter is touched.
    if (options.RefuseOnError) {
        TRenderStatus check = CheckPrintItems(items, layer, xOffset, yOffset);
        if (!check.Ok()) return check;
    }

    painter.save();
    if (options.FitDeviceDpi && options.ItemDpi > 0) {
        const QPaintDevice* device = painter.device();
        // With ItemDpi 96, a 192-dpi device gets a factor of 2. Offsets are in item units, so they
        // are scaled too.
        painter.scale(device->logicalDpiX() / options.ItemDpi, device->logicalDpiY() / options.ItemDpi);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        const TPrintItem& item = items[i];
        const int index = static_cast<int>(i);
        if (item.Size() < TPrintItem::FixedSize) {
            status.Add(index, -1, Bad(QStringLiteral("item shorter than its fixed part")));
            continue;
        }
        const std::int32_t kind = item.Kind();
        if (!KindInLayer(kind, layer) || item.Skip()) continue;
        // Repeated here because the check above runs only with RefuseOnError. Damaged line and
        // shape records are refused by their own drawers.
        TItemStatus s = CheckFields(item, xOffset, yOffset);
        bool drawn = true;
        if (s.Ok()) {
            // Keeps one item's pen, font or transform from reaching the next. The matching restore
            // stands after the catch, so it also runs when a drawer throws a std::exception.
            painter.save();
            try {
                s = DrawItem(painter, item, xOffset, yOffset, options, &drawn);
            } catch (const std::exception& e) {
                s = TItemStatus::Fail(TRenderError::DrawFailed, QString::fromLocal8Bit(e.what()));
            }
            painter.restore();
        }
        // An item passed over by an empty slot counts neither as an issue nor as drawn.
        if (!s.Ok())
            status.Add(index, kind, s);
        else if (drawn)
            ++status.ItemsDrawn;
    }
    painter.restore();
    return status;
}
