#include "app/startup/StartRecord.h"

#include "foundation/base/AppPaths.h"
#include "foundation/settings/IniFile.h"

#include <QTimeZone>

#include <cstdint>
#include <cstdlib>
#include <exception>

namespace {

const QString kSection = QStringLiteral("web");

TStartClock& Clock() {
    static TStartClock clock;
    return clock;
}

// The stored date; one that the parts cannot form is the zero date of the old calendar
// arithmetic (30 December 1899).
QDate StoredDate(const TIniFile& ini) {
    // The keys were read as 16-bit words.
    const int y = static_cast<std::uint16_t>(ini.ReadInteger(kSection, QStringLiteral("y"), 0));
    const int m = static_cast<std::uint16_t>(ini.ReadInteger(kSection, QStringLiteral("m"), 0));
    const int d = static_cast<std::uint16_t>(ini.ReadInteger(kSection, QStringLiteral("d"), 0));
    if (y >= 1 && y <= 9999 && QDate::isValid(y, m, d)) return QDate(y, m, d);
    return QDate(1899, 12, 30);
}

}  // namespace

TStartClock SetStartClock(TStartClock clock) {
    TStartClock previous = std::move(Clock());
    Clock() = std::move(clock);
    return previous;
}

void RecordStart(TIniFile& ini, const QDateTime& now) {
    const int count = ini.ReadInteger(kSection, QStringLiteral("c"), 0);
    ini.WriteInteger(kSection, QStringLiteral("c"), count + 1);

    // Whole days of the absolute difference, the stored date taken at midnight.
    const QDateTime stored(StoredDate(ini), QTime(0, 0), now.timeZone());
    const qint64 seconds = std::abs(stored.secsTo(now));
    if (seconds / 86400 < 1) return;
    const QDate today = now.date();
    ini.WriteInteger(kSection, QStringLiteral("y"), today.year());
    ini.WriteInteger(kSection, QStringLiteral("m"), today.month());
    ini.WriteInteger(kSection, QStringLiteral("d"), today.day());
}

void RecordProgramStart() {
    try {
        TIniFile ini(ProgramPath(QStringLiteral("update.ini")));
        RecordStart(ini, Clock() ? Clock()() : QDateTime::currentDateTime());
    } catch (const std::exception&) {
        // The start goes on without its record.
    }
}
