/*
 * Lets the user pick a printer from a list and reports the outcome through the global
 * PrinterConfirmed. ChoosePrinter refreshes the printer object, fills the list, runs the form and
 * turns the selected row into the printer index. List rows and printer indexes are the same
 * numbers, so the list must be filled with the printer names in their own order.
 */
#include "printing/dialogs/FrmSelPrint.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterProperties.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include <utility>

bool PrinterConfirmed = false;

TFrmPrint::TFrmPrint(QWidget* parent) : TFrmPrint(ApplicationPrinter(), parent) {}

TFrmPrint::TFrmPrint(PrinterObject& printers, QWidget* parent) : QDialog(parent), printers_(printers) {
    // A new form withdraws the previous answer, so closing this one without confirming leaves
    // false.
    PrinterConfirmed = false;
    setObjectName("FrmPrint");
    setWindowTitle("请选择打印机");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    resize(377, 398);

    auto* root = new QVBoxLayout(this);
    XLabel1 = new QLabel("请选择打印机", this);
    QFont heading = XLabel1->font();
    heading.setBold(true);
    XLabel1->setFont(heading);
    QPalette palette = XLabel1->palette();
    palette.setColor(QPalette::WindowText, Qt::blue);
    XLabel1->setPalette(palette);
    root->addWidget(XLabel1);

    XListBox1 = new QListWidget(this);
    XListBox1->setToolTip("鼠标双击选择打印机");
    root->addWidget(XListBox1, 1);

    printOffSetBtn = new QPushButton("设置打印偏移", this);
    PNGButton1 = new QPushButton("设置打印机属性", this);
    XOk1 = new QPushButton("确定", this);
    XOk1->setToolTip("选择打印机并打印");
    XOk1->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(printOffSetBtn);
    buttons->addWidget(PNGButton1);
    buttons->addStretch();
    buttons->addWidget(XOk1);
    root->addLayout(buttons);
    // The offset button comes back only through UpdateOffsetButton, once both of its conditions
    // hold.
    printOffSetBtn->hide();
    PNGButton1->hide();

    connect(XOk1, &QPushButton::clicked, this, [this] { XOk1Click(); });
    connect(XListBox1, &QListWidget::itemDoubleClicked, this, [this] { XListBox1DblClick(); });
    connect(printOffSetBtn, &QPushButton::clicked, this, [this] { printOffSetBtnClick(); });
    connect(PNGButton1, &QPushButton::clicked, this, [this] { PNGButton1Click(); });
}

void TFrmPrint::SetOffsetButtonVisible(bool visible) {
    offsetButtonWanted_ = visible;
    UpdateOffsetButton();
}

void TFrmPrint::SetOffsetHandlers(TPrintOffsetHandlers handlers) {
    offsetHandlers_ = std::move(handlers);
    UpdateOffsetButton();
}

// Wish and handlers can arrive in either order; both setters end here, and the button shows only
// when both are present.
void TFrmPrint::UpdateOffsetButton() { printOffSetBtn->setVisible(offsetButtonWanted_ && offsetHandlers_); }

void TFrmPrint::XOk1Click() {
    PrinterConfirmed = true;
    accept();
}

// The double click has already made its row the current one, so confirming is all that is left.
void TFrmPrint::XListBox1DblClick() { XOk1Click(); }

void TFrmPrint::printOffSetBtnClick() {
    if (!offsetHandlers_) return;
    // Freed on every way out, an exception included.
    TFrmPrintOffSet offsets(*offsetHandlers_, this);
    ExecModalDialog(offsets);
}

void TFrmPrint::PNGButton1Click() {
    const int row = XListBox1->currentRow();
    // The row is -1 when nothing is selected, and it may lie past the end if the printer list has
    // become shorter than the one shown.
    if (row < 0 || row >= printers_.printers().size()) return;
    // The properties dialog works on the printer object's selected printer, so the row must be
    // selected there first; if that fails, nothing opens.
    if (!printers_.setPrinterIndex(row)) return;
    ShowPrinterProperties(this, printers_);
}

bool ChoosePrinter(PrinterObject& printers, QWidget* parent) {
    printers.refresh();
    // Resets the index before the form opens, so an earlier choice does not carry over when the
    // user selects nothing.
    printers.setPrinterIndex(-1);
    if (printers.printers().isEmpty()) {
        // No form is created on this path, so the flag its constructor would clear has to be
        // cleared here.
        PrinterConfirmed = false;
        return false;
    }
    TFrmPrint form(printers, parent);
    form.XListBox1->addItems(printers.printers());
    ExecModalDialog(form);

    // No selection leaves the default printer. A selection is taken only while it still
    // names the same printer, and is not set again when it is already the selected one,
    // so that settings made through the properties button stay.
    const int row = form.XListBox1->currentRow();
    const QStringList& names = printers.printers();
    if (row >= 0 && row < names.size() && names.at(row) == form.XListBox1->item(row)->text() &&
        row != printers.printerIndex()) {
        printers.setPrinterIndex(row);
    }
    // The index follows the list selection even when the user cancelled, so callers must go by
    // this answer before printing.
    return PrinterConfirmed;
}
