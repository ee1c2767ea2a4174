// Arbitrary bytes as ANSI text: the pinyin walk must stay inside the buffer and the
// tables, and the initials of the decoded text must stay one per character at most.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target pinyin_fuzz && build-fuzz/fuzz/pinyin_fuzz -max_total_time=60
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/Pinyin.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    for (int flags = 0; flags < 8; ++flags) {
        const QString all = PinyinOfAnsiText(bytes, flags, 1 << 20);
        if (PinyinOfAnsiText(bytes, flags, 7) != all.left(7)) std::abort();
    }
    const QString text = AnsiDecode(bytes);
    if (GetPinyinInitials(text).size() > text.size()) std::abort();
    return 0;
}
