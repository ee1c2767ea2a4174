#pragma once
// Conversions between QVariant values and the values a field of a given type holds.
// Date-times are wall-clock values without a time zone: only their date and time
// components count, and they come back as QDateTime in UTC so that no local-time rule
// (daylight saving, the machine's zone) can shift them.
#include "foundation/dataset/OrvoFieldType.h"

#include <QDateTime>
#include <QVariant>

// The value converted to what a field of the type holds: integers as int (qlonglong for
// ftLargeint and ftLongWord), booleans as bool, floats and currencies as double, ftDate
// as QDate, ftTime as QTime, the other date-times as QDateTime (UTC), texts as QString,
// blobs as QByteArray. An invalid or null variant, or an empty text given to a
// non-text field, is null (an invalid QVariant). Raises TOrvoDataError when the value
// cannot be converted or does not fit the type's range.
QVariant NormalizeFieldValue(TFieldType type, const QVariant& value);

// The text of a normalized value, as a field's AsString gives it (empty for null):
// numbers in the C locale, dates as yyyy-MM-dd, times as HH:mm:ss, date-times as
// "yyyy-MM-dd HH:mm:ss" (the date alone at midnight), booleans "True"/"False", blobs
// decoded as ANSI text.
QString FieldValueText(TFieldType type, const QVariant& normalized);

// Date-time <-> milliseconds since 1899-12-30 00:00 (the Delphi day zero).
qint64 DateTimeToMsecs(const QDate& date, const QTime& time);
QDateTime MsecsToDateTime(qint64 msecs);
// The Delphi TDateTime number (days since day zero, fraction = time of day).
double MsecsToDelphiDate(qint64 msecs);
qint64 DelphiDateToMsecs(double value);
