#include "elements/kinds/checkbox/PCheckBoxDesigned.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/values/DataStoreValue.h"

#include <QFont>

#include <algorithm>

using namespace property_limits;

namespace {

using D = TPCheckBoxDesigned;

constexpr int kMinStoredFontSize = 1;
constexpr int kMinShownFontSize = 8;

template <class Apply>
void ChangeFont(TPCostomCheckBox* box, bool value, Apply apply) {
    QFont f = box->Font();
    apply(f, value);
    box->SetFont(f);
}

}  // namespace

const TClassInfo& TPCheckBoxDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPCheckBoxDesigned", "PCheckBox", &TKivoBaseDesigned::StaticClassType(),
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
            Published<D, int>("CheckGroup", TypeInfoInteger(), &D::CheckGroup, &D::SetCheckGroup),
            Published<D, bool>("BoDefaultCheck", TypeInfoBoolean(), &D::BoDefaultCheck, &D::SetBoDefaultCheck),
            Published<D, TPCostomCheckBox*>("Link", TPCostomCheckBox::StaticClassType().TypeInfo(), &D::Link,
                                            &D::SetLink),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

// ---- Bounds, names, ids, caption, group ------------------------------------------------------

int TPCheckBoxDesigned::Top() const { return box_->y(); }
void TPCheckBoxDesigned::SetTop(int value) { SetCheckedTop(*box_, box_->ClassName(), value); }
int TPCheckBoxDesigned::Left() const { return box_->x(); }
void TPCheckBoxDesigned::SetLeft(int value) { SetCheckedLeft(*box_, box_->ClassName(), value); }
int TPCheckBoxDesigned::Height() const { return box_->height(); }
void TPCheckBoxDesigned::SetHeight(int value) { SetCheckedHeight(*box_, box_->ClassName(), value); }
int TPCheckBoxDesigned::Width() const { return box_->width(); }
void TPCheckBoxDesigned::SetWidth(int value) { SetCheckedWidth(*box_, box_->ClassName(), value); }

QString TPCheckBoxDesigned::ControlName() const { return box_->ControlName(); }
void TPCheckBoxDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), box_->ClassName(), "ControlName", name)) return;
    box_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPCheckBoxDesigned::ControlId() const { return box_->GetID(); }
void TPCheckBoxDesigned::SetControlId(const QString& id) { box_->SetControlId(id); }

QString TPCheckBoxDesigned::LableCaption() const { return box_->Caption(); }
void TPCheckBoxDesigned::SetLableCaption(const QString& caption) { box_->SetCaptionText(caption); }

int TPCheckBoxDesigned::CheckGroup() const { return box_->CheckGroup(); }
void TPCheckBoxDesigned::SetCheckGroup(int value) { box_->SetCheckGroup(value); }

bool TPCheckBoxDesigned::BoDefaultCheck() const { return box_->isChecked(); }
void TPCheckBoxDesigned::SetBoDefaultCheck(bool value) { box_->setChecked(value); }

TPCostomCheckBox* TPCheckBoxDesigned::Link() const {
    if (linkId_.isEmpty()) return nullptr;
    return dynamic_cast<TPCostomCheckBox*>(FindElementById(linkId_));
}
void TPCheckBoxDesigned::SetLink(const TPCostomCheckBox* box) { linkId_ = box ? box->GetID() : QString(); }

// ---- Text and font faces --------------------------------------------------------------------

int TPCheckBoxDesigned::GetTextStyle() { return box_->TextStyle(); }
void TPCheckBoxDesigned::SetTextStyle(int style) { box_->SetTextStyle(style); }

QString TPCheckBoxDesigned::GetHelpText() { return ElementCaption(QStringLiteral("选择框"), box_); }

QString TPCheckBoxDesigned::GetFontName() { return box_->Font().family(); }
void TPCheckBoxDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), box_->ClassName(), "FontName", name)) return;
    QFont f = box_->Font();
    f.setFamily(name);
    box_->SetFont(f);
}

int TPCheckBoxDesigned::GetFontSize() { return std::max(fontSize_, kMinStoredFontSize); }
void TPCheckBoxDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), box_->ClassName(), "FontSize", size)) return;
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = box_->Font();
    f.setPointSize(std::max(size, kMinShownFontSize));
    box_->SetFont(f);
}

bool TPCheckBoxDesigned::GetFontBold() { return box_->Font().bold(); }
void TPCheckBoxDesigned::SetFontBold(bool value) { ChangeFont(box_, value, SetFontBoldFlag); }
bool TPCheckBoxDesigned::GetFontItalic() { return box_->Font().italic(); }
void TPCheckBoxDesigned::SetFontItalic(bool value) { ChangeFont(box_, value, SetFontItalicFlag); }
bool TPCheckBoxDesigned::GetFontUnderLine() { return box_->Font().underline(); }
void TPCheckBoxDesigned::SetFontUnderLine(bool value) { ChangeFont(box_, value, SetFontUnderlineFlag); }
bool TPCheckBoxDesigned::GetFontStrikeOut() { return box_->Font().strikeOut(); }
void TPCheckBoxDesigned::SetFontStrikeOut(bool value) { ChangeFont(box_, value, SetFontStrikeOutFlag); }

TColor TPCheckBoxDesigned::GetFontColor() { return box_->FontColor(); }
void TPCheckBoxDesigned::SetFontColor(TColor color) { box_->SetFontColor(color); }

void TPCheckBoxDesigned::SetFontExtStyle(int tenths) {
    if (!Accepted(FitsRotation(tenths), box_->ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}

// ---- Subscribers and stored value -------------------------------------------------------

void TPCheckBoxDesigned::AddSubscriber(const QString& id) { box_->AddSubscriber(id); }
void TPCheckBoxDesigned::RemoveSubscriber(const QString& id) { box_->RemoveSubscriber(id); }

int TPCheckBoxDesigned::GetStoreKind() { return dsvBoolean; }

void TPCheckBoxDesigned::GetStoreValue(TDataStoreValue& value) {
    value.Clear();
    value.Kind = dsvBoolean;
    value.AsBoolean = box_->isChecked();
}

int TPCheckBoxDesigned::GetDbStoreFlag() { return box_->DbStoreFlag(); }
void TPCheckBoxDesigned::SetDbStoreFlag(int flag) { box_->SetDbStoreFlag(flag); }

bool TPCheckBoxDesigned::HasStoreValue(int) { return box_->isChecked(); }

void TPCheckBoxDesigned::SetStoreValue(const TDataStoreValue& value) {
    switch (value.Kind) {
    case dsvBoolean: box_->setChecked(value.AsBoolean); break;
    case dsvString: box_->setChecked(!value.AsString.trimmed().isEmpty()); break;
    default: break;
    }
}
