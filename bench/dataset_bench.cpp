// Speed of the in-memory dataset on 100,000 records: the search bar's pinyin filter and a
// grid sort on a text column. Targets: filter under 50 ms, sort under 200 ms (median).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target dataset_bench -j4
//   ./build-bench/bench/dataset_bench --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
#include "foundation/dataset/OrvoDataSet.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <memory>
#include <random>

namespace {

constexpr int kRows = 100000;

// Names of two or three common characters, the same every run.
std::unique_ptr<TOrvoDataSet> MakeNames() {
    static const QString pool = QStringLiteral(
        "张王李赵刘陈杨黄周吴徐孙马朱胡郭何高林罗郑梁谢宋唐许韩冯邓曹彭曾肖田董袁潘于蒋蔡余杜叶程"
        "苏魏吕丁任沈姚卢姜崔钟谭陆汪范金石廖贾夏韦付方白邹孟熊秦邱江尹薛闫段雷侯龙史陶黎贺顾毛郝"
        "明华国建文平志伟东海强晓生光林小民永杰军金健一忠洪江福祥中正振");
    std::mt19937 random(20150627);
    std::uniform_int_distribution<int> pick(0, static_cast<int>(pool.size()) - 1);
    std::uniform_int_distribution<int> length(2, 3);
    auto ds = std::make_unique<TOrvoDataSet>();
    ds->SetFieldDefs({{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"KEY", ftInteger}});
    ds->Open();
    TOrvoControlsLock lock(*ds);
    for (int i = 0; i < kRows; ++i) {
        QString name;
        for (int n = length(random); n > 0; --n) name += pool[pick(random)];
        ds->AppendRow({i, name, static_cast<int>(random() % 1000000)});
    }
    return ds;
}

// A typed search as the search bar applies it: a text that no name contains, so every
// record also goes through its pinyin initials. Initials are cached per cell, as they
// are between key strokes.
void BM_PinyinSearchFilter(benchmark::State& state) {
    auto ds = MakeNames();
    AddFilterString(*ds, "NAME", "zs", false, "=");
    ds->SetFiltered(true);  // fills the initials cache
    for (auto _ : state) {
        ds->Refilter();
        benchmark::DoNotOptimize(ds->FilteredRecordCount());
    }
}
BENCHMARK(BM_PinyinSearchFilter)->Unit(benchmark::kMillisecond);

// The first search over freshly loaded rows, initials computed on the way.
void BM_PinyinSearchFilterCold(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto ds = MakeNames();
        AddFilterString(*ds, "NAME", "zs", false, "=");
        state.ResumeTiming();
        ds->SetFiltered(true);
        benchmark::DoNotOptimize(ds->FilteredRecordCount());
        state.PauseTiming();
        ds.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PinyinSearchFilterCold)->Unit(benchmark::kMillisecond);

// A column-title click on the text column, from a shuffled table order each time.
void BM_SortTextColumn(benchmark::State& state) {
    auto ds = MakeNames();
    for (auto _ : state) {
        state.PauseTiming();
        ds->SortOnFields({{"KEY", false}});
        state.ResumeTiming();
        ds->SortOnFields({{"NAME", false}});
    }
}
BENCHMARK(BM_SortTextColumn)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
