#pragma once
// The row of a variant: the value as text; an applied text is stored as a string.
#include "designer/inspector/JvInspectorItem.h"

#include <QVariant>

// A variant as text: empty for an empty or null value, True or False, numbers in the C
// locale (15 significant digits), date-times as yyyy-MM-dd HH:mm:ss.
QString InspectorVariantText(const QVariant& value);

class TJvInspectorVariantItem : public TJvCustomInspectorItem {
public:
    TJvInspectorVariantItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
        : TJvCustomInspectorItem(parent, data) {}
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorVariantItem>("TJvInspectorVariantItem");
    }
    const char* ClassName() const override { return "TJvInspectorVariantItem"; }
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
};
