/*
 * Holds one process-wide, replaceable clock and reads today's date from it; with no clock
 * installed, or an invalid day from it, the system date is used.
 */
#include "elements/kinds/date/DateEditClock.h"

#include <utility>

namespace {

TDateEditClock& InstalledClock() {
    static TDateEditClock clock;
    return clock;
}

}  // namespace

TDateEditClock SetDateEditClock(TDateEditClock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

QDate DateEditToday() {
    if (const TDateEditClock& clock = InstalledClock()) {
        const QDate day = clock();
        if (day.isValid()) return day;
    }
    return QDate::currentDate();
}
