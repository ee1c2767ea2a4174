#pragma once
// The print adapter of the money label: one text item carrying the display text, placed
// like the label and aligned by its TextStyle. A label whose amount cannot be written in
// capitals prints nothing rather than the reason.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomCurrencyLabel;

class TPCurrencyLabelPrintData : public TKivoBasePrint {
public:
    explicit TPCurrencyLabelPrintData(TPCostomCurrencyLabel* label) : label_(label) {}

    int GetCount() override { return 1; }
    // The same item for any index.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomCurrencyLabel* label_;
};
