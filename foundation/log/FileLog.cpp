#include "foundation/log/FileLog.h"

#include "foundation/base/AppPaths.h"
#include "foundation/log/LogThread.h"

#include <QDate>
#include <QTime>

#include <cstdio>
#include <mutex>

namespace {

// Set once the process is ending and the writer is gone: later lines are dropped
// instead of reaching a destroyed object.
std::atomic<bool> gLogGone{false};
std::atomic<bool> gLogMade{false};

struct GlobalLog {
    TLog log{ProgramPath(QStringLiteral("log"))};
    GlobalLog() { gLogMade.store(true, std::memory_order_release); }
    ~GlobalLog() { gLogGone.store(true, std::memory_order_release); }  // then log stops
};

TLog* StartedLog() {
    TLog* log = LogThread();
    if (log) log->Start();
    return log;
}

// A small writer of the fixed line heads; snprintf costs more than the rest of a line.
class Head {
public:
    void Text(const char* text) {
        while (*text) buf_[n_++] = *text++;
    }
    void Padded(int value, int width) {
        for (int i = width - 1; i >= 0; --i, value /= 10) buf_[n_ + i] = static_cast<char>('0' + value % 10);
        n_ += width;
    }
    void Number(qint64 value) {
        char digits[24];
        int count = 0;
        const bool negative = value < 0;
        quint64 v = negative ? 0 - static_cast<quint64>(value) : static_cast<quint64>(value);
        do {
            digits[count++] = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v);
        if (negative) buf_[n_++] = '-';
        while (count) buf_[n_++] = digits[--count];
    }
    // "[2024-03-05 ": the short date pinned to yyyy-MM-dd.
    void Date(const QDate& d) {
        int year = 0, month = 0, day = 0;
        d.getDate(&year, &month, &day);  // one calendar conversion instead of three
        Text("[");
        Padded(year, 4);
        Text("-");
        Padded(month, 2);
        Text("-");
        Padded(day, 2);
        Text(" ");
    }
    QLatin1StringView View() const { return QLatin1StringView(buf_, n_); }

private:
    char buf_[96];
    int n_ = 0;
};

}  // namespace

TLog* LogThread() {
    if (gLogGone.load(std::memory_order_acquire)) return nullptr;
    static GlobalLog global;
    return &global.log;
}

void WriteLog(const QString& text) {
    TLog* log = StartedLog();
    if (!log) return;
    const LogStamp now = LogStampNow();
    const QTime& t = now.time;
    Head head;
    head.Date(now.date);
    head.Padded(t.hour(), 2);
    head.Text(":");
    head.Padded(t.minute(), 2);
    head.Text(":");
    head.Padded(t.second(), 2);
    head.Text(":");
    head.Padded(t.msec(), 3);
    head.Text("] [ThreadId:");
    head.Number(LogThreadId());
    head.Text("]");
    log->Add(LogKind::Msg, head.View(), text);
}

void WriteErrorLog(const QString& text) {
    // Queues only: this must never touch the settings file, whose failed writes land here.
    TLog* log = StartedLog();
    if (!log) return;
    const LogStamp now = LogStampNow();
    const QTime& t = now.time;
    Head head;
    head.Date(now.date);
    head.Number(t.hour());
    head.Text(":");
    head.Number(t.minute());
    head.Text(":");
    head.Number(t.second());
    head.Text(":");
    head.Number(t.msec());
    head.Text("]   ");
    log->Add(LogKind::Error, head.View(), text);
}

namespace {
std::mutex debugSwitchLock;
std::function<bool()> debugSwitch;
}  // namespace

void SetDebugLogSwitch(std::function<bool()> isOn) {
    std::lock_guard<std::mutex> guard(debugSwitchLock);
    debugSwitch = std::move(isOn);
}

void WriteDebugLog(const QString& text) {
    std::function<bool()> isOn;
    {
        std::lock_guard<std::mutex> guard(debugSwitchLock);
        isOn = debugSwitch;
    }
    if (isOn && isOn()) WriteLog(QStringLiteral("  ") + text);
}

void LogException(const std::exception* error, const QString& context) {
    try {
        if (error)
            WriteErrorLog(QString::fromUtf8(error->what()) + QStringLiteral(" | ") + QStringLiteral("\r\n") + context);
        else
            WriteErrorLog(context);
    } catch (...) {
        // Reporting an error must not raise another one.
    }
}

void LogByKind(const QString& text, int kind) {
    switch (kind) {
    case 1000: WriteLog(text); break;
    case 23: {
        const QString line =
            QStringLiteral("Threadid: ") + QString::number(LogThreadId()) + QStringLiteral("  ") + text;
        std::fprintf(stderr, "%s\n", line.toLocal8Bit().constData());
        std::fflush(stderr);
        break;
    }
    default:  // 1, 22, 888, 999 and everything else: nothing
        break;
    }
}

void TraceStep(const QString&) {}
void TraceText(const QString&) {}
void TraceMark() {}

void StartLogThread() { StartedLog(); }

void StopLogThread() {
    if (!gLogMade.load(std::memory_order_acquire)) return;  // nothing was ever logged
    if (TLog* log = LogThread()) log->Stop();
}
