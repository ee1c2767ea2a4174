#pragma once
// Item registers: which item class shows a data. A register serves one data class and
// holds entries that match a data by its type, kind or property; the best match wins,
// and a register that finds no perfect match also asks the register of the data
// class's ancestor. The generic register (every data) and the register of
// published-property data are made on first use.
#include "designer/inspector/JvInspectorItem.h"
#include "elements/reflection/Reflection.h"

#include <QList>
#include <QString>

#include <memory>
#include <stdexcept>
#include <vector>

class TJvCustomInspectorData;
class TJvCustomInspectorItem;

class EJvInspectorReg : public std::runtime_error {
public:
    explicit EJvInspectorReg(const QString& message) : std::runtime_error(message.toStdString()) {}
};

class TJvCustomInspectorRegItem {
public:
    explicit TJvCustomInspectorRegItem(TJvInspectorItemClass itemClass) : itemClass_(itemClass) {}
    virtual ~TJvCustomInspectorRegItem() = default;

    // Positive: this entry is at least as good for the data; negative: the other is.
    virtual int CompareByPercentage(const TJvCustomInspectorRegItem& other, const TJvCustomInspectorData& data) const;
    TJvInspectorItemClass ItemClass() const { return itemClass_; }
    void SetItemClass(TJvInspectorItemClass itemClass) { itemClass_ = itemClass; }
    // Settings the entry gives every item it makes.
    virtual void ApplyDefaults(TJvCustomInspectorItem&) const {}
    virtual int CompareTo(const TJvCustomInspectorRegItem& other, const TJvCustomInspectorData& data) const;
    bool IsMatch(const TJvCustomInspectorData& data) const { return MatchValue(data) != 0; }
    virtual int MatchValue(const TJvCustomInspectorData& data) const = 0;
    virtual int MatchPercent(const TJvCustomInspectorData& data) const = 0;

private:
    TJvInspectorItemClass itemClass_;
};

// Matches one type descriptor (100), or a class type derived from its class (50).
class TJvInspectorTypeInfoRegItem : public TJvCustomInspectorRegItem {
public:
    TJvInspectorTypeInfoRegItem(TJvInspectorItemClass itemClass, const TTypeInfo* type)
        : TJvCustomInspectorRegItem(itemClass), type_(type) {}
    const TTypeInfo* TypeInfo() const { return type_; }
    void SetTypeInfo(const TTypeInfo* type) { type_ = type; }
    int MatchValue(const TJvCustomInspectorData& data) const override;
    int MatchPercent(const TJvCustomInspectorData& data) const override { return MatchValue(data); }

private:
    const TTypeInfo* type_;
};

// Captions: the rows grow with their text.
class TJvInspectorTCaptionRegItem : public TJvInspectorTypeInfoRegItem {
public:
    using TJvInspectorTypeInfoRegItem::TJvInspectorTypeInfoRegItem;
    void ApplyDefaults(TJvCustomInspectorItem& item) const override;
};

// Matches every type of one kind (value 100, percentage 50).
class TJvInspectorTypeKindRegItem : public TJvCustomInspectorRegItem {
public:
    TJvInspectorTypeKindRegItem(TJvInspectorItemClass itemClass, TTypeKind kind)
        : TJvCustomInspectorRegItem(itemClass), kind_(kind) {}
    TTypeKind Kind() const { return kind_; }
    void SetKind(TTypeKind kind) { kind_ = kind; }
    int CompareByPercentage(const TJvCustomInspectorRegItem& other, const TJvCustomInspectorData& data) const override;
    int CompareTo(const TJvCustomInspectorRegItem& other, const TJvCustomInspectorData& data) const override;
    int MatchValue(const TJvCustomInspectorData& data) const override;
    int MatchPercent(const TJvCustomInspectorData& data) const override { return MatchValue(data) / 2; }

private:
    TTypeKind kind_;
};

// Matches a property by object class, name and type, each optional (nullptr / empty).
class TJvInspectorPropRegItem : public TJvCustomInspectorRegItem {
public:
    TJvInspectorPropRegItem(TJvInspectorItemClass itemClass, const TClassInfo* objectClass, const QString& name,
                            const TTypeInfo* type)
        : TJvCustomInspectorRegItem(itemClass), objectClass_(objectClass), name_(name), type_(type) {}
    const TClassInfo* ObjectClass() const { return objectClass_; }
    const QString& Name() const { return name_; }
    const TTypeInfo* TypeInfo() const { return type_; }
    int CompareTo(const TJvCustomInspectorRegItem& other, const TJvCustomInspectorData& data) const override;
    int MatchValue(const TJvCustomInspectorData& data) const override;
    int MatchPercent(const TJvCustomInspectorData& data) const override;

private:
    const TClassInfo* objectClass_;
    QString name_;
    const TTypeInfo* type_;
};

class TJvInspectorRegister {
public:
    // parent: the register of the data class's nearest ancestor (nullptr for the generic).
    TJvInspectorRegister(const QString& dataClassName, const TJvInspectorRegister* parent)
        : dataClassName_(dataClassName), parent_(parent) {}
    TJvInspectorRegister(const TJvInspectorRegister&) = delete;
    TJvInspectorRegister& operator=(const TJvInspectorRegister&) = delete;

    const QString& DataClassName() const { return dataClassName_; }
    void Add(std::unique_ptr<TJvCustomInspectorRegItem> entry);
    int Count() const { return static_cast<int>(entries_.size()); }
    TJvCustomInspectorRegItem* Items(int index) const { return entries_.at(index).get(); }
    // The best entry for the data, or nullptr.
    TJvCustomInspectorRegItem* FindMatch(const TJvCustomInspectorData& data) const;

private:
    QString dataClassName_;
    const TJvInspectorRegister* parent_;
    std::vector<std::unique_ptr<TJvCustomInspectorRegItem>> entries_;
};

// The registers and their lifetime are defined beside the standard item classes
// (items/JvInspectorRegistrations.cpp), so the core names no item class.
// The register of every data class (the standard item classes by kind and type).
TJvInspectorRegister& GenericItemRegister();
// The register of published-property data (the Name of a TFont).
TJvInspectorRegister& PropDataItemRegister();
void RegisterPropDataItemClasses(TJvInspectorRegister& reg);
void RegisterFontNameItem(TJvInspectorRegister& reg);
// The rows of object references, string lists and variants (defined with those
// classes): entries of the generic register, and the font-name entry of the register
// of published-property data.
void RegisterObjectItemClasses(TJvInspectorRegister& reg);
void RegisterObjectPropItemClasses(TJvInspectorRegister& reg);

// The integer type of row heights and sizing factors, with its four identifiers.
const TTypeInfo& TypeInfoTItemRowSizing();
void RegisterItemRowSizingIdents();

// Frees the data registry and the item registers (once, at shutdown).
void FinalizeInspectorData();
