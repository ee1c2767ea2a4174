#pragma once
// The segment block of a serial element: a 16-byte head and the segments, in display
// order (left to right). Templates keep it as "_"-variant Base64 text in the element's
// ProductSerialSetting.
//
//   offset  type      field
//   0       uint32    Version   1
//   4       uint32    HeadSize  16
//   8       uint32    DataSize  Count x 683
//   12      uint32    Count     number of segments
//   16      683 x n   segments (SerialSegment.h)
//
// A block read from outside is used only when its head says version 1 and head size
// 16, its data size is Count x 683, its length is exactly 16 + data size and it holds
// 1 to MaxCount segments; anything else is damage, and the reason is given.
#include "elements/kinds/serial/segments/SerialSegment.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>
#include <utility>

class TSerialSettingBlock {
public:
    static constexpr std::uint32_t Version = 1;
    static constexpr qsizetype HeadSize = 16;
    static constexpr qsizetype OffVersion = 0;
    static constexpr qsizetype OffHeadSize = 4;
    static constexpr qsizetype OffDataSize = 8;
    static constexpr qsizetype OffCount = 12;
    // The designer asks before it makes more than 100 segments; a thousand or more is
    // no serial number anyone composes.
    static constexpr int MaxCount = 999;

    // No segments (the element then shows an empty text).
    TSerialSettingBlock() = default;

    // The block in the bytes, or nothing with the reason in why.
    static std::optional<TSerialSettingBlock> FromBytes(const QByteArray& bytes, QString* why = nullptr);
    // The same for the stored text; an empty text is no block without a reason.
    static std::optional<TSerialSettingBlock> FromSafeBase64(const QString& text, QString* why = nullptr);

    // Head and segments; empty for a block without segments.
    const QByteArray& Bytes() const { return bytes_; }
    // The stored text of Bytes(); empty without segments.
    QString ToSafeBase64() const;

    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    // Segment i, or a zero segment when i is outside the block.
    TSerialSegment Segment(int index) const;
    // Stores the segment at i when 0 <= i < Count; false otherwise.
    bool SetSegment(int index, const TSerialSegment& segment);
    // A block of count segments: the first ones kept, new ones zero. A count of 0 or
    // less leaves no segments; more than MaxCount is refused (false, nothing changed).
    bool Resize(int count);

private:
    explicit TSerialSettingBlock(QByteArray bytes) : bytes_(std::move(bytes)) {}
    void WriteHead(int count);

    QByteArray bytes_;
};
