#pragma once
// The print adapter of the money entry: the cell edit's items (PZipCodeEditPrintData.h)
// under the money rules, nothing while BoPrintLabel is off, nothing for a zero amount
// unless BoPrintZero2 asks for the "0", the jiao or fen cell left out when switched off,
// and nothing at all for an amount the cells cannot hold (the check before printing says
// why).
#include "elements/kinds/cells/PZipCodeEditPrintData.h"

class TPCostomCurrencyEdit;

class TPCurrencyEditPrintData : public TPZipCodeEditPrintData {
public:
    explicit TPCurrencyEditPrintData(TPCostomCurrencyEdit* edit);

    // The digit count, one more with BoPrintDot (that index yields nothing).
    int GetCount() override;
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomCurrencyEdit* edit_;
};
