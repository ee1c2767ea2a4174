#include "foundation/log/LogThread.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QDir>
#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

std::mutex gClockMutex;
LogClock gClock;
std::atomic<bool> gClockSet{false};

constexpr std::array<const char*, TLog::kKinds> kEndings = {
    "_log.log",   "_Sql.log",    "_Event.log", "_TcpIp.log",    "_Memory.log",
    "_NetIO.log", "_EnCode.log", "_Error.log", "_BufError.log", "_BufLog.log",
};

}  // namespace

void SetLogClock(LogClock clock) {
    std::lock_guard lock(gClockMutex);
    gClock = std::move(clock);
    gClockSet.store(static_cast<bool>(gClock), std::memory_order_release);
}

LogStamp LogStampNow() {
    // The common case takes no lock: producers pay for the clock only in tests.
    if (gClockSet.load(std::memory_order_acquire)) {
        std::lock_guard lock(gClockMutex);
        if (gClock) {
            const QDateTime now = gClock();
            return {now.date(), now.time()};
        }
    }
    // Local time, converted once a second per thread: the conversion costs more than
    // the rest of a line.
    struct Cache {
        time_t second = -1;
        QDate date;
        int secondOfDay = 0;
    };
    thread_local Cache cache;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    if (ts.tv_sec != cache.second) {
        tm parts{};
        localtime_r(&ts.tv_sec, &parts);
        cache.second = ts.tv_sec;
        cache.date = QDate(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
        // A leap second (tm_sec 60) shows as the last second of its minute.
        cache.secondOfDay = parts.tm_hour * 3600 + parts.tm_min * 60 + std::min(parts.tm_sec, 59);
    }
    const int ms = static_cast<int>(ts.tv_nsec / 1000000);
    return {cache.date, QTime::fromMSecsSinceStartOfDay(cache.secondOfDay * 1000 + ms)};
}

qint64 LogThreadId() {
    thread_local const qint64 id = static_cast<qint64>(::gettid());
    return id;
}

TLog::TLog(QString dir, LogClock clock)
    : dir_(std::move(dir)), dirBytes_(QFile::encodeName(dir_)), clock_(std::move(clock)) {
    if (!QDir().mkpath(dir_)) NoteOnce(folderSaid_, "无法创建日志文件夹 " + dirBytes_ + "，程序不写日志继续运行");
}

TLog::~TLog() { Stop(); }

QString TLog::Ending(LogKind kind) { return QString::fromLatin1(kEndings.at(static_cast<size_t>(kind))); }

QByteArray TLog::DayPath(QDate day) {
    int year = 0, month = 0, date = 0;
    day.getDate(&year, &month, &date);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d/%02d/%04d_%02d_%02d", year, month, year, month, date);
    return QByteArray(buf);
}

QString TLog::FileName(LogKind kind, QDate day) const {
    return dir_ + '/' + QString::fromLatin1(DayPath(day)) + Ending(kind);
}

QDate TLog::Today() const { return clock_ ? clock_().date() : LogStampNow().date; }

void TLog::NoteOnce(std::atomic<bool>& said, const QByteArray& text) {
    if (said.exchange(true)) return;
    std::fprintf(stderr, "%s\n", text.constData());
    std::fflush(stderr);
}

void TLog::Add(LogKind kind, QLatin1StringView head, const QString& text) {
    {
        std::lock_guard lock(mutex_);
        QString& queue = queues_[static_cast<size_t>(kind)];
        queue += head;
        queue += text;
        queue += QLatin1StringView("\r\n");
        ++queuedCount_;
        pending_ = true;
    }
    wake_.notify_one();
}

void TLog::Start() {
    if (running_.load(std::memory_order_acquire)) return;
    std::lock_guard control(control_);
    if (running_.load(std::memory_order_relaxed)) return;
    {
        std::lock_guard lock(mutex_);
        stop_ = false;
    }
    try {
        writer_ = std::thread(&TLog::Run, this);
        running_.store(true, std::memory_order_release);
    } catch (const std::system_error&) {
        // No thread to be had: write in the caller rather than let the lists grow.
        NoteOnce(fileSaid_, "无法启动日志线程");
        WritePass();
    }
}

void TLog::Stop() {
    std::lock_guard control(control_);
    if (writer_.joinable()) {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_one();
        writer_.join();
        running_.store(false, std::memory_order_release);
    }
    // Lines queued while the writer was ending, or while it never ran.
    WritePass();
}

void TLog::Flush() {
    std::lock_guard control(control_);
    if (!running_.load(std::memory_order_acquire)) {
        WritePass();
        return;
    }
    std::unique_lock lock(mutex_);
    const std::uint64_t target = queuedCount_;
    written_.wait(lock, [&] { return writtenCount_ >= target; });
}

void TLog::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return pending_ || stop_; });
        pending_ = false;
        // Flush after every wake-up before looking at stop_, so that nothing queued
        // before the shutdown step is left behind.
        const bool stopping = stop_;
        lock.unlock();
        WritePass();
        lock.lock();
        if (stopping) break;
    }
}

