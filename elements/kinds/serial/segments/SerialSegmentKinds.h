#pragma once
// What each kind of serial segment adds to the number, and what each change action
// does to a counter: one table per enumeration.
//
// Kinds: 1 short date "MMdd", 2 date "yyMMdd", 3 long date "yyyyMMdd", 4 the data of the
// chosen dictionary entry, 6 the entered integer padded with zeros to the digits of
// MaxValue, 8 a counter's value padded with zeros to DisplayLength; 0, 5, 7 and any
// other kind add nothing. Padding goes behind the sign of a negative number (-0011).
//
// Change actions (on the counter segment a data change names): 0 none, 1 advance by one,
// 2 restart at 0; a ranged counter restarts at its MinValue whatever its action. Any
// other action does nothing.
#include "elements/kinds/serial/segments/SerialSegment.h"
#include "elements/kinds/serial/store/SerialStore.h"

#include <QDate>
#include <QString>

#include <cstdint>
#include <map>

enum TSerialSegmentKind : std::uint8_t {
    sskNone = 0,
    sskShortDate = 1,
    sskDate = 2,
    sskLongDate = 3,
    sskDictionary = 4,
    sskInteger = 6,
    sskCounter = 8,
};

enum TSerialChangeAction : std::uint8_t { scaNone = 0, scaAdvance = 1, scaRestart = 2 };

// A zero-padded counter wider than this is damage, not a format.
inline constexpr int MaxSerialDisplayLength = 100;
// Days added to a date: a shelf life of a hundred years at most (the designer starts at
// 1 and takes nothing below it; 0 adds nothing).
inline constexpr int MaxSerialAddDays = 36600;

// What composing one segment may read and write.
class TSerialPartContext {
public:
    virtual ~TSerialPartContext() = default;
    virtual ISerialStore& Store() = 0;
    // The counter's value, read once per composition.
    virtual qint64 CounterValue(int index) = 0;
    // The day the segment shows (before AddDays): the run date or today.
    virtual QDate DayOf(const TSerialSegment& segment) = 0;
    // At run time: compares the day with the segment's stored last date and, on a new
    // day, changes the counter the segment names and stores the day. Nothing while
    // designing.
    virtual void RollOver(int index, const TSerialSegment& segment, const QDate& day) = 0;
};

struct TSerialKindRow {
    std::uint8_t Kind;
    // The date format of a date kind; nullptr for the others.
    const char* DateFormat;
    // The part's text; raises ESerialError when it cannot be made.
    QString (*Part)(TSerialPartContext& context, int index, const TSerialSegment& segment);
};

// The row of a kind; the row of kind 0 (nothing) for a kind without one.
const TSerialKindRow& SerialKindRow(std::uint8_t kind);
inline bool IsSerialDateKind(std::uint8_t kind) { return SerialKindRow(kind).DateFormat != nullptr; }

struct TSerialChangeRow {
    std::uint8_t Action;
    // Applies the action to counter index; raises ESerialError on failure.
    void (*Apply)(ISerialStore& store, int index);
};

// The row of an action; the row of "none" for an action without one.
const TSerialChangeRow& SerialChangeRow(std::uint8_t action);

// The change a data change makes to the counter segment: a ranged counter restarts at
// its MinValue, any other one follows its ChangeAction. Raises ESerialError.
void ApplySerialCounterChange(ISerialStore& store, const TSerialSegment& counterSegment);

// value in decimal with zeros put between the sign and the digits until there are
// width digits; a longer number is not cut.
QString ZeroPaddedNumber(qint64 value, int width);
