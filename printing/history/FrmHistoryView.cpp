/*
 * Shows stored print records in a list with a picture of the current one, and lets the user
 * filter, delete and reprint them. THistoryStore does the database work and owns the list model
 * the table displays. Each reload is followed by ListChanged, which selects the first row and
 * redraws the picture through ShowRow. Moving the current row, by mouse, arrow buttons or a
 * reprint run, also ends in ShowRow. Two notions of selection exist side by side: the current row
 * for viewing and single deletion, and the check marks for batch reprinting.
 */
#include "printing/history/FrmHistoryView.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/history/HistoryDefaultPrint.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterObjectTarget.h"
#include "printing/stored/StoredPagePrint.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTimeEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIntValidator>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QStatusBar>
#include <QTableView>
#include <QVBoxLayout>

#include <exception>

namespace {

const QString kNoRights = QStringLiteral("需要管理员权限");
const QString kNoRightsLogin = QStringLiteral("需要管理员权限,请使用管理员用户登陆");
const QString kPickOne = QStringLiteral("请选择至少一个查询项");

void Info(QWidget* owner, const QString& text) {
    AppMessageBox(owner, text, QStringLiteral("提示"), MB_ICONINFORMATION | MB_OK);
}

bool AskDelete(QWidget* owner, const QString& text) {
    // Only an explicit yes deletes; every other result of the box counts as no.
    return AppMessageBox(owner, text, QStringLiteral("提示"), MB_ICONINFORMATION | MB_YESNO) == IDYES;
}

QLineEdit* NumberEdit(QWidget* parent) {
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setMaxLength(9);
    // Nine digits keep the largest entry, 999999999, below the int limit of 2147483647 that
    // QIntValidator works with.
    edit->setValidator(new QIntValidator(0, 999999999, edit));
    edit->setMaximumWidth(90);
    return edit;
}

QDateTimeEdit* DatePicker(QWidget* parent) {
    // Only the day is displayed, but the value also holds the time at which the form was built,
    // and Filter passes both on.
    auto* picker = new QDateTimeEdit(QDateTime::currentDateTime(), parent);
    picker->setCalendarPopup(true);
    picker->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
    return picker;
}

}  // namespace

TFrmView::TFrmView(QWidget* parent) : TFrmView(HistoryQuery.get(), parent) {}

// The store must exist before BuildUi runs, because the table takes its model from it.
TFrmView::TFrmView(TFireBirdQuery* listQuery, QWidget* parent)
    : QDialog(parent), store_(std::make_unique<THistoryStore>(listQuery)) {
    BuildUi();
    // Without an available store the form stays up with its controls and an empty view, and no
    // error is shown.
    if (!store_->Available()) return;
    setWindowState(windowState() | Qt::WindowMaximized);
    if (!store_->OpenAll()) ShowDbError(QStringLiteral("读取历史打印记录失败"), store_->LastError());
    // Called after a failed open as well, so that the record count and the picture agree with
    // whatever the list now holds.
    ListChanged();
}

TFrmView::~TFrmView() = default;

