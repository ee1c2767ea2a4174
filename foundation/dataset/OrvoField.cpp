/*
 * Gives typed access to one column of the current record without holding the value itself: reads
 * and writes go through IOrvoFieldValues, which must outlive the field. Typed reads answer null
 * with a fixed default and pass other values through NormalizeFieldValue for the type asked for,
 * not the field's own. Setters only wrap the value in a QVariant and leave the rest to
 * SetCurrentValue.
 */
#include "foundation/dataset/OrvoField.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoFieldValue.h"

#include <cmath>
#include <limits>

TOrvoField::TOrvoField(IOrvoFieldValues& values, int index, const TOrvoFieldDef& def)
    : values_(&values), index_(index), def_(def) {}

QString TOrvoField::DisplayLabel() const { return displayLabel_.isEmpty() ? def_.Name : displayLabel_; }

bool TOrvoField::IsNull() const { return values_->CurrentValue(index_).isNull(); }

QVariant TOrvoField::Value() const { return values_->CurrentValue(index_); }

void TOrvoField::SetValue(const QVariant& value) { values_->SetCurrentValue(index_, value); }

void TOrvoField::Clear() { values_->SetCurrentValue(index_, QVariant()); }

// Formatted by the field's own type, so the same QDateTime reads differently in a date field and a
// date-time field.
QString TOrvoField::AsString() const { return FieldValueText(def_.DataType, Value()); }

void TOrvoField::SetAsString(const QString& value) { SetValue(QVariant(value)); }

qint64 TOrvoField::AsLargeInt() const {
    const QVariant v = Value();
    if (v.isNull()) return 0;
    // Blank text normalizes to null, which toLongLong turns into 0; a floating 2.5 is rounded to
    // 2.
    return NormalizeFieldValue(ftLargeint, v).toLongLong();
}

void TOrvoField::SetAsLargeInt(qint64 value) { SetValue(QVariant(static_cast<qlonglong>(value))); }

qint32 TOrvoField::AsInteger() const {
    const qint64 v = AsLargeInt();
    // Checked at 64 bits before the cast, so 2147483648 raises instead of wrapping to a negative
    // number.
    if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max())
        throw TOrvoDataError(QStringLiteral("%1 is not a valid integer value").arg(v));
    return static_cast<qint32>(v);
}

void TOrvoField::SetAsInteger(qint32 value) { SetValue(QVariant(value)); }

double TOrvoField::AsFloat() const {
    const QVariant v = Value();
    if (v.isNull()) return 0.0;
    return NormalizeFieldValue(ftFloat, v).toDouble();
}

void TOrvoField::SetAsFloat(double value) { SetValue(QVariant(value)); }

double TOrvoField::AsCurrency() const {
    const QVariant v = Value();
    if (v.isNull()) return 0.0;
    // Rounds to four decimals whatever the field's type: 1.23456 reads as 1.2346.
    return NormalizeFieldValue(ftCurrency, v).toDouble();
}

void TOrvoField::SetAsCurrency(double value) { SetValue(QVariant(value)); }

bool TOrvoField::AsBoolean() const {
    const QVariant v = Value();
    if (v.isNull()) return false;
    return NormalizeFieldValue(ftBoolean, v).toBool();
}

void TOrvoField::SetAsBoolean(bool value) { SetValue(QVariant(value)); }

QDateTime TOrvoField::AsDateTime() const {
    const QVariant v = Value();
    if (v.isNull()) return MsecsToDateTime(0);
    return NormalizeFieldValue(ftDateTime, v).toDateTime();
}

void TOrvoField::SetAsDateTime(const QDateTime& value) { SetValue(QVariant(value)); }

QByteArray TOrvoField::AsBytes() const {
    const QVariant v = Value();
    if (v.isNull()) return {};
    // Text comes back as its ANSI bytes.
    return NormalizeFieldValue(ftBlob, v).toByteArray();
}

void TOrvoField::SetAsBytes(const QByteArray& value) { SetValue(QVariant(value)); }
