#pragma once
// The row of an integer property: the identifier of the type's map (colour names) or the
// decimal value; an applied text must name a map entry or lie within the type's range.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorIntegerItem : public TJvCustomInspectorItem {
public:
    TJvInspectorIntegerItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorIntegerItem>("TJvInspectorIntegerItem");
    }
    const char* ClassName() const override { return "TJvInspectorIntegerItem"; }
    QString GetDisplayValue() const override;
    // Raises EJvInspectorItem "Value %s out of range %s..%s." outside the type's range.
    void SetDisplayValue(const QString& value) override;
};