void TFrmView::BuildUi() {
    setObjectName(QStringLiteral("FrmHistoryView"));
    setWindowTitle(QStringLiteral("历史打印记录"));
    resize(1100, 720);
    auto* root = new QVBoxLayout(this);

    MainMenu = new QMenuBar(this);
    N2 = MainMenu->addMenu(QStringLiteral("重新打印"));
    N3 = N2->addAction(QStringLiteral("重新打印选择的历史记录(默认打印机)"));
    N2->menuAction()->setVisible(false);
    MainMenu->setVisible(false);
    root->setMenuBar(MainMenu);

    XGroupBox1 = new QGroupBox(QStringLiteral("查询项"), this);
    auto* filters = new QHBoxLayout(XGroupBox1);
    XCheckBox1 = new QCheckBox(QStringLiteral("标题"), XGroupBox1);
    XEdit1 = new QLineEdit(XGroupBox1);
    XEdit1->setToolTip(QStringLiteral("请输入模板的标题"));
    XCheckBox2 = new QCheckBox(QStringLiteral("日期"), XGroupBox1);
    // Ticked from the start, yet the form opens with all records: the filter takes effect only
    // when the query button is pressed.
    XCheckBox2->setChecked(true);
    XDateTimePicker1 = DatePicker(XGroupBox1);
    XDateTimePicker2 = DatePicker(XGroupBox1);
    XCheckBox3 = new QCheckBox(QStringLiteral("编号"), XGroupBox1);
    IntEdit1 = NumberEdit(XGroupBox1);
    IntEdit2 = NumberEdit(XGroupBox1);
    filters->addWidget(XCheckBox1);
    filters->addWidget(XEdit1, 1);
    filters->addSpacing(12);
    filters->addWidget(XCheckBox2);
    filters->addWidget(XDateTimePicker1);
    filters->addWidget(new QLabel(QStringLiteral("到"), XGroupBox1));
    filters->addWidget(XDateTimePicker2);
    filters->addSpacing(12);
    filters->addWidget(XCheckBox3);
    filters->addWidget(IntEdit1);
    filters->addWidget(new QLabel(QStringLiteral("到"), XGroupBox1));
    filters->addWidget(IntEdit2);
    root->addWidget(XGroupBox1);

    auto* buttons = new QHBoxLayout;
    cyAdvSpeedButton1 = new QPushButton(QStringLiteral("① 查询"), this);
    cyAdvSpeedButton2 = new QPushButton(QStringLiteral("删除"), this);
    cyAdvSpeedButton3 = new QPushButton(QStringLiteral("批量删除"), this);
    cySpeedButton1 = new QPushButton(QStringLiteral("全部选择打印"), this);
    cySpeedButton2 = new QPushButton(QStringLiteral("全部取消打印"), this);
    cySpeedButton3 = new QPushButton(QStringLiteral("重新打印"), this);
    BitBtn1 = new QPushButton(QStringLiteral("◀"), this);
    BitBtn1->setToolTip(QStringLiteral("前一条记录"));
    BitBtn2 = new QPushButton(QStringLiteral("▶"), this);
    BitBtn2->setToolTip(QStringLiteral("后一条记录"));
    for (QPushButton* b : {cyAdvSpeedButton1, cyAdvSpeedButton2, cyAdvSpeedButton3, cySpeedButton1, cySpeedButton2,
                           cySpeedButton3, BitBtn1, BitBtn2}) {
        // In a QDialog push buttons are auto-default, so Enter in a filter field could press one
        // of them, and two of these delete records.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    buttons->addStretch(1);
    root->addLayout(buttons);

    Splitter1 = new QSplitter(Qt::Horizontal, this);
    DBGrid1 = new QTableView(Splitter1);
    DBGrid1->setModel(&store_->List());
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // One selected row at a time, since it decides which picture is shown. Several records are
    // chosen for printing by their check marks instead.
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows of one fixed height, so that a long list costs the view nothing per row.
    DBGrid1->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    DBGrid1->verticalHeader()->setDefaultSectionSize(22);
    DBGrid1->verticalHeader()->hide();
    DBGrid1->horizontalHeader()->setStretchLastSection(true);
    // One width per model column. A column added to THistoryList without a width here would get 0
    // and be invisible.
    const int widths[THistoryList::ColumnCount] = {40, 60, 160, 140, 100, 40, 120};
    for (int c = 0; c < THistoryList::ColumnCount; ++c) DBGrid1->setColumnWidth(c, widths[c]);
    XScrollBox1 = new QScrollArea(Splitter1);
    QPalette grey = XScrollBox1->palette();
    grey.setColor(QPalette::Window, QColor(HistoryPictureBackground));
    XScrollBox1->setPalette(grey);
    XScrollBox1->setBackgroundRole(QPalette::Window);
    // The canvas gets its parent from setWidget below. It carries the label and is sized by
    // ShowRow, so the scroll bars follow the size of the picture.
    auto* canvas = new QWidget;
    canvas->setAutoFillBackground(true);
    canvas->setPalette(grey);
    XImage1 = new QLabel(canvas);
    XImage1->setObjectName(QStringLiteral("XImage1"));
    // The 5 pixel offset is one half of the margin that ShowRow adds when it sizes the canvas.
    XImage1->move(5, 5);
    QPalette notice = XImage1->palette();
    notice.setColor(QPalette::Window, Qt::white);
    notice.setColor(QPalette::WindowText, QColor(160, 0, 0));
    XImage1->setPalette(notice);
    XScrollBox1->setWidget(canvas);
    XScrollBox1->setWidgetResizable(false);
    Splitter1->addWidget(DBGrid1);
    Splitter1->addWidget(XScrollBox1);
    Splitter1->setStretchFactor(0, 2);
    Splitter1->setStretchFactor(1, 3);
    Splitter1->setSizes({460, 640});
    root->addWidget(Splitter1, 1);

    XPanel4 = new QWidget(this);
    auto* search = new QHBoxLayout(XPanel4);
    search->setContentsMargins(0, 0, 0, 0);
    XEdit2 = new QLineEdit(XPanel4);
    cyAdvSpeedButton4 = new QPushButton(QStringLiteral("<--搜索查询结果里图片中的文字"), XPanel4);
    search->addWidget(XEdit2, 1);
    search->addWidget(cyAdvSpeedButton4);
    XPanel4->setVisible(false);
    root->addWidget(XPanel4);

    XStatusBar1 = new QStatusBar(this);
    XStatusBar1->setSizeGripEnabled(false);
    // Panel 1 takes the offset text, panel 2 the paper text and panel 3 the record count; the last
    // one stretches over the remaining width.
    const int panelWidths[4] = {50, 260, 300, 100};
    for (int i = 0; i < 4; ++i) {
        StatusPanels[i] = new QLabel(XStatusBar1);
        StatusPanels[i]->setMinimumWidth(panelWidths[i]);
        XStatusBar1->addWidget(StatusPanels[i], i == 3 ? 1 : 0);
    }
    root->addWidget(XStatusBar1);

    connect(cyAdvSpeedButton1, &QPushButton::clicked, this, [this] { cyAdvSpeedButton1Click(); });
    connect(cyAdvSpeedButton2, &QPushButton::clicked, this, [this] { cyAdvSpeedButton2Click(); });
    connect(cyAdvSpeedButton3, &QPushButton::clicked, this, [this] { cyAdvSpeedButton3Click(); });
    connect(cySpeedButton1, &QPushButton::clicked, this, [this] { cySpeedButton1Click(); });
    connect(cySpeedButton2, &QPushButton::clicked, this, [this] { cySpeedButton2Click(); });
    connect(cySpeedButton3, &QPushButton::clicked, this, [this] { cySpeedButton3Click(); });
    connect(cyAdvSpeedButton4, &QPushButton::clicked, this, [this] { cyAdvSpeedButton4Click(); });
    connect(BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { BitBtn2Click(); });
    connect(N3, &QAction::triggered, this, [this] { N3Click(); });
    // The clicked signal reports user actions only, so setting a box from code does not reload the
    // list.
    connect(XCheckBox1, &QCheckBox::clicked, this, [this] { XCheckBox1Click(); });
    connect(XCheckBox2, &QCheckBox::clicked, this, [this] { XCheckBox1Click(); });
    // setModel gives the view a new selection model, so this connection has to come after it. An
    // invalid index, as when the list empties, is passed on as -1.
    connect(DBGrid1->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowRow(current.isValid() ? current.row() : -1); });
}

