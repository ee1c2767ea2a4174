#pragma once
// What a follower that takes only numbers makes of the followed text.
#include <QString>

// The first unbroken run of ASCII digits and points in the text, read as a number and
// written back in its shortest form ("重量12.50kg" gives "12.5", "100元" gives "100").
// The whole text unchanged when there is no run or the run is no number ("1.2.3").
// Numbers are read and written with "." whatever the locale.
QString ExtractNumberText(const QString& text);
