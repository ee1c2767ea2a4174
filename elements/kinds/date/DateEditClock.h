#pragma once
// Today as the date element sees it (BoNow, the 今 button, the range of the year list);
// tests install a fixed day.
#include <QDate>

#include <functional>

using TDateEditClock = std::function<QDate()>;

// Installs a clock (an empty one: back to the system's local date) and returns the one
// it replaces. Main thread only.
TDateEditClock SetDateEditClock(TDateEditClock clock);
QDate DateEditToday();
