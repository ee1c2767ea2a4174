/*
 * Puts a search bar over a grid: an edit, a button and a drop-down menu that turn typed text into
 * filter conditions on the grid's memory dataset, and can export the grid to an Excel file. The
 * bar holds no rows; its actions ask the grid afresh for its open dataset and leave early when
 * there is none. The searched field and the filtered state belong to the dataset, so the menu
 * reads both from it when it is built. Meanwhile a timer prepares the text fields for searching,
 * one slice at a time. An adapter at the end offers the bar to lookup popups once
 * InstallPopupSearchBar has registered it.
 */
#include "foundation/lookup/OrvoSqlDbSearch.h"

#include "foundation/lookup/PopupSearchBar.h"

#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/log/FileLog.h"
#include "foundation/lookup/DbSearchFrm.h"
#include "foundation/lookup/OrvoDbMunuItem.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/sheets/GridExportTable.h"
#include "foundation/transfer/ExportGridData.h"

#include <QActionGroup>
#include <QFileInfo>
#include <QKeyEvent>
#include <QProgressDialog>

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

// The fields a search without a chosen column looks in: ANSI and wide strings.
bool IsSearchTextField(TFieldType type) {
    // Preparing, searching and the menu share this test, so a type added here is warmed up,
    // searched and offered as a menu item together.
    return type == ftString || type == ftWideString || type == ftFixedChar || type == ftFixedWideChar;
}

const QString kFilterOn = QStringLiteral("启用过滤");
const QString kFilterOff = QStringLiteral("关闭过滤");
const QString kExportCaption = QStringLiteral("Excel 导出中");
// Cells prepared per idle slice: a few milliseconds of work.
constexpr qsizetype kPrepareSlice = 8192;

}  // namespace

// ---------------------------------------------------------------- menu

TOrvoSqlDbSearchPopupMenu::TOrvoSqlDbSearchPopupMenu(QWidget* parent) : QMenu(parent) { setToolTipsVisible(true); }

void TOrvoSqlDbSearchPopupMenu::Popup(const QPoint& globalPos) { popup(globalPos); }

// ---------------------------------------------------------------- bar

TOrvoSqlDbSearch::TOrvoSqlDbSearch(QWidget* parent)
    : QWidget(parent),
      edit_(new TCustomDropEdit(this)),
      button_(new TCustomQuilButton(this)),
      menu_(std::make_unique<TOrvoSqlDbSearchPopupMenu>(this)) {
    resize(230, 38);

    // The sizes follow from the resize above: a height of 38 gives the edit 34, and the button, 5
    // less than the edit, 29.
    edit_->setGeometry(2, 2, 210, height() - 4);
    QFont editFont = edit_->font();
    editFont.setPointSize(15);
    edit_->setFont(editFont);
    QPalette palette = edit_->palette();
    palette.setColor(QPalette::Text, QColor(0, 128, 0));
    edit_->setPalette(palette);
    edit_->SetHintString(QStringLiteral("输入拼音查找(例:张三-->ZS)"));
    edit_->OnButtonClick = [this](QObject*) { MenuButtonClick(); };
    // The filter sees the edit's key presses and focus changes before the edit does; Enter and the
    // restart of the preparation both depend on it.
    edit_->installEventFilter(this);

    QFont buttonFont = button_->font();
    buttonFont.setPointSize(9);
    button_->setFont(buttonFont);
    // QRect::right() is x + width - 1, hence the + 1. With x 2 and width 210 it is 211, so the
    // button starts at 215, 3 pixels after the edit.
    button_->setGeometry(edit_->geometry().right() + 1 + 3, edit_->y() + 3, 75, edit_->height() - 5);
    button_->SetCaption(QStringLiteral(" 搜索 "));
    button_->SetButtonLayout(TPNGButtonLayout::pbsImageLeft);
    button_->SetImageNormal(KivoImage(QStringLiteral("search1")));
    button_->SetImageOver(KivoImage(QStringLiteral("search2")));
    button_->SetImageDown(KivoImage(QStringLiteral("search3")));
    connect(button_, &TCustomQuilButton::clicked, this, [this] { SearchButtonClick(); });

    // An interval of 0 fires whenever the event loop has nothing else waiting, so slices run
    // between the user's events instead of holding them up.
    warmTimer_.setInterval(0);
    connect(&warmTimer_, &QTimer::timeout, this, [this] { PrepareSearchSlice(); });
}

TOrvoSqlDbSearch::~TOrvoSqlDbSearch() = default;

