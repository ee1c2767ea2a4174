#pragma once
// The row of a character property: the character for codes 33 to 126, else # and the
// code. An applied text of two or more characters stores the number after its first.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorCharItem : public TJvCustomInspectorItem {
public:
    TJvInspectorCharItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorCharItem>("TJvInspectorCharItem");
    }
    const char* ClassName() const override { return "TJvInspectorCharItem"; }
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
};
