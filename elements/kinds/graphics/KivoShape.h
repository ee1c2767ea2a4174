#pragma once
// The shape element: a rectangle, square, rounded rectangle or square, ellipse or
// circle inside its bounds, outlined with a pen and optionally filled solidly in the
// pen colour, printed as one shape item (kind 6). It binds no data and stores no
// values. Its property object is PShapeDesigned.h, its print adapter
// PShapePrintData.h; TKivoShape is the registered class (its class name is the
// element's node name in the template XML).
//
// The shape paints with its widget's pen, brush and figure, which always follow the
// stored fields, from creation on: a new shape shows the circle its ShapeType 0 prints.
// Stored codes are kept as given and travel unchanged into the item; the screen reads
// them as the renderer does (GraphicsCodes.h).
#include "elements/base/ElementBase.h"
#include "elements/kinds/graphics/GraphicDesigned.h"
#include "foundation/controls/standard/XGraphics.h"

class TPCostomShape : public TKivoElementControl<TXShape>, public TGraphicElementFields {
public:
    explicit TPCostomShape(QWidget* parent = nullptr);

    // Hint, ShowHint; then TextStyle, ID, penColor, penStyle, penWidth, ShapeType,
    // AntiAliasing, FullFill, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    bool SetControlId(const QString& id) override;

    TColor PenColor() const { return penColor_; }
    // With FullFill on, the fill follows.
    void SetPenColor(TColor color);
    int PenStyle() const { return penStyle_; }
    void SetPenStyle(int code);
    int PenWidth() const { return penWidth_; }
    // A negative width or one beyond the largest extent is refused (logged, old kept).
    bool SetPenWidth(int width);
    // 1 ellipse, 2 rectangle, 3 rounded rectangle, 4 rounded square, 5 square, any
    // other low byte a circle.
    int ShapeType() const { return shapeType_; }
    void SetShapeType(int code);
    // Travels into the item only; the screen draws as its widget does.
    bool AntiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(bool value);
    // On: filled solidly in the pen colour; off: outline only.
    bool FullFill() const { return fullFill_; }
    void SetFullFill(bool value);

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    void ApplyPen();
    void ApplyBrush();

    int penStyle_ = 0;
    int shapeType_ = 0;
    bool antiAliasing_ = false;
    int penWidth_ = 0;
    TColor penColor_ = clBlack;
    bool fullFill_ = false;
};

// The registered shape class.
class TKivoShape final : public TPCostomShape {
public:
    using TPCostomShape::TPCostomShape;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
