#pragma once
// The moment and the random numbers the serial and goods number elements read, behind
// one seam so that tests fix them. The random numbers come from the process's one
// generator, seeded once; nothing reseeds it per call.
#include <QDateTime>

#include <functional>

// The local moment now.
using TSerialClock = std::function<QDateTime()>;
// A number in 0 .. bound - 1 for a bound of at least 1.
using TSerialRandom = std::function<int(int bound)>;

QDateTime SerialNow();
// 0 for a bound below 1.
int SerialRandomBelow(int bound);

// Each installs a replacement (an empty one: back to the system's) and returns the one
// it replaces. Main thread only.
TSerialClock SetSerialClock(TSerialClock clock);
TSerialRandom SetSerialRandom(TSerialRandom random);
