#pragma once
// The bound data of the open template as the main window keeps it: the rows of the
// template's data source (made anew at each opening), the parameter they were read
// from, the dataset's open, close and scroll handlers, and the panel's commands (check
// all, check none, toggle, find, replace the source file, put merged rows in place).
// Widget-free: what the panel shows goes through TBoundDataView.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QWidget;
class TCustomOrvoMemoryData;
class TOrvoDataSet;

// The panel's controls, as the data needs them.
class TBoundDataView {
public:
    virtual ~TBoundDataView() = default;
    virtual void SetRecordCount(const QString& text) = 0;   // LbRecordCount
    virtual void SetPanelCaption(const QString& text) = 0;  // DbPanel
    virtual void SetGridVisible(bool visible) = 0;
    // The rows the grid shows (null: none); the dataset stays the panel's.
    virtual void ShowData(TCustomOrvoMemoryData* data) = 0;
    // The look of freshly opened rows: titles centred, cells left, the check column
    // "<打印>" with its check boxes.
    virtual void StyleColumns() = 0;
    // byCaption: every column as wide as its caption allows, else as its first value.
    virtual void SizeColumns(bool byCaption) = 0;
    virtual void SetFindColumns(const QStringList& fields) = 0;  // XComboBox1
    // The filter box's text, applied again to new rows.
    virtual void ApplyFilter() = 0;
    // ReplaceExcelBtn with its caption and hint; the merge button goes with it.
    virtual void SetReplaceButton(bool visible, const QString& caption, const QString& hint) = 0;
    virtual void AddMemoLines(const QStringList& lines) = 0;  // XMemo1
    virtual void ClearRowMarks() = 0;
    virtual void MarkAllRows() = 0;
};

class TBoundDataPanel {
public:
    explicit TBoundDataPanel(TBoundDataView& view);
    ~TBoundDataPanel();
    TBoundDataPanel(const TBoundDataPanel&) = delete;
    TBoundDataPanel& operator=(const TBoundDataPanel&) = delete;

    // Opens the source the template's elements are bound to; problems end as memo
    // lines. A template without a bound source leaves everything as it is.
    void OpenBoundData();
    // Closes the rows (the panel shows "未打开Excel").
    void CloseBoundData();

    // The dataset's handlers.
    void AfterOpen();
    void AfterClose();
    void AfterScroll();

    // 全部选择(+) / 全部取消(-): every row checked or unchecked, the current row kept;
    // no element is filled meanwhile.
    void SelectAllRows();
    void ClearAllRows();
    void cySpeedButton1Click();
    void cySpeedButton2Click();
    void ToggleRowChecked();
    bool IsRowChecked(int row) const;
    // The first row whose column holds the text; without one the current row stays.
    bool FindBoundRow(const QString& column, const QString& text);

    // Lets the user choose another file for the bound workbook or CSV source, stores it
    // and asks for the template to be opened again. A cancelled chooser changes nothing.
    void ReplaceExcelBtnClick(QWidget* owner);

    // Puts merged rows in place of the bound data (the old rows are freed).
    void ReplaceData(std::unique_ptr<TOrvoDataSet> data);

    // The print run's next row: the row after the current one becomes current.
    void MoveToNextRecord();

    // Open rows, or null.
    TCustomOrvoMemoryData* OpenData() const;
    TOrvoDataSet* BoundData() const { return data_.get(); }
    QString BoundFileName;

    // Asks for the template and its data to be opened again; by default the main
    // window's timer does it.
    std::function<void()> ReloadTemplate;

private:
    void Install(std::unique_ptr<TOrvoDataSet> data);
    void ListFindColumns();

    TBoundDataView& view_;
    std::unique_ptr<TOrvoDataSet> data_;
};
