/*
 * Turns a property descriptor and an object into typed values and back. A typed getter checks the
 * descriptor's kind, fetches the variant through Get and unwraps it; a typed setter checks the
 * kind, wraps the value and returns the result of Set. Identifiers of enumerations and sets are
 * translated to ordinals and written through SetOrdProp, so the range checks sit in one place. The
 * overloads that take a name look up the descriptor first and then call the descriptor overload.
 */
#include "elements/reflection/PropAccess.h"

namespace {

bool IsStringKind(TTypeKind k) {
    return k == TTypeKind::tkString || k == TTypeKind::tkLString || k == TTypeKind::tkWString ||
           k == TTypeKind::tkUString;
}

// The ordinal held in a property's variant (bool, any integer, a set mask).
std::optional<std::int64_t> OrdinalOf(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    if (v.metaType() == QMetaType::fromType<bool>()) return v.toBool() ? 1 : 0;
    // std::uint64_t and qulonglong are different types on some platforms, so both are tested. The
    // cast keeps the bit pattern: a mask with bit 63 set comes out negative, and GetSetProp casts
    // it back.
    if (v.metaType() == QMetaType::fromType<std::uint64_t>() || v.metaType() == QMetaType::fromType<qulonglong>())
        return static_cast<std::int64_t>(v.toULongLong());
    // ok tells a real 0 from a value that does not convert, since toLongLong returns 0 for both.
    bool ok = false;
    const qlonglong n = v.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

}  // namespace

const TPropInfo* GetPropInfo(const TPersistent& object, const QString& name) {
    return object.ClassType().FindProperty(name);
}

QVariant GetPropValue(const TPersistent& object, const QString& name) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p ? p->Get(object) : QVariant();
}

// Passes the variant on as it is, without the kind, range and class checks of the typed setters.
bool SetPropValue(TPersistent& object, const QString& name, const QVariant& value) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p && p->Set(object, value);
}

// Int64 does not count as ordinal here; GetInt64Prop reads both.
std::optional<std::int64_t> GetOrdProp(const TPersistent& object, const TPropInfo& prop) {
    if (!prop.PropType().IsOrdinal()) return std::nullopt;
    return OrdinalOf(prop.Get(object));
}

bool SetOrdProp(TPersistent& object, const TPropInfo& prop, std::int64_t value) {
    const TTypeInfo& t = prop.PropType();
    switch (t.Kind()) {
    case TTypeKind::tkInteger:
    case TTypeKind::tkChar:
    // Numbers that do not fit wrap instead of failing: 300 for a Byte type is passed on as 44 (300
    // - 256). MinValue and MaxValue are not consulted.
    case TTypeKind::tkWChar: return prop.Set(object, QVariant::fromValue(static_cast<qint64>(t.NarrowOrdinal(value))));
    case TTypeKind::tkEnumeration:
        if (value < t.MinValue() || value > t.MaxValue()) return false;
        return prop.Set(object, QVariant::fromValue(static_cast<qint64>(value)));
    case TTypeKind::tkSet: {
        // One bit for each ordinal of the base: TFontStyles has base ordinals 0..3, so bits is 4,
        // mask 15 passes and 16 is refused. Without a base bits is 0 and just the empty set
        // passes.
        const std::int64_t bits = t.CompType() ? t.CompType()->MaxValue() + 1 : 0;
        const auto mask = static_cast<std::uint64_t>(value);
        // Shifting a 64-bit value by 64 is undefined, so the width is tested first; a base of 64
        // values uses the whole mask and needs no check.
        if (bits < 64 && (mask >> bits) != 0) return false;
        return prop.Set(object, QVariant::fromValue(mask));
    }
    default: return false;
    }
}

std::optional<QString> GetEnumProp(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkEnumeration) return std::nullopt;
    const auto ord = OrdinalOf(prop.Get(object));
    if (!ord) return std::nullopt;
    const QString name = GetEnumName(prop.PropType(), *ord);
    // An ordinal without an identifier is reported as no value, not as an empty name.
    if (name.isEmpty()) return std::nullopt;
    return name;
}

bool SetEnumProp(TPersistent& object, const TPropInfo& prop, const QString& ident) {
    if (prop.PropType().Kind() != TTypeKind::tkEnumeration) return false;
    // The position in the identifier list is the ordinal; -1 means that the identifier is unknown.
    const int ord = GetEnumValue(prop.PropType(), ident.trimmed());
    if (ord < 0) return false;
    return SetOrdProp(object, prop, ord);
}

std::optional<QString> GetSetProp(const TPersistent& object, const TPropInfo& prop, bool brackets) {
    if (prop.PropType().Kind() != TTypeKind::tkSet) return std::nullopt;
    const auto mask = OrdinalOf(prop.Get(object));
    if (!mask) return std::nullopt;
    return SetToString(prop.PropType(), static_cast<std::uint64_t>(*mask), brackets);
}

bool SetSetProp(TPersistent& object, const TPropInfo& prop, const QString& text) {
    if (prop.PropType().Kind() != TTypeKind::tkSet) return false;
    const auto mask = StringToSet(prop.PropType(), text);
    // This tests whether the text could be read, not the mask itself: "[]" gives mask 0, which is
    // a value and gets written.
    if (!mask) return false;
    return SetOrdProp(object, prop, static_cast<std::int64_t>(*mask));
}

