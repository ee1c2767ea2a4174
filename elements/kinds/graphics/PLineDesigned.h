#pragma once
// The property object of the line element: what the inspector edits and the template
// XML stores, and the line's design faces (IKIVODesign, IKivoLineDesign).
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Top, Left, Height, Width, FontExtStyle, ControlName,
// ControlId, FontColor, BoPrintLabel (GraphicDesigned.h), then PenColor, PenStyle,
// PenWidth, lineType, AntiAliasing, DbStoreFlag.
#include "elements/kinds/graphics/GraphicDesigned.h"

class TPCostomLine;

class TPLineDesigned : public TGraphicDesigned, public IKivoLineDesign {
public:
    explicit TPLineDesigned(TPCostomLine* line);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomLine* Line() const { return line_; }

    // "直线控件" and the number of the element's name.
    QString GetHelpText() override;

    // ---- IKivoLineDesign: straight to the line ----------------------------------------
    void SetPenColor(TColor color) override;
    void SetPenStyle(int style) override;
    // A width outside 0..32767 is refused (logged, old kept).
    void SetPenWidth(int width) override;
    void SetlineType(int type) override;
    void SetAntiAliasing(bool value) override;
    TColor GetPenColor() override;
    int GetPenStyle() override;
    int GetPenWidth() override;
    int GetlineType() override;
    bool GetAntiAliasing() override;

private:
    TPCostomLine* line_;
};