// Copies every control, including those whose box is off; the By flags tell which of the values
// count.
THistoryFilter TFrmView::Filter() const {
    THistoryFilter f;
    f.ByTitle = XCheckBox1->isChecked();
    f.Title = XEdit1->text();
    f.ByDate = XCheckBox2->isChecked();
    f.From = XDateTimePicker1->dateTime();
    f.To = XDateTimePicker2->dateTime();
    f.ByNumber = XCheckBox3->isChecked();
    // An emptied field does not parse and yields 0, the same as the initial text.
    f.NumberFrom = IntEdit1->text().toLongLong();
    f.NumberTo = IntEdit2->text().toLongLong();
    return f;
}

int TFrmView::CurrentRow() const {
    const QModelIndex current = DBGrid1->currentIndex();
    return current.isValid() ? current.row() : -1;
}

void TFrmView::SetCurrentRow(int row) {
    // Rows outside the list are ignored, which lets the arrow buttons step past either end without
    // a check of their own.
    if (row < 0 || row >= store_->List().Count()) return;
    DBGrid1->setCurrentIndex(store_->List().index(row, THistoryList::ColId));
}

// After every reload: the first row is current and shown.
void TFrmView::ListChanged() {
    StatusPanels[3]->setText(QStringLiteral("共%1条").arg(store_->List().Count()));
    // -2 is neither a row nor the -1 for no row, so the next ShowRow redraws even for the same row
    // number, which may now hold another record.
    shownRow_ = -2;
    // This normally reaches ShowRow through the selection signal. The call below then returns at
    // once, and does the work only if no signal came; for an empty list it clears the picture.
    if (store_->List().Count() > 0) SetCurrentRow(0);
    // The view may keep its current row through a reload without saying so.
    ShowRow(CurrentRow());
}

