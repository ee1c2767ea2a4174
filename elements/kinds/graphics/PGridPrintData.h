#pragma once
// The print adapter of the frame element. The frame is a guide on screen only: it
// answers four items and gives none of them, so a page of frames prints nothing.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomGrid;

class TPGridPrintData : public TKivoBasePrint {
public:
    explicit TPGridPrintData(TPCostomGrid* grid) : grid_(grid) {}

    int GetCount() override { return 4; }
    // nullptr for every index.
    std::unique_ptr<TPrintItem> GetPrintItem(int) override { return nullptr; }

    TPCostomGrid* Grid() const { return grid_; }

private:
    TPCostomGrid* grid_;
};
