#pragma once
// What the print spooler knows about the installed printers: their names, the default
// one, their papers and resolutions. Every call asks the spooler afresh.
#include <QList>
#include <QPageSize>
#include <QString>
#include <QStringList>

// The names of the installed printers, in the spooler's order.
QStringList InstalledPrinterNames();
// The default printer's name; empty when there is none.
QString DefaultPrinterName();
// True when the spooler knows a printer of exactly that name.
bool PrinterInstalled(const QString& name);
// The papers the printer's driver offers; empty for a printer without a driver
// description (a raw queue) or one that does not exist.
QList<QPageSize> PrinterPaperSizes(const QString& name);
// The driver's default paper; invalid when it names none.
QPageSize PrinterDefaultPaper(const QString& name);
// True when the printer takes papers of any size (or names no papers at all).
bool PrinterTakesCustomPaper(const QString& name);
// The printer's default resolution in dots per inch (horizontal, vertical); {0, 0} when
// the printer reports none.
struct PrinterResolution {
    int x = 0;
    int y = 0;
};
PrinterResolution PrinterDefaultResolution(const QString& name);
// The paper of `sizes` of the same size as `paper` (to the printer's point), or an
// invalid size when there is none.
QPageSize MatchingPaper(const QList<QPageSize>& sizes, const QPageSize& paper);
