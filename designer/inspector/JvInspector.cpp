/*
 * Runs a property grid as a scroll area. The item tree under root_ is flattened into visible_, and
 * selection, scrolling, hit tests and keys work with indexes into that list. A change to the tree
 * calls InvalidateList, which rebuilds at once or, under a lock, leaves rebuildPending_ for
 * EndUpdate, the next paint or the next selection. Row heights give RowTop, RowAtY and the band
 * starts, and visibleHeight_ at 0 marks them as stale. topIndex_ is the real scroll position;
 * UpdateScrollBars copies it to the bars and OnScrollAction turns user scrolling back into a row.
 */
#include "designer/inspector/JvInspector.h"

#include "designer/inspector/JvInspectorCategoryItem.h"
#include "designer/inspector/JvInspectorCompoundItem.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/JvInspectorPainter.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

// Keeps exceptions out of Qt's event loop, which does not support handlers that throw. The silent
// abort is caught first, so it ends the work without a log entry or a box even if it is a
// std::exception too. Other standard exceptions are logged and shown; whatever else is thrown
// carries no text and is only logged.
void GuardInspectorEvent(const std::function<void()>& work) {
    try {
        work();
    } catch (const EJvInspectorSilentAbort&) {
    } catch (const std::exception& e) {
        const QString text = QString::fromUtf8(e.what());
        WriteErrorLog(QStringLiteral("Property grid: ") + text);
        ShowErrorBox(text);
    } catch (...) {
        WriteErrorLog(QStringLiteral("Property grid: unknown error"));
    }
}

// ---- construction ----------------------------------------------------------------------

TJvCustomInspector::TJvCustomInspector(QWidget* parent) : QAbstractScrollArea(parent) {
    root_ = std::make_unique<TJvCustomInspectorItem>(nullptr, nullptr);
    root_->SetInspector(this);
    // Hidden keeps the root itself out of visible_, while Expanded and Visible let
    // RebuildVisibleList walk down to its children. Without those two the grid would stay empty.
    root_->flags_ = iifReadOnly | iifHidden | iifExpanded | iifVisible;
    setFocusPolicy(Qt::StrongFocus);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setMouseTracking(true);
    // Qt does not clear the viewport before a paint with this attribute, so paintEvent has to fill
    // the whole area, also when there is no painter.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    resize(300, 100);
    style_ = isBorland;
    stylePainter_ = NewStylePainter(isBorland);
    stylePainter_->SetInspector(this);
    // actionTriggered comes from user actions and not from setValue, so the values that
    // UpdateScrollBars writes do not come back here as scrolling.
    connect(verticalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { GuardInspectorEvent([&] { OnScrollAction(action); }); });
    connect(horizontalScrollBar(), &QScrollBar::actionTriggered, this,
            [this](int action) { GuardInspectorEvent([&] { OnScrollAction(action); }); });
    if (auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        connect(app, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            GuardInspectorEvent([&] {
                // Leaving the application deactivates the focused item; the repaint runs in both
                // directions, since the look may depend on the active state.
                if (state != Qt::ApplicationActive) DeactivateSelected();
                viewport()->update();
            });
        });
    }
}

// The order matters. destroying_ goes up first, which turns InvalidateList, UpdateScrollBars and
// SetSelectedIndex into no-ops for calls that come back during teardown. The open editor is
// finished while selectedIndex_ still leads to its row. visible_ and pendingItems_ hold plain
// pointers and are emptied before root_ goes. painter_ belongs to someone else and is just
// unlinked, whereas stylePainter_ is owned here and dies with the members.
TJvCustomInspector::~TJvCustomInspector() {
    destroying_ = true;
    if (painter_) painter_->SetInspector(nullptr);
    painter_ = nullptr;
    if (TJvCustomInspectorItem* sel = Selected()) sel->DoneEdit(true);
    visible_.clear();
    selectedIndex_ = -1;
    pendingItems_.clear();
    root_.reset();
    if (stylePainter_) stylePainter_->SetInspector(nullptr);
}

// ---- filling and the update lock ----------------------------------------------------------

