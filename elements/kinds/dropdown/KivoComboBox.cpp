/*
 * Gives the drop-down element its published properties, its starting look and its two helper
 * objects, the property object and the print adapter. Both helpers get this box as a plain pointer
 * and read it when asked, so text style, font colour, ID, bounds and current entry live in the box
 * itself. Writes through the property table land in the same setters that program code calls, so
 * the ID check holds on both ways in.
 */
#include "elements/kinds/dropdown/KivoComboBox.h"

#include "elements/base/ElementRoutines.h"
#include "elements/base/PropertyLimits.h"
#include "elements/kinds/dropdown/PComboBoxDesigned.h"
#include "elements/kinds/dropdown/PComboBoxPrintData.h"

#include <QPalette>

using namespace property_limits;

namespace {
using C = TPCostomComboBox;
}  // namespace

const TClassInfo& TPCostomComboBox::StaticClassType() {
    static const TClassInfo info(
        "TPCostomComboBox", "PComboBox", &TKivoElementCore::StaticClassType(),
        {
            Published<C, int>("TextStyle", TypeInfoInteger(), &C::TextStyle, &C::SetTextStyle),
            Published<C, QString>("ID", TypeInfoString(), &C::GetID,
                                  [](C& c, const QString& id) { c.SetControlId(id); }),
            Published<C, int>(
                "PaperIndex", TypeInfoInteger(), [](const C& c) { return GetPaperIndexStub(&c); },
                [](C& c, int v) { SetPaperIndexStub(&c, v); }),
            // The box's own. Text picks the entry with that text; a text no entry has
            // changes nothing (the operator cannot type either).
            Published<C, QString>(
                "Text", TypeInfoTCaption(), [](const C& c) { return c.currentText(); },
                [](C& c, const QString& t) { c.setCurrentText(t); }),
            Published<C, int>(
                "ItemIndex", TypeInfoInteger(), [](const C& c) { return c.currentIndex(); },
                [](C& c, int i) {
                    // An index outside -1..count-1 is ignored and the current entry stays. With
                    // three entries -1 to 2 pass and 3 does not; in an empty box only -1, no
                    // entry, passes.
                    if (i >= -1 && i < c.count()) c.setCurrentIndex(i);
                }),
        });
    return info;
}

const TClassInfo& TKIVOComboBox::StaticClassType() {
    static const TClassInfo info("TKIVOComboBox", "PrintControls", &TPCostomComboBox::StaticClassType(), {});
    return info;
}

TPCostomComboBox::TPCostomComboBox(QWidget* parent) : TKivoElementControl<TXComboBox>(parent) {
    setEditable(false);  // a list to pick from
    resize(145, 21);
    // fontColor_ already starts as clBlack; the call is needed to put that colour into the
    // palette.
    SetFontColor(clBlack);
}

std::unique_ptr<TKivoBaseDesigned> TPCostomComboBox::CreateDesign() {
    return std::make_unique<TPComboBoxDesigned>(this);
}

std::unique_ptr<TKivoBasePrint> TPCostomComboBox::CreatePrintData() {
    return std::make_unique<TPComboBoxPrintData>(this);
}

void TPCostomComboBox::SetFontColor(TColor color) {
    fontColor_ = color;
    const QColor shown = QColorOfColor(color);
    QPalette p = palette();
    // Widget styles differ in the role they paint a combo box's text with, so all three get the
    // colour. setColor without a group covers the disabled and inactive states too.
    for (QPalette::ColorRole role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText})
        p.setColor(role, shown);
    setPalette(p);
}

bool TPCostomComboBox::SetControlId(const QString& id) {
    // The form of the ID is checked before SetElementId sees it; false from either step means the
    // new ID was not taken.
    if (!Accepted(FitsId(id), ClassName(), "ID", id)) return false;
    return SetElementId(id);
}
