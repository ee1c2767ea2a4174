#pragma once
// The print adapter of the Chinese-capital money edit: the five cells as the cell edit
// prints them (PZipCodeEditPrintData.h), and with BoPrintSmallMoney one more text item
// carrying the number box's digits, placed at the number box moved by the element's
// small-money offsets.
#include "elements/kinds/cells/PZipCodeEditPrintData.h"

class TCustomCnMoneyEdit;

class TPCnMoneyEditPrintData : public TPZipCodeEditPrintData {
public:
    explicit TPCnMoneyEditPrintData(TCustomCnMoneyEdit* edit);

    int GetCount() override;
    // The cells below the cell count; the digits at or above it.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    std::unique_ptr<TPrintItem> SmallMoneyItem() const;

    TCustomCnMoneyEdit* edit_;
};
