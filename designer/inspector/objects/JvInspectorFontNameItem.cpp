/*
 * Offers Qt's font families as the value list of a string row and measures and draws the list's
 * entries itself. SetFlags forces the list and owner-draw bits on every change of flags, and the
 * draw and measure methods take text and font from the list box, if there is one.
 */
#include "designer/inspector/objects/JvInspectorFontNameItem.h"

#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorEdit.h"

#include <QFontDatabase>
#include <QFontMetrics>

TJvInspectorFontNameItem::TJvInspectorFontNameItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvInspectorStringItem(parent, data) {
    SetFlags(Flags());
}

void TJvInspectorFontNameItem::SetFlags(TInspectorItemFlags value) {
    TJvInspectorStringItem::SetFlags(value | iifValueList | iifListMaxOwnerDraw);
}

void TJvInspectorFontNameItem::GetValueList(QStringList& values) { values = QFontDatabase::families(); }

void TJvInspectorFontNameItem::DoDrawListItem(TInspectorCanvas& canvas, int index, const QRect& rect, bool) {
    if (ListBox()) DrawListItemText(canvas, rect, ListBox()->Entries().value(index));
}

void TJvInspectorFontNameItem::DoMeasureListItem(int, int& height) {
    // Without a list box the inspector's font is measured, and without an inspector the
    // application's default font.
    const QFont font = ListBox() ? ListBox()->font() : (Inspector() ? Inspector()->font() : QFont());
    height = QFontMetrics(font).height();
}

void TJvInspectorFontNameItem::DoMeasureListItemWidth(int index, int& width) {
    // With no list box, width keeps the value the caller passed in.
    if (!ListBox()) return;
    width = QFontMetrics(ListBox()->font()).horizontalAdvance(ListBox()->Entries().value(index)) + 4;
}
