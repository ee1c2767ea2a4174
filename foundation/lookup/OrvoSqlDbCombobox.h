#pragma once
// The lookup box: a read-only edit that shows the name of a chosen record and keeps its
// code. Its rows live in a memory dataset of its own, filled by the owner with
// LoadFromDataSet; the drop button opens a popup with a search bar over a grid of the
// rows (or a tree of them), an OK button and the links "新建" and "关闭".
//
// Selection: SetCodeValue finds the first record whose CodeField text is the code and
// shows its NameField text; a pick in the popup (double click, OK) does the same for
// the record picked and then calls OnSelectData.
//
// A light box is made for the design panel: when its owner at construction is a panel
// (TXPanel) whose Tag is 1 (SetControlTag), it has no dataset and no painting hook, and
// it never pops up.
//
// The popup is built the first time it is placed. Until the data is open it shows the
// panel "获取数据中..."; once the data opens (AfterDataOpen) the grid or the tree
// replaces it.
#include "foundation/dataset/OrvoFieldType.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/lookup/OrvoSqlCustomCombobox.h"

#include <QIcon>
#include <QList>
#include <QRect>
#include <QStringList>

#include <algorithm>
#include <functional>
#include <memory>

class IPopupSearchBar;
class IRowSource;
class TCustomOrvoMemoryData;
class TCustomQuilButton;
class TOrvoDBTreeView;
class TOrvoMemoryDataSet;
class TOrvoSqlDbCombobox;
class TPopupLinkLabel;
class TXButton;
class TXPanel;
class QPainter;
class QTreeWidgetItem;

// Adjusts one popup column when the data opens: the column (changes to it are kept),
// its width and its title (a width above 0 and a title that is not blank are applied).
using TOnDbGridShowColumns =
    std::function<void(QObject* sender, TOrvoGridColumn& column, int& width, QString& caption)>;
// Supplies the popup window (the box owns it; null: the box's own).
using TOnCreatePopupForm = std::function<std::unique_ptr<TOrvoSqlPopupForm>(QObject* owner)>;
// The "新建" link's action, with the box and its dataset.
using TOnAddRecord = std::function<void(TOrvoSqlDbCombobox* sender, TCustomOrvoMemoryData& dataSet)>;
// Extra painting over the box.
using TOnPaintSqlComBoBox = std::function<void(QObject* sender, QPainter& canvas, const QRect& rect)>;

class TOrvoSqlDbCombobox : public TOrvoSqlCustomCombobox {
    Q_OBJECT
public:
    // The popup's lowest height once built.
    static constexpr int kMinPopupHeight = 260;

    explicit TOrvoSqlDbCombobox(QWidget* owner = nullptr);
    ~TOrvoSqlDbCombobox() override;

    // Made for the design panel: no dataset, no painting hook, no popup.
    bool Light() const { return light_; }

    // ---- published ----
    const QString& CodeField() const { return codeField_; }
    void SetCodeField(const QString& name) { codeField_ = name.trimmed(); }
    const QString& NameField() const { return nameField_; }
    void SetNameField(const QString& name) { nameField_ = name.trimmed(); }
    // The statement the "新建" link hands to the dataset's remote path.
    const QStringList& Sql() const { return sql_; }
    void SetSql(const QStringList& lines) { sql_ = lines; }
    // The dataset's value (False without a dataset); writing passes it on.
    bool UseDefaultDb() const;
    void SetUseDefaultDb(bool on);
    int HideFieldCount() const { return hideFieldCount_; }
    void SetHideFieldCount(int count) { hideFieldCount_ = std::max(0, count); }
    bool ShowDbSearch() const { return showDbSearch_; }
    void SetShowDbSearch(bool on) { showDbSearch_ = on; }
    // The OK button is made visible; writing shows or hides it once the popup exists.
    bool ShowOkBtn() const { return showOkBtn_; }
    void SetShowOkBtn(bool on);
    bool ShowNewBtn() const { return showNewBtn_; }
    void SetShowNewBtn(bool on);
    // The new-record link's caption ("" before the popup exists); a caption that is not
    // blank is put on the link.
    QString NewLblCaption() const;
    void SetNewLblCaption(const QString& caption);
    bool DisablePopup() const { return disablePopup_; }
    void SetDisablePopup(bool on) { disablePopup_ = on; }
    // Shows the rows as a tree (DBTree* fields) instead of the grid.
    bool ShowTreeView() const { return showTreeView_; }
    void SetShowTreeView(bool on);
    const QString& SearchFieldName() const { return searchFieldName_; }
    void SetSearchFieldName(const QString& name) { searchFieldName_ = name; }
    const QString& DBTreeMasterField() const { return treeMasterField_; }
    void SetDBTreeMasterField(const QString& name) { treeMasterField_ = name; }
    const QString& DBTreeDetailField() const { return treeDetailField_; }
    void SetDBTreeDetailField(const QString& name) { treeDetailField_ = name; }
    const QString& DBTreeItemField() const { return treeItemField_; }
    void SetDBTreeItemField(const QString& name) { treeItemField_ = name; }
    const QString& DBTreeIconField() const { return treeIconField_; }
    void SetDBTreeIconField(const QString& name) { treeIconField_ = name; }
    const QList<QIcon>& DBTreeImages() const { return treeImages_; }
    void SetDBTreeImages(const QList<QIcon>& images);
    // Stored only.
    const QString& Table() const { return table_; }
    void SetTable(const QString& table) { table_ = table; }

