#pragma once
// A combo box with a second list beside its items (for instance the key of each item).
#include "foundation/controls/standard/XStandard.h"

#include <QStringList>

class TComboboxExt : public TXComboBox {
    Q_OBJECT
public:
    explicit TComboboxExt(QWidget* parent = nullptr) : TXComboBox(parent) {}

    QStringList& ExtItems() { return extItems_; }
    const QStringList& ExtItems() const { return extItems_; }

    // Adds an item and its companion entry.
    void AddItem(const QString& text, const QString& ext);
    // The companion entry of the item at index; empty outside the list.
    QString ExtItem(int index) const;

    // Empties the control, its items and the companion list.
    void Clear();

private:
    QStringList extItems_;
};
