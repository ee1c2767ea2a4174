/*
 * Runs the dictionary window and the two modal pickers. Rows are opened on the shared queries
 * DictDirQuery and DictDetailQuery, copied into data sets the form owns, and shown by the grids
 * from there. In TFrmDicts a move in the category list reloads the entries, and a move in the
 * entry list fills the edits; reloading_ silences both reactions while lists are being replaced.
 * The edit state decides which buttons work and whether saving inserts or updates. After a
 * successful change the lists are read again from the database, and a pick travels out through
 * picked_.
 */
#include "records/dictionaries/FrmDicts.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/dialogs/InputStrFrm.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/AppMessageBox.h"
#include "records/dictionaries/DictionaryStore.h"
#include "records/forms/RecordFormParts.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include <exception>

namespace {

// Copies the shared query's rows into the form's list; the message on failure.
bool CopyRows(TFireBirdQuery* query, bool opened, const QString& error, TOrvoDataSet& into, const QString& what) {
    // The open is done by the caller and its outcome passed in, so a failed open and a failed copy
    // end in the same kind of message. On false the caller leaves its grid's data set as it was.
    if (!opened) {
        ShowFailureBox(what, error);
        return false;
    }
    // The copy reports trouble by exception; it is caught here so that it does not escape into a
    // Qt slot or a constructor.
    try {
        CopyDataSetToMemory(*query, into);
        return true;
    } catch (const std::exception& e) {
        ShowFailureBox(what, QString::fromUtf8(e.what()));
        return false;
    }
}

}  // namespace

