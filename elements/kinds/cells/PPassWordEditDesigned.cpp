/*
 * Adds EditLen to the published properties of the cell edits; reads and writes go straight to the
 * password edit, so no length is cached here.
 */
#include "elements/kinds/cells/PPassWordEditDesigned.h"

#include "elements/kinds/cells/PPassWordEdit.h"

namespace {
using D = TPPassWordEditDesigned;
}  // namespace

const TClassInfo& TPPassWordEditDesigned::StaticClassType() {
    static const TClassInfo info("TPPassWordEditDesigned", "PPersonCardCode", &TPZipCodeEditDesigned::StaticClassType(),
                                 {
                                     Published<D, int>("EditLen", TypeInfoInteger(), &D::EditLen, &D::SetEditLen),
                                 });
    return info;
}

// The control is kept again under its own type to reach its SetEditLen; this object does not own
// it.
TPPassWordEditDesigned::TPPassWordEditDesigned(TCustomPassWordEdit* control)
    : TPZipCodeEditDesigned(control), password_(control) {}

int TPPassWordEditDesigned::EditLen() const { return password_->GetCellCount(); }

void TPPassWordEditDesigned::SetEditLen(int length) { password_->SetEditLen(length); }
