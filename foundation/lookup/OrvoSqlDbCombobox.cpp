#include "foundation/lookup/OrvoSqlDbCombobox.h"

#include "foundation/controls/edits/ControlTag.h"
#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDBTreeView.h"
#include "foundation/log/FileLog.h"
#include "foundation/lookup/OrvoSqlPopupForm.h"
#include "foundation/lookup/PopupLinkLabel.h"
#include "foundation/lookup/PopupSearchBar.h"
#include "foundation/messages/AppMessageBox.h"

#include <QHeaderView>
#include <QPainter>
#include <QVBoxLayout>

#include <exception>

namespace {

// The grid's colours in the popup (TColor).
constexpr int kGridGradientStart = 15181688;
constexpr int kGridGradientEnd = 14517314;
constexpr int kGridColor = 14811135;  // a pale yellow
const QColor kLinkColor(0, 128, 0);   // clGreen

const QString kLoadingCaption = QStringLiteral("获取数据中...");
const QString kRestartCaption = QStringLiteral("请重新启动程序，以便刷新数据...");

template <typename F>
void Guarded(const char* context, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QString::fromLatin1(context));
    } catch (...) {
        LogException(nullptr, QString::fromLatin1(context));
    }
}

QFont PointFont(const QFont& base, int points) {
    QFont f = base;
    f.setPointSize(points);
    return f;
}

TXPanel* PlainPanel(QWidget* parent) {
    auto* panel = new TXPanel(parent);
    panel->SetCaption(QString());
    panel->SetBevelOuter(TBevelCut::bvNone);
    panel->SetBevelInner(TBevelCut::bvNone);
    return panel;
}

bool IsStringField(TFieldType type) {
    return type == ftString || type == ftWideString || type == ftFixedChar || type == ftFixedWideChar;
}

}  // namespace

TOrvoSqlDbCombobox::TOrvoSqlDbCombobox(QWidget* owner) : TOrvoSqlCustomCombobox(owner) {
    const auto* panel = qobject_cast<const TXPanel*>(owner);
    light_ = panel && ControlTag(panel) == 1;
    setReadOnly(true);
    setText(QString());
    if (!light_) dataSet_ = NewDataSet();
}

TOrvoSqlDbCombobox::~TOrvoSqlDbCombobox() {
    // The popup (grid, tree and all) goes first, while the dataset it shows still exists.
    BeginDestroy();
    topPanel_ = bottomPanel_ = loadingPanel_ = nullptr;
    searchBar_ = nullptr;
    grid_ = nullptr;
    tree_ = nullptr;
    okButton_ = nullptr;
    cancelButton_ = nullptr;
    newLink_ = closeLink_ = nullptr;
    if (dataSet_) {
        dataSet_->AfterOpen = nullptr;
        dataSet_->OnFilter = nullptr;
    }
    dataSet_.reset();
}

std::unique_ptr<TOrvoMemoryDataSet> TOrvoSqlDbCombobox::NewDataSet() {
    auto ds = std::make_unique<TOrvoMemoryDataSet>();
    ds->OnFilter = [this](TCustomOrvoMemoryData&) { ScheduleTreeRefresh(); };
    ds->AfterOpen = [this](TCustomOrvoMemoryData&) { AfterDataOpen(); };
    ds->AfterClose = nullptr;
    return ds;
}

// ---- properties ----

bool TOrvoSqlDbCombobox::UseDefaultDb() const { return dataSet_ && dataSet_->UseDefaultDb(); }

void TOrvoSqlDbCombobox::SetUseDefaultDb(bool on) {
    if (dataSet_) dataSet_->SetUseDefaultDb(on);
}

void TOrvoSqlDbCombobox::SetShowOkBtn(bool on) {
    showOkBtn_ = on;
    if (okButton_) okButton_->setVisible(on);
}

void TOrvoSqlDbCombobox::SetShowNewBtn(bool on) {
    showNewBtn_ = on;
    if (newLink_) newLink_->setVisible(on);
}

QString TOrvoSqlDbCombobox::NewLblCaption() const { return newLink_ ? newLink_->Caption() : QString(); }

