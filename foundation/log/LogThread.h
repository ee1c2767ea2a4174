#pragma once
// The log writer behind the front ends of FileLog.h. Any thread queues a line into one of
// ten per-kind lists and returns; one std::thread appends the queued lines to
// <dir>/yyyy/MM/yyyy_MM_dd<ending>, GB18030 with CR LF, taking the date when it writes.
#include "foundation/log/LogKind.h"

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QString>

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <thread>

// The clock of the logs: local time unless a test puts its own in (an empty function
// restores local time). Safe to call from any thread.
using LogClock = std::function<QDateTime()>;
void SetLogClock(LogClock clock);

// A reading of the clock: the local date and time of day, nothing converted further.
struct LogStamp {
    QDate date;
    QTime time;
};
LogStamp LogStampNow();

// The id of the calling thread as the logs show it (the Linux thread id).
qint64 LogThreadId();

class TLog {
public:
    static constexpr int kKinds = 10;

    // Creates dir when missing; when it cannot, says so once on stderr and carries on
    // (the lines are then lost). The writer does not run until Start(). Without a clock
    // of its own the writer uses LogStampNow().
    explicit TLog(QString dir, LogClock clock = {});
    // Stops the writer as Stop() does.
    ~TLog();
    TLog(const TLog&) = delete;
    TLog& operator=(const TLog&) = delete;

    // Starts the writer when it is not running. Cheap when it is.
    void Start();
    // Every line queued so far reaches its file, then the writer is joined.
    void Stop();
    // Waits until every line queued before the call is in its file.
    void Flush();
    bool Running() const { return running_.load(std::memory_order_acquire); }

    void Add(LogKind kind, const QString& line) { Add(kind, QLatin1StringView(), line); }
    // The line head + text, without building it first.
    void Add(LogKind kind, QLatin1StringView head, const QString& text);
    void AddMsg(const QString& line) { Add(LogKind::Msg, line); }
    void AddSqlMsg(const QString& line) { Add(LogKind::Sql, line); }
    void AddEventMsg(const QString& line) { Add(LogKind::Event, line); }
    void AddTcpIpMsg(const QString& line) { Add(LogKind::TcpIp, line); }
    void AddMemMsg(const QString& line) { Add(LogKind::Mem, line); }
    void AddNetIoMsg(const QString& line) { Add(LogKind::NetIo, line); }
    void AddEnCodeMsg(const QString& line) { Add(LogKind::EnCode, line); }
    void AddErrorMsg(const QString& line) { Add(LogKind::Error, line); }
    void AddBufErrormsg(const QString& line) { Add(LogKind::Buf, line); }
    void AddBufLog(const QString& line) { Add(LogKind::BufLog, line); }

    const QString& Dir() const { return dir_; }
    // The file that lines of kind written on day go to.
    QString FileName(LogKind kind, QDate day) const;
    // "_log.log", "_Sql.log", ... "_BufLog.log".
    static QString Ending(LogKind kind);

private:
    void Run();
    void WritePass();  // takes each kind's lines and appends them; never under mutex_
    QDate Today() const;
    void NoteOnce(std::atomic<bool>& said, const QByteArray& text);
    static QByteArray DayPath(QDate day);  // "yyyy/MM/yyyy_MM_dd"

    const QString dir_;
    const QByteArray dirBytes_;  // dir_ as the file system names it
    const LogClock clock_;

    std::mutex control_;  // Start, Stop and Flush, one at a time
    std::thread writer_;
    std::atomic<bool> running_{false};

    std::mutex mutex_;  // guards everything below
    std::condition_variable wake_;
    std::condition_variable written_;
    // Each kind's queued lines, each followed by CR LF: one growing buffer rather than a
    // list, so that a producer does not allocate per line (and the writer does not free
    // per line, which would contend with the producers' allocator).
    std::array<QString, kKinds> queues_;
    bool pending_ = false;
    bool stop_ = false;
    std::uint64_t queuedCount_ = 0;   // lines ever queued
    std::uint64_t writtenCount_ = 0;  // lines ever queued before the last finished pass

    std::atomic<bool> folderSaid_{false};
    std::atomic<bool> fileSaid_{false};
    QString taken_;  // the writer's side of a queue; one WritePass runs at a time
};

// The process's one writer, made on first use; nullptr once the process is ending.
TLog* LogThread();
