#pragma once
// The line element: one straight line inside its bounds (horizontal, vertical or along
// either diagonal) with a pen colour, style and width, printed as one line item
// (kind 5). It binds no data and stores no values. Its property object is
// PLineDesigned.h, its print adapter PLinePrintData.h; TKivoLine is the registered
// class (its class name is the element's node name in the template XML).
//
// Stored codes are kept as given and travel unchanged into the item; the screen reads
// them as the renderer does (GraphicsCodes.h): a style code whose low byte is not
// 1..8 draws solid, a lineType other than 0..3 draws nothing.
#include "elements/base/ElementBase.h"
#include "elements/kinds/graphics/GraphicDesigned.h"
#include "foundation/controls/standard/XStandard.h"

class QPaintEvent;

class TPCostomLine : public TKivoElementControl<TXLabel>, public TGraphicElementFields {
public:
    explicit TPCostomLine(QWidget* parent = nullptr);

    // Hint, ShowHint; then TextStyle, ID, PenColor, PenStyle, PenWidth, lineType,
    // AntiAliasing, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // Stores the code and aligns the label: 2 centre, 3 right, else left.
    void SetTextStyle(int value) override;
    bool SetControlId(const QString& id) override;

    TColor PenColor() const { return penColor_; }
    void SetPenColor(TColor color);
    int PenStyle() const { return penStyle_; }
    void SetPenStyle(int code);
    int PenWidth() const { return penWidth_; }
    // A negative width or one beyond the largest extent is refused (logged, old kept).
    bool SetPenWidth(int width);
    // 0 horizontal, 1 vertical, 2 top right to bottom left, 3 top left to bottom right.
    int LineType() const { return lineType_; }
    void SetLineType(int type);
    // Travels into the item only; the screen draws without smoothing.
    bool AntiAliasing() const { return antiAliasing_; }
    void SetAntiAliasing(bool value);

protected:
    void paintEvent(QPaintEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    TColor penColor_ = clBlack;
    int penStyle_ = 0;
    int penWidth_ = 0;
    int lineType_ = 0;
    bool antiAliasing_ = false;
};

// The registered line class.
class TKivoLine final : public TPCostomLine {
public:
    using TPCostomLine::TPCostomLine;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
