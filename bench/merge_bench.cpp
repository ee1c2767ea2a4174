// Merging 100,000 bound rows of web-shop orders (about three rows an order) into one
// row per order, the articles joined into the item column. Target: under 1 s.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_SANITIZE=OFF -DKIVO_BENCH=ON
//   cmake --build build-bench --target merge_bench -j4
//   ./build-bench/bench/merge_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true
#include "app/bounddata/MergeRows.h"

#include "foundation/dataset/OrvoDataSet.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>

namespace {

constexpr int kRows = 100000;

std::unique_ptr<TOrvoDataSet> MakeOrders() {
    std::mt19937 random(20261231);
    std::uniform_int_distribution<int> articles(1, 5);
    auto ds = std::make_unique<TOrvoDataSet>();
    ds->SetFieldDefs({{"ORDERNO", ftWideString, 20},
                      {"NAME", ftWideString, 20},
                      {"ADDRESS", ftWideString, 80},
                      {"ITEM", ftWideString, 40},
                      {"QTY", ftInteger, 0}});
    ds->Open();
    TOrvoControlsLock lock(*ds);
    int order = 0;
    for (int i = 0; i < kRows;) {
        const QString no = QStringLiteral("TB%1").arg(100000000 + order);
        const QString name = QStringLiteral("收件人%1").arg(order % 977);
        for (int n = articles(random); n > 0 && i < kRows; --n, ++i)
            ds->AppendRow({no, name, QStringLiteral("浙江省杭州市西湖区文三路%1号").arg(order % 500),
                           QStringLiteral("商品%1").arg(i % 311), n});
        ++order;
    }
    return ds;
}

void BM_MergeOrders(benchmark::State& state) {
    const auto orders = MakeOrders();
    TMergeSettings s;
    s.KeyColumn1 = "ORDERNO";
    s.KeyColumn2 = "NAME";
    s.UseBothKeys = 1;
    s.Target = "ITEM";
    s.Joined[0] = "ITEM";
    s.Joined[2] = "QTY";
    s.Separator = {"+", "*", ""};
    for (auto _ : state) {
        TMergeResult merged = MergeDuplicateRows(*orders, s);
        benchmark::DoNotOptimize(merged.Data.get());
        if (!merged.Data) state.SkipWithError("merge failed");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_MergeOrders)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
