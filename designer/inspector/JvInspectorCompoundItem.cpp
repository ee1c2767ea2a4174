/*
 * Shows several items side by side in one grid row, each held by a column that takes it out of the
 * compound's children and hands it back when the column ends. Widths are percentages, shared out
 * by RecalcColumnWidths and turned into pixels by DivideRect whenever the name or value rectangle
 * is set. One column index is selected, and the editing calls on the row go to that column's item.
 * The row therefore edits nothing itself, and the old column's edit must be finished before the
 * index moves.
 */
#include "designer/inspector/JvInspectorCompoundItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorPainter.h"

#include <cmath>

namespace {

[[noreturn]] void RaiseListIndex(int index) {
    throw EJvInspectorItem(QStringLiteral("List index out of bounds (%1)").arg(index));
}

}  // namespace

// ---- column ----------------------------------------------------------------------------

TJvInspectorCompoundColumn::TJvInspectorCompoundColumn(TJvInspectorCustomCompoundItem* compound,
                                                       TJvCustomInspectorItem* item)
    : compound_(compound) {
    SetItem(item);
}

TJvInspectorCompoundColumn::~TJvInspectorCompoundColumn() { SetItem(nullptr); }

// Swaps the held item. The new one must be a child of the compound, and that is checked before
// anything changes, so a refused item leaves the column as it was. Setting the same item again
// returns early and keeps the widths.
void TJvInspectorCompoundColumn::SetItem(TJvCustomInspectorItem* value) {
    if (value == item_) return;
    if (value && value->Parent() != compound_)
        throw EJvInspectorItem(QStringLiteral("Specified Item is not a child of this item"));
    // The old item goes back to the compound's children, which free it when the compound ends. The
    // destructor relies on this by setting a null item.
    if (item_) compound_->Add(item_);
    item_ = value;
    if (value) compound_->DetachChild(value);
    // A set width of 0 means automatic. The width of -1 marks the column as not yet measured, and
    // drawing skips it until RecalcColumnWidths has run.
    widthSet_ = 0;
    width_ = -1;
    compound_->InvalidateList();
}

// ---- construction ----------------------------------------------------------------------

