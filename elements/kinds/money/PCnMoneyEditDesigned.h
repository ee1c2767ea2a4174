#pragma once
// The property object of the Chinese-capital money edit: the cell edit's properties
// (PZipCodeEditDesigned.h) and where the caption and number box sit and where the amount
// in digits prints.
//
// Published, after the cell edit's: BoShowMoneyEditRight (writing False also hides the
// caption), BoShowMoneylabel, BoPrintSmallMoney, PrintSmallMoneyOffSetX,
// PrintSmallMoneyOffSetY, UiMoneyOffSetX.
//
// The stored value is the amount in digits. A stored or bound value goes into the number
// box, and from there into the cells, so cells and value agree after a reload.
#include "elements/kinds/cells/PZipCodeEditDesigned.h"

class TCustomCnMoneyEdit;

class TPCnMoneyEditDesigned : public TPZipCodeEditDesigned {
public:
    explicit TPCnMoneyEditDesigned(TCustomCnMoneyEdit* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TCustomCnMoneyEdit* Edit() const { return edit_; }

    // A value by the record's own kind: text, integer, currency or floating point; other
    // kinds are ignored.
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    TCustomCnMoneyEdit* edit_;
};
