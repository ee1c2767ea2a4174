/*
 * Walks the run-time element list once and passes 900 or 0 to the design font of each element that
 * has one.
 */
#include "app/printsettings/RotatePrint.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"

#include "foundation/log/FileLog.h"

#include <exception>

int ApplyRotatePrint(bool rotate) {
    TElementList& list = RunElementList();
    int turned = 0;
    for (int i = 0; i < list.Count(); ++i) {
        // The try sits inside the loop, so a throwing element ends only its own turn; it is not
        // counted, because the increment follows the call.
        try {
            QWidget* control = list.Item(i);
            if (!control) continue;
            IKIVOElment* element = queryFace<IKIVOElment>(control);
            IKIVOFontDesign* font = element ? queryFace<IKIVOFontDesign>(element->GetDesign()) : nullptr;
            if (!font) continue;
            font->SetFontExtStyle(rotate ? 900 : 0);
            ++turned;
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("rotated printing"));
        }
    }
    return turned;
}
