/*
 * Lets the user choose a template's own printer and returns the choice as a value, leaving the
 * storing to the caller. ChooseTemplateDefaultPrinter builds the form from a printer list, fills
 * it from the current properties, runs it modally and reads the widgets afterwards. Confirmed, set
 * only by the button's handler, decides whether there is a result.
 */
#include "printing/dialogs/FrmDefaultPrint.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterObject.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A small printer: body, paper coming out, and for the default printer a green tick.
QIcon PrinterIcon(bool marked) {
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::white);
    // Coordinates ending in .5 centre the one-pixel pen on whole pixels: this outline runs from
    // 4.5 to 11.5, covering columns 4 to 11. The order matters too, as the body then hides the
    // paper's lower edge.
    p.drawRect(QRectF(4.5, 1.5, 7, 5));  // paper in the tray
    p.setBrush(QColor(120, 130, 145));
    p.drawRoundedRect(QRectF(1.5, 5.5, 13, 6), 1.5, 1.5);  // body
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 9.5, 7, 5));  // printed sheet
    if (marked) {
        QPainterPath tick;
        tick.moveTo(8, 11);
        tick.lineTo(10.5, 14);
        tick.lineTo(15, 7.5);
        p.setPen(QPen(QColor(0, 150, 0), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        // The white brush of the sheet is still set, and drawPath would fill the open tick as if
        // it were closed.
        p.setBrush(Qt::NoBrush);
        p.drawPath(tick);
    }
    // Painting has to end before the pixmap is handed to the icon.
    p.end();
    return QIcon(pixmap);
}

}  // namespace

TDefaultPrintFrm::TDefaultPrintFrm(QWidget* parent) : TDefaultPrintFrm(ApplicationPrinter(), parent) {}

TDefaultPrintFrm::TDefaultPrintFrm(PrinterObject& printers, QWidget* parent) : QDialog(parent) {
    setObjectName("DefaultPrintFrm");
    setWindowTitle("设置模板默认打印机");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(518, 142);
    ImageList1 = {PrinterIcon(false), PrinterIcon(true)};

    auto* root = new QVBoxLayout(this);
    XCheckBox1 = new QCheckBox("启用模板默认打印机", this);
    root->addWidget(XCheckBox1);
    auto* row = new QHBoxLayout;
    PrintList = new QComboBox(this);
    PrintList->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    XButton1 = new QPushButton("确定", this);
    XButton1->setDefault(true);
    row->addWidget(PrintList, 1);
    row->addWidget(XButton1);
    root->addLayout(row);
    root->addStretch();

    for (const QString& name : printers.printers()) {
        PrintList->addItem(ImageList1[0], name);
        // The picture number is stored beside the icon because an icon cannot be asked which
        // picture it shows. Both must change together, as in MarkPrinter.
        PrintList->setItemData(PrintList->count() - 1, 0, kImageRole);
    }
    // A combo box selects its first item by itself; the list starts with none chosen.
    PrintList->setCurrentIndex(-1);

    connect(XButton1, &QPushButton::clicked, this, [this] { XButton1Click(); });
}

// An earlier mark is not taken back, so this is meant for one call per form. The tick stays on the
// stored printer even when the user then selects another.
void TDefaultPrintFrm::MarkPrinter(const QString& printerName) {
    for (int i = 0; i < PrintList->count(); ++i) {
        if (PrintList->itemText(i) != printerName) continue;
        PrintList->setItemIcon(i, ImageList1[1]);
        PrintList->setItemData(i, 1, kImageRole);
        PrintList->setCurrentIndex(i);
        return;
    }
}

void TDefaultPrintFrm::XButton1Click() {
    Confirmed = true;
    accept();
}

std::optional<TTemplateDefaultPrinter> ChooseTemplateDefaultPrinter(PrinterObject& printers,
                                                                    const TTemplateDefaultPrinter& current,
                                                                    QWidget* parent) {
    TDefaultPrintFrm form(printers, parent);
    form.XCheckBox1->setChecked(current.BoUseDocDefaultPrint);
    form.MarkPrinter(current.DefaultPrinterName);
    ExecModalDialog(form);
    // Closing the window leaves Confirmed false, which gives no value at all. That differs from a
    // confirmed "off", which gives a value with the option false.
    if (!form.Confirmed) return std::nullopt;
    TTemplateDefaultPrinter chosen;
    chosen.BoUseDocDefaultPrint = form.XCheckBox1->isChecked();
    // With the option off the name is dropped even if a printer is selected: {true, "A"} unchecked
    // and confirmed becomes {false, ""}. Index -1 also leaves it empty, for instance when the
    // stored printer is no longer listed and none was picked.
    if (chosen.BoUseDocDefaultPrint && form.PrintList->currentIndex() >= 0)
        chosen.DefaultPrinterName = form.PrintList->currentText();
    return chosen;
}
