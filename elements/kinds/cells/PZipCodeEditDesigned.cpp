#include "elements/kinds/cells/PZipCodeEditDesigned.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/cells/PZipCodeEdit.h"

#include <QFont>

#include <algorithm>

using namespace property_limits;

namespace {

using D = TPZipCodeEditDesigned;

constexpr int kMinShownFontSize = 8;

// The designer's caption of each cell edit kind, by class name (letter case ignored).
struct TKindCaption {
    const char* ClassName;
    const char* Caption;
};
constexpr TKindCaption kKindCaptions[] = {
    {"TKIVOZipCodeEdit", "邮政编码控件"},
    {"TKivoCnMoneyEdit", "代收货款"},
    {"TPassWordEdit", "支付密码"},
    {"TKIVOCurrencyEdit", "货币数字输入控件"},
};
constexpr char kOtherKindCaption[] = "证件号码控件";

QString KindCaption(const QString& className) {
    for (const TKindCaption& k : kKindCaptions)
        if (className.compare(QLatin1String(k.ClassName), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(k.Caption);
    return QString::fromUtf8(kOtherKindCaption);
}

}  // namespace

const TClassInfo& TPZipCodeEditDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPZipCodeEditDesigned", "PZipCodeEdit", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::GetTextStyle, &D::SetTextStyle),
            Published<D, QString>("FontName", TypeInfoString(), &D::GetFontName, &D::SetFontName),
            Published<D, int>("FontSize", TypeInfoInteger(), &D::GetFontSize, &D::SetFontSize),
            Published<D, bool>("FontBold", TypeInfoBoolean(), &D::GetFontBold, &D::SetFontBold),
            Published<D, bool>("FontItalic", TypeInfoBoolean(), &D::GetFontItalic, &D::SetFontItalic),
            Published<D, bool>("FontUnderLine", TypeInfoBoolean(), &D::GetFontUnderLine, &D::SetFontUnderLine),
            Published<D, bool>("FontStrikeOut", TypeInfoBoolean(), &D::GetFontStrikeOut, &D::SetFontStrikeOut),
            Published<D, int>("FontColor", TypeInfoTColor(), &D::GetFontColor, &D::SetFontColor),
            Published<D, int>("ATop", TypeInfoInteger(), &D::ATop, &D::SetATop),
            Published<D, int>("ALeft", TypeInfoInteger(), &D::ALeft, &D::SetALeft),
            Published<D, int>("AHeight", TypeInfoInteger(), &D::AHeight, &D::SetAHeight),
            Published<D, int>("AWidth", TypeInfoInteger(), &D::AWidth, &D::SetAWidth),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            Published<D, bool>("AsAddrPaser", TypeInfoBoolean(), &D::AsAddrPaser, &D::SetAsAddrPaser),
            Published<D, int>("PrintCellOffSetX", TypeInfoInteger(), &D::PrintCellOffSetX, &D::SetPrintCellOffSetX),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

// ---- Bounds, names, ids --------------------------------------------------------------------
// Every change of the bounds lays the cells out at once: a panel that is not on screen
// gets its resize event only when it is shown.

int TPZipCodeEditDesigned::ATop() const { return control_->y(); }
void TPZipCodeEditDesigned::SetATop(int value) {
    if (!Accepted(FitsCoordinate(value), control_->ClassName(), "ATop", value)) return;
    control_->move(control_->x(), value);
    control_->LayoutCells();
}
int TPZipCodeEditDesigned::ALeft() const { return control_->x(); }
void TPZipCodeEditDesigned::SetALeft(int value) {
    if (!Accepted(FitsCoordinate(value), control_->ClassName(), "ALeft", value)) return;
    control_->move(value, control_->y());
    control_->LayoutCells();
}
int TPZipCodeEditDesigned::AHeight() const { return control_->height(); }
void TPZipCodeEditDesigned::SetAHeight(int value) {
    if (!Accepted(FitsExtent(value), control_->ClassName(), "AHeight", value)) return;
    control_->resize(control_->width(), value);
    control_->LayoutCells();
}
int TPZipCodeEditDesigned::AWidth() const { return control_->width(); }
void TPZipCodeEditDesigned::SetAWidth(int value) {
    if (!Accepted(FitsExtent(value), control_->ClassName(), "AWidth", value)) return;
    control_->resize(value, control_->height());
    control_->LayoutCells();
}

QString TPZipCodeEditDesigned::ControlName() const { return control_->ControlName(); }
void TPZipCodeEditDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "ControlName", name)) return;
    control_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPZipCodeEditDesigned::ControlId() const { return control_->GetID(); }
