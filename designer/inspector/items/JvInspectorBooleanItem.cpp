#include "designer/inspector/items/JvInspectorBooleanItem.h"

#include "designer/inspector/JvInspectorData.h"

void TJvInspectorBooleanItem::SetShowAsCheckbox(bool value) {
    if (value == showAsCheckbox_) return;
    const bool wasEditing = Editing();
    if (wasEditing) DoneEdit(false);
    showAsCheckbox_ = value;
    InvalidateMetaData();
    if (wasEditing) InitEdit();
}

void TJvInspectorBooleanItem::Toggle() {
    TJvCustomInspectorData* data = Data();
    if (!data) return;
    const bool on = data->IsAssigned() && data->GetAsOrdinal() != 0;
    data->SetAsOrdinal(on ? 0 : 1);
    InvalidateItem();
}

void TJvInspectorBooleanItem::EditKeyDown(int& key, Qt::KeyboardModifiers shift) {
    if (!showAsCheckbox_) {
        TJvInspectorEnumItem::EditKeyDown(key, shift);
        return;
    }
    if (key == Qt::Key_Space && shift == Qt::NoModifier && Editing() && !ReadOnly()) {
        Toggle();
        key = 0;
    }
}
