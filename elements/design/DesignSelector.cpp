/*
 * Holds the selection as an ordered list of frames, one for each selected control. The first frame
 * is the one that hit-testing and the cursor go by, and grips are drawn only while it is the sole
 * frame. Destroying a frame deletes its edge windows, so removal takes it out of frames_ first. A
 * frame whose control was deleted stays in the list with a null control until DropDeadFrames runs.
 */
#include "elements/design/DesignSelector.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

TJvDesignSelector::TJvDesignSelector(QWidget* container, std::function<void(TJvDesignHandles&)> onFrame)
    : container_(container), onFrame_(std::move(onFrame)) {}

TJvDesignSelector::~TJvDesignSelector() = default;

void TJvDesignSelector::SetContainer(QWidget* container) {
    if (container == container_) return;
    // Existing frames have their edges on the old container, so they go before the switch.
    ClearSelection();
    container_ = container;
}

void TJvDesignSelector::SetHandleWidth(int width) {
    // The width is at least 1: a request for 0 gives 1. Frames keep their own copy and must be
    // placed again to show it.
    handleWidth_ = std::max(1, width);
    for (auto& frame : frames_) frame->SetHandleWidth(handleWidth_);
    UpdateFrames();
}

// Null also for a valid index when that frame's control has been deleted.
QWidget* TJvDesignSelector::Selection(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return frames_[static_cast<size_t>(index)]->Control();
}

// Skips deleted controls, so a position in this list can differ from the frame index.
QList<QWidget*> TJvDesignSelector::Selected() const {
    QList<QWidget*> list;
    list.reserve(Count());
    for (const auto& frame : frames_)
        if (frame->Control()) list.append(frame->Control());
    return list;
}

bool TJvDesignSelector::IsSelected(const QObject* control) const {
    // Null is refused because the null control of a dead frame would match it.
    return control &&
           std::any_of(frames_.begin(), frames_.end(), [&](const auto& f) { return f->Control() == control; });
}

QWidget* TJvDesignSelector::HandleOwner(const QObject* window) const {
    for (const auto& frame : frames_)
        if (frame->OwnsWindow(window)) return frame->Control();
    return nullptr;
}

int TJvDesignSelector::HitRect(const QPoint& containerPoint) const {
    return frames_.empty() ? kHitNone : frames_.front()->HitCodeAt(containerPoint);
}

Qt::CursorShape TJvDesignSelector::CursorAt(const QPoint& containerPoint, const QWidget* controlThere) const {
    // The arrow appears over everything but the first selected control; over that one, a point off
    // the grips gives the pointing hand.
    if (frames_.empty() || !controlThere || controlThere != frames_.front()->Control()) return Qt::ArrowCursor;
    switch (HitRect(containerPoint)) {
    case kHitTopLeft:
    case kHitBottomRight: return Qt::SizeFDiagCursor;
    case kHitTop:
    case kHitBottom: return Qt::SizeVerCursor;
    case kHitTopRight:
    case kHitBottomLeft: return Qt::SizeBDiagCursor;
    case kHitLeft:
    case kHitRight: return Qt::SizeHorCursor;
    default: return Qt::PointingHandCursor;
    }
}

const TJvDesignHandles* TJvDesignSelector::Frame(int index) const {
    if (index < 0 || index >= Count()) return nullptr;
    return frames_[static_cast<size_t>(index)].get();
}

void TJvDesignSelector::AddToSelection(QWidget* control) {
    if (!control) throw std::invalid_argument("Cannot add a nil selection.");
    if (IsSelected(control)) return;
    auto frame = std::make_unique<TJvDesignHandles>(container_, control, handleWidth_);
    // Evaluated before the frame joins the list: only the first one starts with grips.
    frame->SetResizeable(frames_.empty());
    // The reference stays valid after the move, since only the owning pointer moves into the list.
    TJvDesignHandles& added = *frame;
    frames_.push_back(std::move(frame));
    // Going from one to two takes the grips off the first frame. From the third on the others have
    // none already, so placing the new one is enough.
    if (frames_.size() == 2) {
        UpdateResizeable();
        UpdateFrames();
    } else {
        added.UpdateHandles();
    }
    if (onFrame_) onFrame_(added);
}

void TJvDesignSelector::RemoveFromSelection(QWidget* control) {
    const auto it =
        std::find_if(frames_.begin(), frames_.end(), [&](const auto& f) { return f->Control() == control; });
    if (it == frames_.end()) return;
    // Out of the list before it goes: hiding its windows sends events back here.
    std::unique_ptr<TJvDesignHandles> gone = std::move(*it);
    frames_.erase(it);
    // Going back to one frame returns its grips; gone deletes the removed windows afterwards, at
    // the end of the function.
    UpdateResizeable();
}

void TJvDesignSelector::ClearSelection() {
    std::vector<std::unique_ptr<TJvDesignHandles>> gone;
    // The list is already empty when the windows are destroyed, so events sent by that find no
    // half-deleted frame.
    gone.swap(frames_);
}

bool TJvDesignSelector::DropDeadFrames() {
    std::vector<std::unique_ptr<TJvDesignHandles>> kept;
    std::vector<std::unique_ptr<TJvDesignHandles>> gone;
    // Order is kept, so the first survivor becomes the primary: if the first of three controls is
    // gone, the second takes its place.
    for (auto& frame : frames_) (frame->Control() ? kept : gone).push_back(std::move(frame));
    frames_.swap(kept);
    if (gone.empty()) return false;
    UpdateResizeable();
    return true;
}

void TJvDesignSelector::UpdateFrames() {
    for (auto& frame : frames_) frame->UpdateHandles();
}

void TJvDesignSelector::UpdateResizeable() {
    // SetResizeable repaints only on a change, so calling this after each removal is cheap.
    for (auto& frame : frames_) frame->SetResizeable(frames_.size() == 1);
}
