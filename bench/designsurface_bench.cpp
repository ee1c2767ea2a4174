// Speed of the design surface.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target designsurface_bench
//   build-release/bench/designsurface_bench
//
// BM_DragFiftySelected: a page of 60 elements (labels and barcodes) on a white
// background, 50 of them selected and being dragged; the time of one mouse move that
// changes the drag step, with the repaint it causes (target under 16.7 ms: 60 moves a
// second). The offscreen platform paints into memory as a screen would.
// BM_PlaceFiveHundred: 500 labels made through the element maker and placed on an
// active page, the way the template loader does (Arg 0: create, then set the bounds) and
// by 500 clicks with a class pending, each followed by the event loop's work (Arg 1).
#include "bench/BenchHome.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/DesignSurface.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/label/KivoLabel.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

QWidget* MakeElement(const QString& className, QWidget* parent) {
    if (className == QLatin1String("TKIVOLabel")) return new TKIVOLabel(parent);
    if (className == QLatin1String("TKivo1dCode")) return new TKivo1dCode(parent);
    return nullptr;
}

struct Page {
    QWidget window;
    TKIVODesignPanel* panel;

    Page() : panel(new TKIVODesignPanel(&window)) {
        window.resize(1300, 1000);
        panel->setGeometry(0, 0, 1240, 940);
        QImage white(1240, 940, QImage::Format_RGB32);
        white.fill(Qt::white);
        panel->Background().Assign(white);
        panel->SetDrawRules(false);  // as the designer shows its page
        panel->Surface().SetElementMaker(&MakeElement);
        window.show();
        panel->SetActive(true);
        QApplication::processEvents();
    }
};

void Send(QWidget* to, QEvent::Type type, const QPoint& at, Qt::MouseButtons buttons) {
    QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void BM_DragFiftySelected(benchmark::State& state) {
    Page page;
    QList<QObject*> selection;
    for (int i = 0; i < 60; ++i) {
        QWidget* e = i % 5 == 4 ? static_cast<QWidget*>(new TKivo1dCode(page.panel))
                                : static_cast<QWidget*>(new TKIVOLabel(page.panel));
        e->setGeometry(20 + (i % 6) * 200, 20 + (i / 6) * 90, 150, 50);
        e->show();
        if (i < 50) selection.append(e);
    }
    page.panel->Surface().Select(selection);
    QApplication::processEvents();
    auto* grabbed = static_cast<QWidget*>(selection.front());
    const QPoint start(40, 30);
    Send(grabbed, QEvent::MouseButtonPress, start, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        // Back and forth over 40 steps of 4 pixels, each move a new step.
        ++step;
        const int d = 4 * (step % 80 < 40 ? step % 40 : 40 - step % 40);
        Send(grabbed, QEvent::MouseMove, start + QPoint(d, d / 2), Qt::LeftButton);
        QApplication::processEvents();
    }
    Send(grabbed, QEvent::MouseButtonRelease, start, Qt::NoButton);
}
BENCHMARK(BM_DragFiftySelected)->Unit(benchmark::kMicrosecond);

void BM_PlaceFiveHundred(benchmark::State& state) {
    const bool byClicks = state.range(0) != 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto page = std::make_unique<Page>();
        TJvDesignSurface& surface = page->panel->Surface();
        surface.OnGetAddClass = [](QObject*, QString& ioClass) { ioClass = QStringLiteral("TKIVOLabel"); };
        state.ResumeTiming();
        for (int i = 0; i < 500; ++i) {
            const QPoint at(10 + (i % 20) * 60, 10 + (i / 20) * 36);
            if (byClicks) {
                Send(page->panel, QEvent::MouseButtonPress, at, Qt::LeftButton);
                Send(page->panel, QEvent::MouseButtonRelease, at, Qt::NoButton);
                QApplication::processEvents();
            } else {
                surface.SetAddClassName(QStringLiteral("TKIVOLabel"));
                QWidget* made = surface.CreateComponent();
                made->setGeometry(QRect(at, QSize(56, 30)));
            }
        }
        QApplication::processEvents();
        state.PauseTiming();
        page.reset();
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_PlaceFiveHundred)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    DesignerModeFlag = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
