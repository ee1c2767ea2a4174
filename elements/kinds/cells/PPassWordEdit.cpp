/*
 * Builds the password cell edit on the zip-code edit, changing the cell count, the cells' input
 * and the stored text.
 */
#include "elements/kinds/cells/PPassWordEdit.h"

#include "elements/kinds/cells/PPassWordEditDesigned.h"

#include <algorithm>

const TClassInfo& TCustomPassWordEdit::StaticClassType() {
    static const TClassInfo info("TCustomPassWordEdit", "PPersonCardCode", &TPCustomZipCodeEdit::StaticClassType(), {});
    return info;
}

const TClassInfo& TPassWordEdit::StaticClassType() {
    static const TClassInfo info("TPassWordEdit", "PrintControls", &TCustomPassWordEdit::StaticClassType(), {});
    return info;
}

TCustomPassWordEdit::TCustomPassWordEdit(QWidget* parent) : TPCustomZipCodeEdit(parent, TBuildLater{}) {
    SetButtonVisible(false);
    // Runs here because virtual calls made in the base constructor would not reach this class's
    // overrides.
    FinishCreation();
}

void TCustomPassWordEdit::SetEditLen(int length) {
    // 40 becomes 32 and -1 becomes 0, which leaves no cells.
    editLen_ = std::clamp(length, 0, kMaxEditLen);
    RebuildCells();
}

// toUcs4 counts code points, so a surrogate pair gives one star, not two.
QString TCustomPassWordEdit::GetStoreText() const {
    // The print record is kept in the database: the password must not be.
    return QString(QStringView(GetValueText()).toUcs4().size(), QLatin1Char('*'));
}

void TCustomPassWordEdit::PrepareCell(TXEdit* cell) { SetCellNumbersOnly(cell, false); }

std::unique_ptr<TKivoBaseDesigned> TCustomPassWordEdit::CreateDesign() {
    return std::make_unique<TPPassWordEditDesigned>(this);
}
