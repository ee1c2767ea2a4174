/*
 * Implements the base row of the property inspector: a node in an owning tree that links one data
 * object to a name cell, a value cell and an optional in-place editor. Structural, flag and sort
 * changes go to the owning inspector, which recalculates or repaints; while the inspector is
 * locked, sorting is handed over to it. Painting depends on rectangles stored through SetRects,
 * and the mouse handlers test against those same rectangles. Hidden items stay in the tree but are
 * skipped for display, so much of the code works with the nearest shown ancestor instead of the
 * direct parent. Deleting an item deletes its whole subtree and detaches it from inspector and
 * data.
 */
#include "designer/inspector/JvInspectorItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorCompoundItem.h"
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorEdit.h"
#include "designer/inspector/JvInspectorPainter.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>
#include <typeinfo>

namespace {

QString ExceptionText(const std::exception& e) {
    return QStringLiteral("Exception %1: %2").arg(QString::fromLatin1(typeid(e).name()), QString::fromUtf8(e.what()));
}

}  // namespace

// ---- row sizing ----------------------------------------------------------------------

void TJvInspectorItemSizing::Assign(const TJvInspectorItemSizing& other) {
    // The minimum height goes first because setting it can turn a fixed row into a resizable one.
    // The next call then replaces that temporary factor with the source's own.
    SetMinHeight(other.MinHeight());
    SetSizingFactor(other.SizingFactor());
}

// Captures the current pixel height before changing the rule, then has SetHeight find the nearest
// factor under the new rule, so the row keeps its size as far as the new steps allow.
void TJvInspectorItemSizing::SetMinHeight(TItemRowSizing value) {
    const int h = item_->Height();
    if (value != irsNoReSize) {
        if (value == minHeight_) return;
        // A fixed row has no step yet. With a step this large, the division in SetHeight gives
        // factor 0, so the row sits exactly at its minimum height.
        if (sizingFactor_ == irsNoReSize) sizingFactor_ = 0x0FFFFFFF;
        minHeight_ = value;
        item_->SetHeight(h);
    } else if (sizingFactor_ == irsNoReSize) {
        // While the row is fixed, the minimum is kept at irsItemHeight, matching what Height()
        // returns for such rows.
        if (minHeight_ == irsItemHeight) return;
        minHeight_ = irsItemHeight;
        item_->SetHeight(h);
    } else {
        // Asking for no resizing on a resizable row is passed on, so that factor and minimum
        // height are reset together.
        SetSizingFactor(irsNoReSize);
    }
}

// The height must be read before the factor changes, since Height() is computed from it. Switching
// to irsNoReSize leaves heightFactor_ alone, because Height() ignores it for fixed rows.
void TJvInspectorItemSizing::SetSizingFactor(TItemRowSizing value) {
    const int h = item_->Height();
    if (value == sizingFactor_) return;
    sizingFactor_ = value;
    if (value != irsNoReSize)
        item_->SetHeight(h);
    else
        minHeight_ = irsItemHeight;
}

// ---- construction and tree -----------------------------------------------------------

TJvCustomInspectorItem::TJvCustomInspectorItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data) {
    // The name is set before Add, because adding can sort the parent's rows by name at once. The
    // data link follows last, so the item cannot be found by its data during that insertion.
    if (data) displayName_ = data->Name();
    if (parent) {
        inspector_ = parent->inspector_;
        parent->Add(this);
    }
    data_ = data;
}

TJvInspectorItemClass TJvCustomInspectorItem::StaticItemClass() {
    return InspectorItemClassOf<TJvCustomInspectorItem>("TJvCustomInspectorItem");
}

// Detaches from the outside in: parent, inspector, editor, children, then data. The inspector's
// pending, visible and row-sizing references are dropped here, or it would go on using a destroyed
// row. The root skips that part.
TJvCustomInspectorItem::~TJvCustomInspectorItem() {
    destroying_ = true;
    *alive_ = false;
    UnlinkFromParent();
    if (inspector_ && inspector_->Root() != this) {
        // True discards the edit, so a half-typed value is not written while the item is going
        // away.
        DoneEdit(true);
        inspector_->RemovePendingItem(this);
        inspector_->RemoveVisibleItem(this);
        if (inspector_->rowSizingItem_ == this) {
            inspector_->rowSizingItem_ = nullptr;
            inspector_->rowSizing_ = false;
        }
    }
    SetEditCtrl(nullptr);
    delete listBox_;
    listBox_ = nullptr;
    // Each child is taken off the list and loses its parent link before deletion, so its own
    // destructor finds no parent and does not modify this list in the middle of the loop.
    while (!children_.empty()) {
        TJvCustomInspectorItem* child = children_.back();
        children_.pop_back();
        child->parent_ = nullptr;
        delete child;
    }
    if (data_) {
        // The member is cleared before the data is told, so anything RemoveItem triggers finds an
        // item without data.
        TJvCustomInspectorData* data = data_;
        data_ = nullptr;
        data->RemoveItem(this);
    }
}

