#pragma once
// What the waybill number and page number elements share: the look of their text
// (TNumberTextLook, kept by the control), and the first part of their property objects
// (TNumberTextDesigned): the text and font faces, the bounds, the component name and
// the ID.
//
// Published by TNumberTextDesigned, in this order: TextStyle, FontName, FontSize,
// FontBold, FontItalic, FontUnderLine, FontStrikeOut, Top, Left, Height, Width,
// FontExtStyle, ControlName, ControlId, FontColor; each element's own properties
// follow.
//
// Values a template cannot mean (negative sizes, positions or sizes beyond 32767, font
// sizes above 500, rotations outside one turn, over-long names, a blank or over-long
// ID) are refused: the property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QFont>
#include <QString>

class TNumberTextLook {
public:
    virtual ~TNumberTextLook() = default;

    const QFont& Font() const { return font_; }
    void SetFont(const QFont& font);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // 2 centre, 3 right, any other value left (kept as given).
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value);
    // The alignment a text style shows with.
    static Qt::Alignment HorizontalAlignmentOf(int textStyle);

protected:
    // Shows font, colour and alignment on the control.
    virtual void ApplyLook() = 0;

private:
    QFont font_;
    TColor fontColor_ = clBlack;
    int textStyle_ = 1;
};

class TNumberTextDesigned : public TKivoBaseDesigned, public IKIVOFontDesign, public IKIVOTextDesign {
public:
    template <class Control>
    explicit TNumberTextDesigned(Control* control) : element_(control), look_(control) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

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

    // ---- IKIVODesign / IKIVOTextDesign ------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return look_->TextStyle(); }
    QString GetName() override { return {}; }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int style) override { look_->SetTextStyle(style); }
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1.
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
    TColor GetFontColor() override { return look_->FontColor(); }
    void SetFontColor(TColor color) override { look_->SetFontColor(color); }

    // ---- IKIVOFontDesign --------------------------------------------------------------
    int CanRotate() override { return 1; }
    int GetFontExtStyle() override { return fontExtStyle_; }
    void SetFontExtStyle(int tenths) override;

protected:
    TKivoElementCore* Element() const { return element_; }
    QWidget* Widget() const { return element_->Control(); }
    // The element's class name, for the refusals in the error log.
    QString Owner() const { return element_->ClassName(); }

private:
    template <class Apply>
    void ChangeFont(bool value, Apply apply);

    TKivoElementCore* element_;
    TNumberTextLook* look_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
};
