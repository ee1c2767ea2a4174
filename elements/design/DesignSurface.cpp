/*
 * Runs design mode by joining three parts around one container: a messenger that feeds widget
 * events into DesignEvent, a controller that receives the mouse and key input, and a selector that
 * holds the frames. SetActive must come before selecting, because AddToSelection ignores requests
 * while inactive. The controller and selector are made once and kept across activations, while
 * each activation makes a new messenger. Widget pointers are QPointers, since the container and
 * overlay can be freed elsewhere. Selection calls fire no OnSelectionChange themselves; SetActive,
 * MakeElement and DropRemovedChild do, and other callers use NotifySelectionChange.
 */
#include "elements/design/DesignSurface.h"

#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignBandOverlay.h"
#include "elements/design/DesignController.h"
#include "elements/design/DesignHandles.h"
#include "elements/design/DesignMessenger.h"
#include "elements/design/DesignNewElement.h"
#include "elements/design/DesignSelector.h"
#include "foundation/log/FileLog.h"

#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <algorithm>
#include <exception>
#include <stdexcept>

TJvDesignSurface::TJvDesignSurface(QWidget* owner) : owner_(owner) {}

// The controller goes first: with controller_ null, DesignEvent returns false for whatever events
// the removal of the frames still raises through the messenger.
TJvDesignSurface::~TJvDesignSurface() {
    // Quietly: no handler is called while the owner goes away.
    controller_.reset();
    selector_.reset();
    messenger_.reset();
    delete overlay_.data();
    // The lambda behind this connection uses members of the surface, so it must not run once they
    // are destroyed.
    disconnect(containerGone_);
}

void TJvDesignSurface::SetContainer(QWidget* container) {
    if (container == container_) return;
    // A running drag refers to the old container's coordinates and controls, so it ends before
    // anything is switched over.
    if (controller_) controller_->CancelDrag();
    if (selector_) {
        selector_->ClearSelection();
        selector_->SetContainer(container);
    }
    delete overlay_.data();
    disconnect(containerGone_);
    container_ = container;
    if (container_) {
        // A container freed while designed takes its frames and hooks with it.
        containerGone_ = connect(container_, &QObject::destroyed, this, [this] {
            if (controller_) controller_->CancelDrag();
            if (selector_) selector_->ClearSelection();
            messenger_.reset();
            active_ = false;
        });
    }
    // While active, design mode stays on and the existing messenger turns to the new container.
    if (messenger_) messenger_->SetContainer(container_);
}

void TJvDesignSurface::EnsureParts() {
    if (!controller_) controller_ = std::make_unique<TJvDesignController>(*this);
    if (!selector_) {
        // Frame windows appear after the container was hooked, so each new frame's edges are
        // handed to the messenger here. The lambda reads messenger_ at call time because the
        // selector outlives the messenger of a single activation.
        selector_ = std::make_unique<TJvDesignSelector>(container_, [this](TJvDesignHandles& frame) {
            if (!messenger_) return;
            for (auto edge :
                 {TJvDesignHandles::Top, TJvDesignHandles::Left, TJvDesignHandles::Right, TJvDesignHandles::Bottom})
                messenger_->DesignComponent(frame.EdgeWindow(edge), active_);
        });
    }
}

void TJvDesignSurface::SetActive(bool on) {
    if (on == active_) return;
    if (on) {
        // The owner is only a fallback; a container set earlier wins. The throw below comes before
        // any part is made and leaves active_ false.
        if (!container_ && owner_) SetContainer(owner_);
        if (!container_)
            throw std::runtime_error(QStringLiteral("%1: %2 is nil")
                                         .arg(QStringLiteral("TJvDesignSurface"), QStringLiteral("Container"))
                                         .toStdString());
        EnsureParts();
        messenger_ = std::make_unique<TJvDesignWinControlHookMessenger>(
            [this](QWidget* receiver, QEvent* event, const QPoint& point) {
                return DesignEvent(receiver, event, point);
            });
        messenger_->SetContainer(container_);
    } else {
        // The drag is cancelled while the selection still exists, and the hooks go before the
        // frames so that removing frame windows sends no events back into DesignEvent.
        if (controller_) controller_->CancelDrag();
        messenger_.reset();
        if (selector_) selector_->ClearSelection();
        delete overlay_.data();
    }
    // Set only after the switch is complete: events raised while hooking are ignored by
    // DesignEvent, and the OnSelectionChange handler already sees the new state.
    active_ = on;
    NotifySelectionChange();
    if (container_) container_->update();
}

