#pragma once
// Date and time texts of the grid's date and time rows. Patterns use the classic
// specifiers (yyyy, m, mm, mmm, d, dd, ddd, h, hh, n, nn, s, ss, z, zzz, am/pm, a/p,
// ampm, t, tt, c, quoted literals; m right after an hour means minutes) and come out
// in the program's fixed forms: English month and day names, "-" as date separator,
// ":" as time separator, "AM"/"PM".
#include "elements/values/DelphiValues.h"

#include <QString>

// The short date pattern the program is pinned to.
inline const QString& InspectorShortDateFormat() {
    static const QString format = QStringLiteral("yyyy-mm-dd");
    return format;
}

// Raises EJvInspectorItem "Invalid date-time value %s" for a value outside the calendar.
QString InspectorFormatDateTime(const QString& pattern, TDateTime value);
// Whole days of a date written year, month, day (separated by "-", "/" or "."; a
// missing year is this year's); raises EJvInspectorItem "'%s' is not a valid date".
double InspectorTextToDate(const QString& text);
// The day fraction of h:n[:s[.z]] with an optional AM or PM; raises EJvInspectorItem
// "'%s' is not a valid time".
double InspectorTextToTime(const QString& text);
// The whole days of a value, and the fraction of its day (also before day zero, where
// the fraction counts forward from midnight); CombineDateTime puts them together.
double DateTimeDatePart(TDateTime value);
double DateTimeTimePart(TDateTime value);
TDateTime CombineDateTime(double days, double time);
