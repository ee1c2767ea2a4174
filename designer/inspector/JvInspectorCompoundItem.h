#pragma once
// A row that shows several items side by side: each column holds one item (a child of
// the row that is not listed as a row of its own) and a share of the row's name and
// value areas in per cent. Selection, editing, keys and mouse go to the item of the
// selected column; the row's own value is never edited.
#include "designer/inspector/JvInspectorItem.h"

#include <memory>
#include <vector>

class TJvInspectorCustomCompoundItem;

class TJvInspectorCompoundColumn {
public:
    // Raises EJvInspectorItem when item is not a child of compound.
    TJvInspectorCompoundColumn(TJvInspectorCustomCompoundItem* compound, TJvCustomInspectorItem* item);
    // The item goes back to the compound's children.
    ~TJvInspectorCompoundColumn();
    TJvInspectorCompoundColumn(const TJvInspectorCompoundColumn&) = delete;
    TJvInspectorCompoundColumn& operator=(const TJvInspectorCompoundColumn&) = delete;

    TJvInspectorCustomCompoundItem* Compound() const { return compound_; }
    TJvCustomInspectorItem* Item() const { return item_; }
    // The previous item returns to the end of the compound's children; the new one leaves
    // them (keeping the compound as its parent). The widths start again.
    void SetItem(TJvCustomInspectorItem* value);
    // Per cent of the row, as last computed; -1 until computed.
    int Width() const { return width_; }
    void SetWidth(int value) {
        if (value != width_) width_ = value;
    }
    // Requested per cent; 0 shares equally in what the other columns leave.
    int WidthSet() const { return widthSet_; }

private:
    TJvInspectorCustomCompoundItem* compound_;
    TJvCustomInspectorItem* item_ = nullptr;
    int width_ = -1;
    int widthSet_ = 0;
};

using TInspectorCompoundItemFlags = unsigned char;
inline constexpr TInspectorCompoundItemFlags icifSingleName = 0x01;
inline constexpr TInspectorCompoundItemFlags icifSingleNameUseFirstCol = 0x02;

class TJvInspectorCustomCompoundItem : public TJvCustomInspectorItem {
public:
    TJvInspectorCustomCompoundItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    ~TJvInspectorCustomCompoundItem() override;
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorCustomCompoundItem>("TJvInspectorCustomCompoundItem");
    }
    const char* ClassName() const override { return "TJvInspectorCustomCompoundItem"; }

    // ---- columns ----
    // Both return the new column's index.
    virtual int AddColumn(TJvCustomInspectorItem* item);
    virtual int AddColumn(int childIndex);
    virtual void DeleteColumn(TJvInspectorCompoundColumn* column);
    virtual void DeleteColumn(int index);
    virtual void DeleteColumn(TJvCustomInspectorItem* item);
    // Gives every column its share of r as its item's rectangle of kind (iprName or
    // iprValue), a divider apart; for iprValue also the column item's editor rectangles.
    virtual void DivideRect(TInspectorPaintRect kind, const QRect& r);
    virtual int ColumnCount() const { return static_cast<int>(columns_.size()); }
    // Raises "List index out of bounds (%d)" outside the list.
    virtual TJvInspectorCompoundColumn* Columns(int index) const;
    // nullptr when the index is negative; raises like Columns past the end.
    virtual TJvInspectorCompoundColumn* SelectedColumn() const;
    virtual int SelectedColumnIndex() const { return selectedColumnIndex_; }
    virtual int IndexOfColumn(const TJvInspectorCompoundColumn* column) const;
    virtual int IndexOfColumn(const TJvCustomInspectorItem* item) const;
    virtual void InsertColumn(int index, TJvCustomInspectorItem* item);
    virtual void InsertColumn(int index, int childIndex);
    virtual void RecalcColumnWidths(TJvInspectorCompoundColumn* changed = nullptr);
    virtual void SetSelectedColumn(TJvInspectorCompoundColumn* column);
    // Applies the old column's edit and starts editing in the new one.
    virtual void SetSelectedColumnIndex(int index);
    // The item of the selected column; nullptr when none is selected or the index lies
    // outside the list.
    TJvCustomInspectorItem* SelectedColumnItem() const;

    // ---- one name for the row ----
    TInspectorCompoundItemFlags CompoundItemFlags() const { return compoundFlags_; }
    // Removing SingleName also removes SingleNameUseFirstCol; SingleNameUseFirstCol
    // alone brings SingleName with it.
    void SetCompoundItemFlags(TInspectorCompoundItemFlags value);
    bool SingleName() const { return (compoundFlags_ & icifSingleName) != 0; }
    void SetSingleName(bool value);
    bool SingleNameUseFirstCol() const { return (compoundFlags_ & icifSingleNameUseFirstCol) != 0; }
    void SetSingleNameUseFirstCol(bool value);

    // ---- the row itself ----
    QString DisplayName() const override;
    void SetDisplayName(const QString& value) override;
    // Tree flags only; read-only and the fixed editor always.
    void SetFlags(TInspectorItemFlags value) override;
    void SetRects(TInspectorPaintRect kind, const QRect& rect) override;
    void DrawEditor(TInspectorCanvas& canvas) override;
    void DrawName(TInspectorCanvas& canvas) override;
    void DrawValue(TInspectorCanvas& canvas) override;
    // The column under the point becomes the selected one and gets the press.
    void MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos) override;

    // ---- forwarded to the item of the selected column ----
    QWidget* EditCtrl() const override;
    bool EditCtrlDestroying() const override;
    bool Editing() const override;
    bool EditFocused() const override;
    void SetEditing(bool value) override;
    void SetFocus() override;
    void InitEdit() override;
    void DoneEdit(bool cancelEdits) override;
    // Forwarded only while the column's item edits; else handled by the row.
    void EditKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    friend class TJvInspectorCompoundColumn;
    bool IsSelectedRow() const;
    // The last column that is drawn: the last one above 0 % from the second on, else the
    // first.
    int LastDrawnColumn() const;
    void DrawColumnDivider(const TJvCustomInspectorItem* item, TInspectorPaintRect kind);

    TInspectorCompoundItemFlags compoundFlags_ = 0;
    std::vector<std::unique_ptr<TJvInspectorCompoundColumn>> columns_;
    int selectedColumnIndex_ = 0;
};
