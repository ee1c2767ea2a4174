#pragma once
// The print adapter of the date element: three text items, year (0), month (1) and day
// (2), each at the place of its list. A part that is not printed, and every part of an
// element without a parent, gives no item.
#include "elements/base/ElementBase.h"
#include "elements/kinds/date/DateStyles.h"
#include "elements/printitems/PrintItem.h"
#include "elements/values/RectValue.h"

#include <QRect>

#include <memory>

class TPCustomDateEdit;

// Where a list's text prints: r is the element's rectangle on the page after rotation,
// list the list's bounds inside the element, elementWidth the element's width and
// quarterTurn the rotation in tenths div 900. Turned a quarter either way, the text
// runs across the whole turned element (the same right edge for 90 and 270 degrees).
TRect DatePartPlacedRect(const TRect& r, const QRect& list, int elementWidth, int quarterTurn);

class TPDateEditPrintData : public TKivoBasePrint {
public:
    explicit TPDateEditPrintData(TPCustomDateEdit* control) : control_(control) {}

    int GetCount() override { return DatePartCount; }
    std::unique_ptr<TPrintItem> GetPrintItem(int index) override;

private:
    TPCustomDateEdit* control_;
};
