#include "elements/values/DelphiValues.h"

#include <cmath>

namespace {
const QDate kDayZero(1899, 12, 30);
constexpr double kMsPerDay = 86400000.0;
}  // namespace

TDateTime DateTimeOfQDate(const QDate& date) {
    if (!date.isValid()) return 0;
    return static_cast<double>(kDayZero.daysTo(date));
}

TDateTime DateTimeOfQDateTime(const QDateTime& moment) {
    if (!moment.isValid()) return 0;
    const double days = DateTimeOfQDate(moment.date());
    const double frac = moment.time().msecsSinceStartOfDay() / kMsPerDay;
    // Before day zero the fraction still counts forward from midnight.
    return days >= 0 ? days + frac : days - frac;
}

QDateTime QDateTimeOfDateTime(TDateTime value) {
    if (!std::isfinite(value) || std::fabs(value) > 3.0e6) return {};
    const double whole = std::trunc(value);
    qint64 ms = static_cast<qint64>(std::nearbyint(std::fabs(value - whole) * kMsPerDay));
    qint64 days = static_cast<qint64>(whole);
    if (ms >= static_cast<qint64>(kMsPerDay)) {  // rounding reached the next midnight
        ms = 0;
        days += 1;
    }
    return QDateTime(kDayZero.addDays(days), QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms)));
}
