/*
 * Exposes the shape element to the inspector and the template: each pen, figure and fill property
 * is forwarded to the shape, whose setters also bring the widget up to date. Nothing is cached
 * here, so values changed directly on the shape show up at the next read.
 */
#include "elements/kinds/graphics/PShapeDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/graphics/KivoShape.h"

namespace {
using D = TPShapeDesigned;
}  // namespace

// Base and shape_ refer to one and the same shape; the typed pointer is kept for the forwards that
// need ShapeType, FullFill and the pen. It is not owned, so the shape has to live longer than this
// object.
TPShapeDesigned::TPShapeDesigned(TPCostomShape* shape) : TGraphicDesigned(shape, shape), shape_(shape) {}

const TClassInfo& TPShapeDesigned::StaticClassType() {
    // Starts from the shared list and appends the shape's own entries, once for the whole program
    // run. The pen names begin with a small letter here, whereas the line's begin with a capital;
    // the two tables are not interchangeable.
    static const TClassInfo info = [] {
        std::vector<TPropInfo> props = LeadingProperties();
        props.push_back(Published<D, int>("penColor", TypeInfoTColor(), &D::GetpenColor, &D::SetpenColor));
        props.push_back(Published<D, int>("penStyle", TypeInfoInteger(), &D::GetpenStyle, &D::SetpenStyle));
        props.push_back(Published<D, int>("penWidth", TypeInfoInteger(), &D::GetpenWidth, &D::SetpenWidth));
        props.push_back(Published<D, int>("ShapeType", TypeInfoInteger(), &D::GetShapeType, &D::SetShapeType));
        props.push_back(
            Published<D, bool>("AntiAliasing", TypeInfoBoolean(), &D::GetAntiAliasing, &D::SetAntiAliasing));
        props.push_back(Published<D, bool>("FullFill", TypeInfoBoolean(), &D::GetFullFill, &D::SetFullFill));
        props.push_back(Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::DbStoreFlag, &D::SetDbStoreFlag));
        return TClassInfo("TPShapeDesigned", "PShape", &TKivoBaseDesigned::StaticClassType(), std::move(props));
    }();
    return info;
}

QString TPShapeDesigned::GetHelpText() { return ElementCaption(QStringLiteral("多边型控件"), shape_); }

// With FullFill on, this one call changes the outline and the fill together, as the shape rebuilds
// both.
void TPShapeDesigned::SetpenColor(TColor color) { shape_->SetPenColor(color); }
void TPShapeDesigned::SetpenStyle(int style) { shape_->SetPenStyle(style); }
// A refused width is not reported through this void method; GetpenWidth then still gives the old
// one.
void TPShapeDesigned::SetpenWidth(int width) { shape_->SetPenWidth(width); }
void TPShapeDesigned::SetShapeType(int type) { shape_->SetShapeType(type); }
void TPShapeDesigned::SetAntiAliasing(bool value) { shape_->SetAntiAliasing(value); }
void TPShapeDesigned::SetFullFill(bool value) { shape_->SetFullFill(value); }
TColor TPShapeDesigned::GetpenColor() { return shape_->PenColor(); }
int TPShapeDesigned::GetpenStyle() { return shape_->PenStyle(); }
int TPShapeDesigned::GetpenWidth() { return shape_->PenWidth(); }
int TPShapeDesigned::GetShapeType() { return shape_->ShapeType(); }
bool TPShapeDesigned::GetAntiAliasing() { return shape_->AntiAliasing(); }
bool TPShapeDesigned::GetFullFill() { return shape_->FullFill(); }
