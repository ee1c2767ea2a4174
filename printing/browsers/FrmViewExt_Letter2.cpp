#include "printing/browsers/FrmViewExt_Letter2.h"

#include "printing/browsers/Frm_Letter_AutoEditSN.h"
#include "printing/browsers/RecordBrowserParts.h"
#include "printing/browsers/RecordFilter.h"
#include "printing/browsers/WaybillRecords.h"
#include "printing/browsers/WaybillVocabulary.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterObjectTarget.h"
#include "printing/stored/StoredPagePrint.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/standard/XDateTimePicker.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/Frm_AutoDel.h"
#include "foundation/dialogs/InputStrFrm.h"
#include "foundation/grid/GridRowText.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"
#include "foundation/transfer/ExportGridData.h"

#include <QClipboard>
#include <QDate>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QVBoxLayout>

namespace {

TXButton* Button(QWidget* parent, const QString& caption) {
    auto* button = new TXButton(parent);
    button->setText(caption);
    return button;
}

TXLabel* Label(QWidget* parent, const QString& caption) {
    auto* label = new TXLabel(parent);
    label->SetCaption(caption);
    return label;
}

}  // namespace

TFrmViewExt_Letter2::TFrmViewExt_Letter2(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint) {
    setObjectName(QStringLiteral("FrmViewExt_Letter2"));
    setWindowTitle(QStringLiteral("查询统计"));
    resize(1200, 700);

    const TRecordFilterItems items = NewRecordFilterItems(this);
    XGroupBox1 = items.Group;
    XCheckBox3 = items.ByValue;
    XCheckBox1 = items.ByDate;
    XCheckBox2 = items.ByNumber;

    XComboBox1 = new TXComboBox(this);
    for (const TWaybillField& field : WaybillVocabulary()) XComboBox1->addItem(QString::fromUtf8(field.Caption));
    XComboBox1->setCurrentIndex(-1);
    XComboBox1->setMinimumWidth(160);
    HintEdit1 = new THintEdit(this);
    XCheckBox4 = new TXCheckBox(this);
    XCheckBox4->setText(QStringLiteral("模糊查询"));
    DateTimePicker1 = new TXDateTimePicker(this);
    DateTimePicker2 = new TXDateTimePicker(this);
    IntEdit1 = new TIntEdit(this);
    IntEdit2 = new TIntEdit(this);
    IntEdit1->SetValue(0);
    IntEdit2->SetValue(0);
    SearchBtn = Button(this, QStringLiteral("查询"));
    cySpeedButton10 = Button(this, QStringLiteral("本月"));
    cySpeedButton1 = Button(this, QStringLiteral("上月"));
    cb_update = new TXCheckBox(this);
    cb_update->setText(QStringLiteral("仅显示未回写数据"));
    cb_update->hide();
    PNGButton1 = Button(this, QStringLiteral("打印"));
    PNGButton2 = Button(this, QStringLiteral("修改单号"));
    PNGButton3 = Button(this, QStringLiteral("导出到Excel"));
    PNGButton4 = Button(this, QStringLiteral("删除"));
    PNGButton5 = Button(this, QStringLiteral("批量修改单号  "));
    PNGButton6 = Button(this, QStringLiteral("批量回写数据  "));
    PNGButton7 = Button(this, QStringLiteral("批量删除  "));
    ShowAllBtn = Button(this, QStringLiteral("显示全部数据"));

    MainDbGrid = new TOrvoDbGrid(this);
    SetUpRecordGrid(*MainDbGrid, list_);
    MainDbGrid->OnDrawColumnCell = [this](QPainter& painter, const QRect& rect, int column, int row, bool selected) {
        DrawSourceCell(painter, rect, column, row, selected);
    };
    PopupMenu1 = new QMenu(this);
    N1 = PopupMenu1->addAction(QStringLiteral("复制到剪贴板(不含操作员)"));
    MainDbGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(MainDbGrid, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { PopupMenu1->popup(MainDbGrid->viewport()->mapToGlobal(at)); });
    connect(N1, &QAction::triggered, this, [this] { N1Click(); });

    saveimage = Label(this, QStringLiteral("录单"));
    PrintImage = Label(this, QStringLiteral("打印"));
    XLabel3 = Label(this, QString());
    auto* legend = new QHBoxLayout;
    for (auto [label, extId] : {std::pair{saveimage, 1}, std::pair{PrintImage, 0}}) {
        auto* picture = new TXLabel(this);
        picture->setPixmap(QPixmap::fromImage(SourcePicture(extId)));
        picture->setFixedSize(20, 20);
        legend->addWidget(picture);
        legend->addWidget(label);
        legend->addSpacing(12);
    }
    legend->addWidget(XLabel3);
    legend->addStretch();

    auto* filterRow = new QHBoxLayout;
    filterRow->addWidget(XGroupBox1);
    filterRow->addWidget(XComboBox1);
    filterRow->addWidget(HintEdit1);
    filterRow->addWidget(XCheckBox4);
    filterRow->addWidget(DateTimePicker1);
    filterRow->addWidget(NewRangeToLabel(this));
    filterRow->addWidget(DateTimePicker2);
    filterRow->addWidget(IntEdit1);
    filterRow->addWidget(NewRangeToLabel(this));
    filterRow->addWidget(IntEdit2);
    filterRow->addWidget(SearchBtn);
    filterRow->addWidget(cySpeedButton10);
    filterRow->addWidget(cySpeedButton1);
    filterRow->addWidget(cb_update);
    filterRow->addStretch();
    auto* buttonRow = new QHBoxLayout;
    for (TXButton* b : {PNGButton1, PNGButton2, PNGButton5, PNGButton6, PNGButton4, PNGButton7, PNGButton3, ShowAllBtn})
        buttonRow->addWidget(b);
    buttonRow->addStretch();
    auto* root = new QVBoxLayout(this);
    root->addLayout(filterRow);
    root->addLayout(buttonRow);
    root->addWidget(MainDbGrid, 1);
    root->addLayout(legend);

    connect(SearchBtn, &QPushButton::clicked, this, [this] { SearchBtnClick(); });
    connect(ShowAllBtn, &QPushButton::clicked, this, [this] { ShowAllBtnClick(); });
    connect(cySpeedButton10, &QPushButton::clicked, this, [this] { cySpeedButton10Click(); });
    connect(cySpeedButton1, &QPushButton::clicked, this, [this] { cySpeedButton1Click(); });
    connect(PNGButton1, &QPushButton::clicked, this, [this] { PNGButton1Click(); });
    connect(PNGButton2, &QPushButton::clicked, this, [this] { PNGButton2Click(); });
    connect(PNGButton3, &QPushButton::clicked, this, [this] { XButton4Click(); });
    connect(PNGButton4, &QPushButton::clicked, this, [this] { DelBtnClick(); });
    connect(PNGButton5, &QPushButton::clicked, this, [this] { PNGButton5Click(); });
    connect(PNGButton7, &QPushButton::clicked, this, [this] { PNGButton7Click(); });

    XCheckBox4->setChecked(true);
    XCheckBox1->setChecked(true);
    cySpeedButton10Click();
    Report(list_.Open(WaybillRecords::FirstViewStatement()));
    XLabel3->SetCaption(WaybillRecords::FirstViewCountText(WaybillRecords::kFirstViewRows));
    Arrange();
    setWindowState(Qt::WindowMaximized);
    PNGButton6->hide();
}

