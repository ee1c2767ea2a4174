#pragma once
// The row of an object reference: with "create member items" the referenced object's
// published properties become rows below it, rebuilt when the reference changes.
// An applied text names an entry of the row's value list (empty: no object).
#include "designer/inspector/JvInspectorItem.h"

#include <QList>

class TJvCustomInspectorData;
class TPersistent;

using TInspectorClassFlags = unsigned char;
inline constexpr TInspectorClassFlags icfCreateMemberItems = 0x01;
inline constexpr TInspectorClassFlags icfShowClassName = 0x02;
inline constexpr TInspectorClassFlags icfRenderAsCategory = 0x04;

// The object a class-typed data refers to (its ordinal is the object's address);
// nullptr when none or when the data cannot be read.
TPersistent* InspectorObjectValue(const TJvCustomInspectorData* data);
void SetInspectorObjectValue(TJvCustomInspectorData* data, TPersistent* object);

class TJvInspectorClassItem : public TJvCustomInspectorItem {
public:
    TJvInspectorClassItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data);
    static TJvInspectorItemClass StaticItemClass() {
        return InspectorItemClassOf<TJvInspectorClassItem>("TJvInspectorClassItem");
    }
    const char* ClassName() const override { return "TJvInspectorClassItem"; }

    bool CanEdit() const override;
    QString GetDisplayValue() const override;
    void InvalidateItem() override;
    void InvalidateMetaData() override;
    bool IsCategory() const override { return (classFlags_ & icfRenderAsCategory) != 0; }
    // Raises EJvInspectorItem "Invalid property value '%s'" for a text that names no
    // object of the value list.
    void SetDisplayValue(const QString& value) override;

    virtual void CreateMembers();
    virtual void DeleteMembers();
    TInspectorClassFlags ItemClassFlags() const { return classFlags_; }
    virtual void SetItemClassFlags(TInspectorClassFlags value);
    bool CreateMemberItems() const { return (classFlags_ & icfCreateMemberItems) != 0; }
    bool RenderAsCategory() const { return (classFlags_ & icfRenderAsCategory) != 0; }
    bool ShowClassName() const { return (classFlags_ & icfShowClassName) != 0; }
    void SetCreateMemberItems(bool value);
    void SetRenderAsCategory(bool value);
    void SetShowClassName(bool value);

    // The object whose member rows are below the row (nullptr when none).
    TPersistent* MemberInstance() const { return lastInstance_; }

protected:
    // The value list with the object of each entry (nullptr where an entry names none).
    virtual void GetValueObjects(QStringList& names, QList<TPersistent*>& objects);
    TPersistent* ReferencedObject() const { return InspectorObjectValue(Data()); }
    // The flags without a refresh of the member rows (for the constructors).
    void InitItemClassFlags(TInspectorClassFlags value) { classFlags_ = value; }

private:
    bool WantsMembers() const { return (classFlags_ & (icfCreateMemberItems | icfRenderAsCategory)) != 0; }
    // The object is already shown by a row above this one (a reference loop).
    bool ShownAbove(const TPersistent* object) const;

    TInspectorClassFlags classFlags_ = 0;
    TPersistent* lastInstance_ = nullptr;
    TPersistent* builtFor_ = nullptr;  // the reference at the last build, rows or not
    bool building_ = false;
};