TFrmDicts::TFrmDicts(QWidget* parent)
    : QDialog(parent), dirs_(std::make_unique<TOrvoDataSet>()), entries_(std::make_unique<TOrvoDataSet>()) {
    setObjectName(QStringLiteral("FrmDicts"));
    setWindowTitle(QStringLiteral("数据字典"));
    resize(640, 480);

    DBGrid1 = NewListGrid(this, "DBGrid1", {{QStringLiteral("TITLE"), QStringLiteral("分类"), 150}});
    DBGrid2 = NewListGrid(this, "DBGrid2",
                          {{QStringLiteral("ID"), QStringLiteral("序号"), 60},
                           {QStringLiteral("TITLE"), QStringLiteral("字典标题"), 194},
                           {QStringLiteral("DICTDATA"), QStringLiteral("字典数据"), 155}});
    XBitBtn1 = NewFormButton(this, "XBitBtn1", QStringLiteral("+添加分类"));
    XBitBtn2 = NewFormButton(this, "XBitBtn2", QStringLiteral("-删除分类"));
    Label1 = new TXLabel(this);
    Label1->SetCaption(QStringLiteral("字典标题"));
    Label2 = new TXLabel(this);
    Label2->SetCaption(QStringLiteral("字典数据"));
    XEdit1 = new TXEdit(this);
    XEdit1->setObjectName(QStringLiteral("XEdit1"));
    // The store does not check the length of entry texts, so these limits on the edits are what
    // bounds them. A typed title of up to 25 characters also fits the data edit, which takes 255.
    XEdit1->setMaxLength(kDictTitleMax);
    XEdit2 = new TXEdit(this);
    XEdit2->setObjectName(QStringLiteral("XEdit2"));
    XEdit2->setMaxLength(kDictDataMax);
    XLabel3 = new TXLabel(this);
    XLabel3->setObjectName(QStringLiteral("XLabel3"));
    XLabel3->setStyleSheet(QStringLiteral("color: blue"));
    Btn1 = NewFormButton(this, "Btn1", QStringLiteral("新建"));
    Btn2 = NewFormButton(this, "Btn2", QStringLiteral("修改"));
    Btn3 = NewFormButton(this, "Btn3", QStringLiteral("取消"));
    Btn4 = NewFormButton(this, "Btn4", QStringLiteral("删除"));
    Btn5 = NewFormButton(this, "Btn5", QStringLiteral("保存"));
    XBitBtn5 = NewFormButton(this, "XBitBtn5", QStringLiteral("关闭"));

    auto* root = new QVBoxLayout(this);
    auto* lists = new QHBoxLayout;
    auto* left = new QVBoxLayout;
    left->addWidget(DBGrid1, 1);
    auto* dirButtons = new QHBoxLayout;
    dirButtons->addWidget(XBitBtn1);
    dirButtons->addWidget(XBitBtn2);
    left->addLayout(dirButtons);
    lists->addLayout(left, 1);
    lists->addWidget(DBGrid2, 2);
    root->addLayout(lists, 1);
    auto* edits = new QGridLayout;
    edits->addWidget(Label1, 0, 0);
    edits->addWidget(XEdit1, 0, 1);
    edits->addWidget(Label2, 1, 0);
    edits->addWidget(XEdit2, 1, 1);
    edits->addWidget(XLabel3, 2, 0, 1, 2);
    root->addLayout(edits);
    auto* buttons = new QHBoxLayout;
    for (auto* b : {Btn1, Btn2, Btn3, Btn4, Btn5}) buttons->addWidget(b);
    buttons->addStretch(1);
    buttons->addWidget(XBitBtn5);
    root->addLayout(buttons);

    connect(XBitBtn1, &QPushButton::clicked, this, [this] { XBitBtn1Click(); });
    connect(XBitBtn2, &QPushButton::clicked, this, [this] { XBitBtn2Click(); });
    connect(Btn1, &QPushButton::clicked, this, [this] { Btn1Click(); });
    connect(Btn2, &QPushButton::clicked, this, [this] { Btn2Click(); });
    connect(Btn3, &QPushButton::clicked, this, [this] { Btn3Click(); });
    connect(Btn4, &QPushButton::clicked, this, [this] { Btn4Click(); });
    connect(Btn5, &QPushButton::clicked, this, [this] { Btn5Click(); });
    connect(XBitBtn5, &QPushButton::clicked, this, [this] { XBitBtn5Click(); });
    // textEdited: only typing copies the title, not showing an entry.
    connect(XEdit1, &QLineEdit::textEdited, this, [this] { XEdit1Change(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });

    // The handlers are set before the first ReloadLists and hold a plain this, which is why the
    // destructor takes them off again.
    dirs_->AfterScroll = [this](TCustomOrvoMemoryData&) { DirQueryAfterScroll(); };
    entries_->AfterScroll = [this](TCustomOrvoMemoryData&) { EntryQueryAfterScroll(); };
    SetBrowseState();
    ReloadLists(QString(), QString());
}

// The data sets are members and go before the child widgets, which QWidget deletes later. The
// grids must therefore let go of them here, and no late scroll may call into a half-destroyed
// form.
TFrmDicts::~TFrmDicts() {
    dirs_->AfterScroll = nullptr;
    entries_->AfterScroll = nullptr;
    DBGrid1->SetDataSet(nullptr);
    DBGrid2->SetDataSet(nullptr);
}

// An empty result is what the callers take as "nothing selected".
QString TFrmDicts::CurrentDirInnerId() const { return CurrentFieldText(*dirs_, "INNERID").trimmed(); }
QString TFrmDicts::CurrentEntryInnerId() const { return CurrentFieldText(*entries_, "INNERID").trimmed(); }

// Both ids are matched against INNERID after the rows have been replaced; an empty one skips the
// search. If the categories cannot be read, the message is shown and the entries are still
// reloaded for whatever category is current.
void TFrmDicts::ReloadLists(const QString& dirInnerId, const QString& entryInnerId) {
    reloading_ = true;
    QString error;
    const bool opened = OpenDictCategories(DictDirQuery.get(), &error);
    if (CopyRows(DictDirQuery.get(), opened, error, *dirs_, QStringLiteral("读取字典分类"))) {
        DBGrid1->SetDataSet(dirs_.get());
        if (!dirInnerId.isEmpty()) dirs_->Locate(QStringLiteral("INNERID"), dirInnerId);
    }
    // Lowered before the entries are loaded: ReloadEntries raises and lowers the flag itself.
    reloading_ = false;
    ReloadEntries(entryInnerId);
}

// Loads the entries of the current category, so the category list has to stand on the right row
// first.
void TFrmDicts::ReloadEntries(const QString& entryInnerId) {
    const QString dir = CurrentDirInnerId();
    reloading_ = true;
    if (dir.isEmpty()) {
        // With no category the list is closed, or the entries of the previous one would stay on
        // show.
        entries_->Close();
    } else {
        QString error;
        const bool opened = OpenDictEntries(DictDetailQuery.get(), dir, &error);
        if (CopyRows(DictDetailQuery.get(), opened, error, *entries_, QStringLiteral("读取字典数据"))) {
            DBGrid2->SetDataSet(entries_.get());
            if (!entryInnerId.isEmpty()) entries_->Locate(QStringLiteral("INNERID"), entryInnerId);
        }
    }
    reloading_ = false;
    // Called by hand because the scrolls during the reload were ignored; the edits are filled
    // once, from the row finally reached.
    EntryQueryAfterScroll();
}

void TFrmDicts::DirQueryAfterScroll() {
    // ReloadEntries ends by clearing reloading_, so letting it run from inside ReloadLists would
    // lift the guard halfway through.
    if (!reloading_) ReloadEntries(QString());
}

void TFrmDicts::EntryQueryAfterScroll() {
    if (reloading_) return;
    // The edits get trimmed texts, and saving after a change writes those back, without any outer
    // spaces the row had.
    XEdit1->setText(CurrentFieldText(*entries_, "TITLE").trimmed());
    XEdit2->setText(CurrentFieldText(*entries_, "DICTDATA").trimmed());
}

// Browsing enables new, change and delete; esEdit and esNew both enable cancel, save and the edits
// instead. Which of the two it is matters only to Btn5Click.
void TFrmDicts::SetEditingState(TEditState state) {
    state_ = state;
    const bool browsing = state == esBrowse;
    for (auto* b : {Btn1, Btn2, Btn4}) b->setEnabled(browsing);
    for (auto* b : {Btn3, Btn5}) b->setEnabled(!browsing);
    XEdit1->setEnabled(!browsing);
    XEdit2->setEnabled(!browsing);
}

void TFrmDicts::SetBrowseState() { SetEditingState(esBrowse); }

void TFrmDicts::XBitBtn1Click() {
    QString title;
    if (!InputTextEx(QStringLiteral("请输入新分类名称"), title, QString(), QStringLiteral("提示"))) return;
    QString error;
    switch (AddDictCategory(title, &error)) {
    case TDictResult::EmptyTitle:
        AppMessageBox(this, QStringLiteral("请输入有效的分类名称"), QStringLiteral("提示"), MB_ICONERROR);
        return;
    case TDictResult::TooLong:
        // The 25 in the message is kDictTitleMax written out; the two have to agree.
        AppMessageBox(this, QStringLiteral("新分类名称过长，最长25"), QStringLiteral("错误"), MB_ICONERROR);
        return;
    case TDictResult::Exists: AppMessageBox(this, QStringLiteral("分类名称已存在"), QString(), MB_ICONERROR); return;
    // The selection stays on the category and entry that were current, not on the new category.
    // Both ids are taken as copies before the reload replaces the rows.
    case TDictResult::Done: ReloadLists(CurrentDirInnerId(), CurrentEntryInnerId()); return;
    default: ShowFailureBox(QStringLiteral("添加分类"), error); return;
    }
}

void TFrmDicts::XBitBtn2Click() {
    const QString dir = CurrentDirInnerId();
    if (dir.isEmpty()) return;
    if (AppMessageBox(this, QStringLiteral("确定删除?\r\n删除将导致子项无效!"), QStringLiteral("提示"),
                      MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QString error;
    if (DeleteDictCategory(dir, &error) != TDictResult::Done) return ShowFailureBox(QStringLiteral("删除分类"), error);
    ReloadLists(QString(), QString());
    // Cleared after the reload, because ReloadEntries finishes by filling the edits.
    XEdit1->clear();
    XEdit2->clear();
}

void TFrmDicts::Btn1Click() {
    // An entry belongs to a category: without one there is nothing to add it to.
    if (CurrentDirInnerId().isEmpty()) {
        AppMessageBox(this, QStringLiteral("请先选择字典分类"), QStringLiteral("提示"), MB_ICONWARNING);
        return;
    }
    SetEditingState(esNew);
    // Clearing by code does not emit textEdited. The entry selected in the grid stays selected;
    // saving in esNew ignores it.
    XEdit1->clear();
    XEdit2->clear();
    XEdit1->setFocus();
}

void TFrmDicts::Btn2Click() {
    // Changing needs a current entry; its texts are already in the edits from the last scroll.
    if (CurrentEntryInnerId().isEmpty()) return;
    SetEditingState(esEdit);
    XEdit1->setFocus();
}

void TFrmDicts::Btn3Click() {
    SetBrowseState();
    // Puts the current entry's texts back over whatever was typed.
    EntryQueryAfterScroll();
}

void TFrmDicts::Btn4Click() {
    const QString entry = CurrentEntryInnerId();
    if (entry.isEmpty()) return;
    if (AppMessageBox(this, QStringLiteral("确定删除?"), QStringLiteral("提示"), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    QString error;
    if (DeleteDictEntry(entry, &error) != TDictResult::Done)
        return ShowFailureBox(QStringLiteral("删除字典数据"), error);
    XEdit1->clear();
    XEdit2->clear();
    // The category is kept, but no entry id is passed, since the one that was current has just
    // been deleted.
    ReloadLists(CurrentDirInnerId(), QString());
}

void TFrmDicts::Btn5Click() {
    if (state_ == esBrowse) return;
    // Both ids are read before the reload, which moves the current rows. For a new entry the entry
    // id still names the row selected in the grid, so it is cleared below.
    const QString dir = CurrentDirInnerId();
    QString entry = CurrentEntryInnerId();
    QString error;
    TDictResult result = TDictResult::Failed;
    if (state_ == esEdit) {
        result = UpdateDictEntry(entry, XEdit1->text(), XEdit2->text(), &error);
    } else {
        result = AddDictEntry(dir, XEdit1->text(), XEdit2->text(), &error);
        entry.clear();
    }
    if (result != TDictResult::Done) {
        // The typed texts stay in the edits, so nothing is lost; the user may try again.
        ShowFailureBox(QStringLiteral("保存字典数据"), error);
        return;
    }
    SetBrowseState();
    ReloadLists(dir, entry);
    // A new entry's id is unknown here, but the list is ordered by ID and the generator counts up:
    // with IDs 4 and 7 present and 8 drawn for the new row, it is the last one.
    if (entry.isEmpty() && entries_->Active() && !entries_->IsEmpty()) entries_->Last();
}

void TFrmDicts::XBitBtn5Click() { reject(); }

// Runs at each typed change of the title and replaces the whole data text, so differing data has
// to be typed after the title, also when changing an existing entry.
void TFrmDicts::XEdit1Change() { XEdit2->setText(XEdit1->text()); }

void TFrmDicts::DBGrid2DblClick() {
    if (!pickMode_) return;
    TDictEntryRow row;
    // A double click with no entry to read leaves the dialog open and picked_ unset.
    if (!CurrentDictEntry(*entries_, row)) return;
    picked_ = row;
    accept();
}

void TFrmDicts::SetPickMode() {
    // The list type is spelled out because buttons, edits and labels share only the base QWidget*.
    // The grids stay, so the user can still move between categories, and the close button remains
    // as the way out without a pick.
    for (QWidget* w : std::initializer_list<QWidget*>{XBitBtn1, XBitBtn2, XEdit1, XEdit2, Label1, Label2, Btn1, Btn2,
                                                      Btn3, Btn4, Btn5})
        w->hide();
    XLabel3->SetCaption(QStringLiteral("请选择一条数据,请在字典表设置中修改数据"));
    pickMode_ = true;
}

// ---- TFrmDictFinds ----------------------------------------------------------------------

TFrmDictFinds::TFrmDictFinds(const QString& dirInnerId, QWidget* parent)
    : QDialog(parent), entries_(std::make_unique<TOrvoDataSet>()) {
    setObjectName(QStringLiteral("FrmDictFinds"));
    setWindowTitle(QStringLiteral("选择数据"));
    resize(560, 400);
    DBGrid2 = NewListGrid(this, "DBGrid2",
                          {{QStringLiteral("ID"), QStringLiteral("序号"), 60},
                           {QStringLiteral("TITLE"), QStringLiteral("字典标题"), 245},
                           {QStringLiteral("DICTDATA"), QStringLiteral("字典数据"), 227}});
    XLabel1 = new TXLabel(this);
    XLabel1->SetCaption(QStringLiteral("请在字典表设置中修改数据"));
    XBitBtn5 = NewFormButton(this, "XBitBtn5", QStringLiteral("关闭"));
    auto* root = new QVBoxLayout(this);
    root->addWidget(DBGrid2, 1);
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(XLabel1, 1);
    bottom->addWidget(XBitBtn5);
    root->addLayout(bottom);
    connect(XBitBtn5, &QPushButton::clicked, this, [this] { XBitBtn5Click(); });
    connect(DBGrid2, &QAbstractItemView::doubleClicked, this, [this] { DBGrid2DblClick(); });

    // The entries are read once, on construction. If that fails, the message appears before the
    // window does, and the window then opens with no data set on its grid.
    QString error;
    const bool opened = OpenDictEntries(DictDetailQuery.get(), dirInnerId.trimmed(), &error);
    if (CopyRows(DictDetailQuery.get(), opened, error, *entries_, QStringLiteral("读取字典数据")))
        DBGrid2->SetDataSet(entries_.get());
}

// As in TFrmDicts, the grid outlives the member data set and has to release it first.
TFrmDictFinds::~TFrmDictFinds() { DBGrid2->SetDataSet(nullptr); }

void TFrmDictFinds::DBGrid2DblClick() {
    TDictEntryRow row;
    if (!CurrentDictEntry(*entries_, row)) return;
    picked_ = row;
    accept();
}

void TFrmDictFinds::XBitBtn5Click() { reject(); }

// ---- entry points -----------------------------------------------------------------------

void ShowDictionaries(QWidget* parent) {
    TFrmDicts form(parent);
    ExecModalDialog(form);
}

std::optional<TDictEntryRow> PickDictEntry(QWidget* parent) {
    TFrmDicts form(parent);
    form.SetPickMode();
    // The dialog's result code is not needed: picked_ is set only just before accept(), so an
    // empty value already means cancelled.
    ExecModalDialog(form);
    return form.Picked();
}

std::optional<TDictEntryRow> FindDictEntry(const QString& dirInnerId, QWidget* parent) {
    TFrmDictFinds form(dirInnerId, parent);
    ExecModalDialog(form);
    // The pick is copied into the return value before the form and its picked_ are destroyed.
    return form.Picked();
}
