#pragma once
// The property object of the goods number element: what the inspector edits and the
// template XML stores, its value store, its after-print step and its check before a
// print.
//
// Published: those of TNumberTextDesigned (NumberTextDesigned.h), then SNLength,
// StarStr, BoPrintDate, SNIdIndex, DbStoreFlag (always 1001; writes change nothing).
//
// NextValue raises ESerialError when the counter could not advance, so that the print
// run stops; CheckPrintRange refuses the next print, naming the reason, until the
// counter has moved on (it tries again first).
#include "elements/kinds/numbers/NumberTextDesigned.h"
#include "elements/values/DataStoreValue.h"

class TPCostomGoodsSN;

class TPGoodsSNDesigned : public TNumberTextDesigned,
                          public IKIVODBStore,
                          public IKivoAutoValue,
                          public IKivoQueryPrintInfo {
public:
    static constexpr int StoreFlag = 1001;

    explicit TPGoodsSNDesigned(TPCostomGoodsSN* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomGoodsSN* Control() const { return control_; }

    // "单号控件" and the number of the element's name.
    QString GetHelpText() override;

    // ---- IKivoAutoValue ---------------------------------------------------------------
    void NextValue() override;

    // ---- IKivoQueryPrintInfo ----------------------------------------------------------
    bool CheckPrintRange(QString& message) override;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return StoreFlag; }
    void SetDbStoreFlag(int) override {}
    bool HasStoreValue(int) override { return true; }
    // The text, unless the record says it carries none (NoString).
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    TPCostomGoodsSN* control_;
};
