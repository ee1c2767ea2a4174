/*
 * Turns one segment record into its piece of the serial text, and changes counters, by looking up
 * a byte of the record in a small table of function pointers. SerialKindRow picks the part
 * function, which gets days, counter values and dictionary data through the context.
 * SerialChangeRow does the same for change actions, and ApplySerialCounterChange deals with ranged
 * counters before asking it. Both tables keep their do-nothing row first, because an unknown byte
 * falls back to row 0.
 */
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"

namespace {

QString Nothing(TSerialPartContext&, int, const TSerialSegment&) { return {}; }

QString DatePart(TSerialPartContext& context, int index, const TSerialSegment& segment) {
    const QDate day = context.DayOf(segment);
    if (!day.isValid()) throw ESerialError(QStringLiteral("日期无效"));
    context.RollOver(index, segment, day);
    if (segment.AddDays() && (segment.DayCount() < 0 || segment.DayCount() > MaxSerialAddDays))
        throw ESerialError(
            QStringLiteral("日期顺加 %1 天无效 (允许 0 到 %2 天)").arg(segment.DayCount()).arg(MaxSerialAddDays));
    // The stored and compared day is the one before the days are added.
    const QDate shown = segment.AddDays() ? day.addDays(segment.DayCount()) : day;
    // Adding days can lead past the four-digit years that yyyyMMdd has room for.
    if (!shown.isValid() || shown.year() > 9999) throw ESerialError(QStringLiteral("日期无效"));
    // The three date kinds share this function and differ only in their row's format: 5 March 2024
    // gives 0305, 240305 or 20240305.
    return shown.toString(QString::fromLatin1(SerialKindRow(segment.Kind()).DateFormat));
}

QString DictionaryPart(TSerialPartContext& context, int, const TSerialSegment& segment) {
    // No chosen entry, or one that is gone, adds nothing.
    return context.Store().ReadDictionaryData(segment.DictDirId(), segment.RunValue()).value_or(QString());
}

QString IntegerPart(TSerialPartContext&, int, const TSerialSegment& segment) {
    // The width is the digit count of MaxValue without its sign: with MaxValue 500 it is 3, so a
    // RunValue of 7 becomes 007. Widening to 64 bits first lets qAbs take the smallest 32-bit
    // number.
    const int width = static_cast<int>(QString::number(qAbs(qint64{segment.MaxValue()})).size());
    return ZeroPaddedNumber(segment.RunValue(), width);
}

QString CounterPart(TSerialPartContext& context, int, const TSerialSegment& segment) {
    const int width = segment.DisplayLength();
    if (width < 0 || width > MaxSerialDisplayLength)
        throw ESerialError(QStringLiteral("显示长度 %1 无效 (允许 0 到 %2)").arg(width).arg(MaxSerialDisplayLength));
    if (!IsSerialCounterIndex(segment.CounterIndex())) SerialCounterName(segment.CounterIndex());  // raises
    return ZeroPaddedNumber(context.CounterValue(segment.CounterIndex()), width);
}

// Rows are found by their Kind, not by position: sskInteger is 6 but stands at index 5.
const TSerialKindRow kKinds[] = {
    {sskNone, nullptr, Nothing},         {sskShortDate, "MMdd", DatePart},         {sskDate, "yyMMdd", DatePart},
    {sskLongDate, "yyyyMMdd", DatePart}, {sskDictionary, nullptr, DictionaryPart}, {sskInteger, nullptr, IntegerPart},
    {sskCounter, nullptr, CounterPart},
};

void NoChange(ISerialStore&, int) {}
void AdvanceByOne(ISerialStore& store, int index) { store.AdvanceCounter(index, 1); }
void RestartAtZero(ISerialStore& store, int index) { store.RestartCounter(index, 0); }

const TSerialChangeRow kChanges[] = {
    {scaNone, NoChange},
    {scaAdvance, AdvanceByOne},
    {scaRestart, RestartAtZero},
};

}  // namespace

const TSerialKindRow& SerialKindRow(std::uint8_t kind) {
    for (const TSerialKindRow& row : kKinds)
        if (row.Kind == kind) return row;
    return kKinds[0];
}

const TSerialChangeRow& SerialChangeRow(std::uint8_t action) {
    for (const TSerialChangeRow& row : kChanges)
        if (row.Action == action) return row;
    return kChanges[0];
}

void ApplySerialCounterChange(ISerialStore& store, const TSerialSegment& counterSegment) {
    const int index = counterSegment.CounterIndex();
    if (counterSegment.HasRange()) {
        store.RestartCounter(index, counterSegment.MinValue());
        return;
    }
    SerialChangeRow(counterSegment.ChangeAction()).Apply(store, index);
}

QString ZeroPaddedNumber(qint64 value, int width) {
    // The magnitude as unsigned, so that the smallest 64-bit number has one too.
    const quint64 magnitude = value < 0 ? quint64{0} - static_cast<quint64>(value) : static_cast<quint64>(value);
    QString digits = QString::number(magnitude);
    // The width counts digits only: -11 with width 4 gets two zeros and then its sign, which makes
    // five characters, -0011.
    if (digits.size() < width) digits = QString(width - digits.size(), u'0') + digits;
    return value < 0 ? QStringLiteral("-") + digits : digits;
}