// Changes the two links only: it neither deletes the item nor re-sorts the old parent.
void TJvCustomInspectorItem::UnlinkFromParent() {
    if (!parent_) return;
    auto& list = parent_->children_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
    parent_ = nullptr;
}

// Moving between parents takes two steps: the link has to be cleared before another parent is
// accepted, otherwise this throws. It does not touch the parent's child list; Insert does that.
void TJvCustomInspectorItem::SetParent(TJvCustomInspectorItem* parent) {
    if (parent == parent_) return;
    if (parent_ && parent) throw EJvInspectorItem(QStringLiteral("Item already assigned to another parent"));
    parent_ = parent;
    if (parent) inspector_ = parent->inspector_;
}

// Ignored for items with a parent, since those take their inspector from the parent in SetParent.
void TJvCustomInspectorItem::SetInspector(TJvCustomInspector* grid) {
    if (!parent_) inspector_ = grid;
}

void TJvCustomInspectorItem::Add(TJvCustomInspectorItem* item) { Insert(Count(), item); }

// SetParent runs first so that a refused item throws before the list changes. The index is
// clamped, so a negative one inserts at the front and one past the end appends.
void TJvCustomInspectorItem::Insert(int index, TJvCustomInspectorItem* item) {
    item->SetParent(this);
    index = std::clamp(index, 0, Count());
    children_.insert(children_.begin() + index, item);
    // A hidden parent has no row of its own, so the sort is requested from the ancestor under
    // which the new row appears.
    TJvCustomInspectorItem* dp = item->DisplayParent();
    (dp ? dp : this)->InvalidateSort();
}

void TJvCustomInspectorItem::Delete(int index) {
    if (index < 0 || index >= Count()) return;
    TJvCustomInspectorItem* child = children_[index];
    // Must be found before the parent link is cut, because the search starts from it; it is needed
    // again for the final re-sort.
    TJvCustomInspectorItem* dp = child->DisplayParent();
    if (inspector_ && inspector_->Selected() == child) {
        // The row goes away: what was typed into it is dropped, not applied.
        child->DoneEdit(true);
        if (dp && inspector_->VisibleIndex(dp) >= 0)
            inspector_->SelectItem(dp);
        else
            inspector_->SetSelectedIndex(-1);
        // If the calls above left the selection where it was, the index is reset directly so that
        // it does not refer to a row about to be deleted.
        if (inspector_->Selected() == child) inspector_->selectedIndex_ = -1;
    }
    // Unlinking by hand turns the destructor's own unlink step into a no-op.
    children_.erase(children_.begin() + index);
    child->parent_ = nullptr;
    delete child;
    (dp ? dp : this)->InvalidateSort();
}

void TJvCustomInspectorItem::Delete(TJvCustomInspectorItem* item) {
    const int i = IndexOf(item);
    if (i >= 0) Delete(i);
}

// When several children share the data, the last one is deleted, because the lookup runs from the
// end.
void TJvCustomInspectorItem::Delete(TJvCustomInspectorData* data) {
    const int i = IndexOf(data);
    if (i >= 0) Delete(i);
}

void TJvCustomInspectorItem::Clear() {
    if (!inspector_) {
        while (Count() > 0) Delete(Count() - 1);
        return;
    }
    // Locking makes the re-sort after each deletion a deferred request instead of a full pass. The
    // catch block keeps the lock balanced if a deletion throws.
    inspector_->BeginUpdate();
    try {
        while (Count() > 0) Delete(Count() - 1);
    } catch (...) {
        inspector_->EndUpdate();
        throw;
    }
    inspector_->EndUpdate();
}

int TJvCustomInspectorItem::IndexOf(const TJvCustomInspectorItem* item) const {
    auto it = std::find(children_.begin(), children_.end(), item);
    return it == children_.end() ? -1 : static_cast<int>(it - children_.begin());
}

int TJvCustomInspectorItem::IndexOf(const TJvCustomInspectorData* data) const {
    for (int i = Count() - 1; i >= 0; --i)
        if (children_[i]->data_ == data) return i;
    return -1;
}

