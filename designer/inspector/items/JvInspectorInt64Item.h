/*
 * Declares a row class that adds no fields of its own: both text methods work directly on the
 * row's data, and StaticItemClass supplies the item class that the registers list.
 */
#pragma once
// The row of a 64-bit integer property: decimal text both ways.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorInt64Item : public TJvCustomInspectorItem {
public:
    TJvInspectorInt64Item(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorInt64Item>("TJvInspectorInt64Item");
    }
    const char* ClassName() const override { return "TJvInspectorInt64Item"; }
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
};
