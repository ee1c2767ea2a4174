/*
 * Sends one document to the spooler as one job and turns each libcups outcome into a
 * PrintJobStatus. The order is fixed: find the destination, read its capabilities, merge options,
 * create the job, then start, stream and finish the document. Failures up to job creation return
 * at once; later ones pass through one lambda that cancels the job. The byte-array overload wraps
 * its data in a buffer and joins the same path.
 */
#include "printing/printers/PrintJob.h"

#include "printing/printers/CupsDest.h"

#include <QBuffer>

#include <algorithm>
#include <vector>

namespace {

QString CupsError() { return QString::fromUtf8(cupsLastErrorString()); }

// Statuses without a case of their own count as SpoolerRefused.
PrintJobError ErrorOf(ipp_status_t status) {
    switch (status) {
    case IPP_STATUS_ERROR_NOT_FOUND: return PrintJobError::PrinterNotFound;
    case IPP_STATUS_ERROR_DOCUMENT_FORMAT_NOT_SUPPORTED: return PrintJobError::FormatRefused;
    default: return PrintJobError::SpoolerRefused;
    }
}

// Successful statuses are numbered below the errors, so success with a remark, such as ignored
// attributes, passes too.
bool Accepted(ipp_status_t status) { return status <= IPP_STATUS_OK_EVENTS_COMPLETE; }

}  // namespace

PrintJobStatus PrintJobStatus::Failure(PrintJobError error, const QString& message) {
    PrintJobStatus status;
    status.error = error;
    status.message = message;
    return status;
}

PrintJobStatus SubmitPrintJob(const QString& printerName, const QString& title, const char* format,
                              const QByteArray& data, const PrintJobOptions& options) {
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    return SubmitPrintJob(printerName, title, format, buffer, options);
}

PrintJobStatus SubmitPrintJob(const QString& printerName, const QString& title, const char* format, QIODevice& data,
                              const PrintJobOptions& options) {
    if (data.size() <= 0) return PrintJobStatus::Failure(PrintJobError::NoData, QStringLiteral("没有要打印的数据"));
    if (printerName.isEmpty()) return PrintJobStatus::Failure(PrintJobError::NoPrinter, QStringLiteral("未选择打印机"));

    CupsDestPtr dest = FindCupsDest(printerName);
    if (!dest) {
        return PrintJobStatus::Failure(PrintJobError::PrinterNotFound,
                                       QStringLiteral("打印机不存在: %1 (%2)").arg(printerName, CupsError()));
    }
    CupsDestInfoPtr info(cupsCopyDestInfo(CUPS_HTTP_DEFAULT, dest.get()));
    if (!info) {
        return PrintJobStatus::Failure(ErrorOf(cupsLastError()),
                                       QStringLiteral("无法连接打印机: %1 (%2)").arg(printerName, CupsError()));
    }

    // These entries only point into the byte arrays of options and into dest, so both must stay
    // alive until the job is created.
    std::vector<cups_option_t> cupsOptions;
    for (const auto& option : options) {
        cupsOptions.push_back(
            {const_cast<char*>(option.first.constData()), const_cast<char*>(option.second.constData())});
    }
    // The saved settings of the printer (or of its instance) fill in what the job
    // does not set itself.
    for (int i = 0; i < dest->num_options; ++i) {
        const cups_option_t& saved = dest->options[i];
        // With media set by the job, and media and sides saved for the printer, only sides is
        // added.
        const bool overridden =
            std::any_of(options.begin(), options.end(), [&](const auto& option) { return option.first == saved.name; });
        if (!overridden) cupsOptions.push_back(saved);
    }

    // Kept in a variable because jobName points into it until the document is started.
    const QByteArray trimmedTitle = title.trimmed().toUtf8();
    const char* jobName = trimmedTitle.isEmpty() ? nullptr : trimmedTitle.constData();

    PrintJobStatus status;
    ipp_status_t created = cupsCreateDestJob(CUPS_HTTP_DEFAULT, dest.get(), info.get(), &status.jobId, jobName,
                                             int(cupsOptions.size()), cupsOptions.data());
    if (!Accepted(created) || status.jobId <= 0) {
        status.error = ErrorOf(created);
        status.message = QStringLiteral("打印机拒绝了打印任务: %1 (%2)").arg(printerName, CupsError());
        return status;
    }

    // The reason is read before the cancel, which is a libcups call itself and would replace the
    // last error. The returned status keeps jobId.
    auto fail = [&](PrintJobError error, const QString& what) {
        const QString reason = CupsError();
        cupsCancelDestJob(CUPS_HTTP_DEFAULT, dest.get(), status.jobId);
        status.error = error;
        status.message = QStringLiteral("%1: %2 (%3)").arg(what, printerName, reason);
        return status;
    };

    if (cupsStartDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get(), status.jobId, jobName, format, 0, nullptr,
                              1) != HTTP_STATUS_CONTINUE) {
        return fail(ErrorOf(cupsLastError()), QStringLiteral("打印文档无法开始"));
    }
    // Sent as it is read, so that a long document never sits in memory whole.
    constexpr qint64 kChunk = 64 * 1024;
    std::vector<char> chunk(kChunk);
    qint64 sent = 0;
    // A document of 150000 bytes goes out as 65536, 65536 and 18928 bytes; the next read returns 0
    // and ends the loop.
    for (;;) {
        const qint64 length = data.read(chunk.data(), kChunk);
        if (length < 0) {
            // The open document request is ended before the cancel goes out on the same
            // connection.
            cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
            return fail(PrintJobError::DocumentFailed, QStringLiteral("打印文档读取失败"));
        }
        if (length == 0) break;
        if (cupsWriteRequestData(CUPS_HTTP_DEFAULT, chunk.data(), size_t(length)) != HTTP_STATUS_CONTINUE) {
            cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
            return fail(PrintJobError::WriteFailed, QStringLiteral("打印数据发送失败"));
        }
        sent += length;
    }
    // A read of 0 can also mean that the source ended early, so the total is checked before the
    // document counts as whole.
    if (sent != data.size()) {
        cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
        return fail(PrintJobError::DocumentFailed, QStringLiteral("打印文档读取失败"));
    }
    // The spooler's verdict on the document arrives here; accepted writes alone do not make the
    // job a success.
    const ipp_status_t finished = cupsFinishDestDocument(CUPS_HTTP_DEFAULT, dest.get(), info.get());
    if (!Accepted(finished)) return fail(ErrorOf(finished), QStringLiteral("打印机未接受文档"));
    return status;
}
