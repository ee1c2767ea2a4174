#pragma once
// One row of the property grid: its place in the item tree under the grid's hidden
// root, its flags, its data link, display name, row height and paint rectangles. The
// item draws its own name, value and editor into the rectangles the painter computed,
// and while it is the selected row it owns the in-place editor and the value list.
// Typed items override the value text, the value list and the setter.
#include "elements/values/ColorValue.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

class QKeyEvent;
class QWidget;
class TInspectorCanvas;
class TJvCustomInspector;
class TJvCustomInspectorData;
class TJvCustomInspectorItem;
class TJvInspectorListBox;

// Errors of the item tree ("Item already assigned to another parent").
class EJvInspectorItem : public std::runtime_error {
public:
    explicit EJvInspectorItem(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

using TInspectorItemFlags = unsigned short;
inline constexpr TInspectorItemFlags iifReadOnly = 0x0001;
inline constexpr TInspectorItemFlags iifHidden = 0x0002;
inline constexpr TInspectorItemFlags iifExpanded = 0x0004;
inline constexpr TInspectorItemFlags iifVisible = 0x0008;
inline constexpr TInspectorItemFlags iifQualifiedNames = 0x0010;
inline constexpr TInspectorItemFlags iifAutoUpdate = 0x0020;
inline constexpr TInspectorItemFlags iifMultiLine = 0x0040;
inline constexpr TInspectorItemFlags iifValueList = 0x0080;
inline constexpr TInspectorItemFlags iifNonListValues = 0x0100;
inline constexpr TInspectorItemFlags iifListFixedOwnerDraw = 0x0200;
inline constexpr TInspectorItemFlags iifListVariableOwnerDraw = 0x0400;
inline constexpr TInspectorItemFlags iifEditButton = 0x0800;
inline constexpr TInspectorItemFlags iifFixedEditor = 0x1000;
inline constexpr TInspectorItemFlags iifListMaxOwnerDraw = 0x2000;

// The paint rectangles of a row.
enum TInspectorPaintRect {
    iprItem,        // the whole row
    iprButtonArea,  // one indentation step
    iprBtnSrcRect,  // the part of the expand/collapse glyph shown
    iprBtnDstRect,  // the glyph's place
    iprNameArea,
    iprName,  // the name text
    iprValueArea,
    iprValue,       // the value text
    iprEditValue,   // the in-place editor
    iprEditButton,  // the ellipsis or drop-down button
    iprCount
};

// How the children are numbered for their row keys.
enum TItemSortKind { iskNone = 0, iskName = 1, iskManual = 2, iskCustom = 3 };

// Row heights: a pixel count or one of the measured heights.
using TItemRowSizing = int;
inline constexpr TItemRowSizing irsNoReSize = 0;
inline constexpr TItemRowSizing irsNameHeight = 0x10000000;
inline constexpr TItemRowSizing irsValueHeight = 0x20000000;
inline constexpr TItemRowSizing irsItemHeight = 0x40000000;

// Base height, step and whether the user may drag the row's height.
class TJvInspectorItemSizing {
public:
    explicit TJvInspectorItemSizing(TJvCustomInspectorItem* item) : item_(item) {}
    // Copies MinHeight and then SizingFactor through their setters (not Sizable).
    void Assign(const TJvInspectorItemSizing& other);

    TItemRowSizing MinHeight() const { return minHeight_; }
    void SetMinHeight(TItemRowSizing value);
    TItemRowSizing SizingFactor() const { return sizingFactor_; }
    void SetSizingFactor(TItemRowSizing value);
    bool Sizable() const { return sizable_; }
    void SetSizable(bool value) { sizable_ = value; }

private:
    TJvCustomInspectorItem* item_;
    TItemRowSizing minHeight_ = 0;
    TItemRowSizing sizingFactor_ = 0;
    bool sizable_ = false;
};

// The class of an item: a name and a constructor, so that the data layer can pick a
// class per property and the grid's BeforeItemCreate handler can replace it.
struct TJvInspectorItemClassInfo {
    const char* Name;
    TJvCustomInspectorItem* (*Create)(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
};
using TJvInspectorItemClass = const TJvInspectorItemClassInfo*;

// The class of T; T needs a constructor (parent, data) and ClassName() returning name.
template <class T>
TJvInspectorItemClass InspectorItemClassOf(const char* name) {
    static const TJvInspectorItemClassInfo info{
        name, [](TJvCustomInspectorItem* parent, TJvCustomInspectorData* data) -> TJvCustomInspectorItem* {
            return new T(parent, data);
        }};
    return &info;
}

using TInspectorItemCompare = std::function<int(TJvCustomInspectorItem* item1, TJvCustomInspectorItem* item2)>;
using TInspectorItemGetValueList = std::function<void(TJvCustomInspectorItem* item, QStringList& values)>;
using TInspectorItemNotify = std::function<void(TJvCustomInspectorItem* item)>;

class TJvCustomInspectorItem {
public:
    // Appends itself to parent (taking parent's grid) when parent is given; the parent
    // then owns it. Display name := the data's name.
    TJvCustomInspectorItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    virtual ~TJvCustomInspectorItem();
    TJvCustomInspectorItem(const TJvCustomInspectorItem&) = delete;
    TJvCustomInspectorItem& operator=(const TJvCustomInspectorItem&) = delete;

    static TJvInspectorItemClass StaticItemClass();
    virtual const char* ClassName() const { return "TJvCustomInspectorItem"; }

    // ---- virtual operations ----
    virtual QString DataName() const;
    virtual void ApplyDisplayOrder(const std::vector<TJvCustomInspectorItem*>& list);
    virtual void BuildDisplayOrderList(std::vector<TJvCustomInspectorItem*>& list);
    virtual void ButtonClick();
    virtual bool CanEdit() const;
    virtual void CloseUp(bool accept);
    virtual void DoAfterItemCreate();
    virtual int DoCompare(TJvCustomInspectorItem* item1, TJvCustomInspectorItem* item2);
    virtual void DrawListItemText(TInspectorCanvas& canvas, const QRect& rect, const QString& text);
    virtual void DoDrawListItem(TInspectorCanvas& canvas, int index, const QRect& rect, bool selected);
    virtual void DropDownKeys(int& key, Qt::KeyboardModifiers shift);
    virtual void DoGetValueList(QStringList& values);
    virtual void DoMeasureListItem(int index, int& height);
    virtual void DoMeasureListItemWidth(int index, int& width);
    virtual void DoValueChanged();
    virtual void Edit();
    virtual void EditChange();
    virtual void EditMouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos);
    virtual void EditMouseMove(const QPoint& pos);
    virtual void EditMouseUp(Qt::MouseButton button, const QPoint& pos);
    // Keys, characters and wheel turns the editor receives; true when the editor must
    // not process the event itself.
    virtual bool EditWndProc(QKeyEvent* event);

    bool AutoUpdate() const { return (flags_ & iifAutoUpdate) != 0; }
    TJvCustomInspectorItem* BaseCategory() const;
    TJvCustomInspectorItem* Category() const;
    int Count() const { return static_cast<int>(children_.size()); }
    TJvCustomInspectorData* Data() const { return data_; }
    int DisplayIndex() const { return displayIndex_; }
    virtual QString DisplayName() const;
    TJvCustomInspectorItem* DisplayParent() const;
    virtual QString GetDisplayValue() const;
    bool DroppedDown() const { return droppedDown_; }
    // A compound row answers these three for the item of its selected column.
    virtual QWidget* EditCtrl() const { return editCtrl_; }
    virtual bool EditCtrlDestroying() const { return editCtrlDestroying_; }
    virtual bool Editing() const { return editing_; }
    bool Expanded() const { return (flags_ & iifExpanded) != 0; }
    TInspectorItemFlags Flags() const { return flags_; }
    virtual int Height() const;
    int HeightFactor() const { return heightFactor_; }
    bool Hidden() const { return (flags_ & iifHidden) != 0; }
    TJvCustomInspector* Inspector() const { return inspector_; }
    virtual bool IsCompoundColumn() const;
    TJvCustomInspectorItem* Items(int index) const;
    int Level() const;
    TJvInspectorListBox* ListBox() const { return listBox_; }
    bool MultiLine() const { return (flags_ & iifMultiLine) != 0; }
    TJvCustomInspectorItem* NextSibling() const;
    TJvCustomInspectorItem* Parent() const { return parent_; }
    bool QualifiedNames() const { return (flags_ & iifQualifiedNames) != 0; }
    bool ReadOnly() const { return (flags_ & iifReadOnly) != 0; }
    // The rectangle of the last paint; empty when it belongs to an older paint.
    QRect Rects(TInspectorPaintRect kind) const;
    TJvInspectorItemSizing& RowSizing() { return rowSizing_; }
    const TJvInspectorItemSizing& RowSizing() const { return rowSizing_; }
    TItemSortKind SortKind() const { return sortKind_; }
    QString SortName() const;
    virtual void GetValueList(QStringList& values);
    bool Visible() const { return (flags_ & iifVisible) != 0; }

    virtual void InvalidateItem();
    virtual void InvalidateList();
    virtual void InvalidateSort();
    virtual void InvalidateMetaData();
    virtual void InvalidateValue();
    virtual bool IsCategory() const { return false; }
    virtual void ListExit();
    virtual void ListValueSelect();
    virtual void ListDeactivate();
    // Mouse on the row; coordinates are the grid viewport's.
    virtual void MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos);
    virtual void MouseMove(const QPoint& pos);
    virtual void MouseUp(Qt::MouseButton button, const QPoint& pos);
    virtual void SelectValue(int delta);

    virtual void SetAutoUpdate(bool value);
    virtual void SetDisplayIndex(int value);
    virtual void SetDisplayIndexValue(int value) { displayIndex_ = value; }
    virtual void SetDisplayName(const QString& value);
    virtual void SetDisplayValue(const QString& value);
    // Takes ownership of the control (nullptr removes the editor).
    virtual void SetEditCtrl(QWidget* control);
    virtual void SetEditing(bool value) { editing_ = value; }
    virtual void SetExpanded(bool value);
    virtual void SetFlags(TInspectorItemFlags value);
    virtual void SetFocus();
    virtual void SetHeight(int value);
    virtual void SetHeightFactor(int value);
    virtual void SetHidden(bool value);
    // Has effect only while the item has no parent (the grid links its root this way).
    virtual void SetInspector(TJvCustomInspector* grid);
    virtual void SetMultiLine(bool value);
    virtual void SetOnCompare(TInspectorItemCompare compare);
    virtual void SetParent(TJvCustomInspectorItem* parent);
    virtual void SetQualifiedNames(bool value);
    virtual void SetReadOnly(bool value);
    virtual void SetRects(TInspectorPaintRect kind, const QRect& rect);
    virtual void SetRowSizing(const TJvInspectorItemSizing& sizing) { rowSizing_.Assign(sizing); }
    virtual void SetSortKind(TItemSortKind value);
    virtual void SetVisible(bool value);

    virtual void Undo();
    virtual void UpdateDisplayOrder(TJvCustomInspectorItem* item, int newIndex);
    virtual void Apply();
    virtual void Add(TJvCustomInspectorItem* item);
    virtual void Insert(int index, TJvCustomInspectorItem* item);
    virtual void Delete(int index);
    virtual void Delete(TJvCustomInspectorItem* item);
    virtual void Delete(TJvCustomInspectorData* data);
    virtual void Clear();
    virtual void DrawEditor(TInspectorCanvas& canvas);
    virtual void DrawName(TInspectorCanvas& canvas);
    virtual void DrawValue(TInspectorCanvas& canvas);
    virtual bool HasViewableItems() const;
    virtual int IndexOf(const TJvCustomInspectorItem* item) const;
    virtual int IndexOf(const TJvCustomInspectorData* data) const;
    void ExpandChildren(TJvCustomInspectorItem* item, bool expanded);

    // ---- editing ----
    virtual void Deactivate();
    virtual void DropDown();
    virtual void EditExit();
    virtual void EditKeyPress(QString& text);
    // Also called by the grid for keys the grid receives while this item edits.
    virtual void EditKeyDown(int& key, Qt::KeyboardModifiers shift);
    virtual void EditKeyUp(int& key, Qt::KeyboardModifiers shift);
    virtual void RefreshValueList();
    virtual void ReleaseButton();
    virtual void UpdateButtonState(const QPoint& pos);
    virtual bool EditFocused() const;
    virtual void InitEdit();
    virtual void DoneEdit(bool cancelEdits);
    void CloseUpIfDropped();
    // Completes the typed text from the value list (the grid's AutoComplete).
    void AutoCompleteTyped();
    // The editor's text (empty without editor) and its replacement, with or without
    // raising the editor's change handling.
    QString EditText() const;
    void SetEditText(const QString& text, bool notify = true);

    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int rows) { dropDownCount_ = rows; }
    bool ButtonDown() const { return buttonDown_; }
    int Applying() const { return applying_; }