// ---- Events -----------------------------------------------------------------------------

bool TJvDesignSurface::DesignEvent(QWidget* receiver, QEvent* event, const QPoint& point) {
    if (!active_ || !controller_ || !selector_) return false;
    switch (event->type()) {
    // Inside a BoundsBatch these events are skipped, as the end of the batch places all frames at
    // once. False is returned so that the control still handles its own event.
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::Show:
    case QEvent::Hide:
        // Bounds changed from outside (the inspector, a loader): the frame follows.
        if (batchDepth_ == 0 && receiver->parentWidget() == container_ && selector_->IsSelected(receiver))
            RefreshHandles();
        return false;
    // Covers children that are deleted as well as those moved to another parent.
    case QEvent::ChildRemoved:
        if (receiver == container_) DropRemovedChild(static_cast<QChildEvent*>(event)->child());
        return false;
    // Qt asks here before it treats a key as a shortcut. Accepting makes the key arrive as a
    // normal KeyPress, so a menu shortcut on the same key does not take it from the design
    // surface.
    case QEvent::ShortcutOverride: {
        auto* key = static_cast<QKeyEvent*>(event);
        if (!TJvDesignController::IsDesignKey(key->key(), key->modifiers())) return false;
        key->accept();
        return true;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        return controller_->KeyDown(key->key(), key->modifiers());
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // A held key is one key up, at its end.
        if (key->isAutoRepeat()) return false;
        return controller_->KeyUp(key->key(), key->modifiers());
    }
    case QEvent::MouseMove: controller_->MouseMove(receiver, point); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        // The second press of a double click is a press like the first.
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        controller_->MouseDown(point, mouse->modifiers());
        return true;
    }
    case QEvent::MouseButtonRelease: {
        auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() != Qt::LeftButton) return false;
        controller_->MouseUp(point);
        return true;
    }
    default: return false;
    }
}

// Frames of freed controls go first. A child that is still selected after that was taken off the
// container alive, and loses its frame too. Handlers are told once, and only if the selection
// really changed.
void TJvDesignSurface::DropRemovedChild(QObject* child) {
    bool changed = selector_->DropDeadFrames();
    if (child && child->isWidgetType() && selector_->IsSelected(child)) {
        selector_->RemoveFromSelection(static_cast<QWidget*>(child));
        changed = true;
    }
    if (changed) NotifySelectionChange();
}

// ---- Adding -----------------------------------------------------------------------------

QWidget* TJvDesignSurface::AddComponent() { return MakeElement(false); }

QWidget* TJvDesignSurface::CreateComponent() { return MakeElement(true); }

QWidget* TJvDesignSurface::MakeElement(bool textBeforeParent) {
    if (!container_ || addClassName_.isEmpty()) return nullptr;
    // A copy, because addClassName_ may change while the maker or a handler runs.
    const QString className = addClassName_;
    std::unique_ptr<QWidget> made;
    try {
        if (maker_) made.reset(maker_(className, textBeforeParent ? nullptr : container_.data()));
    } catch (const std::exception& error) {
        LogException(&error, QStringLiteral("TJvDesignSurface: ") + className);
    } catch (...) {
        LogException(nullptr, QStringLiteral("TJvDesignSurface: ") + className);
    }
    if (!made) {
        // Kept, the name would turn every later press into another failed add.
        WriteErrorLog(QStringLiteral("设计面板：无法创建类名为 %1 的组件").arg(className));
        addClassName_.clear();
        return nullptr;
    }
    made->setObjectName(DesignUniqueName(container_, className));
    if (textBeforeParent) InitElementText(made.get());
    // Read before setParent, which hides the widget. A fresh widget counts as hidden too, so the
    // explicit flag is what tells a control the maker hid on purpose from one that was never
    // shown.
    const bool keptHidden = made->testAttribute(Qt::WA_WState_ExplicitShowHide) && made->isHidden();
    // Never inside the control under the mouse: elements do not hold elements.
    if (made->parentWidget() != container_) made->setParent(container_);
    // Each side falls back on its own: a plain click at 40, 20 with a 0 x 0 drag gives a 100 x 24
    // element the bounds 40, 20, 100, 24.
    const QRect drag = controller_ ? controller_->DragRect() : QRect();
    made->setGeometry(drag.x(), drag.y(), drag.width() > 0 ? drag.width() : made->width(),
                      drag.height() > 0 ? drag.height() : made->height());
    if (!keptHidden) made->show();
    // The container now owns the element as its Qt parent. Parenting also has to precede
    // SelectControl, since CanSelect refuses anything that is not on the container.
    QWidget* control = made.release();
    if (active_) SelectControl(control);
    if (!textBeforeParent) InitElementText(control);
    if (messenger_) messenger_->DesignComponent(control, active_);
    NotifySelectionChange();
    NotifyChange();
    // Emptied last, so both handlers can still read which class was added; a name they set
    // themselves is dropped.
    addClassName_.clear();
    return control;
}

