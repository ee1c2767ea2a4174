#pragma once
// The print adapter of the line element: one line item (kind 5) whose payload is the
// line record with the control's stored pen style, lineType, smoothing, pen width and
// colour, unchanged; nothing while the print flag is clear.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomLine;

class TPLinePrintData : public TKivoBasePrint {
public:
    explicit TPLinePrintData(TPCostomLine* line) : line_(line) {}

    // 1 while the print flag is set, else 0.
    int GetCount() override;
    // The line's item for any index; nullptr while the print flag is clear.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomLine* line_;
};
