/*
 * Checks, edits and converts the byte block that holds a serial element's segments. Stored text
 * goes through FromSafeBase64 to FromBytes, which compares head and length before it makes a
 * block; ToSafeBase64 goes the other way. The whole state is one byte array, and Count reads the
 * head in it on each call, so Resize has to rewrite the head after laying out the segments.
 * Segment hands out a copy, so a changed segment must be put back with SetSegment.
 */
#include "elements/kinds/serial/segments/SerialSettingBlock.h"

#include "elements/values/ByteRecord.h"
#include "foundation/encoding/Base64.h"

#include <algorithm>

namespace {

void Say(QString* why, const QString& text) {
    if (why) *why = text;
}

}  // namespace

std::optional<TSerialSettingBlock> TSerialSettingBlock::FromBytes(const QByteArray& bytes, QString* why) {
    if (bytes.size() < HeadSize) {
        Say(why, QStringLiteral("流水号设置只有 %1 字节, 不足 %2 字节的头部").arg(bytes.size()).arg(HeadSize));
        return std::nullopt;
    }
    const TByteRecord head(bytes.left(HeadSize));
    const std::uint32_t version = head.U32(OffVersion);
    const std::uint32_t headSize = head.U32(OffHeadSize);
    const std::uint32_t dataSize = head.U32(OffDataSize);
    const std::uint32_t count = head.U32(OffCount);
    if (version != Version || headSize != HeadSize) {
        Say(why, QStringLiteral("流水号设置的头部无效 (版本 %1, 头部 %2 字节)").arg(version).arg(headSize));
        return std::nullopt;
    }
    if (count < 1 || count > static_cast<std::uint32_t>(MaxCount)) {
        Say(why, QStringLiteral("流水号设置的组成部分数量 %1 无效 (允许 1 到 %2)").arg(count).arg(MaxCount));
        return std::nullopt;
    }
    // 64-bit products: a damaged count cannot wrap the comparison.
    const qint64 expectedData = qint64{count} * TSerialSegment::Size;
    // Both the recorded and the real length must fit the count: three segments need a DataSize of
    // 3 x 683 = 2049 and 2065 bytes in all.
    if (qint64{dataSize} != expectedData || bytes.size() != HeadSize + expectedData) {
        Say(why, QStringLiteral("流水号设置的长度不符: %1 字节, 头部记载 %2 个组成部分共 %3 字节")
                     .arg(bytes.size())
                     .arg(count)
                     .arg(dataSize));
        return std::nullopt;
    }
    return TSerialSettingBlock(bytes);
}

std::optional<TSerialSettingBlock> TSerialSettingBlock::FromSafeBase64(const QString& text, QString* why) {
    if (text.trimmed().isEmpty()) {
        // Clears the reason, so a caller can tell a blank text from a damaged one.
        Say(why, QString());
        return std::nullopt;
    }
    return FromBytes(Base64DecodeBytes(text.toLatin1(), TBase64Alphabet::Safe), why);
}

QString TSerialSettingBlock::ToSafeBase64() const {
    if (bytes_.isEmpty()) return {};
    return QString::fromLatin1(Base64EncodeBytes(bytes_, TBase64Alphabet::Safe));
}

int TSerialSettingBlock::Count() const {
    // A block without segments has no bytes at all, so there is no head to read.
    if (bytes_.size() < HeadSize) return 0;
    return static_cast<int>(TByteRecord(bytes_.left(HeadSize)).U32(OffCount));
}

TSerialSegment TSerialSettingBlock::Segment(int index) const {
    if (index < 0 || index >= Count()) return {};
    // The result can be dereferenced unchecked because the slice is exactly Size bytes: FromBytes
    // and Resize keep the length at HeadSize + Count x Size, and index is below Count here.
    return *TSerialSegment::FromBytes(
        bytes_.mid(HeadSize + qsizetype{index} * TSerialSegment::Size, TSerialSegment::Size));
}

bool TSerialSettingBlock::SetSegment(int index, const TSerialSegment& segment) {
    if (index < 0 || index >= Count()) return false;
    bytes_.replace(HeadSize + qsizetype{index} * TSerialSegment::Size, TSerialSegment::Size, segment.Bytes());
    return true;
}

bool TSerialSettingBlock::Resize(int count) {
    if (count > MaxCount) return false;
    if (count <= 0) {
        bytes_.clear();
        return true;
    }
    const qsizetype size = HeadSize + qsizetype{count} * TSerialSegment::Size;
    QByteArray grown(size, '\0');
    // Going from 2 segments to 3 copies 1382 bytes and leaves the last 683 zero; going from 2 to 1
    // copies only 699. The old head is copied along and then replaced by WriteHead.
    const qsizetype keep = std::min(size, bytes_.size());
    grown.replace(0, keep, bytes_.left(keep));
    bytes_ = std::move(grown);
    WriteHead(count);
    return true;
}

// Expects bytes_ to have its new size already, because it overwrites the first HeadSize bytes in
// place.
void TSerialSettingBlock::WriteHead(int count) {
    TByteRecord head(HeadSize);
    head.SetU32(OffVersion, Version);
    head.SetU32(OffHeadSize, HeadSize);
    head.SetU32(OffDataSize, static_cast<std::uint32_t>(qsizetype{count} * TSerialSegment::Size));
    head.SetU32(OffCount, static_cast<std::uint32_t>(count));
    bytes_.replace(0, HeadSize, head.Bytes());
}
