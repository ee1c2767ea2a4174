#pragma once
// The frame element ("表格", a table cell): a rectangle whose four borders are switched
// on and off one by one. It fills its area with its brush and draws the chosen borders
// with its pen, as a guide for laying out forms on screen; it prints nothing, binds no
// data and stores no values. Its pen, brush and figure stay the widget's own (the
// template keeps only the bounds, the border flags, the name and the id). Its property
// object is PGridDesigned.h, its print adapter PGridPrintData.h; TKIVOGrid is the
// registered class (its class name is the element's node name in the template XML).
#include "elements/base/ElementBase.h"
#include "foundation/controls/standard/XGraphics.h"

class QPaintEvent;

class TPCostomGrid : public TKivoElementControl<TXShape> {
public:
    explicit TPCostomGrid(QWidget* parent = nullptr);

    // Hint, ShowHint; then TextStyle, ID, PaperIndex.
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    // Stored only.
    int TextStyle() const { return textStyle_; }
    void SetTextStyle(int value) { textStyle_ = value; }

    // A blank or over-long ID, or one another live element has, is refused.
    bool SetControlId(const QString& id);

protected:
    // The whole area in the brush, then the borders the property object asks for.
    void paintEvent(QPaintEvent* event) override;

    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override;
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override;

private:
    int textStyle_ = 0;
};

// The registered frame class.
class TKIVOGrid final : public TPCostomGrid {
public:
    using TPCostomGrid::TPCostomGrid;
    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }
};
