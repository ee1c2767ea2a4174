// The print-history browser over 100,000 stored waybills on the embedded database:
// opening it (every row listed, the newest page drawn and the window painted) and
// moving to the next row (its page read by key, decoded, drawn, painted). Every row has
// its own key, so no move is answered from the browser's picture cache. Targets: open
// < 1 s, a move < 50 ms.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_BENCH=ON -DKIVO_SANITIZE=OFF
//   cmake --build build-release --target historyview_bench
//   QT_QPA_PLATFORM=offscreen build-release/bench/historyview_bench
//
// KIVO_BENCH_HISTORY_DB keeps the database at that path between runs (filling it takes
// a while).
#include "bench/BenchHome.h"
#include "bench/BenchWaybill.h"

#include "foundation/db/FireBirdDb.h"
#include "printing/PrintEngine.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/history/FrmHistoryView.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>

namespace {

constexpr int kRows = 100000;
constexpr int kSeeds = 100;  // distinct pages, repeated over the rows

// A waybill as the print run stores it: the background as a cached-picture key.
QString StoredWaybill(int row) {
    TPrintItemList list;
    auto key = std::make_unique<TPrintItem>();
    key->SetKind(pikCachedPicture);
    key->SetPlacedRect({0, 0, bench_waybill::kPageW, bench_waybill::kPageH});
    SetPrintItemKey(*key, QStringLiteral("9e107d9d372bb6826bd81d3542a419d6"));
    list.push_back(std::move(key));
    std::vector<TPrintItem> items = bench_waybill::Waybill(row, QString());
    for (size_t i = 1; i < items.size(); ++i) list.push_back(std::make_unique<TPrintItem>(std::move(items[i])));
    const auto block = TPrintBlock::Pack(list, 45400.5);
    TPrintPageHead head;
    head.SetTitle(QStringLiteral("快递单"));
    head.SetScaleX(1.0f);
    head.SetScaleY(1.0f);
    head.SetOffsetXMm(2);
    head.SetOffsetYMm(3);
    head.SetPaperWidthMm(bench_waybill::kPageWmm);
    head.SetPaperHeightMm(bench_waybill::kPageHmm);
    return QString::fromLatin1(EncodeStoredPage(TPrintPage(head, *block), true));
}

void Fail(const char* what) {
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(DbLastError));
    std::exit(1);
}

void FillHistory() {
    auto q = NewFireBirdQuery();
    if (!OpenSqlText(q.get(), "select count(*) from PP_PrintHistory")) Fail("count");
    const int have = q->Field(0).AsInteger();
    FreeFireBirdQuery(q);
    if (have == kRows) return;
    if (!RunSqlCommitted("delete from PP_PrintHistory")) Fail("clear");
    for (int s = 1; s <= kSeeds; ++s) {
        if (!RunSqlCommitted("insert into PP_PrintHistory (ID, INNERID, TITLE, PRINTDATA, ISGZIP, OPID, OPNAME, "
                             "CREATEDATE) values (?, uuid_to_char(gen_uuid()), ?, ?, 1, 1, 'admin', "
                             "dateadd(? second to timestamp '2015-06-27 00:00:00'))",
                             {s, QStringLiteral("运单%1").arg(s), StoredWaybill(s), s}))
            Fail("seed");
    }
    if (!RunSqlCommitted(
            "execute block as declare d blob sub_type text; declare i integer = 101; begin while (i <= 100000) "
            "do begin select PRINTDATA from PP_PrintHistory where ID = mod(:i, 100) + 1 into :d; insert into "
            "PP_PrintHistory (ID, INNERID, TITLE, PRINTDATA, ISGZIP, OPID, OPNAME, CREATEDATE) values (:i, "
            "uuid_to_char(gen_uuid()), '运单' || :i, :d, 1, mod(:i, 7), '操作员' || mod(:i, 7), dateadd(:i second "
            "to timestamp '2015-06-27 00:00:00')); i = i + 1; end end"))
        Fail("fill");
}

// One open, shown and painted, in seconds; the form's release afterwards is not part
// of an open.
void BM_OpenHistoryBrowser(benchmark::State& state) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        auto form = std::make_unique<TFrmView>();
        form->show();
        QApplication::processEvents();
        const auto end = std::chrono::steady_clock::now();
        if (form->Store().List().Count() != kRows) state.SkipWithError("rows missing");
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        form.reset();
        QApplication::processEvents();
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_OpenHistoryBrowser)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);

// One move to the next row with its page drawn and painted.
void BM_NextHistoryRow(benchmark::State& state) {
    TFrmView form;
    form.show();
    QApplication::processEvents();
    for (auto _ : state) {
        if (form.CurrentRow() >= kRows - 1) form.SetCurrentRow(0);
        form.BitBtn2Click();
        QApplication::processEvents();
        if (!form.XImage1->text().isEmpty()) state.SkipWithError("page not shown");
    }
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_NextHistoryRow)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TBenchHome home;
    QApplication app(argc, argv);
    const QString kept = qEnvironmentVariable("KIVO_BENCH_HISTORY_DB");
    const QString path = kept.isEmpty() ? home.filePath(QStringLiteral("db/KIVO_DATA3.FDB")) : kept;
    QDir().mkpath(QFileInfo(path).absolutePath());
    OpenFireBirdDb(path);
    FillHistory();
    InstallPrintEngine();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