void TFrmView::ShowRow(int row) {
    // Skips reading the page again when the row is already displayed. ListChanged resets shownRow_
    // to get past this.
    if (row == shownRow_) return;
    shownRow_ = row;
    StatusPanels[1]->clear();
    StatusPanels[2]->clear();
    if (row < 0) {
        XImage1->clear();
        XImage1->resize(0, 0);
        return;
    }
    // ShowRow also runs from a Qt signal, and exceptions must not travel through Qt's event
    // handling, so they end here in the log.
    try {
        const THistoryPageView& view = store_->PageView(row);
        if (view.Shown) {
            // The same label shows pictures and error notices, so the fill and the margins of a
            // notice have to be undone before a picture is set.
            XImage1->setAutoFillBackground(false);
            XImage1->setContentsMargins(0, 0, 0, 0);
            XImage1->setPixmap(QPixmap::fromImage(view.Picture));
            // The label takes the picture's own size, so nothing is scaled or cut off.
            XImage1->resize(view.Picture.size());
            StatusPanels[1]->setText(view.OffsetText);
            StatusPanels[2]->setText(view.PaperText);
        } else {
            XImage1->setAutoFillBackground(true);
            XImage1->setContentsMargins(12, 12, 12, 12);
            XImage1->setText(QStringLiteral("无法显示此打印记录\n") + view.Error);
            XImage1->adjustSize();
        }
        // Adds the 5 pixel margin on all four sides: an 800 x 600 picture gives an 810 x 610
        // canvas.
        XImage1->parentWidget()->resize(XImage1->width() + 10, XImage1->height() + 10);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("TFrmView::ShowRow"));
    }
}

void TFrmView::ShowDbError(const QString& what, const QString& error) {
    ShowErrorBox(what + QStringLiteral("\r\n") + error, true);
}

// Tells the user about the refusal itself, so callers just return on false.
bool TFrmView::RequireAdmin(const QString& text) {
    if (IsAdminUser) return true;
    AppMessageBox(this, text, QStringLiteral("无法操作"), MB_ICONWARNING | MB_OK);
    return false;
}

void TFrmView::cyAdvSpeedButton1Click() {
    const THistoryFilter filter = Filter();
    // With no condition ticked the query is refused and the present list stays as it is.
    if (!filter.Any()) {
        ShowErrorBox(kPickOne);
        return;
    }
    if (!store_->OpenFiltered(filter)) ShowDbError(QStringLiteral("查询失败"), store_->LastError());
    ListChanged();
}

void TFrmView::XCheckBox1Click() {
    // Acts only once title and date are both off, and then returns to the full list. Unticking one
    // while the other is on changes nothing until the next query.
    if (XCheckBox1->isChecked() || XCheckBox2->isChecked() || !store_->Available()) return;
    if (!store_->OpenAll()) ShowDbError(QStringLiteral("读取历史打印记录失败"), store_->LastError());
    ListChanged();
}

void TFrmView::cyAdvSpeedButton2Click() {
    if (!RequireAdmin(kNoRights)) return;
    const int row = CurrentRow();
    if (row < 0) return;
    if (!AskDelete(this, QStringLiteral("确定要删除?"))) return;
    const THistoryStore::TDeleteResult result = store_->DeleteRow(row);
    if (!result.Ok) ShowDbError(QStringLiteral("删除失败"), result.Error);
    // Reloads whether or not the deletion succeeded, so the list shows what the database holds. It
    // opens all records, so the result of an earlier query is replaced by the full list.
    if (!store_->OpenAll()) ShowDbError(QStringLiteral("读取历史打印记录失败"), store_->LastError());
    ListChanged();
}

