/*
 * Checks that log lines reach dated files byte for byte. The TLogTest cases drive a TLog object on
 * a folder of its own with a clock they control; the FileLogTest cases go through the free
 * functions, which share one process-wide log under Home()/log and one replaceable clock. Lines
 * wait in a queue until a writer thread puts them into files, so a test calls Flush or stops the
 * writer before it reads anything back. The last test lets a child process exit without stopping
 * the log and reads its files from the parent.
 */
#include "foundation/log/FileLog.h"

#include "foundation/log/LogThread.h"
#include "foundation/settings/ConfigIni.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <stdexcept>
#include <thread>
#include <vector>

#include <unistd.h>

namespace {

// The result is in local time, the same kind of time the production clock is compared with further
// down.
QDateTime At(int y, int mo, int d, int h, int mi, int s, int ms) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s, ms));
}

// Gives the id of the calling thread. The tests call the log functions from their own thread, so
// this is the id expected in a line, not the id of the writer thread.
QByteArray Tid() { return QByteArray::number(static_cast<qlonglong>(::gettid())); }

QString ProgramLog(const char* relative) { return kivo_test::Home() + "/log/" + QLatin1String(relative); }

// ---- the writer on its own folder -------------------------------------------------

class TLogTest : public ::testing::Test {
protected:
    void SetUp() override { dir = kivo_test::NewFolder("logs"); }
    // The clock is read by the writer; tests change it only while the writer is stopped.
    LogClock ClockOf(QDateTime* now) {
        // The lambda keeps the pointer, so assigning to the test's variable moves the clock. That
        // variable must outlive the log, which is why each test declares it before the TLog.
        return [now] { return *now; };
    }
    QString dir;
};

TEST_F(TLogTest, EveryKindAppendsToItsOwnDailyFile) {
    struct Case {
        // A pointer to member lets one loop drive each kind of line and pair it with the file it
        // must land in.
        void (TLog::*add)(const QString&);
        const char* file;
    };
    const std::vector<Case> cases = {
        {&TLog::AddMsg, "2024_03_05_log.log"},
        {&TLog::AddSqlMsg, "2024_03_05_Sql.log"},
        {&TLog::AddEventMsg, "2024_03_05_Event.log"},
        {&TLog::AddTcpIpMsg, "2024_03_05_TcpIp.log"},
        {&TLog::AddMemMsg, "2024_03_05_Memory.log"},
        {&TLog::AddNetIoMsg, "2024_03_05_NetIO.log"},
        {&TLog::AddEnCodeMsg, "2024_03_05_EnCode.log"},
        {&TLog::AddErrorMsg, "2024_03_05_Error.log"},
        {&TLog::AddBufErrormsg, "2024_03_05_BufError.log"},
        {&TLog::AddBufLog, "2024_03_05_BufLog.log"},
    };
    QDateTime now = At(2024, 3, 5, 10, 0, 0, 0);
    TLog log(dir, ClockOf(&now));
    // Files are only appended to.
    QDir().mkpath(dir + "/2024/03");
    // Seeds the general file, so that a writer that truncated on opening would lose "old" and fail
    // the comparison below.
    ASSERT_TRUE(kivo_test::WriteFileBytes(dir + "/2024/03/2024_03_05_log.log", "old\r\n"));
    log.Start();
    for (const Case& c : cases) {
        (log.*c.add)(QString::fromLatin1(c.file) + QStringLiteral(" 中文"));
        (log.*c.add)(QStringLiteral("second"));
    }
    log.Stop();
    for (const Case& c : cases) {
        // Just the general file was seeded, so the other nine must begin with their own first
        // line.
        const QByteArray prefix = c.add == &TLog::AddMsg ? "old\r\n" : "";
        EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/2024/03/" + c.file),
                  prefix + c.file + " \xD6\xD0\xCE\xC4\r\nsecond\r\n")
            << c.file;
    }
    // Ten kinds give ten files; a larger number would mean that a line went to a name outside the
    // table.
    EXPECT_EQ(QDir(dir + "/2024/03").entryList(QDir::Files).size(), 10);
}

