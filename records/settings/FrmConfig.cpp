/*
 * Builds the settings window, fills it from the table and sends it back on saving. The constructor
 * takes the controls' start values into centre_.Values, lets LoadSettings lay the stored rows over
 * them and shows the result. Saving goes the opposite way: ShownValues replaces centre_.Values as
 * a whole and SaveSettings writes it. loaded_ links the two halves, since saving is blocked unless
 * the load succeeded. ShowSettingsCentre checks for an administrator before any of this starts.
 */
#include "records/settings/FrmConfig.h"

#include "foundation/messages/AppMessageBox.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

// The range is set before any value because QSpinBox clamps to it, and its default range is only 0
// to 99. The box starts at the allowed value nearest 0, so a minimum of 200 makes it start at 200.
QSpinBox* NewIntEdit(QWidget* parent, int minimum, int maximum) {
    auto* edit = new QSpinBox(parent);
    edit->setRange(minimum, maximum);
    edit->setMinimumWidth(100);
    return edit;
}

QFrame* NewGroup(QWidget* parent) {
    auto* frame = new QFrame(parent);
    frame->setFrameShape(QFrame::StyledPanel);
    return frame;
}

// An option's second line, indented below its check box.
QHBoxLayout* IndentedRow(QVBoxLayout* box) {
    // Created without a parent; addLayout hands the row to box, which then owns it.
    auto* row = new QHBoxLayout;
    row->addSpacing(24);
    box->addLayout(row);
    return row;
}

}  // namespace

TFrmConfig::TFrmConfig(QWidget* parent) : QDialog(parent) {
    setObjectName("FrmConfig");
    setWindowTitle("设置中心");
    auto* main = new QVBoxLayout(this);

    // (A) the global offset
    auto* offsetGroup = NewGroup(this);
    auto* offsetBox = new QVBoxLayout(offsetGroup);
    XCheckBox1 = new QCheckBox("(A).启用全局偏移(对全部模版生效)", offsetGroup);
    offsetBox->addWidget(XCheckBox1);
    auto* offsetRow = IndentedRow(offsetBox);
    // A stored offset outside this range is shown at the limit, and the limit is what a later save
    // writes: 120000 becomes 99999.
    IntEdit1 = NewIntEdit(offsetGroup, -99999, 99999);
    IntEdit2 = NewIntEdit(offsetGroup, -99999, 99999);
    offsetRow->addWidget(new QLabel("水平偏移(左右)", offsetGroup));
    offsetRow->addWidget(IntEdit1);
    offsetRow->addSpacing(16);
    offsetRow->addWidget(new QLabel("垂直偏移(上下)", offsetGroup));
    offsetRow->addWidget(IntEdit2);
    offsetRow->addStretch();
    OffsetNote = new QLabel("偏移类型取决于模板中的设置[像素|毫米]  每个模版的偏移请在设计模版中修改", offsetGroup);
    OffsetNote->setStyleSheet("color: gray;");
    IndentedRow(offsetBox)->addWidget(OffsetNote);
    // Both radio buttons share offsetGroup as their parent, which makes them exclusive: checking
    // one unchecks the other, and ShownValues need only ask OffSetRd2.
    OffSetRd1 = new QRadioButton("像素", offsetGroup);
    OffSetRd2 = new QRadioButton("毫米", offsetGroup);
    OffSetRd1->setChecked(true);
    OffSetRd1->hide();
    OffSetRd2->hide();
    main->addWidget(offsetGroup);

    // (B) timed continuous printing
    auto* timedGroup = NewGroup(this);
    auto* timedBox = new QVBoxLayout(timedGroup);
    XCheckBox2 = new QCheckBox("(B).自动定时连续打印(适合自动进纸的连续打印)", timedGroup);
    timedBox->addWidget(XCheckBox2);
    auto* timedRow = IndentedRow(timedBox);
    // The lower limit is the same constant that loading and saving use, so the window cannot hold
    // a shorter interval.
    IntEdit3 = NewIntEdit(timedGroup, TConfigCentreValues::MinIntervalMs, 999999999);
    IntEdit3->setValue(TConfigCentreValues::MinIntervalMs);
    timedRow->addWidget(new QLabel("连续打印的时间间隔", timedGroup));
    timedRow->addWidget(IntEdit3);
    timedRow->addWidget(new QLabel("毫秒(1秒=1000毫秒)", timedGroup));
    timedRow->addStretch();
    main->addWidget(timedGroup);

    // (C) paper feed, with (C1), (H) and (C2) below it
    auto* paperGroup = NewGroup(this);
    auto* paperBox = new QVBoxLayout(paperGroup);
    XCheckBox3 = new QCheckBox("(C).自动走纸  打印时,由程序根据模版中的设置控制走纸长度", paperGroup);
    paperBox->addWidget(XCheckBox3);
    PaperNote = new QLabel("(需打印机支持自定义纸张类型)", paperGroup);
    PaperNote->setStyleSheet("color: gray;");
    IndentedRow(paperBox)->addWidget(PaperNote);
    XCheckBox5 = new QCheckBox("(C1). 动态补偿纸张宽度(推荐选择)", paperGroup);
    paperBox->addWidget(XCheckBox5);
    XCheckBox6 = new QCheckBox("(C2). 横向打印(推荐选择)", paperGroup);
    XCheckBox6->setToolTip("设置打印方向");
    paperBox->addWidget(XCheckBox6);
    main->addWidget(paperGroup);

    // (H) sits 15 pixels below (C1) in the form; here it follows the paper options.
    Cb_ReadExcel = new QCheckBox(
        "(H).优先使用Microsoft Excel读取Excel文件和CSV文件(最多64列，1万行,同名的列，可能会被忽略)", this);
    main->addSpacing(15);
    main->addWidget(Cb_ReadExcel);

    XCheckBox4 = new QCheckBox("(D).屏蔽电话号码中无用的符号 如(')", this);
    XCheckBox4->hide();
    // The limits match the clamp in LoadSettings, so the loaded number passes through this hidden
    // box unchanged.
    NumEdit = NewIntEdit(this, TConfigCentreValues::MinStatementDecimals, TConfigCentreValues::MaxStatementDecimals);
    NumEdit->setValue(3);
    NumEdit->hide();

    main->addStretch();
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    XBitBtn1 = new QPushButton("保存并关闭", this);
    XBitBtn1->setToolTip("保存并关闭");
    // Enter therefore saves and closes, unless another button has the focus.
    XBitBtn1->setDefault(true);
    XOk2 = new QPushButton("直接退出", this);
    XOk2->setToolTip("不保存任何修改，直接退出");
    buttons->addWidget(XBitBtn1);
    buttons->addWidget(XOk2);
    main->addLayout(buttons);

    connect(XBitBtn1, &QPushButton::clicked, this, [this] { XOk1Click(); });
    connect(XOk2, &QPushButton::clicked, this, [this] { XOk2Click(); });

    // Has to come before the load: an option without a row keeps the value it finds in Values, so
    // the control's start state survives, such as an interval of 200.
    centre_.Values = ShownValues();
    loaded_ = centre_.LoadSettings(&loadError_);
    ShowValues(centre_.Values);
    // ShowValues runs even after a failed load, so the window can show a mix of stored and start
    // values; the disabled button keeps that mix from being saved.
    XBitBtn1->setEnabled(loaded_);
}

