#pragma once
// The property object of the waybill number element: what the inspector edits and the
// template XML stores, its value store and its after-print step.
//
// Published: those of TNumberTextDesigned (NumberTextDesigned.h), then AutoEmpty, BoAbc,
// LetterSNType, DbStoreFlag (31 at creation). An unknown LetterSNType is refused and
// the rule kept.
//
// SetStoreValue goes by the kind the record says it holds: a text (or an integer,
// written in decimal) becomes the number; other kinds change nothing.
#include "elements/kinds/numbers/NumberTextDesigned.h"
#include "elements/values/DataStoreValue.h"

class TPCostomLetterSN;

class TPLetterSNDesigned : public TNumberTextDesigned, public IKIVODBStore, public IKivoAutoValue {
public:
    explicit TPLetterSNDesigned(TPCostomLetterSN* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomLetterSN* Control() const { return control_; }

    // "文字标签控件" and the number of the element's name.
    QString GetHelpText() override;

    // ---- IKivoAutoValue ---------------------------------------------------------------
    // The after-print step; see AdvanceNumber, whose outcome a print run should ask.
    void NextValue() override;
    // The after-print step (TPCostomLetterSN::AdvanceNumber): false when the number
    // could not be advanced and archived; the reason is in LastAdvanceError().
    bool AdvanceNumber();
    QString LastAdvanceError() const;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return dbStoreFlag_; }
    void SetDbStoreFlag(int flag) override { dbStoreFlag_ = flag; }
    bool HasStoreValue(int) override { return true; }
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    TPCostomLetterSN* control_;
    int dbStoreFlag_ = 31;
};