TEST_F(TLogTest, LineQueuedBeforeMidnightLandsInTheNewDaysFile) {
    QDateTime now = At(2023, 12, 31, 23, 59, 59, 999);
    TLog log(dir, ClockOf(&now));
    // Nothing is written yet, because the writer has not been started. The two lines only sit in
    // the queue.
    log.AddMsg("queued late");
    log.AddErrorMsg("error late");
    // The day changes between queuing and writing. The file is chosen by the clock at the time of
    // writing, so both lines belong to 2024_01_01.
    now = At(2024, 1, 1, 0, 0, 0, 1);
    log.Start();
    log.Stop();
    EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/2024/01/2024_01_01_log.log"), "queued late\r\n");
    EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/2024/01/2024_01_01_Error.log"), "error late\r\n");
    // Not even a folder for the old year may appear.
    EXPECT_FALSE(QFileInfo::exists(dir + "/2023"));
}

TEST_F(TLogTest, CharactersBeyondGbkKeepTheirFormAndLoneSurrogatesBecomeQuestionMarks) {
    QDateTime now = At(2024, 3, 5, 10, 0, 0, 0);
    TLog log(dir, ClockOf(&now));
    const QChar lone[] = {QChar(0xD800)};
    // The emoji U+1F600 lies outside the two-byte set and becomes the four bytes 94 39 FC 36, the
    // euro sign becomes A2 E3, and the unpaired surrogate becomes a single "?" without swallowing
    // the "x" after it.
    log.AddMsg(QString::fromUtf8("\xF0\x9F\x98\x80 \xE2\x82\xAC ") + QString(lone, 1) + "x");
    // Start was never called here, so Stop by itself has to bring the queued line into the file.
    log.Stop();
    EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/2024/03/2024_03_05_log.log"),
              QByteArray("\x94\x39\xFC\x36 \xA2\xE3 ?x\r\n"));
}

TEST_F(TLogTest, UncreatableFolderCostsTheLinesAndOneNoteOnStderr) {
    // A file where the folder should be: no folder below it can exist, even for root.
    ASSERT_TRUE(kivo_test::WriteFileBytes(dir + "/blocked", "x"));
    QDateTime now = At(2024, 3, 5, 10, 0, 0, 0);
    testing::internal::CaptureStderr();
    {
        // The inner block ends the log's life while stderr is still captured, so a note printed by
        // its destructor would be counted too.
        TLog log(dir + "/blocked/log", ClockOf(&now));
        log.Start();
        for (int i = 0; i < 5; ++i) {
            log.AddMsg("a");
            log.AddErrorMsg("b");
            // Flushing in each round forces separate attempts to write. It also has to return
            // although no line can be stored.
            log.Flush();
        }
        log.Stop();
        // This line is queued with the writer stopped, and it too must not cause another note.
        log.AddMsg("after stop");
    }
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("blocked/log"), std::string::npos) << err;
    // Newlines stand for notes: eleven lines are lost over several attempts, yet one note is
    // allowed.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(TLogTest, FileThatCannotBeOpenedLosesOnlyThatPass) {
    QDateTime now = At(2024, 3, 5, 10, 0, 0, 0);
    TLog log(dir, ClockOf(&now));
    const QString file = dir + "/2024/03/2024_03_05_log.log";
    // mkpath creates the month folder as well, so the Error file beside the blocked one can still
    // be opened.
    ASSERT_TRUE(QDir().mkpath(file));  // a folder in the file's place
    testing::internal::CaptureStderr();
    log.Start();
    log.AddMsg("lost");
    log.AddErrorMsg("kept error");
    // Completes the failing pass while the folder is still in the way. Without it the writer might
    // reach "lost" after the folder is gone and store it after all.
    log.Flush();
    ASSERT_TRUE(QDir().rmdir(file));
    log.AddMsg("kept");
    log.Stop();
    const std::string err = testing::internal::GetCapturedStderr();
    // "lost" must not turn up late: lines of a failed pass are dropped, not kept for a retry.
    EXPECT_EQ(kivo_test::ReadFileBytes(file), "kept\r\n");
    EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/2024/03/2024_03_05_Error.log"), "kept error\r\n");
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
}

TEST_F(TLogTest, FlushWaitsForTheWriterAndStopRestarts) {
    QDateTime now = At(2024, 3, 5, 10, 0, 0, 0);
    TLog log(dir, ClockOf(&now));
    const QString file = dir + "/2024/03/2024_03_05_log.log";
    log.Start();
    QByteArray expected;
    for (int i = 0; i < 1000; ++i) {
        log.AddMsg(QString::number(i));
        expected += QByteArray::number(i) + "\r\n";
    }
    log.Flush();
    EXPECT_TRUE(log.Running());
    // The file is read while the writer is still running, so the complete content is owed to Flush
    // and not to Stop.
    EXPECT_EQ(kivo_test::ReadFileBytes(file), expected);
    log.Stop();
    EXPECT_FALSE(log.Running());
    // A stopped log can be started again, and it continues the same file behind the 1000 earlier
    // lines.
    log.Start();
    log.AddMsg("again");
    log.Stop();
    EXPECT_EQ(kivo_test::ReadFileBytes(file), expected + "again\r\n");
}

