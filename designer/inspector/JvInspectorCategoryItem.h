#pragma once
// A heading row that groups the rows below it: no data, never edited, drawn in the
// category font (on the category colour at the top level) and without a divider.
#include "designer/inspector/JvInspectorItem.h"

class TJvInspectorCustomCategoryItem : public TJvCustomInspectorItem {
public:
    TJvInspectorCustomCategoryItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorCustomCategoryItem>("TJvInspectorCustomCategoryItem");
    }
    const char* ClassName() const override { return "TJvInspectorCustomCategoryItem"; }

    // The category's own name, not its caption (the property help is looked up by it).
    QString DataName() const override { return categoryName_; }
    bool IsCategory() const override { return true; }
    // Only the tree and naming flags are kept; read-only and the fixed editor always.
    void SetFlags(TInspectorItemFlags value) override;

private:
    QString categoryName_;
};
