#pragma once
// Value types the element faces hand over: currency (elements/values/Currency.h), and
// date-times as a day count from 1899-12-30 with the time of day as its fraction.
#include "elements/values/Currency.h"

#include <QDateTime>

#include <cstdint>

using TDateTime = double;

// A moment as a day count (no time zone: the moment's own date and clock time).
TDateTime DateTimeOfQDateTime(const QDateTime& moment);
TDateTime DateTimeOfQDate(const QDate& date);
// The moment of a day count, to the millisecond; an invalid moment for NaN or values
// outside the calendar.
QDateTime QDateTimeOfDateTime(TDateTime value);