// Runs one user action. A std::exception ends here: it is logged under the action's name and shown
// in a box, so it does not escape into Qt's event handling. What the action changed before it
// threw is not undone.
template <typename F>
void TOrvoSqlDbSearch::Guarded(const char* action, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("TOrvoSqlDbSearch.") + QLatin1String(action));
        ShowErrorBox(QString::fromUtf8(e.what()));
    }
}

void TOrvoSqlDbSearch::SetDbGrid(TCustomORvoDbGrid* grid) {
    // A null grid is accepted: there is then no dataset, the preparation stays stopped and the
    // actions do nothing.
    grid_ = grid;
    StartPreparingSearch();
}

// Starts the preparation over from the first record of the first text field. The timer is stopped
// first, so with no open data or no text field it simply stays off.
void TOrvoSqlDbSearch::StartPreparingSearch() {
    warmTimer_.stop();
    warmFields_.clear();
    warmField_ = 0;
    warmPos_ = 0;
    warmData_ = GetMemoryDataSet();
    if (!warmData_) return;
    for (int f = 0; f < warmData_->FieldCount(); ++f)
        if (IsSearchTextField(warmData_->Field(f).DataType())) warmFields_.push_back(f);
    if (!warmFields_.empty()) warmTimer_.start();
}

void TOrvoSqlDbSearch::PrepareSearchSlice() {
    TCustomOrvoMemoryData* ds = warmData_;
    // Another dataset, or the fields changed: what is left is not worth preparing.
    if (!ds || ds != GetMemoryDataSet() || warmField_ >= warmFields_.size() ||
        warmFields_[warmField_] >= ds->FieldCount()) {
        warmTimer_.stop();
        return;
    }
    // The budget is shared by the fields. With 10000 records and two text fields, the first slice
    // prepares 0 to 8191 of the first field. The second does its last 1808, moves on and spends
    // the remaining 6384 on the second field.
    qsizetype budget = kPrepareSlice;
    while (budget > 0 && warmField_ < warmFields_.size()) {
        const qsizetype next = ds->PrepareSearchInitials(warmFields_[warmField_], warmPos_, budget);
        const qsizetype done = next - warmPos_;
        // A table that ends exactly on the budget is not noticed here; the next slice then gets 0
        // done and moves to the next field.
        if (done < budget) {  // the end of the table: on to the next field
            ++warmField_;
            warmPos_ = 0;
        } else {
            warmPos_ = next;
        }
        // A field with no records left still costs one unit, so each pass uses up some of the
        // budget.
        budget -= std::max<qsizetype>(done, 1);
    }
    if (warmField_ >= warmFields_.size()) warmTimer_.stop();
}

// Null without a grid or while the grid has no open memory dataset. Callers ask each time instead
// of keeping the result, because the grid may have been given other data since.
TCustomOrvoMemoryData* TOrvoSqlDbSearch::GetMemoryDataSet() const {
    return grid_ ? grid_->OpenMemoryDataSet() : nullptr;
}

void TOrvoSqlDbSearch::SetHintText(const QString& text) { edit_->SetHintString(text); }

void TOrvoSqlDbSearch::SetLargeSize(bool large) {
    largeSize_ = large;
    QFont f = edit_->font();
    f.setPointSize(10);
    edit_->setFont(f);
    edit_->resize(edit_->width(), 25);
    button_->resize(button_->width(), 25);
}

void TOrvoSqlDbSearch::SetEditSize(int width, int height) {
    edit_->resize(width, height);
    button_->setGeometry(edit_->geometry().right() + 1 + 5, 1, button_->width(), height);
}

void TOrvoSqlDbSearch::SetSearchFieldName(const QString& name) {
    searchFieldName_ = name;
    // Search and the menu read the field name from the dataset, not from searchFieldName_, so an
    // open dataset has to be told before the menu is rebuilt below.
    if (TCustomOrvoMemoryData* ds = GetMemoryDataSet()) {
        ds->SetSearchFieldName(name);
        RepaintGrid();
    }
    BuildMenu();
}

void TOrvoSqlDbSearch::ClearSearchText() { edit_->clear(); }

bool TOrvoSqlDbSearch::eventFilter(QObject* watched, QEvent* event) {
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        SearchKeyDown(key);
        // Enter here means search: it must not go on to press a dialog's default button.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    // About to type: the records may have been loaded anew since the last time.
    if (watched == edit_ && event->type() == QEvent::FocusIn && !warmTimer_.isActive()) StartPreparingSearch();
    return QWidget::eventFilter(watched, event);
}

