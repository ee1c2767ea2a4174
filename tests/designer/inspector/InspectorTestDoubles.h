#pragma once
// Rows on a small in-memory data, so that the grid can be driven without design objects.
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorItem.h"
#include "elements/reflection/TypeInfo.h"

#include <QString>
#include <QStringList>

namespace inspector_test {

// A text value held in memory; SetAsString refuses the texts in Refused, and reading
// fails while FailRead is set.
class TMemData : public TJvCustomInspectorData {
public:
    TMemData(const QString& name, const QString& value)
        : TJvCustomInspectorData(name, &TypeInfoString()), Value(value) {}
    bool HasValue() const override { return true; }
    bool IsAssigned() const override { return true; }
    bool IsInitialized() const override { return true; }
    bool IsReadOnly() const override { return false; }
    QString GetAsString() const override {
        if (FailRead) throw EJvInspectorData(QStringLiteral("cannot read"));
        return Value;
    }
    void SetAsString(const QString& value) override {
        if (Refused.contains(value)) throw EJvInspectorData(QStringLiteral("Value %1 out of range 0..9.").arg(value));
        Value = value;
        ++Writes;
    }
    QString Value;
    QStringList Refused;
    bool FailRead = false;
    int Writes = 0;
};

// A row that shows and takes its data's text.
class TTestItem : public TJvCustomInspectorItem {
public:
    using TJvCustomInspectorItem::TJvCustomInspectorItem;
    QString GetDisplayValue() const override { return Data() ? Data()->GetAsString() : QString(); }
    void SetDisplayValue(const QString& value) override {
        if (Data()) Data()->SetAsString(value);
    }
};

}  // namespace inspector_test
