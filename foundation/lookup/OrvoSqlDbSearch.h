#pragma once
// The search bar that list forms put above a DB grid: a drop edit with a green hint and
// a search button. Enter (or the button) filters the grid's in-memory dataset by the
// typed text, matched as a substring or by pinyin initials, in the chosen column or in
// every text column; an empty edit takes the filter off again. The edit's drop button
// opens a menu to choose the column, switch the filter, open the advanced filter and
// export the grid.
//
// The bar acts only while its grid shows an open in-memory dataset; otherwise every
// action does nothing.
//
// The first search over freshly loaded records would also compute the pinyin initials of
// every text cell; the bar prepares them at idle moments instead, in small slices, from
// the time it is given its grid and whenever its edit takes the focus.
//
// The export item writes the grid's BIFF .xls file (the first way of ExportGridData):
// there is no Excel to drive here. The closing box tells what happened: "执行完成!"
// only after a file was written, "导出已取消" after a cancelled chooser or progress,
// "导出Excel失败!" with the reason after a failed write.
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>
#include <vector>

class QActionGroup;
class QProgressDialog;
class TCustomDropEdit;
class TCustomORvoDbGrid;
class TCustomOrvoMemoryData;
class TCustomQuilButton;
class TOrvoDbMunuItem;

// The bar's menu.
class TOrvoSqlDbSearchPopupMenu : public QMenu {
    Q_OBJECT
public:
    explicit TOrvoSqlDbSearchPopupMenu(QWidget* parent = nullptr);
    // Shows the menu at the global point and returns at once.
    void Popup(const QPoint& globalPos);
};

class TOrvoSqlDbSearch : public QWidget {
    Q_OBJECT
public:
    explicit TOrvoSqlDbSearch(QWidget* parent = nullptr);
    ~TOrvoSqlDbSearch() override;

    // The grid searched (not owned).
    TCustomORvoDbGrid* DbGrid() const { return grid_; }
    void SetDbGrid(TCustomORvoDbGrid* grid);
    // Whether the menu offers the export (true at first).
    bool BoExcel() const { return boExcel_; }
    void SetBoExcel(bool on) { boExcel_ = on; }

    void SetHintText(const QString& text);
    // The larger face: the edit's font at 10 points, edit and button 25 pixels high.
    void SetLargeSize(bool large);
    bool LargeSize() const { return largeSize_; }
    // The edit's width and height, the button's height; the button moves to 5 pixels
    // right of the edit, top 1.
    void SetEditSize(int width, int height);
    // Stores the name, gives it to the dataset as its search field and rebuilds the menu.
    void SetSearchFieldName(const QString& name);
    QString SearchFieldName() const { return searchFieldName_; }
    void ClearSearchText();

    // The grid's dataset while it is open; null otherwise.
    TCustomOrvoMemoryData* GetMemoryDataSet() const;
    // Whether initials are still being prepared at idle moments.
    bool PreparingSearch() const { return warmTimer_.isActive(); }

    // ---- actions ----
    // Enter searches; other keys do nothing here.
    void SearchKeyDown(int key);
    void SearchButtonClick();
    // Builds the menu and shows it below the edit.
    void MenuButtonClick();
    void BuildMenu();
    void SearchFieldClick(TOrvoDbMunuItem* item);
    void FilterToggleClick(TOrvoDbMunuItem* item);
    void AdvancedFilterClick();
    void ExportExcelClick();
    // The export's progress: the dialog shows "Excel 导出中 (n% finished)"; false once
    // the user cancelled. The dialog closes when cancelled or when position reaches max.
    bool ExportProgress(int min, int max, int position, const QString& caption);

    // ---- children ----
    TCustomDropEdit* Edit() const { return edit_; }
    TCustomQuilButton* SearchButton() const { return button_; }
    TOrvoSqlDbSearchPopupMenu* Menu() const { return menu_.get(); }
    // Created by the first export.
    QProgressDialog* ProgressDialog() const { return progress_.get(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Search();
    void RemoveFilter(TCustomOrvoMemoryData& ds);
    void UpdateFooter();
    void RepaintGrid();
    void StartPreparingSearch();
    void PrepareSearchSlice();
    // Runs a user action; an error is shown and logged instead of leaving the slot.
    template <typename F>
    void Guarded(const char* action, F&& f);

    QPointer<TCustomORvoDbGrid> grid_;
    TCustomDropEdit* edit_;
    TCustomQuilButton* button_;
    std::unique_ptr<TOrvoSqlDbSearchPopupMenu> menu_;
    std::unique_ptr<QActionGroup> fieldGroup_;
    std::unique_ptr<QProgressDialog> progress_;
    QString searchFieldName_;
    QTimer warmTimer_;
    QPointer<TCustomOrvoMemoryData> warmData_;
    std::vector<int> warmFields_;
    size_t warmField_ = 0;
    qsizetype warmPos_ = 0;
    bool boExcel_ = true;
    bool advancedMode_ = false;  // never set: the search button would open the advanced filter
    bool largeSize_ = false;
};
