/*
 * Carries out the three kinds of drag: moving the selected controls, drawing a band and resizing
 * the first selected control. MouseDown must come first, since it sets the start point from which
 * each later position is measured. Moves only change outlines shown through the surface; the
 * release hides them, and the mover and sizer then set geometry inside a BoundsBatch and call
 * NotifyChange after it closes. The sizer inherits the bander's flow and replaces the rectangle,
 * its coordinate base and the release.
 */
#include "elements/design/DesignMouseTools.h"

#include "elements/design/DesignBandOverlay.h"
#include "elements/design/DesignHandles.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/DesignUtils.h"

#include <QWidget>

#include <algorithm>

QPoint TJvDesignMouseTool::MouseDelta() const { return DesignMouseDelta(start_, current_); }

// ---- Mover ----------------------------------------------------------------------------

void TJvDesignMover::MouseDown(const QPoint& point) {
    start_ = current_ = point;
    dragRect_ = QRect(point, QSize(0, 0));
    QWidget* container = surface_.Container();
    for (QWidget* control : surface_.GetSelected()) {
        // The page itself never moves.
        if (control == container) continue;
        // moved_ and bounds_ grow in pairs and are not emptied here, so one mover serves one drag.
        // QPointer covers controls deleted before the release.
        moved_.append(QPointer<QWidget>(control));
        bounds_.append(BoundsInContainer(control, container));
    }
    shown_ = QPoint();
    ShowOutlines();
}

void TJvDesignMover::MouseMove(const QPoint& point) {
    current_ = point;
    dragRect_ = RectFromCorners(start_, current_);
    // Within one step nothing changes on the screen.
    if (MouseDelta() != shown_) ShowOutlines();
}

void TJvDesignMover::MouseUp(const QPoint& point) {
    current_ = point;
    dragRect_ = RectFromCorners(start_, current_);
    surface_.HideFeedback();
    const QPoint delta = MouseDelta();
    // A press and release within one step changes no bounds and reports no change.
    if (delta.isNull()) return;
    {
        const TJvDesignSurface::BoundsBatch batch(surface_);
        // The selection is read again: a control deselected during the drag stays where it is.
        const QList<QWidget*> selected = surface_.GetSelected();
        for (const QPointer<QWidget>& control : moved_)
            if (control && selected.contains(control.data())) control->move(control->pos() + delta);
    }
    surface_.NotifyChange();
}

void TJvDesignMover::ShowOutlines() {
    shown_ = MouseDelta();
    QList<QRect> outlines;
    outlines.reserve(bounds_.size());
    // Shifts the bounds taken at the start, so steps do not add up over several moves.
    for (const QRect& r : bounds_) outlines.append(r.translated(shown_));
    surface_.ShowFeedback(outlines);
}

// ---- Bander ---------------------------------------------------------------------------

QWidget* TJvDesignBander::DragControl() const { return surface_.Container(); }

// Uses the stepped delta instead of current_, so the band grows in the same steps as a move.
void TJvDesignBander::CalcDragRect() { dragRect_ = RectFromCorners(start_, start_ + MouseDelta()); }

void TJvDesignBander::PaintDragRect() {
    // The rectangle is in DragControl's coordinates but feedback is shown in the container's; for
    // a sized control in a nested parent the two differ.
    const QPoint origin = ClientToContainer(DragControl(), QPoint(0, 0), surface_.Container());
    surface_.ShowFeedback({dragRect_.translated(origin)});
}

void TJvDesignBander::MouseDown(const QPoint& point) {
    start_ = current_ = point;
    CalcDragRect();
    PaintDragRect();
}

void TJvDesignBander::MouseMove(const QPoint& point) {
    current_ = point;
    const QRect before = dragRect_;
    CalcDragRect();
    if (dragRect_ != before) PaintDragRect();
}

void TJvDesignBander::MouseUp(const QPoint& point) {
    current_ = point;
    surface_.HideFeedback();
    // Leaves the final rectangle for DragRect, and for the sizer, whose override runs through this
    // call.
    CalcDragRect();
}

// ---- Sizer ----------------------------------------------------------------------------

QWidget* TJvDesignSizer::DragControl() const {
    QWidget* control = surface_.SelectedControl(0);
    // A control's geometry is relative to its parent, so the parent is the coordinate base of the
    // outline.
    return control && control->parentWidget() ? control->parentWidget() : surface_.Container();
}

void TJvDesignSizer::CalcDragRect() {
    QWidget* control = surface_.SelectedControl(0);
    if (!control) return;
    const QPoint d = MouseDelta();
    // Starts from the control's real geometry, which stays untouched until the release. A corner
    // code passes two of the tests below: the top left grip with a delta of (8, 4) turns a 100 x
    // 50 control at (20, 30) into 92 x 46 at (28, 34).
    TDesignEdges e = TDesignEdges::Of(control->geometry());
    if (hitCode_ == kHitTopLeft || hitCode_ == kHitTop || hitCode_ == kHitTopRight) e.top += d.y();
    if (hitCode_ == kHitBottomLeft || hitCode_ == kHitBottom || hitCode_ == kHitBottomRight) e.bottom += d.y();
    if (hitCode_ == kHitTopLeft || hitCode_ == kHitLeft || hitCode_ == kHitBottomLeft) e.left += d.x();
    if (hitCode_ == kHitTopRight || hitCode_ == kHitRight || hitCode_ == kHitBottomRight) e.right += d.x();
    dragRect_ = NormalizeRect(e).ToRect();
}

void TJvDesignSizer::MouseUp(const QPoint& point) {
    // Hides the outline and computes the final dragRect_ used below.
    TJvDesignBander::MouseUp(point);
    QWidget* control = surface_.SelectedControl(0);
    // The container can be selected too, but it is not resized here.
    if (!control || control == surface_.Container()) return;
    // An edge dragged onto the opposite one would leave a control nobody can click.
    const QRect bounds(dragRect_.topLeft(), QSize(std::max(1, dragRect_.width()), std::max(1, dragRect_.height())));
    {
        const TJvDesignSurface::BoundsBatch batch(surface_);
        control->setGeometry(bounds);
    }
    surface_.NotifyChange();
}
