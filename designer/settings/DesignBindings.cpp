/*
 * Walks the designer's element list and turns the bindable elements still on the page into plain
 * records for the settings text. An entry is followed from widget to element, to its design
 * object, to that object's binding face, and drops out at the first step that gives null.
 */
#include "designer/settings/DesignBindings.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/reflection/ClassInfo.h"
#include "foundation/log/FileLog.h"

#include <QWidget>

#include <exception>

// A widget that was created but not yet shown also reports isHidden(). Only an explicit hide
// counts as removal, so both flags are tested.
bool IsOnDesignPage(const QWidget* control) {
    return control && !(control->testAttribute(Qt::WA_WState_ExplicitShowHide) && control->isHidden());
}

std::vector<TDesignBindingValues> CollectDesignBindings() {
    std::vector<TDesignBindingValues> bindings;
    const TElementList& list = DesignElementList();
    for (int i = 0; i < list.Count(); ++i) {
        try {
            QWidget* control = list.Item(i);
            if (!IsOnDesignPage(control)) continue;
            auto* element = dynamic_cast<IKIVOElment*>(control);
            IKIVODesign* design = element ? element->GetDesign() : nullptr;
            auto* bind = design ? queryFace<IKIVODataBind>(design->GetObject()) : nullptr;
            if (!bind) continue;
            TDesignBindingValues b;
            b.ElementId = element->GetID();
            b.Kind = bind->GetBindKind();
            b.Source = bind->GetBindSource();
            b.Table = bind->GetBindTable();
            b.Field = bind->GetBindField();
            // Stored only after every value was read, so a throwing getter leaves no half-filled
            // record.
            bindings.push_back(std::move(b));
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("designer binding keys"));
        }
    }
    return bindings;
}
