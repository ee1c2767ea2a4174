/*
 * Implements the property part shared by the line and shape elements. The state sits in three
 * places: bounds, font family and font flags in the widget, text style, font colour and print flag
 * in the control's fields object, and font size and rotation in this object. Setters check a value
 * first and change state only once it is accepted. Neither element_ nor fields_ is tested for
 * null, so both must be set and outlive this object, and both must belong to the same control.
 */
#include "elements/kinds/graphics/GraphicDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"

#include <QFont>
#include <QWidget>

#include <algorithm>

using namespace property_limits;

namespace {

using G = TGraphicDesigned;

// Lower bound of the size that is stored and reported.
constexpr int kMinStoredFontSize = 1;
// Lower bound of the size given to the widget's font; it does not affect FontSize().
constexpr int kMinShownFontSize = 8;

}  // namespace

// Returns a new list by value on each call, so a derived kind can append its own properties behind
// these. The order of the entries is the published order. TextStyle is written through fields_,
// where SetTextStyle is virtual, so a control that overrides it sees writes made through the
// table.
std::vector<TPropInfo> TGraphicDesigned::LeadingProperties() {
    return {
        Published<G, int>(
            "TextStyle", TypeInfoInteger(), [](const G& g) { return g.fields_->TextStyle(); },
            [](G& g, int v) { g.fields_->SetTextStyle(v); }),
        Published<G, QString>("FontName", TypeInfoString(), &G::FontName, &G::SetFontName),
        Published<G, int>("FontSize", TypeInfoInteger(), &G::FontSize, &G::SetFontSize),
        Published<G, bool>("FontBold", TypeInfoBoolean(), &G::FontBold, &G::SetFontBold),
        Published<G, bool>("FontItalic", TypeInfoBoolean(), &G::FontItalic, &G::SetFontItalic),
        Published<G, bool>("FontUnderLine", TypeInfoBoolean(), &G::FontUnderLine, &G::SetFontUnderLine),
        Published<G, bool>("FontStrikeOut", TypeInfoBoolean(), &G::FontStrikeOut, &G::SetFontStrikeOut),
        Published<G, int>("Top", TypeInfoInteger(), &G::Top, &G::SetTop),
        Published<G, int>("Left", TypeInfoInteger(), &G::Left, &G::SetLeft),
        Published<G, int>("Height", TypeInfoInteger(), &G::Height, &G::SetHeight),
        Published<G, int>("Width", TypeInfoInteger(), &G::Width, &G::SetWidth),
        Published<G, int>("FontExtStyle", TypeInfoInteger(), &G::FontExtStyle, &G::SetFontExtStyle),
        Published<G, QString>("ControlName", TypeInfoString(), &G::ControlName, &G::SetControlName),
        Published<G, QString>("ControlId", TypeInfoString(), &G::ControlId, &G::SetControlId),
        Published<G, int>("FontColor", TypeInfoTColor(), &G::FontColor, &G::SetFontColor),
        Published<G, bool>("BoPrintLabel", TypeInfoBoolean(), &G::BoPrintLabel, &G::SetBoPrintLabel),
    };
}

// ---- Bounds, names, ids -----------------------------------------------------------------------

int TGraphicDesigned::Top() const { return Widget()->y(); }
// The four bounds setters pass the element's class name along, so a refused value is reported
// under the element and not under this property object.
void TGraphicDesigned::SetTop(int value) { SetCheckedTop(*Widget(), element_->ClassName(), value); }
int TGraphicDesigned::Left() const { return Widget()->x(); }
void TGraphicDesigned::SetLeft(int value) { SetCheckedLeft(*Widget(), element_->ClassName(), value); }
int TGraphicDesigned::Height() const { return Widget()->height(); }
void TGraphicDesigned::SetHeight(int value) { SetCheckedHeight(*Widget(), element_->ClassName(), value); }
int TGraphicDesigned::Width() const { return Widget()->width(); }
void TGraphicDesigned::SetWidth(int value) { SetCheckedWidth(*Widget(), element_->ClassName(), value); }

QString TGraphicDesigned::ControlName() const { return element_->ControlName(); }
void TGraphicDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), element_->ClassName(), "ControlName", name)) return;
    element_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TGraphicDesigned::ControlId() const { return element_->GetID(); }
// Writes through fields_ while ControlId() reads from element_; the two agree because they are
// views of one control. The check of the ID is left to the control's override.
void TGraphicDesigned::SetControlId(const QString& id) { fields_->SetControlId(id); }

void TGraphicDesigned::SetFontExtStyle(int tenths) {
    // Tested before storing, so a rotation outside the accepted range leaves the previous one in
    // place.
    if (!Accepted(FitsRotation(tenths), element_->ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}

// ---- Font ---------------------------------------------------------------------------------------

QString TGraphicDesigned::FontName() const { return Widget()->font().family(); }
void TGraphicDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), element_->ClassName(), "FontName", name)) return;
    // Editing a copy of the current font keeps its size and flags; a QFont built from the name
    // alone would reset them.
    QFont f = Widget()->font();
    f.setFamily(name);
    Widget()->setFont(f);
}

// fontSize_ starts at 0, so a new element reports 1 until a size is set. The widget's font size is
// not consulted, as it may have been raised for display.
int TGraphicDesigned::FontSize() const { return std::max(fontSize_, kMinStoredFontSize); }
void TGraphicDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), element_->ClassName(), "FontSize", size)) return;
    // From here the two sizes can differ: 6 is stored as 6 but shown at 8, while 10 is 10 in both.
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = Widget()->font();
    f.setPointSize(std::max(size, kMinShownFontSize));
    Widget()->setFont(f);
}

// Applies one flag change to a copy of the widget's font and sets it back, leaving the other
// attributes alone. The template is defined in this source file, so its callers must be here too;
// a call from another source file would not link.
template <class Apply>
void TGraphicDesigned::ChangeFont(bool value, Apply apply) {
    QFont f = Widget()->font();
    apply(f, value);
    Widget()->setFont(f);
}

bool TGraphicDesigned::FontBold() const { return Widget()->font().bold(); }
void TGraphicDesigned::SetFontBold(bool value) { ChangeFont(value, SetFontBoldFlag); }
bool TGraphicDesigned::FontItalic() const { return Widget()->font().italic(); }
void TGraphicDesigned::SetFontItalic(bool value) { ChangeFont(value, SetFontItalicFlag); }
bool TGraphicDesigned::FontUnderLine() const { return Widget()->font().underline(); }
void TGraphicDesigned::SetFontUnderLine(bool value) { ChangeFont(value, SetFontUnderlineFlag); }
bool TGraphicDesigned::FontStrikeOut() const { return Widget()->font().strikeOut(); }
void TGraphicDesigned::SetFontStrikeOut(bool value) { ChangeFont(value, SetFontStrikeOutFlag); }