TJvCustomInspectorItem* TJvCustomInspectorItem::Items(int index) const {
    return index >= 0 && index < Count() ? children_[index] : nullptr;
}

// Follows the order of the child list, not the display order. The last child gets null, because
// Items() rejects an index past the end.
TJvCustomInspectorItem* TJvCustomInspectorItem::NextSibling() const {
    if (!parent_) return nullptr;
    const int i = parent_->IndexOf(this);
    return parent_->Items(i + 1);
}

// Falls back to the inspector's root even if that is hidden, so the root is its own display parent
// when no shown ancestor exists. Without an inspector the result can be null.
TJvCustomInspectorItem* TJvCustomInspectorItem::DisplayParent() const {
    for (TJvCustomInspectorItem* p = parent_; p; p = p->parent_)
        if (!p->Hidden()) return p;
    return inspector_ ? inspector_->Root() : nullptr;
}

TJvCustomInspectorItem* TJvCustomInspectorItem::Category() const {
    for (TJvCustomInspectorItem* p = parent_; p; p = p->parent_)
        if (p->IsCategory()) return p;
    return nullptr;
}

// An item that is itself a top-level category is its own base category; otherwise the chain of
// enclosing categories is climbed until one at level 0 is found.
TJvCustomInspectorItem* TJvCustomInspectorItem::BaseCategory() const {
    if (IsCategory() && Level() == 0) return const_cast<TJvCustomInspectorItem*>(this);
    for (TJvCustomInspectorItem* c = Category(); c; c = c->Category())
        if (c->Level() == 0) return c;
    return nullptr;
}

// Counts shown items from here up to the root and subtracts one. Under a hidden root, a category
// is at level 0 and an item inside it at level 1; the hidden root itself gives -1.
int TJvCustomInspectorItem::Level() const {
    int n = 0;
    for (const TJvCustomInspectorItem* p = this; p; p = p->parent_)
        if (!p->Hidden()) ++n;
    return n - 1;
}

bool TJvCustomInspectorItem::IsCompoundColumn() const {
    const auto* compound = dynamic_cast<const TJvInspectorCustomCompoundItem*>(parent_);
    return compound && compound->IndexOfColumn(this) >= 0;
}

// Drops the list entry without deleting the item or clearing its parent link, so the caller takes
// over both.
void TJvCustomInspectorItem::DetachChild(TJvCustomInspectorItem* item) {
    children_.erase(std::remove(children_.begin(), children_.end(), item), children_.end());
}

// A hidden child counts only through its own children, and only while it is expanded.
bool TJvCustomInspectorItem::HasViewableItems() const {
    for (const TJvCustomInspectorItem* c : children_)
        if (c->Visible() && (!c->Hidden() || (c->Expanded() && c->HasViewableItems()))) return true;
    return false;
}

// Leaves the given item itself unchanged. The recursion also goes below children that were skipped
// for having nothing viewable.
void TJvCustomInspectorItem::ExpandChildren(TJvCustomInspectorItem* item, bool expanded) {
    for (int i = 0; i < item->Count(); ++i) {
        TJvCustomInspectorItem* c = item->Items(i);
        if (c->HasViewableItems()) c->SetExpanded(expanded);
        ExpandChildren(c, expanded);
    }
}

// ---- names and values ------------------------------------------------------------------

QString TJvCustomInspectorItem::DataName() const { return data_ ? data_->Name() : QString(); }

// With qualified names on the parent, "Size" under "Font" reads "Font.Size". Each level adds its
// prefix by recursion.
QString TJvCustomInspectorItem::DisplayName() const {
    if (parent_ && parent_->QualifiedNames()) return parent_->DisplayName() + QLatin1Char('.') + displayName_;
    return displayName_;
}

void TJvCustomInspectorItem::SetDisplayName(const QString& value) {
    QString s = value;
    const QString prefix = parent_ && parent_->QualifiedNames() ? parent_->DisplayName() + QLatin1Char('.') : QString();
    // Cuts off the prefix that DisplayName() would add, so writing back "Font.Size" stores "Size"
    // and does not end up as "Font.Font.Size".
    if (!prefix.isEmpty() && s.startsWith(prefix)) s = s.mid(prefix.size());
    if (s != displayName_) {
        displayName_ = s;
        InvalidateItem();
    }
}

QString TJvCustomInspectorItem::GetDisplayValue() const { return {}; }
void TJvCustomInspectorItem::SetDisplayValue(const QString&) {}

