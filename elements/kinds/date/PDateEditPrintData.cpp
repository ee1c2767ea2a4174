/*
 * Makes the text item for one date part per call: it lays out the lists, takes the element's item
 * and narrows its rectangle to that part's list, following the rotation.
 */
#include "elements/kinds/date/PDateEditPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/date/PDateEdit.h"

#include <QComboBox>

#include <algorithm>

TRect DatePartPlacedRect(const TRect& r, const QRect& list, int elementWidth, int quarterTurn) {
    const int l = list.x(), t = list.y(), w = list.width(), h = list.height();
    switch (quarterTurn) {
    case 0:
    case 2: return {r.Left + std::max(l, 0), r.Top + std::max(t, 0), r.Left + std::max(l, 0) + w, r.Top + t + h};
    // A quarter turn runs the list's x axis upwards: with width 300 and a list at 10, 90 wide, the
    // text spans 200 to 290 below r.Top.
    case 1: return {r.Left, r.Top + elementWidth - l - w, r.Right, r.Top + elementWidth - l};
    case 3: return {r.Left, r.Top + l, r.Right, r.Top + l + w};
    default: return {r.Left + l, r.Top + t, r.Left + l + w, r.Top + t + h};
    }
}

std::unique_ptr<TPrintItem> TPDateEditPrintData::GetPrintItem(int index) {
    if (index < 0 || index >= DatePartCount || !control_->parentWidget()) return nullptr;
    const TDatePart part = AllDateParts[static_cast<size_t>(index)];
    if (!control_->PrintPart(part)) return nullptr;
    // The lists stand where the element's size puts them, also when it was resized
    // while hidden (a hidden widget gets its resize event only when shown).
    control_->LayoutParts();
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(control_, pikText);
    if (!item) return nullptr;
    const QRect list = control_->List(part)->geometry();
    item->SetControlRect(TRect::FromQRect(list.translated(control_->pos())));
    // PlacedRect still holds the whole element's rectangle when read here, so this must run once
    // per item.
    item->SetPlacedRect(DatePartPlacedRect(item->PlacedRect(), list, control_->width(), item->Angle() / 900));
    SetPrintItemText(*item, control_->PrintText(part));
    return item;
}