void TFrmView::cyAdvSpeedButton3Click() {
    if (!RequireAdmin(kNoRights)) return;
    // Taken once and used for both the count and the deletion, so the question and the action rest
    // on the same conditions.
    const THistoryFilter filter = Filter();
    if (!filter.Any()) {
        ShowErrorBox(kPickOne);
        return;
    }
    int all = 0, matching = 0;
    // If counting fails, nothing is deleted, since the user could not be told how many records are
    // affected.
    if (!store_->CountRows(filter, all, matching)) {
        ShowDbError(QStringLiteral("查询失败"), store_->LastError());
        return;
    }
    const QString question =
        QStringLiteral("确定要删除?\r\n将根据查询条件删除\r\n总记录数:%1\r\n删除的记录数:%2").arg(all).arg(matching);
    if (!AskDelete(this, question)) return;
    const THistoryStore::TDeleteResult result = store_->DeleteMatching(filter);
    if (!result.Ok) ShowDbError(QStringLiteral("删除失败"), result.Error);
    // Unlike the single deletion, this goes through Reopen and not OpenAll.
    if (!store_->Reopen()) ShowDbError(QStringLiteral("读取历史打印记录失败"), store_->LastError());
    ListChanged();
}

void TFrmView::cySpeedButton1Click() { store_->List().CheckAll(); }

void TFrmView::cySpeedButton2Click() { store_->List().UncheckAll(); }

void TFrmView::BitBtn1Click() { SetCurrentRow(CurrentRow() - 1); }

// With no current row CurrentRow gives -1, so this selects row 0, while the previous button would
// ask for -2 and do nothing.
void TFrmView::BitBtn2Click() { SetCurrentRow(CurrentRow() + 1); }

void TFrmView::cySpeedButton3Click() {
    if (!RequireAdmin(kNoRightsLogin)) return;
    if (store_->List().Count() == 0) return;
    // One printer object serves the whole run, so the printer picked in the chooser applies to
    // every checked row.
    PrinterObject printers;
    if (printers.printers().isEmpty()) {
        ShowWarningBox(QStringLiteral("未发现打印机!"));
        return;
    }
    if (!ChoosePrinter(printers, this)) {
        Info(this, QStringLiteral("打印被取消"));
        return;
    }
    // The rows are indexes into the list as it stands now. They stay right during the loop because
    // ReprintRow moves the current row but does not reload the list.
    const std::vector<int> rows = store_->List().CheckedRows();
    if (rows.empty()) {
        Info(this, QStringLiteral("请选择要打印的数据"));
        return;
    }
    // With rows 2, 5 and 7 checked and 5 damaged, 5 is reported and 7 still gets its turn; only a
    // false from ReprintRow ends the run.
    for (const int row : rows)
        if (!ReprintRow(row, printers)) break;
}

