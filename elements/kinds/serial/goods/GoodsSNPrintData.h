#pragma once
// The print adapter of the goods number element: one text item (kind 0) with the
// number, followed when asked by " yyyy-MM-dd" and " HH:mm:ss" of the moment of
// printing shifted by AppendTimeSec seconds and a random number of seconds below
// RandAppendTimeSec (SerialClock.h gives both).
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <QString>

#include <memory>

class TPCostomGoodsSN;

class TPGoodsSNPrintData : public TKivoBasePrint {
public:
    explicit TPGoodsSNPrintData(TPCostomGoodsSN* control) : control_(control) {}

    int GetCount() override { return 1; }
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

    // The text an item made now carries.
    QString PrintText() const;

private:
    TPCostomGoodsSN* control_;
};
