/*
 * Turns whole-number paper measures into Qt page sizes in millimetres and sets them on the printer
 * object's device. The checks come first, so a call they refuse leaves the job's paper untouched.
 */
#include "printing/printers/PrinterPaper.h"

#include "printing/printers/PrinterCatalog.h"
#include "printing/printers/PrinterObject.h"

#include <QPageSize>

bool SetCustomPaperSize(PrinterObject& printer, int paperWidth, int paperLength) {
    constexpr int kMax = 32767;  // the device mode's fields are 16-bit
    if (printer.printerName().isEmpty()) return false;
    if (paperWidth <= 0 || paperLength <= 0 || paperWidth > kMax || paperLength > kMax) return false;
    // ExactMatch stops Qt from snapping to a standard size close by: 2105 × 2970 tenths stays
    // 210.5 × 297 mm and does not become A4.
    const QPageSize paper(QSizeF(paperWidth / 10.0, paperLength / 10.0), QPageSize::Millimeter, QString(),
                          QPageSize::ExactMatch);
    return printer.device().setPageSize(paper);
}

bool AddOrUpdatePrinterForm(PrinterObject& printer, const QString& formName, FormSize size, FormArea area) {
    if (printer.printers().isEmpty() || printer.printerName().isEmpty()) return false;
    if (formName.trimmed().isEmpty()) return false;
    if (size.width <= 0 || size.height <= 0) return false;
    // An edge may lie on the paper's border (a zero margin), but an area without width or height
    // is refused.
    if (area.left < 0 || area.top < 0 || area.right > size.width || area.bottom > size.height ||
        area.left >= area.right || area.top >= area.bottom) {
        return false;
    }
    if (!PrinterInstalled(printer.printerName())) return false;

    const QPageSize paper(QSizeF(size.width / 1000.0, size.height / 1000.0), QPageSize::Millimeter, formName,
                          QPageSize::ExactMatch);
    // Right and bottom are positions, not margins, so they are subtracted from the size: width
    // 210000 with an area from 5000 to 200000 gives 5 mm left and 10 mm right.
    const QMarginsF margins(area.left / 1000.0, area.top / 1000.0, (size.width - area.right) / 1000.0,
                            (size.height - area.bottom) / 1000.0);
    QPrinter& device = printer.device();
    QPageLayout layout(paper, device.pageLayout().orientation(), margins, QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);  // drawing still starts at the paper's corner
    return device.setPageLayout(layout);
}

bool AddOrUpdatePrinterForm(const QString& formName, FormSize size, FormArea area) {
    return AddOrUpdatePrinterForm(ApplicationPrinter(), formName, size, area);
}
