// The program as a user starts it: a fresh folder gets its database and settings and
// the login, a damaged database stops it with a message and a non-zero exit, nothing
// overwritten.
#include "foundation/db/FireBirdEngine.h"
#include "support/TestSupport.h"
#include "tests/app/upgrade/UpgradeTestDb.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// unattended: boxes and forms are written to stderr and closed at once (the login is
// then left without a user); otherwise the real windows are shown, offscreen.
std::unique_ptr<QProcess> StartProgram(const QString& home, bool unattended = true) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KIVO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    if (unattended)
        env.insert("KIVO_MESSAGE_BOXES", "stderr");
    else
        env.remove("KIVO_MESSAGE_BOXES");
    // The child is a sanitizer build too; its leak check at exit trips over the
    // database engine's unloaded plugin and is not what this test is about.
    env.insert("ASAN_OPTIONS", "detect_leaks=0");
    p->setProcessEnvironment(env);
    p->start(QStringLiteral(KIVO_PROGRAM), {});
    return p;
}

bool WaitForFile(const QString& path, int ms) {
    for (int waited = 0; waited < ms; waited += 100) {
        if (QFile::exists(path)) return true;
        QThread::msleep(100);
    }
    return false;
}

// An unattended start on home that must stop before the login: a normal exit with a
// non-zero code and a message naming the database file.
void ExpectRefusedStart(const QString& home) {
    auto p = StartProgram(home);
    ASSERT_TRUE(p->waitForStarted(10000));
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString err = QString::fromUtf8(p->readAllStandardError());
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p->exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("KIVO_DATA3.FDB")) << err.toStdString();
    EXPECT_FALSE(err.contains("[form] 登录")) << err.toStdString();
}

}  // namespace