void TJvCustomInspectorItem::GetValueList(QStringList& values) { DoGetValueList(values); }
void TJvCustomInspectorItem::DoGetValueList(QStringList& values) {
    if (OnGetValueList) OnGetValueList(this, values);
}

// Short-circuiting matters: the data is not asked for a value until it exists and reports itself
// initialized.
bool TJvCustomInspectorItem::DataReadable() const { return data_ && data_->IsInitialized() && data_->HasValue(); }

QString TJvCustomInspectorItem::DataText() const { return data_ ? data_->GetAsString() : QString(); }

bool TJvCustomInspectorItem::CanEdit() const {
    return !IsCategory() && !ReadOnly() && !(inspector_ && inspector_->ReadOnly()) && DataReadable();
}

void TJvCustomInspectorItem::SelectValue(int delta) {
    QStringList list;
    GetValueList(list);
    if (list.isEmpty()) return;
    const int n = static_cast<int>(list.size());
    // A current value missing from the list gives -1, so a delta of 1 picks the first entry. The
    // loops wrap around: with three entries, index 2 plus 1 becomes 0.
    int i = static_cast<int>(list.indexOf(GetDisplayValue())) + delta;
    while (i < 0) i += n;
    while (i >= n) i -= n;
    SetEditText(list.at(i));
    Apply();
}

// ---- flags -------------------------------------------------------------------------------

void TJvCustomInspectorItem::SetFlags(TInspectorItemFlags value) {
    // Fixed owner drawing yields to the maximum or variable kind, and the list-related flags imply
    // iifValueList. This is settled before the comparison, so a request that normalizes to the
    // current flags does nothing.
    if ((value & iifListFixedOwnerDraw) && (value & iifListMaxOwnerDraw)) value &= ~iifListFixedOwnerDraw;
    if ((value & iifListFixedOwnerDraw) && (value & iifListVariableOwnerDraw)) value &= ~iifListFixedOwnerDraw;
    if (value & (iifNonListValues | iifListFixedOwnerDraw | iifListVariableOwnerDraw | iifListMaxOwnerDraw))
        value |= iifValueList;
    if (value == flags_) return;
    // These three flags decide which rows appear, so changing one rebuilds the list; for the
    // others a repaint request is enough.
    const TInspectorItemFlags structural = iifHidden | iifExpanded | iifVisible;
    const bool listChanged = (value & structural) != (flags_ & structural);
    flags_ = value;
    if (listChanged)
        InvalidateList();
    else
        InvalidateItem();
}

namespace {
TInspectorItemFlags WithFlag(TInspectorItemFlags flags, TInspectorItemFlags flag, bool on) {
    return on ? (flags | flag) : (flags & ~flag);
}
}  // namespace

// Like the setters below, this goes through SetFlags, so normalizing and invalidation stay in one
// place.
void TJvCustomInspectorItem::SetAutoUpdate(bool v) {
    if (AutoUpdate() != v) SetFlags(WithFlag(flags_, iifAutoUpdate, v));
}
void TJvCustomInspectorItem::SetExpanded(bool v) {
    if (Expanded() != v) SetFlags(WithFlag(flags_, iifExpanded, v));
}
void TJvCustomInspectorItem::SetHidden(bool v) {
    if (Hidden() != v) SetFlags(WithFlag(flags_, iifHidden, v));
}
void TJvCustomInspectorItem::SetMultiLine(bool v) {
    if (MultiLine() != v) SetFlags(WithFlag(flags_, iifMultiLine, v));
}
void TJvCustomInspectorItem::SetQualifiedNames(bool v) {
    if (QualifiedNames() != v) SetFlags(WithFlag(flags_, iifQualifiedNames, v));
}
void TJvCustomInspectorItem::SetReadOnly(bool v) {
    if (ReadOnly() != v) SetFlags(WithFlag(flags_, iifReadOnly, v));
}
void TJvCustomInspectorItem::SetVisible(bool v) {
    if (Visible() != v) SetFlags(WithFlag(flags_, iifVisible, v));
}

// ---- rectangles and heights ------------------------------------------------------------

QRect TJvCustomInspectorItem::Rects(TInspectorPaintRect kind) const {
    // Rectangles from an earlier paint generation count as empty, so a row not laid out this time
    // cannot be hit by stale coordinates.
    if (!inspector_ || paintGeneration_ != inspector_->PaintGeneration()) return {};
    return rects_[kind];
}

