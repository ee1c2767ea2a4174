/*
 * Adds the page label's caption and print switch to the properties inherited from
 * TNumberTextDesigned. Both are read from and written to the control, so this object holds no copy
 * that could drift from it.
 */
#include "elements/kinds/numbers/PPaperSNDesigned.h"

#include "elements/base/ElementRoutines.h"
#include "elements/kinds/numbers/PPaperSN.h"

namespace {

using D = TPPaperSNDesigned;

}  // namespace

// SetCaptionText's result is dropped, so after a refused LableCaption a read gives the old text.
const TClassInfo& TPPaperSNDesigned::StaticClassType() {
    static const TClassInfo info(
        "TPPaperSNDesigned", "PPaperSN", &TNumberTextDesigned::StaticClassType(),
        {
            Published<D, QString>(
                "LableCaption", TypeInfoString(), [](const D& d) { return d.Control()->Caption(); },
                [](D& d, const QString& v) { d.Control()->SetCaptionText(v); }),
            Published<D, bool>(
                "BoPrintLabel", TypeInfoBoolean(), [](const D& d) { return d.Control()->PrintFlag(); },
                [](D& d, bool v) { d.Control()->SetPrintFlag(v); }),
        });
    return info;
}

TPPaperSNDesigned::TPPaperSNDesigned(TPCostomPaperSN* control) : TNumberTextDesigned(control), control_(control) {}

QString TPPaperSNDesigned::GetHelpText() { return ElementCaption(QStringLiteral("页码"), control_); }
