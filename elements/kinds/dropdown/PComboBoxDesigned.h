#pragma once
// The property object of the drop-down list element: what the inspector edits and the
// template XML stores (no entries: they belong to the running program), and the
// element's design faces.
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Top, Left, Height, Width, FontExtStyle, ControlName,
// ControlId, FontColor.
//
// FontSize is the printed size (at least 1); the box shows at least 8 points.
// FontExtStyle is kept for the inspector only: the element never prints rotated. Every
// reader answers a neutral value without a box (0, False, empty; font size 9), and
// writers then do nothing. Values a template cannot mean are refused as for the label:
// the property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

class TPCostomComboBox;

class TPComboBoxDesigned : public TKivoBaseDesigned, public IKIVOFontDesign, public IKIVOTextDesign {
public:
    explicit TPComboBoxDesigned(TPCostomComboBox* box) : box_(box) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomComboBox* Box() const { return box_; }

    // ---- Published properties -------------------------------------------------------------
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
    // A new ID that another live element has is refused.
    QString ControlId() const;
    void SetControlId(const QString& id);

    // ---- IKIVODesign / IKIVOTextDesign ----------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "列表框" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }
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

private:
    TPCostomComboBox* box_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
};