TEST(LogClockTest, ProductionClockReadsLocalTime) {
    // An empty function brings back the production clock, in case another clock was set before.
    SetLogClock({});
    const QDateTime before = QDateTime::currentDateTime();
    // Taken between two readings of Qt's clock, which bound the moment from both sides.
    const LogStamp stamp = LogStampNow();
    const QDateTime after = QDateTime::currentDateTime();
    const QDateTime read(stamp.date, stamp.time);
    // Whole seconds: the clock of the logs and Qt's may round the moment differently.
    EXPECT_GE(read.toSecsSinceEpoch(), before.toSecsSinceEpoch());
    EXPECT_LE(read.toSecsSinceEpoch(), after.toSecsSinceEpoch());
}

// ---- the front ends on the process's log --------------------------------------------

class FileLogTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The writer is stopped before the folder goes, so lines still queued by an earlier test
        // cannot recreate it afterwards.
        StopLogThread();
        QDir(kivo_test::Home() + "/log").removeRecursively();
    }
    void UseClock(const QDateTime& at) {
        // The moment is copied into the lambda, because the process-wide clock outlives the
        // argument.
        SetLogClock([at] { return at; });
    }
    void TearDown() override {
        // Stopping comes first: queued lines are filed by the clock's day when they are written,
        // so they must go out while the test's clock is still set.
        StopLogThread();
        SetLogClock({});
    }
    // Splits a file into lines. Since each line ends in CRLF, "a\r\nb\r\n" splits into "a", "b"
    // and an empty piece, which is dropped; an empty text gives an empty list. The bytes are read
    // as UTF-8 although the log holds GBK, so it suits ASCII lines.
    static QStringList Lines(const QString& path) {
        QStringList lines = QString::fromUtf8(kivo_test::ReadFileBytes(path)).split("\r\n");
        if (!lines.isEmpty() && lines.back().isEmpty()) lines.pop_back();
        return lines;
    }
};

TEST_F(FileLogTest, LineFormsCarryDateTimeAndThread) {
    // The two forms differ in padding: 9:05:07 and 12 ms is "09:05:07:012" in a general line but
    // "9:5:7:12" in an error line, which has three blanks instead of a thread id. The date is
    // padded in both.
    struct Case {
        QDateTime at;
        const char* generalFile;
        const char* general;
        const char* error;
    };
    const std::vector<Case> cases = {
        {At(2021, 3, 5, 9, 5, 7, 12), "2021/03/2021_03_05",
         "[2021-03-05 09:05:07:012] [ThreadId:", "[2021-03-05 9:5:7:12]   "},
        {At(2021, 11, 20, 0, 0, 0, 0), "2021/11/2021_11_20",
         "[2021-11-20 00:00:00:000] [ThreadId:", "[2021-11-20 0:0:0:0]   "},
        {At(2021, 12, 24, 23, 59, 58, 999), "2021/12/2021_12_24",
         "[2021-12-24 23:59:58:999] [ThreadId:", "[2021-12-24 23:59:58:999]   "},
    };
    for (const Case& c : cases) {
        UseClock(c.at);
        WriteLog("general");
        WriteErrorLog(QStringLiteral("错误"));
        // Each case has its own day, so its lines must be written before the next case moves the
        // clock.
        StopLogThread();
        const QString base = ProgramLog(c.generalFile);
        EXPECT_EQ(kivo_test::ReadFileBytes(base + "_log.log"), c.general + Tid() + "]general\r\n");
        EXPECT_EQ(kivo_test::ReadFileBytes(base + "_Error.log"), c.error + QByteArray("\xB4\xED\xCE\xF3\r\n"));
    }
}

