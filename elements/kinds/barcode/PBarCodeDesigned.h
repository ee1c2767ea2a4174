#pragma once
// The property object of the barcode element: what the inspector edits and the
// template XML stores, and the element's design faces.
//
// Published, in this order: Top, Left, Height, Width, ImageData, ControlName, ControlId,
// FontExtStyle, BarCodeText, DateLinkId, BarCode1DType, BarCode1DCheckSum,
// BarCodeTextType, BarCodeSubTextType, BarCodeSubTextMax, BarCodeSubTextMin,
// BoBaseRotate, StarStr, EndStr, DbStoreFlag, BoPrintEmpty.
//
// BarCodeText is the text with StarStr and EndStr, as entered (the check digits the
// encoder adds are not stored: they follow from the type and BarCode1DCheckSum). Setting
// it takes the strings off once, during a template load also when they come after it,
// so saving, loading in any property order and saving again gives the same values.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"
#include "elements/values/DataStoreValue.h"
#include "elements/xml/PropertyLoad.h"

#include <QString>

class TPCostomBarCode;

class TPBarCodeDesigned : public TKivoBaseDesigned,
                          public IKIVODBStore,
                          public IKIVOSerialDataBind,
                          public IKivo1dBarCodeDesign,
                          public IKIVODataBind,
                          public IKIVOFontDesign,
                          public IKIVOTextDesign,
                          public IPropertyLoad {
public:
    explicit TPBarCodeDesigned(TPCostomBarCode* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomBarCode* Control() const { return control_; }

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
    QString BarCodeText() const;
    void SetBarCodeText(const QString& text);
    QString DateLinkId() const;
    void SetDateLinkId(const QString& id);
    QString StarStr() const;
    void SetStarStr(const QString& value);
    QString EndStr() const;
    void SetEndStr(const QString& value);
    bool BoBaseRotate() const;
    void SetBoBaseRotate(bool value);
    bool BoPrintEmpty() const;
    void SetBoPrintEmpty(bool value);

    // ---- IKIVODesign / IKIVOTextDesign ------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "一维条码组件" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    bool CanSetTextStyle() override { return false; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    // Asks first (changing the font can make the barcode unreadable); OK changes it.
    void SetFontName(const QString& name) override;
    // The stored size, at least 1.
    int GetFontSize() override;
    // Stores max(size, 1); the engine draws with max(size, 8).
    void SetFontSize(int size) override;
    bool GetFontBold() override;
    // Switching a style on asks first; switching it off does not.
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
    // Stores the tenths; quarter turns 0..3 (tenths div 900) set the engine's Angle,
    // other values leave it.
    void SetFontExtStyle(int tenths) override;

    // ---- IKivo1dBarCodeDesign ---------------------------------------------------------
    void SetBarCode1DType(int type) override;
    int GetBarCode1DType() override;
    // Switching it on also sets the method to Modulo 10.
    void SetBarCode1DCheckSum(bool value) override;
    bool GetBarCode1DCheckSum() override;
    void SetBarCodeTextType(int type) override;
    int GetBarCodeTextType() override;
    void SetBarCodeSubTextType(int type) override;
    int GetBarCodeSubTextType() override;
    void SetBarCodeSubTextMin(int value) override;
    int GetBarCodeSubTextMin() override;
    void SetBarCodeSubTextMax(int value) override;
    int GetBarCodeSubTextMax() override;

    // ---- IKIVODataBind ----------------------------------------------------------------
    int GetBindKind() override { return bindKind_; }
    // A kind other than 3 (serial) clears the link.
    void SetBindKind(int kind) override;
    QString GetBindSource() override { return bindSource_; }
    // With kind 3 the source is the id of the element to follow.
    void SetBindSource(const QString& source) override;
    QString GetBindTable() override { return bindTable_; }
    void SetBindTable(const QString& table) override { bindTable_ = table; }
    QString GetBindCaption() override { return {}; }
    void SetBindField(const QString& field) override { bindField_ = field; }
    QString GetBindField() override { return bindField_; }
    QString GetBindValue() override { return bindValue_; }
    // Kept as the bound value; becomes the text when the kind is not negative (kind 3:
    // only while a link id is set).
    void SetBindValue(const QString& value) override;

    // ---- IPropertyLoad ----------------------------------------------------------------
    void BeginPropertyLoad() override;
    void EndPropertyLoad() override;

    // ---- IKIVODBStore -----------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    // The text as the label shows it: start and end strings, leading zeros and check
    // digits included.
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override { return dbStoreFlag_; }
    void SetDbStoreFlag(int flag) override { dbStoreFlag_ = flag; }
    bool HasStoreValue(int) override { return true; }
    // Takes a value as GetStoreValue gives it: the start and end strings and a check
    // digit are not added a second time.
    void SetStoreValue(const TDataStoreValue& value) override;

    // ---- IKIVOSerialDataBind ----------------------------------------------------------
    int GetSerialIndex() override { return -1; }

private:
    void Repaint() const;

    TPCostomBarCode* control_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
    int bindKind_ = -1;
    QString bindSource_;
    QString bindTable_;
    QString bindField_;
    QString bindValue_;
};
