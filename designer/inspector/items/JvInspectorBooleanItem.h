#pragma once
// The row of a Boolean property. Without ShowAsCheckbox it is an enumeration row
// (False, True); with it, Space while the row edits toggles the value.
#include "designer/inspector/items/JvInspectorEnumItem.h"

class TJvInspectorBooleanItem : public TJvInspectorEnumItem {
public:
    using TJvInspectorEnumItem::TJvInspectorEnumItem;
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorBooleanItem>("TJvInspectorBooleanItem");
    }
    const char* ClassName() const override { return "TJvInspectorBooleanItem"; }

    bool ShowAsCheckbox() const { return showAsCheckbox_; }
    void SetShowAsCheckbox(bool value);
    // Stores the opposite value (1 when the data is unassigned).
    void Toggle();
    void EditKeyDown(int& key, Qt::KeyboardModifiers shift) override;

private:
    bool showAsCheckbox_ = false;
};
