// Opening a select of 100,000 rows of 10 columns from the embedded database into an
// in-memory dataset (query fetch plus CopyDataSetToMemory), against isql-fb fetching
// the same rows to /dev/null, the two in turn. Target: ratio <= 2.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target db_dataset_bench
//   ./build-bench/bench/db_dataset_bench [--pairs=N]
//
// Before the benchmarks run, the comparison runs in pairs: the database is closed and
// isql-fb reads the table once (process start and attach included), then the database
// is opened again and the open into the dataset is timed (after one open not counted,
// the mean wall time per open over at least a second and three opens, as the benchmark
// below measures it). N pairs (--pairs, else BENCH_PAIRS, else 7; at least 5) run one
// after the other; the ratio of a pair is our time per open over isql-fb's time, and the
// median of the ratios is reported with min and max. Without isql-fb the comparison is
// left out. KIVO_BENCH_DB keeps the database at that path between runs.
#include "bench/BenchDbRows.h"
#include "bench/BenchHome.h"

#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataSet.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

using bench_db::kColumns;
using bench_db::kRows;

// One isql-fb run over the table, in ms; 0 when it could not run.
double TimeIsqlOnce(const QString& isql, const QString& script, const QString& database) {
    QProcess p;
    p.setStandardOutputFile(QProcess::nullDevice());
    QElapsedTimer t;
    t.start();
    p.start(isql, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"), QStringLiteral("-i"),
                   script, database});
    if (!p.waitForFinished(120000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return 0;
    return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

// One open of the select into a dataset, in ms of wall time; the dataset's release
// afterwards is not part of an open. Negative when the open fails or copies wrongly.
double TimeOneOpen(TFireBirdQuery* q) {
    const auto start = std::chrono::steady_clock::now();
    TOrvoDataSet ds;
    if (!OpenSqlText(q, "select * from BENCH_ROWS")) return -1;
    CopyDataSetToMemory(*q, ds);
    q->CloseQuery();
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    return ds.RecordCount() == kRows && ds.FieldCount() == kColumns ? ms : -1;
}

// Our side of a pair: one open not counted, then the mean per open over at least a
// second and three opens.
double TimeOpens() {
    auto q = NewFireBirdQuery();
    double total = 0;
    int opens = 0;
    bool ok = TimeOneOpen(q.get()) >= 0;
    while (ok && (opens < 3 || total < 1000)) {
        const double ms = TimeOneOpen(q.get());
        ok = ms >= 0;
        total += ms;
        ++opens;
    }
    FreeFireBirdQuery(q);
    return ok ? total / opens : -1;
}

struct Spread {
    double median, min, max;
};

Spread Stats(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2, v.front(), v.back()};
}

// isql-fb and our open in turn, pairs times. The database is open on entry and on return.
// Returns false when an open fails; without isql-fb it says so and returns true.
bool ComparePaired(const QString& database, const QString& folder, int pairs) {
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    const QString script = folder + QStringLiteral("/fetch.sql");
    QFile f(script);
    if (isql.isEmpty() || !f.open(QIODevice::WriteOnly)) {
        std::printf("isql-fb could not run: no comparison\n");
        return true;
    }
    f.write("set heading off;\nselect * from BENCH_ROWS;\n");
    f.close();
    std::vector<double> isqlMs, oursMs, ratios;
    // One pair first to warm the caches, not counted.
    for (int pair = -1; pair < pairs; ++pair) {
        // The embedded engine keeps the file to itself while it is attached.
        CloseFireBirdDb();
        const double a = TimeIsqlOnce(isql, script, database);
        OpenFireBirdDb(database);
        if (a <= 0) {
            std::printf("isql-fb could not run: no comparison\n");
            return true;
        }
        const double b = TimeOpens();
        if (b < 0) return false;
        if (pair < 0) continue;
        isqlMs.push_back(a);
        oursMs.push_back(b);
        ratios.push_back(b / a);
    }
    const Spread i = Stats(isqlMs), o = Stats(oursMs), r = Stats(ratios);
    std::printf("isql-fb to /dev/null, %d rows (attach included): median %.0f ms (%.0f - %.0f)\n", kRows, i.median,
                i.min, i.max);
    std::printf("open into the dataset, per open:          median %.0f ms (%.0f - %.0f)\n", o.median, o.min, o.max);
    std::printf("ours/isql-fb: median %.2f, min %.2f, max %.2f over %d pairs run in turn (target <= 2)\npair ratios:",
                r.median, r.min, r.max, pairs);
    for (double x : ratios) std::printf(" %.2f", x);
    std::printf("\n");
    if (r.max > 1.5 * r.min)
        std::printf("the pairs spread widely: run again with more pairs (--pairs=%d)\n", 2 * pairs);
    std::fflush(stdout);
    return true;
}

void Report(benchmark::State& state, double totalMs) {
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["ms_per_open"] = totalMs / static_cast<double>(state.iterations());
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
    TBenchHome home;
    if (!home.isValid()) return 2;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    int pairs = 7;
    if (const char* env = std::getenv("BENCH_PAIRS")) pairs = std::atoi(env);
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--pairs=", 8) == 0) pairs = std::atoi(argv[i] + 8);
    if (pairs < 5) {
        std::fprintf(stderr, "the number of pairs must be at least 5\n");
        return 2;
    }
    const QByteArray kept = qgetenv("KIVO_BENCH_DB");
    const QString path = kept.isEmpty() ? home.path() + "/db/KIVO_DATA3.FDB" : QString::fromLocal8Bit(kept);
    try {
        OpenFireBirdDb(path);
        bench_db::FillRows();
        if (!ComparePaired(path, home.path(), pairs)) {
            std::fprintf(stderr, "the open into the dataset failed: %s\n", DbLastError.toUtf8().constData());
            return 1;
        }
    } catch (const EFireBirdError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