void TOrvoSqlDbCombobox::SetNewLblCaption(const QString& caption) {
    newLblCaption_ = caption;
    if (newLink_ && !caption.trimmed().isEmpty()) newLink_->SetCaption(caption);
}

void TOrvoSqlDbCombobox::SetDBTreeImages(const QList<QIcon>& images) {
    treeImages_ = images;
    if (tree_) tree_->SetImages(images);
}

void TOrvoSqlDbCombobox::ApplyTreeFields() {
    if (!tree_) return;
    tree_->SetMasterField(treeMasterField_);
    tree_->SetDetailField(treeDetailField_);
    tree_->SetItemField(treeItemField_);
    tree_->SetIconField(treeIconField_);
    tree_->SetImages(treeImages_);
}

void TOrvoSqlDbCombobox::SetShowTreeView(bool on) {
    ApplyTreeFields();
    showTreeView_ = on;
    if (loadingPanel_) loadingPanel_->SetCaption(kRestartCaption);
    if (!tree_) return;
    if (on) {
        tree_->SetDataSet(dataSet_.get());
        treeOnData_ = true;
        grid_->hide();
        tree_->show();
    } else {
        tree_->SetDataSet(nullptr);
        treeOnData_ = false;
        tree_->hide();
        if (dataSet_ && dataSet_->Active() && !loadingPanel_->isVisible()) grid_->show();
    }
}

void TOrvoSqlDbCombobox::ScheduleTreeRefresh() {
    // The dataset reports every record it filters; the tree is made once afterwards.
    if (!showTreeView_ || !tree_ || treeRefreshPending_) return;
    treeRefreshPending_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            treeRefreshPending_ = false;
            if (!showTreeView_ || !tree_) return;
            Guarded("SqlDbCombobox-->TreeRefresh", [this] {
                tree_->RefreshTree();
                tree_->FullExpand();
            });
        },
        Qt::QueuedConnection);
}

// ---- data ----

void TOrvoSqlDbCombobox::AttachData() {
    if (grid_) grid_->SetDataSet(dataSet_.get());
    if (tree_ && treeOnData_) tree_->SetDataSet(dataSet_.get());
}

void TOrvoSqlDbCombobox::LoadFromDataSet(const IRowSource& query, const QStringList& extraNames,
                                         const QList<TFieldType>& extraTypes) {
    if (!dataSet_) return;
    const bool useDefaultDb = dataSet_->UseDefaultDb();
    if (grid_) grid_->SetDataSet(nullptr);
    if (tree_) tree_->SetDataSet(nullptr);
    dataSet_->AfterOpen = nullptr;
    dataSet_->OnFilter = nullptr;
    dataSet_ = NewDataSet();
    dataSet_->SetUseDefaultDb(useDefaultDb);
    AttachData();
    Guarded("SqlDbCombobox-->LoadFromDataSet", [&] { CopyDataSetToMemory(query, *dataSet_, extraNames, extraTypes); });
    Guarded("SqlDbCombobox-->LoadFromDataSet First", [&] {
        if (dataSet_->Active()) dataSet_->First();
    });
    Guarded("SqlDbCombobox-->AfterDataOpen", [&] { AfterDataOpen(); });
}

QString TOrvoSqlDbCombobox::GetFieldText(const QString& fieldName) const {
    if (!dataSet_) throw TOrvoDataError(QStringLiteral("Field '%1' not found").arg(fieldName));
    return dataSet_->FieldByName(fieldName).AsString();
}

bool TOrvoSqlDbCombobox::FieldIs(const QString& fieldName, const QString& wanted) const {
    return fieldName.trimmed().compare(wanted.trimmed(), Qt::CaseInsensitive) == 0;
}

// ---- selection ----

