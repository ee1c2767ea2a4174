#pragma once
// The print adapter of the cell edits: one text item (kind 0) per cell, the empty cells
// included, placed where the cell sits so that each character falls into its box of the
// form. The items of an edit whose cells hold a secret (the password) carry the
// characters for the printer and are marked secret, so that what is kept of the print
// for later shows "*" in their place.
//
// The money rules (print-dot, print-zero, print-sign) change the text a cell prints;
// only the money edits switch them on.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <QString>

#include <memory>

class TPCustomZipCodeEdit;

class TPZipCodeEditPrintData : public TKivoBasePrint {
public:
    explicit TPZipCodeEditPrintData(TPCustomZipCodeEdit* control) : control_(control) {}

    // The control's cell count.
    int GetCount() override;
    // The item of cell index; nullptr outside the cells.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

    // The text cell index prints: its own, changed by the money rules.
    virtual QString CellPrintText(int index) const;

protected:
    TPCustomZipCodeEdit* Control() const { return control_; }

private:
    TPCustomZipCodeEdit* control_;
};