TJvInspectorCustomCompoundItem::TJvInspectorCustomCompoundItem(TJvCustomInspectorItem* parent,
                                                               TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {
    // Applies this class's flag mask to the flags the base constructor has set, since the override
    // is not reached from there.
    TJvInspectorCustomCompoundItem::SetFlags(Flags());
}

TJvInspectorCustomCompoundItem::~TJvInspectorCustomCompoundItem() {
    // The column items go back among the children, which the base destruction frees.
    std::vector<std::unique_ptr<TJvInspectorCompoundColumn>> columns;
    // The list is emptied before the columns end, so while each one hands its item back, the
    // compound already reports no columns.
    columns.swap(columns_);
    columns.clear();
    selectedColumnIndex_ = -1;
}

// ---- columns -----------------------------------------------------------------------------

int TJvInspectorCustomCompoundItem::AddColumn(TJvCustomInspectorItem* item) {
    const int index = ColumnCount();
    InsertColumn(index, item);
    return index;
}

// The index counts the compound's children, not its columns. An item that is already a column has
// left the children and cannot be found this way.
int TJvInspectorCustomCompoundItem::AddColumn(int childIndex) {
    TJvCustomInspectorItem* child = Items(childIndex);
    if (!child) RaiseListIndex(childIndex);
    return AddColumn(child);
}

void TJvInspectorCustomCompoundItem::InsertColumn(int index, TJvCustomInspectorItem* item) {
    // Building the column already takes the item from the children. If the index check below
    // throws, unwinding destroys the column and so puts the item back.
    auto column = std::make_unique<TJvInspectorCompoundColumn>(this, item);
    if (index < 0 || index > ColumnCount()) RaiseListIndex(index);  // the column's end returns the item
    TJvInspectorCompoundColumn* added = column.get();
    columns_.insert(columns_.begin() + index, std::move(column));
    try {
        RecalcColumnWidths(added);
    } catch (...) {
        // The column is looked up again by pointer and removed, which returns its item to the
        // children before the error goes on.
        const int at = IndexOfColumn(added);
        if (at >= 0) columns_.erase(columns_.begin() + at);
        throw;
    }
}

void TJvInspectorCustomCompoundItem::InsertColumn(int index, int childIndex) {
    TJvCustomInspectorItem* child = Items(childIndex);
    if (!child) RaiseListIndex(childIndex);
    InsertColumn(index, child);
}

void TJvInspectorCustomCompoundItem::DeleteColumn(int index) {
    if (index < 0 || index >= ColumnCount()) RaiseListIndex(index);
    // The selected column's editor belongs to the item that leaves; its edit is applied
    // first, as when another column is chosen, and the column that takes the place edits.
    const bool restart = IsSelectedRow() && index == selectedColumnIndex_ && Editing();
    if (restart) DoneEdit(false);
    // The column leaves the list before it is destroyed, so that handing back its item and
    // invalidating the list meet a compound without it.
    std::unique_ptr<TJvInspectorCompoundColumn> column = std::move(columns_[index]);
    columns_.erase(columns_.begin() + index);
    column.reset();
    // With three columns and the last one selected, deleting index 2 leaves a count of 2, so the
    // selection moves to 1. Deleting the only column gives -1, meaning none. When the index still
    // fits, the next column has moved into the place and only its editor has to be started.
    if (selectedColumnIndex_ >= ColumnCount())
        SetSelectedColumnIndex(ColumnCount() - 1);
    else if (restart)
        InitEdit();
}

// The column is destroyed by the call, so the caller's pointer must not be used afterwards.
void TJvInspectorCustomCompoundItem::DeleteColumn(TJvInspectorCompoundColumn* column) {
    const int index = IndexOfColumn(column);
    if (index < 0) throw EJvInspectorItem(QStringLiteral("Specified column does not belong to this compound item"));
    DeleteColumn(index);
}

void TJvInspectorCustomCompoundItem::DeleteColumn(TJvCustomInspectorItem* item) {
    const int index = IndexOfColumn(item);
    if (index < 0) throw EJvInspectorItem(QStringLiteral("Specified item is not a column of this compound item"));
    DeleteColumn(index);
}

TJvInspectorCompoundColumn* TJvInspectorCustomCompoundItem::Columns(int index) const {
    if (index < 0 || index >= ColumnCount()) RaiseListIndex(index);
    return columns_[index].get();
}

TJvInspectorCompoundColumn* TJvInspectorCustomCompoundItem::SelectedColumn() const {
    return selectedColumnIndex_ < 0 ? nullptr : Columns(selectedColumnIndex_);
}

// Returns null for an index past the end, where SelectedColumn would throw. DeleteColumn depends
// on this: after the last column is gone the old index is briefly out of range, and the DoneEdit
// made while moving the selection must then do nothing.
TJvCustomInspectorItem* TJvInspectorCustomCompoundItem::SelectedColumnItem() const {
    if (selectedColumnIndex_ < 0 || selectedColumnIndex_ >= ColumnCount()) return nullptr;
    return columns_[selectedColumnIndex_]->Item();
}

int TJvInspectorCustomCompoundItem::IndexOfColumn(const TJvInspectorCompoundColumn* column) const {
    for (int i = ColumnCount() - 1; i >= 0; --i)
        if (columns_[i].get() == column) return i;
    return -1;
}

int TJvInspectorCustomCompoundItem::IndexOfColumn(const TJvCustomInspectorItem* item) const {
    for (int i = ColumnCount() - 1; i >= 0; --i)
        if (columns_[i]->Item() == item) return i;
    return -1;
}

// A column that is not in this compound gives index -1, which clears the selection.
void TJvInspectorCustomCompoundItem::SetSelectedColumn(TJvInspectorCompoundColumn* column) {
    SetSelectedColumnIndex(IndexOfColumn(column));
}

void TJvInspectorCustomCompoundItem::SetSelectedColumnIndex(int index) {
    if (index == selectedColumnIndex_) return;
    // DoneEdit is forwarded to the selected column's item, so it has to run while the index still
    // names the old column. False applies the edit instead of cancelling it.
    DoneEdit(false);
    selectedColumnIndex_ = index;
    // Only the grid's selected row carries an editor.
    if (IsSelectedRow()) InitEdit();
    InvalidateItem();
}

// Shares 100 percent among the columns. The changed column is served first and keeps its set
// width; the others follow from left to right with what remains, and the automatic ones split the
// rest. With 40 changed and the others set to 30 and 50, the rest falls from 60 to 30, and the
// last column gets 30 instead of 50.
void TJvInspectorCustomCompoundItem::RecalcColumnWidths(TJvInspectorCompoundColumn* changed) {
    std::vector<TJvInspectorCompoundColumn*> automatic;
    int skip = -1;
    int rest = 100;
    if (changed) {
        skip = IndexOfColumn(changed);
        rest = 100 - changed->WidthSet();
        if (changed->WidthSet() < 1)
            automatic.push_back(changed);
        else
            changed->SetWidth(changed->WidthSet());
    }
    for (int i = 0; i < ColumnCount(); ++i) {
        if (i == skip) continue;
        TJvInspectorCompoundColumn* column = columns_[i].get();
        if (column->WidthSet() == 0) {
            automatic.push_back(column);
        } else if (rest < column->WidthSet()) {
            column->SetWidth(rest);
            rest = 0;
        } else {
            column->SetWidth(column->WidthSet());
            rest -= column->WidthSet();
        }
    }
    if (automatic.empty()) return;
    const int n = static_cast<int>(automatic.size());
    for (TJvInspectorCompoundColumn* column : automatic) column->SetWidth(rest / n);
    // Integer division loses a remainder, which goes to the first automatic column so that the sum
    // stays at 100. Three automatic columns get 34, 33 and 33. A changed automatic column was put
    // in the list first, so it is the one that gets the extra.
    automatic.front()->SetWidth(automatic.front()->Width() + rest % n);
}

// Turns the percentages into pixel rectangles inside r and hands them to the column items. A
// painter is required because it supplies the divider width, so the call throws without one.
void TJvInspectorCustomCompoundItem::DivideRect(TInspectorPaintRect kind, const QRect& r) {
    TJvInspectorPainter* painter = Inspector() ? Inspector()->ActivePainter() : nullptr;
    if (!painter)
        throw EJvInspectorItem(
            QStringLiteral("TJvInspectorCustomCompoundItem.DivideRect: unexpected Inspector.Painter = nil"));
    int shown = 0;
    for (const auto& column : columns_)
        if (column->Width() > 0) ++shown;
    int w = r.width();
    // The dividers between shown columns are taken off first, and the percentages apply to what is
    // left.
    if (shown > 1) w -= (shown - 1) * painter->DividerWidth();
    int left = r.left();
    int sum = 0;
    double fsum = 0;
    for (const auto& column : columns_) {
        double x = column->Width() / 100.0 * w;
        fsum += x;
        sum += static_cast<int>(std::trunc(x));
        // Cutting each width to whole pixels loses fractions, and a pixel is given back once the
        // loss exceeds one. With 99 pixels and columns of 34, 33 and 33 percent, the first is
        // 33.66 and becomes 33. The second is 32.67, the running totals are 66.33 against 65, and
        // so it becomes 33 instead of 32.
        if (fsum - sum > 1) {
            ++sum;
            x += 1;
        }
        const int right = left + static_cast<int>(std::trunc(x));
        TJvCustomInspectorItem* item = column->Item();
        if (item) {
            item->SetRects(kind, RectLTRB(left, r.top(), right, BottomOf(r)));
            if (kind == iprValue) {
                // The editor rectangles are calculated for the painter's current item, so the
                // column's item takes that place for the call. The previous item is restored on
                // failure too, or the painter would go on with the wrong one.
                TJvCustomInspectorItem* previous = painter->SwapCurrentItem(item);
                try {
                    painter->CalcEditorRects();
                } catch (...) {
                    painter->SwapCurrentItem(previous);
                    throw;
                }
                painter->SwapCurrentItem(previous);
            }
        }
        left = right + painter->DividerWidth();
    }
}

// ---- names and flags -------------------------------------------------------------------------

void TJvInspectorCustomCompoundItem::SetCompoundItemFlags(TInspectorCompoundItemFlags value) {
    // Turning single name off also drops the first-column flag. This case must come first: with
    // both flags set, SetSingleName(false) passes the first-column flag alone, and the branch
    // below would switch single name on again. From no flags at all, the same value does mean that
    // both are wanted.
    if ((compoundFlags_ & icifSingleName) && !(value & icifSingleName))
        value &= ~icifSingleNameUseFirstCol;
    else if (value == icifSingleNameUseFirstCol)
        value |= icifSingleName;
    if (value == compoundFlags_) return;
    compoundFlags_ = value;
    InvalidateItem();
}

void TJvInspectorCustomCompoundItem::SetSingleName(bool value) {
    if (SingleName() == value) return;
    SetCompoundItemFlags(value ? (compoundFlags_ | icifSingleName) : (compoundFlags_ & ~icifSingleName));
}

void TJvInspectorCustomCompoundItem::SetSingleNameUseFirstCol(bool value) {
    if (SingleNameUseFirstCol() == value) return;
    SetCompoundItemFlags(value ? (compoundFlags_ | icifSingleNameUseFirstCol)
                               : (compoundFlags_ & ~icifSingleNameUseFirstCol));
}

// Empty without a single name, because each column item then draws its own name. With a first
// column named Size under a qualifying parent named Font, the result is Font.Size.
QString TJvInspectorCustomCompoundItem::DisplayName() const {
    if (!SingleName()) return {};
    if (!SingleNameUseFirstCol()) return TJvCustomInspectorItem::DisplayName();
    const QString own = ColumnCount() > 0 && columns_[0]->Item() ? columns_[0]->Item()->DisplayName() : QString();
    if (Parent() && Parent()->QualifiedNames()) return Parent()->DisplayName() + QLatin1Char('.') + own;
    return own;
}

// Undoes what DisplayName adds: Font.Size under a parent named Font is stored on the first
// column's item as Size. Without a single name the value is ignored, as the row has no name to
// change.
void TJvInspectorCustomCompoundItem::SetDisplayName(const QString& value) {
    if (!SingleName()) return;
    if (!SingleNameUseFirstCol()) {
        TJvCustomInspectorItem::SetDisplayName(value);
        return;
    }
    QString s = value;
    if (Parent() && Parent()->QualifiedNames()) {
        const QString prefix = Parent()->DisplayName() + QLatin1Char('.');
        if (s.startsWith(prefix)) s = s.mid(prefix.size());
    }
    if (ColumnCount() == 0) return;
    TJvCustomInspectorItem* first = columns_[0]->Item();
    if (first && first->DisplayName() != s) first->SetDisplayName(s);
}

// Read-only applies to the row itself; values are edited through the column items, which have
// flags of their own. The qualified-names flag is not among those kept.
void TJvInspectorCustomCompoundItem::SetFlags(TInspectorItemFlags value) {
    constexpr TInspectorItemFlags kept = iifHidden | iifExpanded | iifVisible | 0x4000 | 0x8000;
    TJvCustomInspectorItem::SetFlags((value & kept) | iifReadOnly | iifFixedEditor);
}

// The base stores the rectangle for the whole row first. Only the name and value kinds are
// divided; the name area stays whole and serves DrawName as the background to fill.
void TJvInspectorCustomCompoundItem::SetRects(TInspectorPaintRect kind, const QRect& rect) {
    TJvCustomInspectorItem::SetRects(kind, rect);
    if (kind == iprName || kind == iprValue) DivideRect(kind, rect);
}

// ---- drawing ---------------------------------------------------------------------------------

bool TJvInspectorCustomCompoundItem::IsSelectedRow() const { return Inspector() && Inspector()->Selected() == this; }

// Returns 0 also when there are no columns or none has a width, so callers check for an empty list
// before they use the result as an index.
int TJvInspectorCustomCompoundItem::LastDrawnColumn() const {
    for (int i = ColumnCount() - 1; i >= 1; --i)
        if (columns_[i]->Width() > 0) return i;
    return 0;
}

void TJvInspectorCustomCompoundItem::DrawColumnDivider(const TJvCustomInspectorItem* item, TInspectorPaintRect kind) {
    TJvInspectorPainter* painter = Inspector() ? Inspector()->ActivePainter() : nullptr;
    if (!painter || !item) return;
    const QRect r = item->Rects(kind);
    painter->DrawDivider(RightOf(r) - 1, r.top() + 1, BottomOf(r) - 2);
}

void TJvInspectorCustomCompoundItem::DrawEditor(TInspectorCanvas&) {}

// With a single name the whole name area takes the selected look. Otherwise only the selected
// column does, and the look is set anew for each column because the canvas keeps the colours and
// font of the one before.
void TJvInspectorCustomCompoundItem::DrawName(TInspectorCanvas& canvas) {
    TJvInspectorPainter* painter = Inspector() ? Inspector()->ActivePainter() : nullptr;
    if (!painter) return;
    const bool selectedRow = IsSelectedRow();
    auto selectedLook = [&] {
        if (Inspector()->Focused()) {
            canvas.BrushColor = painter->SelectedColor();
            canvas.Font = painter->SelectedFont();
        } else {
            canvas.BrushColor = painter->HideSelectColor();
            canvas.Font = painter->HideSelectFont();
        }
    };
    auto plainLook = [&] {
        canvas.BrushColor = painter->BackgroundColor();
        canvas.Font = painter->NameFont();
    };
    if (SingleName()) {
        if (selectedRow) {
            selectedLook();
            canvas.FillRect(Rects(iprNameArea));
        } else {
            plainLook();
        }
        TJvCustomInspectorItem::DrawName(canvas);
        return;
    }
    if (ColumnCount() == 0) return;
    const int last = LastDrawnColumn();
    const QRect area = Rects(iprNameArea);
    for (int i = 0; i <= last; ++i) {
        TJvInspectorCompoundColumn* column = columns_[i].get();
        TJvCustomInspectorItem* item = column->Item();
        if (column->Width() < 0 || !item) continue;
        if (selectedRow && i == selectedColumnIndex_) {
            selectedLook();
            const QRect name = item->Rects(iprName);
            // The column's name rectangle gives the left and right edges and the row's name area
            // the top and bottom, so the highlight fills the full height of the area.
            canvas.FillRect(RectLTRB(name.left(), area.top(), RightOf(name), BottomOf(area)));
        } else {
            plainLook();
        }
        item->DrawName(canvas);
        if (i != last) DrawColumnDivider(item, iprName);
    }
}

void TJvInspectorCustomCompoundItem::DrawValue(TInspectorCanvas& canvas) {
    if (ColumnCount() == 0) return;
    const int last = LastDrawnColumn();
    for (int i = 0; i <= last; ++i) {
        TJvInspectorCompoundColumn* column = columns_[i].get();
        TJvCustomInspectorItem* item = column->Item();
        if (column->Width() < 0 || !item) continue;
        item->DrawValue(canvas);
        if (i != last) DrawColumnDivider(item, iprValue);
    }
}

// ---- mouse and forwarding ----------------------------------------------------------------------

void TJvInspectorCustomCompoundItem::MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos) {
    for (int i = ColumnCount() - 1; i >= 0; --i) {
        TJvCustomInspectorItem* item = columns_[i]->Item();
        if (!item || !(item->Rects(iprName).contains(pos) || item->Rects(iprValue).contains(pos))) continue;
        // Selecting comes before forwarding, so the previous column's edit has been applied and,
        // on the selected row, this item's editor started by the time it handles the press.
        SetSelectedColumnIndex(i);
        item->MouseDown(button, doubleClick, pos);
        return;
    }
}

