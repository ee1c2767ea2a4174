#pragma once
// The property object of the page number element: what the inspector edits and the
// template XML stores.
//
// Published: those of TNumberTextDesigned (NumberTextDesigned.h), then LableCaption (the
// text shown; an over-long text is refused) and BoPrintLabel (True at creation).
#include "elements/kinds/numbers/NumberTextDesigned.h"

class TPCostomPaperSN;

class TPPaperSNDesigned : public TNumberTextDesigned {
public:
    explicit TPPaperSNDesigned(TPCostomPaperSN* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomPaperSN* Control() const { return control_; }

    // "页码" and the number of the element's name.
    QString GetHelpText() override;

private:
    TPCostomPaperSN* control_;
};