    TInspectorItemCompare OnCompare;  // set through SetOnCompare
    TInspectorItemGetValueList OnGetValueList;
    TInspectorItemNotify OnValueChanged;
    TColor NameColor = clWindowText;
    bool UseNameColor = false;

protected:
    // Takes a child out of the children list without freeing it; it keeps this item as
    // its parent (a compound row's column items live so).
    void DetachChild(TJvCustomInspectorItem* item);
    // The data's value text for the edit button and the editor (empty without data).
    QString DataText() const;
    // Whether the data can be read; false without data.
    bool DataReadable() const;

private:
    friend class TJvInspectorItemSizing;
    friend class TJvCustomInspector;
    void UnlinkFromParent();
    void SortChildren(std::vector<TJvCustomInspectorItem*>& list);

    TJvCustomInspectorData* data_ = nullptr;
    int displayIndex_ = -1;
    QString displayName_;
    bool droppedDown_ = false;
    bool editCtrlDestroying_ = false;
    QWidget* editCtrl_ = nullptr;
    bool editing_ = false;
    TInspectorItemFlags flags_ = iifVisible;
    int heightFactor_ = 0;
    TJvCustomInspector* inspector_ = nullptr;
    std::vector<TJvCustomInspectorItem*> children_;  // owned
    TJvInspectorListBox* listBox_ = nullptr;
    TJvCustomInspectorItem* parent_ = nullptr;
    int paintGeneration_ = -1;
    bool buttonDown_ = false;
    QRect rects_[iprCount];
    TJvInspectorItemSizing rowSizing_{this};
    TItemSortKind sortKind_ = iskManual;
    bool pressed_ = false;
    int dropDownCount_ = 8;
    int applying_ = 0;
    QString lastEditValue_;
    // The text the editor last refused while it was typed (rows that update as they are
    // typed): applying that same text again shows no second message.
    std::optional<QString> refusedText_;
    bool destroying_ = false;
    bool suppressChange_ = false;
    // Cleared when the item dies, so that code running inside its handlers can tell.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
