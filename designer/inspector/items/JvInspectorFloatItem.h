#pragma once
// The row of a floating-point property: the value in Format (general format when empty);
// an applied text must be a number ("." or "," as decimal point).
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorFloatItem : public TJvCustomInspectorItem {
public:
    TJvInspectorFloatItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorFloatItem>("TJvInspectorFloatItem");
    }
    const char* ClassName() const override { return "TJvInspectorFloatItem"; }
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
    QString Format;
};
