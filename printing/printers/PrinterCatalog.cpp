/*
 * Answers questions about installed printers, through Qt for names and papers and through libcups
 * for the resolution. The lookups by name give an empty, invalid, false or zero result for an
 * unknown printer, and nothing is cached.
 */
#include "printing/printers/PrinterCatalog.h"

#include <QPrinterInfo>

#include "printing/printers/CupsDest.h"

#include <cmath>

QStringList InstalledPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

QString DefaultPrinterName() { return QPrinterInfo::defaultPrinterName(); }

bool PrinterInstalled(const QString& name) { return !name.isEmpty() && InstalledPrinterNames().contains(name); }

QList<QPageSize> PrinterPaperSizes(const QString& name) {
    if (!PrinterInstalled(name)) return {};
    return QPrinterInfo::printerInfo(name).supportedPageSizes();
}

QPageSize PrinterDefaultPaper(const QString& name) {
    if (!PrinterInstalled(name)) return {};
    return QPrinterInfo::printerInfo(name).defaultPageSize();
}

bool PrinterTakesCustomPaper(const QString& name) {
    if (!PrinterInstalled(name)) return false;
    const QPrinterInfo info = QPrinterInfo::printerInfo(name);
    // A raw queue lists no papers, so an empty list counts as taking any size.
    return info.supportsCustomPageSizes() || info.supportedPageSizes().isEmpty();
}

PrinterResolution PrinterDefaultResolution(const QString& name) {
    PrinterResolution result;
    CupsDestPtr dest = FindCupsDest(name);
    if (!dest) return result;
    CupsDestInfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info) return result;
    ipp_attribute_t* attr = cupsFindDestDefault(CUPS_HTTP_DEFAULT, dest.get(), info.get(), "printer-resolution");
    if (!attr || ippGetValueTag(attr) != IPP_TAG_RESOLUTION) return result;
    int y = 0;
    ipp_res_t units = IPP_RES_PER_INCH;
    int x = ippGetResolution(attr, 0, &y, &units);
    // Dots per centimetre are converted to dots per inch: 118 gives 299.72, rounded to 300.
    if (units == IPP_RES_PER_CM) {
        x = int(std::nearbyint(x * 2.54));
        y = int(std::nearbyint(y * 2.54));
    }
    // Both axes must be positive, else the result stays {0, 0}.
    if (x > 0 && y > 0) result = {x, y};
    return result;
}

QPageSize MatchingPaper(const QList<QPageSize>& sizes, const QPageSize& paper) {
    if (!paper.isValid()) return {};
    for (const QPageSize& size : sizes) {
        // Compared in whole points, so 210 x 297 mm matches A4 at 595 x 842. The first match wins,
        // and swapped sides do not match.
        if (size.isValid() && size.sizePoints() == paper.sizePoints()) return size;
    }
    return {};
}
