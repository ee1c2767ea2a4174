/*
 * Adds the amount in digits as one text item after the cells' print items. GetCount and
 * GetPrintItem each read BoPrintSmallMoney afresh, so it must not change between counting and
 * fetching.
 */
#include "elements/kinds/money/PCnMoneyEditPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/KivoBaseEdit.h"
#include "elements/kinds/money/PCnMoneyEdit.h"

TPCnMoneyEditPrintData::TPCnMoneyEditPrintData(TCustomCnMoneyEdit* edit) : TPZipCodeEditPrintData(edit), edit_(edit) {}

// With five cells this gives 5 or 6, and index 5 is then the digits.
int TPCnMoneyEditPrintData::GetCount() { return edit_->GetCellCount() + (edit_->BoPrintSmallMoney() ? 1 : 0); }

std::unique_ptr<TPrintItem> TPCnMoneyEditPrintData::GetPrintItem(int index) {
    if (!edit_->BoPrintSmallMoney() || index < edit_->GetCellCount())
        return TPZipCodeEditPrintData::GetPrintItem(index);
    return SmallMoneyItem();
}

std::unique_ptr<TPrintItem> TPCnMoneyEditPrintData::SmallMoneyItem() const {
    const TKivoBaseEdit* box = edit_->NumberBox();
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(edit_, pikText);
    // Callers must be ready for a null item.
    if (!item || !box) return nullptr;
    TRect controlRect = ElementControlRect(edit_);
    // Both edges move by the same amount, so the rectangle is shifted to the box without changing
    // its size.
    controlRect.Left += box->x();
    controlRect.Right += box->x();
    controlRect.Top += box->y();
    controlRect.Bottom += box->y();
    item->SetControlRect(controlRect);
    item->SetPlacedRect(
        ElementPageRect(edit_, false, box->x() + edit_->PrintSmallMoneyOffSetX(), edit_->PrintSmallMoneyOffSetY()));
    // Prints the text as the box shows it, not a number formatted anew from Amount.
    SetPrintItemText(*item, box->text());
    return item;
}
