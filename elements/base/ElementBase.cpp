/*
 * Holds what element controls share apart from their widget type: ids, name, hint, and the design
 * object and print adapter made on first request. GetDesign and GetPrintData go through those lazy
 * getters, and the id and name setters ask the element registry before changing anything.
 */
#include "elements/base/ElementBase.h"

#include "elements/values/ControlId.h"

const TClassInfo& TKivoBaseDesigned::StaticClassType() {
    static const TClassInfo info("TKivoBaseDesigned", "KIVOControlComm", nullptr, {});
    return info;
}

const TClassInfo& TKivoElementCore::StaticClassType() {
    static const TClassInfo info(
        "TKivoElementCore", "KIVOControlComm", nullptr,
        {
            Published<TKivoElementCore, QString>("Hint", TypeInfoString(), &TKivoElementCore::Hint,
                                                 &TKivoElementCore::SetHint),
            Published<TKivoElementCore, bool>("ShowHint", TypeInfoBoolean(), &TKivoElementCore::ShowHint,
                                              &TKivoElementCore::SetShowHint),
        });
    return info;
}

TKivoElementCore::TKivoElementCore(QWidget* control)
    : control_(control), id_(NewControlId()), instanceId_(NewControlId()) {}

TKivoElementCore::~TKivoElementCore() = default;

TKivoBaseDesigned* TKivoElementCore::DesignObject() {
    if (!design_) design_ = CreateDesign();
    return design_.get();
}

TKivoBasePrint* TKivoElementCore::PrintObject() {
    if (!print_) print_ = CreatePrintData();
    return print_.get();
}

IKIVODesign* TKivoElementCore::GetDesign() { return queryFace<IKIVODesign>(DesignObject()); }

IKIVOPrintData* TKivoElementCore::GetPrintData() { return PrintObject(); }

// DesignObject and PrintObject would create again after this, so the element must have left the
// registry first: its searches ask elements for their design.
void TKivoElementCore::ReleaseFaceObjects() {
    print_.reset();
    design_.reset();
}

bool TKivoElementCore::SetElementId(const QString& id) {
    if (IsElementIdUsed(id)) return false;
    id_ = id;
    return true;
}

QString TKivoElementCore::ControlName() const { return control_ ? control_->objectName() : QString(); }

bool TKivoElementCore::SetControlName(const QString& name) {
    // Giving the element its own present name is refused too while it is in the active list.
    if (!control_ || IsElementNameUsed(name)) return false;
    control_->setObjectName(name);
    return true;
}

void TKivoElementCore::SetHint(const QString& hint) {
    hint_ = hint;
    ApplyToolTip();
}

void TKivoElementCore::SetShowHint(bool show) {
    showHint_ = show;
    ApplyToolTip();
}

void TKivoElementCore::ApplyToolTip() {
    // An empty tip removes the tooltip; hint_ keeps the text for when ShowHint is set again.
    if (control_) control_->setToolTip(showHint_ ? hint_ : QString());
}
