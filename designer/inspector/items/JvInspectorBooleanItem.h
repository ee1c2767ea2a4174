#pragma once
// The row of a Boolean property. Without ShowAsCheckbox it is an enumeration row
// (False, True); with it the value is a check box drawn in the value column, the row
// edits without an in-place editor, and a plain left click in the box or Space while
// the row edits toggles the value.
#include "designer/inspector/items/JvInspectorEnumItem.h"

#include <QRect>

class TJvInspectorBooleanItem : public TJvInspectorEnumItem {
public:
    using TJvInspectorEnumItem::TJvInspectorEnumItem;
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorBooleanItem>("TJvInspectorBooleanItem");
    }
    const char* ClassName() const override { return "TJvInspectorBooleanItem"; }

    bool ShowAsCheckbox() const { return showAsCheckbox_; }
    // Ends a running edit, switches the look and starts the edit again.
    void SetShowAsCheckbox(bool value);
    // Stores the opposite value (1 when the data is unassigned).
    void Toggle();
    // The last drawn box, cut to the value text; clicks are tested against it.
    QRect CheckboxRect() const { return checkboxRect_; }

    void DrawValue(TInspectorCanvas& canvas) override;
    void MouseDown(Qt::MouseButton button, bool doubleClick, const QPoint& pos) override;
    void EditKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void InitEdit() override;
    void DoneEdit(bool cancelEdits) override;

private:
    bool showAsCheckbox_ = false;
    QRect checkboxRect_;
};
