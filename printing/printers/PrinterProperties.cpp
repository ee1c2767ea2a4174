#include "printing/printers/PrinterProperties.h"

#include "foundation/log/FileLog.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterCatalog.h"
#include "printing/printers/PrinterObject.h"

#include <QPrintDialog>
#include <QPrinter>

bool ShowPrinterProperties(QWidget* parent, PrinterObject& printer) {
    const QString name = printer.printerName();
    if (name.isEmpty()) return false;
    if (!PrinterInstalled(name)) {
        WriteErrorLog(QStringLiteral("打印机属性: 打印机不存在: ") + name);
        return false;
    }
    // The dialog needs the platform's own printer object; the job's is a PDF canvas.
    QPrinter native(QPrinter::HighResolution);
    native.setPrinterName(name);
    if (native.printerName() != name) {
        WriteErrorLog(QStringLiteral("打印机属性: 无法打开打印机: ") + name);
        return false;
    }
    const QPageLayout before = printer.device().pageLayout();
    native.setPageLayout(before);

    QPrintDialog dialog(&native, parent);
    dialog.setObjectName(QString::fromLatin1(kPrinterPropertiesDialogName));
    dialog.setWindowTitle(QStringLiteral("打印机属性 - ") + name);
    dialog.setOption(QAbstractPrintDialog::PrintToFile, false);
    if (ExecModalDialog(dialog) != QDialog::Accepted) return false;

    // The platform printer may have put the driver's paper of the same size in place of
    // ours; only a paper the user really changed replaces the job's exact size.
    const QPageLayout after = native.pageLayout();
    if (!after.pageSize().isEquivalentTo(before.pageSize())) printer.device().setPageSize(after.pageSize());
    printer.setOrientation(after.orientation());
    return true;
}
