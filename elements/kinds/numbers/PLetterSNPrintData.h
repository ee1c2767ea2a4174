#pragma once
// The print adapter of the waybill number element: no items. The number reaches the
// paper through the elements that show it (the program stores it with the record).
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <memory>

class TPLetterSNPrintData : public TKivoBasePrint {
public:
    int GetCount() override { return 0; }
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;
};