TFrmViewExt_Letter2::~TFrmViewExt_Letter2() { MainDbGrid->SetDataSet(nullptr); }

QImage TFrmViewExt_Letter2::SourcePicture(int extId) {
    QImage image(16, 16, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(extId == 1 ? QColor(0x2e, 0x8b, 0x57) : QColor(0x1e, 0x64, 0xc8));
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, extId == 1 ? QStringLiteral("录") : QStringLiteral("印"));
    return image;
}

void TFrmViewExt_Letter2::DrawSourceCell(QPainter& painter, const QRect& rect, int column, int row, bool selected) {
    const TOrvoMemoryDataSet* data = list_.DataSet();
    if (column < 0 || column >= MainDbGrid->ColumnCount() || !data->Active()) return;
    if (MainDbGrid->Column(column).FieldName.compare(QStringLiteral("EXTID"), Qt::CaseInsensitive) != 0) return;
    const int field = MainDbGrid->ColumnField(column);
    if (field < 0) return;
    const QVariant value = data->ValueAt(row, field);
    painter.fillRect(rect, selected ? MainDbGrid->palette().highlight() : MainDbGrid->palette().base());
    if (value.isNull()) return;
    bool ok = false;
    const int extId = value.toInt(&ok);
    if (!ok || (extId != 0 && extId != 1)) return;
    const QImage picture = SourcePicture(extId);
    painter.drawImage(rect.center() - QPoint(picture.width() / 2 - 1, picture.height() / 2 - 1), picture);
}

