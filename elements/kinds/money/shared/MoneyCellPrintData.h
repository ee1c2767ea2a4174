#pragma once
// The print adapter under the money cell edits: one text item per cell, placed where the
// cell sits, with the money rules the edit switches on.
//
// Money rules, with "the whole text" the cells' texts joined and FirstNonZeroCell the
// first cell above 0:
//   print-dot    the yuan cell (third from the right) gets "." after it when the whole
//                text reads as an integer; any other cell after the first non-zero one
//                that is not a digit prints "0";
//   print-zero   when the whole text is not an integer the fen cell prints "0";
//                otherwise a non-digit cell after the first non-zero one prints "0";
//   print-sign   the cell just before the first non-zero one gets "￥" in front.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TMoneyCellEdit;

class TMoneyCellPrintData : public TKivoBasePrint {
public:
    explicit TMoneyCellPrintData(TMoneyCellEdit* control) : control_(control) {}

    // One item per cell, the empty cells included.
    int GetCount() override;
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override { return CellPrintItem(index); }

    // The item of one cell; nullptr when no cell has that index.
    std::unique_ptr<TPrintItem> CellPrintItem(int index) const;
    // The text a cell prints under the money rules.
    QString CellPrintText(int index) const;

protected:
    TMoneyCellEdit* Control() const { return control_; }

private:
    TMoneyCellEdit* control_;
};
