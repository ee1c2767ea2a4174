/*
 * Submits a caller's bytes to the spooler as one raw document, without opening the printer
 * object's canvas.
 */
#include "printing/printers/RawPrint.h"

#include "foundation/log/FileLog.h"
#include "printing/printers/PrinterObject.h"

bool SendRawToPrinter(const PrinterObject& printer, const void* data, qint64 size, const QString& docName,
                      PrintJobStatus* status) {
    PrintJobStatus result;
    // Must precede the copy: given a negative length, QByteArray would read on to the first zero
    // byte.
    if (size <= 0 || !data) {
        result = PrintJobStatus::Failure(PrintJobError::NoData, QStringLiteral("没有要打印的数据"));
    } else {
        // A copy of the caller's bytes: the spooler reads them while the call runs.
        const QByteArray bytes(static_cast<const char*>(data), qsizetype(size));
        result = SubmitPrintJob(printer.printerName(), docName, kRawDocumentFormat, bytes);
        if (!result.ok()) WriteErrorLog(QStringLiteral("原始数据打印失败: ") + result.message);
    }
    if (status) *status = result;
    return result.ok();
}