void TJvCustomInspector::ClearItems() {
    BeginUpdate();
    try {
        // Deselecting comes first so that the row's editor is closed while the row still exists.
        SetSelectedIndex(-1);
        while (root_->Count() > 0) root_->Delete(root_->Count() - 1);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TJvCustomInspector::AddObject(TPersistent* instance, const QString& caption, bool expanded) {
    BeginUpdate();
    try {
        // A null instance adds nothing, though the lock pair still refreshes the grid. With an
        // empty caption the properties go straight under the root and expanded has no effect;
        // otherwise a category row is made to hold them.
        if (instance) {
            TJvCustomInspectorItem* parent = root_.get();
            if (!caption.isEmpty()) {
                parent = new TJvInspectorCustomCategoryItem(root_.get(), nullptr);
                parent->SetDisplayName(caption);
            }
            TJvInspectorPropData::New(parent, instance, TJvInspectorPropData::ListedKinds());
            if (parent != root_.get()) parent->SetExpanded(expanded);
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

// Locks nest by counting, so each call needs its own EndUpdate, also when an exception passes;
// ClearItems and AddObject show the pattern.
int TJvCustomInspector::BeginUpdate() { return ++lockCount_; }

// Only the call that brings the count to 0 does the work: from 2 it returns 1 and leaves the grid
// locked, from 1 it sorts the queued items and refreshes. A call without a lock finds 0 and
// refreshes as well.
int TJvCustomInspector::EndUpdate() {
    if (lockCount_ > 0) --lockCount_;
    if (lockCount_ != 0) return lockCount_;
    // A count of -1 still reads as locked while the sorts run. An InvalidateList made by
    // InvalidateSort then just sets rebuildPending_, and many sorts end in one rebuild instead of
    // one each.
    lockCount_ = -1;
    std::vector<TJvCustomInspectorItem*> pending;
    // The queue is swapped out because ItemSortChanged may append to pendingItems_ during the
    // loop, which would invalidate its iterators.
    pending.swap(pendingItems_);
    auto finish = [&] {
        // The count has to be 0 before the refresh, since both calls below hold back while it is
        // not. finish also runs when a sort throws, so an exception does not leave the grid locked
        // at -1.
        lockCount_ = 0;
        // Sorted items change the row order, so a repaint of the old list would not do.
        if (!pending.empty()) rebuildPending_ = true;
        if (rebuildPending_)
            InvalidateList();
        else
            InvalidateItems();
        pendingItems_.clear();
    };
    try {
        for (TJvCustomInspectorItem* item : pending) item->InvalidateSort();
    } catch (...) {
        finish();
        throw;
    }
    finish();
    return 0;
}

// Sets the depth directly. Reaching 0 refreshes the grid as EndUpdate does, but items in
// pendingItems_ stay queued until an EndUpdate reaches 0.
void TJvCustomInspector::SetLockCount(int value) {
    lockCount_ = value;
    if (lockCount_ == 0) {
        if (rebuildPending_)
            InvalidateList();
        else
            InvalidateItems();
    }
}

// For changes that leave the set and order of rows alone. A request made under a lock can be
// dropped, because EndUpdate refreshes in either case.
void TJvCustomInspector::InvalidateItems() {
    if (lockCount_ == 0 && !destroying_) UpdateScrollBars();
}

// For changes to which rows show or in what order. The flag outlives the call, so a request made
// under a lock is carried out later and not lost.
void TJvCustomInspector::InvalidateList() {
    if (destroying_ || lockCount_ != 0) {
        rebuildPending_ = true;
        return;
    }
    RebuildVisibleList();
    UpdateScrollBars();
}

// Setting 0 makes the next VisibleHeight or BandStarts measure again, and SetTopIndex with the
// current row pulls the scroll position back into its new limit. While a band is being dragged
// that second step waits for mouseReleaseEvent, so the view does not jump under the mouse.
void TJvCustomInspector::InvalidateHeight() {
    visibleHeight_ = 0;
    if (!bandSizing_) SetTopIndex(topIndex_);
}

void TJvCustomInspector::ItemSortChanged(TJvCustomInspectorItem* item) {
    if (lockCount_ == 0) {
        item->InvalidateSort();
        return;
    }
    // An item is queued once, however often its order changes under the lock, so EndUpdate sorts
    // it once.
    if (std::find(pendingItems_.begin(), pendingItems_.end(), item) == pendingItems_.end())
        pendingItems_.push_back(item);
}

void TJvCustomInspector::RemovePendingItem(TJvCustomInspectorItem* item) {
    pendingItems_.erase(std::remove(pendingItems_.begin(), pendingItems_.end(), item), pendingItems_.end());
}

void TJvCustomInspector::RemoveVisibleItem(TJvCustomInspectorItem* item) {
    auto it = std::find(visible_.begin(), visible_.end(), item);
    if (it == visible_.end()) return;
    const int index = static_cast<int>(it - visible_.begin());
    visible_.erase(it);
    visibleHeight_ = 0;
    // Keeps the selection on the same row when one above it goes: with row 4 selected, removing
    // row 2 gives 3. Removing row 4 itself also gives 3, the row above, and removing a selected
    // row 0 gives -1, no selection.
    if (index <= selectedIndex_) --selectedIndex_;
    if (selectedIndex_ >= VisibleCount()) selectedIndex_ = VisibleCount() - 1;
    if (!destroying_) viewport()->update();
}

// Walks the tree depth first with its own stack of parent and next child index. A root with A,
// holding A1 and A2, and B gives A, A1, A2, B when A is expanded. A hidden item is left out of the
// list, but its children are still visited if it is visible and expanded, which is how the root
// works.
void TJvCustomInspector::RebuildVisibleList() {
    visibleHeight_ = 0;
    // Kept as a pointer, because Selected reads visible_, which is cleared next, and the index may
    // mean another row afterwards.
    TJvCustomInspectorItem* selected = Selected();
    visible_.clear();
    std::vector<std::pair<TJvCustomInspectorItem*, int>> stack;
    if (!root_->Hidden()) visible_.push_back(root_.get());
    if (root_->Visible() && root_->Expanded() && root_->Count() > 0) stack.emplace_back(root_.get(), 0);
    while (!stack.empty()) {
        TJvCustomInspectorItem* parent = stack.back().first;
        const int index = stack.back().second;
        if (index >= parent->Count()) {
            stack.pop_back();
            continue;
        }
        // Moved on before a child is pushed, because after the push back() is the child's entry
        // and no longer the parent's.
        ++stack.back().second;
        TJvCustomInspectorItem* child = parent->children_[index];
        if (!child->Hidden()) visible_.push_back(child);
        if (child->Visible() && child->Expanded() && child->Count() > 0) stack.emplace_back(child, 0);
    }
    ++rebuildCount_;
    if (selected) {
        const int index = VisibleIndex(selected);
        if (index >= 0) {
            selectedIndex_ = index;
        } else {
            // The selected row went out of the list (its parent collapsed).
            selectedIndex_ = -1;
            // The index is already -1 here, so code called from DoneEdit or the handler sees no
            // selection instead of an index into the old list.
            if (!destroying_) {
                selected->DoneEdit(false);
                DoItemSelected();
            }
        }
    }
    // The bands are measured over the new rows, and the flag goes down last, once list, selection
    // and bands agree again.
    CalcBands();
    rebuildPending_ = false;
}

// ---- selection ---------------------------------------------------------------------------

TJvCustomInspectorItem* TJvCustomInspector::Selected() const { return VisibleItems(selectedIndex_); }

// A compound row shows several items side by side, and the one in the selected column is the one
// that takes input. Without such a column the row itself is returned.
TJvCustomInspectorItem* TJvCustomInspector::FocusedItem() const {
    TJvCustomInspectorItem* sel = Selected();
    if (auto* compound = dynamic_cast<TJvInspectorCustomCompoundItem*>(sel))
        if (TJvCustomInspectorItem* column = compound->SelectedColumnItem()) return column;
    return sel;
}

namespace {
TJvInspectorCustomCompoundItem* AsCompound(TJvCustomInspectorItem* item) {
    return dynamic_cast<TJvInspectorCustomCompoundItem*>(item);
}
}  // namespace

// Steps back through the columns of a compound row before it leaves the row, and enters a compound
// row above at its last column. From column 0 of row 3 it goes to the last column of row 2, which
// mirrors the way SelectNextColumnOrRow came.
void TJvCustomInspector::SelectPreviousColumnOrRow() {
    if (TJvInspectorCustomCompoundItem* compound = AsCompound(Selected()))
        if (compound->SelectedColumnIndex() >= 1) {
            compound->SetSelectedColumnIndex(compound->SelectedColumnIndex() - 1);
            return;
        }
    if (selectedIndex_ <= 0) return;
    TJvCustomInspectorItem* old = Selected();
    SetSelectedIndex(selectedIndex_ - 1);
    TJvCustomInspectorItem* now = Selected();
    // A BeforeSelection handler can refuse the move. The row is then unchanged and its column has
    // to stay where it was.
    if (now != old)
        if (TJvInspectorCustomCompoundItem* compound = AsCompound(now))
            compound->SetSelectedColumnIndex(compound->ColumnCount() - 1);
}

// The forward counterpart: the remaining columns first, then the next row, entered at column 0. On
// the last column of the last row it does nothing.
void TJvCustomInspector::SelectNextColumnOrRow() {
    if (TJvInspectorCustomCompoundItem* compound = AsCompound(Selected()))
        if (compound->SelectedColumnIndex() < compound->ColumnCount() - 1) {
            compound->SetSelectedColumnIndex(compound->SelectedColumnIndex() + 1);
            return;
        }
    if (selectedIndex_ >= VisibleCount() - 1) return;
    TJvCustomInspectorItem* old = Selected();
    SetSelectedIndex(selectedIndex_ + 1);
    TJvCustomInspectorItem* now = Selected();
    if (now != old)
        if (TJvInspectorCustomCompoundItem* compound = AsCompound(now)) compound->SetSelectedColumnIndex(0);
}

// Gives null for an index outside the list. Selected and the mouse code rely on this to turn -1
// into no item without a check of their own.
TJvCustomInspectorItem* TJvCustomInspector::VisibleItems(int index) const {
    return index >= 0 && index < VisibleCount() ? visible_[index] : nullptr;
}

int TJvCustomInspector::VisibleIndex(const TJvCustomInspectorItem* item) const {
    auto it = std::find(visible_.begin(), visible_.end(), item);
    return it == visible_.end() ? -1 : static_cast<int>(it - visible_.begin());
}

void TJvCustomInspector::SelectItem(TJvCustomInspectorItem* item) {
    const int index = VisibleIndex(item);
    if (index >= 0) SetSelectedIndex(index);
}

void TJvCustomInspector::SetSelectedIndex(int index) {
    // The index has to refer to the current rows, so a waiting rebuild is done first. Under a lock
    // it is not, and the index then refers to the list from before the lock.
    if (rebuildPending_ && lockCount_ == 0 && !destroying_) RebuildVisibleList();
    // With 5 rows, 9 becomes 4 and -7 becomes -1. In an empty list the first line gives -1 for an
    // index of 0 or more, so nothing is selected.
    if (index >= VisibleCount()) index = VisibleCount() - 1;
    if (index < -1) index = -1;
    if (index == selectedIndex_) return;
    TJvCustomInspectorItem* newItem = VisibleItems(index);
    if (destroying_ || !DoBeforeSelection(newItem)) return;
    // The old row finishes its edit while selectedIndex_ still points to it, and after the handler
    // has agreed, so that a refused move leaves the editor open.
    if (TJvCustomInspectorItem* old = Selected()) old->DoneEdit(false);
    // Applying the old row's text may have rebuilt the list.
    if (newItem) index = VisibleIndex(newItem);
    // VisibleIndex compares pointers without using the item, so newItem may have left the list
    // during DoneEdit. The index is then -1 and the item is not touched below.
    selectedIndex_ = index;
    if (newItem && index >= 0) {
        ScrollInView(newItem);
        newItem->InitEdit();
    }
    DoItemSelected();
    InvalidateItems();
}

void TJvCustomInspector::ScrollInView(TJvCustomInspectorItem* item) {
    if (!item || item->Inspector() != this || destroying_) return;
    int index = VisibleIndex(item);
    // A row inside a collapsed parent has no index of its own, so the nearest ancestor in the list
    // is brought into view instead.
    for (TJvCustomInspectorItem* p = item->Parent(); index < 0 && p; p = p->Parent()) index = VisibleIndex(p);
    if (index < 0) return;
    if (useBands_) {
        const std::vector<int>& starts = BandStarts();
        const int b = BandIndexOf(index), t = BandIndexOf(topIndex_);
        const int f = std::max(1, ClientWidth() / std::max(1, bandWidth_));
        if (b < t) {
            SetTopIndex(starts[b]);
        } else if (b >= t + f) {
            // Scrolls just far enough to make the target the last band on screen. With 3 bands
            // fitting, band 1 first and band 5 wanted, the first becomes 3 and bands 3 to 5 show.
            const int nb = b - f + 1;
            if (nb >= 0 && nb < static_cast<int>(starts.size())) SetTopIndex(starts[nb]);
        }
        return;
    }
    if (index < topIndex_) {
        SetTopIndex(index);
        return;
    }
    // The number of pixels by which the row's bottom lies below the view. The loop then gives up
    // rows from the top until that much is gained: with rows of 20 in a view of 100, top 0 and
    // index 7, the excess is 140 + 20 - 100 = 60, so three rows go and the new top is 3.
    int excess = RowTop(index) - RowTop(topIndex_) + item->Height() - ClientHeight();
    if (excess <= 0) return;
    int top = topIndex_;
    while (excess > 0 && top < VisibleCount()) {
        excess -= visible_[top]->Height();
        ++top;
    }
    if (top < VisibleCount()) SetTopIndex(top);
}

// Every scroll ends here. The index is limited so that the last page stays filled, is snapped to
// the start of a band when bands are in use, and the bars are updated if the top row really
// changed.
void TJvCustomInspector::SetTopIndex(int index) {
    int maxIndex;
    if (useBands_) {
        const std::vector<int>& starts = BandStarts();
        const int count = static_cast<int>(starts.size());
        // The last first band that still fills the width: 5 bands with 2 fitting give 3. If they
        // all fit the difference is 0 or less and the clamp leaves band 0.
        int m = count - ClientWidth() / std::max(1, bandWidth_);
        m = std::clamp(m, 0, std::max(0, count - 1));
        maxIndex = starts.empty() ? 0 : starts[m];
    } else {
        // RowAtY counts a bottom edge to the row above, hence the + 1. Ten rows of 20 in a view of
        // 100 give RowAtY(100) = 4, so 5 is the highest top and rows 5 to 9 fill the view. An
        // empty list gives -1 + 1 = 0.
        maxIndex = RowAtY(VisibleHeight() - ClientHeight()) + 1;
    }
    if (maxIndex < 0) maxIndex = 0;
    index = std::min(index, maxIndex);
    if (index < 0) index = 0;
    if (useBands_) {
        const std::vector<int>& starts = BandStarts();
        int found = -1;
        // Rounds down to the start of a band: with starts 0, 8 and 15, row 10 becomes 8. CalcBands
        // puts 0 at the front of both lists, so a start is found for any index from 0 up.
        for (int s : starts)
            if (s <= index) found = s;
        if (found < 0) throw EJvInspector(QStringLiteral("TJvCustomInspector.SetTopIndex: unexpected MaxIdx <= -1"));
        index = found;
    }
    if (index != topIndex_) {
        topIndex_ = index;
        UpdateScrollBars();
    }
}

// ---- geometry --------------------------------------------------------------------------------

int TJvCustomInspector::ClientWidth() const { return viewport()->width(); }
int TJvCustomInspector::ClientHeight() const { return viewport()->height(); }

// Measured from the top of the content, not of the view; a row's place on screen is this minus
// RowTop(topIndex_). An index past the end gives the height of the whole list.
int TJvCustomInspector::RowTop(int index) const {
    int top = 0;
    for (int i = 0; i < index && i < VisibleCount(); ++i) top += visible_[i]->Height();
    return top;
}

// Takes a y in the content. An edge belongs to the row above it: with rows of 20, y = 20 is row 0
// and y = 21 is row 1. Anything at or above 0 gives row 0; an empty list or a y below the last row
// gives -1.
int TJvCustomInspector::RowAtY(int y) const {
    if (VisibleCount() == 0) return -1;
    if (y <= 0) return 0;
    int bottom = 0;
    for (int i = 0; i < VisibleCount(); ++i) {
        bottom += visible_[i]->Height();
        if (bottom >= y) return i;
    }
    return -1;
}

int TJvCustomInspector::ItemAtPoint(int x, int y, QRect* rect) const {
    int start = topIndex_;
    if (useBands_) {
        const std::vector<int>& starts = BandStarts();
        // Bands on screen count from the one that holds the top row: with a band width of 200 and
        // top band 1, x = 450 lies in band 1 + 2 = 3, and the search starts at its first row.
        const int band = BandIndexOf(topIndex_) + x / std::max(1, bandWidth_);
        if (band < 0 || band >= static_cast<int>(starts.size())) return -1;
        start = starts[band];
    }
    for (int i = std::max(0, start); i < VisibleCount(); ++i) {
        QRect r = visible_[i]->Rects(iprItem);
        if (r.isNull()) continue;
        // The row's bottom line belongs to the row.
        const QRect hit(r.left(), r.top(), r.width(), r.height() + 1);
        if (hit.contains(x, y)) {
            if (rect) *rect = r;
            return i;
        }
    }
    return -1;
}

int TJvCustomInspector::LastFullyVisibleIndex() const {
    int n = RowAtY(RowTop(topIndex_) + ClientHeight() - 1);
    // The content ends above the bottom of the view, so the last row is fully visible.
    if (n == -1) return VisibleCount() - 1;
    const int topY = RowTop(topIndex_);
    while (n > topIndex_ && RowTop(n) - topY + visible_[n]->Height() > ClientHeight()) --n;
    return n;
}

QRect TJvCustomInspector::GetButtonRect(int index) const {
    TJvCustomInspectorItem* item = VisibleItems(index);
    if (item && (item->Expanded() || item->HasViewableItems())) return item->Rects(iprBtnDstRect);
    return {};
}

QRect TJvCustomInspector::GetPaintRect() const { return viewport()->rect(); }

QRect TJvCustomInspector::GetItemRect(const TJvCustomInspectorItem* item) const {
    return item ? item->Rects(iprItem) : QRect();
}

// Measures on demand. Since 0 means stale, an empty list is measured again on each call, which
// costs next to nothing.
int TJvCustomInspector::VisibleHeight() const {
    if (visibleHeight_ == 0) const_cast<TJvCustomInspector*>(this)->CalcBands();
    return visibleHeight_;
}

// Works out two band layouts in one pass, one for the height left with a horizontal scroll bar and
// one without. Whether the bar shows depends on the number of bands, and that number depends on
// the height, so neither can be settled first; BandStarts picks between the two.
void TJvCustomInspector::CalcBands() {
    int total = 0;
    bandStartsWithBar_.assign(1, 0);
    bandStartsWithoutBar_.assign(1, 0);
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    int withBar, withoutBar;
    // The viewport has already lost the bar's height when the bar is visible, so it is added back
    // for the other layout; otherwise it is taken off.
    if (horizontalScrollBar()->isVisible()) {
        withBar = ClientHeight();
        withoutBar = ClientHeight() + bar;
    } else {
        withoutBar = ClientHeight();
        withBar = ClientHeight() - bar;
    }
    int runWith = 0, runWithout = 0;
    for (int i = 0; i < VisibleCount(); ++i) {
        const int h = visible_[i]->Height();
        total += h;
        if (useBands_) {
            // A band is closed before the row that would overflow it: rows of 20 at a height of 50
            // give starts 0, 2, 4. The test for a run above 0 lets a row taller than the band have
            // a band to itself instead of leaving an empty one before it.
            if (runWith > 0 && runWith + h > withBar) {
                bandStartsWithBar_.push_back(i);
                runWith = 0;
            }
            if (runWithout > 0 && runWithout + h > withoutBar) {
                bandStartsWithoutBar_.push_back(i);
                runWithout = 0;
            }
        }
        runWith += h;
        runWithout += h;
    }
    visibleHeight_ = total;
}

// If the bands of the full height do not fit the width, the bar is needed and the lower layout
// applies. The reference points to a member that CalcBands refills, so its contents change with
// the next measurement.
const std::vector<int>& TJvCustomInspector::BandStarts() const {
    if (visibleHeight_ == 0) const_cast<TJvCustomInspector*>(this)->CalcBands();
    const int fit = ClientWidth() / std::max(1, bandWidth_);
    return fit < static_cast<int>(bandStartsWithoutBar_.size()) ? bandStartsWithBar_ : bandStartsWithoutBar_;
}

// The last start that is not past the row: with starts 0, 8 and 15, row 9 is in band 1.
int TJvCustomInspector::BandIndexOf(int index) const {
    const std::vector<int>& starts = BandStarts();
    int band = 0;
    for (int i = 0; i < static_cast<int>(starts.size()); ++i)
        if (starts[i] <= index) band = i;
    return band;
}

// ---- divider and appearance ---------------------------------------------------------------

int TJvCustomInspector::WidthBasis() const { return useBands_ ? bandWidth_ : ClientWidth(); }

// divider_ is a percentage of the width when relative and pixels otherwise: 40 at a width of 300
// means 120 pixels.
int TJvCustomInspector::DividerAbs() const { return relativeDivider_ ? WidthBasis() * divider_ / 100 : divider_; }

void TJvCustomInspector::SetDivider(int value) {
    if (value == divider_) return;
    if (relativeDivider_)
        SetDividerAbs(value * WidthBasis() / 100);
    else
        SetDividerAbs(value);
}

void TJvCustomInspector::SetDividerAbs(int value) {
    const int w = WidthBasis();
    // Leaves both columns at least two row heights: at a width of 300 and a row height of 16 the
    // divider stays within 32 and 268. The lower limit is applied last, so it wins when the grid
    // is too narrow for both.
    value = std::min(value, w - 2 * itemHeight_);
    if (value < 2 * itemHeight_) value = 2 * itemHeight_;
    // Whole percentages round down, so 100 of 300 pixels is kept as 33 and reads back as 99. A
    // width of 0, before any layout, must not be divided by.
    divider_ = relativeDivider_ ? (w > 0 ? value * 100 / w : 0) : value;
    UpdateScrollBars();
}

void TJvCustomInspector::SetRelativeDivider(bool value) {
    // Read before the unit changes, so the line stays where it is on screen while the stored
    // number switches between pixels and per cent.
    const int p = DividerAbs();
    relativeDivider_ = value;
    SetDividerAbs(p);
}

void TJvCustomInspector::SetItemHeight(int value) {
    itemHeight_ = value;
    visibleHeight_ = 0;
    UpdateScrollBars();
}

void TJvCustomInspector::SetBandWidth(int value) {
    if (value == bandWidth_) return;
    bandWidth_ = value;
    // A divider in pixels may now lie outside the narrower band and is limited again; a relative
    // one follows the width by itself.
    if (!relativeDivider_) SetDividerAbs(DividerAbs());
    CalcBands();
    UpdateScrollBars();
}

void TJvCustomInspector::SetUseBands(bool value) {
    if (value == useBands_) return;
    useBands_ = value;
    if (!relativeDivider_) SetDividerAbs(DividerAbs());
    visibleHeight_ = 0;
    UpdateScrollBars();
}

void TJvCustomInspector::SetReadOnly(bool value) {
    readOnly_ = value;
    viewport()->update();
}

void TJvCustomInspector::SetExpandButton(const QPixmap& value) {
    expandButton_ = value;
    UpdateScrollBars();
}

void TJvCustomInspector::SetCollapseButton(const QPixmap& value) {
    collapseButton_ = value;
    UpdateScrollBars();
}

// painter_ is linked from outside and not owned; stylePainter_ is the built-in one that the grid
// makes and frees. The result can be null, which paintEvent allows for.
TJvInspectorPainter* TJvCustomInspector::ActivePainter() const {
    return style_ == isItemPainter ? painter_ : stylePainter_.get();
}

// Works in a pair with SetPainter: each calls the other, and styleChanging_ keeps that from going
// round in circles. Asking for isItemPainter while no painter is linked keeps the former style and
// makes its built-in painter anew.
void TJvCustomInspector::SetStyle(TJvInspectorStyle value) {
    if (value == style_) return;
    styleChanging_ = true;
    if (value != isItemPainter || painter_) style_ = value;
    if (stylePainter_) {
        stylePainter_->SetInspector(nullptr);
        stylePainter_.reset();
    }
    if (style_ != isItemPainter || !painter_) {
        // Unlinks an outside painter. styleChanging_ is set, so SetPainter does not answer by
        // choosing a style of its own.
        SetPainter(nullptr);
        stylePainter_ = NewStylePainter(style_);
        stylePainter_->SetInspector(this);
        UpdateScrollBars();
    }
    styleChanging_ = false;
}

// A painter linked to another grid is refused before anything changes. Linking one switches the
// style to isItemPainter, which frees the built-in painter; passing null outside a style change
// falls back to isBorland.
void TJvCustomInspector::SetPainter(TJvInspectorPainter* value) {
    if (value == painter_) return;
    if (value && value->Inspector() && value->Inspector() != this)
        throw EJvInspector(QStringLiteral("Inspector painter can only be linked to one inspector"));
    if (painter_) painter_->SetInspector(nullptr);
    painter_ = value;
    if (painter_) {
        styleChanging_ = true;
        SetStyle(isItemPainter);
        styleChanging_ = false;
        painter_->SetInspector(this);
        UpdateScrollBars();
    } else if (!styleChanging_) {
        SetStyle(isBorland);
    }
}

void TJvCustomInspector::PainterFreed(TJvInspectorPainter* painter) {
    // The built-in painter is being freed elsewhere, so release gives up the pointer without
    // deleting it a second time. For an outside painter the link is cleared and the grid returns
    // to isBorland, unless it is closing or already changing style.
    if (painter == stylePainter_.get()) {
        (void)stylePainter_.release();
        return;
    }
    if (painter != painter_) return;
    painter_ = nullptr;
    if (!destroying_ && !styleChanging_) SetStyle(isBorland);
}

// The row's editor and its drop-down list take the keyboard focus away from the grid itself, so
// they count as the grid being focused.
bool TJvCustomInspector::Focused() const {
    if (hasFocus()) return true;
    TJvCustomInspectorItem* sel = FocusedItem();
    return sel && (sel->EditFocused() || sel->DroppedDown());
}

void TJvCustomInspector::DeactivateSelected() {
    if (TJvCustomInspectorItem* sel = FocusedItem()) sel->Deactivate();
}

// ---- scroll bars ------------------------------------------------------------------------------

void TJvCustomInspector::UpdateScrollBars() {
    if (destroying_) return;
    // Changing a bar's policy can resize the viewport and lead back here. The inner call just asks
    // for a repaint, and the outer one finishes the job; viewportEvent checks the same flag.
    if (settingScrollBars_) {
        viewport()->update();
        return;
    }
    settingScrollBars_ = true;
    QScrollBar* v = verticalScrollBar();
    QScrollBar* h = horizontalScrollBar();
    if (!useBands_) {
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const bool show = VisibleCount() > 0 && ClientHeight() <= VisibleHeight();
        setVerticalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (show) {
            // The vertical bar counts pixels, and its end is the top of the last allowed top row:
            // ten rows of 20 in a view of 100 give RowTop(5) = 100, so the range is 0 to 100. It
            // agrees with the limit in SetTopIndex.
            const int maximum = RowTop(RowAtY(VisibleHeight() - ClientHeight()) + 1) + ClientHeight();
            v->setRange(0, std::max(0, maximum - ClientHeight()));
            v->setPageStep(ClientHeight());
            v->setSingleStep(itemHeight_);
            v->setValue(RowTop(topIndex_));
        }
    } else {
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        const int count = static_cast<int>(BandStarts().size());
        const int fit = ClientWidth() / std::max(1, bandWidth_);
        const bool show = fit < count;
        setHorizontalScrollBarPolicy(show ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        if (show) {
            // The horizontal bar counts bands, not pixels: 5 bands with 2 fitting give the range 0
            // to 3.
            h->setRange(0, std::max(0, count - std::max(1, fit)));
            h->setPageStep(std::max(1, fit));
            h->setSingleStep(1);
            h->setValue(BandIndexOf(topIndex_));
        }
    }
    settingScrollBars_ = false;
    viewport()->update();
}

void TJvCustomInspector::OnScrollAction(int action) {
    if (!useBands_) {
        QScrollBar* v = verticalScrollBar();
        const int topY = RowTop(topIndex_);
        switch (action) {
        case QAbstractSlider::SliderSingleStepAdd: SetTopIndex(topIndex_ + 1); break;
        case QAbstractSlider::SliderSingleStepSub: SetTopIndex(topIndex_ - 1); break;
        case QAbstractSlider::SliderPageStepAdd: SetTopIndex(RowAtY(topY + ClientHeight())); break;
        case QAbstractSlider::SliderPageStepSub: SetTopIndex(RowAtY(topY - ClientHeight())); break;
        case QAbstractSlider::SliderToMinimum: SetTopIndex(0); break;
        case QAbstractSlider::SliderToMaximum: SetTopIndex(RowAtY(VisibleHeight() - ClientHeight())); break;
        // A thumb at 40 with rows of 20 asks for RowAtY(41), which is row 2 with its top at 40;
        // without the + 1 the edge would count to row 1.
        case QAbstractSlider::SliderMove:
            // The row that holds the thumb's pixel, so that the thumb's end reaches the
            // last rows.
            SetTopIndex(RowAtY(v->sliderPosition() + 1));
            break;
        default: break;
        }
        // Qt takes over the slider position as the value after this signal, so writing the row's
        // top here makes the thumb snap to a whole row.
        v->setSliderPosition(RowTop(topIndex_));
        return;
    }
    QScrollBar* h = horizontalScrollBar();
    const std::vector<int>& starts = BandStarts();
    const int count = static_cast<int>(starts.size());
    const int fit = std::max(1, ClientWidth() / std::max(1, bandWidth_));
    int band = BandIndexOf(topIndex_);
    switch (action) {
    case QAbstractSlider::SliderSingleStepAdd: ++band; break;
    case QAbstractSlider::SliderSingleStepSub: --band; break;
    case QAbstractSlider::SliderPageStepAdd: band += fit; break;
    case QAbstractSlider::SliderPageStepSub: band -= fit; break;
    case QAbstractSlider::SliderMove: band = h->sliderPosition(); break;
    case QAbstractSlider::SliderToMinimum: band = 0; break;
    case QAbstractSlider::SliderToMaximum: band = count - 1; break;
    default: return;
    }
    // SetTopIndex limits the band further to keep the last page filled. With 5 bands and 2
    // fitting, the end asks for band 4 and gets band 3, which is why the slider is then set from
    // topIndex_ and not from band.
    band = std::clamp(band, 0, std::max(0, count - 1));
    if (!starts.empty()) SetTopIndex(starts[band]);
    h->setSliderPosition(BandIndexOf(topIndex_));
}

// ---- events to the handlers --------------------------------------------------------------------

void TJvCustomInspector::DoAfterDataCreate(TJvCustomInspectorData* data) {
    if (AfterDataCreate) AfterDataCreate(this, data);
}
void TJvCustomInspector::DoAfterItemCreate(TJvCustomInspectorItem* item) {
    if (AfterItemCreate) AfterItemCreate(this, item);
}
void TJvCustomInspector::DoBeforeItemCreate(TJvCustomInspectorData* data, TJvInspectorItemClass& itemClass) {
    if (BeforeItemCreate) BeforeItemCreate(this, data, itemClass);
}
bool TJvCustomInspector::DoBeforeSelection(TJvCustomInspectorItem* newItem) {
    // Without a handler the move is allowed.
    bool allow = true;
    if (BeforeSelection) BeforeSelection(this, newItem, allow);
    return allow;
}
void TJvCustomInspector::DoDataValueChanged(TJvCustomInspectorData* data) {
    if (OnDataValueChanged) OnDataValueChanged(this, data);
}
void TJvCustomInspector::DoItemSelected() {
    if (OnItemSelected) OnItemSelected(this);
}
void TJvCustomInspector::DoItemValueChanged(TJvCustomInspectorItem* item) {
    if (OnItemValueChanged) OnItemValueChanged(this, item);
}
// The handler gets the text by reference, so it can correct the new value as well as refuse it.
bool TJvCustomInspector::DoItemValueChanging(TJvCustomInspectorItem* item, QString& newValue) {
    bool allow = true;
    if (OnItemValueChanging) OnItemValueChanging(this, item, newValue, allow);
    return allow;
}
bool TJvCustomInspector::DoItemValueError(TJvCustomInspectorItem* item, const std::exception& error) {
    // False tells the caller that nobody took the error and that it has to deal with it itself.
    if (!OnItemValueError) return false;
    OnItemValueError(this, item, error);
    return true;
}

// ---- painting ----------------------------------------------------------------------------------

void TJvCustomInspector::paintEvent(QPaintEvent*) {
    QPainter p(viewport());
    GuardInspectorEvent([&] {
        TJvInspectorPainter* painter = ActivePainter();
        if (!painter) {
            p.fillRect(viewport()->rect(), palette().window());
            return;
        }
        // The painter needs the current rows, so a rebuild still waiting is done before it starts.
        if (rebuildPending_) RebuildVisibleList();
        NextPaintGeneration();
        TInspectorCanvas canvas(p, palette());
        canvas.Font = {font(), clWindowText};
        painter->Setup(canvas);
        painter->Paint();
    });
}

void TJvCustomInspector::resizeEvent(QResizeEvent* event) { QAbstractScrollArea::resizeEvent(event); }

bool TJvCustomInspector::viewportEvent(QEvent* event) {
    // A resize caused by UpdateScrollBars itself is left out, since that call is still at work.
    if (event->type() == QEvent::Resize && !settingScrollBars_) {
        GuardInspectorEvent([&] {
            if (!bandSizing_) {
                // Bands and the last allowed top row depend on the height, so they are measured
                // again and the top row is limited anew. With bands, a list that fits the height
                // goes back to row 0.
                visibleHeight_ = 0;
                if (!useBands_ || VisibleHeight() > ClientHeight())
                    SetTopIndex(topIndex_);
                else
                    SetTopIndex(0);
            }
            UpdateScrollBars();
        });
    }
    return QAbstractScrollArea::viewportEvent(event);
}

void TJvCustomInspector::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    TJvCustomInspectorItem* sel = Selected();
    // Hands the focus on to the row's open editor, so that typing goes there; an editor that is
    // being destroyed is passed over.
    if (sel && !sel->EditCtrlDestroying() && sel->EditCtrl()) sel->SetFocus();
    viewport()->update();
}

void TJvCustomInspector::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    viewport()->update();
}

bool TJvCustomInspector::focusNextPrevChild(bool next) {
    // With WantTabs, Tab moves between rows instead of leaving the grid.
    if (wantTabs_) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

// ---- keyboard -----------------------------------------------------------------------------------

void TJvCustomInspector::keyPressEvent(QKeyEvent* event) {
    GuardInspectorEvent([&] {
        int key = event->key();
        HandleKey(key, event->modifiers());
        if (key == 0) event->accept();
    });
}

// key is both input and answer: 0 on return means it was used here. A key that is left over goes
// to the editor of the selected row.
void TJvCustomInspector::HandleKey(int& key, Qt::KeyboardModifiers shift) {
    // The keypad bit is left out, so that arrows on the keypad count as plain keys; plus and minus
    // check it separately.
    const Qt::KeyboardModifiers mods = shift & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    const bool keypad = shift & Qt::KeypadModifier;
    TJvCustomInspectorItem* r = Selected();
    const int last = VisibleCount() - 1;
    auto expandable = [&] { return r && r->HasViewableItems() && !r->Expanded(); };
    if (mods == Qt::NoModifier) {
        switch (key) {
        case Qt::Key_Up:
            if (selectedIndex_ > 0) SetSelectedIndex(selectedIndex_ - 1);
            key = 0;
            break;
        case Qt::Key_Down:
            if (selectedIndex_ < last) SetSelectedIndex(selectedIndex_ + 1);
            key = 0;
            break;
        case Qt::Key_PageUp:
            // The first press goes to the top row on screen, the next ones a page up. With rows of
            // 20, a view of 100 and row 10 at the top, 20 + 200 - 100 = 120 leads to row 5, so
            // rows 5 to 9 make the page.
            if (topIndex_ < selectedIndex_) {
                SetSelectedIndex(topIndex_);
            } else if (selectedIndex_ > 0) {
                const int row =
                    RowAtY(visible_[selectedIndex_ - 1]->Height() + RowTop(selectedIndex_) - ClientHeight());
                SetSelectedIndex(row == -1 ? 0 : row);
            }
            key = 0;
            break;
        case Qt::Key_PageDown:
            // The first press goes to the last row that shows in full, the next ones a page on:
            // from row 9 with rows of 20 and a view of 100, 20 + 180 + 100 = 300 leads to row 14.
            // Past the end RowAtY gives -1, which means the last row here.
            if (selectedIndex_ < LastFullyVisibleIndex()) {
                SetSelectedIndex(LastFullyVisibleIndex());
            } else if (selectedIndex_ < last && selectedIndex_ >= 0) {
                const int row = RowAtY(visible_[selectedIndex_]->Height() + RowTop(selectedIndex_) + ClientHeight());
                SetSelectedIndex(row == -1 ? last : row);
            }
            key = 0;
            break;
        case Qt::Key_Left:
            SelectPreviousColumnOrRow();
            key = 0;
            break;
        case Qt::Key_Right:
            SelectNextColumnOrRow();
            key = 0;
            break;
        case Qt::Key_Tab:
            if (wantTabs_) SelectNextColumnOrRow();
            // Used up even without WantTabs, so the row's editor does not get a Tab.
            key = 0;
            break;
        case Qt::Key_Plus:
            // Only the keypad's signs open and close rows; those of the main keys are text for the
            // editor.
            if (keypad) {
                if (expandable()) r->SetExpanded(true);
                key = 0;
            }
            break;
        case Qt::Key_Minus:
            if (keypad) {
                if (r && r->Expanded()) r->SetExpanded(false);
                key = 0;
            }
            break;
        default: break;
        }
    } else if (mods == Qt::ShiftModifier) {
        // Qt reports Shift+Tab as Key_Backtab, so both forms are accepted.
        if (key == Qt::Key_Backtab || key == Qt::Key_Tab) {
            if (wantTabs_) SelectPreviousColumnOrRow();
            key = 0;
        }
    } else if (mods == Qt::ControlModifier) {
        switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (expandable())
                r->SetExpanded(true);
            else if (r && r->Expanded())
                r->SetExpanded(false);
            key = 0;
            break;
        case Qt::Key_Left:
            if (r && r->Expanded()) r->SetExpanded(false);
            key = 0;
            break;
        case Qt::Key_Right:
            if (expandable()) r->SetExpanded(true);
            key = 0;
            break;
        default: break;
        }
    }
    if (key != 0) {
        TJvCustomInspectorItem* sel = Selected();
        if (sel && sel->Editing()) {
            // The row may have been scrolled away since it was selected, so it comes back into
            // view before the key changes its text.
            ScrollInView(sel);
            sel->EditKeyDown(key, shift);
        }
    }
}

void TJvCustomInspector::keyReleaseEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier));
    const bool nav = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown ||
                     ((key == Qt::Key_Plus || key == Qt::Key_Minus) && (event->modifiers() & Qt::KeypadModifier));
    // The presses of these keys were used by HandleKey, so their releases are kept from the base
    // class too.
    if ((plain && nav) || (key == Qt::Key_Tab && wantTabs_)) {
        event->accept();
        return;
    }
    QAbstractScrollArea::keyReleaseEvent(event);
}

// ---- mouse -------------------------------------------------------------------------------------

void TJvCustomInspector::mousePressEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] { HandleMouseDown(event, false); });
}