TEST_F(FileLogTest, DebugLinesFollowTheConfigSwitch) {
    const QString ini = kivo_test::Home() + "/Config.ini";
    const QString general = ProgramLog("2021/04/2021_04_01_log.log");
    UseClock(At(2021, 4, 1, 8, 0, 0, 0));
    InstallConfigDebugLogSwitch();

    // Absent: the default is written once and nothing is logged.
    QFile::remove(ini);
    WriteDebugLog("first");
    EXPECT_EQ(kivo_test::ReadFileBytes(ini), "[Log]\r\nBoLog=0\r\n");
    // An old modification time reveals a rewrite even when the new bytes would equal the old ones.
    const QDateTime old = At(2020, 1, 1, 0, 0, 0, 0);
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    WriteDebugLog("second");
    // The stored 0 is now found, so a second dropped line has no reason to write the default
    // again.
    EXPECT_EQ(QFileInfo(ini).lastModified(), old);  // not rewritten per dropped line
    StopLogThread();
    EXPECT_FALSE(QFileInfo::exists(general));

    // On: a general line with two leading blanks.
    ASSERT_TRUE(kivo_test::WriteFileBytes(ini, "[log]\r\nbolog=1\r\n"));
    // The switch is not installed again: the new value is picked up from the replaced file, and
    // the lower-case section and key names match as well.
    WriteDebugLog("shown");
    StopLogThread();
    EXPECT_EQ(kivo_test::ReadFileBytes(general), "[2021-04-01 08:00:00:000] [ThreadId:" + Tid() + "]  shown\r\n");
    EXPECT_EQ(kivo_test::ReadFileBytes(ini), "[log]\r\nbolog=1\r\n");
}

TEST_F(FileLogTest, FailedSettingsWriteIsLoggedWithoutDeadlock) {
    const QString ini = kivo_test::Home() + "/Config.ini";
    UseClock(At(2021, 4, 2, 8, 0, 0, 0));
    InstallConfigDebugLogSwitch();
    // A good write first: the settings file reports a failure once until one succeeds.
    ASSERT_TRUE(GetConfigIni().WriteString("Test", "x", "1"));
    QFile::remove(ini);
    ASSERT_TRUE(QDir().mkpath(ini));  // a folder where the file should be: every write fails
    // One log call leads to another here: the switch is missing, writing its default fails, and
    // that failure is logged as an error before this call returns. A lock held across the lookup
    // would hang the test.
    WriteDebugLog("dropped");
    StopLogThread();
    // Clears the path again, so that later tests can create the settings file there.
    ASSERT_TRUE(QDir().rmdir(ini));
    const QStringList errors = Lines(ProgramLog("2021/04/2021_04_02_Error.log"));
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Config.ini")) << errors[0].toStdString();
    // With no readable switch the debug line counts as off, so only the error line is left.
    EXPECT_FALSE(QFileInfo::exists(ProgramLog("2021/04/2021_04_02_log.log")));
}

TEST_F(FileLogTest, ExceptionReportsSpanTwoLinesOrGiveTheContextAlone) {
    UseClock(At(2021, 5, 6, 7, 8, 9, 10));
    const std::runtime_error error("disk gone");
    // The message and the context form one entry: " | " ends the first line, and the second has no
    // time stamp of its own.
    LogException(&error, "saving template");
    LogException(nullptr, "context only");
    StopLogThread();
    EXPECT_EQ(kivo_test::ReadFileBytes(ProgramLog("2021/05/2021_05_06_Error.log")),
              "[2021-05-06 7:8:9:10]   disk gone | \r\nsaving template\r\n"
              "[2021-05-06 7:8:9:10]   context only\r\n");
}

TEST_F(FileLogTest, KindsRouteToLogDebugOutputOrNothing) {
    UseClock(At(2021, 6, 7, 1, 2, 3, 4));
    testing::internal::CaptureStderr();
    // None of these seven kinds may produce output, whether to stderr or to a file.
    for (int kind : {1, 22, 888, 999, 0, 5, -1}) LogByKind("nothing", kind);
    TraceStep("x");
    TraceText("y");
    TraceMark();
    StopLogThread();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // Checked before the next block, which creates this same folder.
    EXPECT_FALSE(QFileInfo::exists(ProgramLog("2021/06")));

    testing::internal::CaptureStderr();
    LogByKind("to debugger", 23);
    LogByKind("to log", 1000);
    StopLogThread();
    // Kind 23 goes straight to stderr, with the thread id but without a time; kind 1000 takes the
    // path of WriteLog.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Threadid: " + Tid().toStdString() + "  to debugger\n");
    EXPECT_EQ(kivo_test::ReadFileBytes(ProgramLog("2021/06/2021_06_07_log.log")),
              "[2021-06-07 01:02:03:004] [ThreadId:" + Tid() + "]to log\r\n");
}

