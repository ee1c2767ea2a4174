/*
 * Implements the shape element, which has no paint code of its own: its setters store a field and
 * then push the result into the widget's pen, brush or figure. A setter that changes a field must
 * therefore also call the matching step, or the screen falls behind the field. The stored codes
 * stay as given for the property table and the print adapter, and only the widget receives the
 * translated values.
 */
#include "elements/kinds/graphics/KivoShape.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/graphics/GraphicsCodes.h"
#include "elements/kinds/graphics/PShapeDesigned.h"
#include "elements/kinds/graphics/PShapePrintData.h"

#include <QFont>

using namespace property_limits;

namespace {

using C = TPCostomShape;

// The widget's figure of an outline: [figure][square].
constexpr TShapeType kWidgetShapes[3][2] = {
    {TShapeType::stRectangle, TShapeType::stSquare},
    {TShapeType::stRoundRect, TShapeType::stRoundSquare},
    {TShapeType::stEllipse, TShapeType::stCircle},
};

// The outline's figure picks the row and its square flag the column. Code 3 gives row 1, column 0,
// a rounded rectangle; code 4 gives row 1, column 1, a rounded square. The table has three rows,
// so figure must stay within 0..2.
TShapeType WidgetShapeOf(int code) {
    const TShapeOutline outline = ShapeOutlineOfCode(code);
    return kWidgetShapes[outline.figure][outline.square ? 1 : 0];
}

}  // namespace

// The table reaches the element through its ordinary setters, so a value set by name also updates
// the widget. The lambdas for ID and penWidth discard the bool answer of their setters.
const TClassInfo& TPCostomShape::StaticClassType() {
    static const TClassInfo info(
        "TPCostomShape", "PShape", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>("penColor", TypeInfoTColor(), &C::PenColor, &C::SetPenColor),
            Published<C, int>("penStyle", TypeInfoInteger(), &C::PenStyle, &C::SetPenStyle),
            Published<C, int>("penWidth", TypeInfoInteger(), &C::PenWidth, [](C& c, int v) { c.SetPenWidth(v); }),
            Published<C, int>("ShapeType", TypeInfoInteger(), &C::ShapeType, &C::SetShapeType),
            Published<C, bool>("AntiAliasing", TypeInfoBoolean(), &C::AntiAliasing, &C::SetAntiAliasing),
            Published<C, bool>("FullFill", TypeInfoBoolean(), &C::FullFill, &C::SetFullFill),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
        });
    return info;
}

const TClassInfo& TKivoShape::StaticClassType() {
    static const TClassInfo info("TKivoShape", "PrintControls", &TPCostomShape::StaticClassType(), {});
    return info;
}

TPCostomShape::TPCostomShape(QWidget* parent) : TKivoElementControl<TXShape>(parent) {
    resize(120, 30);
    // The character set of the stored font (GB2312) has no counterpart here.
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSize(9);
    setFont(f);
    // The widget's own pen, brush and figure would show a white rectangle, while the
    // item of a new shape prints an unfilled circle: the screen takes the stored
    // fields at once.
    ApplyPen();
    ApplyBrush();
    // The member initialisers have run before this body, so shapeType_ is already 0 here and the
    // pen and brush above were made from black, width 0 and no fill.
    SetShape(WidgetShapeOf(shapeType_));
}

std::unique_ptr<TKivoBaseDesigned> TPCostomShape::CreateDesign() { return std::make_unique<TPShapeDesigned>(this); }

std::unique_ptr<TKivoBasePrint> TPCostomShape::CreatePrintData() { return std::make_unique<TPShapePrintData>(this); }

bool TPCostomShape::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}

// The fill has no colour field of its own and borrows penColor_, so the brush must be rebuilt as
// well; without that a filled shape would keep its old fill inside a new outline.
void TPCostomShape::SetPenColor(TColor color) {
    penColor_ = color;
    ApplyPen();
    ApplyBrush();
}

void TPCostomShape::SetPenStyle(int code) {
    penStyle_ = code;
    ApplyPen();
}

bool TPCostomShape::SetPenWidth(int width) {
    if (!Accepted(FitsPenWidth(width), ClassName(), "penWidth", width)) return false;
    penWidth_ = width;
    ApplyPen();
    return true;
}

// Only the widget gets the translated figure. Code 258 has the low byte 2 and shows a rectangle,
// yet ShapeType still answers 258 and the print record carries 258.
void TPCostomShape::SetShapeType(int code) {
    shapeType_ = code;
    SetShape(WidgetShapeOf(code));
}

void TPCostomShape::SetAntiAliasing(bool value) {
    antiAliasing_ = value;
    update();
}

void TPCostomShape::SetFullFill(bool value) {
    fullFill_ = value;
    ApplyBrush();
}

// Rebuilds the whole pen from three fields, so a setter has to store its value before calling
// this.
void TPCostomShape::ApplyPen() { SetPen(ScreenPenOf(penStyle_, penWidth_, penColor_)); }

void TPCostomShape::ApplyBrush() {
    // Without a fill the brush is NoBrush rather than white, which leaves the inside unpainted.
    SetBrush(fullFill_ ? QBrush(QColorOfColor(penColor_), Qt::SolidPattern) : QBrush(Qt::NoBrush));
}