void TJvCustomInspector::mouseDoubleClickEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] { HandleMouseDown(event, true); });
}

void TJvCustomInspector::HandleMouseDown(QMouseEvent* event, bool doubleClick) {
    const QPoint pos = event->position().toPoint();
    const int x = pos.x(), y = pos.y();
    const Qt::MouseButton button = event->button();
    mouseDownShift_ = event->modifiers();
    QRect rowRect;
    int index = ItemAtPoint(x, y, &rowRect);
    TJvCustomInspectorItem* r = VisibleItems(index);
    // The grid takes the focus unless it has it already or the click is on the row being edited,
    // whose editor gets it instead.
    if (!Focused() && !(r && r->Editing()))
        setFocus(Qt::MouseFocusReason);
    else if (r && r->Editing())
        r->SetFocus();
    const int basis = useBands_ ? std::max(1, bandWidth_) : std::max(1, ClientWidth());
    // Brings x back to its place within one band: at a band width of 200, x = 430 is 30 in the
    // third band, so one divider position serves them all.
    const int xInBand = useBands_ ? x % basis : x;
    if (button == Qt::LeftButton) {
        // One press starts at most one thing, tested in this order: moving the divider, sizing the
        // row, sizing the bands, selecting. The thin drag zones come first because they lie on top
        // of rows that would otherwise be selected.
        if (std::abs(xInBand - DividerAbs()) <= 1) {
            draggingDivider_ = true;
            // The left edge of the band where the drag began. For x = 430 it is 400, and moving to
            // 610 gives 210, whereas taking the remainder again would jump to 10.
            dividerDragBandX_ = x - xInBand;
        } else if (r && std::abs(y - BottomOf(rowRect)) <= 1 && r->RowSizing().SizingFactor() != irsNoReSize &&
                   r->RowSizing().Sizable()) {
            rowSizing_ = true;
            rowSizingItem_ = r;
        } else if (useBands_ && xInBand >= basis - 3 &&
                   BandIndexOf(topIndex_) + x / basis < static_cast<int>(BandStarts().size())) {
            bandSizing_ = true;
            bandSizingBand_ = x / basis;
        } else if (r && index != selectedIndex_) {
            SetSelectedIndex(index);
            // Selecting applies the old row's text, which can rebuild the list, so the row is
            // looked up again; if it has left the list, r becomes null and the steps below skip
            // it.
            index = VisibleIndex(r);
            r = VisibleItems(index);
        }
        if (!draggingDivider_ && !rowSizing_ && !bandSizing_) mouseSelecting_ = true;
    }
    if ((button == Qt::LeftButton || button == Qt::RightButton) && r && (r->Expanded() || r->HasViewableItems())) {
        // A double click opens or closes a row on its name side, and a category across its whole
        // width, since the value side is left to the editor. The right button passes the new state
        // on to the children as well.
        if (GetButtonRect(index).contains(pos) || (doubleClick && (xInBand < DividerAbs() - 1 || r->IsCategory()))) {
            r->SetExpanded(!r->Expanded());
            // Rows have moved under the mouse, and a drag would now select whichever one lies
            // there.
            mouseSelecting_ = false;
            if (button == Qt::RightButton) r->ExpandChildren(r, r->Expanded());
        }
    }
    if (button == Qt::LeftButton && r && (r->Rects(iprNameArea).contains(pos) || r->Rects(iprValueArea).contains(pos)))
        r->MouseDown(button, doubleClick, pos);
    if (r && OnEditorMouseDown) OnEditorMouseDown(this, r, button, event->modifiers(), x, y);
}

