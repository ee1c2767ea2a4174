#pragma once
// Published properties: per class a list of property descriptors {name, type
// descriptor, getter, setter or none}. See elements/reflection/Reflection.h for the whole picture
// and an example class.
#include "elements/reflection/TypeInfo.h"

#include <QMetaType>
#include <QObject>
#include <QString>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

class TClassInfo;

// Root of every object with published properties. A class describes itself with a
// static TClassInfo and answers it from ClassType(); every class that publishes
// properties of its own overrides ClassType().
class TPersistent {
public:
    virtual ~TPersistent() = default;
    virtual const TClassInfo& ClassType() const = 0;
    QString ClassName() const;
    bool InheritsFrom(const TClassInfo& cls) const;
};

// The value of method properties (published events): called with the sender.
using TNotifyEvent = std::function<void(QObject* sender)>;

Q_DECLARE_METATYPE(TPersistent*)
Q_DECLARE_METATYPE(TNotifyEvent)

class TPropInfo {
public:
    using Getter = std::function<QVariant(const TPersistent&)>;
    // False when the object is not of the declaring class or the value does not convert.
    using Setter = std::function<bool(TPersistent&, const QVariant&)>;

    TPropInfo(const char* name, const TTypeInfo& type, Getter getter, Setter setter);

    const QString& Name() const { return name_; }
    const TTypeInfo& PropType() const { return *type_; }
    bool IsWritable() const { return static_cast<bool>(setter_); }
    // Place in the property list of the declaring class (and of every class below it).
    int Index() const { return index_; }
    const TClassInfo* DeclaringClass() const { return declaring_; }

    // An invalid variant when the object is not of the declaring class.
    QVariant Get(const TPersistent& object) const;
    // False for a read-only property, an object of another class or a value that does
    // not convert to the property's value type.
    bool Set(TPersistent& object, const QVariant& value) const;

private:
    friend class TClassInfo;
    QString name_;
    const TTypeInfo* type_;
    Getter getter_;
    Setter setter_;
    int index_ = -1;
    const TClassInfo* declaring_ = nullptr;
};

class TClassInfo {
public:
    // ownProps in declaration order. A property named like one of an ancestor (letter
    // case ignored) redeclares it: it takes the ancestor's place in the list.
    TClassInfo(const char* className, const char* unitName, const TClassInfo* parent, std::vector<TPropInfo> ownProps);
    TClassInfo(const TClassInfo&) = delete;
    TClassInfo& operator=(const TClassInfo&) = delete;

    const QString& ClassName() const { return name_; }
    const QString& UnitName() const { return unit_; }
    const TClassInfo* Parent() const { return parent_; }
    // The tkClass descriptor of this class (for properties of this class type).
    const TTypeInfo& TypeInfo() const { return *typeInfo_; }
    bool InheritsFrom(const TClassInfo& other) const;

    // Every published property, those of base classes first.
    const std::vector<const TPropInfo*>& Properties() const { return all_; }
    // Lookup by name, letter case ignored; nullptr when the class publishes none such.
    const TPropInfo* FindProperty(const QString& name) const;

private:
    QString name_;
    QString unit_;
    const TClassInfo* parent_;
    std::unique_ptr<TTypeInfo> typeInfo_;
    std::vector<TPropInfo> own_;
    std::vector<const TPropInfo*> all_;
};

// ---- Building property descriptors ---------------------------------------------------
//
// Published<C, T>(name, type, getter[, setter]): a property of class C whose value type
// in C++ is T. getter is anything callable with a C (member function or lambda)
// giving something convertible to T; setter anything callable with (C&, T). Value types
// and their variants: integers, bool, double, QString, qint64 as themselves; C++
// enumerations and QChar as qint64 ordinals; sets as std::uint64_t masks; class
// properties as TPersistent* (T may be a pointer to a derived class); events as
// TNotifyEvent; Variant as QVariant.

namespace reflection_detail {

template <class T>
QVariant ToVariant(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return QVariant::fromValue(static_cast<qint64>(value));
    } else if constexpr (std::is_same_v<T, QChar>) {
        return QVariant::fromValue(static_cast<qint64>(value.unicode()));
    } else if constexpr (std::is_pointer_v<T>) {
        return QVariant::fromValue(static_cast<TPersistent*>(value));
    } else if constexpr (std::is_same_v<T, QVariant>) {
        return value;
    } else {
        return QVariant::fromValue(value);
    }
}

template <class T>
std::optional<T> FromVariant(const QVariant& v) {
    if (!v.isValid()) return std::nullopt;
    if constexpr (std::is_same_v<T, QVariant>) {
        return v;
    } else if constexpr (std::is_enum_v<T> || std::is_same_v<T, QChar>) {
        bool ok = false;
        const qint64 n = v.toLongLong(&ok);
        if (!ok) return std::nullopt;
        if constexpr (std::is_enum_v<T>)
            return static_cast<T>(n);
        else
            return QChar(static_cast<char16_t>(n));
    } else if constexpr (std::is_pointer_v<T>) {
        if (!v.canConvert<TPersistent*>()) return std::nullopt;
        TPersistent* p = v.value<TPersistent*>();
        if (!p) return static_cast<T>(nullptr);
        T cast = dynamic_cast<T>(p);
        if (!cast) return std::nullopt;
        return cast;
    } else {
        if (!v.canConvert(QMetaType::fromType<T>())) return std::nullopt;
        return v.value<T>();
    }
}

template <class C, class T, class G>
TPropInfo::Getter MakeGetter(G getter) {
    static_assert(std::is_base_of_v<TPersistent, C>, "published properties live on TPersistent classes");
    return [getter](const TPersistent& object) -> QVariant {
        const C* self = dynamic_cast<const C*>(&object);
        if (!self) return {};
        if constexpr (std::is_invocable_v<const G&, const C&>)
            return ToVariant<T>(static_cast<T>(std::invoke(getter, *self)));
        else  // getters written without const
            return ToVariant<T>(static_cast<T>(std::invoke(getter, const_cast<C&>(*self))));
    };
}

template <class C, class T, class S>
TPropInfo::Setter MakeSetter(S setter) {
    return [setter](TPersistent& object, const QVariant& value) -> bool {
        C* self = dynamic_cast<C*>(&object);
        if (!self) return false;
        std::optional<T> v = FromVariant<T>(value);
        if (!v) return false;
        std::invoke(setter, *self, std::move(*v));
        return true;
    };
}

}  // namespace reflection_detail

template <class C, class T, class G>
TPropInfo Published(const char* name, const TTypeInfo& type, G getter) {
    return TPropInfo(name, type, reflection_detail::MakeGetter<C, T>(std::move(getter)), TPropInfo::Setter());
}

template <class C, class T, class G, class S>
TPropInfo Published(const char* name, const TTypeInfo& type, G getter, S setter) {
    return TPropInfo(name, type, reflection_detail::MakeGetter<C, T>(std::move(getter)),
                     reflection_detail::MakeSetter<C, T>(std::move(setter)));
}
