#include "elements/kinds/label/PLabelDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/label/KivoLabel.h"

#include <QFont>

#include <algorithm>

using namespace property_limits;

namespace {

using D = TPLabelDesigned;

constexpr int kMinStoredFontSize = 1;
constexpr int kMinShownFontSize = 8;

}  // namespace

const TClassInfo& TPLabelDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPLabelDesigned", "PLabel", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::GetTextStyle, &D::SetTextStyle),
            Published<D, QString>("FontName", TypeInfoString(), &D::GetFontName, &D::SetFontName),
            Published<D, int>("FontSize", TypeInfoInteger(), &D::GetFontSize, &D::SetFontSize),
            Published<D, bool>("FontBold", TypeInfoBoolean(), &D::GetFontBold, &D::SetFontBold),
            Published<D, bool>("FontItalic", TypeInfoBoolean(), &D::GetFontItalic, &D::SetFontItalic),
            Published<D, bool>("FontUnderLine", TypeInfoBoolean(), &D::GetFontUnderLine, &D::SetFontUnderLine),
            Published<D, bool>("FontStrikeOut", TypeInfoBoolean(), &D::GetFontStrikeOut, &D::SetFontStrikeOut),
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, int>("FontColor", TypeInfoTColor(), &D::GetFontColor, &D::SetFontColor),
            Published<D, QString>("LableCaption", TypeInfoString(), &D::LableCaption, &D::SetLableCaption),
            Published<D, bool>(
                "BoPrintLabel", TypeInfoBoolean(), [](const D& d) { return d.Control()->PrintFlag(); },
                [](D& d, bool v) { d.Control()->SetPrintFlag(v); }),
            Published<D, bool>(
                "BoAppendDate", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoAppendDate(); },
                [](D& d, bool v) { d.Control()->SetBoAppendDate(v); }),
            Published<D, bool>(
                "BoAppendTime", TypeInfoBoolean(), [](const D& d) { return d.Control()->BoAppendTime(); },
                [](D& d, bool v) { d.Control()->SetBoAppendTime(v); }),
            Published<D, int>(
                "AppendTimeSec", TypeInfoInteger(), [](const D& d) { return d.Control()->AppendTimeSec(); },
                [](D& d, int v) { d.Control()->SetAppendTimeSec(v); }),
            Published<D, int>(
                "RandAppendTimeSec", TypeInfoInteger(), [](const D& d) { return d.Control()->RandAppendTimeSec(); },
                [](D& d, int v) { d.Control()->SetRandAppendTimeSec(v); }),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::DbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

// ---- Bounds, names, ids, caption --------------------------------------------------------

int TPLabelDesigned::Top() const { return control_->y(); }
void TPLabelDesigned::SetTop(int value) { SetCheckedTop(*control_, control_->ClassName(), value); }
int TPLabelDesigned::Left() const { return control_->x(); }
void TPLabelDesigned::SetLeft(int value) { SetCheckedLeft(*control_, control_->ClassName(), value); }
int TPLabelDesigned::Height() const { return control_->height(); }
void TPLabelDesigned::SetHeight(int value) { SetCheckedHeight(*control_, control_->ClassName(), value); }
int TPLabelDesigned::Width() const { return control_->width(); }
void TPLabelDesigned::SetWidth(int value) { SetCheckedWidth(*control_, control_->ClassName(), value); }

QString TPLabelDesigned::ControlName() const { return control_->ControlName(); }
void TPLabelDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "ControlName", name)) return;
    control_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPLabelDesigned::ControlId() const { return control_->GetID(); }
void TPLabelDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

QString TPLabelDesigned::LableCaption() const { return control_->Caption(); }
void TPLabelDesigned::SetLableCaption(const QString& caption) { control_->SetCaptionText(caption); }

// ---- Text and font faces --------------------------------------------------------------------

int TPLabelDesigned::GetTextStyle() { return control_->TextStyle(); }
void TPLabelDesigned::SetTextStyle(int style) { control_->SetTextStyle(style); }

QString TPLabelDesigned::GetHelpText() { return ElementCaption(QStringLiteral("文字标签控件"), control_); }

QString TPLabelDesigned::GetFontName() { return control_->Font().family(); }
void TPLabelDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "FontName", name)) return;
    QFont f = control_->Font();
    f.setFamily(name);
    control_->SetFont(f);
}

int TPLabelDesigned::GetFontSize() { return std::max(fontSize_, kMinStoredFontSize); }
void TPLabelDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), control_->ClassName(), "FontSize", size)) return;
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = control_->Font();
    f.setPointSize(std::max(size, kMinShownFontSize));
    control_->SetFont(f);
}

namespace {

template <class Apply>
void ChangeFont(TPCostomLabel* control, bool value, Apply apply) {
    QFont f = control->Font();
    apply(f, value);
    control->SetFont(f);
}

}  // namespace

bool TPLabelDesigned::GetFontBold() { return control_->Font().bold(); }
void TPLabelDesigned::SetFontBold(bool value) { ChangeFont(control_, value, SetFontBoldFlag); }
bool TPLabelDesigned::GetFontItalic() { return control_->Font().italic(); }
void TPLabelDesigned::SetFontItalic(bool value) { ChangeFont(control_, value, SetFontItalicFlag); }
bool TPLabelDesigned::GetFontUnderLine() { return control_->Font().underline(); }
void TPLabelDesigned::SetFontUnderLine(bool value) { ChangeFont(control_, value, SetFontUnderlineFlag); }
bool TPLabelDesigned::GetFontStrikeOut() { return control_->Font().strikeOut(); }
void TPLabelDesigned::SetFontStrikeOut(bool value) { ChangeFont(control_, value, SetFontStrikeOutFlag); }

TColor TPLabelDesigned::GetFontColor() { return control_->FontColor(); }
void TPLabelDesigned::SetFontColor(TColor color) { control_->SetFontColor(color); }

void TPLabelDesigned::SetFontExtStyle(int tenths) {
    if (!Accepted(FitsRotation(tenths), control_->ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}
