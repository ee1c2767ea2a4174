/*
 * Decides which money cells print: GetCount settles whether there is anything at all, and
 * GetPrintItem then drops single cells before the cell edit builds the rest.
 */
#include "elements/kinds/money/PCurrencyEditPrintData.h"

#include "elements/kinds/money/PCurrencyEdit.h"

#include <algorithm>

TPCurrencyEditPrintData::TPCurrencyEditPrintData(TPCostomCurrencyEdit* edit)
    : TPZipCodeEditPrintData(edit), edit_(edit) {}

int TPCurrencyEditPrintData::GetCount() {
    if (!edit_->BoPrintLabel()) return 0;
    if (!edit_->AmountProblem().isEmpty()) return 0;
    if (!edit_->PrintZero() && edit_->GetAmount().Raw == 0) return 0;
    return std::max(edit_->DigitCount(), 1) + (edit_->PrintDot() ? 1 : 0);
}

std::unique_ptr<TPrintItem> TPCurrencyEditPrintData::GetPrintItem(int index) {
    if (!edit_->AmountProblem().isEmpty()) return nullptr;
    const int count = edit_->DigitCount();
    // The last cell is fen and the one before it jiao: with 10 cells, indexes 9 and 8.
    if ((edit_->FenOff() && index == count - 1) || (edit_->JiaoOff() && index == count - 2)) return nullptr;
    return TPZipCodeEditPrintData::GetPrintItem(index);
}