void TJvCustomInspectorItem::SetRects(TInspectorPaintRect kind, const QRect& rect) {
    // Stamped before the equality check, so an unchanged rectangle becomes current again too. One
    // stamp covers all kinds, so a layout pass has to set each rectangle that may have changed.
    if (inspector_) paintGeneration_ = inspector_->PaintGeneration();
    if (rects_[kind] == rect) return;
    rects_[kind] = rect;
    if (kind == iprEditValue && editCtrl_) {
        if (rect.isEmpty()) {
            // With no value area, the editor is moved far off screen instead of being hidden,
            // keeping its text and a width of at least 1.
            editCtrl_->setGeometry(-10000, -10000, std::max(1, editCtrl_->width()), editCtrl_->height());
        } else {
            editCtrl_->setGeometry(rect);
        }
        CloseUp(false);
    }
}

namespace {
// Turns a symbolic size into pixels. Values other than the three symbols are taken as pixels
// already, and 16 stands in when there is no inspector or painter to ask.
int ResolveSizing(const TJvCustomInspectorItem* item, TItemRowSizing v) {
    TJvCustomInspector* grid = item->Inspector();
    TJvInspectorPainter* painter = grid ? grid->ActivePainter() : nullptr;
    switch (v) {
    case irsNameHeight: return painter ? painter->NameHeight(item) : 16;
    case irsValueHeight: return painter ? painter->ValueHeight(item) : 16;
    case irsItemHeight: return grid ? grid->ItemHeight() : 16;
    default: return v;
    }
}
}  // namespace

// Minimum plus a whole number of steps: minimum 16, step 8 and factor 3 give 40.
int TJvCustomInspectorItem::Height() const {
    if (rowSizing_.SizingFactor() == irsNoReSize) return inspector_ ? inspector_->ItemHeight() : 16;
    return ResolveSizing(this, rowSizing_.MinHeight()) + heightFactor_ * ResolveSizing(this, rowSizing_.SizingFactor());
}

void TJvCustomInspectorItem::SetHeight(int value) {
    int factor = 0;
    if (rowSizing_.SizingFactor() != irsNoReSize) {
        const int base = ResolveSizing(this, rowSizing_.MinHeight());
        const int step = ResolveSizing(this, rowSizing_.SizingFactor());
        // Rounds down to a whole step: for minimum 16 and step 8, a request for 45 gives 29 / 8 =
        // 3, so the row becomes 40. Heights below the minimum give 0, and the step test prevents
        // division by zero.
        factor = step > 0 ? std::max(0, value - base) / step : 0;
    }
    if (factor != heightFactor_) {
        SetHeightFactor(factor);
        InvalidateItem();
        if (inspector_) inspector_->CalcBands();
    }
}

void TJvCustomInspectorItem::SetHeightFactor(int value) {
    if (value == heightFactor_) return;
    heightFactor_ = value;
    if (inspector_) inspector_->InvalidateHeight();
    InvalidateItem();
}

// ---- sorting -------------------------------------------------------------------------------

void TJvCustomInspectorItem::BuildDisplayOrderList(std::vector<TJvCustomInspectorItem*>& list) {
    // Appends to the list, so the recursion for hidden children puts their rows in the hidden
    // item's place. Children A, H (hidden, holding B and C) and D give A, B, C, D.
    if (list.capacity() < 64) list.reserve(64);
    for (TJvCustomInspectorItem* c : children_) {
        if (c->Hidden()) {
            c->BuildDisplayOrderList(list);
        } else if (std::find(list.begin(), list.end(), c) == list.end()) {
            list.push_back(c);
        }
    }
}

void TJvCustomInspectorItem::ApplyDisplayOrder(const std::vector<TJvCustomInspectorItem*>& list) {
    for (size_t i = 0; i < list.size(); ++i) list[i]->SetDisplayIndexValue(static_cast<int>(i));
}

int TJvCustomInspectorItem::DoCompare(TJvCustomInspectorItem* item1, TJvCustomInspectorItem* item2) {
    return OnCompare ? OnCompare(item1, item2) : 0;
}

void TJvCustomInspectorItem::SortChildren(std::vector<TJvCustomInspectorItem*>& list) {
    // Sort kinds other than name and custom leave the list in tree order. Both sorts are stable,
    // so equal rows keep that order as well.
    if (sortKind_ == iskName) {
        QCollator collator;
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        std::stable_sort(list.begin(), list.end(), [&](TJvCustomInspectorItem* a, TJvCustomInspectorItem* b) {
            return collator.compare(a->DisplayName(), b->DisplayName()) < 0;
        });
    } else if (sortKind_ == iskCustom) {
        std::stable_sort(list.begin(), list.end(),
                         [&](TJvCustomInspectorItem* a, TJvCustomInspectorItem* b) { return DoCompare(a, b) < 0; });
    }
}

