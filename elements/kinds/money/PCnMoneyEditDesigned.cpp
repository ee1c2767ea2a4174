/*
 * Presents the money edit's settings as properties and keeps no copy of them: each read and write
 * goes straight to the edit. Offsets pass a range check on the way in. A stored value is first
 * turned into text by its kind and then takes the same path through SetCellsText as other text, so
 * the number box and cells follow.
 */
#include "elements/kinds/money/PCnMoneyEditDesigned.h"

#include "elements/base/PropertyLimits.h"
#include "elements/kinds/money/PCnMoneyEdit.h"

#include <optional>

using namespace property_limits;

namespace {

using D = TPCnMoneyEditDesigned;
using E = TCustomCnMoneyEdit;

// An offset of the edit in pixels, refused outside the coordinate range.
TPropInfo OffsetProperty(const char* name, int (E::*get)() const, void (E::*set)(int)) {
    // The lambdas keep the name as a bare pointer for as long as the table lives, so callers must
    // pass string literals.
    return Published<D, int>(
        name, TypeInfoInteger(), [get](const D& d) { return (d.Edit()->*get)(); },
        [name, set](D& d, int v) {
            // A refused value leaves the old offset standing. The edit's own setters take any int,
            // so the limit is kept here.
            if (!Accepted(FitsCoordinate(v), d.Edit()->ClassName(), name, v)) return;
            (d.Edit()->*set)(v);
        });
}

// The text a stored value stands for, by the record's own kind.
std::optional<QString> StoredText(const TDataStoreValue& value) {
    switch (value.Kind) {
    case dsvString: return value.AsString;
    case dsvInteger: return QString::number(value.AsInteger);
    case dsvCurrency: return value.AsCurrency.ToText();
    case dsvFloat: return QString::number(value.AsFloat, 'f', 4);
    default: return std::nullopt;
    }
}

}  // namespace

// BoShowMoneylabel stands after BoShowMoneyEditRight, whose False hides the caption; when
// properties are written in this order, the caption's own setting has the last word.
const TClassInfo& TPCnMoneyEditDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPCnMoneyEditDesigned", "PCnMomey", &TPZipCodeEditDesigned::StaticClassType(),
        {
            Published<D, bool>(
                "BoShowMoneyEditRight", TypeInfoBoolean(), [](const D& d) { return d.Edit()->BoShowMoneyEditRight(); },
                [](D& d, bool v) { d.Edit()->SetBoShowMoneyEditRight(v); }),
            Published<D, bool>(
                "BoShowMoneylabel", TypeInfoBoolean(), [](const D& d) { return d.Edit()->CaptionShown(); },
                [](D& d, bool v) { d.Edit()->SetCaptionShown(v); }),
            Published<D, bool>(
                "BoPrintSmallMoney", TypeInfoBoolean(), [](const D& d) { return d.Edit()->BoPrintSmallMoney(); },
                [](D& d, bool v) { d.Edit()->SetBoPrintSmallMoney(v); }),
            OffsetProperty("PrintSmallMoneyOffSetX", &E::PrintSmallMoneyOffSetX, &E::SetPrintSmallMoneyOffSetX),
            OffsetProperty("PrintSmallMoneyOffSetY", &E::PrintSmallMoneyOffSetY, &E::SetPrintSmallMoneyOffSetY),
            OffsetProperty("UiMoneyOffSetX", &E::UiMoneyOffSetX, &E::SetUiMoneyOffSetX),
        });
    return info;
}

// The edit is used without a null test, so it must be given and must outlive this object.
TPCnMoneyEditDesigned::TPCnMoneyEditDesigned(TCustomCnMoneyEdit* control)
    : TPZipCodeEditDesigned(control), edit_(control) {}

void TPCnMoneyEditDesigned::SetStoreValue(const TDataStoreValue& value) {
    // A kind without a text leaves the amount as it is, whereas text that is not a number sets it
    // to 0.
    if (const std::optional<QString> text = StoredText(value)) edit_->SetCellsText(*text);
}
