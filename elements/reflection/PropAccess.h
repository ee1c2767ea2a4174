#pragma once
// Typed reading and writing of published properties. Every routine checks the
// property's kind: asking a string property for an ordinal gives nothing, and a
// setter returns False (nothing changed) for a read-only property, a property of
// another kind, a value outside the type or an unknown identifier.
#include "elements/reflection/ClassInfo.h"

#include <QString>
#include <QVariant>

#include <cstdint>
#include <optional>

// Lookup by name, letter case ignored; nullptr when the object publishes no such name.
const TPropInfo* GetPropInfo(const TPersistent& object, const QString& name);

// The raw value; an invalid variant when there is no such property.
QVariant GetPropValue(const TPersistent& object, const QString& name);
bool SetPropValue(TPersistent& object, const QString& name, const QVariant& value);

// Ordinals: integers, chars, enumerations (Boolean included) and sets (the mask).
// Integers and chars are narrowed to their storage width on writing; enumerations
// refuse an ordinal outside their range, sets a bit outside their base.
std::optional<std::int64_t> GetOrdProp(const TPersistent& object, const TPropInfo& prop);
bool SetOrdProp(TPersistent& object, const TPropInfo& prop, std::int64_t value);

// Enumerations by identifier (letter case ignored on writing).
std::optional<QString> GetEnumProp(const TPersistent& object, const TPropInfo& prop);
bool SetEnumProp(TPersistent& object, const TPropInfo& prop, const QString& ident);

// Sets as identifier lists "[a,b]".
std::optional<QString> GetSetProp(const TPersistent& object, const TPropInfo& prop, bool brackets = true);
bool SetSetProp(TPersistent& object, const TPropInfo& prop, const QString& text);

std::optional<double> GetFloatProp(const TPersistent& object, const TPropInfo& prop);
bool SetFloatProp(TPersistent& object, const TPropInfo& prop, double value);

// Every string kind (short, ANSI, wide, Unicode).
std::optional<QString> GetStrProp(const TPersistent& object, const TPropInfo& prop);
bool SetStrProp(TPersistent& object, const TPropInfo& prop, const QString& value);

// Int64 properties (ordinals are read as well).
std::optional<std::int64_t> GetInt64Prop(const TPersistent& object, const TPropInfo& prop);
bool SetInt64Prop(TPersistent& object, const TPropInfo& prop, std::int64_t value);

// Class properties: the object held; nullptr when none.
TPersistent* GetObjectProp(const TPersistent& object, const TPropInfo& prop);
bool SetObjectProp(TPersistent& object, const TPropInfo& prop, TPersistent* value);

// Events.
std::optional<TNotifyEvent> GetMethodProp(const TPersistent& object, const TPropInfo& prop);
bool SetMethodProp(TPersistent& object, const TPropInfo& prop, const TNotifyEvent& handler);

// Variant properties.
QVariant GetVariantProp(const TPersistent& object, const TPropInfo& prop);
bool SetVariantProp(TPersistent& object, const TPropInfo& prop, const QVariant& value);

// The same by property name.
std::optional<std::int64_t> GetOrdProp(const TPersistent& object, const QString& name);
bool SetOrdProp(TPersistent& object, const QString& name, std::int64_t value);
std::optional<QString> GetEnumProp(const TPersistent& object, const QString& name);
bool SetEnumProp(TPersistent& object, const QString& name, const QString& ident);
std::optional<double> GetFloatProp(const TPersistent& object, const QString& name);
bool SetFloatProp(TPersistent& object, const QString& name, double value);
std::optional<QString> GetStrProp(const TPersistent& object, const QString& name);
bool SetStrProp(TPersistent& object, const QString& name, const QString& value);

// True when the object publishes a property of that name.
bool IsPublishedProp(const TPersistent& object, const QString& name);
