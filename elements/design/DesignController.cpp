/*
 * Carries each press from MouseDown to either MouseUp or CancelDrag, and answers the design keys.
 * MouseDown settles the drag mode, the clicked control and the mouse tool; MouseMove feeds the
 * tool; MouseUp finishes it and applies the result to the surface. mouseIsDown_ guards this order,
 * so a release or cancel without a press does nothing. EndPress serves both ways out and gives
 * back the layout held during the press.
 */
#include "elements/design/DesignController.h"

#include "elements/design/DesignHandles.h"
#include "elements/design/DesignMouseTools.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/DesignUtils.h"

#include <QLayout>

TJvDesignController::TJvDesignController(TJvDesignSurface& surface) : surface_(surface) {}

// A drag still in progress makes CancelDrag call the surface, so the surface must still be usable
// at this point.
TJvDesignController::~TJvDesignController() { CancelDrag(); }

bool TJvDesignController::IsDesignKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool arrow = key == Qt::Key_Left || key == Qt::Key_Right || key == Qt::Key_Up || key == Qt::Key_Down;
    // Control is tested before Shift, as in KeyDown and KeyUp, so Ctrl+Shift+arrow counts as a
    // Control key. Shift+Delete is not claimed.
    if (modifiers & Qt::ControlModifier) return arrow || key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_V;
    if (modifiers & Qt::ShiftModifier) return arrow;
    return key == Qt::Key_Escape || key == Qt::Key_Delete;
}

bool TJvDesignController::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    keyShift_ = modifiers;
    int dx = 0;
    int dy = 0;
    switch (key) {
    case Qt::Key_Left: dx = -1; break;
    case Qt::Key_Right: dx = 1; break;
    case Qt::Key_Up: dy = -1; break;
    case Qt::Key_Down: dy = 1; break;
    // Escape and Delete end here because they act on the release, in KeyUp; the arrows act on the
    // press.
    default: return false;
    }
    if (modifiers & Qt::ControlModifier)
        surface_.MoveSelected(dx, dy);
    else if (modifiers & Qt::ShiftModifier)
        surface_.ResizeSelected(dx, dy);
    else
        return false;
    surface_.RefreshHandles();
    return true;
}

bool TJvDesignController::KeyUp(int key, Qt::KeyboardModifiers modifiers) {
    // The modifiers of the last press count along with those of this release, and serve one
    // release only. A Delete pressed with Shift and released next without it therefore deletes
    // nothing.
    const Qt::KeyboardModifiers shift = keyShift_ | modifiers;
    keyShift_ = {};
    bool handled = false;
    if (shift & Qt::ControlModifier) {
        handled = key == Qt::Key_C || key == Qt::Key_X || key == Qt::Key_V;
    } else if (shift & Qt::ShiftModifier) {
        handled = false;
    } else if (key == Qt::Key_Escape) {
        surface_.SelectParentOfSelection();
        handled = true;
    } else if (key == Qt::Key_Delete) {
        surface_.DeleteSelected();
        handled = true;
    }
    if (handled) surface_.RefreshHandles();
    return handled;
}

