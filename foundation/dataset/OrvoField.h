#pragma once
// A field of an in-memory dataset: its definition and typed access to its value in the
// dataset's current record (the edit buffer while the dataset edits or inserts).
#include "foundation/dataset/OrvoFieldType.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariant>

// What a field needs of its dataset: the value of one column in the current record (the
// edit buffer while the dataset edits or inserts). The dataset implements it.
class IOrvoFieldValues {
public:
    virtual QVariant CurrentValue(int field) const = 0;
    virtual void SetCurrentValue(int field, const QVariant& value) = 0;

protected:
    ~IOrvoFieldValues() = default;
};

struct TOrvoFieldDef {
    QString Name;
    TFieldType DataType = ftUnknown;
    // The declared width (characters for texts). Informational: values are kept whole.
    int Size = 0;
    // Post refuses a record whose required field is null.
    bool Required = false;

    bool operator==(const TOrvoFieldDef&) const = default;
};
using TOrvoFieldDefs = QList<TOrvoFieldDef>;

class TOrvoField {
public:
    TOrvoField(IOrvoFieldValues& values, int index, const TOrvoFieldDef& def);
    TOrvoField(const TOrvoField&) = delete;
    TOrvoField& operator=(const TOrvoField&) = delete;

    const TOrvoFieldDef& Def() const { return def_; }
    const QString& FieldName() const { return def_.Name; }
    TFieldType DataType() const { return def_.DataType; }
    int Size() const { return def_.Size; }
    bool Required() const { return def_.Required; }
    int Index() const { return index_; }

    // The column caption; the field name until one is set.
    QString DisplayLabel() const;
    void SetDisplayLabel(const QString& label) { displayLabel_ = label; }
    bool Visible() const { return visible_; }
    void SetVisible(bool visible) { visible_ = visible; }

    // Reads give null / 0 / empty / false while the dataset has no current record.
    // Conversions that cannot be made raise TOrvoDataError, as do writes outside the
    // edit and insert states.
    bool IsNull() const;
    QVariant Value() const;
    void SetValue(const QVariant& value);
    void Clear();

    QString AsString() const;
    void SetAsString(const QString& value);
    qint32 AsInteger() const;
    void SetAsInteger(qint32 value);
    qint64 AsLargeInt() const;
    void SetAsLargeInt(qint64 value);
    double AsFloat() const;
    void SetAsFloat(double value);
    double AsCurrency() const;
    void SetAsCurrency(double value);
    bool AsBoolean() const;
    void SetAsBoolean(bool value);
    // Null reads as the day zero, 1899-12-30 00:00.
    QDateTime AsDateTime() const;
    void SetAsDateTime(const QDateTime& value);
    QByteArray AsBytes() const;
    void SetAsBytes(const QByteArray& value);

private:
    IOrvoFieldValues* values_;
    int index_;
    TOrvoFieldDef def_;
    QString displayLabel_;
    bool visible_ = true;
};
