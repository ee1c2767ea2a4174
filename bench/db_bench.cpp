// Opening a select of 100,000 rows of 10 columns on the embedded database: the
// QIBASE fetch into a query's rows, reported as rows per second.
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target db_bench
//   bash bench/db_isql_bench.sh build-bench/bench/db_bench   (also times isql-fb)
//
// With KIVO_BENCH_DB set, the database is made (or reused) at that path and kept, so
// that another reader can fetch the same rows; otherwise it lives in a temporary folder.
#include "bench/BenchDbRows.h"
#include "bench/BenchHome.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using bench_db::FillRows;
using bench_db::kRows;

void BM_OpenSelect100k(benchmark::State& state) {
    auto q = NewFireBirdQuery();
    for (auto _ : state) {
        if (!OpenSqlText(q.get(), "select * from BENCH_ROWS")) {
            state.SkipWithError(DbLastError.toStdString().c_str());
            break;
        }
        if (q->RecordCount() != kRows || q->FieldCount() != 10) {
            state.SkipWithError("wrong row count");
            break;
        }
        benchmark::DoNotOptimize(q->Value(kRows - 1, 9));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * kRows), benchmark::Counter::kIsRate);
    FreeFireBirdQuery(q);
}
BENCHMARK(BM_OpenSelect100k)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!home.isValid()) return 2;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    const QByteArray kept = qgetenv("KIVO_BENCH_DB");
    const QString path = kept.isEmpty() ? home.path() + "/db/KIVO_DATA3.FDB" : QString::fromLocal8Bit(kept);
    try {
        OpenFireBirdDb(path);
        FillRows();
    } catch (const EFireBirdError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
