/*
 * Exposes the look, bounds, name and ID of a number element as published properties. The property
 * object holds two pointers to the same control, one as element and one as look. Font faces,
 * colour and alignment live in the look, whose setters redraw the control; bounds live in the
 * widget; only font size and rotation are stored in the property object itself. Setters with a
 * limited range check the value first and leave everything untouched when it is refused.
 */
#include "elements/kinds/numbers/NumberTextDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"

#include <QWidget>

#include <algorithm>

using namespace property_limits;

namespace {

using D = TNumberTextDesigned;

// QFont ignores a point size of 0 or less, so stored sizes are raised to this minimum.
constexpr int kMinStoredFontSize = 1;

}  // namespace

// ---- Look ---------------------------------------------------------------------------------

void TNumberTextLook::SetFont(const QFont& font) {
    // The value is stored before ApplyLook() because the override reads it back through Font();
    // the colour and text style setters follow the same order. ApplyLook() is pure virtual here,
    // so these setters may not run before the derived part of the object exists.
    font_ = font;
    ApplyLook();
}

void TNumberTextLook::SetFontColor(TColor color) {
    fontColor_ = color;
    ApplyLook();
}

void TNumberTextLook::SetTextStyle(int value) {
    textStyle_ = value;
    ApplyLook();
}

// Gives the horizontal part only; the waybill number element adds Qt::AlignVCenter itself.
Qt::Alignment TNumberTextLook::HorizontalAlignmentOf(int textStyle) {
    switch (textStyle) {
    case 2: return Qt::AlignHCenter;
    case 3: return Qt::AlignRight;
    default: return Qt::AlignLeft;
    }
}

// ---- Property object --------------------------------------------------------------------

const TClassInfo& TNumberTextDesigned::StaticClassType() {
    // Built once, on the first call, and then shared. Asking the base class for its record inside
    // the initializer makes sure the parent exists before this one refers to it.
    static const TClassInfo info(
        "TNumberTextDesigned", "PNumberText", &TKivoBaseDesigned::StaticClassType(),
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
        });
    return info;
}

// The four bounds are read straight from the widget with no copy kept here, so a move or resize
// made elsewhere shows at once.
int TNumberTextDesigned::Top() const { return Widget()->y(); }
void TNumberTextDesigned::SetTop(int value) { SetCheckedTop(*Widget(), Owner(), value); }
int TNumberTextDesigned::Left() const { return Widget()->x(); }
void TNumberTextDesigned::SetLeft(int value) { SetCheckedLeft(*Widget(), Owner(), value); }
int TNumberTextDesigned::Height() const { return Widget()->height(); }
void TNumberTextDesigned::SetHeight(int value) { SetCheckedHeight(*Widget(), Owner(), value); }
int TNumberTextDesigned::Width() const { return Widget()->width(); }
void TNumberTextDesigned::SetWidth(int value) { SetCheckedWidth(*Widget(), Owner(), value); }

QString TNumberTextDesigned::ControlName() const { return element_->ControlName(); }
void TNumberTextDesigned::SetControlName(const QString& name) {
    if (!Accepted(FitsName(name), Owner(), "ControlName", name)) return;
    element_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TNumberTextDesigned::ControlId() const { return element_->GetID(); }
void TNumberTextDesigned::SetControlId(const QString& id) {
    // Checked under the name "ID", the one the waybill number element publishes, although the
    // property in this class is called ControlId.
    if (!Accepted(FitsId(id), Owner(), "ID", id)) return;
    element_->SetElementId(id);  // an ID in use is refused and the old one kept
}

QString TNumberTextDesigned::GetFontName() { return look_->Font().family(); }
void TNumberTextDesigned::SetFontName(const QString& name) {
    if (!Accepted(FitsName(name), Owner(), "FontName", name)) return;
    // Font() returns a const reference, so a copy is changed and handed back. The other font
    // attributes survive, and SetFont() is what brings the change to the control.
    QFont f = look_->Font();
    f.setFamily(name);
    look_->SetFont(f);
}

// Answers from fontSize_, not from the look's font: a font set directly on the look does not
// change this value. The default of 9 matches the point size the waybill number element sets in
// its constructor.
int TNumberTextDesigned::GetFontSize() { return std::max(fontSize_, kMinStoredFontSize); }
void TNumberTextDesigned::SetFontSize(int size) {
    if (!Accepted(FitsFontSize(size), Owner(), "FontSize", size)) return;
    // An accepted size below 1 becomes 1 in the field and in the font alike, so the two stay equal
    // after this setter.
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = look_->Font();
    f.setPointSize(fontSize_);
    look_->SetFont(f);
}

// Shared body of the four style setters: apply receives a copy of the font and the flag, and the
// result goes back through SetFont(), which redraws. The template is private and used only by the
// setters below, so its definition can stay out of the header.
template <class Apply>
void TNumberTextDesigned::ChangeFont(bool value, Apply apply) {
    QFont f = look_->Font();
    apply(f, value);
    look_->SetFont(f);
}

bool TNumberTextDesigned::GetFontBold() { return look_->Font().bold(); }
void TNumberTextDesigned::SetFontBold(bool value) { ChangeFont(value, SetFontBoldFlag); }
bool TNumberTextDesigned::GetFontItalic() { return look_->Font().italic(); }
void TNumberTextDesigned::SetFontItalic(bool value) { ChangeFont(value, SetFontItalicFlag); }
bool TNumberTextDesigned::GetFontUnderLine() { return look_->Font().underline(); }
void TNumberTextDesigned::SetFontUnderLine(bool value) { ChangeFont(value, SetFontUnderlineFlag); }
bool TNumberTextDesigned::GetFontStrikeOut() { return look_->Font().strikeOut(); }
void TNumberTextDesigned::SetFontStrikeOut(bool value) { ChangeFont(value, SetFontStrikeOutFlag); }

void TNumberTextDesigned::SetFontExtStyle(int tenths) {
    // The angle is only stored, 900 being a quarter turn. The look is not told, so the text on the
    // control is not redrawn.
    if (!Accepted(FitsRotation(tenths), Owner(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}
