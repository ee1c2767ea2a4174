#pragma once
// The print adapter of the label element: one text item (kind 0) with the caption,
// followed when asked by the date and the time of printing, shifted by AppendTimeSec
// seconds and a random number of seconds below RandAppendTimeSec. Nothing while the
// label's print flag is clear.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TPCostomLabel;

// The moment of printing (local time); tests install a fixed one.
using TLabelClock = std::function<QDateTime()>;
// A number in 0 .. bound - 1 for a bound of at least 1.
using TLabelRandom = std::function<int(int bound)>;
// Each installs a replacement (an empty one: back to the system's) and returns the one
// it replaces. Main thread only.
TLabelClock SetLabelPrintClock(TLabelClock clock);
TLabelRandom SetLabelPrintRandom(TLabelRandom random);

class TPLabelPrintData : public TKivoBasePrint {
public:
    explicit TPLabelPrintData(TPCostomLabel* control) : control_(control) {}

    // 1 while the print flag is set, else 0.
    int GetCount() override;
    // The label's item for any index; nullptr while the print flag is clear.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

    // The text the item carries when printed now: the caption, then " yyyy-MM-dd" and
    // " HH:mm:ss" of the shifted moment as asked.
    QString PrintText() const;

private:
    TPCostomLabel* control_;
};
