#pragma once
// The property object of the money entry: the cell edit's properties
// (PZipCodeEditDesigned.h), the digit count as seven switches (IsHM 11 cells .. IsHundred 5), the printing switches, and the entry's
// faces: its amount as a currency value to store and to formulas, its followers, and the
// check before printing that refuses an amount the cells cannot hold.
//
// Published, after the cell edit's: IsHM, Is10000K, Is1000K, Is100K, IsTenK, IsK,
// IsHundred, BoPrintLabel, BoPrintDot, BoPrintMoney, BoPrintZero2, BoRound, BoPrintJiao,
// BoPrintFen. A template applies the digit switches in this order: IsHM False sets 10
// cells, the one True switch after it sets the stored count. The published TextStyle is
// the cell edit's; the design face's GetTextStyle answers the entry's own.
#include "elements/kinds/cells/PZipCodeEditDesigned.h"

class TPCostomCurrencyEdit;

class TPCurrencyEditDesigned : public TPZipCodeEditDesigned,
                               public IKIVOExprFloatValue,
                               public IKIVOEvent,
                               public IKivoQueryPrintInfo {
public:
    explicit TPCurrencyEditDesigned(TPCostomCurrencyEdit* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomCurrencyEdit* Edit() const { return edit_; }

    // ---- Published properties ---------------------------------------------------------
    bool BoPrintDot() const;
    // On also makes the font bold.
    void SetBoPrintDot(bool value);
    // Rounds amounts from formulas to whole fen, halves to even; off truncates them.
    bool BoRound() const { return boRound_; }
    void SetBoRound(bool value) { boRound_ = value; }

    // ---- IKIVODesign --------------------------------------------------------------------
    // The entry's own text style.
    int GetTextStyle() override;
    QString GetName() override { return {}; }

    // ---- IKIVODataBind --------------------------------------------------------------------
    // Ignored while the kind is -1.
    void SetBindSource(const QString& source) override;
    // A bound value does not change the amount.
    void SetBindValue(const QString&) override {}

    // ---- IKIVODBStore ---------------------------------------------------------------------
    int GetStoreKind() override;
    // Currency: the amount.
    void GetStoreValue(TDataStoreValue& value) override;
    // An amount read by the record's own kind (currency, integer, floating point or the
    // number text with "."); other kinds are ignored. The followers are told.
    void SetStoreValue(const TDataStoreValue& value) override;

    // ---- IKIVOEvent -----------------------------------------------------------------------
    void AddSubscriber(const QString& id) override;
    void RemoveSubscriber(const QString& id) override;

    // ---- IKIVOExprFloatValue --------------------------------------------------------------
    double GetFloatValue() override;
    void SetFloatValue(double value) override;
    bool IsNumeric() override { return true; }
    bool CanSetFloat() override { return true; }

    // ---- IKivoQueryPrintInfo --------------------------------------------------------------
    // False, with a line naming the element and the reason, when the amount cannot be
    // printed in the cells; True when it can or the element does not print.
    bool CheckPrintRange(QString& message) override;

private:
    TPCostomCurrencyEdit* edit_;
    bool boRound_ = true;
};
