/*
 * Builds the single upright text item that stands for the combo box on paper, reading the box's
 * current entry at the time of the call.
 */
#include "elements/kinds/dropdown/PComboBoxPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/dropdown/KivoComboBox.h"

std::unique_ptr<TPrintItem> TPComboBoxPrintData::GetPrintItem(int) {
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(box_, pikText);
    // Must precede the use of box_ below, since without a box there is no item.
    if (!item) return nullptr;
    item->SetRotated(false);
    item->SetAngle(0);
    item->SetHasHAlign(false);
    item->SetHAlign(0);
    item->SetPlacedRect(ElementPageRect(box_, true, 0, 0));
    SetPrintItemText(*item, box_->currentText());
    return item;
}
