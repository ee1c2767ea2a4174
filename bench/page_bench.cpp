// Speed of opening a template page.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target page_bench
//   build-release/bench/page_bench
//
// BM_LoadPage: a new page on a scroll box, a generated template of 500 elements of the
// 22 element classes in turn loaded onto it (each created by class name, named, given
// its ControlId, then its properties) (target under 200 ms). BM_LoadAndFreePage: the
// same with the page freed again. BM_LoadTextAndMoneyPage: 200 elements of the label,
// text entry, drop-down, cell and money kinds only (target under 100 ms).
#include "bench/BenchHome.h"
#include "elements/base/ElementRegistry.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/page/TemplateLoader.h"
#include "elements/xml/TemplateXml.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kElements = 500;

constexpr int kTextAndMoneyElements = 200;

QScrollArea* theHost = nullptr;
QString theTemplate;
QString theTextAndMoneyTemplate;

bool IsTextOrMoneyKind(const QString& name) {
    static const QStringList kinds = {QStringLiteral("TKIVOLabel"),          QStringLiteral("TKIVOEdit"),
                                      QStringLiteral("TKivoAreaEdit"),       QStringLiteral("TKIVOZipCodeEdit"),
                                      QStringLiteral("TPersonCardCodeEdit"), QStringLiteral("TPassWordEdit"),
                                      QStringLiteral("TKIVOCurrencyEdit"),   QStringLiteral("TKIVOCurrencyLabel"),
                                      QStringLiteral("TKivoCnMoneyEdit"),    QStringLiteral("TKIVOComboBox")};
    return kinds.contains(name);
}

// Written by the program's own writer from a page of 500 mixed elements, so that every
// node carries what its class really stores.
QString GenerateTemplate(int count, bool (*wanted)(const QString&)) {
    DesignerModeFlag = true;
    QString xml;
    {
        TEditPanels page(theHost);
        page.SetTitle(QStringLiteral("五百个元素"));
        int made = 0;
        while (made < count) {
            for (const TElementClass& c : ElementClasses()) {
                if (!c.IsElement || made >= count || (wanted && !wanted(c.Name()))) continue;
                QWidget* control = CreateElementByClassName(c.Name(), page.DesignPanel());
                control->setGeometry(5 + made % 20 * 40, 5 + made / 20 * 30, 60, 22);
                ++made;
            }
        }
        xml = BuildTemplateXml(page);
    }
    DesignerModeFlag = false;
    return xml;
}

void BM_LoadPage(benchmark::State& state) {
    for (auto _ : state) {
        auto page = std::make_unique<TEditPanels>(theHost);
        const TTemplateLoadResult result = LoadTemplateIntoPage(*page, theTemplate);
        if (result.Elements.size() != static_cast<std::size_t>(kElements)) state.SkipWithError("elements missing");
        benchmark::DoNotOptimize(result.Elements.data());
        // Freeing the page is not opening it: timed by BM_LoadAndFreePage.
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadPage)->Unit(benchmark::kMillisecond);

void BM_LoadAndFreePage(benchmark::State& state) {
    for (auto _ : state) {
        auto page = std::make_unique<TEditPanels>(theHost);
        benchmark::DoNotOptimize(LoadTemplateIntoPage(*page, theTemplate).Elements.data());
    }
}
BENCHMARK(BM_LoadAndFreePage)->Unit(benchmark::kMillisecond);

void BM_LoadTextAndMoneyPage(benchmark::State& state) {
    for (auto _ : state) {
        auto page = std::make_unique<TEditPanels>(theHost);
        const TTemplateLoadResult result = LoadTemplateIntoPage(*page, theTextAndMoneyTemplate);
        if (result.Elements.size() != static_cast<std::size_t>(kTextAndMoneyElements))
            state.SkipWithError("elements missing");
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadTextAndMoneyPage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TBenchHome home;
    QFile skeleton(home.path() + QStringLiteral("/kivo.xml"));
    if (!skeleton.open(QIODevice::WriteOnly) || skeleton.write(BuiltInTemplateSkeleton) < 0) return 1;
    skeleton.close();
    QApplication app(argc, argv);
    QScrollArea host;
    host.resize(1000, 800);
    theHost = &host;
    theTemplate = GenerateTemplate(kElements, nullptr);
    theTextAndMoneyTemplate = GenerateTemplate(kTextAndMoneyElements, IsTextOrMoneyKind);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