// ---------------------------------------------------------------- search

void TOrvoSqlDbSearch::SearchKeyDown(int key) {
    // The event filter passes on each key pressed in the edit; keys other than the two Enter keys
    // are ignored here and go on to the edit.
    if (key != Qt::Key_Return && key != Qt::Key_Enter) return;
    Guarded("Search", [this] { Search(); });
}

void TOrvoSqlDbSearch::SearchButtonClick() {
    // Outside advanced mode the button stands in for Enter, so both run the same guarded search.
    if (advancedMode_)
        AdvancedFilterClick();
    else
        SearchKeyDown(Qt::Key_Return);
}

void TOrvoSqlDbSearch::Search() {
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    if (!ds) return;
    const QString text = edit_->text();
    if (!text.isEmpty()) {
        const QString field = ds->SearchFieldName();
        // The old conditions go first; otherwise a second search would add its text to that of the
        // first.
        ClearFilterConditions(*ds);
        // A chosen field is used whatever its type; the text field test applies only when no field
        // is chosen.
        if (!field.isEmpty()) {
            AddFilterString(*ds, field, text, false, QStringLiteral("<="));
        } else {
            for (int f = 0; f < ds->FieldCount(); ++f)
                if (IsSearchTextField(ds->Field(f).DataType()))
                    AddFilterString(*ds, ds->Field(f).FieldName(), text, true, QStringLiteral("<="));
        }
        // Already filtered: the new conditions are applied in place.
        if (ds->Filtered())
            ds->Refilter();
        else
            ds->SetFiltered(true);
        if (ds->Filtered()) UpdateFooter();
        return;
    }
    // Searching with an empty edit means showing everything again. It removes whatever filter is
    // on, including one set by the advanced dialog, and does nothing when none is on.
    if (!ds->Filtered()) return;
    RemoveFilter(*ds);
    // The totals follow the records shown again, not the filtered ones.
    UpdateFooter();
    if (ds->OnFilter) ds->OnFilter(*ds);
}

void TOrvoSqlDbSearch::RemoveFilter(TCustomOrvoMemoryData& ds) {
    // The bookmark is taken while the filter is still on, so the record the user was on stays
    // current among all the records. The conditions are dropped too, so switching the filter on
    // again from the menu does not bring them back.
    const TOrvoBookmark mark = ds.GetBookmark();
    TOrvoControlsLock lock(ds);
    ds.SetFiltered(false);
    ClearFilterConditions(ds);
    if (!ds.IsEmpty()) ds.GotoBookmark(mark);
}

void TOrvoSqlDbSearch::UpdateFooter() {
    if (!grid_) return;
    try {
        grid_->UpdateFooterTotals();
    } catch (const std::exception& e) {
        // A form's footer set-up fault; the search itself stands.
        LogException(&e, QStringLiteral("TOrvoSqlDbSearch.UpdateFooterTotals"));
    }
}

void TOrvoSqlDbSearch::RepaintGrid() {
    if (grid_) grid_->viewport()->update();
}

// ---------------------------------------------------------------- menu

void TOrvoSqlDbSearch::MenuButtonClick() {
    if (!GetMemoryDataSet()) return;
    // The menu is rebuilt at each opening, so its columns, chosen field and filter mark match the
    // dataset of the moment. If building fails the error is shown, and the menu still opens with
    // the items made so far.
    Guarded("BuildMenu", [this] { BuildMenu(); });
    menu_->Popup(edit_->mapToGlobal(QPoint(0, edit_->height())));
}

