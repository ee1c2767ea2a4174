#pragma once
// Handing one document to the print spooler (CUPS), with an honest outcome: a job is
// reported as sent only when the spooler accepted every byte of it.
#include <QByteArray>
#include <QIODevice>
#include <QList>
#include <QPair>
#include <QString>

enum class PrintJobError {
    None,
    NoData,           // nothing to print: no job was started
    NoPrinter,        // no printer is selected
    PrinterNotFound,  // the spooler does not know the printer (removed, renamed)
    FormatRefused,    // the printer does not take documents of this kind
    SpoolerRefused,   // the spooler refused to create the job or connection failed
    WriteFailed,      // the connection broke while the bytes were sent
    DocumentFailed,   // the document could not be drawn or read back
};

struct PrintJobStatus {
    PrintJobError error = PrintJobError::None;
    int jobId = 0;    // the spooler's job id once a job was created (also on failure)
    QString message;  // for the error log and message boxes; empty on success

    bool ok() const { return error == PrintJobError::None; }
    static PrintJobStatus Failure(PrintJobError error, const QString& message);
};

// One job option, as the spooler names them ("media", "landscape", ...).
using PrintJobOptions = QList<QPair<QByteArray, QByteArray>>;

// Document formats handed to the spooler.
inline constexpr const char* kRawDocumentFormat = "application/vnd.cups-raw";
inline constexpr const char* kPdfDocumentFormat = "application/pdf";

// Sends `data` to `printerName` as one job holding one document of `format`. The job's
// and document's name is `title` trimmed, or none when that is empty. Empty data starts
// no job. On any failure after the job was created the job is cancelled, so that no
// empty or partial document reaches the printer.
PrintJobStatus SubmitPrintJob(const QString& printerName, const QString& title, const char* format,
                              const QByteArray& data, const PrintJobOptions& options = {});
// The same for a document read from data (open for reading, from its start to its end)
// as it is sent.
PrintJobStatus SubmitPrintJob(const QString& printerName, const QString& title, const char* format, QIODevice& data,
                              const PrintJobOptions& options = {});
