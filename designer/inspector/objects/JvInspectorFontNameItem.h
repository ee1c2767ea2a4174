#pragma once
// The row of a font's Name: a string row whose drop-down list holds the screen's font
// names, every entry as high as the tallest one, drawn as plain text.
#include "designer/inspector/items/JvInspectorStringItem.h"

class TJvInspectorFontNameItem : public TJvInspectorStringItem {
public:
    TJvInspectorFontNameItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorFontNameItem>("TJvInspectorFontNameItem");
    }
    const char* ClassName() const override { return "TJvInspectorFontNameItem"; }

    void DoDrawListItem(TInspectorCanvas& canvas, int index, const QRect& rect, bool selected) override;
    void DoMeasureListItem(int index, int& height) override;
    void DoMeasureListItemWidth(int index, int& width) override;
    void GetValueList(QStringList& values) override;
    void SetFlags(TInspectorItemFlags value) override;
};
