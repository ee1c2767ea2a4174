/*
 * Presents a money cell control to the inspector, the template store and the data binding as one
 * set of named properties. The state lives in the control, while the rotation and the bound text
 * are stored here. Setters with a range check it first and, on a misfit, call Refused and return
 * with nothing changed. Font family, size and flags go through ChangeFont, whose SetFont call also
 * lays the cells out again. The control must be non-null and outlive every use made of it here.
 */
#include "elements/kinds/money/shared/MoneyCellDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/money/shared/MoneyCellEdit.h"
#include "elements/kinds/money/shared/MoneyPropertyLimits.h"

#include <algorithm>

using namespace money_limits;

namespace {
using D = TMoneyCellDesigned;
}  // namespace

const TClassInfo& TMoneyCellDesigned::StaticClassType() {
    // Built once, on the first call, and shared by all instances. The string names are the keys a
    // property is found by, so they have to stay as spelled even where the C++ accessor has
    // another name, as with TextStyle and SetTextStyleValue.
    static const TClassInfo info(
        "TMoneyCellDesigned", "PMoneyCellEdit", &TKivoBaseDesigned::StaticClassType(),
        {
            Published<D, int>("TextStyle", TypeInfoInteger(), &D::TextStyle, &D::SetTextStyleValue),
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

TMoneyCellDesigned::TMoneyCellDesigned(TMoneyCellEdit* control) : control_(control) {}

void TMoneyCellDesigned::Refresh() const { control_->update(); }

// ---- Published properties -------------------------------------------------------------

int TMoneyCellDesigned::TextStyle() const { return control_->CellTextStyle(); }
void TMoneyCellDesigned::SetTextStyleValue(int value) { control_->SetCellTextStyle(value); }

int TMoneyCellDesigned::ATop() const { return control_->y(); }
void TMoneyCellDesigned::SetATop(int value) {
    // The cast to void drops the result of Refused, so that a void setter can report and leave in
    // one statement.
    if (!FitsCoordinate(value)) return (void)Refused("ATop", value);
    control_->move(control_->x(), value);
    control_->LayoutCells();
}
int TMoneyCellDesigned::ALeft() const { return control_->x(); }
void TMoneyCellDesigned::SetALeft(int value) {
    if (!FitsCoordinate(value)) return (void)Refused("ALeft", value);
    control_->move(value, control_->y());
}
int TMoneyCellDesigned::AHeight() const { return control_->height(); }
void TMoneyCellDesigned::SetAHeight(int value) {
    // Checked before the resize, so a refused height leaves both the control and its cells as they
    // were.
    if (!FitsExtent(value)) return (void)Refused("AHeight", value);
    control_->resize(control_->width(), value);
    // Needed after the resize because a hidden widget gets no resize event until it is shown. The
    // cells are centred vertically unless top-aligned: at height 30 an 18-pixel cell sits at 6.
    control_->LayoutCells();
}
int TMoneyCellDesigned::AWidth() const { return control_->width(); }
void TMoneyCellDesigned::SetAWidth(int value) {
    if (!FitsExtent(value)) return (void)Refused("AWidth", value);
    control_->resize(value, control_->height());
    // The spacing of the cells is derived from the width, so they would keep their old places on a
    // hidden control without this call.
    control_->LayoutCells();
}

QString TMoneyCellDesigned::ControlName() const { return control_->ControlName(); }
void TMoneyCellDesigned::SetControlName(const QString& name) {
    if (!FitsName(name)) return (void)Refused("ControlName", name);
    control_->SetControlName(name);  // a name in use is refused and ignored
}

QString TMoneyCellDesigned::ControlId() const { return control_->GetID(); }
void TMoneyCellDesigned::SetControlId(const QString& id) {
    if (!FitsId(id)) return (void)Refused("ControlId", id);
    control_->SetControlId(id);  // an ID in use is refused and the old one kept
}

bool TMoneyCellDesigned::AsAddrPaser() const { return control_->AsAddrPaser(); }
void TMoneyCellDesigned::SetAsAddrPaser(bool value) { control_->SetAsAddrPaser(value); }

int TMoneyCellDesigned::PrintCellOffSetX() const { return control_->PrintCellOffSetX(); }
void TMoneyCellDesigned::SetPrintCellOffSetX(int value) {
    if (!FitsOffset(value)) return (void)Refused("PrintCellOffSetX", value);
    control_->SetPrintCellOffSetX(value);
}

// ---- Text and font faces --------------------------------------------------------------

int TMoneyCellDesigned::GetTextStyle() { return control_->CellTextStyle(); }

// The name is the control's own ControlName; there is no separate designer name to keep in step.
QString TMoneyCellDesigned::GetName() { return control_->ControlName(); }

QString TMoneyCellDesigned::GetHelpText() { return ElementCaption(control_->KindCaption(), control_); }

// Edits a copy of the control's font and hands the whole copy back, so the attributes that apply
// does not touch survive. SetFont then copies the font to the cells through LayoutCells; changing
// the font any other way would leave the cells with the old one until the next layout.
template <class Apply>
void TMoneyCellDesigned::ChangeFont(Apply apply) {
    QFont f = control_->Font();
    apply(f);
    control_->SetFont(f);
    Refresh();
}

QString TMoneyCellDesigned::GetFontName() { return control_->Font().family(); }

void TMoneyCellDesigned::SetFontName(const QString& name) {
    if (!FitsName(name)) return (void)Refused("FontName", name);
    ChangeFont([&](QFont& f) { f.setFamily(name); });
}

// A point size below 1 is reported as 1, so callers get a positive number.
int TMoneyCellDesigned::GetFontSize() { return std::max(FontPointSize(control_->Font()), 1); }

void TMoneyCellDesigned::SetFontSize(int size) {
    if (!FitsFontSize(size)) return (void)Refused("FontSize", size);
    // The range check comes first, then the floor: an accepted size below 8, such as 5, is applied
    // as 8.
    ChangeFont([&](QFont& f) { f.setPointSize(std::max(size, 8)); });
}

bool TMoneyCellDesigned::GetFontBold() { return control_->Font().bold(); }
void TMoneyCellDesigned::SetFontBold(bool value) {
    ChangeFont([&](QFont& f) { SetFontBoldFlag(f, value); });
}
bool TMoneyCellDesigned::GetFontItalic() { return control_->Font().italic(); }
void TMoneyCellDesigned::SetFontItalic(bool value) {
    ChangeFont([&](QFont& f) { SetFontItalicFlag(f, value); });
}
bool TMoneyCellDesigned::GetFontUnderLine() { return control_->Font().underline(); }
void TMoneyCellDesigned::SetFontUnderLine(bool value) {
    ChangeFont([&](QFont& f) { SetFontUnderlineFlag(f, value); });
}
bool TMoneyCellDesigned::GetFontStrikeOut() { return control_->Font().strikeOut(); }
void TMoneyCellDesigned::SetFontStrikeOut(bool value) {
    ChangeFont([&](QFont& f) { SetFontStrikeOutFlag(f, value); });
}

TColor TMoneyCellDesigned::GetFontColor() { return control_->FontColor(); }
void TMoneyCellDesigned::SetFontColor(TColor color) {
    // The control keeps the colour apart from its QFont, which is why ChangeFont is not used.
    // SetFontColor lays the cells out again, and that writes the colour into their palettes.
    control_->SetFontColor(color);
    Refresh();
}

void TMoneyCellDesigned::SetFontExtStyle(int tenths) {
    if (!FitsRotation(tenths)) return (void)Refused("FontExtStyle", tenths);
    // The angle stays in this object and is not passed to the control, so the cells on screen are
    // not turned by it.
    fontExtStyle_ = tenths;
    Refresh();
}

// ---- Binding and stored value ---------------------------------------------------------

void TMoneyCellDesigned::SetBindValue(const QString& value) {
    // Keeps the full bound text even when the control has fewer cells than characters.
    // SetCellsText is virtual, so a derived edit may turn the value into cell texts in its own
    // way.
    bindValue_ = value;
    control_->SetCellsText(value);
}

void TMoneyCellDesigned::GetStoreValue(TDataStoreValue& value) {
    // The kind is set along with the text, so the receiver knows AsString is the member to read.
    // By default the text is the cells joined in order, and an empty cell adds nothing: "1",
    // empty, "2" is stored as "12".
    value.Kind = dsvString;
    value.AsString = control_->GetValueText();
}

int TMoneyCellDesigned::GetDbStoreFlag() { return control_->GetStoreFlag(); }

void TMoneyCellDesigned::SetDbStoreFlag(int flag) { control_->SetStoreFlag(flag); }

// Fills the cells directly, one character each, without going through SetCellsText or changing the
// bound text. CellsChanged does not run for it.
void TMoneyCellDesigned::SetStoreValue(const TDataStoreValue& value) { control_->SetZipCodeStr(value.AsString); }
