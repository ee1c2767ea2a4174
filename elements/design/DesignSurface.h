#pragma once
// The design surface: while active it turns the children of its container (the design
// panel of a template page) into an editing area. A left press selects the control under
// the mouse and frames it with grips; dragging moves the selection, sizes the framed
// control by a grip, or pulls a band that selects the controls it touches; with a class
// to add (asked from OnGetAddClass at every press) the band gives a new element its
// bounds. Ctrl+arrows move the selection by a pixel, Shift+arrows size it, Esc selects
// the page, Delete asks OnDelete. Controls are changed once, at mouse up; during a drag
// only outlines on an overlay move.
//
// The surface works on any direct child of its container and knows elements only to
// keep them apart: a new element always goes onto the container, and an element inside
// another element is never selected on its own (refused with a line in the error log).
// Elements are made by an element maker that the owner hands in, by class name.
#include "foundation/base/NotifyEvent.h"

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>

class QEvent;
class TDesignBandOverlay;
class TJvDesignController;
class TJvDesignSelector;
class TJvDesignWinControlHookMessenger;

// Asked for the class to create at a press: sets ioClass to a class name, or leaves it.
using TJvDesignGetAddClassEvent = std::function<void(QObject* sender, QString& ioClass)>;
// Makes a control of the named class with the given parent (nullptr: none yet); nullptr
// when it knows no such class. The caller owns what it returns.
using TDesignElementMaker = std::function<QWidget*(const QString& className, QWidget* parent)>;

class TJvDesignSurface : public QObject {
    Q_OBJECT
public:
    // owner: the control that carries the surface; it becomes the container when none is
    // set at activation.
    explicit TJvDesignSurface(QWidget* owner = nullptr);
    ~TJvDesignSurface() override;

    QWidget* Owner() const { return owner_; }
    QWidget* Container() const { return container_; }
    void SetContainer(QWidget* container);

    bool Active() const { return active_; }
    // Switches design mode (nothing when unchanged). On: hooks the container and
    // everything below it; throws std::runtime_error "TJvDesignSurface: Container is
    // nil" without a container. Off: unhooks and clears the selection. Either way
    // OnSelectionChange fires and the container repaints.
    void SetActive(bool on);

    // The class of the element to create at the next add; empty: none.
    QString AddClassName() const { return addClassName_; }
    void SetAddClassName(const QString& className) { addClassName_ = className; }
    const TDesignElementMaker& ElementMaker() const { return maker_; }
    void SetElementMaker(TDesignElementMaker maker) { maker_ = std::move(maker); }

    // Bounds changed by the surface.
    TNotifyEvent OnChange;
    TJvDesignGetAddClassEvent OnGetAddClass;
    TNotifyEvent OnSelectionChange;
    // The Delete key was released with a selection; the surface removes nothing itself.
    TNotifyEvent OnDelete;

    // Makes an element of AddClassName on the container over the last drag rectangle (a
    // zero width or height takes the element's own), names it, resets its text, selects
    // it alone, fires OnSelectionChange and OnChange and empties AddClassName. A class
    // the maker does not know creates nothing (logged) and also empties AddClassName.
    // Returns the element or nullptr.
    QWidget* AddComponent();
    // The same for the template loader: the text is reset before the element is parented.
    QWidget* CreateComponent();

    // ---- Selection (only while active) -------------------------------------------------
    QList<QWidget*> GetSelected() const;
    // Clears the selection, then selects every object of the list that is a control.
    void Select(const QList<QObject*>& objects);
    // Clears the selection, then selects the control when there is one.
    void SelectControl(QWidget* control);
    // Throws std::invalid_argument "Cannot add a nil selection." for nullptr. The
    // container and its direct children can be selected; anything else is refused with
    // a line in the error log.
    void AddToSelection(QWidget* control);
    void ClearSelection();
    int SelectedCount() const;
    QWidget* SelectedControl(int index) const;
    bool IsSelected(const QObject* control) const;
    // Selects (in their order on the container) the children the rectangle touches.
    void SelectInRect(const QRect& rect);
    // Selects the parent of the first selected control, when it is the container or lies
    // inside it (no OnSelectionChange).
    void SelectParentOfSelection();

    // ---- Changes -----------------------------------------------------------------------
    // Moves every selected control (the container never moves); OnChange.
    void MoveSelected(int dx, int dy);
    // Makes every selected control wider or taller by the amounts, never below 1 pixel;
    // OnChange.
    void ResizeSelected(int dx, int dy);
    // OnDelete, when a control is selected and there is a handler.
    void DeleteSelected();
    // Places the frames again.
    void RefreshHandles();
    void NotifyChange();
    void NotifySelectionChange();
    // Lets OnGetAddClass fill AddClassName.
    void AskAddClass();

    // ---- Hit tests (container coordinates) ------------------------------------------------
    // The direct child of the container at the point, a frame window counting as the
    // control it frames; the container when there is none.
    virtual QWidget* ControlAtPoint(const QPoint& point) const;
    // Sizing cursors over the first selected control's grips, the hand over its body,
    // the arrow elsewhere.
    virtual Qt::CursorShape CursorAtPoint(const QPoint& point) const;
    // The grip of the first selected control under the point (hit codes of
    // DesignHandles.h; 0 none).
    virtual int HandleAtPoint(const QPoint& point) const;

    // ---- Parts, for the controller and the mouse tools -----------------------------------
    TJvDesignController* Controller() const { return controller_.get(); }
    TJvDesignSelector* Selector() const { return selector_.get(); }
    TJvDesignWinControlHookMessenger* Messenger() const { return messenger_.get(); }
    TDesignBandOverlay* Overlay() const;
    void ShowFeedback(const QList<QRect>& outlines);
    void HideFeedback();
    void ShowCursorAt(QWidget* receiver, const QPoint& point);

    // Geometry changes inside a batch place the frames once, at its end.
    class BoundsBatch {
    public:
        explicit BoundsBatch(TJvDesignSurface& surface) : surface_(surface) { ++surface_.batchDepth_; }
        ~BoundsBatch() {
            if (--surface_.batchDepth_ == 0) surface_.RefreshHandles();
        }
        BoundsBatch(const BoundsBatch&) = delete;
        BoundsBatch& operator=(const BoundsBatch&) = delete;

    private:
        TJvDesignSurface& surface_;
    };

private:
    bool DesignEvent(QWidget* receiver, QEvent* event, const QPoint& point);
    bool IsDesignable(const QWidget* widget) const;
    bool CanSelect(QWidget* control) const;
    QWidget* MakeElement(bool textBeforeParent);
    void EnsureParts();
    void DropRemovedChild(QObject* child);

    QPointer<QWidget> owner_;
    QPointer<QWidget> container_;
    bool active_ = false;
    QString addClassName_;
    TDesignElementMaker maker_;
    std::unique_ptr<TJvDesignController> controller_;
    std::unique_ptr<TJvDesignSelector> selector_;
    std::unique_ptr<TJvDesignWinControlHookMessenger> messenger_;
    QPointer<TDesignBandOverlay> overlay_;
    int batchDepth_ = 0;
    QMetaObject::Connection containerGone_;
};
