// The program as a user starts it: a fresh folder gets its database and settings, a
// damaged database stops it with a message and a non-zero exit, nothing overwritten.
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QThread>

#include <gtest/gtest.h>

#include <csignal>

namespace {

std::unique_ptr<QProcess> StartProgram(const QString& home) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("KIVO_HOME", home);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("KIVO_MESSAGE_BOXES", "stderr");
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

}  // namespace

TEST(Program, FreshFolderGetsItsDatabaseAndSettingsAndClosesInOrder) {
    const QString home = kivo_test::NewFolder("fresh");
    auto p = StartProgram(home);
    ASSERT_TRUE(p->waitForStarted(10000));
    ASSERT_TRUE(WaitForFile(home + "/db/KIVO_DATA3.FDB", 60000)) << p->readAllStandardError().toStdString();
    QThread::msleep(1000);  // let it reach the event loop
    ASSERT_EQ(p->state(), QProcess::Running) << p->readAllStandardError().toStdString();
    kill(static_cast<pid_t>(p->processId()), SIGTERM);
    ASSERT_TRUE(p->waitForFinished(30000));
    EXPECT_EQ(p->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    const QByteArray ini = kivo_test::ReadFileBytes(home + "/Config.ini");
    EXPECT_TRUE(ini.contains("[Server]\r\n")) << ini.toStdString();
    EXPECT_TRUE(ini.contains("DBServerIP=127.0.0.1\r\n"));
    EXPECT_TRUE(ini.contains("AppServerPort=3611\r\n"));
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
