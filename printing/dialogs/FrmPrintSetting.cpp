/*
 * Builds a modal form that edits a print layout and redraws a cell preview whenever one of the two
 * counts changes. EditPrintLayout drives it: it fills the controls through SetSettings, runs the
 * form, and reads the controls back through Settings once Confirmed is set. The controls are the
 * only store of the values being edited. The widths do not touch the preview, which shows the
 * number of copies and not their size.
 */
#include "printing/dialogs/FrmPrintSetting.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/dialogs/PreviewGrid.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>

#include <limits>

namespace {

// The range has to be set before a value: a new QSpinBox allows 0 to 99, so a width of 150 would
// be cut to 99.
QSpinBox* NewSpin(QWidget* parent, int minimum, int maximum) {
    auto* edit = new QSpinBox(parent);
    edit->setRange(minimum, maximum);
    return edit;
}

}  // namespace

TFrmPrintSettings::TFrmPrintSettings(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmPrintSettings");
    setWindowTitle("打印布局设置");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    resize(682, 568);
    setMaximumSize(698, 606);

    auto* grid = new QGridLayout(this);
    XLabel3 = new QLabel("此功能必须使用<快速连续打印>时才生效", this);
    XLabel3->setTextFormat(Qt::PlainText);
    grid->addWidget(XLabel3, 0, 0, 1, 4);
    CBBoUserPrintSetting = new QCheckBox("使用打印布局", this);
    grid->addWidget(CBBoUserPrintSetting, 1, 0, 1, 4);

    // The widths are free integers.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    EdPrintXWidth = NewSpin(this, kMin, kMax);
    EdPrintYWidth = NewSpin(this, kMin, kMax);
    // Setting a range that starts at 1 also lifts the initial 0 to 1, so the preview has at least
    // one cell before SetSettings runs.
    EdPrintXCount = NewSpin(this, 1, 30);
    EdPrintYCount = NewSpin(this, 1, 99);
    grid->addWidget(new QLabel("每份宽度[毫米]", this), 2, 0);
    grid->addWidget(EdPrintXWidth, 2, 1);
    grid->addWidget(new QLabel("每份长度[毫米]", this), 2, 2);
    grid->addWidget(EdPrintYWidth, 2, 3);
    grid->addWidget(new QLabel("水平份数", this), 3, 0);
    grid->addWidget(EdPrintXCount, 3, 1);
    grid->addWidget(new QLabel("垂直份数", this), 3, 2);
    grid->addWidget(EdPrintYCount, 3, 3);

    // Created without a parent because setWidget below hands it to the scroll area, which then
    // deletes it.
    JvDrawGrid1 = new TPreviewGrid;
    PreviewArea = new QScrollArea(this);
    PreviewArea->setBackgroundRole(QPalette::Base);
    QPalette palette = PreviewArea->palette();
    palette.setColor(QPalette::Base, Qt::white);
    PreviewArea->setPalette(palette);
    PreviewArea->setWidget(JvDrawGrid1);
    grid->addWidget(PreviewArea, 4, 0, 1, 4);
    grid->setRowStretch(4, 1);

    XMemo1 = new QPlainTextEdit(this);
    XMemo1->setFixedHeight(60);
    XMemo1->hide();
    grid->addWidget(XMemo1, 5, 0, 1, 4);

    cyBitBtn1 = new QPushButton("确定", this);
    cyBitBtn1->setDefault(true);
    grid->addWidget(cyBitBtn1, 6, 3);

    XMemo1->show();
    XMemo1->appendPlainText("如开启平铺打印，则忽略Excel中设置的打印份数");
    XMemo1->appendPlainText("可在Excel中设置固定列名  打印份数  ，程序将打印多份");

    // Both counts share one handler, since the preview reads the two together. The grid must exist
    // before these connections can fire.
    connect(EdPrintXCount, &QSpinBox::valueChanged, this, [this] { EdPrintXCountChange(); });
    connect(EdPrintYCount, &QSpinBox::valueChanged, this, [this] { EdPrintXCountChange(); });
    connect(cyBitBtn1, &QPushButton::clicked, this, [this] { cyBitBtn1Click(); });
    UpdatePreviewGrid();
}

// A value beyond a spin range is clamped here and comes back changed from Settings: a PrintXCount
// of 50 is returned as 30 even if the user touches nothing.
void TFrmPrintSettings::SetSettings(const TPrintLayoutSettings& settings) {
    CBBoUserPrintSetting->setChecked(settings.BoUserPrintSetting);
    EdPrintXCount->setValue(settings.PrintXCount);
    EdPrintXWidth->setValue(settings.PrintXWidth);
    EdPrintYCount->setValue(settings.PrintYCount);
    EdPrintYWidth->setValue(settings.PrintYWidth);
}

TPrintLayoutSettings TFrmPrintSettings::Settings() const {
    // The values are matched to the struct's fields by position. Four of them are int, so a
    // swapped pair would still compile; keep the order flag, X count, X width, Y count, Y width.
    return {CBBoUserPrintSetting->isChecked(), EdPrintXCount->value(), EdPrintXWidth->value(), EdPrintYCount->value(),
            EdPrintYWidth->value()};
}

void TFrmPrintSettings::EdPrintXCountChange() { UpdatePreviewGrid(); }

// Counts of 3 and 2 give a preview three cells wide and two high.
void TFrmPrintSettings::UpdatePreviewGrid() { JvDrawGrid1->setCounts(EdPrintXCount->value(), EdPrintYCount->value()); }

void TFrmPrintSettings::cyBitBtn1Click() {
    // Set before accept(), which ends the modal run; EditPrintLayout looks at this flag and not at
    // the dialog's result code.
    Confirmed = true;
    accept();
}

std::optional<TPrintLayoutSettings> EditPrintLayout(const TPrintLayoutSettings& settings, QWidget* parent) {
    TFrmPrintSettings form(parent);
    form.SetSettings(settings);
    ExecModalDialog(form);
    if (!form.Confirmed) return std::nullopt;
    return form.Settings();
}
