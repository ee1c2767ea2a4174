// Speed of the text entries' print items.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target textedit_bench
//   build-release/bench/textedit_bench
//
// BM_WrappedPagePrintItems: every print item of a page with 200 wrapped text entries of
// 40 characters each, measured with the fonts' own metrics at the 96-dpi reference
// (target under 5 ms). The first variant wraps after any character, the second at word
// boundaries. BM_WrappedPagePrintItemsFixedWidths: the same with a measurer that counts
// characters, which leaves what the wrapping itself costs. BM_UnwrappedPagePrintItems:
// the page without wrapping, for scale.
#include "bench/BenchHome.h"
#include "elements/base/ElementRegistry.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/printitems/PrintItem.h"
#include "elements/text/TextMeasure.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr int kEntries = 200;

// 40 characters of Chinese, Latin letters, digits and blanks, different per entry.
QString EntryText(int i) {
    const QString words[] = {QStringLiteral("北京市"),        QStringLiteral("朝阳区"),   QStringLiteral("Road "),
                             QStringLiteral("No.%1 ").arg(i), QStringLiteral("望京街道"), QStringLiteral("Tower B ")};
    QString text;
    for (int k = i; text.size() < 40; ++k) text += words[k % 6];
    return text.left(40);
}

struct Page {
    QWidget panel;
    std::vector<TKIVOEdit*> entries;

    Page(bool wrap, bool words) {
        panel.resize(800, 1100);
        for (int i = 0; i < kEntries; ++i) {
            auto* e = new TKIVOEdit(&panel);
            e->setGeometry(10 + (i % 4) * 190, 10 + (i / 4) * 21, 120, 20);
            e->SetAutoWrapble(wrap);
            e->SetEnWrapble(words);
            e->SetLineSapce(2);
            e->setText(EntryText(i));
            entries.push_back(e);
        }
    }
};

void RunPage(benchmark::State& state, bool wrap, bool words) {
    Page page(wrap, words);
    qint64 items = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<TPrintItem>> built;
        built.reserve(4 * kEntries);
        for (TKIVOEdit* e : page.entries) {
            IKIVOPrintData* print = e->GetPrintData();
            const int count = print->GetCount();
            for (int i = 0; i < count; ++i) built.push_back(print->GetPrintItem(i));
        }
        items = static_cast<qint64>(built.size());
        benchmark::DoNotOptimize(built.data());
    }
    state.counters["items"] = static_cast<double>(items);
}

void BM_WrappedPagePrintItems(benchmark::State& state) { RunPage(state, true, state.range(0) != 0); }
BENCHMARK(BM_WrappedPagePrintItems)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_WrappedPagePrintItemsFixedWidths(benchmark::State& state) {
    const TTextWidthMeasurer previous = SetTextWidthMeasurer([](const QFont&, const QString& text) {
        int w = 0;
        for (const QChar c : text) w += c.unicode() < 128 ? 7 : 12;
        return w;
    });
    RunPage(state, true, state.range(0) != 0);
    SetTextWidthMeasurer(previous);
}
BENCHMARK(BM_WrappedPagePrintItemsFixedWidths)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_UnwrappedPagePrintItems(benchmark::State& state) { RunPage(state, false, false); }
BENCHMARK(BM_UnwrappedPagePrintItems)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