// Starts from a fresh struct, and the save replaces Values with it. An option added to the struct
// must be read here and set in ShowValues, or each save would write its default.
TConfigCentreValues TFrmConfig::ShownValues() const {
    TConfigCentreValues v;
    v.GlobalOffset = XCheckBox1->isChecked();
    v.OffsetX = IntEdit1->value();
    v.OffsetY = IntEdit2->value();
    v.TimedPrint = XCheckBox2->isChecked();
    v.IntervalMs = IntEdit3->value();
    v.OffsetInMm = OffSetRd2->isChecked();
    v.AutoPaperFeed = XCheckBox3->isChecked();
    v.StripPhoneSymbols = XCheckBox4->isChecked();
    v.WidthCompensation = XCheckBox5->isChecked();
    v.StatementDecimals = NumEdit->value();
    v.Landscape = XCheckBox6->isChecked();
    v.PreferExcel = Cb_ReadExcel->isChecked();
    return v;
}

void TFrmConfig::ShowValues(const TConfigCentreValues& v) {
    XCheckBox1->setChecked(v.GlobalOffset);
    IntEdit1->setValue(v.OffsetX);
    IntEdit2->setValue(v.OffsetY);
    XCheckBox2->setChecked(v.TimedPrint);
    // QSpinBox limits what it is given, so the control may show a different number from the one in
    // v.
    IntEdit3->setValue(v.IntervalMs);
    (v.OffsetInMm ? OffSetRd2 : OffSetRd1)->setChecked(true);
    XCheckBox3->setChecked(v.AutoPaperFeed);
    XCheckBox4->setChecked(v.StripPhoneSymbols);
    XCheckBox5->setChecked(v.WidthCompensation);
    NumEdit->setValue(v.StatementDecimals);
    XCheckBox6->setChecked(v.Landscape);
    Cb_ReadExcel->setChecked(v.PreferExcel);
}

void TFrmConfig::XOk1Click() {
    // The method is public and can be called without the button, so the disabled button alone
    // would not stop a save after a failed load.
    if (!loaded_) return;
    centre_.Values = ShownValues();
    QString error;
    // Settings written before or after the failing one stay stored, and pressing the button again
    // writes the full set once more.
    if (!centre_.SaveSettings(&error)) {
        ShowErrorBox(QStringLiteral("设置没有全部保存:\r\n") + error, true);
        return;
    }
    accept();
}

// Nothing is written, but the program-wide values that LoadSettings refreshed on opening stay
// refreshed.
void TFrmConfig::XOk2Click() { reject(); }

void ShowSettingsCentre(QWidget* parent) {
    // Tested before the form is constructed, because the constructor itself reads the table and
    // sets program-wide values.
    if (!IsAdminUser) {
        AppMessageBox(parent, QStringLiteral("需要管理员权限,请使用管理员用户登陆"), QStringLiteral("无法操作"),
                      MB_OK | MB_ICONWARNING);
        return;
    }
    TFrmConfig form(parent);
    // The load has already run in the constructor, so its result is known before the window
    // appears. The window still opens after a failure, for viewing only.
    if (!form.Loaded()) ShowErrorBox(QStringLiteral("无法读取设置，不能保存修改:\r\n") + form.LoadError(), true);
    ExecModalDialog(form);
}
