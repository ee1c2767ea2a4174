#pragma once
// TPrintBlock: the print items of one page in one buffer, as the renderer draws them,
// the last-print file keeps them and the print history stores them behind a page head.
// Little-endian, no gaps:
//
//   head (36 bytes)                      directory entry (36 bytes, one per item)
//   off  width  field                    off  width  field
//   0    4      TotalSize                0    4      ItemSize (HeaderSize + DataSize)
//   4    8      CreatedAt (day count)    4    32     reserved
//   12   2      VersionMajor (1)
//   14   2      VersionMinor (0)
//   16   4      ItemCount
//   20   16     reserved
//
// Items follow the directory: item 0 at 36 + 36 x ItemCount, each next one right after
// the previous item's HeaderSize + DataSize bytes. The directory is written for older
// readers but never consulted. A block whose ItemCount is 0 is empty.
//
// Stored blocks come from files and database rows, so nothing trusts them: every walk
// checks the head and each item against the buffer and refuses a block that disagrees
// with itself (item sizes that do not add up to TotalSize, a count the buffer cannot
// hold) before it reads or changes a single item.
#include "elements/printitems/PrintItem.h"
#include "elements/values/ByteRecord.h"
#include "elements/values/DelphiValues.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

// The print items of a page, owned by the list.
using TPrintItemList = std::vector<std::unique_ptr<TPrintItem>>;

struct TPrintBlockHead {
    static constexpr qsizetype Size = 36;
    static constexpr qsizetype OffTotalSize = 0;
    static constexpr qsizetype OffCreatedAt = 4;
    static constexpr qsizetype OffVersionMajor = 12;
    static constexpr qsizetype OffVersionMinor = 14;
    static constexpr qsizetype OffItemCount = 16;
};

struct TPrintBlockEntry {
    static constexpr qsizetype Size = 36;
    static constexpr qsizetype OffItemSize = 0;
};

class TPrintBlock : public TByteRecord {
public:
    // The largest block the program reads or builds.
    static constexpr qsizetype MaxSize = 0x7FFFFFFF;

    // ---- Building and reading -----------------------------------------------------------
    // Copies of the items in list order behind a head dated createdAt; the block keeps
    // which of them are secret. Nothing for an empty list, a missing item, an item whose
    // sizes disagree with its buffer, or a total beyond MaxSize.
    static std::unique_ptr<TPrintBlock> Pack(const TPrintItemList& items, TDateTime createdAt,
                                             QString* error = nullptr);
    // The TotalSize of the block that starts at data after checking the whole block
    // against available bytes (which may hold more after it); -1 with the reason in
    // error when it is refused.
    static qsizetype StoredSize(const char* data, qsizetype available, QString* error = nullptr);
    // A copy of the TotalSize bytes of the block at data; nullptr when refused.
    static std::unique_ptr<TPrintBlock> FromBytes(const char* data, qsizetype available, QString* error = nullptr);
    // A block that is exactly bytes; nullptr when refused or when bytes run on after it.
    static std::unique_ptr<TPrintBlock> FromBytes(const QByteArray& bytes, QString* error = nullptr);

    // ---- Head ---------------------------------------------------------------------------
    std::int32_t TotalSize() const { return I32(TPrintBlockHead::OffTotalSize); }
    TDateTime CreatedAt() const { return F64(TPrintBlockHead::OffCreatedAt); }
    std::int16_t VersionMajor() const { return I16(TPrintBlockHead::OffVersionMajor); }
    std::int16_t VersionMinor() const { return I16(TPrintBlockHead::OffVersionMinor); }
    std::int32_t ItemCount() const { return I32(TPrintBlockHead::OffItemCount); }
    // Directory entry i's ItemSize (0 <= i < ItemCount).
    std::int32_t EntryItemSize(qsizetype index) const;

    // ---- Walking ------------------------------------------------------------------------
    // The head and every item agree with the buffer (see above).
    bool IsConsistent(QString* error = nullptr) const;
    // The offset of every item in order; false (offsets cleared) when the block is
    // refused. An empty block gives true and no offsets.
    bool ItemOffsets(std::vector<qsizetype>& offsets, QString* error = nullptr) const;
    // Copies of every item in order, the secret ones marked so; an empty list when the
    // block is refused.
    TPrintItemList Items(QString* error = nullptr) const;

    // ---- Secret items -------------------------------------------------------------------
    // The positions of the items that were secret when the block was packed (kept beside
    // the bytes, like the highlight word; a block read from bytes has none). The bytes
    // hold their characters, so the printed page shows them; StoredBytes masks them.
    const std::vector<int>& SecretItems() const { return secretItems_; }
    bool HasSecretItems() const { return !secretItems_.empty(); }
    // The bytes a copy kept for later holds: Bytes(), with every character of each secret
    // text item replaced by "*" (sizes and directory following the masked texts). Empty
    // (with the reason in error) when the block disagrees with itself.
    QByteArray StoredBytes(QString* error = nullptr) const;

    // ---- Highlight word -----------------------------------------------------------------
    // The word the view marks in items whose Highlight byte is set. It lives beside the
    // bytes: the item field that once referred to it stays zero, and a stored or saved
    // block carries no word.
    const QString& HighlightWord() const { return highlightWord_; }
    void SetHighlightWord(const QString& word) { highlightWord_ = word; }

private:
    explicit TPrintBlock(QByteArray bytes) : TByteRecord(std::move(bytes)) {}
    static bool Walk(const char* data, qsizetype available, std::vector<qsizetype>* offsets, QString* error);
    bool ItemOffsetsIn(std::vector<qsizetype>* offsets, QString* error) const;

    QString highlightWord_;
    std::vector<int> secretItems_;  // ascending
};
