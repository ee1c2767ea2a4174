#include "foundation/dataset/RemoteResult.h"

#include "foundation/dataset/OrvoFieldValue.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QDateTime>
#include <QtEndian>

#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kHeaderSize = 44;
constexpr qint64 kFieldEntryHead = 18;
constexpr qint64 kColumnHead = 14;

// Reads that answer false instead of leaving the buffer.
class Reader {
public:
    explicit Reader(QByteArrayView bytes) : bytes_(bytes) {}
    qint64 Size() const { return bytes_.size(); }
    bool Fits(qint64 offset, qint64 length) const {
        return offset >= 0 && length >= 0 && offset <= Size() && length <= Size() - offset;
    }
    bool U8(qint64 offset, quint8& out) const {
        if (!Fits(offset, 1)) return false;
        out = static_cast<quint8>(bytes_[offset]);
        return true;
    }
    bool U16(qint64 offset, quint16& out) const {
        if (!Fits(offset, 2)) return false;
        out = qFromLittleEndian<quint16>(bytes_.data() + offset);
        return true;
    }
    bool U32(qint64 offset, quint32& out) const {
        if (!Fits(offset, 4)) return false;
        out = qFromLittleEndian<quint32>(bytes_.data() + offset);
        return true;
    }
    QByteArrayView Slice(qint64 offset, qint64 length) const { return bytes_.sliced(offset, length); }

private:
    QByteArrayView bytes_;
};

QString Utf16Le(QByteArrayView bytes) {
    const qsizetype n = bytes.size() / 2;
    QString text(n, Qt::Uninitialized);
    for (qsizetype i = 0; i < n; ++i) text[i] = QChar(qFromLittleEndian<quint16>(bytes.data() + 2 * i));
    return text;
}

TRemoteDecodeResult Fail(TRemoteDecodeStatus status, const QString& error) { return {status, error}; }

TRemoteDecodeResult DecodeFields(const Reader& r, qint64 offset, TRemoteResultData& out) {
    quint32 count = 0;
    if (!r.U32(offset, count))
        return Fail(TRemoteDecodeStatus::BadFields, QStringLiteral("field block at %1 has no field count").arg(offset));
    qint64 entry = offset + 4;
    if (static_cast<qint64>(count) > (r.Size() - entry) / kFieldEntryHead)
        return Fail(TRemoteDecodeStatus::BadFields,
                    QStringLiteral("field count %1 does not fit the %2-byte record").arg(count).arg(r.Size()));
    out.Fields.reserve(count);
    for (quint32 i = 0; i < count; ++i) {
        quint8 code = 0;
        quint32 size = 0, nameLength = 0;
        if (!r.U8(entry, code) || !r.U32(entry + 6, size) || !r.U32(entry + 10, nameLength) ||
            !r.Fits(entry + kFieldEntryHead, nameLength))
            return Fail(TRemoteDecodeStatus::BadFields,
                        QStringLiteral("field %1 does not fit the %2-byte record").arg(i).arg(r.Size()));
        if (nameLength % 2 != 0)
            return Fail(TRemoteDecodeStatus::BadFields,
                        QStringLiteral("field %1 has a name of odd byte length %2").arg(i).arg(nameLength));
        TRemoteFieldEntry f;
        f.Name = Utf16Le(r.Slice(entry + kFieldEntryHead, nameLength)).trimmed();
        f.Type = RemoteFieldType(code);
        f.Size = RemoteFieldSize(f.Type, size);
        if (f.Name.isEmpty())
            return Fail(TRemoteDecodeStatus::BadFields, QStringLiteral("field %1 has no name").arg(i));
        for (const TRemoteFieldEntry& other : out.Fields)
            if (other.Name.compare(f.Name, Qt::CaseInsensitive) == 0)
                return Fail(TRemoteDecodeStatus::BadFields,
                            QStringLiteral("field name '%1' appears twice").arg(f.Name));
        out.Fields.push_back(std::move(f));
        entry += kFieldEntryHead + nameLength;
    }
    out.HasFields = true;
    return {};
}

TRemoteDecodeResult DecodeColumns(const Reader& r, qint64 offset, qint32 count, TRemoteResultData& out) {
    if (static_cast<size_t>(count) > out.Fields.size())
        return Fail(TRemoteDecodeStatus::BadColumns,
                    QStringLiteral("%1 column blocks for %2 fields").arg(count).arg(out.Fields.size()));
    qint64 block = offset;
    for (qint32 k = 0; k < count; ++k) {
        quint16 index = 0;
        quint32 n = 0, dataSize = 0;
        if (!r.U16(block, index) || !r.U32(block + 2, n) || !r.U32(block + 6, dataSize) ||
            !r.Fits(block, kColumnHead + static_cast<qint64>(dataSize)))
            return Fail(TRemoteDecodeStatus::BadColumns,
                        QStringLiteral("column block %1 does not fit the %2-byte record").arg(k).arg(r.Size()));
        const qint64 blockEnd = block + kColumnHead + dataSize;
        if (static_cast<qint64>(n) > static_cast<qint64>(dataSize) / 4)
            return Fail(TRemoteDecodeStatus::BadColumns,
                        QStringLiteral("column block %1 claims %2 values in %3 bytes").arg(k).arg(n).arg(dataSize));
        TRemoteColumn column;
        column.FieldIndex = index;
        column.Values.reserve(n);
        qint64 value = block + kColumnHead + 4 * static_cast<qint64>(n);
        for (quint32 i = 0; i < n; ++i) {
            quint32 length = 0;
            r.U32(block + kColumnHead + 4 * static_cast<qint64>(i), length);
            if (static_cast<qint64>(length) > blockEnd - value)
                return Fail(TRemoteDecodeStatus::BadColumns,
                            QStringLiteral("value %1 of column block %2 overruns its block").arg(i).arg(k));
            column.Values.push_back(r.Slice(value, length));
            value += length;
        }
        out.Columns.push_back(std::move(column));
        block = blockEnd;
    }
    out.HasColumns = true;
    return {};
}

