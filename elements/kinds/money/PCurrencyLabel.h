#pragma once
// The money label element: an amount as text, in Chinese capitals closed by 整
// (壹仟肆佰零玖元伍角整), as a number with an optional currency sign and fixed thousands
// separators (12,345.60, whatever the locale), or in the one-digit mode only the digit
// of one position (one label per box of a printed amount grid). Its property object is
// PCurrencyLabelDesigned.h, its print adapter PCurrencyLabelPrintData.h;
// TKIVOCurrencyLabel is the registered class.
//
// The amount usually comes from a money entry that the label follows (DateLinkId): the
// label subscribes to it and the entry writes every new amount into Momey. The link is
// kept as the entry's ID and looked up among the live elements, so it never dangles: a
// followed entry that is destroyed takes the link with it.
//
// Every setter rebuilds the display text at once, so what is shown and printed always
// follows the current settings. An amount that cannot be written in capitals (below zero,
// a billion yuan or more) shows the reason instead, and the label prints nothing.
#include "elements/base/ElementBase.h"
#include "elements/kinds/money/KIVOCurrencyLabel.h"
#include "elements/values/Currency.h"

#include <QString>

class TPCostomCurrencyEdit;

enum TKIVOCurrencyMoneyFlagType { CMFT_CN, CMFT_US, CMFT_UR, CMFT_EN };
enum TKIVOCurrencyEditLink { CLNone, CLOne };

const TTypeInfo& TypeInfoTKIVOCurrencyMoneyFlagType();
const TTypeInfo& TypeInfoTKIVOCurrencyEditLink();

// The sign of a flag type: ￥ ＄ € ￡ (￥ for any other value).
QString MoneyFlagSign(int flagType);
// An amount as the label writes numbers: with two decimals and "," between thousands,
// with exactly two decimals, or in the shortest form; "." as the decimal point. Two
// decimals are rounded halves to even.
QString MoneyNumberText(TCurrency amount, bool thousands, bool twoDecimals);

class TPCostomCurrencyLabel : public TKivoElementControl<TCustomKIVOCurrencyLabel> {
public:
    explicit TPCostomCurrencyLabel(QWidget* parent = nullptr);
    ~TPCostomCurrencyLabel() override;

    // Hint, ShowHint, then TextStyle, ID, Momey, BoNum, Link, ShowMoneyFlag,
    // MoneyFlagType, ShowKFlag, ShowDigits, ForceShowEndText, BoShowSub, SubIndex,
    // SmartForceShowEndText, StarStr, EndStr, PaperIndex, BoMoneyStyle1.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // ---- IKIVOElment ----------------------------------------------------------------------
    // Repaints and subscribes again to the followed entry (idempotent).
    void RefreshView() override;

    // ---- Amount ---------------------------------------------------------------------------
    // The displayed amount: the amount written, or in the one-digit mode that digit.
    TCurrency Momey() const { return displayed_; }
    void SetMomey(TCurrency amount);
    // Why the capitals cannot be written; empty when they can (or are not used).
    QString CapitalsProblem() const { return problem_; }
    // Builds the display text from the displayed amount and the settings.
    void UpdateCaption();

    // ---- Settings (each rebuilds the display text) -----------------------------------------
    // 1 left, 2 centre, any other value right.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value);
    bool BoNum() const { return boNum_; }
    void SetBoNum(bool value);
    bool ShowMoneyFlag() const { return showMoneyFlag_; }
    void SetShowMoneyFlag(bool value);
    TKIVOCurrencyMoneyFlagType MoneyFlagType() const { return moneyFlagType_; }
    void SetMoneyFlagType(TKIVOCurrencyMoneyFlagType value);
    // Also switches ShowDigits on.
    bool ShowKFlag() const { return showKFlag_; }
    void SetShowKFlag(bool value);
    bool ShowDigits() const { return showDigits_; }
    void SetShowDigits(bool value);
    // On: no 整 after an amount that ends in fen.
    bool ForceShowEndText() const { return forceShowEndText_; }
    void SetForceShowEndText(bool value);
    bool SmartForceShowEndText() const { return smartForceShowEndText_; }
    void SetSmartForceShowEndText(bool value) { smartForceShowEndText_ = value; }
    bool BoShowSub() const { return boShowSub_; }
    void SetBoShowSub(bool value);
    // 0 units of yuan, 1 tens, 2 hundreds ...; -1 fen, -2 jiao. Below -2 is refused.
    int SubIndex() const { return subIndex_; }
    bool SetSubIndex(int value);
    QString StarStr() const { return starStr_; }
    void SetStarStr(const QString& value);
    QString EndStr() const { return endStr_; }
    void SetEndStr(const QString& value);
    bool BoMoneyStyle1() const { return boMoneyStyle1_; }
    void SetBoMoneyStyle1(bool value);

    // ---- Following ------------------------------------------------------------------------
    // The followed money entry; nullptr when there is none (any more).
    TPCostomCurrencyEdit* Link() const;
    // Leaves the previous entry and follows the live money entry with that ID, taking its
    // amount; an ID of no live money entry (or of this label) leaves the label unlinked.
    void SetFollowedId(const QString& id);
    QString FollowedId() const { return followedId_; }
    // Called by an entry that goes away or changes its ID.
    void ForgetFollowed(const QString& entryId);
    void RenameFollowed(const QString& oldId, const QString& newId);

    // A new ID that another live element has is refused; the subscription follows.
    bool SetControlId(const QString& id);

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void Recompute();
    void Subscribe() const;
    void Unsubscribe(const QString& entryId, const QString& subscriberId) const;

    int textStyle_ = 1;
    TCurrency written_;    // the amount last written to Momey
    TCurrency displayed_;  // what is shown: written_, or one digit of it
    bool digitPresent_ = false;
    QString followedId_;
    bool boNum_ = false;
    bool showMoneyFlag_ = false;
    TKIVOCurrencyMoneyFlagType moneyFlagType_ = CMFT_CN;
    bool forceShowEndText_ = true;
    bool smartForceShowEndText_ = true;
    bool showKFlag_ = false;
    bool showDigits_ = false;
    bool boShowSub_ = false;
    int subIndex_ = 0;
    QString starStr_;
    QString endStr_;
    bool boMoneyStyle1_ = false;
    QString problem_;
};

// The registered money label class.
class TKIVOCurrencyLabel final : public TPCostomCurrencyLabel {
public:
    using TPCostomCurrencyLabel::TPCostomCurrencyLabel;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
