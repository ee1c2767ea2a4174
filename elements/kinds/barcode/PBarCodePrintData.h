#pragma once
// The print adapter of the barcode element: one barcode item (kind 3) whose payload is
// the ANSI bytes of the text as printed. The item carries the text unchanged; whether
// it can be encoded is the drawing's question, which reports it (TPCostomBarCode's
// EncodingStatus asks the same beforehand).
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPCostomBarCode;

class TPBarCodePrintData : public TKivoBasePrint {
public:
    explicit TPBarCodePrintData(TPCostomBarCode* control) : control_(control) {}

    int GetCount() override { return 1; }
    // Index 0: the barcode item; nothing for other indexes, and nothing when
    // BoPrintEmpty is set and the text is empty.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCostomBarCode* control_;
};