TEST_F(FileLogTest, ManyThreadsKeepTheirOwnOrderAndStopFlushesAll) {
    UseClock(At(2021, 7, 8, 12, 0, 0, 0));
    constexpr int kThreads = 8;
    constexpr int kLines = 3000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; ++i) WriteLog(QStringLiteral("%1:%2").arg(t).arg(i));
        });
    // After the joins all 24000 lines are queued, so the stop that follows has to write every one
    // of them.
    for (std::thread& th : threads) th.join();
    StopLogThread();
    EXPECT_FALSE(LogThread()->Running());

    const QStringList lines = Lines(ProgramLog("2021/07/2021_07_08_log.log"));
    ASSERT_EQ(lines.size(), kThreads * kLines);
    // A missing key starts at 0, which is the first line number each thread sends.
    std::map<int, int> next;      // thread -> next expected line
    std::map<int, QString> idOf;  // thread -> id shown in its lines
    const QString head = "[2021-07-08 12:00:00:000] [ThreadId:";
    for (const QString& line : lines) {
        ASSERT_TRUE(line.startsWith(head)) << line.toStdString();
        const qsizetype close = line.indexOf(']', head.size());
        const QString id = line.mid(head.size(), close - head.size());
        const QStringList parts = line.mid(close + 1).split(':');
        ASSERT_EQ(parts.size(), 2);
        const int t = parts[0].toInt();
        // Lines of different threads may mix, but within one thread the numbers must rise by one
        // without gaps or repeats.
        ASSERT_EQ(parts[1].toInt(), next[t]++) << line.toStdString();
        if (!idOf.count(t)) idOf[t] = id;
        ASSERT_EQ(idOf[t], id);
    }
    EXPECT_EQ(idOf.size(), static_cast<size_t>(kThreads));
    EXPECT_NE(idOf[0], idOf[1]);

    // Lines after the shutdown step start the writer again.
    WriteLog("after");
    EXPECT_TRUE(LogThread()->Running());
    StopLogThread();
    EXPECT_TRUE(Lines(ProgramLog("2021/07/2021_07_08_log.log")).back().endsWith("]after"));
}

}  // namespace

namespace {

// A process that logs and ends without the shutdown step still gets its lines into the
// file and exits normally (no std::terminate from a joinable writer).
TEST(FileLogExit, LinesReachTheFileWhenTheProcessEndsWithoutTheShutdownStep) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // the child is a fresh process
    // The child runs this test again from the start; it takes the folder from the parent.
    const char* given = std::getenv("KIVO_LOG_EXIT_DIR");
    const QString dir = given ? QString::fromLocal8Bit(given) : kivo_test::NewFolder("exit");
    // Set before the child is launched, so that it inherits the path and both processes use the
    // same folder.
    setenv("KIVO_LOG_EXIT_DIR", dir.toLocal8Bit().constData(), 1);
    // Remembered before KIVO_HOME is redirected; in the child this is the home folder that has to
    // be removed.
    const QString ownHome = kivo_test::Home();
    // Only the child runs the block. Exit code 0 also rules out std::terminate, which would end it
    // by a signal; the empty pattern accepts any stderr text.
    EXPECT_EXIT(
        {
            QDir(ownHome).removeRecursively();  // std::exit leaves the child's folder behind
            setenv("KIVO_HOME", dir.toLocal8Bit().constData(), 1);
            const QDateTime at = At(2022, 2, 2, 2, 2, 2, 2);
            SetLogClock([at] { return at; });
            std::thread producer([] {
                for (int i = 0; i < 500; ++i) WriteLog(QString::number(i));
            });
            producer.join();
            WriteErrorLog("last words");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    // Otherwise a repeated run in this process would take the old folder and append to its files.
    unsetenv("KIVO_LOG_EXIT_DIR");
    const QByteArray general = kivo_test::ReadFileBytes(dir + "/log/2022/02/2022_02_02_log.log");
    // All 500 lines from the finished producer thread must be there, with 499 last.
    EXPECT_EQ(general.count("\r\n"), 500);
    EXPECT_TRUE(general.endsWith("]499\r\n"));
    EXPECT_EQ(kivo_test::ReadFileBytes(dir + "/log/2022/02/2022_02_02_Error.log"),
              "[2022-02-02 2:2:2:2]   last words\r\n");
}

}  // namespace