std::optional<double> GetFloatProp(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkFloat) return std::nullopt;
    const QVariant v = prop.Get(object);
    bool ok = false;
    const double d = v.toDouble(&ok);
    if (!ok) return std::nullopt;
    return d;
}

bool SetFloatProp(TPersistent& object, const TPropInfo& prop, double value) {
    if (prop.PropType().Kind() != TTypeKind::tkFloat) return false;
    return prop.Set(object, QVariant::fromValue(value));
}

std::optional<QString> GetStrProp(const TPersistent& object, const TPropInfo& prop) {
    if (!IsStringKind(prop.PropType().Kind())) return std::nullopt;
    const QVariant v = prop.Get(object);
    // toString would turn an invalid variant into an empty string; this check keeps "no value"
    // apart from empty text.
    if (!v.isValid()) return std::nullopt;
    return v.toString();
}

bool SetStrProp(TPersistent& object, const TPropInfo& prop, const QString& value) {
    if (!IsStringKind(prop.PropType().Kind())) return false;
    return prop.Set(object, QVariant::fromValue(value));
}

std::optional<std::int64_t> GetInt64Prop(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkInt64 && !prop.PropType().IsOrdinal()) return std::nullopt;
    return OrdinalOf(prop.Get(object));
}

bool SetInt64Prop(TPersistent& object, const TPropInfo& prop, std::int64_t value) {
    // SetOrdProp refuses tkInt64, so that kind is written here at full width; other kinds go
    // through the checks there.
    if (prop.PropType().Kind() == TTypeKind::tkInt64)
        return prop.Set(object, QVariant::fromValue(static_cast<qint64>(value)));
    return SetOrdProp(object, prop, value);
}

TPersistent* GetObjectProp(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkClass) return nullptr;
    const QVariant v = prop.Get(object);
    // nullptr stands alike for an empty reference and for a value that is not a TPersistent
    // pointer.
    return v.canConvert<TPersistent*>() ? v.value<TPersistent*>() : nullptr;
}

bool SetObjectProp(TPersistent& object, const TPropInfo& prop, TPersistent* value) {
    if (prop.PropType().Kind() != TTypeKind::tkClass) return false;
    // A null value skips the class test, as does a descriptor that names no class. Otherwise
    // InheritsFrom decides whether the object fits the property.
    if (value && prop.PropType().ClassType() && !value->InheritsFrom(*prop.PropType().ClassType())) return false;
    // Wrapped as TPersistent*, whatever the object's real class, which is the type GetObjectProp
    // asks for.
    return prop.Set(object, QVariant::fromValue(value));
}

std::optional<TNotifyEvent> GetMethodProp(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkMethod) return std::nullopt;
    const QVariant v = prop.Get(object);
    if (!v.canConvert<TNotifyEvent>()) return std::nullopt;
    return v.value<TNotifyEvent>();
}

bool SetMethodProp(TPersistent& object, const TPropInfo& prop, const TNotifyEvent& handler) {
    if (prop.PropType().Kind() != TTypeKind::tkMethod) return false;
    return prop.Set(object, QVariant::fromValue(handler));
}

QVariant GetVariantProp(const TPersistent& object, const TPropInfo& prop) {
    if (prop.PropType().Kind() != TTypeKind::tkVariant) return {};
    return prop.Get(object);
}

bool SetVariantProp(TPersistent& object, const TPropInfo& prop, const QVariant& value) {
    if (prop.PropType().Kind() != TTypeKind::tkVariant) return false;
    return prop.Set(object, value);
}

// An unknown name and a property of the wrong kind both give nothing; IsPublishedProp tells the
// two apart.
std::optional<std::int64_t> GetOrdProp(const TPersistent& object, const QString& name) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p ? GetOrdProp(object, *p) : std::nullopt;
}
bool SetOrdProp(TPersistent& object, const QString& name, std::int64_t value) {
    const TPropInfo* p = GetPropInfo(object, name);
    // The && stops at a null p, so the descriptor is dereferenced only when the name was found.
    return p && SetOrdProp(object, *p, value);
}
std::optional<QString> GetEnumProp(const TPersistent& object, const QString& name) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p ? GetEnumProp(object, *p) : std::nullopt;
}
bool SetEnumProp(TPersistent& object, const QString& name, const QString& ident) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p && SetEnumProp(object, *p, ident);
}
std::optional<double> GetFloatProp(const TPersistent& object, const QString& name) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p ? GetFloatProp(object, *p) : std::nullopt;
}
bool SetFloatProp(TPersistent& object, const QString& name, double value) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p && SetFloatProp(object, *p, value);
}
std::optional<QString> GetStrProp(const TPersistent& object, const QString& name) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p ? GetStrProp(object, *p) : std::nullopt;
}
bool SetStrProp(TPersistent& object, const QString& name, const QString& value) {
    const TPropInfo* p = GetPropInfo(object, name);
    return p && SetStrProp(object, *p, value);
}

bool IsPublishedProp(const TPersistent& object, const QString& name) { return GetPropInfo(object, name) != nullptr; }