void TOrvoSqlDbSearch::BuildMenu() {
    // QMenu::clear deletes the items, since the menu owns them. Item pointers from an earlier
    // build are invalid from here on, so this must not run while one of the items is handling its
    // click.
    menu_->clear();
    fieldGroup_ = std::make_unique<QActionGroup>(nullptr);
    fieldGroup_->setExclusive(true);
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    const QString current = ds ? ds->SearchFieldName() : QString();

    auto addItem = [this](const QString& caption, const QString& fieldName) {
        auto* item = new TOrvoDbMunuItem(caption, menu_.get());
        item->SetFieldName(fieldName);
        menu_->addAction(item);
        return item;
    };
    auto addFieldItem = [&](const QString& caption, const QString& fieldName) {
        TOrvoDbMunuItem* item = addItem(caption, fieldName);
        item->setToolTip(caption);
        item->setStatusTip(caption);
        item->setCheckable(true);
        // The item for all text fields carries an empty name, so it is the one checked when the
        // dataset has no chosen field.
        item->setChecked(fieldName == current);
        fieldGroup_->addAction(item);
        connect(item, &QAction::triggered, this,
                [this, item] { Guarded("SearchFieldClick", [&] { SearchFieldClick(item); }); });
    };

    if (ds && grid_) {
        for (int c = 0; c < grid_->ColumnCount(); ++c) {
            const int f = grid_->ColumnField(c);
            // A column without a field has a negative index and must be skipped before the index
            // is used. A text column titled 姓名 gives the item 默认对[姓名]字段查找.
            if (f < 0 || !IsSearchTextField(ds->Field(f).DataType())) continue;
            addFieldItem(QStringLiteral("默认对[%1]字段查找").arg(grid_->Column(c).Title), ds->Field(f).FieldName());
        }
    }
    addFieldItem(QStringLiteral("全部字符类型字段"), QString());
    menu_->addSeparator();

    TOrvoDbMunuItem* filter = addItem(kFilterOn, QString());
    filter->setCheckable(true);
    filter->setChecked(ds && ds->Filtered());
    connect(filter, &QAction::triggered, this,
            [this, filter] { Guarded("FilterToggleClick", [&] { FilterToggleClick(filter); }); });

    TOrvoDbMunuItem* advanced = addItem(QStringLiteral("高级过滤"), QString());
    advanced->setIcon(QIcon(KivoPixmap(QStringLiteral("Find"))));
    connect(advanced, &QAction::triggered, this,
            [this] { Guarded("AdvancedFilterClick", [this] { AdvancedFilterClick(); }); });

    if (boExcel_) {
        TOrvoDbMunuItem* excel = addItem(QStringLiteral("导出到Excel"), QString());
        excel->setIcon(QIcon(KivoPixmap(QStringLiteral("Excel2"))));
        connect(excel, &QAction::triggered, this,
                [this] { Guarded("ExportExcelClick", [this] { ExportExcelClick(); }); });
    }
}

void TOrvoSqlDbSearch::SearchFieldClick(TOrvoDbMunuItem* item) {
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    if (!ds || !item) return;
    // Sets the dataset directly and not through SetSearchFieldName, which would rebuild the menu
    // and delete the item whose click is being handled.
    ds->SetSearchFieldName(item->FieldName());
    RepaintGrid();
}

void TOrvoSqlDbSearch::FilterToggleClick(TOrvoDbMunuItem* item) {
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    if (!ds) return;
    ds->SetFiltered(!ds->Filtered());
    if (item) {
        // The caption and mark come from the state read back from the dataset, so they show what
        // actually took effect.
        item->setText(ds->Filtered() ? kFilterOff : kFilterOn);
        item->setChecked(ds->Filtered());
    }
    UpdateFooter();
}

void TOrvoSqlDbSearch::AdvancedFilterClick() {
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    if (!ds || !grid_) return;
    TDbSearchFrm form(window());
    form.setWindowTitle(QStringLiteral("高级过滤"));
    for (int c = 0; c < grid_->ColumnCount(); ++c) {
        // Captions and FieldNames run in parallel: the same index in both must mean the same
        // column, so add to them together. Unlike the menu, the dialog gets columns of any type.
        form.Captions << grid_->Column(c).Title;
        form.FieldNames << grid_->Column(c).FieldName;
    }
    form.SetDataSet(ds);
    form.LoadFieldLists();
    ExecModalDialog(form);
    // The modal dialog runs its own event loop, in which the data may have been closed, so the
    // dataset is asked for again before the conditions are applied.
    if (!form.Applied || !GetMemoryDataSet()) return;
    form.ApplyToDataSet();
    UpdateFooter();
}

// ---------------------------------------------------------------- export

