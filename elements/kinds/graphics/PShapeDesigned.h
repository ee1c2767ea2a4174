#pragma once
// The property object of the shape element: what the inspector edits and the template
// XML stores, and the shape's design faces (IKIVODesign, IKivoShapeDesign).
//
// Published, in this order: TextStyle, FontName, FontSize, FontBold, FontItalic,
// FontUnderLine, FontStrikeOut, Top, Left, Height, Width, FontExtStyle, ControlName,
// ControlId, FontColor, BoPrintLabel (GraphicDesigned.h), then penColor, penStyle,
// penWidth, ShapeType, AntiAliasing, FullFill, DbStoreFlag.
#include "elements/kinds/graphics/GraphicDesigned.h"

class TPCostomShape;

class TPShapeDesigned : public TGraphicDesigned, public IKivoShapeDesign {
public:
    explicit TPShapeDesigned(TPCostomShape* shape);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomShape* Shape() const { return shape_; }

    // "多边型控件" and the number of the element's name.
    QString GetHelpText() override;

    // ---- IKivoShapeDesign: straight to the shape --------------------------------------
    void SetpenColor(TColor color) override;
    void SetpenStyle(int style) override;
    // A width outside 0..32767 is refused (logged, old kept).
    void SetpenWidth(int width) override;
    void SetShapeType(int type) override;
    void SetAntiAliasing(bool value) override;
    void SetFullFill(bool value) override;
    TColor GetpenColor() override;
    int GetpenStyle() override;
    int GetpenWidth() override;
    int GetShapeType() override;
    bool GetAntiAliasing() override;
    bool GetFullFill() override;

private:
    TPCostomShape* shape_;
};
