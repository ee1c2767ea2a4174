// The drawing part of the headline continuous run: 10,000 small labels (100 x 60 mm,
// two text lines in a CJK face and a Code 128 barcode of a 12-character value with its
// text under it, the row number in every one of them) into one PDF at 600 dpi, a page
// a label. Every label is drawn as a print run draws a page: packed into a block,
// copied, scaled to the writer's pixels, checked (the barcode check before a job),
// rendered with the device-pixel options, then a new page. Reports the time per label
// (all of it, and the check and render calls alone) and the peak resident memory.
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-rel --target labelrender_bench && build-rel/bench/labelrender_bench
// --labels=N changes the length of the run; --default-heap leaves glibc's allocator
// as it comes instead of tuning it as the program does at start; --pdf=FILE keeps the
// PDF there (to compare the pages of two builds with pdftoppm).
#include "bench/BenchStatus.h"
#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/printitems/PrintItem.h"
#include "elements/text/TextMeasure.h"
#include "printing/HeapTuning.h"
#include "printing/PrintEngine.h"
#include "printing/block/PrintBlock.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/render/BlockRenderer.h"

#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

int g_labels = 10000;
QString g_pdf;  // empty: a temporary file

constexpr double kLabelWmm = 100;
constexpr double kLabelHmm = 60;

using bench_status::StatusKb;

std::unique_ptr<TPrintItem> Item(std::int32_t kind, TRect r) {
    auto item = std::make_unique<TPrintItem>();
    item->SetKind(kind);
    item->SetPlacedRect(r);
    item->SetControlRect(r);
    return item;
}

std::unique_ptr<TPrintItem> Text(TRect r, const QString& text, int size) {
    auto item = Item(pikText, r);
    item->SetFontName(QStringLiteral("宋体"));
    item->SetFontSize(size);
    item->SetHasHAlign(true);
    item->SetHAlign(1);
    SetPrintItemText(*item, text);
    return item;
}

// The label of a row in design pixels (378 x 227 for 100 x 60 mm), the texts and the
// barcode last, as a print run orders them.
TPrintItemList Label(int row) {
    TPrintItemList items;
    items.push_back(Text({19, 19, 359, 43}, QStringLiteral("收件人: 张三 第%1号").arg(row), 12));
    items.push_back(Text({19, 53, 359, 77}, QStringLiteral("上海市浦东新区世纪大道%1号").arg(row % 2000 + 1), 11));
    auto code = Item(pikBarcode, {38, 98, 340, 200});
    code->SetBarcodeType(bcCode128B);
    code->SetFontSize(10);
    SetPrintItemData(*code, QByteArrayLiteral("KV") + QByteArray::number(3000000000LL + row).rightJustified(10, '0'));
    items.push_back(std::move(code));
    return items;
}

void BM_LabelsToPdf(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = g_pdf.isEmpty() ? dir.filePath(QStringLiteral("labels.pdf")) : g_pdf;
    double seconds = 0, drawSeconds = 0, hwm = 0, rss = 0, fileMb = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        qint64 drawNs = 0;
        {
            QPdfWriter writer(file);
            writer.setResolution(600);
            writer.setPageLayout(QPageLayout(QPageSize(QSizeF(kLabelWmm, kLabelHmm), QPageSize::Millimeter),
                                             QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
            QPainter painter(&writer);
            const double rx = DpiRatioX(&DesignReferenceDevice(), &writer);
            const double ry = DpiRatioY(&DesignReferenceDevice(), &writer);
            for (int label = 0; label < g_labels; ++label) {
                if (label > 0) writer.newPage();
                const auto block = PackPrintBlock(Label(label));
                auto scaled = CopyPrintBlock(block.get());
                if (!scaled || !ScalePrintBlock(scaled.get(), rx, ry)) {
                    state.SkipWithError("a label could not be packed");
                    return;
                }
                QElapsedTimer draw;
                draw.start();
                const bool checked = CheckPrintBlock(scaled.get(), plAll).Ok();
                const bool drawn =
                    checked &&
                    RenderPrintBlock(painter, scaled.get(), plAll, 0, 0, DevicePixelRenderOptions(writer)).Ok();
                drawNs += draw.nsecsElapsed();
                if (!drawn) {
                    state.SkipWithError("a label could not be drawn");
                    return;
                }
            }
        }
        seconds = clock.elapsed() / 1000.0;
        drawSeconds = drawNs / 1e9;
        hwm = StatusKb("VmHWM");
        rss = StatusKb("VmRSS");
        fileMb = QFile(file).size() / 1048576.0;
    }
    state.counters["labels"] = g_labels;
    state.counters["run_s"] = seconds;
    state.counters["ms_per_label"] = seconds * 1000 / g_labels;
    state.counters["draw_ms_per_label"] = drawSeconds * 1000 / g_labels;
    state.counters["VmHWM_MB"] = hwm / 1024;
    state.counters["VmRSS_MB"] = rss / 1024;
    state.counters["pdf_MB"] = fileMb;
}
BENCHMARK(BM_LabelsToPdf)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
    bool tuneHeap = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strncmp(argv[i], "--labels=", 9) == 0) g_labels = std::max(1, std::atoi(argv[i] + 9));
        if (std::strcmp(argv[i], "--default-heap") == 0) tuneHeap = false;
        if (std::strncmp(argv[i], "--pdf=", 6) == 0) g_pdf = QString::fromLocal8Bit(argv[i] + 6);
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
