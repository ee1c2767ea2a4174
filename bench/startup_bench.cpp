// Start of the program up to its login dialog, on the embedded database of a program
// folder that has been started once (the database exists). The program runs
// unattended: it names each modal form on stderr, and the time is taken when the
// login "登录" is named. Needs the program built beside the benchmarks
// (<build>/bin/kivo) or its path in KIVO_PROGRAM.
#include <benchmark/benchmark.h>

#include "foundation/base/AppPaths.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

QString ProgramBinary() {
    const QByteArray given = qgetenv("KIVO_PROGRAM");
    if (!given.isEmpty()) return QString::fromLocal8Bit(given);
    return ExecutableFolder() + QStringLiteral("/../bin/kivo");
}

// Starts the program in home and returns the milliseconds until it named its login
// dialog; -1 when it did not.
double MillisecondsToLogin(const QString& home) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KIVO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KIVO_MESSAGE_BOXES", "stderr");
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer clock;
    clock.start();
    p.start(ProgramBinary(), {});
    QByteArray err;
    double ms = -1;
    while (p.waitForReadyRead(30000) || p.state() == QProcess::Running) {
        err += p.readAll();
        if (err.contains("[form] \xE7\x99\xBB\xE5\xBD\x95")) {  // 登录
            ms = clock.nsecsElapsed() / 1e6;
            break;
        }
        if (clock.elapsed() > 30000) break;
    }
    p.waitForFinished(30000);
    return ms;
}

void BM_StartToLoginDialog(benchmark::State& state) {
    QTemporaryDir home;
    if (!QFileInfo(ProgramBinary()).isExecutable()) {
        state.SkipWithError("the program binary is missing");
        return;
    }
    // The first start makes the database; it is not what is measured.
    if (MillisecondsToLogin(home.path()) < 0) {
        state.SkipWithError("the program did not show its login");
        return;
    }
    for (auto _ : state) {
        const double ms = MillisecondsToLogin(home.path());
        if (ms < 0) {
            state.SkipWithError("the program did not show its login");
            return;
        }
        state.SetIterationTime(ms / 1000.0);
    }
}
BENCHMARK(BM_StartToLoginDialog)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
