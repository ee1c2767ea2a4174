#pragma once
// The property object of the area edit: the text entry's properties, then ShowParaName,
// ShowTown and LetterId, which the area edit keeps for the rest of the program.
#include "elements/kinds/text/PEditDesigned.h"

class TPCostomAreaEdit;

class TPAreaEditDesigned : public TPEditDesigned {
public:
    explicit TPAreaEditDesigned(TPCostomAreaEdit* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    TPCostomAreaEdit* AreaControl() const { return area_; }

private:
    TPCostomAreaEdit* area_;
};