// The bands on screen are equally wide, so the dragged right edge lies at the width times the
// bands up to it: dragging the second band's edge to 500 gives 500 / 2 = 250. The width does not
// go below 100.
void TJvCustomInspector::SizeBandTo(int x) { SetBandWidth(std::max(100, x / (bandSizingBand_ + 1))); }

void TJvCustomInspector::mouseMoveEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] {
        const QPoint pos = event->position().toPoint();
        const int x = pos.x(), y = pos.y();
        const int basis = useBands_ ? std::max(1, bandWidth_) : std::max(1, ClientWidth());
        // During a divider drag x counts from the band where it began; otherwise it is taken
        // within the band under the mouse.
        int xInBand = useBands_ ? (draggingDivider_ ? x - dividerDragBandX_ : x % basis) : x;
        if (draggingDivider_) {
            SetDividerAbs(xInBand);
            return;
        }
        if (bandSizing_) {
            SizeBandTo(x);
            return;
        }
        const bool onBandEdge = useBands_ && xInBand >= basis - 3 &&
                                BandIndexOf(topIndex_) + x / basis < static_cast<int>(BandStarts().size());
        if (std::abs(xInBand - DividerAbs()) <= 1 || onBandEdge) {
            viewport()->setCursor(Qt::SplitHCursor);
            return;
        }
        viewport()->setCursor(Qt::ArrowCursor);
        if (rowSizing_ && rowSizingItem_) {
            rowSizingItem_->SetHeight(y - rowSizingItem_->Rects(iprItem).top());
        } else if (mouseSelecting_ && (event->buttons() & Qt::LeftButton)) {
            const int index = ItemAtPoint(x, y);
            if (index >= 0) {
                // The selection may be refused or the list rebuilt, so the row is read again from
                // the index before it gets the move.
                SetSelectedIndex(index);
                if (TJvCustomInspectorItem* r = VisibleItems(index)) r->MouseMove(pos);
            }
        } else {
            QRect rect;
            TJvCustomInspectorItem* r = VisibleItems(ItemAtPoint(x, y, &rect));
            if (r && std::abs(y - BottomOf(rect)) <= 1 && r->RowSizing().SizingFactor() != irsNoReSize &&
                r->RowSizing().Sizable())
                viewport()->setCursor(Qt::SplitVCursor);
            if (r && (r->Flags() & (iifEditButton | iifValueList))) r->MouseMove(pos);
        }
    });
}

