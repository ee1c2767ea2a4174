#pragma once
// The money entry element: an amount in a row of digit cells whose last two are jiao and
// fen, as on the amount boxes of bank and cheque forms, with its property object
// (PCurrencyEditDesigned.h) and print adapter (PCurrencyEditPrintData.h).
// TKIVOCurrencyEdit is the registered class. It is a cell edit (PZipCodeEdit.h) in the
// grid style, with as many cells as digits and the money printing rules.
//
// Every change of the amount by the operator is pushed into the published Momey of the
// elements that subscribed (money labels); a follower that pushes back into this edit
// is not fed a second time in the same pass.
//
// An amount that the cells cannot hold (more whole fen digits than cells, or below zero)
// is not cut down to its last digits: the cells are emptied, the amount is kept as the
// element's value, and printing is refused with the reason (AmountProblem) until the
// operator types into the cells or a fitting amount is set.
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "elements/values/Currency.h"

#include <QString>
#include <QStringList>

#include <optional>

class TPCostomCurrencyLabel;

class TPCostomCurrencyEdit : public TPCustomZipCodeEdit {
public:
    static constexpr int kDefaultDigitCount = 11;

    explicit TPCostomCurrencyEdit(QWidget* parent = nullptr);
    ~TPCostomCurrencyEdit() override;

    // The cell edit's, then TextStyle (its own), Link, BoPrintLabel, ID, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- Control fields -------------------------------------------------------------------
    // A second text style of its own, stored only (the designer's alignment reads it);
    // the cell edit's TextStyle is another field.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }
    bool BoPrintLabel() const { return boPrintLabel_; }
    void SetBoPrintLabel(bool value) { boPrintLabel_ = value; }
    // The money label this edit names; nullptr once that label is gone.
    TPCostomCurrencyLabel* Link() const;
    // Also gives the label this edit's ID as its link id.
    void SetLink(TPCostomCurrencyLabel* label);

    // ---- Digits ---------------------------------------------------------------------------
    // The number of cells, jiao and fen included.
    int DigitCount() const { return digitCount_; }
    // Builds that many empty cells (also while the designer is open).
    void SetDigitCount(int count);
    // On, they leave the jiao or the fen cell off the paper.
    bool JiaoOff() const { return jiaoOff_; }
    void SetJiaoOff(bool on) { jiaoOff_ = on; }
    bool FenOff() const { return fenOff_; }
    void SetFenOff(bool on) { fenOff_ = on; }

    // ---- Amount ---------------------------------------------------------------------------
    // The cells' amount, or the amount that did not fit them.
    TCurrency GetAmount() const;
    // Whole fen (the rest truncated), right-aligned in the cells; silently (followers are
    // not told). False when the amount does not fit (see above).
    bool SetAmount(TCurrency amount);
    // From a formula: the amount in whole fen, truncated, or with round rounded halves to
    // even; then the followers are told. A value that is not a number changes nothing.
    void SetFloatValue(double value, bool round);
    // Why the amount cannot be printed; empty when it can.
    QString AmountProblem() const { return problem_; }

    // ---- Followers ------------------------------------------------------------------------
    const QStringList& Subscribers() const { return subscribers_; }
    // Its position + 1 when already listed (letter case ignored), else appends it and
    // gives its index.
    int AddSubscriber(const QString& id);
    // Removes the last entry equal to the id.
    void RemoveSubscriber(const QString& id);
    // Writes the amount into every follower that publishes Momey; nothing while the cells
    // are being set silently or while a pass is already running.
    void UpdateSubscribers();

    // The followers keep following under the new ID.
    bool SetControlId(const QString& id) override;

    // ---- Cell edit ------------------------------------------------------------------------
    int GetCellCount() const override { return digitCount_; }
    int GetLayoutWidth() const override { return width() + 2; }

protected:
    // The operator's change of a cell: the amount is the cells' again, and the followers
    // are told.
    void CellChanged(TXEdit* cell) override;
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void Refuse(TCurrency amount, const QString& reason);
    void AcceptAmount();

    int textStyle_ = 0;
    QString linkLabelId_;
    QStringList subscribers_;
    bool boPrintLabel_ = true;
    int digitCount_ = kDefaultDigitCount;
    bool jiaoOff_ = false;
    bool fenOff_ = false;
    std::optional<TCurrency> refused_;
    QString problem_;
    bool updating_ = false;
};

// The registered money entry class.
class TKIVOCurrencyEdit final : public TPCostomCurrencyEdit {
public:
    using TPCostomCurrencyEdit::TPCostomCurrencyEdit;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
