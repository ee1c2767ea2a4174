// A continuous print run into one PDF file: 1,000 waybills (60 items each, the row
// number in the waybill number, its barcode and a phone number), every page packed
// into a block, copied, scaled to the writer's pixels and drawn as a print run draws
// it. Reports the time of the run and the peak resident memory (VmHWM) after 100 and
// after 1,000 pages: a run must not hold on to what its pages drew.
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target pdfrun_bench && build-release/bench/pdfrun_bench
// --pages=N changes the length of the run (the memory is also read after 100 pages);
// --default-heap leaves glibc's allocator as it comes instead of tuning it as the
// program does at start.
#include "bench/BenchStatus.h"
#include "bench/BenchWaybill.h"

#include "printing/HeapTuning.h"
#include "printing/PrintEngine.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/render/BlockRenderer.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

using namespace bench_waybill;

int g_pages = 1000;

using bench_status::StatusKb;

void BM_ContinuousRunToPdf(benchmark::State& state) {
    const QString background = Background();
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("run.pdf"));
    double seconds = 0, hwm100 = 0, hwmEnd = 0, rss100 = 0, rssEnd = 0, fileMb = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            QPdfWriter writer(file);
            writer.setResolution(600);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kPageWmm, kPageHmm), QPageSize::Millimeter),
                                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter painter(&writer);
            const double rx = DpiRatioX(&DesignReferenceDevice(), &writer);
            const double ry = DpiRatioY(&DesignReferenceDevice(), &writer);
            for (int page = 0; page < g_pages; ++page) {
                if (page > 0) writer.newPage();
                const auto block = WaybillBlock(page, background);
                auto scaled = CopyPrintBlock(block.get());
                ScalePrintBlock(scaled.get(), rx, ry);
                if (!RenderBlockOnDevice(painter, *scaled, plAll, QPoint())) {
                    state.SkipWithError("a page could not be drawn");
                    return;
                }
                if (page + 1 == 100) {
                    hwm100 = StatusKb("VmHWM");
                    rss100 = StatusKb("VmRSS");
                }
            }
        }
        seconds = clock.elapsed() / 1000.0;
        hwmEnd = StatusKb("VmHWM");
        rssEnd = StatusKb("VmRSS");
        fileMb = QFile(file).size() / 1048576.0;
    }
    state.counters["pages"] = g_pages;
    state.counters["run_s"] = seconds;
    state.counters["ms_per_page"] = seconds * 1000 / g_pages;
    state.counters["VmHWM_100_MB"] = hwm100 / 1024;
    state.counters["VmHWM_end_MB"] = hwmEnd / 1024;
    state.counters["VmRSS_100_MB"] = rss100 / 1024;
    state.counters["VmRSS_end_MB"] = rssEnd / 1024;
    state.counters["pdf_MB"] = fileMb;
}
BENCHMARK(BM_ContinuousRunToPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bool tuneHeap = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--pages=", 8) == 0) g_pages = std::max(1, std::atoi(argv[i] + 8));
        if (std::strcmp(argv[i], "--default-heap") == 0) tuneHeap = false;
    }
    if (tuneHeap) TuneHeapForPrintRuns();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    InstallPrintEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