// ---- Selection --------------------------------------------------------------------------

bool TJvDesignSurface::IsDesignable(const QWidget* widget) const {
    // The container's child list also holds the frames' edge windows and the band overlay, which
    // must never be selected, framed or caught by a band.
    return widget && container_ && widget->parentWidget() == container_ && !widget->isWindow() &&
           !IsDesignHandleWindow(widget) && !IsDesignBandOverlay(widget);
}

bool TJvDesignSurface::CanSelect(QWidget* control) const {
    // The container passes as well, which is how the page itself gets selected.
    if (control == container_ || IsDesignable(control)) return true;
    if (container_ && container_->isAncestorOf(control))
        WriteErrorLog(QStringLiteral("设计面板：%1 (%2) 位于另一组件之内，不能单独选中")
                          .arg(control->objectName(), ElementClassName(control)));
    else
        WriteErrorLog(QStringLiteral("设计面板：%1 (%2) 不在设计面板上，不能选中")
                          .arg(control->objectName(), ElementClassName(control)));
    return false;
}

QList<QWidget*> TJvDesignSurface::GetSelected() const { return selector_ ? selector_->Selected() : QList<QWidget*>(); }

// Null entries and objects that are not widgets are skipped, and a refused control is logged
// without stopping the rest.
void TJvDesignSurface::Select(const QList<QObject*>& objects) {
    ClearSelection();
    for (QObject* object : objects)
        if (object && object->isWidgetType()) AddToSelection(static_cast<QWidget*>(object));
}

void TJvDesignSurface::SelectControl(QWidget* control) {
    ClearSelection();
    if (control) AddToSelection(control);
}

void TJvDesignSurface::AddToSelection(QWidget* control) {
    // Checked before active_, so a null control throws even when design mode is off.
    if (!control) throw std::invalid_argument("Cannot add a nil selection.");
    if (!active_ || !CanSelect(control)) return;
    EnsureParts();
    selector_->AddToSelection(control);
}

void TJvDesignSurface::ClearSelection() {
    if (selector_) selector_->ClearSelection();
}

int TJvDesignSurface::SelectedCount() const { return selector_ ? selector_->Count() : 0; }

QWidget* TJvDesignSurface::SelectedControl(int index) const {
    return selector_ ? selector_->Selection(index) : nullptr;
}

bool TJvDesignSurface::IsSelected(const QObject* control) const { return selector_ && selector_->IsSelected(control); }