void TFrmViewExt_Letter2::Arrange() { ArrangeRecordColumns(*MainDbGrid, list_, WaybillRecords::ColumnRules()); }

void TFrmViewExt_Letter2::Report(bool ok) {
    if (!ok) ShowErrorBox(list_.LastError(), true, true);
}

TRecordFilter TFrmViewExt_Letter2::Filter() const {
    TRecordFilter filter;
    filter.ByValue = XCheckBox3->isChecked();
    const int choice = XComboBox1->currentIndex();
    const auto vocabulary = WaybillVocabulary();
    if (choice >= 0 && choice < static_cast<int>(vocabulary.size()))
        filter.ValueColumn = QStringLiteral("Value_%1").arg(vocabulary[static_cast<size_t>(choice)].Column);
    filter.Text = HintEdit1->text();
    filter.Fuzzy = XCheckBox4->isChecked();
    filter.ByDate = XCheckBox1->isChecked();
    filter.From = DateTimePicker1->date();
    filter.To = DateTimePicker2->date();
    filter.ByNumber = XCheckBox2->isChecked();
    filter.FromId = IntEdit1->Value();
    filter.ToId = IntEdit2->Value();
    filter.NotWrittenBack = cb_update->isChecked();
    return filter;
}

void TFrmViewExt_Letter2::SearchBtnClick() {
    TSqlCondition condition;
    const QString refusal = BuildRecordFilter(Filter(), condition);
    if (!refusal.isEmpty()) {
        ShowErrorBox(refusal);
        if (XCheckBox3->isChecked() && XComboBox1->currentIndex() < 0) XComboBox1->setFocus();
        return;
    }
    bool ok = false;
    {
        TWaitScope wait(QStringLiteral("查询中..."));
        ok = list_.Open(WaybillRecords::FilterStatement(condition), WaybillRecords::FilterParams(condition));
    }
    Report(ok);
    Arrange();
}

void TFrmViewExt_Letter2::ShowAllBtnClick() {
    bool ok = false;
    {
        TWaitScope wait(QStringLiteral("查询中..."));
        ok = list_.Open(WaybillRecords::BaseStatement());
    }
    Report(ok);
    Arrange();
    XLabel3->SetCaption(WaybillRecords::TotalCountText(list_.RecordCount()));
}

void TFrmViewExt_Letter2::cySpeedButton10Click() {
    const auto [first, last] = MonthRange(QDate::currentDate(), 0);
    DateTimePicker1->setDate(first);
    DateTimePicker2->setDate(last);
}

void TFrmViewExt_Letter2::cySpeedButton1Click() {
    const auto [first, last] = MonthRange(QDate::currentDate(), 1);
    DateTimePicker1->setDate(first);
    DateTimePicker2->setDate(last);
}

