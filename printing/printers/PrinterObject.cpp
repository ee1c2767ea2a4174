/*
 * Draws a document into a temporary PDF and submits that file to the selected printer as one job.
 * Selecting a printer loads its resolution and paper into the drawing device; beginDoc then opens
 * the temporary file and the painter, newPage adds pages, and endDoc closes the painter, sends the
 * file and deletes it. abortDoc drops both without sending anything.
 */
#include "printing/printers/PrinterObject.h"

#include "foundation/log/FileLog.h"
#include "printing/printers/PrinterCatalog.h"

#include <QDir>
#include <QFile>
#include <QTemporaryFile>

PrinterObject::PrinterObject() {
    device_.setOutputFormat(QPrinter::PdfFormat);
    device_.setFullPage(true);
    device_.setPageMargins(QMarginsF(), QPageLayout::Millimeter);
    device_.setResolution(kFallbackDpi);
    printers_ = InstalledPrinterNames();
    // Needs printers_ filled first, as the default printer is looked up there.
    setPrinterIndex(-1);
}

PrinterObject::~PrinterObject() { abortDoc(); }

// Keeps the selection by name, since positions may shift; a printer that is gone leaves index -1.
// Resolution and paper are not reloaded.
void PrinterObject::refresh() {
    const QString current = printerName();
    printers_ = InstalledPrinterNames();
    index_ = current.isEmpty() ? -1 : int(printers_.indexOf(current));
}

bool PrinterObject::setPrinterIndex(int index) {
    if (printing()) return false;
    if (index == -1) {
        // When there is no default printer, indexOf gives -1 again and the call still succeeds,
        // with nothing selected.
        index = int(printers_.indexOf(DefaultPrinterName()));
    } else if (index < 0 || index >= printers_.size()) {
        return false;
    }
    index_ = index;
    applyPrinterDefaults();
    return true;
}

QString PrinterObject::printerName() const { return index_ >= 0 ? printers_.at(index_) : QString(); }

QPageLayout::Orientation PrinterObject::orientation() const { return device_.pageLayout().orientation(); }

void PrinterObject::setOrientation(QPageLayout::Orientation orientation) { device_.setPageOrientation(orientation); }

void PrinterObject::applyPrinterDefaults() {
    const QString name = printerName();
    const PrinterResolution resolution = name.isEmpty() ? PrinterResolution{} : PrinterDefaultResolution(name);
    // A canvas has one resolution; a driver with unequal axes is drawn at the finer one.
    const int dpi = resolution.x > 0 ? std::max(resolution.x, resolution.y) : kFallbackDpi;
    // A driver reporting 300 x 600 is drawn at 600 dpi; one reporting {0, 0} gets the fallback.
    device_.setResolution(dpi);
    const QPageSize paper = name.isEmpty() ? QPageSize() : PrinterDefaultPaper(name);
    // This layout replaces the old one whole, so zero margins and full-page mode are set again,
    // and the orientation returns to portrait.
    QPageLayout layout(paper.isValid() ? paper : QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(),
                       QPageLayout::Millimeter);
    layout.setMode(QPageLayout::FullPageMode);
    device_.setPageLayout(layout);
}

bool PrinterObject::beginDoc(PrintJobStatus* status) {
    auto refuse = [&](PrintJobError error, const QString& message) {
        if (status) *status = PrintJobStatus::Failure(error, message);
        return false;
    };
    if (printing()) return refuse(PrintJobError::SpoolerRefused, QStringLiteral("打印任务已在进行中"));
    const QString name = printerName();
    if (name.isEmpty()) return refuse(PrintJobError::NoPrinter, QStringLiteral("未选择打印机"));
    if (!PrinterInstalled(name))
        return refuse(PrintJobError::PrinterNotFound, QStringLiteral("打印机不存在: %1").arg(name));

    spool_ = std::make_unique<QTemporaryFile>(QDir::tempPath() + QStringLiteral("/kivo-print-XXXXXX.pdf"));
    if (!spool_->open()) {
        spool_.reset();
        return refuse(PrintJobError::DocumentFailed, QStringLiteral("无法创建打印临时文件"));
    }
    // Closed so that the device can write to it by name; the file itself stays on disk until
    // spool_ removes it.
    spool_->close();
    device_.setOutputFileName(spool_->fileName());
    device_.setDocName(title_);
    painter_ = std::make_unique<QPainter>();
    if (!painter_->begin(&device_)) {
        painter_.reset();
        dropSpoolFile();
        return refuse(PrintJobError::DocumentFailed, QStringLiteral("无法开始打印文档"));
    }
    if (status) *status = PrintJobStatus{};
    return true;
}

bool PrinterObject::newPage() { return printing() && device_.newPage(); }

PrintJobStatus PrinterObject::endDoc() {
    if (!printing())
        return PrintJobStatus::Failure(PrintJobError::DocumentFailed, QStringLiteral("没有打开的打印文档"));
    // Ending the painter completes the PDF, so it must come before the file is opened for reading.
    const bool drawn = painter_->end();
    painter_.reset();
    QFile pdf(spool_->fileName());
    const bool readable = drawn && pdf.open(QIODevice::ReadOnly) && pdf.size() > 0;

    PrintJobStatus status;
    if (!readable) {
        status = PrintJobStatus::Failure(PrintJobError::DocumentFailed, QStringLiteral("打印文档生成失败"));
    } else {
        // Name the paper as the driver does when it has one of that size, so the
        // printer feeds its own paper; otherwise ask for the exact custom size.
        const QPageSize paper = device_.pageLayout().pageSize();
        const QPageSize named = MatchingPaper(PrinterPaperSizes(printerName()), paper);
        PrintJobOptions options{{QByteArrayLiteral("media"), (named.isValid() ? named : paper).key().toUtf8()}};
        // The paper's key says nothing of orientation, so landscape travels as an option of its
        // own.
        if (orientation() == QPageLayout::Landscape)
            options.append({QByteArrayLiteral("landscape"), QByteArrayLiteral("true")});
        status = SubmitPrintJob(printerName(), title_, kPdfDocumentFormat, pdf, options);
    }
    pdf.close();
    dropSpoolFile();
    if (!status.ok()) WriteErrorLog(QStringLiteral("打印失败: ") + status.message);
    return status;
}

// Also runs from the destructor and with nothing open, so each member is tested first. The job is
// created only in endDoc, so there is none to cancel here.
void PrinterObject::abortDoc() {
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
    dropSpoolFile();
}

void PrinterObject::dropSpoolFile() {
    if (!spool_) return;
    spool_->remove();
    spool_.reset();
}

// Built on the first call, which is when the constructor asks the spooler for its printers.
PrinterObject& ApplicationPrinter() {
    static PrinterObject printer;
    return printer;
}
