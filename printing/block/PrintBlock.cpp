/*
 * Packs print items into one contiguous block of bytes and reads such blocks back. The layout is a
 * head, then one size entry for each item, then the items end to end. Walk is the common check:
 * the factories that take bytes, the consistency test and the offset list all go through it before
 * the bytes are used. Which items are secret is kept beside the bytes and not in them, so
 * StoredBytes masks those texts before a block leaves memory for storage.
 */
#include "printing/block/PrintBlock.h"

#include <cstring>

namespace {

// Builds the value byte by byte, lowest first, so neither the machine's byte order nor the
// pointer's alignment matters. Shifting is done unsigned to keep a set top bit well defined.
std::int32_t LoadI32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

std::int16_t LoadI16(const char* p) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::uint8_t>(p[0]) | (static_cast<std::uint8_t>(p[1]) << 8));
    return static_cast<std::int16_t>(v);
}

bool Fail(QString* error, const QString& text) {
    if (error) *error = text;
    return false;
}

}  // namespace

// Checks the block from its head to its last item without reading past `available`, which may be
// larger than the block. With `offsets` it also collects where each item starts; on failure that
// list is left empty, so no partial result can be used.
bool TPrintBlock::Walk(const char* data, qsizetype available, std::vector<qsizetype>* offsets, QString* error) {
    if (offsets) offsets->clear();
    if (!data || available < TPrintBlockHead::Size)
        return Fail(error, QStringLiteral("print block: %1 bytes, fewer than its %2-byte head")
                               .arg(available < 0 ? 0 : available)
                               .arg(TPrintBlockHead::Size));
    const qint64 total = LoadI32(data + TPrintBlockHead::OffTotalSize);
    const qint64 count = LoadI32(data + TPrintBlockHead::OffItemCount);
    const std::int16_t major = LoadI16(data + TPrintBlockHead::OffVersionMajor);
    if (major != 1) return Fail(error, QStringLiteral("print block: unknown format version %1").arg(major));
    if (total < TPrintBlockHead::Size)
        return Fail(error, QStringLiteral("print block: total size %1 is smaller than its head").arg(total));
    if (total > available)
        return Fail(
            error,
            QStringLiteral("print block: total size %1 runs past the %2 bytes available").arg(total).arg(available));
    if (count < 0) return Fail(error, QStringLiteral("print block: negative item count %1").arg(count));
    // Computed in 64 bits, since a count read from the bytes can be close to 2^31 and the product
    // would overflow 32 bits. The comparison with the total also bounds the count before memory is
    // reserved for it.
    const qint64 first = TPrintBlockHead::Size + TPrintBlockEntry::Size * count;
    if (first > total)
        return Fail(error, QStringLiteral("print block: %1 items cannot fit in %2 bytes").arg(count).arg(total));

    if (offsets) offsets->reserve(static_cast<std::size_t>(count));
    qint64 pos = first;
    for (qint64 i = 0; i < count; ++i) {
        QString itemError;
        // The item may use only what is left of the declared total, not of the whole buffer, so it
        // cannot reach into bytes behind the block. A negative size means the item was refused.
        const qsizetype size = TPrintItem::StoredSize(data + pos, static_cast<qsizetype>(total - pos), &itemError);
        if (size < 0) {
            if (offsets) offsets->clear();
            return Fail(error, QStringLiteral("print block: item %1 at offset %2: %3").arg(i).arg(pos).arg(itemError));
        }
        if (offsets) offsets->push_back(static_cast<qsizetype>(pos));
        pos += size;
    }
    // The items must fill the block exactly; a gap after the last one is an error too.
    if (pos != total) {
        if (offsets) offsets->clear();
        return Fail(error,
                    QStringLiteral("print block: its items end at %1, its total size says %2").arg(pos).arg(total));
    }
    return true;
}