void TOrvoSqlDbCombobox::SetCodeValue(const QString& code) {
    codeValue_ = code;
    if (code.trimmed().isEmpty()) {
        setText(QString());
        return;
    }
    TOrvoMemoryDataSet* ds = dataSet_.get();
    if (!ds || !ds->Active() || ds->IsEmpty()) {
        setText(QString());
        return;
    }
    const TOrvoField* codeField = nullptr;
    const TOrvoField* nameField = nullptr;
    for (int f = 0; f < ds->FieldCount(); ++f) {
        const TOrvoField& field = ds->Field(f);
        if (!codeField && FieldIs(field.FieldName(), codeField_)) codeField = &field;
        if (!nameField && FieldIs(field.FieldName(), nameField_)) nameField = &field;
    }
    if (!codeField || !nameField) return;

    const QString before = text();
    int found = -1;
    {
        TOrvoControlsLock lock(*ds);
        const int rows = static_cast<int>(ds->VisibleRecordCount());
        for (int r = 0; r < rows && found < 0; ++r)
            if (ds->TextAt(r, codeField->Index()) == code) found = r;
        if (found >= 0 && found != ds->CurrentRow()) ds->SetRecNo(found + 1);
    }
    if (found < 0) {
        setText(QString());
        return;
    }
    const QString name = ds->TextAt(found, nameField->Index());
    setText(name);
    // The edit reports no change for the same text; the box's users still hear of the pick.
    if (name == before) Change();
}

void TOrvoSqlDbCombobox::ClearSelection() {
    codeValue_.clear();
    setText(QString());
}

void TOrvoSqlDbCombobox::SelectCurrentRow() {
    ClosePopup();
    TOrvoMemoryDataSet* ds = dataSet_.get();
    bool codeFound = false;
    bool nameFound = false;
    if (ds) {
        for (int f = 0; f < ds->FieldCount(); ++f) {
            // A change handler may replace the rows meanwhile; the pick then ends.
            if (FieldIs(ds->Field(f).FieldName(), codeField_)) {
                codeFound = true;
                SetCodeValue(ds->Field(f).AsString());
                if (ds != dataSet_.get()) return;
            }
            if (FieldIs(ds->Field(f).FieldName(), nameField_)) {
                nameFound = true;
                setText(ds->Field(f).AsString());
                // The edit finishes its entry as if it had lost the focus.
                QMetaObject::invokeMethod(
                    this, [this] { DoKillFocus(); }, Qt::QueuedConnection);
                if (ds != dataSet_.get()) return;
            }
        }
    }
    if (!codeFound || !nameFound) {
        ClearSelection();
        AppMessageBox(this, QStringLiteral("字段[%1]或字段[%2]未找到").arg(codeField_, nameField_),
                      QStringLiteral("选则无效"), MB_ICONERROR | MB_OK, true);
        return;
    }
    if (OnSelectData) OnSelectData(this);
    Guarded("SqlDbCombobox-->SelectCurrentRow focus", [this] {
        if (isReadOnly() || !isEnabled() || !isVisible() || focusPolicy() == Qt::NoFocus) return;
        setFocus(Qt::OtherFocusReason);
        setCursorPosition(static_cast<int>(text().size()));
        update();
    });
}

void TOrvoSqlDbCombobox::GridDblClick() {
    if (inGridDblClick_) return;
    inGridDblClick_ = true;
    Guarded("SqlDbCombobox-->GridDblClick", [this] { SelectCurrentRow(); });
    inGridDblClick_ = false;
}

void TOrvoSqlDbCombobox::OkBtnClick() {
    Guarded("SqlDbCombobox-->OkBtnClick", [this] {
        if (dataSet_ && dataSet_->Active())
            SelectCurrentRow();
        else
            ClosePopup();
    });
}

void TOrvoSqlDbCombobox::CancelBtnClick() {
    ClosePopup();
    ClearSelection();
}

void TOrvoSqlDbCombobox::NewLinkClick() {
    Guarded("SqlDbCombobox-->NewLinkClick", [this] {
        if (!OnAddRecord || !dataSet_ || !dataSet_->Active()) return;
        OnAddRecord(this, *dataSet_);
        ClosePopup();
        if (sql_.join(QString()).trimmed().isEmpty() || !dataSet_) return;
        // Reloading through the remote path needs a remote service; without one the
        // dataset would be closed and stay empty, so the rows the box has are kept.
        if (!OrvoSqlHooks().SendSql) return;
        dataSet_->Close();
        dataSet_->SetSql(sql_);
        dataSet_->OpenSql();
    });
}

