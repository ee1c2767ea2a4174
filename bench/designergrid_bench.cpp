// Speed of the designer's property grid.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target designergrid_bench
//   QT_QPA_PLATFORM=offscreen bash bench/runs.sh build-release/bench/designergrid_bench
//
// BM_SelectFillsGrid: the designer window with a page of a text entry (about 40
// published properties; Arg 0) and a barcode (Arg 1); the time from selecting the
// element by its id to the grid holding its rows and one paint of the grid's viewport
// (target under 30 ms). Between iterations, untimed, the other element is selected, so
// that every timed selection refills the grid.
// BM_TypeValueAndEnter: the text entry's width row open in its in-place editor; the
// time of typing a new width and pressing Enter until the element has it and the
// event loop has repainted it (target under 16 ms: a key press answered within a frame).
#include "bench/BenchHome.h"
#include "designer/inspector/JvInspector.h"
#include "designer/inspector/JvInspectorItem.h"
#include "designer/window/DesignInspectorView.h"
#include "designer/window/FrmDesign.h"
#include "elements/base/ElementRegistry.h"
#include "elements/page/EditPanels.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>

namespace {

const QString kEditId = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
const QString kBarcodeId = QStringLiteral("CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC");

QString Node(const char* cls, const QString& id, int left, int top, const QString& extra = {}) {
    return QStringLiteral(
               "<%1 TYPE=\"CLASS\"><ControlId VALUE=\"%2\" TYPE=\"CHAR\"/><Left VALUE=\"%3\" TYPE=\"NUM\"/>"
               "<Top VALUE=\"%4\" TYPE=\"NUM\"/><Width VALUE=\"160\" TYPE=\"NUM\"/><Height VALUE=\"40\" TYPE=\"NUM\"/>"
               "%5</%1>")
        .arg(QString::fromLatin1(cls), id)
        .arg(left)
        .arg(top)
        .arg(extra);
}

QString PageXml() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           Node("TKIVOEdit", kEditId, 20, 20, QStringLiteral("<DbStoreFlag VALUE=\"3\" TYPE=\"NUM\"/>")) +
           Node("TKivo1dCode", kBarcodeId, 20, 120, QStringLiteral("<BarCode1DType VALUE=\"14\" TYPE=\"NUM\"/>")) +
           QStringLiteral(
               "<DBID VALUE=\"0123456789ABCDEF0123456789ABCDEF\" TYPE=\"CHAR\"/>"
               "<Title VALUE=\"顺丰面单\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

// Key and mouse events as the platform delivers them (the benchmarks link no test
// library).
void SendKey(QWidget* to, int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(to, &release);
}

void Type(QWidget* to, const QString& text) {
    for (QChar c : text) SendKey(to, Qt::Key_0 + c.digitValue(), QString(c));
}

void Click(QWidget* to, const QPoint& at) {
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(at), to->mapToGlobal(QPointF(at)), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(to, &event);
    }
}

// The designer window, shown, with the page open.
struct Designer {
    std::unique_ptr<TFrmDesign> form;
    bool ok = false;

    Designer() {
        DesignElementList().Clear();
        form = std::make_unique<TFrmDesign>();
        form->show();
        QApplication::processEvents();
        TEditPanels* page = form->OpenTemplate(PageXml());
        if (!page) return;
        page->SetLoaded(true);
        QApplication::processEvents();
        ok = FindElementById(kEditId) && FindElementById(kBarcodeId) && Grid();
    }
    ~Designer() {
        form.reset();
        DesignElementList().Clear();
    }
    TKIVOPInspector* Grid() const {
        auto* view = dynamic_cast<TDesignInspectorView*>(&form->ObjectView());
        return view ? view->Grid() : nullptr;
    }
    TJvCustomInspectorItem* Row(const QString& caption) const {
        for (int i = 0; i < Grid()->VisibleCount(); ++i)
            if (Grid()->VisibleItems(i)->DisplayName() == caption) return Grid()->VisibleItems(i);
        return nullptr;
    }
};

void BM_SelectFillsGrid(benchmark::State& state) {
    Designer designer;
    if (!designer.ok) return state.SkipWithError("the designer did not open the page");
    const QString& target = state.range(0) == 0 ? kEditId : kBarcodeId;
    const QString& other = state.range(0) == 0 ? kBarcodeId : kEditId;
    TKIVOPInspector* grid = designer.Grid();
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        designer.form->SelectElementById(other);
        QApplication::processEvents();
        state.ResumeTiming();
        designer.form->SelectElementById(target);
        const QPixmap painted = grid->viewport()->grab();
        benchmark::DoNotOptimize(painted);
        rows = grid->VisibleCount();
    }
    if (rows == 0) return state.SkipWithError("the grid listed no rows");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SelectFillsGrid)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_TypeValueAndEnter(benchmark::State& state) {
    Designer designer;
    if (!designer.ok) return state.SkipWithError("the designer did not open the page");
    QWidget* element = FindElementById(kEditId);
    designer.form->SelectElementById(kEditId);
    TKIVOPInspector* grid = designer.Grid();
    TJvCustomInspectorItem* row = designer.Row(QStringLiteral("宽"));
    if (!row) return state.SkipWithError("no width row");
    // Opens the row's editor the way a user does: a click on its name.
    grid->ScrollInView(row);
    grid->viewport()->grab();
    QApplication::processEvents();
    Click(grid->viewport(), row->Rects(iprName).center());
    QApplication::processEvents();
    auto* editor = grid->Selected() == row ? qobject_cast<QLineEdit*>(row->EditCtrl()) : nullptr;
    if (!editor) return state.SkipWithError("the width row opened no editor");
    editor->setFocus();
    QApplication::processEvents();
    int step = 0;
    bool applied = true;
    for (auto _ : state) {
        const int width = ++step % 2 ? 240 : 200;  // a change every time
        editor->selectAll();
        Type(editor, QString::number(width));
        SendKey(editor, Qt::Key_Return);
        QApplication::processEvents();
        applied = applied && element->width() == width;
    }
    if (!applied) state.SkipWithError("the typed width did not reach the element");
}
BENCHMARK(BM_TypeValueAndEnter)->Unit(benchmark::kMillisecond)->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    DesignerModeFlag = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
