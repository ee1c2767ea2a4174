#pragma once
// The print adapter of the money entry: one item per digit cell under the money rules,
// nothing while BoPrintLabel is off, nothing for a zero amount unless BoPrintZero2 asks
// for the "0", the jiao or fen cell left out when switched off, and nothing at all for an
// amount the cells cannot hold (the check before printing says why).
#include "elements/kinds/money/shared/MoneyCellPrintData.h"

class TPCostomCurrencyEdit;

class TPCurrencyEditPrintData : public TMoneyCellPrintData {
public:
    explicit TPCurrencyEditPrintData(TPCostomCurrencyEdit* edit);

    // The digit count, one more with BoPrintDot (that index yields nothing).
    int GetCount() override;
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomCurrencyEdit* edit_;
};
