#pragma once
// The print adapter of the drop-down list element: one text item (kind 0) with the
// box's current text. The item is never rotated (Rotated 0, Angle 0, whatever
// FontExtStyle says) and carries no alignment, so its PlacedRect is the box's own
// rectangle on the page: a rectangle turned with the page would misplace text that is
// drawn upright.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomComboBox;

class TPComboBoxPrintData : public TKivoBasePrint {
public:
    explicit TPComboBoxPrintData(TPCostomComboBox* box) : box_(box) {}

    int GetCount() override { return 1; }
    // The item for any index; nullptr without a box.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomComboBox* box_;
};