void TJvCustomInspectorItem::InvalidateSort() {
    // Under a lock the request is only recorded with the inspector, so a batch of changes does not
    // sort after every step.
    if (inspector_ && inspector_->LockCount() > 0) {
        inspector_->ItemSortChanged(this);
        return;
    }
    // Manual order lives in the display indexes themselves, so recomputing them here would
    // overwrite it.
    if (sortKind_ != iskManual) {
        std::vector<TJvCustomInspectorItem*> list;
        BuildDisplayOrderList(list);
        SortChildren(list);
        ApplyDisplayOrder(list);
    }
    if (inspector_ && inspector_->LockCount() == 0) inspector_->InvalidateList();
}

void TJvCustomInspectorItem::SetSortKind(TItemSortKind value) {
    // Custom sorting without a comparer would treat all rows as equal, so it is turned into
    // iskNone.
    if (value == iskCustom && !OnCompare) value = iskNone;
    if (value == sortKind_) return;
    sortKind_ = value;
    InvalidateSort();
}

void TJvCustomInspectorItem::SetOnCompare(TInspectorItemCompare compare) {
    OnCompare = std::move(compare);
    // Removing the comparer resets the sort kind to iskNone, whichever kind was active.
    if (!OnCompare) SetSortKind(iskNone);
    InvalidateSort();
}

void TJvCustomInspectorItem::UpdateDisplayOrder(TJvCustomInspectorItem* item, int newIndex) {
    std::vector<TJvCustomInspectorItem*> list;
    BuildDisplayOrderList(list);
    std::stable_sort(list.begin(), list.end(), [](TJvCustomInspectorItem* a, TJvCustomInspectorItem* b) {
        const int ia = a->DisplayIndex(), ib = b->DisplayIndex();
        // Rows without an index yet (-1) go to the end and keep their relative order.
        if (ia == -1) return false;
        if (ib == -1) return true;
        return ia < ib;
    });
    // The item is taken out first, so newIndex is its final position: moving A to 2 in A, B, C
    // leaves B, C and then gives B, C, A. An index equal to the shortened size appends. A bad
    // index throws before any display index has changed.
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
    if (newIndex < 0 || newIndex > static_cast<int>(list.size()))
        throw EJvInspectorItem(QStringLiteral("List index out of bounds (%1)").arg(newIndex));
    list.insert(list.begin() + newIndex, item);
    ApplyDisplayOrder(list);
}

void TJvCustomInspectorItem::SetDisplayIndex(int value) {
    TJvCustomInspectorItem* dp = DisplayParent();
    // The indexes are shared by the rows of one display parent, so that parent renumbers them. The
    // root can be its own display parent and is left out.
    if (value != displayIndex_ && dp && dp != this) dp->UpdateDisplayOrder(this, value);
    SetSortKind(iskManual);
}

QString TJvCustomInspectorItem::SortName() const {
    // Zero padding makes text order match number order: 5 becomes "0000005" and sorts before
    // "0000012". Character 31 joins the levels, so a parent's key is a prefix of its children's
    // keys and sorts ahead of them.
    QString own = QString::asprintf("%.7d", displayIndex_);
    TJvCustomInspectorItem* dp = DisplayParent();
    if (dp && inspector_ && dp != inspector_->Root()) return dp->SortName() + QChar(31) + own;
    return own;
}

// ---- invalidation ---------------------------------------------------------------------------

void TJvCustomInspectorItem::InvalidateItem() {
    if (inspector_) inspector_->InvalidateItems();
}
void TJvCustomInspectorItem::InvalidateList() {
    if (inspector_) inspector_->InvalidateList();
}
void TJvCustomInspectorItem::InvalidateMetaData() { InvalidateItem(); }
void TJvCustomInspectorItem::InvalidateValue() { DoValueChanged(); }
void TJvCustomInspectorItem::DoValueChanged() {
    if (OnValueChanged) OnValueChanged(this);
}
void TJvCustomInspectorItem::DoAfterItemCreate() {
    if (inspector_) inspector_->DoAfterItemCreate(this);
}

// An editor that is hidden or disabled cannot take keyboard input, so focus goes to the inspector
// instead.
void TJvCustomInspectorItem::SetFocus() {
    if (editCtrl_ && editCtrl_->isVisible() && editCtrl_->isEnabled())
        editCtrl_->setFocus();
    else if (inspector_)
        inspector_->setFocus();
}

