#pragma once
// The property object of the money label: what the inspector edits and the template XML
// stores, and the label's design faces.
//
// Published, in this order: TextStyle, FontName, FontBold, FontItalic, FontUnderLine,
// FontStrikeOut, FontColor, FontSize, Top, Left, Height, Width, FontExtStyle,
// ControlName, ControlId, BoNum, ShowMoneyFlag, ShowKFlag, ShowDigits, MoneyFlagType,
// ForceShowEndText, BoShowSub, SubIndex, SmartForceShowEndText, StarStr, EndStr,
// BoMoneyStyle1, KIVOCurrencyEditLink, DateLinkId, DbStoreFlag.
//
// DateLinkId reads the ID of the followed money entry (empty without one, also after
// that entry is gone); writing follows the live entry with that ID. Values outside the
// ranges of elements/base/PropertyLimits.h are refused, logged, and leave the property as
// it was.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"
#include "elements/values/DataStoreValue.h"

#include <QString>

class TPCostomCurrencyLabel;

class TPCurrencyLabelDesigned : public TKivoBaseDesigned,
                                public IKIVOFontDesign,
                                public IKIVODBStore,
                                public IKIVOTextDesign {
public:
    explicit TPCurrencyLabelDesigned(TPCostomCurrencyLabel* label) : label_(label) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomCurrencyLabel* Label() const { return label_; }

    // ---- Published properties ---------------------------------------------------------
    int Top() const;
    void SetTop(int value);
    int Left() const;
    void SetLeft(int value);
    int Height() const;
    void SetHeight(int value);
    int Width() const;
    void SetWidth(int value);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    void SetStarStr(const QString& value);
    void SetEndStr(const QString& value);
    void SetSubIndex(int value);
    // CLOne while a money entry is followed; writing changes nothing.
    int EditLink() const;
    QString DateLinkId() const;
    void SetDateLinkId(const QString& id);

    // ---- IKIVODesign / IKIVOTextDesign ------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "货币大写显示控件" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1 (the font itself takes at least 8).
    int GetFontSize() override;
    void SetFontSize(int size) override;
    bool GetFontBold() override;
    void SetFontBold(bool value) override;
    bool GetFontItalic() override;
    void SetFontItalic(bool value) override;
    bool GetFontUnderLine() override;
    void SetFontUnderLine(bool value) override;
    bool GetFontStrikeOut() override;
    void SetFontStrikeOut(bool value) override;
    TColor GetFontColor() override;
    void SetFontColor(TColor color) override;

    // ---- IKIVOFontDesign --------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    // The display text, rebuilt first.
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return dbStoreFlag_; }
    void SetDbStoreFlag(int flag) override { dbStoreFlag_ = flag; }
    bool HasStoreValue(int) override { return true; }
    // The display text is always rebuilt from the amount: a given text does not stay.
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    template <class Apply>
    void ChangeFont(Apply apply);

    TPCostomCurrencyLabel* label_;
    int fontSize_ = 12;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
};
