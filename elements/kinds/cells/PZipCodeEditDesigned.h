#pragma once
// The property object of the cell edits: what the inspector edits and the template XML
// stores, and the element's design faces (text and font, rotation, binding, stored
// value).
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, FontColor, ATop, ALeft, AHeight, AWidth, FontExtStyle,
// ControlName, ControlId, AsAddrPaser, PrintCellOffSetX, DbStoreFlag.
//
// FontSize reads the font's size (at least 1) and sets max(size, 8). Values a template
// cannot mean (negative sizes, positions, sizes and offsets beyond 32767, font sizes
// above 500, rotations outside one turn, over-long names, a blank ID) are refused: the
// property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"
#include "elements/values/DataStoreValue.h"

#include <QString>

class TPCustomZipCodeEdit;

class TPZipCodeEditDesigned : public TKivoBaseDesigned,
                              public IKIVODBStore,
                              public IKIVODataBind,
                              public IKIVOFontDesign,
                              public IKIVOTextDesign {
public:
    explicit TPZipCodeEditDesigned(TPCustomZipCodeEdit* control) : control_(control) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCustomZipCodeEdit* Control() const { return control_; }

    // ---- Published properties -------------------------------------------------------------
    int ATop() const;
    void SetATop(int value);
    int ALeft() const;
    void SetALeft(int value);
    int AHeight() const;
    void SetAHeight(int value);
    int AWidth() const;
    void SetAWidth(int value);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    bool AsAddrPaser() const;
    void SetAsAddrPaser(bool value);
    int PrintCellOffSetX() const;
    void SetPrintCellOffSetX(int value);

    // ---- IKIVODesign / IKIVOTextDesign ----------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    // The control's component name.
    QString GetName() override;
    // The caption of the control's kind (by its class name) and the number of its name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }
    // The designer's alignment buttons stay off.
    bool CanSetTextStyle() override { return false; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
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

    // ---- IKIVOFontDesign ------------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

    // ---- IKIVODataBind --------------------------------------------------------------------
    int GetBindKind() override { return bindKind_; }
    void SetBindKind(int kind) override { bindKind_ = kind; }
    QString GetBindSource() override { return bindSource_; }
    void SetBindSource(const QString& source) override { bindSource_ = source; }
    QString GetBindTable() override { return bindTable_; }
    void SetBindTable(const QString& table) override { bindTable_ = table; }
    QString GetBindCaption() override { return {}; }
    void SetBindField(const QString& field) override { bindField_ = field; }
    QString GetBindField() override { return bindField_; }
    QString GetBindValue() override { return bindValue_; }
    // Kept, and put into the element through its SetCellsText.
    void SetBindValue(const QString& value) override;

    // ---- IKIVODBStore ---------------------------------------------------------------------
    int GetStoreKind() override { return dsvString; }
    // A text record (kind 6) with the control's store text.
    void GetStoreValue(TDataStoreValue& value) override;
    int GetDbStoreFlag() override;
    void SetDbStoreFlag(int flag) override;
    bool HasStoreValue(int) override { return true; }
    // The record's text into the cells, whatever its kind.
    void SetStoreValue(const TDataStoreValue& value) override;

private:
    template <class Apply>
    void ChangeFont(Apply apply);

    TPCustomZipCodeEdit* control_;
    int fontExtStyle_ = 0;
    int bindKind_ = 0;
    QString bindSource_;
    QString bindTable_;
    QString bindField_;
    QString bindValue_;
};
