/*
 * Lets the user change the paper and orientation of a print job in a dialog that works on a
 * temporary platform printer. The job's page layout is copied to that printer, the backend in use
 * shows it, and the result is copied back. The job's own printer object is changed only after the
 * user confirms.
 */
#include "printing/PrinterProperties.h"

#include "foundation/FileLog.h"
#include "printing/PrinterCatalog.h"
#include "printing/PrinterObject.h"

#include <QPrintDialog>
#include <QPrinter>

namespace {

class QtPrinterDialogBackend final : public PrinterDialogBackend {
public:
    bool showProperties(QWidget* parent, QPrinter& printer) override {
        QPrintDialog dialog(&printer, parent);
        dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
        return dialog.exec() == QDialog::Accepted;
    }
};

// A function-local static, so the slot exists at first use whatever the start-up order; null means
// Qt's dialog.
std::unique_ptr<PrinterDialogBackend>& Installed() {
    static std::unique_ptr<PrinterDialogBackend> backend;
    return backend;
}

}  // namespace

PrinterDialogBackend& ActivePrinterDialogBackend() {
    static QtPrinterDialogBackend qtDialog;
    return Installed() ? *Installed() : static_cast<PrinterDialogBackend&>(qtDialog);
}

std::unique_ptr<PrinterDialogBackend> ReplacePrinterDialogBackend(std::unique_ptr<PrinterDialogBackend> backend) {
    // After the swap the parameter holds the earlier backend, or null if Qt's dialog was in use.
    std::swap(Installed(), backend);
    return backend;
}

bool ShowPrinterProperties(QWidget* parent, PrinterObject& printer) {
    const QString name = printer.printerName();
    if (name.isEmpty()) return false;
    if (!PrinterInstalled(name)) {
        WriteErrorLog(QStringLiteral("打印机属性: 打印机不存在: ") + name);
        return false;
    }
    QPrinter native(QPrinter::HighResolution);
    native.setPrinterName(name);
    // setPrinterName returns nothing, so reading the name back is what shows whether the platform
    // took it.
    if (native.printerName() != name) {
        WriteErrorLog(QStringLiteral("打印机属性: 无法打开打印机: ") + name);
        return false;
    }
    const QPageLayout before = printer.device().pageLayout();
    native.setPageLayout(before);
    if (!ActivePrinterDialogBackend().showProperties(parent, native)) return false;

    // The platform printer may have put the driver's paper of the same size in place of
    // ours; only a paper the user really changed replaces the job's exact size.
    const QPageLayout after = native.pageLayout();
    if (!after.pageSize().isEquivalentTo(before.pageSize())) printer.device().setPageSize(after.pageSize());
    printer.setOrientation(after.orientation());
    return true;
}