void TOrvoSqlDbCombobox::TreeClick(QObject* sender) {
    Guarded("SqlDbCombobox-->TreeClick", [&] {
        auto* tree = qobject_cast<TOrvoDBTreeView*>(sender);
        if (!tree || !dataSet_) return;
        if (const TOrvoField* master = dataSet_->FindField(tree->MasterField())) SetCodeValue(master->AsString());
    });
}

void TOrvoSqlDbCombobox::TreeDblClick(QObject* sender) {
    Guarded("SqlDbCombobox-->TreeDblClick", [&] {
        auto* tree = qobject_cast<TOrvoDBTreeView*>(sender);
        if (!tree || !dataSet_) return;
        const TOrvoField* master = dataSet_->FindField(tree->MasterField());
        if (!master) return;
        SetCodeValue(master->AsString());
        const TOrvoField* name = dataSet_->FindField(nameField_);
        setText(name ? name->AsString() : QString());
        ClosePopup();
        if (OnSelectData) OnSelectData(this);
    });
}

// ---- popup ----

std::unique_ptr<TOrvoSqlPopupForm> TOrvoSqlDbCombobox::CreatePopupForm(QObject* owner) {
    if (OnCreatePopupForm) {
        if (std::unique_ptr<TOrvoSqlPopupForm> form = OnCreatePopupForm(owner)) return form;
    }
    return std::make_unique<TOrvoSqlDbPopupForm>();
}

void TOrvoSqlDbCombobox::PopupSizeChanged() {
    // The search bar spans the popup (its panel's layout keeps it so).
    if (topPanel_ && topPanel_->layout()) topPanel_->layout()->activate();
}

