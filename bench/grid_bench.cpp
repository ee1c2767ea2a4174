// The DB grid over 1,000,000 in-memory records of 10 fields: the grid model answering
// data() for a screenful (40 rows x 10 columns, display text and alignment), a scroll
// step painted (the viewport of a 1000 x 700 grid rendered after a jump to a random
// position), and a grid attached to the dataset. Targets: a screenful under 1 ms, a
// painted scroll step under 16 ms (one frame), attaching under 100 ms.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target grid_bench
//   ./build-bench/bench/grid_bench
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/grid/OrvoGridModel.h"

#include <QApplication>
#include <QDateTime>
#include <QImage>
#include <QScrollBar>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <random>

namespace {

constexpr int kRows = 1000000;
constexpr int kScreenRows = 40;

TOrvoDataSet& Data() {
    static std::unique_ptr<TOrvoDataSet> ds = [] {
        auto d = std::make_unique<TOrvoDataSet>();
        d->SetFieldDefs({{"ID", ftInteger},
                         {"NAME", ftWideString, 30},
                         {"QTY", ftInteger},
                         {"PRICE", ftCurrency},
                         {"RATE", ftFloat},
                         {"AT", ftDateTime},
                         {"CODE", ftWideString, 20},
                         {"BIG", ftLargeint},
                         {"OK", ftBoolean},
                         {"ADDR", ftWideString, 60}});
        d->Open();
        TOrvoControlsLock lock(*d);
        const QDateTime start(QDate(2015, 6, 27), QTime(0, 0), Qt::UTC);
        for (int i = 0; i < kRows; ++i)
            d->AppendRow({i, QStringLiteral("商品名称%1").arg(i), i % 1000, i / 100.0, i / 7.0, start.addSecs(i),
                          QStringLiteral("SN%1").arg(i), qint64(i) * 3, i % 2 == 0,
                          QStringLiteral("北京市海淀区中关村大街%1号").arg(i)});
        d->First();
        return d;
    }();
    return *ds;
}

void BM_ModelScreenful(benchmark::State& state) {
    TOrvoGridModel model;
    model.SetDataSet(&Data());
    std::mt19937 random(27);
    std::uniform_int_distribution<int> top(0, kRows - kScreenRows);
    const int columns = model.columnCount();
    for (auto _ : state) {
        const int first = top(random);
        for (int r = first; r < first + kScreenRows; ++r)
            for (int c = 0; c < columns; ++c) {
                const QModelIndex index = model.index(r, c);
                benchmark::DoNotOptimize(model.data(index, Qt::DisplayRole));
                benchmark::DoNotOptimize(model.data(index, Qt::TextAlignmentRole));
            }
    }
    state.SetItemsProcessed(state.iterations() * kScreenRows * columns);
}
BENCHMARK(BM_ModelScreenful)->Unit(benchmark::kMicrosecond);

void BM_ScrollAndPaint(benchmark::State& state) {
    TOrvoDbGrid grid;
    grid.resize(1000, 700);
    grid.SetDataSet(&Data());
    grid.SetShowFooter(true);
    grid.show();
    QApplication::processEvents();
    QImage image(grid.viewport()->size(), QImage::Format_ARGB32_Premultiplied);
    std::mt19937 random(28);
    QScrollBar* bar = grid.verticalScrollBar();
    std::uniform_int_distribution<int> value(0, bar->maximum());
    for (auto _ : state) {
        bar->setValue(value(random));
        grid.viewport()->render(&image);
    }
}
BENCHMARK(BM_ScrollAndPaint)->Unit(benchmark::kMillisecond);

void BM_AttachGrid(benchmark::State& state) {
    TOrvoDataSet& ds = Data();
    for (auto _ : state) {
        TOrvoDbGrid grid;
        grid.SetDataSet(&ds);
        if (grid.model()->rowCount() != kRows) state.SkipWithError("rows missing");
        state.PauseTiming();
        grid.SetDataSet(nullptr);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AttachGrid)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Data();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
