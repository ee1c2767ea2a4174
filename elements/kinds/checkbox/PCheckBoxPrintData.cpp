#include "elements/kinds/checkbox/PCheckBoxPrintData.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"

namespace {
// The tick mark the box prints when checked.
constexpr char16_t kTick = u'√';
}  // namespace

std::unique_ptr<TPrintItem> TPCheckBoxPrintData::GetPrintItem(int) {
    std::unique_ptr<TPrintItem> item = NewElementPrintItem(box_, pikText);
    if (!item) return nullptr;
    // The tick is placed by its rectangle alone.
    item->SetHasHAlign(false);
    item->SetHAlign(0);
    SetPrintItemText(*item, box_->isChecked() ? QString(QChar(kTick)) : QString());
    return item;
}
