/*
 * Exposes the money label's settings, font, place and link as published properties and as the
 * faces of its design object. Most calls pass straight to the label, which holds the amount and
 * the text settings; the font size asked for and fontExtStyle_ are kept here. A write that fails
 * its limit check returns before the label is touched. Text settings make the label rebuild its
 * display text, and font changes go through ChangeFont, which ends in a repaint.
 */
#include "elements/kinds/money/PCurrencyLabelDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyLabel.h"

#include <algorithm>

using namespace property_limits;

namespace {

using D = TPCurrencyLabelDesigned;
using L = TPCostomCurrencyLabel;

// A published Boolean of the label, read and written through the label.
TPropInfo LabelFlag(const char* name, bool (L::*get)() const, void (L::*set)(bool)) {
    // The label's own setters still run, so a flag written here brings the same text rebuild and
    // side effects as one written on the label.
    return Published<D, bool>(
        name, TypeInfoBoolean(), [get](const D& d) { return (d.Label()->*get)(); },
        [set](D& d, bool v) { (d.Label()->*set)(v); });
}

}  // namespace

const TClassInfo& TPCurrencyLabelDesigned::StaticClassType() {
    // ShowDigits is listed after ShowKFlag. Applied in this order, ShowKFlag True first switches
    // ShowDigits on and a stored ShowDigits False then clears it; numbers with commas keep two
    // decimals even so, as MoneyNumberText adds them for either switch.
    static const TClassInfo info(
        "TPCurrencyLabelDesigned", "PCurrencyLabel", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::GetTextStyle, &D::SetTextStyle),
            Published<D, QString>("FontName", TypeInfoString(), &D::GetFontName, &D::SetFontName),
            Published<D, bool>("FontBold", TypeInfoBoolean(), &D::GetFontBold, &D::SetFontBold),
            Published<D, bool>("FontItalic", TypeInfoBoolean(), &D::GetFontItalic, &D::SetFontItalic),
            Published<D, bool>("FontUnderLine", TypeInfoBoolean(), &D::GetFontUnderLine, &D::SetFontUnderLine),
            Published<D, bool>("FontStrikeOut", TypeInfoBoolean(), &D::GetFontStrikeOut, &D::SetFontStrikeOut),
            Published<D, int>("FontColor", TypeInfoTColor(), &D::GetFontColor, &D::SetFontColor),
            Published<D, int>("FontSize", TypeInfoInteger(), &D::GetFontSize, &D::SetFontSize),
            Published<D, int>("Top", TypeInfoInteger(), &D::Top, &D::SetTop),
            Published<D, int>("Left", TypeInfoInteger(), &D::Left, &D::SetLeft),
            Published<D, int>("Height", TypeInfoInteger(), &D::Height, &D::SetHeight),
            Published<D, int>("Width", TypeInfoInteger(), &D::Width, &D::SetWidth),
            Published<D, int>("FontExtStyle", TypeInfoInteger(), &D::GetFontExtStyle, &D::SetFontExtStyle),
            Published<D, QString>("ControlName", TypeInfoString(), &D::ControlName, &D::SetControlName),
            Published<D, QString>("ControlId", TypeInfoString(), &D::ControlId, &D::SetControlId),
            LabelFlag("BoNum", &L::BoNum, &L::SetBoNum),
            LabelFlag("ShowMoneyFlag", &L::ShowMoneyFlag, &L::SetShowMoneyFlag),
            LabelFlag("ShowKFlag", &L::ShowKFlag, &L::SetShowKFlag),
            LabelFlag("ShowDigits", &L::ShowDigits, &L::SetShowDigits),
            Published<D, TKIVOCurrencyMoneyFlagType>(
                "MoneyFlagType", TypeInfoTKIVOCurrencyMoneyFlagType(),
                [](const D& d) { return d.Label()->MoneyFlagType(); },
                [](D& d, TKIVOCurrencyMoneyFlagType v) { d.Label()->SetMoneyFlagType(v); }),
            LabelFlag("ForceShowEndText", &L::ForceShowEndText, &L::SetForceShowEndText),
            LabelFlag("BoShowSub", &L::BoShowSub, &L::SetBoShowSub),
            Published<D, int>(
                "SubIndex", TypeInfoInteger(), [](const D& d) { return d.Label()->SubIndex(); }, &D::SetSubIndex),
            LabelFlag("SmartForceShowEndText", &L::SmartForceShowEndText, &L::SetSmartForceShowEndText),
            Published<D, QString>(
                "StarStr", TypeInfoString(), [](const D& d) { return d.Label()->StarStr(); }, &D::SetStarStr),
            Published<D, QString>(
                "EndStr", TypeInfoString(), [](const D& d) { return d.Label()->EndStr(); }, &D::SetEndStr),
            LabelFlag("BoMoneyStyle1", &L::BoMoneyStyle1, &L::SetBoMoneyStyle1),
            Published<D, TKIVOCurrencyEditLink>(
                "KIVOCurrencyEditLink", TypeInfoTKIVOCurrencyEditLink(),
                [](const D& d) { return static_cast<TKIVOCurrencyEditLink>(d.EditLink()); },
                [](D&, TKIVOCurrencyEditLink) {}),
            Published<D, QString>("DateLinkId", TypeInfoString(), &D::DateLinkId, &D::SetDateLinkId),
            Published<D, int>("DbStoreFlag", TypeInfoInteger(), &D::GetDbStoreFlag, &D::SetDbStoreFlag),
        });
    return info;
}

