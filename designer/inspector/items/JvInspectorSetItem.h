#pragma once
// The row of a set property: "[a, b]", and one Boolean row per member of the base type.
// An applied text is taken only with isfEditString.
#include "designer/inspector/JvInspectorItem.h"

using TInspectorSetFlags = unsigned char;
inline constexpr TInspectorSetFlags isfEditString = 0x01;
inline constexpr TInspectorSetFlags isfCreateMemberItems = 0x02;
inline constexpr TInspectorSetFlags isfRenderAsCategory = 0x04;

class TJvInspectorSetItem : public TJvCustomInspectorItem {
public:
    TJvInspectorSetItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorSetItem>("TJvInspectorSetItem");
    }
    const char* ClassName() const override { return "TJvInspectorSetItem"; }

    bool CanEdit() const override;
    QString GetDisplayValue() const override;
    void InvalidateMetaData() override;
    bool IsCategory() const override { return (setFlags_ & isfRenderAsCategory) != 0; }
    // Raises EJvInspectorItem "Invalid property value %s" for an unknown member name.
    void SetDisplayValue(const QString& value) override;
    void SetFlags(TInspectorItemFlags value) override;

    void CreateMembers();
    void DeleteMembers();
    TInspectorSetFlags ItemSetFlags() const { return setFlags_; }
    void SetItemSetFlags(TInspectorSetFlags value);

private:
    TInspectorSetFlags setFlags_ = isfCreateMemberItems;
};