namespace {

// mkdir -p for the year and month folders. POSIX calls only: the writer may still be
// running while the process ends, when Qt's own statics are already gone.
bool MakeFolders(const QByteArray& path) {
    for (qsizetype i = 1; i <= path.size(); ++i) {
        if (i < path.size() && path[i] != '/') continue;
        const QByteArray part = path.left(i);
        if (::mkdir(part.constData(), 0755) != 0 && errno != EEXIST) return false;
    }
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Appends bytes to the file, creating it when missing. Returns 0 or the errno.
int AppendToFile(const QByteArray& path, const QByteArray& bytes) {
    const int fd = ::open(path.constData(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    int error = 0;
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(left));
        if (n < 0) {
            if (errno == EINTR) continue;
            error = errno;
            break;
        }
        data += n;
        left -= n;
    }
    if (::close(fd) != 0 && error == 0) error = errno;
    return error;
}

}  // namespace

void TLog::WritePass() {
    // A buffer that grew this large in a burst is given back rather than kept.
    constexpr qsizetype kKeepCapacity = 1 << 20;
    std::uint64_t target = 0;
    try {
        {
            std::lock_guard lock(mutex_);
            target = queuedCount_;
        }
        // The day is the one at which the lines are written, not queued.
        const QByteArray dayPath = dirBytes_ + '/' + DayPath(Today());  // .../yyyy/MM/yyyy_MM_dd
        const QByteArray folder = dayPath.left(dayPath.lastIndexOf('/'));
        int folderState = 0;  // 0 not tried yet, 1 there, -1 cannot be made
        for (int k = 0; k < kKinds; ++k) {
            {
                std::lock_guard lock(mutex_);
                if (queues_[k].isEmpty()) continue;
                // The emptied buffer of the last pass goes back, keeping its room.
                taken_.swap(queues_[k]);
            }
            // Made only when there is something to write, so idle wake-ups leave no folders.
            if (folderState == 0) folderState = MakeFolders(folder) ? 1 : -1;
            if (folderState < 0) {
                NoteOnce(folderSaid_, "无法创建日志文件夹 " + folder + "，程序不写日志继续运行");
            } else {
                const QByteArray file = dayPath + kEndings[k];
                if (const int error = AppendToFile(file, AnsiEncode(taken_)))
                    NoteOnce(fileSaid_, "无法写入日志文件 " + file + ": " + std::strerror(error));
            }
            if (taken_.capacity() > kKeepCapacity)
                taken_ = QString();
            else
                taken_.resize(0);
        }
    } catch (...) {
        // Out of memory while writing: the lines of this pass are lost, the writer lives.
        taken_ = QString();
    }
    {
        std::lock_guard lock(mutex_);
        if (target > writtenCount_) writtenCount_ = target;
    }
    written_.notify_all();
}