// ---- Published properties -------------------------------------------------------------

int TPCurrencyLabelDesigned::Top() const { return label_->y(); }
// The four place setters hand the widget and its class name to a checking helper, while the
// getters read the widget itself, so a move made in another way shows up here too.
void TPCurrencyLabelDesigned::SetTop(int value) { SetCheckedTop(*label_, label_->ClassName(), value); }
int TPCurrencyLabelDesigned::Left() const { return label_->x(); }
void TPCurrencyLabelDesigned::SetLeft(int value) { SetCheckedLeft(*label_, label_->ClassName(), value); }
int TPCurrencyLabelDesigned::Height() const { return label_->height(); }
void TPCurrencyLabelDesigned::SetHeight(int value) { SetCheckedHeight(*label_, label_->ClassName(), value); }
int TPCurrencyLabelDesigned::Width() const { return label_->width(); }
void TPCurrencyLabelDesigned::SetWidth(int value) { SetCheckedWidth(*label_, label_->ClassName(), value); }

QString TPCurrencyLabelDesigned::ControlName() const { return label_->ControlName(); }
void TPCurrencyLabelDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), label_->ClassName(), "ControlName", name)) return;
    label_->SetControlName(name);
}

QString TPCurrencyLabelDesigned::ControlId() const { return label_->GetID(); }
void TPCurrencyLabelDesigned::SetControlId(const QString& id) {
    if (!Accepted(FitsId(id), label_->ClassName(), "ControlId", id)) return;
    // Passing the limit is not enough: the label refuses an ID that another live element has and
    // keeps its old one. An accepted change also carries the subscription over.
    label_->SetControlId(id);
}

void TPCurrencyLabelDesigned::SetStarStr(const QString& value) {
    if (!Accepted(FitsCaption(value), label_->ClassName(), "StarStr", value)) return;
    label_->SetStarStr(value);
}

void TPCurrencyLabelDesigned::SetEndStr(const QString& value) {
    if (!Accepted(FitsCaption(value), label_->ClassName(), "EndStr", value)) return;
    label_->SetEndStr(value);
}

void TPCurrencyLabelDesigned::SetSubIndex(int value) {
    // The limit itself lives in the label: -3 comes back false and is refused here, while -2 and
    // above pass. A large index is accepted too, and shows a blank when the amount has no such
    // digit.
    if (!label_->SetSubIndex(value)) Refused(label_->ClassName(), "SubIndex", value);
}

// Derived from the live link and not stored, so it turns back to CLNone by itself when the entry
// goes away. The published setter for it does nothing; the link changes through DateLinkId.
int TPCurrencyLabelDesigned::EditLink() const { return label_->Link() ? CLOne : CLNone; }

QString TPCurrencyLabelDesigned::DateLinkId() const {
    const TPCostomCurrencyEdit* edit = label_->Link();
    return edit ? edit->GetID() : QString();
}

