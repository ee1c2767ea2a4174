#pragma once
// The registry of live data instances: one data per value, so that an object added to
// a grid twice shares its data between the two rows. Made on first use, freed by
// FinalizeInspectorData.
#include <QList>

class TJvCustomInspectorData;

class TJvInspDataReg {
public:
    TJvInspDataReg() = default;
    TJvInspDataReg(const TJvInspDataReg&) = delete;
    TJvInspDataReg& operator=(const TJvInspDataReg&) = delete;
    ~TJvInspDataReg();

    // The registered data equal to data (data itself freed when it is another object),
    // else data, now registered.
    TJvCustomInspectorData* Add(TJvCustomInspectorData* data);
    // From the last entry: data itself or an entry that data declares equal; -1 if none.
    int IndexOf(const TJvCustomInspectorData* data) const;
    // Tells the remaining entries through DataRemoved, unless the registry is clearing.
    // Raises EJvInspectorData when an equal but different instance is registered.
    void Remove(TJvCustomInspectorData* data);
    // Frees every entry, last first.
    void Clear();
    int Count() const { return static_cast<int>(items_.size()); }
    // "List index out of bounds (%d)" outside the list.
    TJvCustomInspectorData* Item(int index) const;

private:
    QList<TJvCustomInspectorData*> items_;
    bool clearing_ = false;
};

// The process-wide registry, made on first use.
TJvInspDataReg& DataRegistry();
// nullptr once finalized or before first use.
TJvInspDataReg* DataRegistryIfExists();
// Frees the registry and every data in it.
void FinalizeDataRegistry();
