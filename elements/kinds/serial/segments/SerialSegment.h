#pragma once
// One part of a serial number as templates store it: a 683-byte little-endian record
// (inside the segment block of SerialSettingBlock.h). The designer writes it, the
// serial element reads it.
//
//   offset  type        field
//   0       uint8       Kind (SerialSegmentKinds.h)
//   1       int32       CounterIndex: counter 0-9, generator GEN_PP_APP_ID_<n + 1>
//   5       string[72]  DictDirId: INNERID of a dictionary category
//   78      int32       RunValue: the chosen entry's ID (kind 4) or the entered integer
//   82      8 bytes     reserved
//   90      string[50]  SegmentName
//   141     int32       DisplayLength: width of a zero-padded counter
//   145     int32       MinValue (also the restart value of a ranged counter)
//   149     int32       MaxValue (in ticket mode the tickets of one book)
//   153     uint8       ChangeAction: 0 none, 1 advance by one, 2 restart at 0
//   154     int32       ChangeCounter: the counter changed when this part's data changes
//   158     uint8       AutoLoadLast (designer flag only)
//   159     int32       LastValueStoreNo
//   163     uint8       AutoIncrement: the counter advances after each print
//   164     uint8       HasRange
//   165     uint8       CompareLastDate (designer flag only)
//   166     uint8       ManualDate: the date comes from the run-time calendar
//   167     int32       LastDateStoreNo
//   171     uint8       OnlyCurrentOperator
//   172     uint8       AddDays
//   173     int32       DayCount
//   177     uint8       TicketMode
//   178     505 bytes   reserved
//
// Strings are one length byte and the GB18030 bytes of the text, the rest of the field
// zero. Reading never takes more bytes than the field holds, whatever the length byte
// says; writing cuts the text on a character boundary. Flags read as set when their
// byte is not 0 and are written as 1 or 0. Bytes the record does not name (reserved,
// or behind a short string) are kept as they were read.
#include "elements/values/ByteRecord.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class TSerialSegment {
public:
    static constexpr qsizetype Size = 683;
    static constexpr int DictDirIdCapacity = 72;
    static constexpr int SegmentNameCapacity = 50;

    static constexpr qsizetype OffKind = 0;
    static constexpr qsizetype OffCounterIndex = 1;
    static constexpr qsizetype OffDictDirId = 5;
    static constexpr qsizetype OffRunValue = 78;
    static constexpr qsizetype OffSegmentName = 90;
    static constexpr qsizetype OffDisplayLength = 141;
    static constexpr qsizetype OffMinValue = 145;
    static constexpr qsizetype OffMaxValue = 149;
    static constexpr qsizetype OffChangeAction = 153;
    static constexpr qsizetype OffChangeCounter = 154;
    static constexpr qsizetype OffAutoLoadLast = 158;
    static constexpr qsizetype OffLastValueStoreNo = 159;
    static constexpr qsizetype OffAutoIncrement = 163;
    static constexpr qsizetype OffHasRange = 164;
    static constexpr qsizetype OffCompareLastDate = 165;
    static constexpr qsizetype OffManualDate = 166;
    static constexpr qsizetype OffLastDateStoreNo = 167;
    static constexpr qsizetype OffOnlyCurrentOperator = 171;
    static constexpr qsizetype OffAddDays = 172;
    static constexpr qsizetype OffDayCount = 173;
    static constexpr qsizetype OffTicketMode = 177;

    // 683 zero bytes: kind 0, which adds nothing.
    TSerialSegment();
    // The record of exactly Size bytes; nothing for any other size.
    static std::optional<TSerialSegment> FromBytes(const QByteArray& bytes);
    const QByteArray& Bytes() const { return record_.Bytes(); }
    bool operator==(const TSerialSegment& other) const { return Bytes() == other.Bytes(); }

    std::uint8_t Kind() const { return record_.U8(OffKind); }
    void SetKind(std::uint8_t kind) { record_.SetU8(OffKind, kind); }
    std::int32_t CounterIndex() const { return record_.I32(OffCounterIndex); }
    void SetCounterIndex(std::int32_t index) { record_.SetI32(OffCounterIndex, index); }
    QString DictDirId() const { return record_.ShortString(OffDictDirId, DictDirIdCapacity); }
    void SetDictDirId(const QString& id) { record_.SetShortString(OffDictDirId, DictDirIdCapacity, id); }
    std::int32_t RunValue() const { return record_.I32(OffRunValue); }
    void SetRunValue(std::int32_t value) { record_.SetI32(OffRunValue, value); }
    QString SegmentName() const { return record_.ShortString(OffSegmentName, SegmentNameCapacity); }
    void SetSegmentName(const QString& name) { record_.SetShortString(OffSegmentName, SegmentNameCapacity, name); }
    std::int32_t DisplayLength() const { return record_.I32(OffDisplayLength); }
    void SetDisplayLength(std::int32_t length) { record_.SetI32(OffDisplayLength, length); }
    std::int32_t MinValue() const { return record_.I32(OffMinValue); }
    void SetMinValue(std::int32_t value) { record_.SetI32(OffMinValue, value); }
    std::int32_t MaxValue() const { return record_.I32(OffMaxValue); }
    void SetMaxValue(std::int32_t value) { record_.SetI32(OffMaxValue, value); }
    std::uint8_t ChangeAction() const { return record_.U8(OffChangeAction); }
    void SetChangeAction(std::uint8_t action) { record_.SetU8(OffChangeAction, action); }
    std::int32_t ChangeCounter() const { return record_.I32(OffChangeCounter); }
    void SetChangeCounter(std::int32_t index) { record_.SetI32(OffChangeCounter, index); }
    bool AutoLoadLast() const { return Flag(OffAutoLoadLast); }
    void SetAutoLoadLast(bool on) { SetFlag(OffAutoLoadLast, on); }
    std::int32_t LastValueStoreNo() const { return record_.I32(OffLastValueStoreNo); }
    void SetLastValueStoreNo(std::int32_t number) { record_.SetI32(OffLastValueStoreNo, number); }
    bool AutoIncrement() const { return Flag(OffAutoIncrement); }
    void SetAutoIncrement(bool on) { SetFlag(OffAutoIncrement, on); }
    bool HasRange() const { return Flag(OffHasRange); }
    void SetHasRange(bool on) { SetFlag(OffHasRange, on); }
    bool CompareLastDate() const { return Flag(OffCompareLastDate); }
    void SetCompareLastDate(bool on) { SetFlag(OffCompareLastDate, on); }
    bool ManualDate() const { return Flag(OffManualDate); }
    void SetManualDate(bool on) { SetFlag(OffManualDate, on); }
    std::int32_t LastDateStoreNo() const { return record_.I32(OffLastDateStoreNo); }
    void SetLastDateStoreNo(std::int32_t number) { record_.SetI32(OffLastDateStoreNo, number); }
    bool OnlyCurrentOperator() const { return Flag(OffOnlyCurrentOperator); }
    void SetOnlyCurrentOperator(bool on) { SetFlag(OffOnlyCurrentOperator, on); }
    bool AddDays() const { return Flag(OffAddDays); }
    void SetAddDays(bool on) { SetFlag(OffAddDays, on); }
    std::int32_t DayCount() const { return record_.I32(OffDayCount); }
    void SetDayCount(std::int32_t days) { record_.SetI32(OffDayCount, days); }
    bool TicketMode() const { return Flag(OffTicketMode); }
    void SetTicketMode(bool on) { SetFlag(OffTicketMode, on); }

private:
    explicit TSerialSegment(QByteArray bytes) : record_(std::move(bytes)) {}

    bool Flag(qsizetype offset) const { return record_.U8(offset) != 0; }
    void SetFlag(qsizetype offset, bool on) { record_.SetU8(offset, on ? 1 : 0); }

    TByteRecord record_;
};
