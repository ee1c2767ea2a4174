// The standard item classes of every data and of published-property data, and the
// registers' lifetime; the grid's core only declares these, so it needs no item class.
#include "designer/inspector/JvInspectorDataRegistry.h"
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/items/JvInspectorBooleanItem.h"
#include "designer/inspector/items/JvInspectorCharItem.h"
#include "designer/inspector/items/JvInspectorDateTimeItems.h"
#include "designer/inspector/items/JvInspectorEnumItem.h"
#include "designer/inspector/items/JvInspectorFloatItem.h"
#include "designer/inspector/items/JvInspectorInt64Item.h"
#include "designer/inspector/items/JvInspectorIntegerItem.h"
#include "designer/inspector/items/JvInspectorSetItem.h"
#include "designer/inspector/items/JvInspectorStringItem.h"

namespace {

// Wrapped in a function so that the pointer is constructed on the first call, whatever the order
// of static initialisation. It creates no register itself, so callers can test for an empty
// holder, fill it or reset it.
std::unique_ptr<TJvInspectorRegister>& GenericHolder() {
    static std::unique_ptr<TJvInspectorRegister> reg;
    return reg;
}

std::unique_ptr<TJvInspectorRegister>& PropDataHolder() {
    static std::unique_ptr<TJvInspectorRegister> reg;
    return reg;
}

// The caller names Entry, which picks the sort of match; Key is deduced, a TTypeKind for kind
// entries and a descriptor's address for type entries.
template <class Entry, class Key>
void AddEntry(TJvInspectorRegister& reg, TJvInspectorItemClass cls, Key key) {
    reg.Add(std::make_unique<Entry>(cls, key));
}

}  // namespace

// Built on first use, and again on the first call after FinalizeInspectorData, so a reference
// obtained earlier must not be kept across that call.
TJvInspectorRegister& GenericItemRegister() {
    auto& reg = GenericHolder();
    if (!reg) {
        reg = std::make_unique<TJvInspectorRegister>(QStringLiteral("TJvCustomInspectorData"), nullptr);
        // The holder is already filled here, so a nested call to this function finds the register
        // instead of starting another.
        RegisterPropDataItemClasses(*reg);
    }
    return *reg;
}

TJvInspectorRegister& PropDataItemRegister() {
    auto& reg = PropDataHolder();
    if (!reg) {
        // Evaluating the second argument creates the generic register if needed, so it is in place
        // before RegisterFontNameItem looks for it.
        reg = std::make_unique<TJvInspectorRegister>(QStringLiteral("TJvInspectorPropData"), &GenericItemRegister());
        RegisterFontNameItem(*reg);
    }
    return *reg;
}

// GenericItemRegister calls this to fill the generic register. Entries by type kind cover a whole
// family of types; entries by descriptor name a single type that has a row class of its own.
void RegisterPropDataItemClasses(TJvInspectorRegister& reg) {
    using Kind = TJvInspectorTypeKindRegItem;
    using Type = TJvInspectorTypeInfoRegItem;
    const TJvInspectorItemClass str = TJvInspectorStringItem::StaticItemClass();
    AddEntry<Kind>(reg, str, TTypeKind::tkUString);
    AddEntry<Kind>(reg, str, TTypeKind::tkLString);
    AddEntry<Kind>(reg, str, TTypeKind::tkWString);
    AddEntry<Kind>(reg, str, TTypeKind::tkString);
    AddEntry<Kind>(reg, TJvInspectorIntegerItem::StaticItemClass(), TTypeKind::tkInteger);
    AddEntry<Kind>(reg, TJvInspectorEnumItem::StaticItemClass(), TTypeKind::tkEnumeration);
    AddEntry<Kind>(reg, TJvInspectorFloatItem::StaticItemClass(), TTypeKind::tkFloat);
    AddEntry<Kind>(reg, TJvInspectorSetItem::StaticItemClass(), TTypeKind::tkSet);
    AddEntry<Kind>(reg, TJvInspectorCharItem::StaticItemClass(), TTypeKind::tkChar);
    AddEntry<Kind>(reg, TJvInspectorCharItem::StaticItemClass(), TTypeKind::tkWChar);
    AddEntry<Kind>(reg, TJvInspectorInt64Item::StaticItemClass(), TTypeKind::tkInt64);
    reg.Add(std::make_unique<TJvInspectorTCaptionRegItem>(str, &TypeInfoTCaption()));
    const TJvInspectorItemClass boolean = TJvInspectorBooleanItem::StaticItemClass();
    // In Delphi, Boolean is an enumeration type and the date and time types are floating-point
    // ones, so the kind entries above describe them too; the type entries single them out.
    AddEntry<Type>(reg, boolean, &TypeInfoBoolean());
    // Delphi's ByteBool, WordBool and LongBool have no descriptors of their own here.
    AddEntry<Type>(reg, TJvInspectorDateItem::StaticItemClass(), &TypeInfoTDate());
    AddEntry<Type>(reg, TJvInspectorTimeItem::StaticItemClass(), &TypeInfoTTime());
    AddEntry<Type>(reg, TJvInspectorDateTimeItem::StaticItemClass(), &TypeInfoTDateTime());
    RegisterObjectItemClasses(reg);
}

void RegisterFontNameItem(TJvInspectorRegister& reg) {
    (void)reg;
    // The generic register must exist first: the published-property register asks it.
    if (!GenericHolder()) GenericItemRegister();
    if (!GenericHolder()) throw EJvInspectorReg(QStringLiteral("Unable to create generic item registration list"));
    RegisterObjectPropItemClasses(reg);
}

void FinalizeInspectorData() {
    FinalizeDataRegistry();
    // The published-property register was built with the generic register's address, so it goes
    // first and is not left pointing at a destroyed one.
    PropDataHolder().reset();
    GenericHolder().reset();
}
