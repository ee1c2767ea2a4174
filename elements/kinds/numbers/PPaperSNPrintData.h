#pragma once
// The print adapter of the page number element: one text item (kind 0) with the page
// text, followed when asked by the date and the time of printing, shifted by
// AppendTimeSec seconds and a random number of seconds below RandAppendTimeSec. Nothing
// while BoPrintLabel is clear.
#include "elements/base/ElementBase.h"
#include "elements/printitems/PrintItem.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class TPCostomPaperSN;

// The moment of printing (local time); tests install a fixed one.
using TPaperSNClock = std::function<QDateTime()>;
// A number in 0 .. bound - 1 for a bound of at least 1.
using TPaperSNRandom = std::function<int(int bound)>;
// Each installs a replacement (an empty one: back to the system's) and returns the one
// it replaces. Main thread only.
TPaperSNClock SetPaperSNPrintClock(TPaperSNClock clock);
TPaperSNRandom SetPaperSNPrintRandom(TPaperSNRandom random);

class TPPaperSNPrintData : public TKivoBasePrint {
public:
    explicit TPPaperSNPrintData(TPCostomPaperSN* control) : control_(control) {}

    // 1 while BoPrintLabel is set, else 0.
    int GetCount() override;
    // The element's item for any index; nullptr while BoPrintLabel is clear.
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

    // The text the item carries when printed now: the caption, then " yyyy-MM-dd" and
    // " HH:mm:ss" of the shifted moment as asked.
    QString PrintText() const;

private:
    TPCostomPaperSN* control_;
};
