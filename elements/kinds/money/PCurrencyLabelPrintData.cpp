/*
 * Turns the money label into one text print item, or into none while CapitalsProblem has a message
 * or no item comes back.
 */
#include "elements/kinds/money/PCurrencyLabelPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/money/PCurrencyLabel.h"

std::unique_ptr<TPrintItem> TPCurrencyLabelPrintData::GetPrintItem(int) {
    if (!label_->CapitalsProblem().isEmpty()) return nullptr;
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(label_, pikText);
    if (!item) return nullptr;
    SetPrintItemText(*item, label_->DisplayText());
    return item;
}
