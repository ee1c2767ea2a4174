#pragma once
// The binary result record of the remote data service, and its decoder.
//
// Layout (little-endian), offsets from the start of the record:
//   0   1  Consumed (kept beside the bytes, see TRemoteResult)
//   8   4  offset of the field definition block, 0 when the result has no fields
//   32  4  offset of the first column block, 0 when the result has no rows
//   40  4  number of column blocks (signed; 0 or less: none)
// Where the service's in-process record held addresses, these hold byte offsets into
// the same buffer, so that one buffer carries the whole result and every read can be
// checked against it.
//
// Field definition block: a 32-bit field count N, then N entries from offset 4:
//   0 type code (RemoteFieldType), 6 size (32-bit), 10 name length L in bytes (32-bit),
//   18 the name as UTF-16LE; the next entry starts L + 18 bytes later.
// Column block (one per field, back to back from the first):
//   0 field index (16-bit), 2 value count n (32-bit), 6 data size S (the block is
//   14 + S bytes), 14 n value lengths (32-bit each), then the values back to back.
#include "foundation/dataset/OrvoFieldType.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariant>

#include <atomic>
#include <vector>

// A result handed over by the service. The dataset sets Consumed once it has finished
// with the record, on every path; the service may watch it from its own thread.
class TRemoteResult {
public:
    explicit TRemoteResult(QByteArray bytes) : bytes_(std::move(bytes)) {}
    const QByteArray& Bytes() const { return bytes_; }
    bool IsConsumed() const { return consumed_.load(); }
    void MarkConsumed() { consumed_.store(true); }

private:
    QByteArray bytes_;
    std::atomic<bool> consumed_{false};
};

// The field type of a remote type code: 0 ftString, 1 ftWideString, 3 ftDate,
// 4 ftDateTime, 5 ftFloat, 7 ftBlob, 8 ftBoolean, 9 ftInteger, 10 ftLargeint, 12 ftWord,
// 13 ftSmallint, 14 ftCurrency, 19 ftGuid, 21 ftBCD, 23 ftFMTBcd, anything else
// ftUnknown.
TFieldType RemoteFieldType(quint8 code);

// The field size a remote definition gets: a wide-string field of size under 30 gets
// 2 x size + 2, every other field the given size.
int RemoteFieldSize(TFieldType type, quint32 size);

struct TRemoteFieldEntry {
    QString Name;  // trimmed
    TFieldType Type = ftUnknown;
    int Size = 0;  // after RemoteFieldSize
};

struct TRemoteColumn {
    quint16 FieldIndex = 0;
    std::vector<QByteArrayView> Values;  // views into the result's bytes
};

struct TRemoteResultData {
    bool HasFields = false;
    std::vector<TRemoteFieldEntry> Fields;
    bool HasColumns = false;
    std::vector<TRemoteColumn> Columns;
};

enum class TRemoteDecodeStatus {
    Ok,
    BadHeader,   // shorter than the header, or an offset outside the record
    BadFields,   // the field block does not fit, or names are empty, odd-sized or repeated
    BadColumns,  // a column block does not fit, or there are more blocks than fields
};

struct TRemoteDecodeResult {
    TRemoteDecodeStatus Status = TRemoteDecodeStatus::Ok;
    QString Error;  // what did not fit, for the error log
};

// Reads the record without trusting any count, length or offset in it. On BadHeader and
// BadFields the output holds nothing usable; on BadColumns the fields are complete and
// the columns are dropped.
TRemoteDecodeResult DecodeRemoteResult(QByteArrayView bytes, TRemoteResultData& out);

// One value of a column for a field of the type, null where the encoding leaves the field
// empty: ftString ANSI text, ftWideString UTF-16LE, ftSmallint one unsigned byte (0 when
// shorter), ftInteger 4 bytes (null when shorter), ftWord 2 bytes, ftBoolean 1 byte,
// ftFloat and ftFMTBcd doubles, ftCurrency and ftBCD 64-bit currency, the date types
// 9 bytes (year, ms, month, day, hour, minute, second; day zero when shorter or
// invalid), ftBlob the bytes, ftLargeint 8 bytes; other types are not assigned (null).
QVariant DecodeRemoteValue(TFieldType type, QByteArrayView bytes);
