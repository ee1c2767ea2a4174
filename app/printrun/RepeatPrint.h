#pragma once
// The repetition of the last printed page from LastPrintInfo.dat on the default
// printer: as often as the operator asks (or a given count), with the stored pause
// between two prints. The page goes to paper as it was saved; nothing is stored, no
// serial advances. A file whose size field disagrees with the file is refused.
#include <QString>

class QWidget;

class TRepeatPrint {
public:
    explicit TRepeatPrint(QWidget* owner = nullptr) : owner_(owner) {}

    // Count 0 asks the operator how often (a cancelled dialog prints nothing); another
    // count prints that often with the stored interval. True when every print went out.
    bool RepeatLastPrint(int count);
    // One repetition, for administrators; a file without a last print ends silently.
    bool N3Click();

private:
    bool PrintTimes(int times, int intervalSeconds, bool quietWhenEmpty);

    QWidget* owner_;
};
