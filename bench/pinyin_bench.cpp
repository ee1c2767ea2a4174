// Speed of the pinyin initials (target: at least 20 million characters per second).
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-release --target pinyin_bench -j4 && build-release/bench/pinyin_bench
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/Pinyin.h"

#include <benchmark/benchmark.h>

namespace {

// Template names as they are typed: hanzi with some Latin letters, digits and blanks.
QString SampleText(qsizetype size) {
    const QString names[] = {
        QStringLiteral("条码标签"),         QStringLiteral("快递单 A4 "),   QStringLiteral("中文发票"),
        QStringLiteral("顺丰速运（2024）"), QStringLiteral("Ｂ型货物清单"), QStringLiteral("①号仓库"),
    };
    QString text;
    for (int i = 0; text.size() < size; ++i) text += names[i % 6];
    text.truncate(size);
    return text;
}

void BM_GetPinyinInitials(benchmark::State& state) {
    const QString text = SampleText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(GetPinyinInitials(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_GetPinyinInitials)->Arg(16)->Arg(1 << 20);

void BM_PinyinOfAnsiText(benchmark::State& state) {
    const QByteArray ansi = AnsiEncode(SampleText(state.range(0)));
    for (auto _ : state) benchmark::DoNotOptimize(PinyinOfAnsiText(ansi, 1, 1 << 30));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PinyinOfAnsiText)->Arg(1 << 20);

// The conversion alone, for comparison with a walk over the GB18030 bytes.
void BM_AnsiEncode(benchmark::State& state) {
    const QString text = SampleText(state.range(0));
    for (auto _ : state) benchmark::DoNotOptimize(AnsiEncode(text));
    state.SetItemsProcessed(state.iterations() * text.size());
}
BENCHMARK(BM_AnsiEncode)->Arg(1 << 20);

}  // namespace

BENCHMARK_MAIN();