// ---- drawing ----------------------------------------------------------------------------------

void TJvCustomInspectorItem::DrawName(TInspectorCanvas& canvas) {
    QRect r = Rects(iprName);
    // The canvas is shared with other drawing, so the font colour is put back afterwards.
    const TColor saved = canvas.Font.Color;
    if (UseNameColor) canvas.Font.Color = NameColor;
    TJvInspectorPainter* painter = inspector_ ? inspector_->ActivePainter() : nullptr;
    if (painter && painter->DrawNameEndEllipsis()) {
        r.setWidth(r.width() - 2);
        canvas.TextEndEllipsis(r, DisplayName());
    } else {
        canvas.TextRect(r, r.left(), r.top(), DisplayName());
    }
    canvas.Font.Color = saved;
}

void TJvCustomInspectorItem::DrawValue(TInspectorCanvas& canvas) {
    QString text;
    // Reading the value can throw, and an exception leaving here would break off the painting. Its
    // message is shown in the cell instead. The specific types are caught first so that their own
    // Message() is used.
    try {
        if (!data_ || !data_->IsInitialized())
            text = QStringLiteral("(uninitialized)");
        else if (!data_->HasValue())
            text = QStringLiteral("(no value)");
        else if (!data_->IsAssigned())
            text = QStringLiteral("(unassigned)");
        else
            text = GetDisplayValue();
    } catch (const EJvInspectorData& e) {
        text = QStringLiteral("Exception EJvInspectorData: ") + e.Message();
    } catch (const EJvInspectorItem& e) {
        text = QStringLiteral("Exception EJvInspectorItem: ") + e.Message();
    } catch (const std::exception& e) {
        text = ExceptionText(e);
    }
    const QRect r = Rects(iprValue);
    // While editing, the text worked out above is not drawn; the area is cleared and the editor
    // shows the value.
    if (Editing()) {
        const TColor saved = canvas.BrushColor;
        canvas.BrushColor = clWindow;
        QRect area = Rects(iprValueArea);
        area.setTop(area.top() + 1);
        canvas.FillRect(area);
        DrawEditor(canvas);
        canvas.BrushColor = saved;
    } else if (MultiLine()) {
        canvas.TextWordWrap(r, text);
    } else {
        canvas.TextRect(r, r.left(), r.top(), text);
    }
}

void TJvCustomInspectorItem::DrawEditor(TInspectorCanvas& canvas) {
    // The editor is a child widget and paints itself; only the button is ours.
    const QRect b = Rects(iprEditButton);
    if (b.isEmpty()) return;
    QPainter& p = canvas.Painter();
    p.save();
    const QPalette pal = inspector_ ? inspector_->palette() : QPalette();
    p.fillRect(b, pal.button());
    // Light upper and dark lower edges make the button look raised. When pressed, all four edges
    // are dark and the symbol moves by one pixel.
    p.setPen(buttonDown_ ? pal.dark().color() : pal.light().color());
    p.drawLine(b.left(), b.top(), RightOf(b) - 1, b.top());
    p.drawLine(b.left(), b.top(), b.left(), BottomOf(b) - 1);
    p.setPen(pal.dark().color());
    p.drawLine(b.left(), BottomOf(b) - 1, RightOf(b) - 1, BottomOf(b) - 1);
    p.drawLine(RightOf(b) - 1, b.top(), RightOf(b) - 1, BottomOf(b) - 1);
    const int d = buttonDown_ ? 1 : 0;
    // The value list is tested first, so an item with both flags shows the arrow and not the dots.
    if (flags_ & iifValueList) {
        // A drop-down arrow.
        const int cx = b.left() + b.width() / 2 + d;
        const int cy = b.top() + b.height() / 2 + d;
        p.setPen(Qt::NoPen);
        p.setBrush(editCtrl_ && !editCtrl_->isEnabled() ? pal.mid() : QBrush(Qt::black));
        const QPoint tri[3] = {{cx - 3, cy - 1}, {cx + 4, cy - 1}, {cx, cy + 3}};
        p.drawPolygon(tri, 3);
    } else if (flags_ & iifEditButton) {
        // Fits three dots into the button. Unpressed at width 17, g is 11, so the dots are 2 wide
        // with a gap of 11 / 4 = 2 and start 3 pixels in. At width 9, g is 3, so the dots shrink
        // to 1 with a gap of 1.
        const int w = b.width() - 2 * d;
        int g = w - 6;
        if (g < 0) g = w - 3;
        int dot;
        if (g > 3) {
            dot = 2;
            g /= 4;
        } else {
            dot = 1;
            g = (b.width() - 2 * d - 3) / 4;
        }
        g = std::clamp(g, 1, 3);
        const int y = b.top() + (b.height() - dot) / 2;
        int x = b.left() + (b.width() - (3 * dot + 2 * g)) / 2 + d;
        for (int i = 0; i < 3; ++i) {
            p.fillRect(x, y, dot, dot, Qt::black);
            x += dot + g;
        }
    }
    p.restore();
}

