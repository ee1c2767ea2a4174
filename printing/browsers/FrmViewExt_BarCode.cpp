#include "printing/browsers/FrmViewExt_BarCode.h"

#include "printing/browsers/BarcodeRecords.h"
#include "printing/browsers/RecordBrowserParts.h"
#include "printing/browsers/RecordFilter.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/transfer/ExportGridData.h"

#include <QDate>
#include <QHBoxLayout>
#include <QVBoxLayout>

TFrmViewExt_BarCode::TFrmViewExt_BarCode(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("FrmViewExt_BarCode"));
    setWindowTitle(QStringLiteral("查看历史记录"));
    resize(1000, 640);

    const TRecordFilterItems items = NewRecordFilterItems(this);
    XGroupBox1 = items.Group;
    XCheckBox3 = items.ByValue;
    XCheckBox1 = items.ByDate;
    XCheckBox2 = items.ByNumber;

    XComboBox1 = new TXComboBox(this);
    XComboBox1->addItems(BarcodeRecords::ChoiceCaptions());
    XComboBox1->setCurrentIndex(-1);
    HintEdit1 = new THintEdit(this);
    HintEdit1->SetHintString(QStringLiteral("查询条件"));
    DateTimePicker1 = new TXDateTimePicker(this);
    DateTimePicker2 = new TXDateTimePicker(this);
    DateTimePicker1->setDate(QDate::currentDate());
    DateTimePicker2->setDate(QDate::currentDate());
    IntEdit1 = new TIntEdit(this);
    IntEdit2 = new TIntEdit(this);
    for (TIntEdit* edit : {IntEdit1, IntEdit2}) {
        edit->SetMaxLength(9);
        edit->SetValue(0);
    }
    cyAdvSpeedButton1 = new TXButton(this);
    cyAdvSpeedButton1->setText(QStringLiteral("查询"));
    ShowAllBtn = new TXButton(this);
    ShowAllBtn->setText(QStringLiteral("显示全部数据"));
    XButton4 = new TXButton(this);
    XButton4->setText(QStringLiteral("导出到Excel"));
    XButton4->setToolTip(QStringLiteral("需要管理员权限"));
    DelBtn = new TXButton(this);
    DelBtn->setText(QStringLiteral("删除"));
    XLabel3 = new TXLabel(this);
    XLabel3->hide();

    MainDbGrid = new TOrvoDbGrid(this);
    SetUpRecordGrid(*MainDbGrid, list_);

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(XGroupBox1);
    filterRow->addWidget(XComboBox1);
    filterRow->addWidget(HintEdit1);
    filterRow->addWidget(DateTimePicker1);
    filterRow->addWidget(NewRangeToLabel(this));
    filterRow->addWidget(DateTimePicker2);
    filterRow->addWidget(IntEdit1);
    filterRow->addWidget(NewRangeToLabel(this));
    filterRow->addWidget(IntEdit2);
    filterRow->addWidget(cyAdvSpeedButton1);
    filterRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addWidget(ShowAllBtn);
    buttonRow->addWidget(XButton4);
    buttonRow->addWidget(DelBtn);
    buttonRow->addWidget(XLabel3);
    buttonRow->addStretch();
    auto* root = new QVBoxLayout(this);
    root->addLayout(filterRow);
    root->addLayout(buttonRow);
    root->addWidget(MainDbGrid, 1);

    connect(cyAdvSpeedButton1, &QPushButton::clicked, this, [this] { cyAdvSpeedButton1Click(); });
    connect(ShowAllBtn, &QPushButton::clicked, this, [this] { ShowAllBtnClick(); });
    connect(XButton4, &QPushButton::clicked, this, [this] { XButton4Click(); });
    connect(DelBtn, &QPushButton::clicked, this, [this] { DelBtnClick(); });

    Opened(list_.Open(BarcodeRecords::BaseStatement()));
    setWindowState(Qt::WindowMaximized);
}

TFrmViewExt_BarCode::~TFrmViewExt_BarCode() { MainDbGrid->SetDataSet(nullptr); }

TRecordFilter TFrmViewExt_BarCode::Filter() const {
    TRecordFilter filter;
    filter.ByValue = XCheckBox3->isChecked();
    filter.ValueColumn = BarcodeRecords::ChoiceColumn(XComboBox1->currentIndex());
    filter.Text = HintEdit1->text();
    filter.Fuzzy = true;
    filter.ByDate = XCheckBox1->isChecked();
    filter.From = DateTimePicker1->date();
    filter.To = DateTimePicker2->date();
    filter.ByNumber = XCheckBox2->isChecked();
    filter.FromId = IntEdit1->Value();
    filter.ToId = IntEdit2->Value();
    return filter;
}

// After every open: the columns and the count; a failed open says why.
void TFrmViewExt_BarCode::Opened(bool ok) {
    ArrangeRecordColumns(*MainDbGrid, list_, BarcodeRecords::ColumnRules());
    XLabel3->SetCaption(BarcodeRecords::CountText(list_.RecordCount()));
    if (!ok) ShowErrorBox(list_.LastError(), true, true);
}

void TFrmViewExt_BarCode::cyAdvSpeedButton1Click() {
    TSqlCondition condition;
    const QString refusal = BuildRecordFilter(Filter(), condition);
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        if (XCheckBox3->isChecked() && XComboBox1->currentIndex() < 0) XComboBox1->setFocus();
        return;
    }
    Opened(list_.Open(BarcodeRecords::FilterStatement(condition), condition.Params));
}

void TFrmViewExt_BarCode::ShowAllBtnClick() { Opened(list_.Open(BarcodeRecords::BaseStatement())); }

void TFrmViewExt_BarCode::XButton4Click() {
    if (!RequireAdmin(this)) return;
    ExportGridData(MainDbGrid, QString());
}

void TFrmViewExt_BarCode::DelBtnClick() {
    if (!RequireAdmin(this)) return;
    if (!list_.IsOpen() || !AskDeleteRecord(this, MB_ICONINFORMATION)) return;
    const qint64 id = list_.CurrentId();
    if (id < 0) return;
    QString error;
    if (!BarcodeRecords::DeleteRecord(id, &error)) ShowErrorBox(QStringLiteral("删除失败:\r\n") + error, true, true);
    Opened(list_.ReopenOn(id));
}
