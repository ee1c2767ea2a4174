/*
 * Supplies the time and random numbers through two process-wide replaceable functions, and falls
 * back to Qt's own while none is installed.
 */
#include "elements/kinds/serial/store/SerialClock.h"

#include <QRandomGenerator>

#include <utility>

namespace {

TSerialClock& InstalledClock() {
    static TSerialClock clock;
    return clock;
}

TSerialRandom& InstalledRandom() {
    static TSerialRandom random;
    return random;
}

}  // namespace

QDateTime SerialNow() { return InstalledClock() ? InstalledClock()() : QDateTime::currentDateTime(); }

int SerialRandomBelow(int bound) {
    if (bound < 1) return 0;
    const int n = InstalledRandom() ? InstalledRandom()(bound) : QRandomGenerator::global()->bounded(bound);
    // A replacement may return a number outside the bound; it becomes 0, so the result keeps its
    // promised range.
    return n >= 0 && n < bound ? n : 0;
}

TSerialClock SetSerialClock(TSerialClock clock) { return std::exchange(InstalledClock(), std::move(clock)); }

TSerialRandom SetSerialRandom(TSerialRandom random) { return std::exchange(InstalledRandom(), std::move(random)); }
