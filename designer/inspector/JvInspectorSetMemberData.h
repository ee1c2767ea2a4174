#pragma once
// One member of a set property, as a Boolean value: 1 when its bit is set in the set's
// bytes. Rows of a set item's members stand on it.
#include "designer/inspector/JvInspectorData.h"

class TJvInspectorSetMemberData : public TJvCustomInspectorData {
public:
    TJvInspectorSetMemberData(const QString& name, TJvCustomInspectorData* setData, int bitOffset);

    TJvCustomInspectorData* SetData() const { return setData_; }
    int BitOffset() const { return bitOffset_; }

    bool HasValue() const override { return IsInitialized() && setData_->HasValue(); }
    bool IsAssigned() const override { return IsInitialized() && setData_->IsAssigned(); }
    bool IsInitialized() const override { return setData_ && setData_->IsInitialized(); }
    bool IsReadOnly() const override { return setData_ && setData_->IsReadOnly(); }
    bool IsEqualReference(const TJvCustomInspectorData& other) const override;
    void DataRemoved(TJvCustomInspectorData* data) override;

    std::int64_t GetAsOrdinal() const override;
    void SetAsOrdinal(std::int64_t value) override;

    // The member row for value of the set item's data.
    static TJvCustomInspectorItem* New(TJvCustomInspectorItem* setItem, std::int64_t value,
                                       TJvCustomInspectorData* setData);

private:
    TJvCustomInspectorData* setData_;
    int bitOffset_;
};
