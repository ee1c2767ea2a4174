#include "printing/render/BlockRenderer.h"

#include "foundation/log/FileLog.h"
#include "printing/block/PrintBlock.h"

#include <QPaintDevice>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace {

TRenderStatus Refused(const QString& reason) { return TRenderStatus::Refused(TRenderError::BadBlock, reason); }

// The block's items as one sequence; false with the reason when the block is refused.
bool BlockItems(const TPrintBlock& block, std::vector<TPrintItem>& items, QString* error) {
    std::vector<qsizetype> offsets;
    if (!block.ItemOffsets(offsets, error)) return false;
    items.reserve(offsets.size());
    for (const qsizetype off : offsets) {
        std::unique_ptr<TPrintItem> item = TPrintItem::FromBytes(block.Data() + off, block.Size() - off, error);
        if (!item) return false;
        items.push_back(std::move(*item));
    }
    return true;
}

}  // namespace

TRenderStatus RenderPrintBlock(QPainter& painter, const TPrintBlock* block, TPrintLayer layer, int xOffset, int yOffset,
                               const TRenderOptions& options) {
    if (!painter.isActive() || !painter.device()) {
        TRenderStatus status;
        status.Add(-1, -1, TItemStatus::Fail(TRenderError::NoPainter, QStringLiteral("the painter is not active")));
        return status;
    }
    // The layer first: a caller's wrong layer is its own fault, whatever the block holds.
    if (!KnownLayer(layer)) return UnknownLayerStatus(layer);
    if (!block) return {};
    std::vector<TPrintItem> items;
    QString error;
    if (!BlockItems(*block, items, &error)) return Refused(error);
    if (items.empty()) return {};
    if (block->HighlightWord().isEmpty()) return RenderPrintItems(painter, items, layer, xOffset, yOffset, options);
    TRenderOptions withWord = options;
    withWord.HighlightWord = block->HighlightWord();
    return RenderPrintItems(painter, items, layer, xOffset, yOffset, withWord);
}

TRenderStatus CheckPrintBlock(const TPrintBlock* block, TPrintLayer layer, int xOffset, int yOffset) {
    if (!KnownLayer(layer)) return UnknownLayerStatus(layer);
    if (!block) return {};
    std::vector<TPrintItem> items;
    QString error;
    if (!BlockItems(*block, items, &error)) return Refused(error);
    return CheckPrintItems(items, layer, xOffset, yOffset);
}

TRenderOptions DevicePixelRenderOptions(const QPaintDevice& device) {
    TRenderOptions options;
    // Fonts are sized along the vertical axis, as the printer's font height is.
    options.ItemDpi = device.logicalDpiY() > 0 ? device.logicalDpiY() : 96.0;
    options.RefuseOnError = true;
    return options;
}

bool RenderBlockOnDevice(QPainter& painter, const TPrintBlock& block, int layer, QPoint offset) {
    // Checked here as an int: a cast to TPrintLayer would turn 256 into plAll.
    if (!KnownLayer(layer)) {
        WriteErrorLog(QStringLiteral("RenderPrintBlock: ") + UnknownLayerStatus(layer).ErrorText());
        return false;
    }
    if (!painter.isActive() || !painter.device()) {
        WriteErrorLog(QStringLiteral("RenderPrintBlock: the painter is not active"));
        return false;
    }
    const TRenderStatus status = RenderPrintBlock(painter, &block, static_cast<TPrintLayer>(layer), offset.x(),
                                                  offset.y(), DevicePixelRenderOptions(*painter.device()));
    if (status.Ok()) return true;
    WriteErrorLog(QStringLiteral("RenderPrintBlock: ") + status.ErrorText());
    // A picture whose stored bytes do not decode draws nothing and the page goes on,
    // as it always did; everything else means the page is not what was designed.
    return std::all_of(status.Issues.begin(), status.Issues.end(),
                       [](const TRenderIssue& issue) { return issue.Status.Error == TRenderError::BadPicture; });
}
