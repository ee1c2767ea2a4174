/*
 * Holds a heading row to one flag mask: the constructor sends the flags set by the base through
 * this class's SetFlags, because virtual calls made during base construction do not reach it.
 */
#include "designer/inspector/JvInspectorCategoryItem.h"

TJvInspectorCustomCategoryItem::TJvInspectorCustomCategoryItem(TJvCustomInspectorItem* parent,
                                                               TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {
    TJvInspectorCustomCategoryItem::SetFlags(Flags());
}

void TJvInspectorCustomCategoryItem::SetFlags(TInspectorItemFlags value) {
    constexpr TInspectorItemFlags kept = iifHidden | iifExpanded | iifVisible | iifQualifiedNames | 0x4000 | 0x8000;
    TJvCustomInspectorItem::SetFlags((value & kept) | iifReadOnly | iifFixedEditor);
}
