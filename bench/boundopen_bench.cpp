// Opening the bound data of a template whose source is a CSV file of 1,000,000 rows of
// four columns (order number, recipient, address, phone; about 60 MB of UTF-8): the
// whole path of the main window's opening (the source row, the CSV reader, the copy
// into the in-memory dataset behind the check column), and the reader alone. Reported
// as rows per second; "peak MiB" is the process's peak resident memory after the runs (the reader runs
// first, so its figure is its own).
//
//   cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-bench --target boundopen_bench
//   build-bench/bench/boundopen_bench
#include "app/bounddata/BoundDataSource.h"
#include "bench/BenchHome.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/sheets/SheetReader.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kRows = 1000000;

QString g_csv;
QString g_source;

double PeakMiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

bool WriteCsv(const QString& file) {
    QFile f(file);
    if (!f.open(QIODevice::WriteOnly)) return false;
    QByteArray chunk = "单号,收件人,地址,电话\r\n";
    char line[256];
    for (int r = 1; r <= kRows; ++r) {
        const int n = std::snprintf(line, sizeof line, "Z%07d,收件人%d,上海市浦东新区世纪大道%d号,138%08d\r\n", r,
                                    r % 9973, r % 2000, r);
        chunk.append(line, n);
        if (chunk.size() > (1 << 20)) {
            f.write(chunk);
            chunk.clear();
        }
    }
    f.write(chunk);
    return f.error() == QFileDevice::NoError;
}

void BM_ReadCsv1M(benchmark::State& state) {
    for (auto _ : state) {
        const SheetReadResult read = ReadSheetTable(g_csv, QString());
        if (!read.ok() || read.table.rows.size() != kRows) {
            state.SkipWithError(read.error.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(read.table.rows.back());
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRows, benchmark::Counter::kIsRate);
    state.counters["peak MiB"] = PeakMiB();
}
BENCHMARK(BM_ReadCsv1M)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenBoundCsv1M(benchmark::State& state) {
    for (auto _ : state) {
        const TBoundOpening opened = OpenBoundSource(g_source, QStringLiteral("orders"));
        if (!opened.Data || !opened.Data->Active() || opened.Data->RecordCount() != kRows) {
            state.SkipWithError(opened.MemoLines.join(QLatin1Char('\n')).toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(opened.Data->TextAt(kRows - 1, 4));
    }
    state.counters["rows/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kRows, benchmark::Counter::kIsRate);
    state.counters["peak MiB"] = PeakMiB();
}
BENCHMARK(BM_OpenBoundCsv1M)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    if (!home.isValid()) return 2;
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    g_csv = home.path() + "/orders.csv";
    if (!WriteCsv(g_csv)) return 2;
    try {
        OpenFireBirdDb(home.path() + "/db/KIVO_DATA3.FDB");
    } catch (const EFireBirdError& e) {
        std::fprintf(stderr, "%s\n", e.Message().toUtf8().constData());
        return 1;
    }
    QString error;
    if (AddDataBind(QStringLiteral("订单"), g_csv, dbtCsv, &g_source, &error) != TDataBindResult::Done) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
