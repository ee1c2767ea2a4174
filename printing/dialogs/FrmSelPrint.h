#pragma once
// The printer chooser of the print runs: the installed printers in a list, where "确定"
// or a double click on a name confirms the choice. It also reaches the print-offset
// dialog (when its routines are given) and the selected printer's properties.
#include "printing/dialogs/FrmPrintOffSet.h"

#include <QDialog>

#include <optional>

class PrinterObject;
class QLabel;
class QListWidget;
class QPushButton;

// Cleared when a chooser is created and set when the user confirms it; valid until the
// next chooser is created.
extern bool PrinterConfirmed;

class TFrmPrint : public QDialog {
    Q_OBJECT
public:
    // On the program's shared printer object.
    explicit TFrmPrint(QWidget* parent = nullptr);
    // The properties button works on `printers`, which must outlive the form.
    explicit TFrmPrint(PrinterObject& printers, QWidget* parent = nullptr);

    // Shows or hides the offset button; it stays hidden while no offset routines are
    // given, since the offset dialog has nothing to edit without them.
    void SetOffsetButtonVisible(bool visible);
    void SetOffsetHandlers(TPrintOffsetHandlers handlers);

    void XOk1Click();
    void XListBox1DblClick();
    void printOffSetBtnClick();
    void PNGButton1Click();

    QLabel* XLabel1;
    QListWidget* XListBox1;  // filled by the caller with the printer names
    QPushButton* XOk1;
    QPushButton* printOffSetBtn;
    QPushButton* PNGButton1;  // printer properties; hidden

private:
    void UpdateOffsetButton();

    PrinterObject& printers_;
    std::optional<TPrintOffsetHandlers> offsetHandlers_;
    bool offsetButtonWanted_ = false;
};

// Runs the chooser the way every caller does: index -1, the printer object's names listed, a modal run, then the index taken from the list's selection. Returns whether the user confirmed (a close by window button or Escape is no confirmation).
//
// The list is read afresh first. With no printer installed nothing is shown and the
// answer is false (callers say "未发现打印机!" before they ask). The index taken is
// always one of the printer object's list or the default printer (-1 when there is
// none); a choice left on the printer whose properties were set keeps those settings.
bool ChoosePrinter(PrinterObject& printers, QWidget* parent = nullptr);