    TOnDbGridShowColumns OnDbGridShowColumns;
    TOnCreatePopupForm OnCreatePopupForm;
    TOnAddRecord OnAddRecord;
    TDrawColumnCellEvent OnDBGridDrawColumnCell;
    TOnPaintSqlComBoBox OnPaintSqlComBoBox;
    TNotifyEvent OnSelectData;

    // ---- data ----
    // The box's rows (null for a light box).
    TOrvoMemoryDataSet* DataSet() const { return dataSet_.get(); }
    // Replaces the rows by a copy of the query (extra fields first, see
    // CopyDataSetToMemory) and goes to the first one. Nothing for a light box; a copy
    // that fails leaves what it managed and is written to the error log.
    void LoadFromDataSet(const IRowSource& query, const QStringList& extraNames = {},
                         const QList<TFieldType>& extraTypes = {});
    // The text of the field in the current record; raises TOrvoDataError when the field
    // does not exist (or the box has no dataset).
    QString GetFieldText(const QString& fieldName) const;

    // ---- selection ----
    // Stores the code and shows the name of the first record with that code (exact
    // text); a blank code, closed or empty data, or no such record empties the text
    // (the current record then stays). Fires OnChange also when the name shown is the
    // same as before.
    void SetCodeValue(const QString& code);
    // The code last given to SetCodeValue or picked in the popup.
    const QString& GetCodeValue() const { return codeValue_; }
    // Takes the popup's current record (what double click and OK do).
    void SelectCurrentRow();

    // ---- popup ----
    bool Built() const { return built_; }
    bool LoadRequested() const { return loadRequested_; }
    bool TreeMode() const { return treeMode_; }
    // Shows "获取数据中..." in place of grid, tree and search bar (only once built).
    void ShowLoadingPanel();
    // The data opened: grid or tree replace the loading panel, columns are set up.
    void AfterDataOpen();
    void EnterTreeMode();

    // The parts of a built popup (null before).
    TXPanel* TopPanel() const { return topPanel_; }
    IPopupSearchBar* SearchBar() const { return searchBar_; }
    TOrvoDbGrid* Grid() const { return grid_; }
    TOrvoDBTreeView* Tree() const { return tree_; }
    TXPanel* BottomPanel() const { return bottomPanel_; }
    TCustomQuilButton* OkButton() const { return okButton_; }
    TXButton* CancelButton() const { return cancelButton_; }
    TPopupLinkLabel* NewLink() const { return newLink_; }
    TPopupLinkLabel* CloseLink() const { return closeLink_; }
    TXPanel* LoadingPanel() const { return loadingPanel_; }

    // The actions of the popup's parts.
    void GridDblClick();
    void OkBtnClick();
    void CancelBtnClick();
    void NewLinkClick();
    void TreeClick(QObject* sender);
    void TreeDblClick(QObject* sender);

protected:
    void PlacePopup() override;
    std::unique_ptr<TOrvoSqlPopupForm> CreatePopupForm(QObject* owner) override;
    void PopupSizeChanged() override;
    bool CanPopup() override { return !disablePopup_ && !light_; }
    void paintEvent(QPaintEvent* event) override;

private:
    void BuildPopup();
    void LayoutBottomPanel();
    std::unique_ptr<TOrvoMemoryDataSet> NewDataSet();
    // Points the grid (and the tree while it shows the data) at the dataset.
    void AttachData();
    void ApplyTreeFields();
    void ScheduleTreeRefresh();
    void ClearSelection();
    bool FieldIs(const QString& fieldName, const QString& wanted) const;

    bool light_ = false;
    std::unique_ptr<TOrvoMemoryDataSet> dataSet_;
    QString codeField_ = QStringLiteral("SID");
    QString nameField_;
    QStringList sql_;
    int hideFieldCount_ = 0;
    bool showDbSearch_ = false;
    bool showOkBtn_ = false;
    bool showNewBtn_ = false;
    QString newLblCaption_;
    bool disablePopup_ = false;
    bool showTreeView_ = false;
    QString searchFieldName_;
    QString treeMasterField_, treeDetailField_, treeItemField_, treeIconField_;
    QList<QIcon> treeImages_;
    QString table_;
    QString codeValue_;

    bool built_ = false;
    bool loadRequested_ = false;
    bool afterOpenFired_ = false;
    bool treeMode_ = false;
    bool treeOnData_ = false;
    bool inGridDblClick_ = false;
    bool treeRefreshPending_ = false;

    // Parts of the popup, owned by the popup window.
    TXPanel* topPanel_ = nullptr;
    IPopupSearchBar* searchBar_ = nullptr;
    TOrvoDbGrid* grid_ = nullptr;
    TOrvoDBTreeView* tree_ = nullptr;
    TXPanel* bottomPanel_ = nullptr;
    TCustomQuilButton* okButton_ = nullptr;
    TXButton* cancelButton_ = nullptr;
    TPopupLinkLabel* newLink_ = nullptr;
    TPopupLinkLabel* closeLink_ = nullptr;
    TXPanel* loadingPanel_ = nullptr;
};