QDateTime DayZero() { return QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC); }

}  // namespace

TFieldType RemoteFieldType(quint8 code) {
    switch (code) {
    case 0: return ftString;
    case 1: return ftWideString;
    case 3: return ftDate;
    case 4: return ftDateTime;
    case 5: return ftFloat;
    case 7: return ftBlob;
    case 8: return ftBoolean;
    case 9: return ftInteger;
    case 10: return ftLargeint;
    case 12: return ftWord;
    case 13: return ftSmallint;
    case 14: return ftCurrency;
    case 19: return ftGuid;
    case 21: return ftBCD;
    case 23: return ftFMTBcd;
    default: return ftUnknown;
    }
}

int RemoteFieldSize(TFieldType type, quint32 size) {
    if (type == ftWideString && size < 30) return static_cast<int>(2 * size + 2);
    // Sizes beyond what an int holds are no real widths; keep them in range.
    return size > 0x7fffffffu ? 0x7fffffff : static_cast<int>(size);
}

TRemoteDecodeResult DecodeRemoteResult(QByteArrayView bytes, TRemoteResultData& out) {
    out = {};
    const Reader r(bytes);
    if (r.Size() < kHeaderSize)
        return Fail(TRemoteDecodeStatus::BadHeader,
                    QStringLiteral("result record of %1 bytes is shorter than its header").arg(r.Size()));
    quint32 fieldOffset = 0, columnOffset = 0, rawCount = 0;
    r.U32(8, fieldOffset);
    r.U32(32, columnOffset);
    r.U32(40, rawCount);
    const auto columnCount = static_cast<qint32>(rawCount);
    if (fieldOffset != 0 && !r.Fits(fieldOffset, 1))
        return Fail(
            TRemoteDecodeStatus::BadHeader,
            QStringLiteral("field block offset %1 lies outside the %2-byte record").arg(fieldOffset).arg(r.Size()));
    if (fieldOffset == 0) return {};

    TRemoteDecodeResult fields = DecodeFields(r, fieldOffset, out);
    if (fields.Status != TRemoteDecodeStatus::Ok) {
        out = {};
        return fields;
    }
    if (columnOffset == 0 || columnCount <= 0) return {};
    TRemoteDecodeResult columns = DecodeColumns(r, columnOffset, columnCount, out);
    if (columns.Status != TRemoteDecodeStatus::Ok) {
        out.Columns.clear();
        out.HasColumns = false;
    }
    return columns;
}

QVariant DecodeRemoteValue(TFieldType type, QByteArrayView bytes) {
    const qsizetype n = bytes.size();
    const char* p = bytes.data();
    switch (type) {
    case ftString: return QVariant(AnsiDecode(p, n));
    case ftWideString: return QVariant(Utf16Le(bytes));
    case ftSmallint: return QVariant(n < 1 ? 0 : static_cast<int>(static_cast<quint8>(p[0])));
    case ftInteger:
        if (n < 4) return {};
        return QVariant(qFromLittleEndian<qint32>(p));
    case ftWord: return QVariant(n < 2 ? 0 : static_cast<int>(qFromLittleEndian<quint16>(p)));
    case ftBoolean: return QVariant(n >= 1 && p[0] != 0);
    case ftFloat:
    case ftFMTBcd: {
        if (n < 8) return QVariant(0.0);
        const quint64 bits = qFromLittleEndian<quint64>(p);
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        // NaN and infinities are no values a field can hold.
        if (!std::isfinite(d)) return {};
        return QVariant(d);
    }
    case ftCurrency:
    case ftBCD:
        if (n < 8) return QVariant(0.0);
        return QVariant(static_cast<double>(qFromLittleEndian<qint64>(p)) / 10000.0);
    case ftDate:
    case ftTime:
    case ftDateTime: {
        if (n < 9) return QVariant(DayZero());
        const int year = qFromLittleEndian<quint16>(p);
        const int msec = qFromLittleEndian<quint16>(p + 2);
        const QDate date(year, static_cast<quint8>(p[4]), static_cast<quint8>(p[5]));
        const QTime time(static_cast<quint8>(p[6]), static_cast<quint8>(p[7]), static_cast<quint8>(p[8]), msec);
        if (!date.isValid() || !time.isValid() || year < 1) return QVariant(DayZero());
        return QVariant(QDateTime(date, time, Qt::UTC));
    }
    case ftBlob: return QVariant(QByteArray(p, n));
    case ftLargeint:
        if (n < 8) return QVariant(static_cast<qlonglong>(0));
        return QVariant(static_cast<qlonglong>(qFromLittleEndian<qint64>(p)));
    default: return {};
    }
}