void TJvCustomInspectorItem::DrawListItemText(TInspectorCanvas& canvas, const QRect& rect, const QString& text) {
    canvas.FillRect(rect);
    canvas.TextRect(rect, rect.left() + 2, rect.top() + (rect.height() - canvas.TextHeight()) / 2, text);
}

void TJvCustomInspectorItem::DoDrawListItem(TInspectorCanvas& canvas, int index, const QRect& rect, bool) {
    if (!listBox_) return;
    // QStringList::value returns an empty string for an index out of range, so a stale index draws
    // a blank entry.
    DrawListItemText(canvas, rect, listBox_->Entries().value(index));
}

// The base versions leave the caller's size untouched, so its preset value stands.
void TJvCustomInspectorItem::DoMeasureListItem(int, int&) {}
void TJvCustomInspectorItem::DoMeasureListItemWidth(int, int&) {}

// ---- mouse on the row -------------------------------------------------------------------------

void TJvCustomInspectorItem::MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos) {
    if (button != Qt::LeftButton) return;
    if (!doubleClick && Rects(iprEditButton).contains(pos)) {
        // Pressing the button while the list is open closes it, and returning here keeps the same
        // click from opening it again.
        if (droppedDown_) {
            CloseUp(false);
            return;
        }
        pressed_ = true;
        UpdateButtonState(pos);
        if (flags_ & iifValueList) DropDown();
        return;
    }
    if (doubleClick) {
        if ((flags_ & iifValueList) && Rects(iprValueArea).contains(pos)) {
            // Double-clicking the value of a list item steps to the next entry, wrapping at the
            // end.
            SelectValue(1);
        } else if (!Editing() && data_ && data_->TypeInfo() && data_->TypeInfo()->Kind() == TTypeKind::tkClass &&
                   inspector_ && inspector_->OnItemDoubleClicked) {
            inspector_->OnItemDoubleClicked(inspector_, this);
        }
    }
}

void TJvCustomInspectorItem::MouseMove(const QPoint& pos) {
    // Dragging off the button lets it pop up, and dragging back presses it again, as pressed_
    // stays set until release.
    if (pressed_) UpdateButtonState(pos);
}

void TJvCustomInspectorItem::MouseUp(Qt::MouseButton button, const QPoint&) {
    // Saved because ReleaseButton clears it. Releasing comes before the click, so the handler runs
    // with the button already up; letting go outside the button does not count as a click.
    const bool wasDown = buttonDown_;
    ReleaseButton();
    if (button == Qt::LeftButton && wasDown && (flags_ & iifEditButton)) ButtonClick();
}

void TJvCustomInspectorItem::UpdateButtonState(const QPoint& pos) {
    const bool down = Rects(iprEditButton).contains(pos);
    if (down != buttonDown_) {
        buttonDown_ = down;
        if (inspector_) inspector_->viewport()->update(Rects(iprEditButton));
    }
}

void TJvCustomInspectorItem::ReleaseButton() {
    if (!pressed_) return;
    if (buttonDown_ && inspector_) inspector_->viewport()->update(Rects(iprEditButton));
    buttonDown_ = false;
    pressed_ = false;
}

void TJvCustomInspectorItem::ButtonClick() {
    Edit();
    // Edit writes to the data and not to the editor, so the editor's text is reloaded afterwards.
    if (editCtrl_) SetEditText(GetDisplayValue(), false);
}

void TJvCustomInspectorItem::Edit() {
    if (!inspector_ || !inspector_->OnItemEdit) return;
    // Text typed but not yet applied is stored first, so the handler starts from what the user
    // sees.
    if (editCtrl_ && DataReadable() && EditText() != DataText()) Apply();
    QString text = DataReadable() ? DataText() : QString();
    const QString before = text;
    inspector_->OnItemEdit(inspector_, this, text);
    // Written back only if the handler changed the text, so a cancelled dialog does not cause a
    // write.
    if (text != before && data_) data_->SetAsString(text);
}
