/*
 * Turns a stored page into a picture with status texts, or into a refusal with a reason. Stored
 * text is decoded first, then a copy of the page's block is prepared, the picture is sized from
 * the paper or the items, and the block is drawn on it. Failures along the way come back as a view
 * with Shown false and Error set.
 */
#include "printing/history/HistoryPageView.h"

#include "foundation/log/FileLog.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/block/StoredPageCodec.h"

#include <QPainter>

#include <algorithm>
#include <exception>

namespace {

// Clamps in 64 bits before narrowing: 0 becomes 1, and 5000 becomes 2048.
int Capped(qint64 v) { return static_cast<int>(std::clamp<qint64>(v, 1, MaxHistoryPictureSide)); }

// Measures from the origin to the farthest right and bottom edge, so space left of or above the
// items is kept. A block without items gives 1 by 1.
QSize ItemExtent(const TPrintBlock& block) {
    qint64 right = 1, bottom = 1;
    for (const auto& item : block.Items()) {
        const TRect r = item->PlacedRect();
        // Both edges are compared because a rectangle may have Left greater than Right.
        right = std::max<qint64>(right, std::max(r.Left, r.Right));
        bottom = std::max<qint64>(bottom, std::max(r.Top, r.Bottom));
    }
    return {Capped(right), Capped(bottom)};
}

THistoryPageView Refused(const QString& reason) {
    THistoryPageView v;
    v.Error = reason;
    return v;
}

}  // namespace

QString HistoryOffsetText(double xMm, double yMm) {
    return QStringLiteral("  打印水平偏移%1毫米 垂直偏移%2毫米").arg(xMm, 0, 'f', 2).arg(yMm, 0, 'f', 2);
}

QString HistoryPaperText(double widthMm, double heightMm) {
    return QStringLiteral("  纸张水平宽度%1毫米 纸张垂直高度%2毫米").arg(widthMm, 0, 'f', 2).arg(heightMm, 0, 'f', 2);
}

QSize HistoryPictureSize(const TPrintPage& page) {
    const TPrintPageHead& head = page.Head();
    const QPaintDevice* screen = &DesignReferenceDevice();
    // Anything beyond the cap is capped before it is turned into an int.
    const double w = std::min(head.PaperWidthMm(), 1e6);
    const double h = std::min(head.PaperHeightMm(), 1e6);
    // Millimetres are divided by 10 for the centimetre routine: paper of 210 by 297 mm gives about
    // 794 by 1123 pixels.
    const int pw = w > 0 ? CmToPixelsX(screen, w / 10) : 0;
    const int ph = h > 0 ? CmToPixelsY(screen, h / 10) : 0;
    if (pw < 1 || ph < 1) return ItemExtent(page.Block());
    return {Capped(pw), Capped(ph)};
}

THistoryPageView ViewHistoryPage(const TPrintPage& page, const TBlockPainter& painter) {
    // Preparing changes the block, so it works on a copy and the caller's page stays as it was.
    auto block = CopyPrintBlock(&page.Block());
    if (!block || !PrepareBlockForView(block.get(), false, QString())) {
        QString reason;
        // Asks the original block why it was refused; when that yields no reason, the general text
        // is used.
        page.Block().IsConsistent(&reason);
        return Refused(reason.isEmpty() ? QStringLiteral("打印内容已损坏") : reason);
    }
    const TBlockPainter& draw = painter ? painter : BlockPainter();
    if (!draw) return Refused(QStringLiteral("没有可用的绘制程序"));

    const QSize size = HistoryPictureSize(page);
    THistoryPageView view;
    view.Picture = QImage(size, QImage::Format_RGB32);
    // 3780 dots per metre times 0.0254 is about 96 dpi. It is set before the painter opens, so
    // that fonts sized in points follow this scale rather than the screen's.
    view.Picture.setDotsPerMeterX(3780);  // the 96-dpi design scale
    view.Picture.setDotsPerMeterY(3780);
    view.Picture.fill(HistoryPictureBackground);
    bool drawn = false;
    try {
        // The painter lives only inside the try block, so it has let go of the image before the
        // view is returned, also after an exception.
        QPainter canvas(&view.Picture);
        drawn = draw(canvas, *block, 0, QPoint(0, 0));
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("ViewHistoryPage"));
    }
    if (!drawn) return Refused(QStringLiteral("打印内容无法绘制"));
    const TPrintPageHead& head = page.Head();
    // A legacy head leaves both texts empty; the picture is shown all the same.
    if (!head.IsLegacy()) {
        view.OffsetText = HistoryOffsetText(head.OffsetXMm(), head.OffsetYMm());
        view.PaperText = HistoryPaperText(head.PaperWidthMm(), head.PaperHeightMm());
    }
    view.Shown = true;
    return view;
}

THistoryPageView ViewStoredHistoryPage(bool isGZip, const QString& data, const TBlockPainter& painter) {
    TStoredPageStatus status;
    const auto page = DecodeStoredPage(isGZip, data, &status);
    if (!page) return Refused(status.Message);
    return ViewHistoryPage(*page, painter);
}