// The editor belongs to the selected column's item. This and the following editing calls pass
// through to that item, and without one they answer null or false or do nothing.
QWidget* TJvInspectorCustomCompoundItem::EditCtrl() const {
    TJvCustomInspectorItem* item = SelectedColumnItem();
    return item ? item->EditCtrl() : nullptr;
}

bool TJvInspectorCustomCompoundItem::EditCtrlDestroying() const {
    TJvCustomInspectorItem* item = SelectedColumnItem();
    return item && item->EditCtrlDestroying();
}

bool TJvInspectorCustomCompoundItem::Editing() const {
    TJvCustomInspectorItem* item = SelectedColumnItem();
    return item && item->Editing();
}

bool TJvInspectorCustomCompoundItem::EditFocused() const {
    TJvCustomInspectorItem* item = SelectedColumnItem();
    return item && item->EditCtrl() && item->EditCtrl()->hasFocus();
}

void TJvInspectorCustomCompoundItem::SetEditing(bool value) {
    if (TJvCustomInspectorItem* item = SelectedColumnItem()) item->SetEditing(value);
}

void TJvInspectorCustomCompoundItem::SetFocus() {
    if (TJvCustomInspectorItem* item = SelectedColumnItem()) item->SetFocus();
}

void TJvInspectorCustomCompoundItem::InitEdit() {
    if (TJvCustomInspectorItem* item = SelectedColumnItem()) item->InitEdit();
}

void TJvInspectorCustomCompoundItem::DoneEdit(bool cancelEdits) {
    if (TJvCustomInspectorItem* item = SelectedColumnItem()) item->DoneEdit(cancelEdits);
}

// Keys go to the column item only while it is editing; otherwise the base handling of the row
// receives them.
void TJvInspectorCustomCompoundItem::EditKeyDown(int& key, Qt::KeyboardModifiers shift) {
    TJvCustomInspectorItem* item = SelectedColumnItem();
    if (item && item->Editing())
        item->EditKeyDown(key, shift);
    else
        TJvCustomInspectorItem::EditKeyDown(key, shift);
}
