#pragma once
// The property grid: a custom-painted list of items in two columns (name | value)
// separated by a draggable divider. Items form a tree under a hidden root; the
// listed rows are rebuilt from the tree once per BeginUpdate/EndUpdate. One row is
// selected at a time and carries the in-place editor. Rows are painted by a painter
// object, never by widgets of their own.
#include "designer/inspector/JvInspectorItem.h"

#include <QAbstractScrollArea>
#include <QPixmap>
#include <QString>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

class TPersistent;
class TJvInspectorPainter;
class TJvCustomInspector;

// Errors of the grid and its painters.
class EJvInspector : public std::runtime_error {
public:
    explicit EJvInspector(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// Runs an event handler's work; an exception is shown to the user (a refused value)
// and never leaves the handler into the event loop.
void GuardInspectorEvent(const std::function<void()>& work);

enum TJvInspectorStyle { isBorland = 0, isDotNet = 1, isItemPainter = 2 };

using TInspectorDataEvent = std::function<void(TJvCustomInspector* sender, TJvCustomInspectorData* data)>;
using TInspectorItemBeforeCreateEvent =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorData* data, TJvInspectorItemClass& itemClass)>;
using TInspectorItemEvent = std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item)>;
using TInspectorItemBeforeSelectEvent =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* newItem, bool& allow)>;
using TInspectorNotifyEvent = std::function<void(TJvCustomInspector* sender)>;
using TInspectorValueChangingEvent =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item, QString& newValue, bool& allowChange)>;
using TInspectorValueErrorEvent =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item, const std::exception& error)>;
using TOnJvInspectorItemEdit =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item, QString& displayStr)>;
using TInspectorBeforeEditEvent =
    std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item, QWidget* edit)>;
using TInspectorEditorContextPopupEvent = std::function<void(QWidget* editor, const QPoint& pos, bool& handled)>;
using TInspectorEditorKeyEvent = std::function<void(TJvCustomInspector* sender, int& key, Qt::KeyboardModifiers shift)>;
using TInspectorEditorKeyPressEvent = std::function<void(TJvCustomInspector* sender, QString& text)>;
using TOnJvInspectorMouseDown = std::function<void(TJvCustomInspector* sender, TJvCustomInspectorItem* item,
                                                   Qt::MouseButton button, Qt::KeyboardModifiers shift, int x, int y)>;

class TJvCustomInspector : public QAbstractScrollArea {
    Q_OBJECT
public:
    explicit TJvCustomInspector(QWidget* parent = nullptr);
    ~TJvCustomInspector() override;

    // ---- filling ----
    // BeginUpdate; selection cleared; every child of the root deleted; EndUpdate.
    void ClearItems();
    // Rows for the published properties of instance (all kinds but unknown and method),
    // under a new category named caption, or under the root when caption is empty.
    void AddObject(TPersistent* instance, const QString& caption = {}, bool expanded = true);
    // Structure changes between these cost one rebuild when the last lock ends.
    int BeginUpdate();
    int EndUpdate();
    int LockCount() const { return lockCount_; }
    void SetLockCount(int value);