void TJvDesignController::MouseDown(const QPoint& point, Qt::KeyboardModifiers modifiers) {
    QWidget* container = surface_.Container();
    // A second press during a drag is ignored, so the running tool and the held layout are not
    // replaced.
    if (!container || mouseIsDown_) return;
    // Keys go to the page from the first click on; the selection stays as it is.
    if (!container->hasFocus() && container->focusPolicy() != Qt::NoFocus && container->isEnabled() &&
        container->isVisible())
        container->setFocus(Qt::MouseFocusReason);
    // The pressed widget keeps the mouse until the release (Qt's implicit grab), and every
    // widget on the page reports to the surface.
    mouseIsDown_ = true;

    // These defaults stand when Control is held: the press then starts a band even on top of a
    // control or a handle.
    hitCode_ = kHitNone;
    dragMode_ = TDesignDragMode::Band;
    clicked_ = nullptr;
    if (!(modifiers & Qt::ControlModifier)) {
        QWidget* first = surface_.SelectedControl(0);
        // Handles are tried before controls, so a handle lying over a neighbouring control still
        // sizes the first selected one.
        const int hit = first && first != container ? surface_.HandleAtPoint(point) : kHitNone;
        if (hit != kHitNone) {
            hitCode_ = hit;
            clicked_ = first;
            dragMode_ = TDesignDragMode::Size;
        } else {
            QWidget* at = surface_.ControlAtPoint(point);
            clicked_ = at == container ? nullptr : at;
            // The surface has to be asked before the class name is read. A pending class wins over
            // Move, so a press on an existing control then creates instead of dragging it.
            surface_.AskAddClass();
            if (!surface_.AddClassName().isEmpty())
                dragMode_ = TDesignDragMode::Create;
            else if (clicked_)
                dragMode_ = TDesignDragMode::Move;
        }
    }
    if (!clicked_) clicked_ = container;
    // An active layout could put the control back in place during the drag, so it is switched off
    // until EndPress. One already disabled is not held and so is not enabled afterwards.
    if (QWidget* parent = clicked_->parentWidget(); parent && parent->layout() && parent->layout()->isEnabled()) {
        heldLayout_ = parent->layout();
        heldLayout_->setEnabled(false);
    }

    switch (dragMode_) {
    case TDesignDragMode::Move:
        // Without Shift, pressing a control that is already selected leaves the selection alone,
        // so a group can be dragged by any of its members.
        if (modifiers & Qt::ShiftModifier)
            surface_.AddToSelection(clicked_);
        else if (!surface_.IsSelected(clicked_))
            surface_.SelectControl(clicked_);
        tool_ = std::make_unique<TJvDesignMover>(surface_);
        break;
    case TDesignDragMode::Size:
        if (!surface_.IsSelected(clicked_)) surface_.SelectControl(clicked_);
        tool_ = std::make_unique<TJvDesignSizer>(surface_, hitCode_);
        break;
    // Band and Create share the banding tool and part only in MouseUp, where one selects in the
    // rectangle and the other adds a component.
    default:
        surface_.ClearSelection();
        tool_ = std::make_unique<TJvDesignBander>(surface_);
        break;
    }
    tool_->MouseDown(point);
}

void TJvDesignController::MouseMove(QWidget* receiver, const QPoint& point) {
    if (mouseIsDown_) {
        if (tool_) tool_->MouseMove(point);
    } else {
        surface_.ShowCursorAt(receiver, point);
    }
}

void TJvDesignController::MouseUp(const QPoint& point) {
    if (!mouseIsDown_) return;
    EndPress();
    // The press state moves into locals before the tool runs, so the controller is already idle if
    // the tool throws or a call comes back in. The QPointer copy reads as null should the clicked
    // control be deleted meanwhile.
    std::unique_ptr<TJvDesignMouseTool> tool = std::move(tool_);
    const TDesignDragMode mode = dragMode_;
    dragMode_ = TDesignDragMode::None;
    const QPointer<QWidget> clicked = clicked_;
    clicked_ = nullptr;
    if (tool) {
        try {
            tool->MouseUp(point);
        } catch (...) {
            // The rectangle is recorded even on failure; the selecting, adding and notifying below
            // are then skipped.
            dragRect_ = NormalizeRect(tool->DragRect());
            throw;
        }
        dragRect_ = NormalizeRect(tool->DragRect());
    }
    if (mode == TDesignDragMode::Create) {
        // A class that could not be made leaves the selection empty: say so.
        if (!surface_.AddComponent()) surface_.NotifySelectionChange();
    } else {
        if (mode == TDesignDragMode::Band) surface_.SelectInRect(dragRect_);
        surface_.NotifySelectionChange();
    }
    if (clicked && surface_.IsSelected(clicked)) surface_.RefreshHandles();
}

void TJvDesignController::CancelDrag() {
    if (!mouseIsDown_) return;
    EndPress();
    // The tool is dropped without its MouseUp, so its result is not applied; HideFeedback then
    // removes what is left on the surface.
    tool_.reset();
    dragMode_ = TDesignDragMode::None;
    clicked_ = nullptr;
    surface_.HideFeedback();
}

void TJvDesignController::EndPress() {
    mouseIsDown_ = false;
    // The layout may have been deleted during the press, in which case the QPointer is null.
    // Enabling alone does not lay out again, so activate() does it at once where needed.
    if (heldLayout_) {
        heldLayout_->setEnabled(true);
        heldLayout_->activate();
    }
    heldLayout_ = nullptr;
}
