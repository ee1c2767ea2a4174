#pragma once
// "数据字典": the dictionary categories on the left, the entries of the chosen one on
// the right, and the edits and buttons that add, change and delete entries. In pick
// mode it is a read-only chooser: a double click on an entry picks it and closes.
#include "records/dictionaries/DictEntryRow.h"

#include <QDialog>

#include <memory>
#include <optional>

class QLabel;
class TOrvoDataSet;
class TOrvoDbGrid;
class TXButton;
class TXEdit;
class TXLabel;

class TFrmDicts : public QDialog {
    Q_OBJECT
public:
    enum TEditState { esBrowse = 0, esEdit = 1, esNew = 2 };

    explicit TFrmDicts(QWidget* parent = nullptr);
    ~TFrmDicts() override;

    // Before the modal run: hides the editing controls; a double click picks.
    void SetPickMode();
    bool PickMode() const { return pickMode_; }
    // The entry picked by a double click in pick mode; nothing when the form was closed
    // otherwise, so a cancelled pick changes nothing.
    const std::optional<TDictEntryRow>& Picked() const { return picked_; }

    void XBitBtn1Click();  // +添加分类
    void XBitBtn2Click();  // -删除分类
    void Btn1Click();      // 新建
    void Btn2Click();      // 修改
    void Btn3Click();      // 取消
    void Btn4Click();      // 删除
    void Btn5Click();      // 保存
    void XBitBtn5Click();  // 关闭
    void XEdit1Change();
    void DBGrid2DblClick();
    void SetBrowseState();
    TEditState EditState() const { return state_; }

    // Reopens the categories and returns to the category of that id (the first when
    // it is gone), then the entries of the current category and the entry of entryId.
    void ReloadLists(const QString& dirInnerId, const QString& entryInnerId);
    QString CurrentDirInnerId() const;
    QString CurrentEntryInnerId() const;
    TOrvoDataSet* Categories() const { return dirs_.get(); }
    TOrvoDataSet* Entries() const { return entries_.get(); }

    TOrvoDbGrid* DBGrid1;  // categories
    TOrvoDbGrid* DBGrid2;  // entries
    TXButton* XBitBtn1;
    TXButton* XBitBtn2;
    TXLabel* Label1;
    TXLabel* Label2;
    TXEdit* XEdit1;
    TXEdit* XEdit2;
    TXLabel* XLabel3;
    TXButton* Btn1;
    TXButton* Btn2;
    TXButton* Btn3;
    TXButton* Btn4;
    TXButton* Btn5;
    TXButton* XBitBtn5;

private:
    void DirQueryAfterScroll();
    void EntryQueryAfterScroll();
    void ReloadEntries(const QString& entryInnerId);
    void SetEditingState(TEditState state);

    std::unique_ptr<TOrvoDataSet> dirs_;
    std::unique_ptr<TOrvoDataSet> entries_;
    TEditState state_ = esBrowse;
    bool pickMode_ = false;
    bool reloading_ = false;
    std::optional<TDictEntryRow> picked_;
};

// "选择数据": the entries of one category for choosing; a double click picks the
// entry and closes, "关闭" closes without a pick.
class TFrmDictFinds : public QDialog {
    Q_OBJECT
public:
    explicit TFrmDictFinds(const QString& dirInnerId, QWidget* parent = nullptr);
    ~TFrmDictFinds() override;

    const std::optional<TDictEntryRow>& Picked() const { return picked_; }
    TOrvoDataSet* Entries() const { return entries_.get(); }
    void DBGrid2DblClick();
    void XBitBtn5Click();

    TOrvoDbGrid* DBGrid2;
    TXLabel* XLabel1;
    TXButton* XBitBtn5;

private:
    std::unique_ptr<TOrvoDataSet> entries_;
    std::optional<TDictEntryRow> picked_;
};

// The dictionary window of the main window's "字典表设置", modal.
void ShowDictionaries(QWidget* parent);
// The pickers: the chosen entry, or nothing when the window was closed without one.
std::optional<TDictEntryRow> PickDictEntry(QWidget* parent);
std::optional<TDictEntryRow> FindDictEntry(const QString& dirInnerId, QWidget* parent);
