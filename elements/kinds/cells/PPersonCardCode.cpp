/*
 * Specialises the postcode edit into an ID-number row by overriding how the cells are built.
 */
#include "elements/kinds/cells/PPersonCardCode.h"

const TClassInfo& TCustomPersonCardCodeEdit::StaticClassType() {
    static const TClassInfo info("TCustomPersonCardCodeEdit", "PPersonCardCode",
                                 &TPCustomZipCodeEdit::StaticClassType(), {});
    return info;
}

const TClassInfo& TPersonCardCodeEdit::StaticClassType() {
    static const TClassInfo info("TPersonCardCodeEdit", "PrintControls", &TCustomPersonCardCodeEdit::StaticClassType(),
                                 {});
    return info;
}

TCustomPersonCardCodeEdit::TCustomPersonCardCodeEdit(QWidget* parent) : TPCustomZipCodeEdit(parent, TBuildLater{}) {
    // Called here, not in the base constructor, so that the virtual calls already see 18 cells and
    // the check-digit index.
    FinishCreation();
}

void TCustomPersonCardCodeEdit::BuildCells() {
    TPCustomZipCodeEdit::BuildCells();
    SetAnyCharacters(true);
}
