#pragma once
// The row of a string property of any string kind: the text, both ways.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorStringItem : public TJvCustomInspectorItem {
public:
    TJvInspectorStringItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorStringItem>("TJvInspectorStringItem");
    }
    const char* ClassName() const override { return "TJvInspectorStringItem"; }
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
};
