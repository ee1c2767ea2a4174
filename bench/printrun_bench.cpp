// One page of a 60-element waybill (57 text entries, a serial, a barcode that follows
// it, a date, a 230 x 127 mm background) from the click to a job the spooler holds,
// with its record, history row and last print stored and its serial advanced. The
// spooler is a private scheduler with a PDF queue (the tests' fixture), the template's
// default printer, so no chooser is shown.
//   cmake -S . -B build-rel -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_SANITIZE=OFF -DKIVO_BENCH=ON
//   cmake --build build-rel --target printrun_bench && build-rel/bench/printrun_bench
#include "bench/BenchHome.h"
#include "printing/support/CupsFixture.h"

#include "app/printrun/PrintRun.h"

#include "elements/barcode/KivoBarcodeTypes.h"
#include "elements/faces/KivoInterface.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/segments/SerialSegment.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/text/KivoEdit.h"
#include "elements/page/EditPanels.h"
#include "elements/pictures/PictureBase64.h"
#include "foundation/db/FireBirdDb.h"
#include "printing/PrintEngine.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/stored/StoredPagePrint.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QScrollArea>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Started by main before any printing and kept until the benchmarks are done, because the
// waybill's default printer is a queue of this spooler.
std::unique_ptr<kivo_test::CupsFixture> g_cups;

// The page is built on host, so host has to be declared first: members are destroyed in reverse
// order, which frees the page while its host still exists. The constructor fills the page
// completely, so a Waybill is ready to print once it is built.
struct Waybill {
    QScrollArea host;
    std::unique_ptr<TEditPanels> page = std::make_unique<TEditPanels>(&host);

    Waybill() {
        page->SetTitle(QStringLiteral("中通快递"));
        // 230 x 127 mm at 96 dots per inch, to whole pixels: 230 / 25.4 * 96 = 869 and 127 / 25.4
        // * 96 = 480.
        QImage picture(869, 480, QImage::Format_RGB32);
        picture.fill(QColor(250, 245, 235));
        page->SetImageData(GraphicToBase64Text(picture));
        page->FitToBackground();
        page->RealWidth = 230;
        page->RealHeight = 127;
        page->RealType = 1;
        page->PrintPaperWidth = 230;
        page->PrintPaperHeight = 127;
        page->SetBoUseDocDefaultPrint(true);
        page->DefaultPrinter = QString::fromLatin1(kivo_test::CupsFixture::kPdfQueue);
        QWidget* panel = page->DesignPanel();
        for (int i = 0; i < 57; ++i) {
            auto* entry = new TKIVOEdit(panel);
            // Three columns 280 apart and 19 rows 22 apart: entry 4 stands at (290, 32). The last
            // row ends at 426, above the serial and the date at 440.
            entry->setGeometry(10 + (i % 3) * 280, 10 + (i / 3) * 22, 260, 20);
            entry->setText(QStringLiteral("收件人地址 上海市浦东新区 第%1行").arg(i));
            // The first 20 entries get the store flags 0 to 19, one each; the other 37 keep the
            // flag they were created with.
            if (i < 20) queryFace<IKIVODBStore>(entry->GetDesign())->SetDbStoreFlag(i);
        }
        auto* serial = new TProductSerial(panel);
        serial->setGeometry(10, 440, 120, 20);
        // The segment is set up in full before it is handed over. The design then needs its count
        // first, so that index 0 exists, and the value is built last, from the finished segment.
        // Auto-increment is what lets the serial move on from one printed page to the next.
        TSerialSegment counter;
        counter.SetKind(sskCounter);
        counter.SetCounterIndex(0);
        counter.SetDisplayLength(8);
        counter.SetAutoIncrement(true);
        serial->SerialDesign()->SetSegmentCount(1);
        serial->SerialDesign()->SetSegment(counter, 0);
        serial->SerialDesign()->BuildValue();
        auto* barcode = new TKivo1dCode(panel);
        barcode->setGeometry(600, 400, 250, 70);
        auto* design = dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject());
        design->SetBarCode1DType(bcCode128B);
        // The barcode finds its source by ID, so the serial must have been created before this
        // line.
        design->SetDateLinkId(serial->GetID());
        auto* date = new TKIVODateEdit(panel);
        date->setGeometry(300, 440, 200, 20);
        // With the current date switched off, the fixed date below is printed whatever day the
        // benchmark runs.
        date->SetBoNow(false);
        date->SetDate(QDate(2015, 9, 3));
    }
};

// The waybill is built once, untimed, and printed again on each pass, so its serial carries on
// from pass to pass. It is declared before run because the host's lambda holds a reference to it
// and must not outlive it. Each pass starts with a new def.
void BM_PrintOnePage(benchmark::State& state) {
    Waybill waybill;
    TPrintRunHost host;
    host.CurrentPage = [&waybill] { return waybill.page.get(); };
    TPrintRun run(std::move(host));
    for (auto _ : state) {
        TPrintControlDef def;
        def.ToPrinter = true;
        if (!run.PrintTemplate(pmDefaultPrinter, def)) {
            state.SkipWithError("the page was not printed");
            break;
        }
    }
}
// Repeats the print until at least three seconds have been measured.
BENCHMARK(BM_PrintOnePage)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    QString error;
    // Without a spooler there is nothing to measure, so main reports the reason and ends before
    // the database is opened.
    g_cups = kivo_test::CupsFixture::Start(&error);
    if (!g_cups) {
        std::fprintf(stderr, "no spooler: %s\n", error.toLocal8Bit().constData());
        return 1;
    }
    OpenFireBirdDb(home.path() + QStringLiteral("/KIVO_DATA3.FDB"));
    InstallPrintEngine();
    AutoPaperFeed = true;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    // Released here rather than left to the destruction of globals, which would come after main
    // has returned and app and home are gone.
    g_cups.reset();
    return 0;
}
