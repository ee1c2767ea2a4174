#pragma once
// Value types the element faces hand over: currency as 64-bit fixed point with four
// decimals, and date-times as a day count from 1899-12-30 with the time of day as its
// fraction.
#include <QDateTime>

#include <cstdint>

struct TCurrency {
    std::int64_t Raw = 0;  // value x 10000

    // Rounded to four decimals, halves to even; nothing outside the 64-bit range is
    // representable, so such values (and NaN) give 0.
    static TCurrency FromDouble(double value);
    double ToDouble() const { return static_cast<double>(Raw) / 10000.0; }
    friend bool operator==(TCurrency, TCurrency) = default;
};

using TDateTime = double;

// A moment as a day count (no time zone: the moment's own date and clock time).
TDateTime DateTimeOfQDateTime(const QDateTime& moment);
TDateTime DateTimeOfQDate(const QDate& date);
// The moment of a day count, to the millisecond; an invalid moment for NaN or values
// outside the calendar.
QDateTime QDateTimeOfDateTime(TDateTime value);
