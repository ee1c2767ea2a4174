// Arbitrary bytes as a stored print block (a history page's block, LastPrintInfo.dat):
// the reader must refuse every block that disagrees with itself and never read past
// its end, and every routine on an accepted block must stay inside it and keep it
// sound.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target printblock_fuzz
//   build-fuzz/fuzz/printblock_fuzz fuzz/corpus/printblock -max_total_time=60
#include "printing/block/PrintBlock.h"
#include "printing/block/PrintBlockRoutines.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto* p = reinterpret_cast<const char*>(data);
    const auto n = static_cast<qsizetype>(size);
    QString error;
    const qsizetype stored = TPrintBlock::StoredSize(p, n, &error);
    auto block = TPrintBlock::FromBytes(p, n);
    if (!block) {
        Check(stored == -1 && !error.isEmpty());
        return 0;
    }
    Check(stored >= TPrintBlockHead::Size && stored <= n && block->Size() == stored && block->TotalSize() == stored);
    Check(std::memcmp(block->Data(), p, static_cast<std::size_t>(stored)) == 0);
    Check(block->IsConsistent());

    std::vector<qsizetype> offsets;
    Check(block->ItemOffsets(offsets));
    Check(static_cast<qsizetype>(offsets.size()) == block->ItemCount());
    const TPrintItemList items = block->Items();
    Check(items.size() == offsets.size());
    qsizetype sum = 0;
    for (const auto& item : items) {
        Check(item && item->IsConsistent());
        sum += item->Size();
        (void)GetPrintItemText(*item);
    }
    Check(TPrintBlockHead::Size + TPrintBlockEntry::Size * block->ItemCount() + sum == stored);

    for (int test = -1; test <= 3; ++test) (void)PrintBlockHasItems(block.get(), test);
    (void)PrintBlockContainsText(block.get(), QStringLiteral("A"));

    // Repacking the items gives the same items behind a fresh directory.
    if (!items.empty()) {
        const auto repacked = PackPrintBlock(items, block->CreatedAt());
        Check(repacked && repacked->Size() == stored);
        const qsizetype first = offsets.front();
        Check(std::memcmp(repacked->Data() + first, block->Data() + first, static_cast<std::size_t>(stored - first)) ==
              0);
    }

    auto copy = CopyPrintBlock(block.get());
    Check(copy && copy->Bytes() == block->Bytes());
    Check(ScalePrintBlock(copy.get(), 1.75, 0.3));
    Check(ScalePrintBlock(copy.get(), -3e9, 7e12));
    Check(PrepareBlockForView(copy.get(), true, QStringLiteral("x")));
    Check(copy->Size() == stored && copy->IsConsistent());
    return 0;
}
