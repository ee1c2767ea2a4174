/*
 * Passes a stored-page print on to a printer object. The open_ flag records that this target
 * opened the document itself, so ending, aborting and destruction act only on its own document,
 * and status_ keeps the last outcome.
 */
#include "printing/printers/PrinterObjectTarget.h"

#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterPaper.h"

TPrinterObjectTarget::TPrinterObjectTarget(PrinterObject& printer) : printer_(printer) {}

TPrinterObjectTarget::~TPrinterObjectTarget() {
    if (open_) AbortDoc();
}

void TPrinterObjectTarget::SetTitle(const QString& title) { printer_.setTitle(title); }

bool TPrinterObjectTarget::SetCustomPaperSize(int widthTenthsMm, int lengthTenthsMm) {
    // The leading :: is needed: the member of the same name hides the free function.
    return ::SetCustomPaperSize(printer_, widthTenthsMm, lengthTenthsMm);
}

QPainter* TPrinterObjectTarget::BeginDoc(QString* error) {
    status_ = {};
    if (open_) {
        status_ = PrintJobStatus::Failure(PrintJobError::DocumentFailed, QStringLiteral("打印任务已在进行中"));
    } else if (printer_.beginDoc(&status_)) {
        open_ = true;
        return printer_.canvas();
    }
    if (error) *error = status_.message;
    return nullptr;
}

bool TPrinterObjectTarget::EndDoc(QString* error) {
    if (!open_) {
        status_ = PrintJobStatus::Failure(PrintJobError::DocumentFailed, QStringLiteral("没有打开的打印文档"));
    } else {
        // Cleared whatever the spooler answers, because endDoc closes a refused document too; the
        // destructor then has nothing left to abort.
        open_ = false;
        status_ = printer_.endDoc();
    }
    if (!status_.ok() && error) *error = status_.message;
    return status_.ok();
}

void TPrinterObjectTarget::AbortDoc() {
    if (!open_) return;
    open_ = false;
    printer_.abortDoc();
    status_ = {};
}
