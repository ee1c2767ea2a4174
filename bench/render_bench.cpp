// Speed of the renderer on a waybill-sized page.
//
//   render_bench                   Google Benchmark: a 230 x 127 mm waybill of 60 items
//                                  (background picture, 2 barcodes, 16 lines, a shape,
//                                  40 texts) drawn on a 300-dpi QImage, as decoded items
//                                  and as a print block (design pixels on a fitted
//                                  painter, and scaled to device pixels as a print run
//                                  draws it)
//   render_bench --png=FILE        writes that page once as a PNG and exits
#include "bench/BenchWaybill.h"

#include "printing/block/PrintBlockRoutines.h"
#include "printing/render/BlockRenderer.h"
#include "printing/render/RenderHooks.h"
#include "printing/render/Renderer.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using namespace bench_waybill;

constexpr int kDpi = 300;

QImage PageImage() {
    const double k = kDpi / 96.0;
    QImage img(int(kPageW * k + 0.5), int(kPageH * k + 0.5), QImage::Format_RGB32);
    const int dpm = static_cast<int>(kDpi / 0.0254 + 0.5);
    img.setDotsPerMeterX(dpm);
    img.setDotsPerMeterY(dpm);
    return img;
}

TRenderOptions Fitted() {
    TRenderOptions options;
    options.FitDeviceDpi = true;
    return options;
}

TRenderStatus RenderPage(QImage& img, const std::vector<TPrintItem>& items) {
    img.fill(Qt::white);
    QPainter p(&img);
    return RenderPrintItems(p, items, plAll, 0, 0, Fitted());
}

void BM_RenderWaybill300Dpi(benchmark::State& state) {
    const std::vector<TPrintItem> items = Waybill();
    QImage img = PageImage();
    for (auto _ : state) {
        const TRenderStatus st = RenderPage(img, items);
        if (!st.Ok()) {
            state.SkipWithError(st.ErrorText().toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["items"] = double(items.size());
}
BENCHMARK(BM_RenderWaybill300Dpi)->Unit(benchmark::kMillisecond);

// The same page without its background picture: what the texts, lines and barcodes cost.
void BM_RenderWaybillNoPicture300Dpi(benchmark::State& state) {
    std::vector<TPrintItem> items = Waybill();
    items.erase(items.begin());
    QImage img = PageImage();
    for (auto _ : state) {
        RenderPage(img, items);
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_RenderWaybillNoPicture300Dpi)->Unit(benchmark::kMillisecond);

// The page as a print block: the block is checked and walked on every call.
void BM_RenderWaybillBlock300Dpi(benchmark::State& state) {
    const auto block = WaybillBlock();
    QImage img = PageImage();
    for (auto _ : state) {
        img.fill(Qt::white);
        QPainter p(&img);
        const TRenderStatus st = RenderPrintBlock(p, block.get(), plAll, 0, 0, Fitted());
        if (!st.Ok()) {
            state.SkipWithError(st.ErrorText().toStdString().c_str());
            break;
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
    state.counters["items"] = double(block->ItemCount());
}
BENCHMARK(BM_RenderWaybillBlock300Dpi)->Unit(benchmark::kMillisecond);

// As a print run draws a page: copy the block, scale it to the device's pixels, check
// every item and draw.
void BM_PrintWaybillBlock300Dpi(benchmark::State& state) {
    const auto block = WaybillBlock();
    QImage img = PageImage();
    const double k = kDpi / 96.0;
    for (auto _ : state) {
        img.fill(Qt::white);
        auto scaled = CopyPrintBlock(block.get());
        ScalePrintBlock(scaled.get(), k, k);
        QPainter p(&img);
        if (!RenderBlockOnDevice(p, *scaled, plAll, QPoint())) {
            state.SkipWithError("the page could not be drawn");
            break;
        }
        p.end();
        benchmark::DoNotOptimize(img.constBits());
    }
}
BENCHMARK(BM_PrintWaybillBlock300Dpi)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QGuiApplication app(argc, argv);
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--png=", 6) != 0) continue;
        QImage img = PageImage();
        const TRenderStatus st = RenderPage(img, Waybill());
        if (!st.Ok()) std::fprintf(stderr, "%s\n", st.ErrorText().toLocal8Bit().constData());
        return img.save(QString::fromLocal8Bit(argv[i] + 6)) && st.Ok() ? 0 : 1;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
