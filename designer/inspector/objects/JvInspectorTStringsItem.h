#pragma once
// The row of a string list: either an edit button that opens the string list editor
// on the lines, or (multi-line) the whole text edited in place; never both.
#include "designer/inspector/JvInspectorItem.h"

class TStrings;

class TJvInspectorTStringsItem : public TJvCustomInspectorItem {
public:
    TJvInspectorTStringsItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorTStringsItem>("TJvInspectorTStringsItem");
    }
    const char* ClassName() const override { return "TJvInspectorTStringsItem"; }

    void Edit() override;
    QString GetDisplayValue() const override;
    void SetDisplayValue(const QString& value) override;
    void SetFlags(TInspectorItemFlags value) override;

private:
    TStrings* List() const;
};
