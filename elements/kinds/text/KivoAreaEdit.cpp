#include "elements/kinds/text/KivoAreaEdit.h"

#include "elements/kinds/text/PAreaEditDesigned.h"

const TClassInfo& TPCostomAreaEdit::StaticClassType() {
    static const TClassInfo info("TPCostomAreaEdit", "PEdit", &TPCostomEdit::StaticClassType(), {});
    return info;
}

const TClassInfo& TKivoAreaEdit::StaticClassType() {
    static const TClassInfo info("TKivoAreaEdit", "PrintControls", &TPCostomAreaEdit::StaticClassType(), {});
    return info;
}

TPCostomAreaEdit::TPCostomAreaEdit(QWidget* parent) : TPCostomEdit(parent) {
    SetShowRightButton(true);
    SetButtonVisible(true);
    SetColor(AreaColor);
}

void TPCostomAreaEdit::SetLetterId(TKIVOLETTERID value) {
    if (value == TKIVOLETTERID::LI_Common || value == TKIVOLETTERID::LI_ZT) letterId_ = value;
}

std::unique_ptr<TKivoBaseDesigned> TPCostomAreaEdit::CreateDesign() {
    return std::make_unique<TPAreaEditDesigned>(this);
}
