#pragma once
// The printer's properties dialog. The dialog is shown through a replaceable backend so
// that tests (and headless runs) never block on it.
#include <memory>

class PrinterObject;
class QPrinter;
class QWidget;

class PrinterDialogBackend {
public:
    virtual ~PrinterDialogBackend() = default;
    // Shows the properties of `printer` (a printer object of the platform on the chosen
    // printer, holding the job's paper and orientation), owned by `parent`; true when
    // the user confirmed, with the changes made on `printer`.
    virtual bool showProperties(QWidget* parent, QPrinter& printer) = 0;
};

// The backend in use: Qt's print dialog unless replaced.
PrinterDialogBackend& ActivePrinterDialogBackend();
// Installs `backend` (null restores Qt's dialog) and returns the one it replaces.
std::unique_ptr<PrinterDialogBackend> ReplacePrinterDialogBackend(std::unique_ptr<PrinterDialogBackend> backend);

// Shows the properties dialog of the printer object's selected printer. When the user
// confirms, the paper and orientation chosen there become the job's. False, with
// nothing shown, when no printer is selected or it is no longer installed; false too
// when the user cancels.
bool ShowPrinterProperties(QWidget* parent, PrinterObject& printer);
