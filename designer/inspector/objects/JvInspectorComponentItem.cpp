/*
 * Offers the components of a list of owners as values for a reference. Each owner is held with a
 * life token, so a destroyed one is skipped rather than read. GetValueObjects gathers names and
 * objects in step, and the inherited SetDisplayValue looks the chosen name up there. The
 * class-name flag is kept off, so that the row shows component names, as the list does.
 */
#include "designer/inspector/objects/JvInspectorComponentItem.h"

#include "designer/inspector/JvInspectorData.h"
#include "elements/reflection/Component.h"

#include <algorithm>

TJvInspectorComponentItem::TJvInspectorComponentItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorClassItem(parent, data) {
    // Virtual calls in the base constructor do not reach the override below, so the flags pass
    // through it once here to gain iifValueList.
    SetFlags(Flags());
    InitItemClassFlags(static_cast<TInspectorClassFlags>(ItemClassFlags() & ~icfShowClassName));
}

void TJvInspectorComponentItem::SetFlags(TInspectorItemFlags value) {
    TJvInspectorClassItem::SetFlags(value | iifValueList);
}

void TJvInspectorComponentItem::SetItemClassFlags(TInspectorClassFlags value) {
    TJvInspectorClassItem::SetItemClassFlags(static_cast<TInspectorClassFlags>(value & ~icfShowClassName));
}

void TJvInspectorComponentItem::AddOwner(TComponent* owner) {
    if (!owner) return;
    // Expired entries go first: a new component may have the address of a destroyed one and would
    // otherwise pass for already listed.
    std::erase_if(owners_, [](const TOwnerRef& r) { return r.Alive.expired(); });
    if (std::none_of(owners_.begin(), owners_.end(), [owner](const TOwnerRef& r) { return r.Owner == owner; }))
        owners_.push_back({owner, owner->LifeToken()});
}

void TJvInspectorComponentItem::RemoveOwner(TComponent* owner) {
    std::erase_if(owners_, [owner](const TOwnerRef& r) { return r.Owner == owner || r.Alive.expired(); });
}

int TJvInspectorComponentItem::OwnerCount() const {
    return static_cast<int>(
        std::count_if(owners_.begin(), owners_.end(), [](const TOwnerRef& r) { return !r.Alive.expired(); }));
}

void TJvInspectorComponentItem::GetValueObjects(QStringList& names, QList<TPersistent*>& objects) {
    names.clear();
    objects.clear();
    const TTypeInfo* type = Data() ? Data()->TypeInfo() : nullptr;
    const TClassInfo* cls = type ? type->ClassType() : nullptr;
    const auto* propData = dynamic_cast<const TJvInspectorPropData*>(Data());
    const TPersistent* inspected = propData ? propData->Instance() : nullptr;
    for (const TOwnerRef& ref : owners_) {
        if (ref.Alive.expired()) continue;
        for (int i = 0; i < ref.Owner->ComponentCount(); ++i) {
            TComponent* c = ref.Owner->Components(i);
            // The inspected object is not offered to itself, nor is a component of a class that
            // the property cannot hold.
            if (c == inspected || (cls && !c->InheritsFrom(*cls))) continue;
            names.append(c->Name());
            objects.append(c);
        }
    }
    QStringList extra;
    DoGetValueList(extra);
    names += extra;
    // The extra names get nullptr so that both lists keep the same length.
    for (qsizetype i = 0; i < extra.size(); ++i) objects.append(nullptr);
}

// Reverses the base class, where GetValueObjects calls GetValueList; with only this method
// overridden, the two would call each other without end.
void TJvInspectorComponentItem::GetValueList(QStringList& values) {
    QList<TPersistent*> objects;
    GetValueObjects(values, objects);
}
