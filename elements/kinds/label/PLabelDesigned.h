#pragma once
// The property object of the label element: what the inspector edits and the template
// XML stores, and the label's design faces.
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Top, Left, Height, Width, FontExtStyle, ControlName,
// ControlId, FontColor, LableCaption, BoPrintLabel, BoAppendDate, BoAppendTime,
// AppendTimeSec, RandAppendTimeSec, DbStoreFlag.
//
// FontSize is the printed size (at least 1); the label shows at least 8 points, so a
// label stored with 6 shows at 8 and prints at 6. Values a template cannot mean
// (negative sizes, positions or sizes beyond 32767, font sizes above 500, rotations
// outside one turn, over-long names and texts, a blank ID) are refused: the property
// keeps its value and the refusal is logged.
#include "elements/base/ElementBase.h"
#include "elements/faces/KivoInterface.h"

#include <QString>

class TPCostomLabel;

class TPLabelDesigned : public TKivoBaseDesigned, public IKIVOFontDesign, public IKIVOTextDesign {
public:
    explicit TPLabelDesigned(TPCostomLabel* control) : control_(control) {}

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomLabel* Control() const { return control_; }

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
    QString ControlId() const;
    void SetControlId(const QString& id);
    QString LableCaption() const;
    void SetLableCaption(const QString& caption);
    int DbStoreFlag() const { return dbStoreFlag_; }
    void SetDbStoreFlag(int value) { dbStoreFlag_ = value; }

    // ---- IKIVODesign / IKIVOTextDesign ----------------------------------------------------
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override;
    QString GetName() override { return {}; }
    // "文字标签控件" and the number of the element's name.
    QString GetHelpText() override;
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    bool CanSetTextStyle() override { return true; }
    void SetTextStyle(int style) override;
    QString GetFontName() override;
    void SetFontName(const QString& name) override;
    // The stored size, at least 1.
    int GetFontSize() override;
    // Stores max(size, 1); the label shows max(size, 8).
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
    TPCostomLabel* control_;
    int fontSize_ = 9;
    int fontExtStyle_ = 0;
    int dbStoreFlag_ = -1;
};
