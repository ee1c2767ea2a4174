#pragma once
// What the line and shape elements share: the fields their controls keep for their
// property objects (alignment code, font colour, print flag), and the property object
// part that publishes the same template vocabulary for both, from TextStyle to
// BoPrintLabel, and answers IKIVODesign. Neither element prints text: the font
// properties are stored and shown, never printed (the property objects answer no
// text or font face, so their items carry no font).
//
// Values a template cannot mean (negative sizes, positions or sizes beyond 32767, font
// sizes above 500, rotations outside one turn, over-long names, a blank ID) are
// refused: the property keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

#include <vector>

class TGraphicElementFields {
public:
    // 1 left, 2 centre, 3 right; stored and printed.
    int TextStyle() const { return textStyle_; }
    virtual void SetTextStyle(int value) { textStyle_ = value; }
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color) { fontColor_ = color; }
    bool PrintFlag() const { return printFlag_; }
    void SetPrintFlag(bool value) { printFlag_ = value; }

    // A blank or over-long ID, or one another live element has, is refused.
    virtual bool SetControlId(const QString& id) = 0;

protected:
    TGraphicElementFields() = default;
    virtual ~TGraphicElementFields() = default;

private:
    int textStyle_ = 1;
    TColor fontColor_ = clBlack;
    bool printFlag_ = true;
};

class TGraphicDesigned : public TKivoBaseDesigned, public IKIVODesign {
public:
    // TextStyle, FontName, FontSize, FontBold, FontItalic, FontUnderLine, FontStrikeOut,
    // Top, Left, Height, Width, FontExtStyle, ControlName, ControlId, FontColor,
    // BoPrintLabel: the first properties of both kinds, in their order.
    static std::vector<TPropInfo> LeadingProperties();

    int Top() const;
    void SetTop(int value);
    int Left() const;
    void SetLeft(int value);
    int Height() const;
    void SetHeight(int value);
    int Width() const;
    void SetWidth(int value);
    QString FontName() const;
    void SetFontName(const QString& name);
    // The stored size, at least 1 (a new element stores 0).
    int FontSize() const;
    // Stores max(size, 1); the control's font takes max(size, 8).
    void SetFontSize(int size);
    bool FontBold() const;
    void SetFontBold(bool value);
    bool FontItalic() const;
    void SetFontItalic(bool value);
    bool FontUnderLine() const;
    void SetFontUnderLine(bool value);
    bool FontStrikeOut() const;
    void SetFontStrikeOut(bool value);
    // Stored only.
    int FontExtStyle() const { return fontExtStyle_; }
    void SetFontExtStyle(int tenths);
    QString ControlName() const;
    void SetControlName(const QString& name);
    QString ControlId() const;
    void SetControlId(const QString& id);
    TColor FontColor() const { return fields_->FontColor(); }
    void SetFontColor(TColor color) { fields_->SetFontColor(color); }
    bool BoPrintLabel() const { return fields_->PrintFlag(); }
    void SetBoPrintLabel(bool value) { fields_->SetPrintFlag(value); }
    // Stored only; -1 at creation.
    int DbStoreFlag() const { return dbStoreFlag_; }
    void SetDbStoreFlag(int value) { dbStoreFlag_ = value; }

    // ---- IKIVODesign (the help text is the kind's) ------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return fields_->TextStyle(); }
    QString GetName() override { return {}; }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }

protected:
    TGraphicDesigned(TKivoElementCore* element, TGraphicElementFields* fields) : element_(element), fields_(fields) {}

    TKivoElementCore* Element() const { return element_; }
    QWidget* Widget() const { return element_->Control(); }

private:
    template <class Apply>
    void ChangeFont(bool value, Apply apply);

    TKivoElementCore* element_;
    TGraphicElementFields* fields_;
    int fontSize_ = 0;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
};
