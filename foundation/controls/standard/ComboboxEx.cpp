/*
 * Appends and clears items and companion entries together; item changes made through inherited
 * methods do not reach the companion list.
 */
#include "foundation/controls/standard/ComboboxEx.h"

void TComboboxExt::AddItem(const QString& text, const QString& ext) {
    addItem(text);
    extItems_.append(ext);
}

QString TComboboxExt::ExtItem(int index) const {
    return index >= 0 && index < extItems_.size() ? extItems_[index] : QString();
}

void TComboboxExt::Clear() {
    clear();
    clearEditText();
    extItems_.clear();
}
