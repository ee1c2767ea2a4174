// Producers hand lines to the log writer and return; the writer does the file work.
// Each iteration queues 100,000 lines (the time measured) and then waits, untimed,
// until all of them are in the file.
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>

namespace {

constexpr int kLines = 100000;

QString TempHome() {
    static QTemporaryDir home(QDir::tempPath() + "/kivo-bench-XXXXXX");
    return home.path();
}

// The bytes of the file are checked against the count of lines written, so a writer that
// drops lines cannot pass.
void CheckLines(benchmark::State& state, const QString& path, qint64 expectedLines) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        state.SkipWithError("log file missing");
        return;
    }
    const qint64 lines = f.readAll().count("\r\n");
    if (lines != expectedLines) state.SkipWithError("lines missing from the log file");
}

// TLog::AddMsg: one lock, one append, one wake-up per line.
void BM_AddMsg100k(benchmark::State& state) {
    const QString dir = TempHome() + "/add";
    TLog log(dir);
    log.Start();
    const QString line = QStringLiteral("a line of a typical length, 记录 12345");
    qint64 total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLines; ++i) log.AddMsg(line);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        log.Flush();
        total += kLines;
    }
    log.Stop();
    CheckLines(state, log.FileName(LogKind::Msg, LogStampNow().date), total);
    state.SetItemsProcessed(total);
}
BENCHMARK(BM_AddMsg100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

// WriteLog: the front end, with time stamp and thread id.
void BM_WriteLog100k(benchmark::State& state) {
    StopLogThread();
    const QString text = QStringLiteral("a line of a typical length, 记录 12345");
    qint64 total = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < kLines; ++i) WriteLog(text);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(end - start).count());
        LogThread()->Flush();
        total += kLines;
    }
    StopLogThread();
    CheckLines(state, LogThread()->FileName(LogKind::Msg, LogStampNow().date), total);
    state.SetItemsProcessed(total);
}
BENCHMARK(BM_WriteLog100k)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    setenv("KIVO_HOME", TempHome().toLocal8Bit().constData(), 1);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