void TOrvoSqlDbCombobox::BuildPopup() {
    built_ = true;
    TOrvoSqlPopupForm* form = PopupForm();
    form->resize(std::max(1, PopupWidth()), std::max(1, PopupHeight()));
    auto* layout = new QVBoxLayout(form);
    layout->setContentsMargins(1, 1, 1, 1);  // inside the window's frame
    layout->setSpacing(0);

    // Top: the search bar.
    topPanel_ = PlainPanel(form);
    topPanel_->setFixedHeight(38);
    topPanel_->setFont(font());
    auto* topLayout = new QVBoxLayout(topPanel_);
    topLayout->setContentsMargins(0, 1, 0, 0);
    topLayout->setSpacing(0);
    if (const TPopupSearchBarMaker& maker = PopupSearchBarMaker()) searchBar_ = maker(topPanel_);
    if (searchBar_) {
        QWidget* bar = searchBar_->Widget();
        bar->setFixedHeight(33);
        SetControlTag(bar, 1);
        searchBar_->SetBoExcel(false);
        topLayout->addWidget(bar);
        bar->show();
    }
    topLayout->addStretch();
    layout->addWidget(topPanel_);

    // The grid of the rows.
    grid_ = new TOrvoDbGrid(form);
    grid_->hide();
    SetControlTag(grid_, 2);
    grid_->SetOptions((grid_->Options() & ~dgIndicator) | dgRowSelect);
    grid_->SetReadOnly(true);
    grid_->SetShowSearch(false);
    grid_->horizontalHeader()->setStretchLastSection(true);  // the columns fill the popup
    grid_->SetTitleFont(PointFont(grid_->TitleFont(), 11));
    grid_->SetDefaultRowHeight(30);
    grid_->setFont(PointFont(grid_->font(), 10));
    grid_->setFrameShape(QFrame::NoFrame);
    grid_->SetDrawingStyle(TGridDrawingStyle::gdsGradient);
    grid_->SetGradientStartColor(kGridGradientStart);
    grid_->SetGradientEndColor(kGridGradientEnd);
    grid_->SetFixedColor(0);  // clBlack
    grid_->SetColor(kGridColor);
    grid_->OnDrawColumnCell = [this](QPainter& canvas, const QRect& rect, int column, int row, bool selected) {
        if (OnDBGridDrawColumnCell) OnDBGridDrawColumnCell(canvas, rect, column, row, selected);
    };
    connect(grid_, &QAbstractItemView::doubleClicked, this, [this] { GridDblClick(); });
    if (searchBar_) searchBar_->SetDbGrid(grid_);
    layout->addWidget(grid_, 1);

    // The tree of the rows.
    tree_ = new TOrvoDBTreeView(form);
    tree_->hide();
    SetControlTag(tree_, 4);
    tree_->SetReadOnly(true);
    tree_->setHeaderHidden(true);
    tree_->setFont(PointFont(tree_->font(), 11));
    connect(tree_, &QTreeWidget::itemClicked, this, [this] { TreeClick(tree_); });
    connect(tree_, &QTreeWidget::itemDoubleClicked, this, [this] { TreeDblClick(tree_); });
    layout->addWidget(tree_, 1);

    // The loading panel.
    loadingPanel_ = PlainPanel(form);
    loadingPanel_->SetCaption(kLoadingCaption);
    loadingPanel_->SetColor(palette().color(QPalette::Light));
    layout->addWidget(loadingPanel_, 1);

    // Bottom: OK, cancel and the two links, placed by LayoutBottomPanel.
    bottomPanel_ = PlainPanel(form);
    bottomPanel_->setFixedHeight(30);
    bottomPanel_->setFont(font());
    layout->addWidget(bottomPanel_);

    auto* ok = new TSingleQuilButton(bottomPanel_);
    okButton_ = ok;
    ok->SetCaption(QStringLiteral("确定"));
    ok->resize(75, 25);
    ok->setFont(PointFont(ok->font(), 9));
    SetControlTag(ok, 4);
    ok->move(ok->x(), 1);
    ok->SetButtonLayout(TPNGButtonLayout::pbsImageLeft);
    ok->SetImageNormal(KivoImage(QStringLiteral("ok1_small")));
    ok->SetImageDown(KivoImage(QStringLiteral("ok1_small")));
    ok->SetImageOver(KivoImage(QStringLiteral("ok2_small")));
    connect(ok, &TCustomQuilButton::clicked, this, [this] { OkBtnClick(); });

    cancelButton_ = new TXButton(bottomPanel_);
    cancelButton_->setText(QStringLiteral("取消"));
    cancelButton_->resize(50, 22);
    cancelButton_->setFont(PointFont(cancelButton_->font(), 9));
    SetControlTag(cancelButton_, 5);
    cancelButton_->hide();
    connect(cancelButton_, &QPushButton::clicked, this, [this] { CancelBtnClick(); });

    auto makeLink = [&](const QString& caption, int tag) {
        auto* link = new TPopupLinkLabel(bottomPanel_);
        link->SetCaption(caption);
        link->resize(30, 16);
        link->setFont(PointFont(link->font(), 9));
        link->SetEntercolor(kLinkColor);
        link->SetLeavecolor(kLinkColor);
        SetControlTag(link, tag);
        return link;
    };
    newLink_ = makeLink(QStringLiteral("新建"), 7);
    newLink_->setVisible(showNewBtn_);
    connect(newLink_, &TMylinkEx::clicked, this, [this] { NewLinkClick(); });
    closeLink_ = makeLink(QStringLiteral("关闭"), 8);
    connect(closeLink_, &TMylinkEx::clicked, this, [this] { CancelBtnClick(); });

    // The data.
    grid_->SetDataSet(dataSet_.get());
    SetPopupHeight(std::max(PopupHeight(), kMinPopupHeight));

    topPanel_->setVisible(showDbSearch_);
    if (searchBar_) searchBar_->Widget()->setVisible(showDbSearch_);
    if (!newLblCaption_.trimmed().isEmpty()) newLink_->SetCaption(newLblCaption_);
    if (searchBar_)
        searchBar_->SetSearchFieldName(searchFieldName_);
    else if (dataSet_)
        dataSet_->SetSearchFieldName(searchFieldName_);
    grid_->viewport()->update();

    // A tree asked for before the popup existed takes the data now.
    if (showTreeView_) {
        ApplyTreeFields();
        tree_->SetDataSet(dataSet_.get());
        treeOnData_ = true;
    }
    ShowLoadingPanel();
}

