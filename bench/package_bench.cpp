// Speed of the template import: a package file of a 5 MB template read, checked,
// its digest tested and its rows stored in one transaction (target under 300 ms).
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_SANITIZE=OFF -DKIVO_BENCH=ON
//   cmake --build build-release --target package_bench
//   build-release/bench/package_bench
#include "bench/BenchHome.h"
#include "records/packages/PackageReader.h"
#include "records/packages/TemplateExport.h"
#include "records/packages/TemplateImport.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>

namespace {

// Set by main once the package file is written; the benchmark reads the file from here on every
// pass.
QString PackagePath;

// A stored page text of the Base64 alphabet, 5 MB in the package (2.5 M characters).
QString StoredText(qsizetype characters) {
    static const QString alphabet = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+_");
    QString text(characters, Qt::Uninitialized);
    // 7 has no factor in common with 64, so each full run of 64 characters uses every letter once,
    // and i / 64 moves the next run on by one letter. So i = 0 gives index 0, i = 1 gives 7, and i
    // = 64 gives 449 % 64 = 1. The pattern repeats after 4,096 characters.
    for (qsizetype i = 0; i < characters; ++i) text[i] = alphabet[(i * 7 + i / 64) % 64];
    return text;
}

// The categories are loaded once, untimed; reading the file, testing the digest and importing are
// timed on every pass. A refused package or a failed import marks the benchmark as failed and
// leaves the loop.
void BM_ImportPackage(benchmark::State& state) {
    const TImportCategories categories = LoadImportCategories();
    for (auto _ : state) {
        QByteArray package;
        if (ReadPackageFile(PackagePath, AppId, package) != TPackageRefusal::None || !PackageDigestMatches(package)) {
            state.SkipWithError("package refused");
            break;
        }
        TImportRequest request;
        request.Package = package;
        request.CategoryId = categories.InnerIds.value(0);
        request.RootId = categories.RootId;
        request.Title = QStringLiteral("韵达快递面单");
        const TImportResult result = ImportTemplatePackage(request);
        if (!result.Ok) {
            state.SkipWithError("import failed");
            break;
        }
        // Both tables are emptied with the clock stopped, so the next pass starts without the rows
        // of this one. The category in PP_List stays, since the request of every pass refers to
        // the categories loaded before the loop.
        state.PauseTiming();
        RunSqlCommitted(QStringLiteral("delete from PP_Items"));
        RunSqlCommitted(QStringLiteral("delete from PP_CustomData"));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ImportPackage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    TBenchHome home;
    // Must come before QApplication, which picks its platform when it is built. The last argument
    // 0 keeps a value the caller has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    OpenFireBirdDb(home.path() + QStringLiteral("/KIVO_DATA3.FDB"));
    // Adds a category below the row whose PARAID is 'RPNULL', under the AppId that the package is
    // later read with. It has to be there before the benchmark loads the categories.
    RunSqlCommitted(QStringLiteral("insert into PP_List (ID, INNERID, PARAID, TITLE, APPID) values "
                                   "(Gen_Id(GEN_PP_LIST_ID, 1), 'BENCHCATEGORY', "
                                   "(select first 1 INNERID from PP_List where PARAID = 'RPNULL'), '快递单', ?)"),
                    {AppId});
    const QByteArray package = BuildExportPackage(
        StoredText(2500000), StoredText(20000),
        {QStringLiteral("韵达快递面单"), QStringLiteral("快递单"), QStringLiteral("作者"), QString()},
        QDateTime::currentDateTime());
    PackagePath = home.path() + QStringLiteral("/bench.KIVO");
    QFile file(PackagePath);
    if (!file.open(QIODevice::WriteOnly) || file.write(package) != package.size()) return 1;
    // QFile buffers its writes, so the file is closed before the benchmark opens it by its path.
    file.close();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    CloseFireBirdDb();
    return 0;
}
