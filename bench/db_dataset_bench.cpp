// Opening a select of 100,000 rows of 10 columns from the embedded database into an
// in-memory dataset (query fetch plus CopyDataSetToMemory), against isql-fb fetching
// the same rows to /dev/null, timed in the same run. Target: isql_ratio <= 2.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target db_dataset_bench
//   ./build-bench/bench/db_dataset_bench
//
// Before the benchmarks run, the database is closed and isql-fb reads the table three
// times (the best run counts, process start and attach included); isql_ratio is the
// benchmark's wall time per open divided by that figure. Without isql-fb the ratio is
// left out. KIVO_BENCH_DB keeps the database at that path between runs.
#include "bench/BenchDbRows.h"

#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

using bench_db::kColumns;
using bench_db::kRows;

double g_isqlMs = 0;  // best isql-fb run; 0 when it could not run

double TimeIsql(const QString& database, const QString& folder) {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    if (isql.isEmpty()) return 0;
    const QString script = folder + QStringLiteral("/fetch.sql");
    QFile f(script);
    if (!f.open(QIODevice::WriteOnly)) return 0;
    f.write("set heading off;\nselect * from BENCH_ROWS;\n");
    f.close();
    double best = 0;
    for (int run = 0; run < 3; ++run) {
        QProcess p;
        p.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer t;
        t.start();
        p.start(isql, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"), QStringLiteral("-i"),
                       script, database});
        if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return 0;
        const double ms = static_cast<double>(t.nsecsElapsed()) / 1e6;
        if (best == 0 || ms < best) best = ms;
    }
    return best;
}

void Report(benchmark::State& state, double totalMs) {
    state.SetItemsProcessed(state.iterations() * kRows);
    const double perOpen = totalMs / static_cast<double>(state.iterations());
    state.counters["ms_per_open"] = perOpen;
    if (g_isqlMs > 0) {
        state.counters["isql_ms"] = g_isqlMs;
        state.counters["isql_ratio"] = perOpen / g_isqlMs;
    }
}

bool Check(benchmark::State& state, const TCustomOrvoMemoryData& ds) {
    if (ds.RecordCount() == kRows && ds.FieldCount() == kColumns) return true;
    state.SkipWithError("wrong copy");
    return false;
}

// What a list form does: open the select, copy it into its dataset.
void BM_OpenSelectIntoDataSet(benchmark::State& state) {
    auto q = NewFireBirdQuery();
    double totalMs = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        TOrvoDataSet ds;
        if (!OpenSqlText(q.get(), "select * from BENCH_ROWS")) {
            state.SkipWithError(DbLastError.toStdString().c_str());
            break;
        }
        CopyDataSetToMemory(*q, ds);
        q->CloseQuery();
        // The dataset's release afterwards is not part of an open.
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(ms / 1000.0);
        totalMs += ms;
        if (!Check(state, ds)) break;
    }
    Report(state, totalMs);
    FreeFireBirdQuery(q);
}
BENCHMARK(BM_OpenSelectIntoDataSet)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(3.0);

// The copy alone, from a query already open.
void BM_CopyOpenQuery(benchmark::State& state) {
    auto q = NewFireBirdQuery();
    if (!OpenSqlText(q.get(), "select * from BENCH_ROWS")) {
        state.SkipWithError(DbLastError.toStdString().c_str());
        return;
    }
    TOrvoDataSet ds;
    for (auto _ : state) {
        CopyDataSetToMemory(*q, ds);
        if (!Check(state, ds)) break;
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    FreeFireBirdQuery(q);
}
BENCHMARK(BM_CopyOpenQuery)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    QTemporaryDir home(QDir::tempPath() + "/kivo-bench-XXXXXX");
    if (!home.isValid()) return 2;
    setenv("KIVO_HOME", home.path().toLocal8Bit().constData(), 1);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QByteArray kept = qgetenv("KIVO_BENCH_DB");
    const QString path = kept.isEmpty() ? home.path() + "/db/KIVO_DATA3.FDB" : QString::fromLocal8Bit(kept);
    try {
        OpenFireBirdDb(path);
        bench_db::FillRows();
        // The embedded engine keeps the file to itself while it is attached.
        CloseFireBirdDb();
        g_isqlMs = TimeIsql(path, home.path());
        if (g_isqlMs > 0)
            std::printf("isql-fb to /dev/null: %.0f ms for %d rows (best of 3, attach included)\n", g_isqlMs, kRows);
        else
            std::printf("isql-fb could not run: no ratio\n");
        OpenFireBirdDb(path);
    } catch (const EFireBirdError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
