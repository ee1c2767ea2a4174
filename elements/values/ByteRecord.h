#pragma once
// A record kept as little-endian bytes at fixed offsets: the stored formats (print
// items and the records inside them) are read and written field by field through
// these accessors, never through packed structs. An access outside the buffer throws
// std::out_of_range; readers of stored bytes check sizes before they get here.
#include "elements/values/RectValue.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

class TByteRecord {
public:
    TByteRecord() = default;
    // size zero bytes.
    explicit TByteRecord(qsizetype size);
    explicit TByteRecord(QByteArray bytes);

    qsizetype Size() const { return bytes_.size(); }
    const QByteArray& Bytes() const { return bytes_; }
    const char* Data() const { return bytes_.constData(); }
    // Grows with zero bytes or cuts.
    void Resize(qsizetype size);
    // Sets count bytes from offset to zero.
    void Zero(qsizetype offset, qsizetype count);

    std::uint8_t U8(qsizetype offset) const;
    std::int8_t I8(qsizetype offset) const;
    std::int16_t I16(qsizetype offset) const;
    std::uint16_t U16(qsizetype offset) const;
    std::int32_t I32(qsizetype offset) const;
    std::uint32_t U32(qsizetype offset) const;
    std::int64_t I64(qsizetype offset) const;
    double F64(qsizetype offset) const;
    TRect Rect(qsizetype offset) const;
    QByteArray Raw(qsizetype offset, qsizetype count) const;

    void SetU8(qsizetype offset, std::uint8_t v);
    void SetI8(qsizetype offset, std::int8_t v);
    void SetI16(qsizetype offset, std::int16_t v);
    void SetU16(qsizetype offset, std::uint16_t v);
    void SetI32(qsizetype offset, std::int32_t v);
    void SetU32(qsizetype offset, std::uint32_t v);
    void SetI64(qsizetype offset, std::int64_t v);
    void SetF64(qsizetype offset, double v);
    void SetRect(qsizetype offset, const TRect& r);
    void SetRaw(qsizetype offset, const QByteArray& bytes);

    // Short strings: one length byte and up to capacity bytes of ANSI text. Reading
    // takes at most capacity bytes whatever the length byte says; writing cuts the
    // text on a character boundary and zero-fills the rest of the field.
    QString ShortString(qsizetype offset, int capacity) const;
    QByteArray ShortStringBytes(qsizetype offset, int capacity) const;
    void SetShortString(qsizetype offset, int capacity, const QString& text);
    void SetShortStringBytes(qsizetype offset, int capacity, const QByteArray& ansi);

protected:
    void Check(qsizetype offset, qsizetype width) const;
    QByteArray bytes_;
};
