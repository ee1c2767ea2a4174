#include "printing/stored/StoredPagePrint.h"

#include "foundation/log/FileLog.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"

#include <QPainter>

#include <cmath>
#include <exception>

bool AutoPaperFeed = false;

namespace {

bool Report(TStoredPageStatus* status, TStoredPageError error, const QString& message) {
    if (status) {
        status->Error = error;
        status->Message = message;
    }
    if (error != TStoredPageError::None) WriteErrorLog(QStringLiteral("PrintStoredPage: ") + message);
    return error == TStoredPageError::None;
}

int TruncTenths(double mm) {
    const double v = std::trunc(mm * 10.0);
    if (!(v > -2147483648.0 && v < 2147483647.0)) return 0;
    return static_cast<int>(v);
}

// The items the first print drew: all but the background picture, which only the
// history keeps (and the view draws). Nothing when no item is left.
std::unique_ptr<TPrintBlock> WithoutBackground(const TPrintBlock& block) {
    TPrintItemList items = block.Items();
    std::erase_if(items, [](const std::unique_ptr<TPrintItem>& item) { return item->Kind() == pikCachedPicture; });
    auto kept = PackPrintBlock(items, block.CreatedAt());
    if (kept) kept->SetHighlightWord(block.HighlightWord());
    return kept;
}

}  // namespace

bool PrintStoredPage(bool isGZip, const QString& data, const QString& title, TPrintTarget& printer,
                     const QPaintDevice* refCanvas, std::unique_ptr<TPrintPage>& page, TStoredPageStatus* status,
                     const TStoredPageOptions& options) {
    page.reset();
    TStoredPageStatus decoded;
    page = DecodeStoredPage(isGZip, data, &decoded, options.Limit);
    if (!page) return Report(status, decoded.Error, decoded.Message);

    const TBlockPainter& painter = options.Painter ? options.Painter : BlockPainter();
    if (!painter) return Report(status, TStoredPageError::NoPainter, QStringLiteral("no renderer is installed"));

    const TPrintPageHead& head = page->Head();
    printer.SetTitle(title);
    if (!head.IsLegacy() && AutoPaperFeed) {
        const int width = TruncTenths(head.PaperWidthMm());
        const int length = TruncTenths(head.PaperHeightMm());
        // A page stored without its paper keeps the printer's.
        if (width > 0 && length > 0 && !printer.SetCustomPaperSize(width, length))
            WriteErrorLog(
                QStringLiteral("PrintStoredPage: the printer refused the paper %1 x %2 (tenths of a millimetre)")
                    .arg(width)
                    .arg(length));
    }

    QString error;
    QPainter* canvas = printer.BeginDoc(&error);
    if (!canvas) return Report(status, TStoredPageError::DocumentFailed, error);
    try {
        const QPaintDevice* device = canvas->device();
        const QPaintDevice* reference = refCanvas ? refCanvas : &DesignReferenceDevice();
        const double rx = DpiRatioX(reference, device);
        const double ry = DpiRatioY(reference, device);
        QPoint offset;
        if (!head.IsLegacy()) {
            offset.setX(CmToDeviceUnits(device, AxisHorizontal, head.OffsetXMm() / 10.0));
            offset.setY(CmToDeviceUnits(device, AxisVertical, head.OffsetYMm() / 10.0));
        }
        // The scaled page stays with the caller, as the text it was decoded from did.
        ScalePrintBlock(&page->Block(), rx * head.ScaleX(), ry * head.ScaleY());
        if (auto block = WithoutBackground(page->Block()); block && !painter(*canvas, *block, 0, offset)) {
            printer.AbortDoc();
            return Report(status, TStoredPageError::DrawFailed, QStringLiteral("the page could not be drawn"));
        }
    } catch (const std::exception& e) {
        printer.AbortDoc();
        return Report(status, TStoredPageError::DrawFailed,
                      QStringLiteral("the page could not be drawn: %1").arg(QString::fromLocal8Bit(e.what())));
    } catch (...) {
        printer.AbortDoc();
        return Report(status, TStoredPageError::DrawFailed, QStringLiteral("the page could not be drawn"));
    }
    if (!printer.EndDoc(&error)) return Report(status, TStoredPageError::JobFailed, error);
    return Report(status, TStoredPageError::None, {});
}
