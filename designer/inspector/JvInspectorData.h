#pragma once
// The values behind the rows of the property grid. A row's item never touches the
// inspected object: it reads and writes through its data, which stands for one value
// (one published property of one object, or one member of a set property). Several
// items may share one data; a data frees itself when its last item goes away.
#include "elements/reflection/Reflection.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <functional>
#include <stdexcept>

class TJvCustomInspectorItem;
class TJvInspectorRegister;

// Failures of the data layer (reading uninitialised data, a wrong kind of access).
class EJvInspectorData : public std::runtime_error {
public:
    explicit EJvInspectorData(const QString& message) : std::runtime_error(message.toStdString()) {}
    QString Message() const { return QString::fromStdString(what()); }
};

// A write to a read-only property: unwinds without a message (the caller drops it).
class EJvInspectorSilentAbort : public std::exception {
public:
    const char* what() const noexcept override { return "silent abort"; }
};

class TJvCustomInspectorData {
public:
    TJvCustomInspectorData(const QString& name, const TTypeInfo* typeInfo);
    TJvCustomInspectorData(const TJvCustomInspectorData&) = delete;
    TJvCustomInspectorData& operator=(const TJvCustomInspectorData&) = delete;
    // Frees the items of the data (last first) and leaves the data registry.
    virtual ~TJvCustomInspectorData();

    // "Data not initialized", "Data not assigned", "Data has no value".
    virtual void CheckReadAccess() const;
    // "Data not initialized", "Data has no value".
    virtual void CheckWriteAccess() const;

    // Unsupported accesses raise EJvInspectorData; each data class overrides what it has.
    virtual double GetAsFloat() const;
    virtual std::int64_t GetAsInt64() const;
    virtual TNotifyEvent GetAsMethod() const;
    virtual std::int64_t GetAsOrdinal() const;
    virtual QString GetAsString() const;
    virtual QVariant GetAsVariant() const;
    // The set's bytes, lowest base ordinal first.
    virtual QByteArray GetAsSet() const;
    virtual void SetAsFloat(double value);
    virtual void SetAsInt64(std::int64_t value);
    virtual void SetAsMethod(const TNotifyEvent& value);
    virtual void SetAsOrdinal(std::int64_t value);
    virtual void SetAsString(const QString& value);
    virtual void SetAsVariant(const QVariant& value);
    virtual void SetAsSet(const QByteArray& bytes);

    const QString& Name() const { return name_; }
    const TTypeInfo* TypeInfo() const { return typeInfo_; }
    void SetName(const QString& name);
    void SetTypeInfo(const TTypeInfo* typeInfo);

    virtual bool HasValue() const = 0;
    virtual bool IsAssigned() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReadOnly() const = 0;
    virtual bool SupportsMethodPointers() const { return false; }
    // Two data objects stand for the same value (the data registry keeps only one).
    virtual bool IsEqualReference(const TJvCustomInspectorData&) const { return false; }
    // Another data left the data registry.
    virtual void DataRemoved(TJvCustomInspectorData*) {}

    // Repaints every item of the data.
    virtual void InvalidateData();
    // Tells the change callback, the grids of the items and the items themselves.
    virtual void NotifyValueChanged();

    // The register that chooses item classes for data of this class.
    virtual TJvInspectorRegister& ItemRegister() const;
    // Makes the item that fits the data under parent; nullptr when none fits or the
    // grid's handler refused the class.
    TJvCustomInspectorItem* NewItem(TJvCustomInspectorItem* parent);

    // Items made on this data, in creation order.
    int ItemCount() const { return static_cast<int>(items_.size()); }
    TJvCustomInspectorItem* Item(int index) const { return items_.at(index); }
    // Called by a dying item; the data frees itself with its last item.
    void RemoveItem(TJvCustomInspectorItem* item);

    bool Registered() const { return registered_; }
    void SetRegistered(bool value) { registered_ = value; }
    std::function<void(TJvCustomInspectorData*)> OnValueChanged;

protected:
    [[noreturn]] static void RaiseAccess(const char* asWhat);

private:
    QString name_;
    const TTypeInfo* typeInfo_;
    QList<TJvCustomInspectorItem*> items_;
    bool registered_ = false;
    bool destroying_ = false;
};

// One published property of one object, read and written through the reflection table.
class TJvInspectorPropData : public TJvCustomInspectorData {
public:
    using TJvCustomInspectorData::TJvCustomInspectorData;

    TPersistent* Instance() const { return instance_; }
    const TPropInfo* PropInfo() const { return prop_; }
    void SetInstance(TPersistent* instance);
    // Also sets the data's type descriptor.
    void SetPropInfo(const TPropInfo* prop);

    bool HasValue() const override { return IsInitialized(); }
    bool IsAssigned() const override { return IsInitialized(); }
    bool IsInitialized() const override { return instance_ && prop_; }
    bool IsReadOnly() const override { return IsInitialized() && !prop_->IsWritable(); }
    bool SupportsMethodPointers() const override { return true; }
    bool IsEqualReference(const TJvCustomInspectorData& other) const override;

    double GetAsFloat() const override;
    std::int64_t GetAsInt64() const override;
    TNotifyEvent GetAsMethod() const override;
    // Class properties answer the referenced object's address.
    std::int64_t GetAsOrdinal() const override;
    QString GetAsString() const override;
    QByteArray GetAsSet() const override;
    void SetAsFloat(double value) override;
    void SetAsInt64(std::int64_t value) override;
    void SetAsMethod(const TNotifyEvent& value) override;
    void SetAsOrdinal(std::int64_t value) override;
    void SetAsString(const QString& value) override;
    void SetAsSet(const QByteArray& bytes) override;

    // The referenced object of a class property.
    TPersistent* GetAsObject() const;
    void SetAsObject(TPersistent* value);

    TJvInspectorRegister& ItemRegister() const override;

    // One item per published property of instance whose kind is in kinds, in
    // declaration order (nullptr where no item was made).
    static QList<TJvCustomInspectorItem*> New(TJvCustomInspectorItem* parent, TPersistent* instance,
                                              const QList<TTypeKind>& kinds);
    static TJvCustomInspectorItem* New(TJvCustomInspectorItem* parent, TPersistent* instance, const TPropInfo* prop);

    // Every kind except unknown and method: what the grid lists for an object.
    static const QList<TTypeKind>& ListedKinds();

private:
    // False when a write should be dropped (read-only property).
    bool BeginWrite(bool kindOk, const char* asWhat) const;
    void EndWrite(bool written);
    TPersistent* instance_ = nullptr;
    const TPropInfo* prop_ = nullptr;
};

// Bytes of a set value: (highest div 8 - lowest div 8 + 1) of the base type.
int SetByteCount(const TTypeInfo& setType);