void TOrvoSqlDbSearch::ExportExcelClick() {
    TCustomOrvoMemoryData* ds = GetMemoryDataSet();
    if (!ds || !grid_) return;
    // Without Excel to drive, the item writes the BIFF file that ExportGridData's first
    // way writes.
    TFileDialogOptions options;
    options.Caption = QStringLiteral("导出到 MS Excel");
    options.Filter = QStringLiteral("Excel文件|*.xls|所有文件|*.*");
    options.DefaultExt = QStringLiteral("xls");
    options.ConfirmOverwrite = false;  // asked below, for the name actually written
    const TFileDialogResult chosen = MessageBoxBackend().SaveFile(window(), options);
    if (!chosen.Ok || chosen.FileName().trimmed().isEmpty()) {
        ReportGridExport({TGridExportStatus::Cancelled, {}}, QString());
        return;
    }
    bool changed = false;
    const QString fileName = GridExportFileName(gewBiff, chosen.FileName(), &changed);
    if (changed) ShowExtensionNotice(gewBiff);
    // Refusing to replace an existing file ends the export without a report, unlike cancelling the
    // file dialog.
    if (QFileInfo::exists(fileName) && !AskReplaceFile(fileName)) return;

    const QPointer<TCustomORvoDbGrid> grid(grid_);
    const QPointer<TCustomOrvoMemoryData> data(ds);
    const QPointer<TOrvoSqlDbSearch> self(this);
    TGridExportOutcome outcome;
    {
        const TGridExportProgress progress = [&](qsizetype done, qsizetype total) {
            if (!self || !grid || !data) return false;  // gone while the dialog let events through
            return ExportProgress(0, static_cast<int>(total), static_cast<int>(done), kExportCaption);
        };
        outcome = WriteGridExportFile(*grid_, gewBiff, fileName, progress);
    }
    // The bar itself may have been destroyed during the export; progress_ is its member and must
    // not be touched then.
    if (!self) return;
    // Dropping the dialog lets the next export start with a new one, not one that still counts as
    // cancelled.
    progress_.reset();
    ReportGridExport(outcome, fileName);
}

// Returns false once the user has cancelled, which the export's progress callback passes on. The
// dialog is made on the first call and kept until ExportExcelClick drops it.
bool TOrvoSqlDbSearch::ExportProgress(int min, int max, int position, const QString& caption) {
    if (!progress_) {
        progress_ = std::make_unique<QProgressDialog>(this);
        progress_->setWindowTitle(kExportCaption);
        progress_->setWindowModality(Qt::ApplicationModal);
        // With automatic reset and close off, reaching the maximum does not reset or hide the
        // dialog by itself; the code below hides it. A minimum duration of 0 lets it appear
        // without Qt's usual delay.
        progress_->setAutoReset(false);
        progress_->setAutoClose(false);
        progress_->setMinimumDuration(0);
    }
    QProgressDialog& dialog = *progress_;
    dialog.setRange(min, max);
    dialog.setLabelText(caption);
    // A total of 0 would divide by zero, so the plain caption stays. In the default rounding mode
    // halves go to the even number: 125 of 1000 is 12.5 and shows 12%, 375 of 1000 is 37.5 and
    // shows 38%.
    if (max != 0) {
        const int percent = static_cast<int>(std::nearbyint(double(position) / double(max) * 100.0));
        dialog.setLabelText(QStringLiteral("Excel 导出中 (%1% finished)").arg(percent));
    }
    dialog.setValue(position);
    // For a modal dialog setValue also processes waiting events, including a click on Cancel, so
    // the flag is read after it.
    const bool go = !dialog.wasCanceled();
    if (!go || position >= max) dialog.hide();
    return go;
}

namespace {

// The search bar as a lookup box's popup sees it.
class TPopupDbSearchBar final : public IPopupSearchBar {
public:
    // The parent widget owns the bar, and the bar's end deletes the adapter. Whoever holds the
    // adapter must not delete it, or it would be deleted a second time with the bar, and must not
    // use it once the bar is gone.
    explicit TPopupDbSearchBar(QWidget* parent) : bar_(new TOrvoSqlDbSearch(parent)) {
        // The adapter lives exactly as long as the bar's widget.
        QObject::connect(bar_, &QObject::destroyed, [this] { delete this; });
    }
    QWidget* Widget() override { return bar_; }
    void SetDbGrid(TOrvoDbGrid* grid) override { bar_->SetDbGrid(grid); }
    void SetBoExcel(bool on) override { bar_->SetBoExcel(on); }
    void SetSearchFieldName(const QString& name) override { bar_->SetSearchFieldName(name); }
    void ClearSearchText() override { bar_->ClearSearchText(); }

private:
    TOrvoSqlDbSearch* bar_;
};

}  // namespace

void InstallPopupSearchBar() {
    // Registers a maker function, so the popup code can create this bar knowing only
    // IPopupSearchBar. Call it before the first popup that should have the bar is built.
    SetPopupSearchBarMaker([](QWidget* parent) -> IPopupSearchBar* { return new TPopupDbSearchBar(parent); });
}
