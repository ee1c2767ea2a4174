#pragma once
// Which number formats show a cell as a date or a time, and the date a serial number
// stands for. Workbooks store dates as day numbers; only the format says so.
#include <QString>
#include <QVariant>

enum class SheetDateKind {
    None,
    // A date, possibly with a time of day.
    Date,
    // A time of day only.
    Time,
};

// The built-in formats: 14-22 and 45-47, and the East Asian date and time formats
// 27-36 and 50-58 that Chinese Excel writes without spelling them out.
SheetDateKind DateKindOfBuiltinFormat(int formatId);

// A format code written out in the workbook ("yyyy-mm-dd", "h:mm", "[$-804]yyyy\"年\"m\"月\"").
// Quoted and escaped text, colours and conditions are not date parts; "m" is a month
// unless the code shows hours or seconds.
SheetDateKind DateKindOfFormatCode(const QString& code);

// The value a serial day number stands for in a workbook of the 1900 or the 1904 date
// system: a QTime for Time below one day, a QDate when there is no time of day, else a
// QDateTime (UTC as a zone-free wall time). The time of day is rounded to the
// millisecond. An invalid QVariant when the number is no date (negative, past 9999).
QVariant SheetSerialToDate(double serial, bool date1904, SheetDateKind kind);
