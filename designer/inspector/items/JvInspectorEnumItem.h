#pragma once
// The row of an enumeration property. The program's own enumerations do more: four
// show Chinese captions instead of identifiers, and three are pickers of another
// element of the designer's page (the link is the design object's DateLinkId). A pick
// that would close a loop of links is refused with a message.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorEnumItem : public TJvCustomInspectorItem {
public:
    TJvInspectorEnumItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorEnumItem>("TJvInspectorEnumItem");
    }
    const char* ClassName() const override { return "TJvInspectorEnumItem"; }

    QString GetDisplayValue() const override;
    void GetValueList(QStringList& values) override;
    void SetDisplayValue(const QString& value) override;
    // Every enumeration row has a drop-down list.
    void SetFlags(TInspectorItemFlags value) override;
};

// The captions of a caption enumeration (by type name and unit); empty for others.
QStringList EnumValueCaptions(const QString& typeName, const QString& unitName);
