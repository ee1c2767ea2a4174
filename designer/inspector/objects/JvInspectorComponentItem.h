#pragma once
// The row of a component reference: a drop-down list of the components of the owners
// in its owner list whose class fits the property (the inspected object left out),
// then the entries of the row's list event. The class name is never shown.
#include "designer/inspector/objects/JvInspectorClassItem.h"

#include <memory>
#include <vector>

class TComponent;

class TJvInspectorComponentItem : public TJvInspectorClassItem {
public:
    TJvInspectorComponentItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorComponentItem>("TJvInspectorComponentItem");
    }
    const char* ClassName() const override { return "TJvInspectorComponentItem"; }

    void GetValueList(QStringList& values) override;
    void SetFlags(TInspectorItemFlags value) override;
    void SetItemClassFlags(TInspectorClassFlags value) override;

    // Owners whose components make up the value list; an owner that dies drops out.
    void AddOwner(TComponent* owner);
    void RemoveOwner(TComponent* owner);
    int OwnerCount() const;

protected:
    void GetValueObjects(QStringList& names, QList<TPersistent*>& objects) override;

private:
    struct TOwnerRef {
        TComponent* Owner;
        std::weak_ptr<const int> Alive;
    };
    std::vector<TOwnerRef> owners_;
};
