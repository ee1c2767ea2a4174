/*
 * Shows an object reference as one row and builds rows below it for the object's published
 * properties. The data holds the reference as an ordinal address, which the two free functions
 * convert for display, edit and build. InvalidateItem rebuilds when the reference differs from the
 * one last built for, while InvalidateMetaData rebuilds or removes the rows at once; neither
 * starts a build while another is running.
 */
#include "designer/inspector/objects/JvInspectorClassItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorData.h"
#include "elements/reflection/Component.h"

#include <cstdint>

TPersistent* InspectorObjectValue(const TJvCustomInspectorData* data) {
    // GetAsOrdinal is reached only when the data reports an assigned value; otherwise the answer
    // is nullptr.
    if (!data || !data->IsInitialized() || !data->HasValue() || !data->IsAssigned()) return nullptr;
    try {
        return reinterpret_cast<TPersistent*>(static_cast<std::intptr_t>(data->GetAsOrdinal()));
    } catch (const EJvInspectorData&) {
        return nullptr;  // a data of another kind refers to no object
    }
}

void SetInspectorObjectValue(TJvCustomInspectorData* data, TPersistent* object) {
    // Stores the address of the TPersistent part, the type that InspectorObjectValue casts back
    // to.
    if (data) data->SetAsOrdinal(static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(object)));
}

TJvInspectorClassItem::TJvInspectorClassItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {
    const TTypeInfo* type = data ? data->TypeInfo() : nullptr;
    const TClassInfo* cls = type ? type->ClassType() : nullptr;
    if (cls && cls->InheritsFrom(TComponent::StaticClassType())) {
        SetFlags(Flags() | iifValueList);  // before the member flag: no rows yet
        // Set directly, because SetItemClassFlags would start building rows from within the
        // constructor.
        classFlags_ = icfCreateMemberItems;
    } else if (cls) {
        // Every class with a reflection table is a persistent one.
        classFlags_ = icfCreateMemberItems | icfShowClassName;
    } else {
        classFlags_ = icfShowClassName;
    }
}

bool TJvInspectorClassItem::CanEdit() const {
    return (Flags() & (iifEditButton | iifValueList)) != 0 && TJvCustomInspectorItem::CanEdit();
}

// With icfShowClassName off, a component shows its Name; other objects show their class in
// parentheses, such as (TFont).
QString TJvInspectorClassItem::GetDisplayValue() const {
    TPersistent* object = ReferencedObject();
    if (!object) return {};
    if (!ShowClassName())
        if (const auto* component = dynamic_cast<const TComponent*>(object)) return component->Name();
    return QLatin1Char('(') + object->ClassName() + QLatin1Char(')');
}

void TJvInspectorClassItem::SetDisplayValue(const QString& value) {
    if (value.isEmpty()) {
        SetInspectorObjectValue(Data(), nullptr);
        return;
    }
    QStringList names;
    QList<TPersistent*> objects;
    GetValueObjects(names, objects);
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(value, Qt::CaseInsensitive) != 0) continue;
        // An entry without an object does not end the search, since a later entry of the same name
        // may have one.
        if (TPersistent* object = objects.value(i)) {
            SetInspectorObjectValue(Data(), object);
            return;
        }
    }
    throw EJvInspectorItem(QStringLiteral("Invalid property value '%1'").arg(value));
}

// The two lists run in parallel by index. Here the objects are all nullptr, so SetDisplayValue
// accepts only an empty text unless a derived class supplies objects.
void TJvInspectorClassItem::GetValueObjects(QStringList& names, QList<TPersistent*>& objects) {
    GetValueList(names);
    objects.fill(nullptr, names.size());
}

void TJvInspectorClassItem::InvalidateItem() {
    TJvCustomInspectorItem::InvalidateItem();
    // Rebuilt only for another object: a rebuild on every repaint would drop the edit
    // and the open list of the rows below.
    if (!building_ && WantsMembers() && ReferencedObject() != builtFor_) CreateMembers();
}

void TJvInspectorClassItem::InvalidateMetaData() {
    TJvCustomInspectorItem::InvalidateMetaData();
    if (building_) return;
    if (WantsMembers())
        CreateMembers();
    else
        DeleteMembers();
}

// Walks from this row up to the root. The first step tests the object that owns this property, so
// an object referring to itself counts as a loop. If A refers to B and B back to A, the row for A
// below B finds A as the owner one level up and gets no rows. This row's own lastInstance_ is not
// consulted, as it records what is below the row.
bool TJvInspectorClassItem::ShownAbove(const TPersistent* object) const {
    for (const TJvCustomInspectorItem* item = this; item; item = item->Parent()) {
        if (const auto* data = dynamic_cast<const TJvInspectorPropData*>(item->Data()))
            if (data->Instance() == object) return true;
        if (item != this)
            if (const auto* cls = dynamic_cast<const TJvInspectorClassItem*>(item))
                if (cls->lastInstance_ == object) return true;
    }
    return false;
}

void TJvInspectorClassItem::CreateMembers() {
    if (building_) return;
    // Also during the grid's rebuild at the end of the bracket: a repaint asked from
    // there must not start another build.
    struct Building {
        bool& flag;
        explicit Building(bool& f) : flag(f) { flag = true; }
        ~Building() { flag = false; }
    } building(building_);
    TJvCustomInspector* grid = Inspector();
    if (grid) grid->BeginUpdate();
    try {
        // Rows of a former object go with it, also when the reference became nil, so
        // that no row is left on an object the row no longer refers to.
        DeleteMembers();
        TPersistent* object = ReferencedObject();
        // Set after DeleteMembers, which clears it, and also when the loop check withholds the
        // rows; otherwise InvalidateItem would build again on each refresh for the same reference.
        builtFor_ = object;
        if (object && !ShownAbove(object)) {
            lastInstance_ = object;
            TJvInspectorPropData::New(this, object, TJvInspectorPropData::ListedKinds());
        }
    } catch (...) {
        if (grid) grid->EndUpdate();
        throw;
    }
    if (grid) grid->EndUpdate();
}

// The rows to delete are found by comparing addresses with lastInstance_, which is not
// dereferenced here. Clearing builtFor_ lets the next InvalidateItem build again for the same
// object.
void TJvInspectorClassItem::DeleteMembers() {
    builtFor_ = nullptr;
    if (!lastInstance_) return;
    for (int i = Count() - 1; i >= 0; --i) {
        const auto* data = dynamic_cast<const TJvInspectorPropData*>(Items(i)->Data());
        if (data && data->Instance() == lastInstance_) Delete(i);
    }
    lastInstance_ = nullptr;
}

// The three setters below end here; an unchanged value causes no rebuild.
void TJvInspectorClassItem::SetItemClassFlags(TInspectorClassFlags value) {
    if (value == classFlags_) return;
    classFlags_ = value;
    InvalidateMetaData();
}

namespace {
TInspectorClassFlags WithClassFlag(TInspectorClassFlags flags, TInspectorClassFlags flag, bool on) {
    return static_cast<TInspectorClassFlags>(on ? (flags | flag) : (flags & ~flag));
}
}  // namespace

void TJvInspectorClassItem::SetCreateMemberItems(bool value) {
    SetItemClassFlags(WithClassFlag(classFlags_, icfCreateMemberItems, value));
}
void TJvInspectorClassItem::SetRenderAsCategory(bool value) {
    SetItemClassFlags(WithClassFlag(classFlags_, icfRenderAsCategory, value));
}
void TJvInspectorClassItem::SetShowClassName(bool value) {
    SetItemClassFlags(WithClassFlag(classFlags_, icfShowClassName, value));
}
