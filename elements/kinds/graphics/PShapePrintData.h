#pragma once
// The print adapter of the shape element: one shape item (kind 6) whose payload is the
// shape record with the control's stored pen style, ShapeType, smoothing, pen width,
// colour and fill, unchanged; nothing while the print flag is clear.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomShape;

class TPShapePrintData : public TKivoBasePrint {
public:
    explicit TPShapePrintData(TPCostomShape* shape) : shape_(shape) {}

    // 1 while the print flag is set, else 0.
    int GetCount() override;
    // The shape's item for any index; nullptr while the print flag is clear.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomShape* shape_;
};
