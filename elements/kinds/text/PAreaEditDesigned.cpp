/*
 * Publishes ShowParaName, ShowTown and LetterId on top of the properties inherited from
 * TPEditDesigned. Each getter and setter goes straight to the control through AreaControl(), so
 * this object holds no copy of the three values that could drift from it.
 */
#include "elements/kinds/text/PAreaEditDesigned.h"

#include "elements/kinds/text/KivoAreaEdit.h"

const TClassInfo& TPAreaEditDesigned::StaticClassType() {
    using D = TPAreaEditDesigned;
    static const TClassInfo info(
        "TPAreaEditDesigned", "PEdit", &TPEditDesigned::StaticClassType(),
        {
            Published<D, bool>(
                "ShowParaName", TypeInfoBoolean(), [](const D& d) { return d.AreaControl()->ShowParaName(); },
                [](D& d, bool v) { d.AreaControl()->SetShowParaName(v); }),
            Published<D, bool>(
                "ShowTown", TypeInfoBoolean(), [](const D& d) { return d.AreaControl()->ShowTown(); },
                [](D& d, bool v) { d.AreaControl()->SetShowTown(v); }),
            Published<D, TKIVOLETTERID>(
                "LetterId", TypeInfoTKIVOLETTERID(), [](const D& d) { return d.AreaControl()->LetterId(); },
                [](D& d, TKIVOLETTERID v) { d.AreaControl()->SetLetterId(v); }),
        });
    return info;
}

// The base and area_ get the same control; the typed pointer spares the accessors a downcast.
TPAreaEditDesigned::TPAreaEditDesigned(TPCostomAreaEdit* control) : TPEditDesigned(control), area_(control) {}
