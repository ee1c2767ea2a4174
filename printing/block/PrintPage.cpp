/*
 * Joins a page head and a print block into one byte string and splits such a string again. No page
 * length is stored: reading derives the head size from the head's own flags, starts the block
 * right there and requires the block to end with the data. Sizes and numbers are checked on the
 * raw bytes before anything is copied into objects. A refusal comes back as -1, nullptr or empty
 * bytes, with the reason in error if the caller passed one.
 */
#include "printing/block/PrintPage.h"

#include <bit>
#include <cmath>
#include <cstring>

namespace {

// Assembles the value byte by byte, so neither host byte order nor alignment matters: 3A 01 00 00
// gives 314. The cast to uint8 stops a signed char above 7F from spreading its sign into the
// higher bytes.
std::uint32_t LoadU32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return v;
}

std::uint64_t LoadU64(const char* p) {
    return static_cast<std::uint64_t>(LoadU32(p)) | (static_cast<std::uint64_t>(LoadU32(p + 4)) << 32);
}

std::int16_t LoadI16(const char* p) {
    return static_cast<std::int16_t>(
        static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | (static_cast<std::uint8_t>(p[1]) << 8)));
}

// Returns -1 so that StoredSize can set the reason and leave in one statement.
qsizetype Refuse(QString* error, const QString& text) {
    if (error) *error = text;
    return -1;
}

}  // namespace

TPrintPageHead::TPrintPageHead() : TByteRecord(FullSize) {
    SetI32(OffHeaderSize, static_cast<std::int32_t>(FullSize));
    // A nonzero flag marks the full layout; with both at 0 StoredSize would take this head for a
    // 158-byte one.
    SetI16(OffOffsetFlagX, 1);
    SetI16(OffOffsetFlagY, 1);
}

float TPrintPageHead::F32(qsizetype offset) const { return std::bit_cast<float>(U32(offset)); }

void TPrintPageHead::SetF32(qsizetype offset, float v) { SetU32(offset, std::bit_cast<std::uint32_t>(v)); }

qsizetype TPrintPageHead::StoredSize(const char* data, qsizetype available, QString* error) {
    // The shortest head already covers the flags and both scales, which end at byte 150, so the
    // reads below stay inside the data.
    if (!data || available < LegacySize)
        return Refuse(error, QStringLiteral("print page: %1 bytes, fewer than the %2 of the shortest head")
                                 .arg(available < 0 ? 0 : available)
                                 .arg(LegacySize));
    // One nonzero flag is enough for a full head, so 200 bytes with only OffsetFlagX set are
    // refused for being under 314.
    const bool legacy = LoadI16(data + OffOffsetFlagX) == 0 && LoadI16(data + OffOffsetFlagY) == 0;
    const qsizetype size = legacy ? LegacySize : FullSize;
    if (available < size)
        return Refuse(error,
                      QStringLiteral("print page: %1 bytes, fewer than its %2-byte head").arg(available).arg(size));
    if (!legacy) {
        const auto header = static_cast<std::int32_t>(LoadU32(data + OffHeaderSize));
        if (header != FullSize)
            return Refuse(error, QStringLiteral("print page: head size %1, expected %2").arg(header).arg(FullSize));
    }
    for (const qsizetype off : {OffScaleX, OffScaleY}) {
        if (!std::isfinite(std::bit_cast<float>(LoadU32(data + off))))
            return Refuse(error, QStringLiteral("print page: the scale at offset %1 is not a number").arg(off));
    }
    // In a 158-byte head these fields would reach past its end into the block, so they are checked
    // only in a full one.
    if (!legacy) {
        for (const qsizetype off : {OffOffsetXMm, OffOffsetYMm, OffPaperWidthMm, OffPaperHeightMm}) {
            if (!std::isfinite(std::bit_cast<double>(LoadU64(data + off))))
                return Refuse(error, QStringLiteral("print page: the value at offset %1 is not a number").arg(off));
        }
    }
    return size;
}

std::unique_ptr<TPrintPageHead> TPrintPageHead::FromBytes(const char* data, qsizetype available, QString* error) {
    const qsizetype size = StoredSize(data, available, error);
    if (size < 0) return nullptr;
    // Plain new, because the constructor is private and make_unique cannot call it.
    return std::unique_ptr<TPrintPageHead>(new TPrintPageHead(QByteArray(data, size)));
}

QByteArray TPrintPage::Bytes() const {
    QByteArray bytes;
    bytes.reserve(head_.Size() + block_.Size());
    bytes.append(head_.Bytes());
    bytes.append(block_.Bytes());
    return bytes;
}

QByteArray TPrintPage::StoredBytes(QString* error) const {
    const QByteArray block = block_.StoredBytes(error);
    // Even a block without items has a 36-byte head, so empty bytes can only mean a refusal; the
    // page head is then not returned alone.
    if (block.isEmpty()) return {};
    return head_.Bytes() + block;
}

std::unique_ptr<TPrintPage> TPrintPage::FromBytes(const QByteArray& bytes, QString* error) {
    auto head = TPrintPageHead::FromBytes(bytes.constData(), bytes.size(), error);
    if (!head) return nullptr;
    const qsizetype at = head->Size();
    // Kept apart from error so that the message can name the block's offset in the page.
    QString blockError;
    const qsizetype blockSize = TPrintBlock::StoredSize(bytes.constData() + at, bytes.size() - at, &blockError);
    if (blockSize < 0) {
        if (error) *error = QStringLiteral("print page: block at offset %1: %2").arg(at).arg(blockError);
        return nullptr;
    }
    // A 314-byte head and a 500-byte block need exactly 814 bytes; 815 are refused.
    if (at + blockSize != bytes.size()) {
        if (error)
            *error = QStringLiteral("print page: %1 bytes, but its head and block make %2")
                         .arg(bytes.size())
                         .arg(at + blockSize);
        return nullptr;
    }
    auto block = TPrintBlock::FromBytes(bytes.constData() + at, blockSize, error);
    if (!block) return nullptr;
    return std::make_unique<TPrintPage>(std::move(*head), std::move(*block));
}