void TJvDesignSurface::SelectInRect(const QRect& rect) {
    ClearSelection();
    // The old selection is already gone here, so an empty band deselects everything.
    if (!container_ || rect.isEmpty()) return;
    // A copy: every selected control adds its frame windows to the container.
    const QObjectList children = container_->children();
    for (QObject* child : children) {
        if (!child->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(child);
        if (IsDesignable(widget) && !widget->isHidden() && widget->geometry().intersects(rect)) AddToSelection(widget);
    }
}

// Walking up ends at the container. As only its direct children can be selected, the usual step is
// from an element to the page.
void TJvDesignSurface::SelectParentOfSelection() {
    QWidget* first = SelectedControl(0);
    if (!first || first == container_) return;
    QWidget* parent = first->parentWidget();
    if (parent && (parent == container_ || container_->isAncestorOf(parent))) SelectControl(parent);
}

// ---- Changes ----------------------------------------------------------------------------

void TJvDesignSurface::MoveSelected(int dx, int dy) {
    bool moved = false;
    {
        // The inner block ends the batch before NotifyChange, so the frames already sit at the new
        // bounds when the OnChange handler runs.
        const BoundsBatch batch(*this);
        for (QWidget* control : GetSelected()) {
            if (control == container_) continue;
            control->move(control->pos() + QPoint(dx, dy));
            moved = true;
        }
    }
    if (moved) NotifyChange();
}

void TJvDesignSurface::ResizeSelected(int dx, int dy) {
    bool sized = false;
    {
        const BoundsBatch batch(*this);
        for (QWidget* control : GetSelected()) {
            if (control == container_) continue;
            // A control 10 pixels wide with dx -16 would get -6 and is held at 1, so it stays
            // visible and can be gripped again.
            control->resize(std::max(1, control->width() + dx), std::max(1, control->height() + dy));
            sized = true;
        }
    }
    if (sized) NotifyChange();
}

// When the handler frees the controls, the container's ChildRemoved event brings DropRemovedChild
// to clear their frames.
void TJvDesignSurface::DeleteSelected() {
    if (SelectedCount() > 0 && OnDelete) OnDelete(this);
}

void TJvDesignSurface::RefreshHandles() {
    if (!selector_) return;
    selector_->DropDeadFrames();
    selector_->UpdateFrames();
}

void TJvDesignSurface::NotifyChange() {
    if (OnChange) OnChange(this);
}

void TJvDesignSurface::NotifySelectionChange() {
    if (OnSelectionChange) OnSelectionChange(this);
}

void TJvDesignSurface::AskAddClass() {
    if (OnGetAddClass) OnGetAddClass(this, addClassName_);
}

// ---- Hit tests --------------------------------------------------------------------------

QWidget* TJvDesignSurface::ControlAtPoint(const QPoint& point) const {
    if (!container_) return nullptr;
    const QObjectList& children = container_->children();
    // The last child lies on top.
    for (auto it = children.crbegin(); it != children.crend(); ++it) {
        if (!(*it)->isWidgetType()) continue;
        auto* widget = static_cast<QWidget*>(*it);
        // isHidden asks for the widget's own state, so the test also works while the page is not
        // on screen. The overlay is passed over because it only draws feedback.
        if (widget->isWindow() || widget->isHidden() || IsDesignBandOverlay(widget)) continue;
        if (!widget->geometry().contains(point)) continue;
        if (IsDesignHandleWindow(widget)) {
            // A frame window without a living control is ignored, and the search goes on with what
            // lies below it.
            if (QWidget* framed = selector_ ? selector_->HandleOwner(widget) : nullptr) return framed;
            continue;
        }
        return widget;
    }
    return container_;
}

Qt::CursorShape TJvDesignSurface::CursorAtPoint(const QPoint& point) const {
    if (!selector_ || selector_->Count() == 0) return Qt::ArrowCursor;
    return selector_->CursorAt(point, ControlAtPoint(point));
}

int TJvDesignSurface::HandleAtPoint(const QPoint& point) const { return selector_ ? selector_->HitRect(point) : 0; }

// ---- Feedback ---------------------------------------------------------------------------

TDesignBandOverlay* TJvDesignSurface::Overlay() const { return overlay_; }

void TJvDesignSurface::ShowFeedback(const QList<QRect>& outlines) {
    if (!container_) return;
    // Made at the first feedback and then reused; HideFeedback only empties it. It is deleted when
    // the container changes or design mode ends.
    if (!overlay_) overlay_ = new TDesignBandOverlay(container_);
    overlay_->SetOutlines(outlines);
}

void TJvDesignSurface::HideFeedback() {
    if (overlay_) overlay_->ClearOutlines();
}

void TJvDesignSurface::ShowCursorAt(QWidget* receiver, const QPoint& point) {
    if (!container_ || !messenger_) return;
    // The cursor shows from the widget under the mouse, which may be a part of a control.
    QWidget* target = container_->childAt(point);
    messenger_->ShowCursor(target ? target : receiver, CursorAtPoint(point));
}