void TFrmViewExt_Letter2::PNGButton1Click() {
    PrinterObject& printers = printers_ ? *printers_ : ApplicationPrinter();
    printers.refresh();
    if (printers.printers().isEmpty()) {
        ShowWarningBox(QStringLiteral("未发现打印机!"));
        return;
    }
    // A chooser closed without a choice prints on the default printer.
    if (!ChoosePrinter(printers, this)) printers.setPrinterIndex(-1);

    WaybillRecords::TStoredPageRow row;
    QString error;
    if (!WaybillRecords::FindStoredPage(list_.CurrentId(), row, &error)) {
        ShowErrorBox(error, true, true);
        return;
    }
    if (!row.Found) {
        ShowErrorBox(QStringLiteral("未找到打印数据..."), true, true);
        return;
    }
    TStoredPageStatus status;
    if (!DecodeStoredPage(row.IsGZip, row.Data, &status)) {
        ShowErrorBox(QStringLiteral("打印数据已损坏,无法打印:\r\n") + status.Message, true, true);
        return;
    }
    const QString title = row.Title.trimmed() + QStringLiteral("_") + QString::number(row.Id);
    if (AppMessageBox(this, QStringLiteral("按[是]继续打印，按[否]终止"), QStringLiteral("继续打印?"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    TPrinterObjectTarget target(printers);
    std::unique_ptr<TPrintPage> page;
    if (!PrintStoredPage(row.IsGZip, row.Data, title, target, nullptr, page, &status))
        ShowErrorBox(QStringLiteral("打印失败:\r\n") + status.Message, true, true);
}

// Stores the number, logs only a change that was made, and reopens on the record.
bool TFrmViewExt_Letter2::StoreNumber(qint64 id, const QString& oldNumber, const QString& number) {
    const QString stored = WaybillRecords::StoredNumber(number);
    QString error;
    const bool ok = WaybillRecords::Renumber(id, stored, &error);
    if (ok)
        WriteOpLog(AppId, WaybillRecords::kRenumberLogGroup, CurrentUserName,
                   WaybillRecords::RenumberLogText(id, oldNumber, stored));
    Report(list_.ReopenOn(id));
    Arrange();
    if (!ok) ShowErrorBox(QStringLiteral("修改单号失败:\r\n") + error, true, true);
    return ok;
}

void TFrmViewExt_Letter2::PNGButton2Click() {
    if (!list_.HasRows()) return;
    const qint64 id = list_.CurrentId();
    const QString oldNumber = list_.CurrentText(QStringLiteral("VALUE_31"));
    QString number;
    if (!InputText(QStringLiteral("修改单号"), oldNumber, number)) return;
    StoreNumber(id, oldNumber, number);
}

void TFrmViewExt_Letter2::PNGButton5Click() {
    int length = 0;
    if (!InputInteger(QStringLiteral("请输入单号长度"), 12, length) || !list_.HasRows()) return;
    for (;;) {
        const qint64 id = list_.CurrentId();
        const qint64 nextId = list_.NextId();
        TLetter_AutoEditSN_Frm dialog(this);
        dialog.AutoConfirmLength = length;
        dialog.XLabel3->SetCaption(QStringLiteral("寄件人: ") + list_.CurrentText(QStringLiteral("VALUE_16")) +
                                   QStringLiteral("\r\n\r\n收件人: ") + list_.CurrentText(QStringLiteral("VALUE_2")) +
                                   QStringLiteral("  ") + list_.CurrentText(QStringLiteral("VALUE_4")));
        ExecModalDialog(dialog);
        if (!dialog.EditConfirmed) return;
        bool ok = false;
        {
            TWaitScope wait(QStringLiteral("保存中..."));
            ok = StoreNumber(id, list_.CurrentText(QStringLiteral("VALUE_31")), dialog.SNEdit->text());
        }
        // A failed store ends the run; so does the end of the list.
        if (!ok || nextId < 0 || !list_.MoveToId(nextId)) return;
    }
}

void TFrmViewExt_Letter2::DelBtnClick() {
    if (!RequireAdmin(this)) return;
    if (!list_.IsOpen() || !AskDeleteRecord(this, MB_ICONQUESTION)) return;
    const qint64 id = list_.CurrentId();
    if (id < 0) return;
    const QString number = list_.CurrentText(QStringLiteral("VALUE_31"));
    QString error;
    const bool ok = WaybillRecords::DeleteRecord(id, &error);
    if (ok)
        WriteOpLog(AppId, WaybillRecords::kDeleteLogGroup, CurrentUserName, WaybillRecords::DeleteLogText(id, number));
    Report(list_.ReopenOn(id));
    Arrange();
    if (!ok) ShowErrorBox(QStringLiteral("删除失败:\r\n") + error, true, true);
}

void TFrmViewExt_Letter2::PNGButton7Click() {
    if (!RequireAdmin(this)) return;
    if (!list_.IsOpen() || !AskDeleteRecord(this, MB_ICONQUESTION)) return;
    TAutoDel_Frm range(this);
    // Only a confirmed range deletes: closing the dialog is a cancel.
    if (ExecModalDialog(range) != QDialog::Accepted) return;
    const bool all = range.XCheckBox1->isChecked();
    const qint64 from = range.IntEdit1->Value();
    const qint64 to = range.IntEdit2->Value();
    QString error;
    const bool ok = WaybillRecords::DeleteRange(all, from, to, &error);
    if (ok)
        WriteOpLog(AppId, WaybillRecords::kDeleteLogGroup, CurrentUserName,
                   WaybillRecords::DeleteRangeLogText(all, from, to));
    Report(list_.ReopenOn(list_.CurrentId()));
    Arrange();
    if (!ok) ShowErrorBox(QStringLiteral("删除失败:\r\n") + error, true, true);
}

void TFrmViewExt_Letter2::N1Click() {
    QString text;
    GridRowToText(MainDbGrid, 1, text);
    QGuiApplication::clipboard()->setText(text);
    ShowInfoBox(QStringLiteral("已复制到剪贴板"), true, true);
}

void TFrmViewExt_Letter2::XButton4Click() {
    if (!RequireAdmin(this)) return;
    ExportGridData(MainDbGrid, QString());
}
