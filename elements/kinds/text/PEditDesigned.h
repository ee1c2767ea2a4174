#pragma once
// The property object of the text entry: what the inspector edits and the template XML
// stores, and the entry's design faces.
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Left, Top, Width, Height, FontExtStyle, Expr,
// ControlName, ControlId, FontColor, KIVOEditLink, DateLinkId, MaxCharLen, BoOnlyNum,
// BoOnlyFloat, BoOnlyFloat2, BoMinValue, MinValue, BoMaxValue, MaxValue, ShowRightBtn,
// AutoWrapble, EnWrapble, LineSapce, AutoWrapblePrintYOffSet, SecLinePrintXOffSet,
// ReadOnly, TryNum, BoPrint, BoUpperCase, BoLowerCase, DbStoreFlag, StarStr, EndStr,
// BindDirItemid, ShowRightQuickConfig, BakcGroundColor.
//
// A value no entry can take (see EditTypes.h: a negative size, a rotation of a full turn
// or more, an over-long text, a non-finite limit, a component name that is no
// identifier) is refused and the property keeps its value.
//
// Stored value: GetStoreKind always answers 6 (text), while GetStoreValue fills the
// record by the display format (an integer entry gives kind 2); readers of the value
// take the record's own kind.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/text/EditTypes.h"
#include "elements/values/DataStoreValue.h"

#include <QString>

class TPCostomEdit;

class TPEditDesigned : public TKivoBaseDesigned,
                       public IKIVOBakcGroundColor,
                       public IKIVOExprFloatValue,
                       public IKIVORunData,
                       public IKIVODBStore,
                       public IKIVOEvent,
                       public IKIVODataBind,
                       public IKIVOFontDesign,
                       public IKIVOTextDesign {
public:
    explicit TPEditDesigned(TPCostomEdit* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomEdit* Control() const { return control_; }

    // ---- Published properties (those that are not a face's) ----------------------------
    int Left() const;
    void SetLeft(int value);
    int Top() const;
    void SetTop(int value);
    int Width() const;
    void SetWidth(int value);
    int Height() const;
    void SetHeight(int value);
    QString Expr() const { return expr_; }
    void SetExpr(const QString& value);
    QString ControlName() const;
    // Renames the control and empties its text, unless the name is taken or no
    // identifier.
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    TKIVOEditLink KIVOEditLink() const;
    // The ID of the followed element; empty when it follows nothing.
    QString DateLinkId() const;
    void SetDateLinkId(const QString& id);
    int MaxCharLen() const;
    void SetMaxCharLen(int value);
    // Each reads whether the edit has that display format; True sets it, False changes
    // nothing.
    bool BoOnlyNum() const;
    void SetBoOnlyNum(bool value);
    bool BoOnlyFloat() const;
    void SetBoOnlyFloat(bool value);
    bool BoOnlyFloat2() const;
    void SetBoOnlyFloat2(bool value);
    bool BoMinValue() const;
    void SetBoMinValue(bool value);
    double MinValue() const;
    void SetMinValue(double value);
    bool BoMaxValue() const;
    void SetBoMaxValue(bool value);
    double MaxValue() const;
    void SetMaxValue(double value);
    bool ShowRightBtn() const;
    void SetShowRightBtn(bool value);
    // The same for the letter case.
    bool BoUpperCase() const;
    void SetBoUpperCase(bool value);
    bool BoLowerCase() const;
    void SetBoLowerCase(bool value);

    // ---- IKIVODesign / IKIVOTextDesign ------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // The caption of the entry's class and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    // The design object itself: a text entry can be followed.
    TPersistent* GetLinkObject() override { return this; }
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1 (the control shows at least 8).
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

    // ---- IKIVOBakcGroundColor ---------------------------------------------------------
    TColor GetBakcGroundColor() override { return bakcGroundColor_; }
    // Also the control's colour.
    void SetBakcGroundColor(TColor color) override;

    // ---- IKIVOExprFloatValue ----------------------------------------------------------
    double GetFloatValue() override;
    // A formula result: followers are not told. A two-decimal entry shows it with two
    // decimals right-aligned in 10 characters; other entries take it as their value. A
    // result that is no finite number leaves the text as it was.
    void SetFloatValue(double value) override;
    bool IsNumeric() override;
    bool CanSetFloat() override { return true; }

    // ---- IKIVORunData -----------------------------------------------------------------
    // Through the edit's text, so followers are told.
    void SetRunText(const QString& text) override;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return dbStoreFlag_; }
    // Also the control's copy; a number above 0 shows the pick button.
    void SetDbStoreFlag(int flag) override;
    bool HasStoreValue(int) override { return true; }
    // By the display format, whatever kind the record says.
    void SetStoreValue(const TDataStoreValue& value) override;

    // ---- IKIVOEvent -------------------------------------------------------------------
    void AddSubscriber(const QString& id) override;
    void RemoveSubscriber(const QString& id) override;

    // ---- IKIVODataBind ----------------------------------------------------------------
    int GetBindKind() override { return bindKind_; }
    // Kind 1 (a dictionary category) shows the pick button; other kinds show it only
    // while the value is stored (DbStoreFlag above 0).
    void SetBindKind(int kind) override;
    QString GetBindSource() override { return bindSource_; }
    // Ignored while the kind is -1.
    void SetBindSource(const QString& source) override;
    QString GetBindTable() override { return bindTable_; }
    void SetBindTable(const QString& table) override { bindTable_ = table; }
    QString GetBindCaption() override;
    void SetBindField(const QString& field) override { bindField_ = field; }
    QString GetBindField() override { return bindField_; }
    QString GetBindValue() override { return bindValue_; }
    // Also the edit's text, so followers are told.
    void SetBindValue(const QString& value) override;

private:
    TPCostomEdit* control_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
    TColor bakcGroundColor_;
    QString expr_;
    int bindKind_ = -1;
    QString bindSource_;
    QString bindTable_;
    QString bindField_;
    QString bindValue_;
};
