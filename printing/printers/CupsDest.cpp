/*
 * Splits a printer name at its first slash and asks the spooler for that destination.
 */
#include "printing/printers/CupsDest.h"

CupsDestPtr FindCupsDest(const QString& printerName) {
    if (printerName.isEmpty()) return nullptr;
    const qsizetype slash = printerName.indexOf(QLatin1Char('/'));
    // Without a slash the index is -1, and left(-1) returns the whole name.
    const QByteArray name = printerName.left(slash).toUtf8();
    const QByteArray instance = slash < 0 ? QByteArray() : printerName.mid(slash + 1).toUtf8();
    if (name.isEmpty()) return nullptr;
    return CupsDestPtr(
        cupsGetNamedDest(CUPS_HTTP_DEFAULT, name.constData(), instance.isEmpty() ? nullptr : instance.constData()));
}