// Returns true to go on with the next row, even if this one was skipped or failed, and false to
// end the run.
bool TFrmView::ReprintRow(int row, PrinterObject& printers) {
    // Brings the record into view, so the user sees which page the question further down is about.
    SetCurrentRow(row);
    const THistoryRow& r = store_->List().Row(row);
    // The title is filled in last, so a "%1" inside it is kept as text and not taken for a
    // placeholder.
    const QString which = QStringLiteral("编号:%1 %2").arg(r.Id).arg(r.Title.trimmed());
    QString text;
    switch (store_->ReadPageText(row, text)) {
    // A failed read ends the run, whereas a record that has gone concerns this row alone and is
    // skipped.
    case THistoryStore::TPageRead::Failed:
        ShowDbError(QStringLiteral("读取打印记录失败, 打印终止"), store_->LastError());
        return false;
    case THistoryStore::TPageRead::NoRow:
        ShowWarningBox(QStringLiteral("打印记录已不存在, 跳过: ") + which);
        return true;
    case THistoryStore::TPageRead::Ok: break;
    }
    const bool gzip = r.IsGZip != 0;
    // A row the decoder refuses is named and skipped before anything is asked.
    TStoredPageStatus status;
    // The decoded page is only a test and is dropped; PrintStoredPage is given the stored text
    // itself.
    if (!DecodeStoredPage(gzip, text, &status)) {
        ShowWarningBox(QStringLiteral("打印内容已损坏, 无法重新打印, 跳过: ") + which + QStringLiteral("\r\n") +
                       status.Message);
        return true;
    }
    if (AppMessageBox(this, QStringLiteral("按[是]继续打印，按[否]终止"), QStringLiteral("继续打印?"),
                      MB_ICONINFORMATION | MB_YESNO) != IDYES)
        return false;
    // The job title joins the trimmed title and the number: "Label" with number 12 becomes
    // "Label_12".
    const QString title = r.Title.trimmed() + QStringLiteral("_") + QString::number(r.Id);
    // A new target for each row, so the job status read below belongs to this row alone.
    TPrinterObjectTarget target(printers);
    if (PrintStoredPage(gzip, text, title, target, nullptr, StoredPageBuffer, &status)) return true;
    const PrintJobError job = target.JobStatus().error;
    // A missing printer would fail the remaining rows too, so the run stops; any other print error
    // is reported and the next row is tried.
    if (job == PrintJobError::PrinterNotFound || job == PrintJobError::NoPrinter) {
        ShowWarningBox(QStringLiteral("打印机 \"%1\" 已不存在, 打印终止").arg(printers.printerName()) +
                       QStringLiteral("\r\n") + status.Message);
        return false;
    }
    ShowWarningBox(QStringLiteral("打印失败: ") + which + QStringLiteral("\r\n") + status.Message);
    return true;
}

// Prints the current row, not the checked ones, on the default printer with no chooser and no
// question in between.
void TFrmView::N3Click() {
    const int row = CurrentRow();
    if (row < 0) return;
    const THistoryRow& r = store_->List().Row(row);
    const QString which = QStringLiteral("编号:%1 %2").arg(r.Id).arg(r.Title.trimmed());
    QString text;
    switch (store_->ReadPageText(row, text)) {
    case THistoryStore::TPageRead::Failed: ShowDbError(QStringLiteral("读取打印记录失败"), store_->LastError()); return;
    case THistoryStore::TPageRead::NoRow: ShowWarningBox(QStringLiteral("打印记录已不存在: ") + which); return;
    case THistoryStore::TPageRead::Ok: break;
    }
    TStoredPageStatus status;
    // Here the decoded page is kept and printed directly, unlike in ReprintRow. Decoding comes
    // before the printer lookup, so a damaged record is reported first.
    const std::unique_ptr<TPrintPage> page = DecodeStoredPage(r.IsGZip != 0, text, &status);
    if (!page) {
        ShowWarningBox(QStringLiteral("打印内容已损坏, 无法重新打印: ") + which + QStringLiteral("\r\n") +
                       status.Message);
        return;
    }
    PrinterObject printers;
    if (printers.printers().isEmpty()) {
        ShowWarningBox(QStringLiteral("未发现打印机!"));
        return;
    }
    // Nothing has been selected on this new object, so a negative index means that printers exist
    // but none is the default.
    if (printers.printerIndex() < 0) {
        ShowWarningBox(QStringLiteral("未设置默认打印机, 无法打印"));
        return;
    }
    TPrinterObjectTarget target(printers);
    QString error;
    if (!PrintHistoryPageAtGlobalOffset(*page, r.Title.trimmed() + QStringLiteral("_") + QString::number(r.Id), target,
                                        &error))
        ShowWarningBox(QStringLiteral("打印失败: ") + which + QStringLiteral("\r\n") + error);
}

void TFrmView::cyAdvSpeedButton4Click() {
    // The button is off while the search runs and is enabled again on both outcomes.
    cyAdvSpeedButton4->setEnabled(false);
    // On failure only the error is shown and the view is not refreshed; on success the list may
    // have changed, so the first row is selected anew.
    if (!store_->SearchPageText(XEdit2->text()))
        ShowDbError(QStringLiteral("读取打印记录失败"), store_->LastError());
    else
        ListChanged();
    cyAdvSpeedButton4->setEnabled(true);
}