void TPCurrencyLabelDesigned::SetDateLinkId(const QString& id) {
    if (!Accepted(FitsCaption(id), label_->ClassName(), "DateLinkId", id)) return;
    // An ID that fits but names no live money entry unlinks the label. One that does name an entry
    // also replaces the label's amount with the entry's.
    label_->SetFollowedId(id);
}

// ---- Text and font faces --------------------------------------------------------------

int TPCurrencyLabelDesigned::GetTextStyle() { return label_->TextStyle(); }

QString TPCurrencyLabelDesigned::GetHelpText() { return ElementCaption(QStringLiteral("货币大写显示控件"), label_); }

void TPCurrencyLabelDesigned::SetTextStyle(int style) { label_->SetTextStyle(style); }

template <class Apply>
void TPCurrencyLabelDesigned::ChangeFont(Apply apply) {
    // Works on a copy, because the widget takes a changed font only through setFont; the other
    // properties of the font survive each single change.
    QFont f = label_->font();
    apply(f);
    label_->setFont(f);
    label_->update();
}

QString TPCurrencyLabelDesigned::GetFontName() { return label_->font().family(); }
void TPCurrencyLabelDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), label_->ClassName(), "FontName", name)) return;
    ChangeFont([&](QFont& f) { f.setFamily(name); });
}

int TPCurrencyLabelDesigned::GetFontSize() { return std::max(fontSize_, 1); }
void TPCurrencyLabelDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), label_->ClassName(), "FontSize", size)) return;
    // Two sizes are kept apart: the one asked for, at least 1, is what GetFontSize returns, while
    // the widget's font is set to no less than 8 points. Size 5 reads back as 5 and shows at 8;
    // size 20 is 20 in both.
    fontSize_ = std::max(size, 1);
    ChangeFont([&](QFont& f) { f.setPointSize(std::max(size, 8)); });
}

bool TPCurrencyLabelDesigned::GetFontBold() { return label_->font().bold(); }
void TPCurrencyLabelDesigned::SetFontBold(bool value) {
    ChangeFont([&](QFont& f) { SetFontBoldFlag(f, value); });
}
bool TPCurrencyLabelDesigned::GetFontItalic() { return label_->font().italic(); }
void TPCurrencyLabelDesigned::SetFontItalic(bool value) {
    ChangeFont([&](QFont& f) { SetFontItalicFlag(f, value); });
}
bool TPCurrencyLabelDesigned::GetFontUnderLine() { return label_->font().underline(); }
void TPCurrencyLabelDesigned::SetFontUnderLine(bool value) {
    ChangeFont([&](QFont& f) { SetFontUnderlineFlag(f, value); });
}
bool TPCurrencyLabelDesigned::GetFontStrikeOut() { return label_->font().strikeOut(); }
void TPCurrencyLabelDesigned::SetFontStrikeOut(bool value) {
    ChangeFont([&](QFont& f) { SetFontStrikeOutFlag(f, value); });
}

TColor TPCurrencyLabelDesigned::GetFontColor() { return label_->FontColor(); }
void TPCurrencyLabelDesigned::SetFontColor(TColor color) { label_->SetFontColor(color); }

void TPCurrencyLabelDesigned::SetFontExtStyle(int tenths) {
    if (!Accepted(FitsRotation(tenths), label_->ClassName(), "FontExtStyle", tenths)) return;
    // Kept in this object; the label's text and font stay as they are and just a repaint is asked
    // for.
    fontExtStyle_ = tenths;
    label_->update();
}

// ---- Stored value -----------------------------------------------------------------------

void TPCurrencyLabelDesigned::GetStoreValue(TDataStoreValue& value) {
    // Rebuilt first, so the stored text matches the present amount and settings. It is the text as
    // shown: StarStr and EndStr included, or the reason alone when the capitals cannot be written.
    label_->UpdateCaption();
    value.Kind = dsvString;
    value.AsString = label_->DisplayText();
}

void TPCurrencyLabelDesigned::SetStoreValue(const TDataStoreValue& value) {
    label_->SetDisplayText(value.AsString);
    label_->UpdateCaption();
}
