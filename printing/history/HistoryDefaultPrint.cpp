/*
 * Prints one history page as a single print document. The block is copied, the printer's document
 * is opened, and only then, once the real canvas is known, is the copy scaled and drawn at the
 * global offset. After BeginDoc succeeds, each path ends in either AbortDoc or EndDoc.
 */
#include "printing/history/HistoryDefaultPrint.h"

#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/options/PrintEngineOptions.h"

#include <QPainter>

#include <exception>
#include <memory>

namespace {

bool Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

QPoint GlobalPrintOffset(const QPaintDevice* device) {
    // An offset of 25 with unit 1 is 25 mm, passed on as 2.5 cm, which is about 94 pixels on a
    // 96-dpi device.
    if (!GlobalOffsetOn) return {};
    if (GlobalOffsetUnit != 1) return {GlobalOffsetX, GlobalOffsetY};
    return {CmToDeviceUnits(device, AxisHorizontal, GlobalOffsetX / 10.0),
            CmToDeviceUnits(device, AxisVertical, GlobalOffsetY / 10.0)};
}

bool PrintHistoryPageAtGlobalOffset(const TPrintPage& page, const QString& title, TPrintTarget& printer, QString* error,
                                    const TBlockPainter& painter) {
    const TBlockPainter& draw = painter ? painter : BlockPainter();
    if (!draw) return Fail(error, QStringLiteral("no renderer is installed"));
    // The page stays as shown; only the copy is scaled to the printer.
    std::unique_ptr<TPrintBlock> block = CopyPrintBlock(&page.Block());
    // Checked before BeginDoc, so a page without a block starts no document.
    if (!block) return Fail(error, QStringLiteral("the page holds no printable block"));

    printer.SetTitle(title);
    QString why;
    QPainter* canvas = printer.BeginDoc(&why);
    if (!canvas) return Fail(error, why);
    try {
        const QPaintDevice* device = canvas->device();
        const TPrintPageHead& head = page.Head();
        // Scaling needs the canvas device: a 600-dpi printer and a head scale of 1 give a factor
        // of 600 / 96 = 6.25.
        ScalePrintBlock(block.get(), DpiRatioX(&DesignReferenceDevice(), device) * head.ScaleX(),
                        DpiRatioY(&DesignReferenceDevice(), device) * head.ScaleY());
        if (!draw(*canvas, *block, 0, GlobalPrintOffset(device))) {
            printer.AbortDoc();
            return Fail(error, QStringLiteral("the page could not be drawn"));
        }
    } catch (const std::exception& e) {
        printer.AbortDoc();
        return Fail(error, QStringLiteral("the page could not be drawn: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    if (!printer.EndDoc(&why)) return Fail(error, why);
    return true;
}
