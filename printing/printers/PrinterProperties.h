#pragma once
// The printer's properties dialog: Qt's print dialog on that printer, shown through
// the program's modal backend (foundation/messages/MessageBoxBackend.h), so that tests and
// headless runs never block on it.
class PrinterObject;
class QWidget;

// The dialog's object name, for tests and scripts that answer it.
inline constexpr const char* kPrinterPropertiesDialogName = "PrinterPropertiesDialog";

// Shows the properties dialog of the printer object's selected printer, owned by
// `parent`. When the user confirms, the paper and orientation chosen there become the
// job's (the printer stays the selected one). False, with nothing shown, when no
// printer is selected or it is no longer installed; false too when the user cancels.
bool ShowPrinterProperties(QWidget* parent, PrinterObject& printer);
