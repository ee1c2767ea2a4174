#pragma once
// The print adapter of the check box element: one text item (kind 0) that carries "√"
// when the box is checked and an empty text when it is clear, in the box's font,
// turned with its rotation, without an alignment.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomCheckBox;

class TPCheckBoxPrintData : public TKivoBasePrint {
public:
    explicit TPCheckBoxPrintData(TPCostomCheckBox* box) : box_(box) {}

    // Always 1.
    int GetCount() override { return 1; }
    // The box's item for any index.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomCheckBox* box_;
};