    // ---- items and selection ----
    TJvCustomInspectorItem* Root() const { return root_.get(); }
    TJvCustomInspectorItem* Selected() const;
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index);
    void SelectItem(TJvCustomInspectorItem* item);
    // The selected item, or the item of the selected column of a compound item.
    virtual TJvCustomInspectorItem* FocusedItem() const;
    int TopIndex() const { return topIndex_; }
    void SetTopIndex(int index);
    int VisibleCount() const { return static_cast<int>(visible_.size()); }
    TJvCustomInspectorItem* VisibleItems(int index) const;
    int VisibleIndex(const TJvCustomInspectorItem* item) const;
    void ScrollInView(TJvCustomInspectorItem* item);

    // ---- geometry ----
    int RowTop(int index) const;
    int RowAtY(int y) const;
    int ItemAtPoint(int x, int y, QRect* rect = nullptr) const;
    int LastFullyVisibleIndex() const;
    QRect GetButtonRect(int index) const;
    QRect GetPaintRect() const;
    QRect GetItemRect(const TJvCustomInspectorItem* item) const;
    int VisibleHeight() const;
    void CalcBands();
    const std::vector<int>& BandStarts() const;
    int BandIndexOf(int index) const;
    int ClientWidth() const;
    int ClientHeight() const;
    int NextPaintGeneration() { return ++paintGeneration_; }
    int PaintGeneration() const { return paintGeneration_; }

    // ---- appearance ----
    int Divider() const { return divider_; }
    void SetDivider(int value);
    int DividerAbs() const;
    void SetDividerAbs(int value);
    bool RelativeDivider() const { return relativeDivider_; }
    void SetRelativeDivider(bool value);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int value);
    int BandWidth() const { return bandWidth_; }
    void SetBandWidth(int value);
    bool UseBands() const { return useBands_; }
    void SetUseBands(bool value);
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool value);
    bool WantTabs() const { return wantTabs_; }
    void SetWantTabs(bool value) { wantTabs_ = value; }
    bool AutoComplete() const { return autoComplete_; }
    void SetAutoComplete(bool value) { autoComplete_ = value; }
    bool AutoDropDown() const { return autoDropDown_; }
    void SetAutoDropDown(bool value) { autoDropDown_ = value; }
    const QPixmap& ExpandButton() const { return expandButton_; }
    void SetExpandButton(const QPixmap& value);
    const QPixmap& CollapseButton() const { return collapseButton_; }
    void SetCollapseButton(const QPixmap& value);
    TJvInspectorStyle Style() const { return style_; }
    void SetStyle(TJvInspectorStyle value);
    // An outside painter (not owned); linking one switches Style to isItemPainter.
    TJvInspectorPainter* Painter() const { return painter_; }
    void SetPainter(TJvInspectorPainter* value);
    // A linked painter is being freed elsewhere: the grid forgets it.
    void PainterFreed(TJvInspectorPainter* painter);
    // The painter that draws: Painter for isItemPainter, else the style painter.
    TJvInspectorPainter* ActivePainter() const;
    // The grid or the selected item's editor has the focus.
    bool Focused() const;
    bool Destroying() const { return destroying_; }

    // ---- invalidation ----
    void InvalidateItems();
    void InvalidateList();
    void InvalidateHeight();
    void ItemSortChanged(TJvCustomInspectorItem* item);
    void RebuildVisibleList();
    void RemovePendingItem(TJvCustomInspectorItem* item);
    void RemoveVisibleItem(TJvCustomInspectorItem* item);
    void UpdateScrollBars();
    // Closes the selected item's value list without applying (the application lost
    // the active state).
    void DeactivateSelected();

    // ---- events fired by the data layer and the items ----
    void DoAfterDataCreate(TJvCustomInspectorData* data);
    void DoAfterItemCreate(TJvCustomInspectorItem* item);
    void DoBeforeItemCreate(TJvCustomInspectorData* data, TJvInspectorItemClass& itemClass);
    bool DoBeforeSelection(TJvCustomInspectorItem* newItem);
    void DoDataValueChanged(TJvCustomInspectorData* data);
    void DoItemSelected();
    void DoItemValueChanged(TJvCustomInspectorItem* item);
    bool DoItemValueChanging(TJvCustomInspectorItem* item, QString& newValue);
    bool DoItemValueError(TJvCustomInspectorItem* item, const std::exception& error);

    TInspectorDataEvent AfterDataCreate;
    TInspectorItemBeforeCreateEvent BeforeItemCreate;
    TInspectorItemEvent AfterItemCreate;  // the designer's item hook
    TInspectorItemBeforeSelectEvent BeforeSelection;
    TInspectorDataEvent OnDataValueChanged;
    TInspectorNotifyEvent OnItemSelected;
    TInspectorItemEvent OnItemValueChanged;
    TInspectorValueChangingEvent OnItemValueChanging;
    TInspectorValueErrorEvent OnItemValueError;
    TInspectorItemEvent OnItemDoubleClicked;
    TOnJvInspectorItemEdit OnItemEdit;
    TInspectorBeforeEditEvent BeforeEdit;
    TInspectorEditorContextPopupEvent OnEditorContextPopup;
    TInspectorEditorKeyEvent OnEditorKeyDown;
    TInspectorEditorKeyPressEvent OnEditorKeyPress;
    TInspectorEditorKeyEvent OnEditorKeyUp;
    TOnJvInspectorMouseDown OnEditorMouseDown;

    // The shift keys held at the last mouse press on the grid (items' MouseDown lacks them).
    Qt::KeyboardModifiers MouseDownShift() const { return mouseDownShift_; }

    // Counts rebuilds of the listed rows (for callers that batch their changes).
    int RebuildCount() const { return rebuildCount_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    bool viewportEvent(QEvent* event) override;

private:
    void HandleKey(int& key, Qt::KeyboardModifiers shift);
    void HandleMouseDown(QMouseEvent* event, bool doubleClick);
    // Left and Right (and Tab with WantTabs) move between the columns of a compound
    // row before they move to the neighbouring row.
    void SelectPreviousColumnOrRow();
    void SelectNextColumnOrRow();
    void OnScrollAction(int action);
    int WidthBasis() const;
    void SizeBandTo(int x);

    std::unique_ptr<TJvCustomInspectorItem> root_;
    std::vector<TJvCustomInspectorItem*> visible_;
    int selectedIndex_ = -1;
    int topIndex_ = 0;
    int divider_ = 75;
    bool relativeDivider_ = false;
    int itemHeight_ = 16;
    int bandWidth_ = 150;
    bool useBands_ = false;
    std::vector<int> bandStartsWithBar_;
    std::vector<int> bandStartsWithoutBar_;
    mutable int visibleHeight_ = 0;
    int lockCount_ = 0;
    bool rebuildPending_ = false;
    std::vector<TJvCustomInspectorItem*> pendingItems_;
    int paintGeneration_ = 0;
    bool draggingDivider_ = false;
    int dividerDragBandX_ = 0;
    bool rowSizing_ = false;
    TJvCustomInspectorItem* rowSizingItem_ = nullptr;
    bool bandSizing_ = false;
    int bandSizingBand_ = 0;
    bool mouseSelecting_ = false;
    TJvInspectorStyle style_ = isBorland;
    std::unique_ptr<TJvInspectorPainter> stylePainter_;
    TJvInspectorPainter* painter_ = nullptr;
    bool styleChanging_ = false;
    bool readOnly_ = false;
    bool wantTabs_ = false;
    bool autoComplete_ = true;
    bool autoDropDown_ = false;
    QPixmap expandButton_;
    QPixmap collapseButton_;
    bool destroying_ = false;
    bool settingScrollBars_ = false;
    int rebuildCount_ = 0;
    Qt::KeyboardModifiers mouseDownShift_;

    friend class TJvCustomInspectorItem;
};

// The grid as the designer places it.
class TJvInspector : public TJvCustomInspector {
    Q_OBJECT
public:
    using TJvCustomInspector::TJvCustomInspector;
};

class TKIVOPInspector : public TJvInspector {
    Q_OBJECT
public:
    using TJvInspector::TJvInspector;
};
