/*
 * Translates between the element's published properties and the live combo box. Bounds, name, ID,
 * text style, font colour, font family and font flags are read from the box and written back to
 * it, so this object holds no second copy that could drift. Only the font size and the rotation
 * are kept here, because the box's own font cannot answer for them. Most checked setters follow
 * one path: test for a box, test the value with Accepted, then change the box; a refused value
 * leaves everything as it was.
 */
#include "elements/kinds/dropdown/PComboBoxDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/dropdown/KivoComboBox.h"

#include <QFont>

#include <algorithm>

using namespace property_limits;

namespace {

using D = TPComboBoxDesigned;

constexpr int kMinStoredFontSize = 1;
// Limits the box's font alone, not the stored size that GetFontSize returns.
constexpr int kMinShownFontSize = 8;
// The answer of GetFontSize when there is no box; it equals the starting value of fontSize_, so a
// new element and a missing box read alike.
constexpr int kNeutralFontSize = 9;

// Changes one font flag: copies the box's font, lets apply set the flag on the copy and gives the
// copy back. Family, size and the other flags survive because they travel with the copy. apply is
// called as apply(QFont&, bool), and nothing happens without a box.
template <class Apply>
void ChangeFont(TPCostomComboBox* box, bool value, Apply apply) {
    if (!box) return;
    QFont f = box->font();
    apply(f, value);
    box->setFont(f);
}

}  // namespace

const TClassInfo& TPComboBoxDesigned::StaticClassType() {
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. The accessors are the class's own, so a write through the table passes the same
    // checks as a direct call.
    static const TClassInfo info(
        "TPComboBoxDesigned", "PComboBox", &TKivoBaseDesigned::StaticClassType(),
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

// ---- Bounds, names, ids -----------------------------------------------------------------

int TPComboBoxDesigned::Top() const { return box_ ? box_->y() : 0; }
void TPComboBoxDesigned::SetTop(int value) {
    // The box test must come first: the arguments of Accepted already use box_ for the class name,
    // and || skips them when there is no box.
    if (!box_ || !Accepted(FitsCoordinate(value), box_->ClassName(), "Top", value)) return;
    // move takes both coordinates, so the current x is passed along to change the top alone.
    box_->move(box_->x(), value);
}
int TPComboBoxDesigned::Left() const { return box_ ? box_->x() : 0; }
void TPComboBoxDesigned::SetLeft(int value) {
    if (!box_ || !Accepted(FitsCoordinate(value), box_->ClassName(), "Left", value)) return;
    box_->move(value, box_->y());
}
int TPComboBoxDesigned::Height() const { return box_ ? box_->height() : 0; }
void TPComboBoxDesigned::SetHeight(int value) {
    // Sizes are tested with FitsExtent, positions with FitsCoordinate; the two ranges are separate
    // rules.
    if (!box_ || !Accepted(FitsExtent(value), box_->ClassName(), "Height", value)) return;
    box_->resize(box_->width(), value);
}
int TPComboBoxDesigned::Width() const { return box_ ? box_->width() : 0; }
void TPComboBoxDesigned::SetWidth(int value) {
    if (!box_ || !Accepted(FitsExtent(value), box_->ClassName(), "Width", value)) return;
    box_->resize(value, box_->height());
}

QString TPComboBoxDesigned::ControlName() const { return box_ ? box_->ControlName() : QString(); }
void TPComboBoxDesigned::SetControlName(const QString& name) {
    if (!box_ || !Accepted(FitsName(name), box_->ClassName(), "ControlName", name)) return;
    box_->SetControlName(name);  // a name in use is refused and the old one kept
}

QString TPComboBoxDesigned::ControlId() const { return box_ ? box_->GetID() : QString(); }
void TPComboBoxDesigned::SetControlId(const QString& id) {
    // The box's SetControlId runs the Accepted check itself, so a second one here would report the
    // same refusal twice. Its result is dropped; ControlId() shows whether the ID was taken.
    if (box_) box_->SetControlId(id);
}

// ---- Text and font faces --------------------------------------------------------------------

int TPComboBoxDesigned::GetTextStyle() { return box_ ? box_->TextStyle() : 0; }
void TPComboBoxDesigned::SetTextStyle(int style) {
    if (box_) box_->SetTextStyle(style);
}

QString TPComboBoxDesigned::GetHelpText() { return ElementCaption(QStringLiteral("列表框"), box_); }

QString TPComboBoxDesigned::GetFontName() { return box_ ? box_->font().family() : QString(); }
void TPComboBoxDesigned::SetFontName(const QString& name) {
    if (!box_ || !Accepted(FitsName(name), box_->ClassName(), "FontName", name)) return;
    QFont f = box_->font();
    f.setFamily(name);
    box_->setFont(f);
}

// Answers from fontSize_ and not from the box's font, which may be larger: after SetFontSize(5)
// the font says 8 and this still says 5.
int TPComboBoxDesigned::GetFontSize() { return box_ ? std::max(fontSize_, kMinStoredFontSize) : kNeutralFontSize; }
void TPComboBoxDesigned::SetFontSize(int size) {
    if (!box_ || !Accepted(FitsFontSize(size), box_->ClassName(), "FontSize", size)) return;
    // Stored and shown size part here. A size of 5 is stored as 5 and shown at 8; a size of 12 is
    // 12 in both places.
    fontSize_ = std::max(size, kMinStoredFontSize);
    QFont f = box_->font();
    f.setPointSize(std::max(size, kMinShownFontSize));
    box_->setFont(f);
}

bool TPComboBoxDesigned::GetFontBold() { return box_ && box_->font().bold(); }
void TPComboBoxDesigned::SetFontBold(bool value) { ChangeFont(box_, value, SetFontBoldFlag); }
bool TPComboBoxDesigned::GetFontItalic() { return box_ && box_->font().italic(); }
void TPComboBoxDesigned::SetFontItalic(bool value) { ChangeFont(box_, value, SetFontItalicFlag); }
bool TPComboBoxDesigned::GetFontUnderLine() { return box_ && box_->font().underline(); }
void TPComboBoxDesigned::SetFontUnderLine(bool value) { ChangeFont(box_, value, SetFontUnderlineFlag); }
bool TPComboBoxDesigned::GetFontStrikeOut() { return box_ && box_->font().strikeOut(); }
void TPComboBoxDesigned::SetFontStrikeOut(bool value) { ChangeFont(box_, value, SetFontStrikeOutFlag); }

TColor TPComboBoxDesigned::GetFontColor() { return box_ ? box_->FontColor() : 0; }
void TPComboBoxDesigned::SetFontColor(TColor color) {
    if (box_) box_->SetFontColor(color);
}

void TPComboBoxDesigned::SetFontExtStyle(int tenths) {
    // The value lives in this object and the box is not touched, so there is no box test and a
    // refusal is reported under this object's own class name.
    if (!Accepted(FitsRotation(tenths), ClassName(), "FontExtStyle", tenths)) return;
    fontExtStyle_ = tenths;
}