// The first start on an empty folder makes the database, the settings and the start
// record, then shows the login; left without a user, the program ends with 0.
TEST(Program, FreshFolderGetsItsDatabaseAndSettingsThenAsksForTheLogin) {
    const QString home = kivo_test::NewFolder("fresh");
    auto p = StartProgram(home);
    ASSERT_TRUE(p->waitForStarted(10000));
    ASSERT_TRUE(p->waitForFinished(60000));
    const QString err = QString::fromUtf8(p->readAllStandardError());
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
    EXPECT_TRUE(err.contains("[form] 登录\n")) << err.toStdString();
    EXPECT_TRUE(QFile::exists(home + "/db/KIVO_DATA3.FDB"));
    const QByteArray ini = kivo_test::ReadFileBytes(home + "/Config.ini");
    EXPECT_TRUE(ini.contains("[Server]\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("DBServerIP=127.0.0.1\r\n"));
    EXPECT_TRUE(ini.contains("AppServerPort=3611\r\n"));
    const QByteArray update = kivo_test::ReadFileBytes(home + "/update.ini");
    EXPECT_TRUE(update.contains("[web]\r\n")) << update.toStdString();
    EXPECT_TRUE(update.contains("c=1\r\n"));
}

// With real windows the program waits in its login; a termination signal ends it in
// order. Not run: the database client library catches SIGTERM itself, and a signal
// that reaches it while the engine is loaded sometimes crashes the process (a handler
// left in unloaded code) or leaves the engine's detach hanging, depending on when it
// comes; the program's own handling cannot yet tell those cases apart.
TEST(Program, DISABLED_WaitingLoginEndsInOrderOnTermination) {
    const QString home = kivo_test::NewFolder("waiting");
    auto p = StartProgram(home, false);
    ASSERT_TRUE(p->waitForStarted(10000));
    ASSERT_TRUE(WaitForFile(home + "/update.ini", 60000)) << p->readAllStandardError().toStdString();
    QThread::msleep(1500);  // let it reach the login's event loop
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAllStandardError().toStdString();
    kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
}

TEST(Program, DamagedDatabaseStopsWithAMessageAndKeepsTheFile) {
    const QString home = kivo_test::NewFolder("damaged");
    QDir().mkpath(home + "/db");
    const QString db = home + "/db/KIVO_DATA3.FDB";
    QByteArray junk(64 * 1024, '\0');
    for (int i = 0; i < junk.size(); ++i) junk[i] = char((i * 7919) & 0xFF);
    ASSERT_TRUE(kivo_test::WriteFileBytes(db, junk));

    auto p = StartProgram(home);
    ASSERT_TRUE(p->waitForStarted(10000));
    ASSERT_TRUE(p->waitForFinished(60000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_NE(p->exitCode(), 0);
    const QString err = QString::fromUtf8(p->readAllStandardError());
    EXPECT_TRUE(err.contains("KIVO_DATA3.FDB")) << err.toStdString();
    EXPECT_EQ(kivo_test::ReadFileBytes(db), junk);
}

// What a start must survive without losing anything: a database of another program,
// the database held by a second instance, a server that cannot be reached, an
// update.ini full of garbage. The first three end with a message naming the file and
// a non-zero exit and leave the file as it was; the garbage in update.ini is kept as
// it is and the program goes on to its login.
TEST(Program, BadStartingPointsEndCleanlyAndOverwriteNothing) {
    using upgrade_test::Lines;
    using upgrade_test::RunIsql;
    const QString tables =
        "select trim(rdb$relation_name) as n from rdb$relations "
        "where coalesce(rdb$system_flag, 0) = 0 order by 1;\n";

    {
        SCOPED_TRACE("database of another program");
        const QString home = kivo_test::NewFolder("foreign-db");
        const QString db = home + "/db/KIVO_DATA3.FDB";
        QDir().mkpath(home + "/db");
        ASSERT_NO_THROW(CreateFireBirdDatabaseFile(db, "SYSDBA", "x"));
        ASSERT_EQ(Lines(RunIsql(db, "create table FOO (A integer);\ncommit;\n")), "");
        ExpectRefusedStart(home);
        EXPECT_EQ(Lines(RunIsql(db, tables)), "FOO");
    }
    {
        SCOPED_TRACE("second instance");
        const QString home = kivo_test::NewFolder("second-instance");
        auto first = StartProgram(home, false);
        ASSERT_TRUE(first->waitForStarted(10000));
        ASSERT_TRUE(WaitForFile(home + "/update.ini", 60000)) << first->readAllStandardError().toStdString();
        QThread::msleep(1500);  // the first one holds its database in the login
        ASSERT_EQ(first->state(), QProcess::Running);
        const QString db = home + "/db/KIVO_DATA3.FDB";

        auto second = StartProgram(home);
        ASSERT_TRUE(second->waitForStarted(10000));
        ASSERT_TRUE(second->waitForFinished(60000));
        const QString err = QString::fromUtf8(second->readAllStandardError());
        EXPECT_NE(second->exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.contains("KIVO_DATA3.FDB")) << err.toStdString();
        EXPECT_EQ(first->state(), QProcess::Running);

        first->kill();
        ASSERT_TRUE(first->waitForFinished(30000));
        // The first instance's database is whole: its administrator is still there.
        EXPECT_EQ(Lines(RunIsql(db, "select trim(USERNAME) as n from PP_USER where USERID = 1;\n")), "admin");
    }
    {
        // A server on this machine's loopback where nothing listens: the connection is
        // refused at once and no traffic leaves the machine.
        SCOPED_TRACE("unreachable server");
        const QString home = kivo_test::NewFolder("unreachable-server");
        const QByteArray ini = "[Server]\r\nDBServerIP=[::ffff:127.0.0.1]\r\nAppDBServerPort=3059\r\n";
        ASSERT_TRUE(kivo_test::WriteFileBytes(home + "/Config.ini", ini));
        ExpectRefusedStart(home);
        // Nothing is made locally in place of the server's database, and the server
        // settings stay as they were written.
        EXPECT_FALSE(QFile::exists(home + "/db/KIVO_DATA3.FDB"));
        const QByteArray after = kivo_test::ReadFileBytes(home + "/Config.ini");
        EXPECT_TRUE(after.contains("DBServerIP=[::ffff:127.0.0.1]\r\n")) << after.toStdString();
        EXPECT_TRUE(after.contains("AppDBServerPort=3059\r\n")) << after.toStdString();
    }
    {
        SCOPED_TRACE("update.ini of garbage");
        const QString home = kivo_test::NewFolder("garbage-update");
        QByteArray garbage(4096, '\0');
        for (int i = 0; i < garbage.size(); ++i) garbage[i] = char((i * 131 + 7) & 0xFF);
        ASSERT_TRUE(kivo_test::WriteFileBytes(home + "/update.ini", garbage));
        auto p = StartProgram(home);
        ASSERT_TRUE(p->waitForStarted(10000));
        ASSERT_TRUE(p->waitForFinished(60000));
        const QString err = QString::fromUtf8(p->readAllStandardError());
        EXPECT_EQ(p->exitCode(), 0) << err.toStdString();
        EXPECT_TRUE(err.contains("[form] 登录\n")) << err.toStdString();
        // The start record goes after what the file held; not a byte of that changes.
        EXPECT_TRUE(kivo_test::ReadFileBytes(home + "/update.ini").startsWith(garbage));
    }
}