void TJvCustomInspector::mouseReleaseEvent(QMouseEvent* event) {
    GuardInspectorEvent([&] {
        const QPoint pos = event->position().toPoint();
        TJvCustomInspectorItem* r = VisibleItems(ItemAtPoint(pos.x(), pos.y()));
        if (event->button() == Qt::LeftButton) {
            if (draggingDivider_) {
                draggingDivider_ = false;
            } else if (rowSizing_) {
                rowSizing_ = false;
                rowSizingItem_ = nullptr;
            } else if (bandSizing_) {
                bandSizing_ = false;
                // Catches up on the limit for the top row that InvalidateHeight and viewportEvent
                // left out during the drag; the flag has to be down first.
                SetTopIndex(topIndex_);
            } else {
                mouseSelecting_ = false;
            }
        }
        // A release outside a row's name and value areas still has to let go of a button held down
        // on the selected row.
        TJvCustomInspectorItem* sel = Selected();
        if (r && (r->Rects(iprNameArea).contains(pos) || r->Rects(iprValueArea).contains(pos)))
            r->MouseUp(event->button(), pos);
        else if (sel && sel->ButtonDown())
            sel->ReleaseButton();
        else if (sel)
            sel->ReleaseButton();
    });
}

void TJvCustomInspector::wheelEvent(QWheelEvent* event) {
    // Accepted in any case, so a wheel turn at the end of the list does not scroll the window
    // around the grid.
    event->accept();
    GuardInspectorEvent([&] {
        TJvCustomInspectorItem* sel = FocusedItem();
        // An open drop-down list takes the wheel, so the rows do not move away beneath it.
        if (sel && sel->DroppedDown() && sel->ListBox()) {
            QApplication::sendEvent(sel->ListBox()->viewport(), event);
            return;
        }
        // A usual wheel notch is 120, which makes 120 / 24 = 5 rows; turning up gives a positive
        // delta and so a smaller index. With bands the vertical bar is off and the wheel does
        // nothing.
        if (verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn && verticalScrollBar()->maximum() > 0)
            SetTopIndex(std::max(0, topIndex_ + (-event->angleDelta().y() / 24)));
    });
}