void TOrvoSqlDbCombobox::ShowLoadingPanel() {
    if (!built_) return;
    loadingPanel_->show();
    grid_->hide();
    tree_->hide();
    if (showDbSearch_) {
        topPanel_->hide();
        if (searchBar_) searchBar_->Widget()->hide();
    }
    if (showTreeView_) EnterTreeMode();
}

void TOrvoSqlDbCombobox::EnterTreeMode() {
    if (!built_) return;
    treeMode_ = true;
    tree_->show();
    loadingPanel_->hide();
    grid_->hide();
    tree_->SetMasterField(treeMasterField_);
    tree_->clear();
    tree_->RefreshTree();
    AfterDataOpen();
    loadRequested_ = true;
}

void TOrvoSqlDbCombobox::AfterDataOpen() {
    if (!built_) return;
    loadRequested_ = false;
    loadingPanel_->hide();
    grid_->hide();
    if (showDbSearch_) {
        topPanel_->show();
        if (searchBar_) searchBar_->Widget()->show();
    }
    if (showTreeView_) {
        tree_->show();
        tree_->RefreshTree();
    }
    TOrvoMemoryDataSet* ds = dataSet_.get();
    if (ds) {
        const int hidden = std::min(hideFieldCount_, ds->FieldCount());
        for (int f = 0; f < hidden; ++f) ds->Field(f).SetVisible(false);
        grid_->RefreshColumns();
        for (int c = 0; c < grid_->ColumnCount(); ++c) {
            TOrvoGridColumn column = grid_->Column(c);
            const int field = grid_->ColumnField(c);
            const bool isString = field >= 0 && field < ds->FieldCount() && IsStringField(ds->Field(field).DataType());
            column.Alignment = isString ? taLeftJustify : taCenter;
            column.TitleAlignment = taCenter;
            if (OnDbGridShowColumns) {
                int width = column.Width;
                QString caption = column.Title;
                Guarded("SqlDbCombobox-->OnDbGridShowColumns",
                        [&] { OnDbGridShowColumns(this, column, width, caption); });
                column.Title = caption.trimmed().isEmpty() ? QStringLiteral(" ") : caption;
                if (width > 0) column.Width = width;
            }
            grid_->SetColumn(c, column);
        }
    }
    // In tree mode the tree alone shows the rows.
    if (!showTreeView_) grid_->show();
    grid_->viewport()->update();
}

void TOrvoSqlDbCombobox::LayoutBottomPanel() {
    if (!built_) return;
    const int formWidth = PopupForm()->width();
    okButton_->move((formWidth - okButton_->width()) / 2, 3);
    cancelButton_->move(formWidth / 10 * 6, okButton_->y());
    closeLink_->move(formWidth - 38, okButton_->y() + 5);
    newLink_->move(closeLink_->x() - newLink_->width() - 2, okButton_->y() + 5);
    const int edge = showNewBtn_ ? newLink_->x() : cancelButton_->x();
    if (edge < okButton_->x() + okButton_->width()) okButton_->move(edge - okButton_->width() - 7, okButton_->y());
    okButton_->update();
}

void TOrvoSqlDbCombobox::PlacePopup() {
    if (!built_) BuildPopup();
    if (dataSet_ && !dataSet_->Active() && !loadRequested_) {
        loadRequested_ = true;
        ShowLoadingPanel();
    }
    TOrvoSqlCustomCombobox::PlacePopup();
    LayoutBottomPanel();
    if (searchBar_) searchBar_->ClearSearchText();
    if (!afterOpenFired_ && dataSet_ && dataSet_->Active()) {
        afterOpenFired_ = true;
        if (dataSet_->AfterOpen) Guarded("SqlDbCombobox-->AfterOpen", [this] { dataSet_->AfterOpen(*dataSet_); });
    }
}

void TOrvoSqlDbCombobox::paintEvent(QPaintEvent* event) {
    TOrvoSqlCustomCombobox::paintEvent(event);
    if (light_ || !OnPaintSqlComBoBox) return;
    QPainter painter(this);
    Guarded("SqlDbCombobox-->OnPaintSqlComBoBox", [&] { OnPaintSqlComBoBox(this, painter, rect()); });
}
