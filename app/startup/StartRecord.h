#pragma once
// The start record in update.ini: a counter of every start and the date of the last
// start that began a new day. Its errors never stop the program.
#include <QDateTime>
#include <QString>

#include <functional>

class TIniFile;

// The local time the record compares with; tests put a fixed one in.
using TStartClock = std::function<QDateTime()>;
// Installs a clock (nullptr: back to the system clock) and returns the previous one
// (nullptr for the system clock).
TStartClock SetStartClock(TStartClock clock);

// [web] c goes up by one, written at once. When the whole days between now and the
// stored date y, m, d (either way round) are one or more, today's date is written to
// y, m and d; stored values that make no date count as a date long past.
void RecordStart(TIniFile& ini, const QDateTime& now);
// The same on update.ini in the program folder with the clock's time; every error is
// ignored.
void RecordProgramStart();