// Works in two passes: the first validates the items and adds up their sizes, the second copies
// them into a buffer of exactly that size. An empty list, a null item or an inconsistent one
// yields null.
std::unique_ptr<TPrintBlock> TPrintBlock::Pack(const TPrintItemList& items, TDateTime createdAt, QString* error) {
    if (items.empty()) {
        Fail(error, QStringLiteral("print block: no items to pack"));
        return nullptr;
    }
    qint64 total = TPrintBlockHead::Size + TPrintBlockEntry::Size * static_cast<qint64>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (!items[i] || !items[i]->IsConsistent()) {
            Fail(error, QStringLiteral("print block: item %1 is missing or disagrees with its own sizes").arg(i));
            return nullptr;
        }
        total += TPrintItem::FixedSize + items[i]->DataSize();
        // Checked after every item, so the sum is stopped as soon as it passes the limit.
        if (total > MaxSize) {
            Fail(error, QStringLiteral("print block: the items need more than %1 bytes").arg(MaxSize));
            return nullptr;
        }
    }

    // Zero-filled, so bytes that are not set below have a fixed value.
    QByteArray bytes(static_cast<qsizetype>(total), '\0');
    std::unique_ptr<TPrintBlock> block(new TPrintBlock(std::move(bytes)));
    block->SetI32(TPrintBlockHead::OffTotalSize, static_cast<std::int32_t>(total));
    block->SetF64(TPrintBlockHead::OffCreatedAt, createdAt);
    block->SetI16(TPrintBlockHead::OffVersionMajor, 1);
    block->SetI16(TPrintBlockHead::OffVersionMinor, 0);
    block->SetI32(TPrintBlockHead::OffItemCount, static_cast<std::int32_t>(items.size()));
    // Items start right behind the entry table. With items of 100 and 60 bytes they go to pos and
    // pos + 100, and pos ends 160 further on, at the total.
    qsizetype pos = TPrintBlockHead::Size + TPrintBlockEntry::Size * static_cast<qsizetype>(items.size());
    char* out = block->bytes_.data();
    for (std::size_t i = 0; i < items.size(); ++i) {
        // Remembers the index only; the mark is not written to the bytes, so a block made by
        // FromBytes has none.
        if (items[i]->IsSecret()) block->secretItems_.push_back(static_cast<int>(i));
        const qsizetype size = TPrintItem::FixedSize + items[i]->DataSize();
        block->SetI32(
            TPrintBlockHead::Size + TPrintBlockEntry::Size * static_cast<qsizetype>(i) + TPrintBlockEntry::OffItemSize,
            static_cast<std::int32_t>(size));
        std::memcpy(out + pos, items[i]->Data(), static_cast<std::size_t>(size));
        pos += size;
    }
    return block;
}

qsizetype TPrintBlock::StoredSize(const char* data, qsizetype available, QString* error) {
    if (!Walk(data, available, nullptr, error)) return -1;
    return LoadI32(data + TPrintBlockHead::OffTotalSize);
}

// Accepts extra bytes after the block and copies just the block, so the caller's buffer need not
// outlive it.
std::unique_ptr<TPrintBlock> TPrintBlock::FromBytes(const char* data, qsizetype available, QString* error) {
    const qsizetype size = StoredSize(data, available, error);
    if (size < 0) return nullptr;
    return std::unique_ptr<TPrintBlock>(new TPrintBlock(QByteArray(data, size)));
}

std::unique_ptr<TPrintBlock> TPrintBlock::FromBytes(const QByteArray& bytes, QString* error) {
    const qsizetype size = StoredSize(bytes.constData(), bytes.size(), error);
    if (size < 0) return nullptr;
    // Here the array has to be the block and nothing else, unlike in the overload taking a
    // pointer.
    if (size != bytes.size()) {
        Fail(error, QStringLiteral("print block: %1 bytes given for a block of %2").arg(bytes.size()).arg(size));
        return nullptr;
    }
    return std::unique_ptr<TPrintBlock>(new TPrintBlock(bytes));
}

std::int32_t TPrintBlock::EntryItemSize(qsizetype index) const {
    return I32(TPrintBlockHead::Size + TPrintBlockEntry::Size * index + TPrintBlockEntry::OffItemSize);
}

bool TPrintBlock::IsConsistent(QString* error) const { return ItemOffsetsIn(nullptr, error); }

bool TPrintBlock::ItemOffsets(std::vector<qsizetype>& offsets, QString* error) const {
    return ItemOffsetsIn(&offsets, error);
}

// Walk tolerates trailing bytes, so the equality with the buffer size is tested separately.
bool TPrintBlock::ItemOffsetsIn(std::vector<qsizetype>* offsets, QString* error) const {
    if (!Walk(bytes_.constData(), bytes_.size(), offsets, error)) return false;
    if (TotalSize() != bytes_.size()) {
        if (offsets) offsets->clear();
        return Fail(error,
                    QStringLiteral("print block: total size %1 in a buffer of %2").arg(TotalSize()).arg(bytes_.size()));
    }
    return true;
}

TPrintItemList TPrintBlock::Items(QString* error) const {
    TPrintItemList items;
    std::vector<qsizetype> offsets;
    if (!ItemOffsets(offsets, error)) return items;
    items.reserve(offsets.size());
    // Each item is offered everything up to the block's end and finds its own length, which Walk
    // has already verified.
    for (const qsizetype off : offsets) items.push_back(TPrintItem::FromBytes(Data() + off, Size() - off));
    // Puts back the marks that the bytes do not carry; without this StoredBytes would find nothing
    // to mask.
    for (const int i : secretItems_)
        if (i >= 0 && static_cast<std::size_t>(i) < items.size()) items[static_cast<std::size_t>(i)]->SetSecret(true);
    return items;
}

// Returns the bytes unchanged when no item is marked secret. Otherwise masks rebuilt copies of the
// items, leaving this block as it was for printing. An empty result means failure.
QByteArray TPrintBlock::StoredBytes(QString* error) const {
    if (!IsConsistent(error)) return {};
    if (secretItems_.empty()) return bytes_;
    TPrintItemList items = Items(error);
    for (auto& item : items)
        if (item->IsSecret()) MaskPrintItemText(*item);
    // Packed again with the same date: a masked text may be shorter than the original.
    const std::unique_ptr<TPrintBlock> masked = Pack(items, CreatedAt(), error);
    return masked ? masked->bytes_ : QByteArray();
}
