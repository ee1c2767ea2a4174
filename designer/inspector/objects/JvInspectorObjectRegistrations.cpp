// The rows of object references, string lists and variants in the item registers. The
// standard registrations call in here, so that they need not know these classes.
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/items/JvInspectorVariantItem.h"
#include "designer/inspector/objects/JvInspectorClassItem.h"
#include "designer/inspector/objects/JvInspectorComponentItem.h"
#include "designer/inspector/objects/JvInspectorFontItem.h"
#include "designer/inspector/objects/JvInspectorFontNameItem.h"
#include "designer/inspector/objects/JvInspectorTStringsItem.h"
#include "elements/reflection/Component.h"
#include "elements/reflection/Font.h"
#include "elements/reflection/Strings.h"

#include <memory>

void RegisterObjectItemClasses(TJvInspectorRegister& reg) {
    // The class kind goes first: among entries that match alike the later one wins, so
    // the typed classes below take their properties from it.
    reg.Add(
        std::make_unique<TJvInspectorTypeKindRegItem>(TJvInspectorClassItem::StaticItemClass(), TTypeKind::tkClass));
    const struct {
        TJvInspectorItemClass itemClass;
        const TTypeInfo* type;
    } typed[] = {
        {TJvInspectorFontItem::StaticItemClass(), &TFont::StaticClassType().TypeInfo()},
        {TJvInspectorTStringsItem::StaticItemClass(), &TStrings::StaticClassType().TypeInfo()},
        {TJvInspectorComponentItem::StaticItemClass(), &TComponent::StaticClassType().TypeInfo()},
        {TJvInspectorVariantItem::StaticItemClass(), &TypeInfoVariant()},
    };
    for (const auto& t : typed) reg.Add(std::make_unique<TJvInspectorTypeInfoRegItem>(t.itemClass, t.type));
}

void RegisterObjectPropItemClasses(TJvInspectorRegister& reg) {
    reg.Add(std::make_unique<TJvInspectorPropRegItem>(TJvInspectorFontNameItem::StaticItemClass(),
                                                      &TFont::StaticClassType(), QStringLiteral("Name"), nullptr));
}
