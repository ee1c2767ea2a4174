/*
 * Handles print items in two forms: lists of owned TPrintItem objects, which are repeated and
 * reordered, and packed blocks, whose fields are edited in place at byte offsets. Packing turns
 * the first form into the second, so repeating and reordering must come before it to show in the
 * block. The functions that walk a block take their offsets from ItemOffsets, which refuses a bad
 * block before the first write. Their edits only overwrite fixed-width fields, so the offsets stay
 * valid for the whole loop.
 */
#include "printing/block/PrintBlockRoutines.h"

#include <QDateTime>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Truncation toward zero into the 32-bit range the records store.
std::int32_t TruncToInt32(double v) {
    // Converting a NaN or out-of-range double to an integer is undefined in C++, so those values
    // are handled before the cast. -2.7 gives -2, 3e9 gives 2147483647.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (v <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(std::trunc(v));
}

std::int32_t ClampToInt32(qint64 v) {
    if (v > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (v < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(v);
}

// A missing item counts as neither, so callers may pass empty list slots.
bool IsTextOrBarcode(const std::unique_ptr<TPrintItem>& item) {
    return item && (item->Kind() == pikText || item->Kind() == pikBarcode);
}

}  // namespace

std::unique_ptr<TPrintBlock> PackPrintBlock(const TPrintItemList& items) {
    return PackPrintBlock(items, DateTimeOfQDateTime(QDateTime::currentDateTime()));
}

std::unique_ptr<TPrintBlock> PackPrintBlock(const TPrintItemList& items, TDateTime createdAt) {
    return TPrintBlock::Pack(items, createdAt);
}

std::unique_ptr<TPrintBlock> CopyPrintBlock(const TPrintBlock* block) {
    if (!block || !block->IsConsistent()) return nullptr;
    // Copying the object rather than its bytes keeps the highlight word and secret marks, which
    // live beside the bytes.
    return std::make_unique<TPrintBlock>(*block);
}

bool RepeatPrintItems(const TPrintItemList& source, TPrintItemList& target, int copies, int stepY) {
    if (copies <= 0) return true;
    // All items are checked before any copy is made, so a refusal leaves target as it was.
    for (const auto& item : source)
        if (!item || !item->IsConsistent()) return false;
    // Source may be target: take its size before anything is appended.
    const std::size_t count = source.size();
    // Copies gather in their own list because appending to target while reading source could
    // reallocate the very vector being read when both are the same.
    TPrintItemList copiesList;
    copiesList.reserve(count * static_cast<std::size_t>(copies));
    for (int k = 1; k <= copies; ++k) {
        // Widened before multiplying, since k x stepY can exceed 32 bits.
        const qint64 shift = static_cast<qint64>(k) * stepY;
        for (std::size_t i = 0; i < count; ++i) {
            auto copy = TPrintItem::FromBytes(source[i]->StoredBytes());
            copy->SetSecret(source[i]->IsSecret());  // a copy of a password stays one
            TRect r = copy->PlacedRect();
            r.Top = ClampToInt32(r.Top + shift);
            r.Bottom = ClampToInt32(r.Bottom + shift);
            copy->SetPlacedRect(r);
            copiesList.push_back(std::move(copy));
        }
    }
    for (auto& copy : copiesList) target.push_back(std::move(copy));
    return true;
}

bool MoveTextAndBarcodeItemsLast(TPrintItemList& items) {
    TPrintItemList moved;
    // Walking from the back keeps the indexes still to be visited valid after each erase, and
    // gives the reversed order: T1 P B1 L T2 becomes P L T2 B1 T1.
    for (std::size_t i = items.size(); i-- > 0;) {
        if (!IsTextOrBarcode(items[i])) continue;
        moved.push_back(std::move(items[i]));
        items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (auto& item : moved) items.push_back(std::move(item));
    return true;
}

bool ScalePrintBlock(TPrintBlock* block, double xFactor, double yFactor) {
    if (!block || !std::isfinite(xFactor) || !std::isfinite(yFactor)) return false;
    std::vector<qsizetype> offsets;
    if (!block->ItemOffsets(offsets)) return false;
    // Tested after the walk, so a refused block gives false even with a factor of 0.
    if (xFactor == 0.0 || yFactor == 0.0) return true;
    for (const qsizetype off : offsets) {
        const TRect r = block->Rect(off + TPrintItem::OffPlacedRect);
        TRect s;
        s.Left = TruncToInt32(r.Left * xFactor);
        // The size is scaled from the truncated left, not from the old right. With factor 1.5,
        // Left 15 and Right 26 give 22 and trunc(16.5 + 22) = 38, where 26 x 1.5 would be 39. The
        // cast to double keeps Right - Left from overflowing.
        s.Right = TruncToInt32((static_cast<double>(r.Right) - r.Left) * xFactor + s.Left);
        s.Top = TruncToInt32(r.Top * yFactor);
        s.Bottom = TruncToInt32((static_cast<double>(r.Bottom) - r.Top) * yFactor + s.Top);
        block->SetRect(off + TPrintItem::OffPlacedRect, s);
    }
    return true;
}

bool PrintBlockHasItems(const TPrintBlock* block, int test) {
    if (!block || test < pbtColouredText || test > pbtStretchedPicture) return false;
    std::vector<qsizetype> offsets;
    if (!block->ItemOffsets(offsets)) return false;
    for (const qsizetype off : offsets) {
        const std::int32_t kind = block->I32(off + TPrintItem::OffKind);
        switch (test) {
        case pbtColouredText:
            if (kind == pikText && block->I32(off + TPrintItem::OffFontColor) != 0) return true;
            break;
        case pbtRotatedText:
            if (kind == pikText && block->U8(off + TPrintItem::OffRotated) != 0 &&
                block->I32(off + TPrintItem::OffAngle) != 0)
                return true;
            break;
        case pbtStretchedPicture:
            if (kind == pikPicture && block->U8(off + TPrintItem::OffStretch) != 0) return true;
            break;
        }
    }
    return false;
}

bool PrintBlockContainsText(const TPrintBlock* block, const QString& text) {
    if (!block || text.isEmpty()) return false;
    std::vector<qsizetype> offsets;
    if (!block->ItemOffsets(offsets)) return false;
    for (const qsizetype off : offsets) {
        if (block->I32(off + TPrintItem::OffKind) != pikText) continue;
        // The item is read from its offset with all remaining bytes available, as other items may
        // follow it.
        const auto item = TPrintItem::FromBytes(block->Data() + off, block->Size() - off);
        if (item && GetPrintItemText(*item).contains(text, Qt::CaseSensitive)) return true;
    }
    return false;
}

bool PrepareBlockForView(TPrintBlock* block, bool highlight, const QString& word) {
    if (!block) return false;
    std::vector<qsizetype> offsets;
    if (!block->ItemOffsets(offsets)) return false;
    for (const qsizetype off : offsets) {
        if (block->I32(off + TPrintItem::OffKind) != pikText) continue;
        // Without highlight, a byte that is already set stays set.
        if (highlight) block->SetU8(off + TPrintItem::OffHighlight, 1);
        // Integer division truncates toward zero: 2700 gives 3 and is reset, 3600 gives 4 and
        // stays, -450 gives 0 and is reset too.
        const std::int32_t quarter = block->I32(off + TPrintItem::OffAngle) / 900;
        if (quarter >= 0 && quarter <= 3) {
            block->SetRect(off + TPrintItem::OffPlacedRect, block->Rect(off + TPrintItem::OffControlRect));
            block->SetI32(off + TPrintItem::OffAngle, 0);
        }
        // Must follow the ControlRect copy, which would otherwise overwrite the shift. LineIndex 2
        // moves a Top of 100 to 150.
        if (const int line = block->U8(off + TPrintItem::OffLineIndex); line > 0) {
            TRect r = block->Rect(off + TPrintItem::OffPlacedRect);
            r.Top = ClampToInt32(static_cast<qint64>(r.Top) + line * 25);
            r.Bottom = ClampToInt32(static_cast<qint64>(r.Bottom) + line * 25);
            block->SetRect(off + TPrintItem::OffPlacedRect, r);
        }
    }
    if (highlight) block->SetHighlightWord(word);
    return true;
}