void TPZipCodeEditDesigned::SetControlId(const QString& id) { control_->SetControlId(id); }

bool TPZipCodeEditDesigned::AsAddrPaser() const { return control_->AsAddrPaser(); }
void TPZipCodeEditDesigned::SetAsAddrPaser(bool value) { control_->SetAsAddrPaser(value); }

int TPZipCodeEditDesigned::PrintCellOffSetX() const { return control_->PrintCellOffSetX(); }
void TPZipCodeEditDesigned::SetPrintCellOffSetX(int value) {
    if (!Accepted(FitsCoordinate(value), control_->ClassName(), "PrintCellOffSetX", value)) return;
    control_->SetPrintCellOffSetX(value);
}

// ---- Text and font faces --------------------------------------------------------------------

int TPZipCodeEditDesigned::GetTextStyle() { return control_->TextStyle(); }
void TPZipCodeEditDesigned::SetTextStyle(int style) { control_->SetTextStyle(style); }

QString TPZipCodeEditDesigned::GetName() { return control_->ControlName(); }

QString TPZipCodeEditDesigned::GetHelpText() {
    return ElementCaption(KindCaption(ElementClassName(control_)), control_);
}

template <class Apply>
void TPZipCodeEditDesigned::ChangeFont(Apply apply) {
    QFont f = control_->Font();
    apply(f);
    control_->SetFont(f);
}

QString TPZipCodeEditDesigned::GetFontName() { return control_->Font().family(); }
void TPZipCodeEditDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), control_->ClassName(), "FontName", name)) return;
    ChangeFont([&](QFont& f) { f.setFamily(name); });
}

int TPZipCodeEditDesigned::GetFontSize() { return std::max(FontPointSize(control_->Font()), 1); }
void TPZipCodeEditDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), control_->ClassName(), "FontSize", size)) return;
    ChangeFont([&](QFont& f) { f.setPointSize(std::max(size, kMinShownFontSize)); });
}

bool TPZipCodeEditDesigned::GetFontBold() { return control_->Font().bold(); }
void TPZipCodeEditDesigned::SetFontBold(bool value) {
    ChangeFont([&](QFont& f) { SetFontBoldFlag(f, value); });
}
bool TPZipCodeEditDesigned::GetFontItalic() { return control_->Font().italic(); }
void TPZipCodeEditDesigned::SetFontItalic(bool value) {
    ChangeFont([&](QFont& f) { SetFontItalicFlag(f, value); });
}
bool TPZipCodeEditDesigned::GetFontUnderLine() { return control_->Font().underline(); }
void TPZipCodeEditDesigned::SetFontUnderLine(bool value) {
    ChangeFont([&](QFont& f) { SetFontUnderlineFlag(f, value); });
}
bool TPZipCodeEditDesigned::GetFontStrikeOut() { return control_->Font().strikeOut(); }
void TPZipCodeEditDesigned::SetFontStrikeOut(bool value) {
    ChangeFont([&](QFont& f) { SetFontStrikeOutFlag(f, value); });
}

TColor TPZipCodeEditDesigned::GetFontColor() { return control_->FontColor(); }
void TPZipCodeEditDesigned::SetFontColor(TColor color) { control_->SetFontColor(color); }

void TPZipCodeEditDesigned::SetFontExtStyle(int tenths) {
    if (!Accepted(FitsRotation(tenths), control_->ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
    control_->update();
}

// ---- Binding and stored value ---------------------------------------------------------------

void TPZipCodeEditDesigned::SetBindValue(const QString& value) {
    bindValue_ = value;
    control_->SetCellsText(value);
}

void TPZipCodeEditDesigned::GetStoreValue(TDataStoreValue& value) {
    value.Clear();
    value.Kind = dsvString;
    value.AsString = control_->GetStoreText();
}

int TPZipCodeEditDesigned::GetDbStoreFlag() { return control_->GetStoreFlag(); }
void TPZipCodeEditDesigned::SetDbStoreFlag(int flag) { control_->SetStoreFlag(flag); }

void TPZipCodeEditDesigned::SetStoreValue(const TDataStoreValue& value) { control_->SetZipCodeStr(value.AsString); }
