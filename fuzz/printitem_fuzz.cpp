// Arbitrary bytes as a run of stored print items: the decoder must refuse every item
// whose sizes disagree with the buffer and never read past its end, and every reader
// of a decoded item must stay inside it.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target printitem_fuzz
//   build-fuzz/fuzz/printitem_fuzz fuzz/corpus/printitem -max_total_time=60
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* p = reinterpret_cast<const char*>(data);
    auto left = static_cast<qsizetype>(size);
    while (left > 0) {
        const qsizetype itemSize = TPrintItem::StoredSize(p, left);
        auto item = TPrintItem::FromBytes(p, left);
        if (!item) {
            if (itemSize != -1) std::abort();
            break;
        }
        if (itemSize < TPrintItem::FixedSize || itemSize > left || item->Size() != itemSize) std::abort();
        if (!item->IsConsistent() || item->StoredBytes().size() != itemSize) std::abort();

        (void)item->FontName();
        (void)item->PlacedRect();
        (void)item->ControlRect();
        const QString text = GetPrintItemText(*item);
        if (text.size() > (item->DataSize() + 1) / 2) std::abort();  // an odd last byte reads as a unit
        (void)GetPrintItemLine(*item);
        (void)GetPrintItemShape(*item);
        if (auto key = GetPrintItemKey(*item); key && key->size() > PrintItemKeyCapacity) std::abort();

        p += itemSize;
        left -= itemSize;
    }
    return 0;
}
