#include "elements/values/ByteRecord.h"

#include "foundation/encoding/AnsiCodec.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

template <class U>
U LoadLe(const char* p) {
    U v = 0;
    for (std::size_t i = 0; i < sizeof(U); ++i)
        v |= static_cast<U>(static_cast<U>(static_cast<std::uint8_t>(p[i])) << (8 * i));
    return v;
}

template <class U>
void StoreLe(char* p, U v) {
    for (std::size_t i = 0; i < sizeof(U); ++i) p[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

}  // namespace

TByteRecord::TByteRecord(qsizetype size) : bytes_(size < 0 ? 0 : size, '\0') {}

TByteRecord::TByteRecord(QByteArray bytes) : bytes_(std::move(bytes)) {}

void TByteRecord::Resize(qsizetype size) {
    if (size < 0) size = 0;
    const qsizetype old = bytes_.size();
    bytes_.resize(size);
    if (size > old) std::memset(bytes_.data() + old, 0, static_cast<std::size_t>(size - old));
}

void TByteRecord::Check(qsizetype offset, qsizetype width) const {
    if (offset < 0 || width < 0 || offset > bytes_.size() || width > bytes_.size() - offset)
        throw std::out_of_range("byte record access at " + std::to_string(offset) + "+" + std::to_string(width) +
                                " outside " + std::to_string(bytes_.size()) + " bytes");
}

void TByteRecord::Zero(qsizetype offset, qsizetype count) {
    Check(offset, count);
    if (count > 0) std::memset(bytes_.data() + offset, 0, static_cast<std::size_t>(count));
}

std::uint8_t TByteRecord::U8(qsizetype offset) const {
    Check(offset, 1);
    return static_cast<std::uint8_t>(bytes_.at(offset));
}
std::int8_t TByteRecord::I8(qsizetype offset) const { return static_cast<std::int8_t>(U8(offset)); }
std::uint16_t TByteRecord::U16(qsizetype offset) const {
    Check(offset, 2);
    return LoadLe<std::uint16_t>(bytes_.constData() + offset);
}
std::int16_t TByteRecord::I16(qsizetype offset) const { return static_cast<std::int16_t>(U16(offset)); }
std::uint32_t TByteRecord::U32(qsizetype offset) const {
    Check(offset, 4);
    return LoadLe<std::uint32_t>(bytes_.constData() + offset);
}
std::int32_t TByteRecord::I32(qsizetype offset) const { return static_cast<std::int32_t>(U32(offset)); }
std::int64_t TByteRecord::I64(qsizetype offset) const {
    Check(offset, 8);
    return static_cast<std::int64_t>(LoadLe<std::uint64_t>(bytes_.constData() + offset));
}
double TByteRecord::F64(qsizetype offset) const {
    const auto bits = static_cast<std::uint64_t>(I64(offset));
    double d;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}
TRect TByteRecord::Rect(qsizetype offset) const {
    Check(offset, 16);
    return {I32(offset), I32(offset + 4), I32(offset + 8), I32(offset + 12)};
}
QByteArray TByteRecord::Raw(qsizetype offset, qsizetype count) const {
    Check(offset, count);
    return bytes_.mid(offset, count);
}

void TByteRecord::SetU8(qsizetype offset, std::uint8_t v) {
    Check(offset, 1);
    bytes_[offset] = static_cast<char>(v);
}
void TByteRecord::SetI8(qsizetype offset, std::int8_t v) { SetU8(offset, static_cast<std::uint8_t>(v)); }
void TByteRecord::SetU16(qsizetype offset, std::uint16_t v) {
    Check(offset, 2);
    StoreLe(bytes_.data() + offset, v);
}
void TByteRecord::SetI16(qsizetype offset, std::int16_t v) { SetU16(offset, static_cast<std::uint16_t>(v)); }
void TByteRecord::SetU32(qsizetype offset, std::uint32_t v) {
    Check(offset, 4);
    StoreLe(bytes_.data() + offset, v);
}
void TByteRecord::SetI32(qsizetype offset, std::int32_t v) { SetU32(offset, static_cast<std::uint32_t>(v)); }
void TByteRecord::SetI64(qsizetype offset, std::int64_t v) {
    Check(offset, 8);
    StoreLe(bytes_.data() + offset, static_cast<std::uint64_t>(v));
}
void TByteRecord::SetF64(qsizetype offset, double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    SetI64(offset, static_cast<std::int64_t>(bits));
}
void TByteRecord::SetRect(qsizetype offset, const TRect& r) {
    Check(offset, 16);
    SetI32(offset, r.Left);
    SetI32(offset + 4, r.Top);
    SetI32(offset + 8, r.Right);
    SetI32(offset + 12, r.Bottom);
}
void TByteRecord::SetRaw(qsizetype offset, const QByteArray& bytes) {
    Check(offset, bytes.size());
    if (!bytes.isEmpty())
        std::memcpy(bytes_.data() + offset, bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QByteArray TByteRecord::ShortStringBytes(qsizetype offset, int capacity) const {
    Check(offset, 1 + capacity);
    const int length = std::min<int>(U8(offset), capacity);
    return bytes_.mid(offset + 1, length);
}

QString TByteRecord::ShortString(qsizetype offset, int capacity) const {
    return AnsiDecode(ShortStringBytes(offset, capacity));
}

void TByteRecord::SetShortStringBytes(qsizetype offset, int capacity, const QByteArray& ansi) {
    Check(offset, 1 + capacity);
    const QByteArray cut = ansi.left(std::min(capacity, 255));
    Zero(offset, 1 + capacity);
    SetU8(offset, static_cast<std::uint8_t>(cut.size()));
    SetRaw(offset + 1, cut);
}

void TByteRecord::SetShortString(qsizetype offset, int capacity, const QString& text) {
    SetShortStringBytes(offset, capacity, AnsiEncodeCut(text, std::min(capacity, 255)));
}
