/*
 * Filters the events of a container's widget tree and lets a handler decide which ones the
 * receivers still get. Each hooked widget has an entry in hooks_, keyed by its address, that
 * records which tracking and cursor settings were changed, so that Clear can undo exactly those.
 * ChildAdded and ChildPolished events extend the hooks as the tree grows. A widget's destroyed
 * signal removes its entries.
 */
#include "elements/design/DesignMessenger.h"

#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignUtils.h"
#include "elements/faces/KivoInterface.h"
#include "foundation/log/FileLog.h"

#include <QChildEvent>
#include <QEvent>
#include <QMouseEvent>

#include <exception>
#include <utility>

namespace {

bool IsElement(QWidget* widget) { return queryFace<IKIVOElment>(widget) != nullptr; }

// Each of these types carries a QMouseEvent, which the cast in eventFilter relies on.
bool IsMouseEvent(QEvent::Type type) {
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
           type == QEvent::MouseButtonDblClick || type == QEvent::MouseMove;
}

}  // namespace

TJvDesignWinControlHookMessenger::TJvDesignWinControlHookMessenger(TDesignMessageHandler handler)
    : handler_(std::move(handler)) {}

// QObject would drop the filters by itself, but not restore tracking and cursors.
TJvDesignWinControlHookMessenger::~TJvDesignWinControlHookMessenger() { Clear(); }

void TJvDesignWinControlHookMessenger::SetContainer(QWidget* container) {
    if (container == container_) return;
    // Clear also nulls container_, so it has to run before the new one is stored.
    Clear();
    container_ = container;
    if (container_) HookTree(container_, true);
}

// With active false nothing happens; existing hooks stay.
void TJvDesignWinControlHookMessenger::DesignComponent(QWidget* control, bool active) {
    if (active && control && Inside(control)) HookTree(control, true);
}

void TJvDesignWinControlHookMessenger::Clear() {
    for (auto it = hooks_.begin(); it != hooks_.end(); ++it) {
        QWidget* widget = it->widget;
        if (!widget) continue;
        widget->removeEventFilter(this);
        // Drops the destroyed connection as well, else hooking the widget again would leave two of
        // them.
        disconnect(widget, nullptr, this, nullptr);
        if (it->trackingChanged) widget->setMouseTracking(false);
        if (it->cursorChanged) {
            if (it->ownCursor)
                widget->setCursor(*it->ownCursor);
            else
                widget->unsetCursor();
        }
    }
    hooks_.clear();
    reported_.clear();
    container_ = nullptr;
}

void TJvDesignWinControlHookMessenger::ShowCursor(QWidget* widget, Qt::CursorShape shape) {
    if (!widget || !Inside(widget)) return;
    // Hooking first guarantees an entry that remembers the cursor to give back.
    HookOne(widget, true);
    Hook& hook = hooks_[widget];
    if (!hook.cursorChanged) {
        hook.cursorChanged = true;
        // WA_SetCursor tells a cursor of the widget's own from an inherited one. It is saved only
        // at the first change; later the widget carries a cursor set here.
        if (widget->testAttribute(Qt::WA_SetCursor)) hook.ownCursor = widget->cursor();
    }
    // Repeated calls with the same shape cost nothing. An inherited cursor of that shape is still
    // set explicitly, so a change at the parent does not show through.
    if (widget->cursor().shape() != shape || !widget->testAttribute(Qt::WA_SetCursor)) widget->setCursor(shape);
}

bool TJvDesignWinControlHookMessenger::Inside(const QWidget* widget) const {
    return container_ && widget && (widget == container_ || container_->isAncestorOf(widget));
}

void TJvDesignWinControlHookMessenger::HookTree(QWidget* root, bool built) {
    // A hooked widget may have been moved out of the container and still report new children;
    // those stay unhooked.
    if (!Inside(root)) return;
    HookOne(root, built);
    for (QWidget* child : root->findChildren<QWidget*>()) HookOne(child, built);
}

void TJvDesignWinControlHookMessenger::HookOne(QWidget* widget, bool built) {
    auto it = hooks_.find(widget);
    if (it == hooks_.end()) {
        widget->installEventFilter(this);
        Hook hook;
        hook.widget = widget;
        it = hooks_.insert(widget, hook);
        // A freed widget leaves the list before its address can come back.
        connect(widget, &QObject::destroyed, this, [this](QObject* gone) {
            hooks_.remove(gone);
            reported_.remove(gone);
        });
    }
    // A widget that is just joining its parent may still be in its constructor, so it gets only
    // the filter; tracking and the nesting check wait for a pass with built set. They are decided
    // once, so tracking turned on here is not later taken for the widget's own choice.
    if (!built || it->trackingDecided) return;
    it->trackingDecided = true;
    // Without tracking, Qt drops the moves over a widget while no button is down.
    if (!widget->hasMouseTracking()) {
        widget->setMouseTracking(true);
        it->trackingChanged = true;
    }
    ReportNesting(widget);
}

// Logs an element that sits inside another one, naming the nearest enclosing element. Plain
// widgets in between are skipped: an element in a panel inside element A is reported with A, while
// one in a panel placed directly on the container is not reported. reported_ limits this to one
// entry per widget until Clear.
void TJvDesignWinControlHookMessenger::ReportNesting(QWidget* widget) {
    if (widget == container_ || widget->parentWidget() == container_ || !IsElement(widget)) return;
    for (QWidget* p = widget->parentWidget(); p && p != container_; p = p->parentWidget()) {
        if (!IsElement(p)) continue;
        if (reported_.contains(widget)) return;
        reported_.insert(widget, true);
        // Its input still goes to the surface; it moves with the element around it.
        WriteErrorLog(QStringLiteral("设计面板：组件 %1 (%2) 位于组件 %3 (%4) 之内，不单独设计")
                          .arg(widget->objectName(), ElementClassName(widget), p->objectName(), ElementClassName(p)));
        return;
    }
}

bool TJvDesignWinControlHookMessenger::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWidgetType()) return false;
    const QEvent::Type type = event->type();
    if (type == QEvent::ChildAdded || type == QEvent::ChildPolished) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        // ChildAdded hooks early so that no input is missed; ChildPolished comes when the child is
        // constructed and completes the hook.
        if (child && child->isWidgetType()) HookTree(static_cast<QWidget*>(child), type == QEvent::ChildPolished);
        return false;
    }
    auto* widget = static_cast<QWidget*>(watched);
    // A widget taken out of the container keeps no design behaviour.
    if (!Inside(widget)) return false;
    if (!handler_) return false;
    QPoint point(0, 0);
    if (IsMouseEvent(type))
        point = ClientToContainer(widget, static_cast<QMouseEvent*>(event)->position().toPoint(), container_);
    // Exceptions must not travel through Qt's event dispatch, so they end here in the log. After a
    // failure a mouse event counts as taken, while other events go on to the widget.
    try {
        // The handler may delete the receiver, so widget is not used after this call.
        const bool taken = handler_(widget, event, point);
        // Taken input ends here, also where the receiver is gone by now.
        if (taken) event->accept();
        return taken;
    } catch (const std::exception& error) {
        LogException(&error, QStringLiteral("TJvDesignSurface"));
    } catch (...) {
        LogException(nullptr, QStringLiteral("TJvDesignSurface"));
    }
    // The failed action is over; the control must not act on the input instead.
    return IsMouseEvent(type);
}
