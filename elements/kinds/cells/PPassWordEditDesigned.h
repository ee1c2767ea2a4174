#pragma once
// The property object of the password cell edit: the cell edits' properties, then
// EditLen (the number of cells, clamped to 0 .. 32; a template's 1000 reads back 32).
#include "elements/kinds/cells/PZipCodeEditDesigned.h"

class TCustomPassWordEdit;

class TPPassWordEditDesigned : public TPZipCodeEditDesigned {
public:
    explicit TPPassWordEditDesigned(TCustomPassWordEdit* control);

    static const TClassInfo& StaticClassType();
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int EditLen() const;
    void SetEditLen(int length);

private:
    TCustomPassWordEdit* password_;
};
