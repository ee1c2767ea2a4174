/*
 * Exposes the line element to the inspector and the template by forwarding each pen and line
 * property to it. No pen value is kept here, so a getter shows what the line really holds,
 * including the old width after a refused one.
 */
#include "elements/kinds/graphics/PLineDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/graphics/KivoLine.h"

namespace {
using D = TPLineDesigned;
}  // namespace

// The base works on the same line; line_ keeps it under its own type, which the forwards below
// need to reach the pen and lineType.
TPLineDesigned::TPLineDesigned(TPCostomLine* line) : TGraphicDesigned(line, line), line_(line) {}

const TClassInfo& TPLineDesigned::StaticClassType() {
    // The lambda runs once, on the first call. The shared properties come from LeadingProperties,
    // not through the parent class info, which is TKivoBaseDesigned; they must be fetched first so
    // that the line's own entries follow them in the published order.
    static const TClassInfo info = [] {
        std::vector<TPropInfo> props = LeadingProperties();
        props.push_back(Published<D, int>("PenColor", TypeInfoTColor(), &D::GetPenColor, &D::SetPenColor));
        props.push_back(Published<D, int>("PenStyle", TypeInfoInteger(), &D::GetPenStyle, &D::SetPenStyle));
        props.push_back(Published<D, int>("PenWidth", TypeInfoInteger(), &D::GetPenWidth, &D::SetPenWidth));
        props.push_back(Published<D, int>("lineType", TypeInfoInteger(), &D::GetlineType, &D::SetlineType));
        props.push_back(
            Published<D, bool>("AntiAliasing", TypeInfoBoolean(), &D::GetAntiAliasing, &D::SetAntiAliasing));
        props.push_back(Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::DbStoreFlag, &D::SetDbStoreFlag));
        return TClassInfo("TPLineDesigned", "PLine", &TKivoBaseDesigned::StaticClassType(), std::move(props));
    }();
    return info;
}

QString TPLineDesigned::GetHelpText() { return ElementCaption(QStringLiteral("直线控件"), line_); }

void TPLineDesigned::SetPenColor(TColor color) { line_->SetPenColor(color); }
void TPLineDesigned::SetPenStyle(int style) { line_->SetPenStyle(style); }
// The line's bool answer is dropped here, so a caller learns of a refusal only by reading the
// width back.
void TPLineDesigned::SetPenWidth(int width) { line_->SetPenWidth(width); }
void TPLineDesigned::SetlineType(int type) { line_->SetLineType(type); }
void TPLineDesigned::SetAntiAliasing(bool value) { line_->SetAntiAliasing(value); }
TColor TPLineDesigned::GetPenColor() { return line_->PenColor(); }
int TPLineDesigned::GetPenStyle() { return line_->PenStyle(); }
int TPLineDesigned::GetPenWidth() { return line_->PenWidth(); }
int TPLineDesigned::GetlineType() { return line_->LineType(); }
bool TPLineDesigned::GetAntiAliasing() { return line_->AntiAliasing(); }
