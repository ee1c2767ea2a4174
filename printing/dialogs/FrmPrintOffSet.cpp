/*
 * Edits a copy of the print offsets and reaches their owner only through the four callbacks. The
 * constructor reads the values once, the widgets hold them while the form is open, and the confirm
 * button writes them back and then has them saved. Any callback may be empty and is then skipped.
 * DeviceOffset is independent of the form and turns an offset into device units.
 */
#include "printing/dialogs/FrmPrintOffSet.h"

#include "printing/block/PrintUnits.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

#include <utility>

namespace {

QSpinBox* NewOffsetEdit(QWidget* parent, const QString& hint) {
    auto* edit = new QSpinBox(parent);
    // A spin box starts with the range 0 to 99, which would turn -10 into 0. Values beyond these
    // limits are clamped, so 120000 would show as 99999.
    edit->setRange(-99999, 99999);
    edit->setToolTip(hint);
    return edit;
}

}  // namespace

TFrmPrintOffSet::TFrmPrintOffSet(TPrintOffsetHandlers handlers, QWidget* parent)
    : QDialog(parent), handlers_(std::move(handlers)) {
    setObjectName("FrmPrintOffSet");
    setWindowTitle("设置打印偏移");
    resize(623, 137);

    auto* grid = new QGridLayout(this);
    OffSetRd1 = new QRadioButton("像素(更精确)", this);
    OffSetRd2 = new QRadioButton("毫米", this);
    cySpeedButton6 = new QPushButton("换算", this);
    auto* unitRow = new QHBoxLayout;
    unitRow->addWidget(new QLabel("偏移类型", this));
    unitRow->addWidget(OffSetRd1);
    unitRow->addWidget(OffSetRd2);
    unitRow->addWidget(cySpeedButton6);
    unitRow->addStretch();
    grid->addLayout(unitRow, 0, 0, 1, 2);

    XEdit3 = NewOffsetEdit(this, "例如: -10 向左偏移 10 向右偏移 ");
    XEdit4 = NewOffsetEdit(this, "例如: -10 向上偏移 10 向下偏移 ");
    grid->addWidget(new QLabel("打印偏移左右", this), 1, 0);
    grid->addWidget(XEdit3, 1, 1);
    grid->addWidget(new QLabel("打印偏移上下", this), 2, 0);
    grid->addWidget(XEdit4, 2, 1);

    XLabel1 = new QLabel(this);
    XLabel1->setText("例如:\n      -10 向左偏移 10 向右偏移\n      -10 向上偏移 10 向下偏移");
    grid->addWidget(XLabel1, 1, 2, 2, 1);

    XOk1 = new QPushButton("确定", this);
    XOk1->setDefault(true);
    grid->addWidget(XOk1, 3, 2);

    if (handlers_.ReadOffsets) {
        const TPrintOffsetValues v = handlers_.ReadOffsets();
        // Both states are copied: the main window may have neither unit checked.
        OffSetRd1->setAutoExclusive(false);
        OffSetRd2->setAutoExclusive(false);
        OffSetRd1->setChecked(v.Pixels);
        OffSetRd2->setChecked(v.Millimetres);
        // Turning exclusivity back on does not force a choice: with both units false, neither is
        // checked until the user clicks one, and from then on they exclude each other.
        OffSetRd1->setAutoExclusive(true);
        OffSetRd2->setAutoExclusive(true);
        XEdit3->setValue(v.Horizontal);
        XEdit4->setValue(v.Vertical);
    }

    connect(XOk1, &QPushButton::clicked, this, [this] { XOk1Click(); });
    connect(cySpeedButton6, &QPushButton::clicked, this, [this] { cySpeedButton6Click(); });
}

TPrintOffsetValues TFrmPrintOffSet::Values() const {
    return {OffSetRd1->isChecked(), OffSetRd2->isChecked(), XEdit3->value(), XEdit4->value()};
}

void TFrmPrintOffSet::XOk1Click() {
    // Writing comes first because SaveSettings takes no values and stores what the main window's
    // controls hold. In the other order it would store the old offsets.
    if (handlers_.WriteOffsets) handlers_.WriteOffsets(Values());
    if (handlers_.SaveSettings) handlers_.SaveSettings();
    accept();
}

void TFrmPrintOffSet::cySpeedButton6Click() {
    if (handlers_.ShowConversion) handlers_.ShowConversion();
}

int TFrmPrintOffSet::DeviceOffset(const QPaintDevice* dc, int axis, int offset, bool millimetres) {
    if (!millimetres) return offset;
    // Tenths of a centimetre, divided as floating point: -15 mm becomes -1.5 cm, where integer
    // division would give -1.
    return CmToDeviceUnits(dc, axis, offset / 10.0);
}
