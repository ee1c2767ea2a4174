// Backup and restore with Firebird's gbak: the commands are checked before the user is
// asked, and a backup written by them restores the database it was taken from.
#include "app/mainwindow/DatabaseTools.h"

#include "app/mainwindow/FrmMain.h"

#include "foundation/base/AppPaths.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"

#include "support/TestSupport.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QProcess>

#include <gtest/gtest.h>

namespace {

// Runs a prepared tool to its end (the program starts it detached after it has closed
// the database; here the test waits for it).
int RunTool(const TOutsideToolRun& run) {
    QProcess p;
    // The process gets exactly the environment set here, so it starts from the system's own;
    // otherwise the tool would run without variables such as PATH.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The entries have the form NAME=value. The second section takes everything after the first
    // "=", so A=b=c gives the name A and the value b=c.
    for (const QString& e : run.Environment) env.insert(e.section('=', 0, 0), e.section('=', 1));
    p.setProcessEnvironment(env);
    p.start(run.Program, run.Arguments);
    // -1 stands for a tool that did not start as well as for one still running after two minutes.
    if (!p.waitForFinished(120000)) return -1;
    if (p.exitCode() != 0) ADD_FAILURE() << p.readAllStandardError().toStdString();
    return p.exitCode();
}

// Reads the marker row that the backup test writes; -1 means that the row is absent.
int MarkerValue() {
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), "select CONFIG_IVALUE from PP_CONFIG where CONFIGID = 9999"));
    const int v = q->IsEmpty() ? -1 : q->Field(0).Value().toInt();
    FreeFireBirdQuery(q);
    return v;
}

class DatabaseToolsTest : public ::testing::Test {
protected:
    // The Gbak setting, the backup folder and the pending tool all outlive a test, so they are
    // reset here. A leftover Gbak path would make the other tests skip.
    void TearDown() override {
        CloseFireBirdDb();
        GetConfigIni().DeleteKey("Tools", "Gbak");
        QDir(BackupFolder()).removeRecursively();
        ClearPendingOutsideTool();
    }
};

// The marker is 41 at backup time and 7 afterwards, so reading 41 at the end proves that the data
// came from the backup file.
TEST_F(DatabaseToolsTest, BackupRestoresTheDatabaseItWasTakenFrom) {
    if (GbakProgram().isEmpty()) GTEST_SKIP() << "gbak is not installed";
    OpenFireBirdDb("db\\KIVO_DATA3.FDB");
    // A row left by an interrupted run would still carry the marker's number, so it is removed
    // before the insert.
    ASSERT_TRUE(RunSqlCommitted("delete from PP_CONFIG where CONFIGID = 9999"));
    ASSERT_TRUE(RunSqlCommitted("insert into PP_CONFIG (ID, CONFIGID, CONFIG_IVALUE) values (99999, 9999, 41)"));
    // gbak works on the same database as a separate process, so the program's connection is closed
    // before the tool runs, here and before the restore.
    CloseFireBirdDb();

    QString error;
    const auto backup = BackupCommand("20240102_030405", error);
    ASSERT_TRUE(backup) << error.toStdString();
    EXPECT_EQ(backup->Program, GbakProgram());
    // The password travels in the environment, never on the command line.
    for (const QString& a : backup->Arguments) EXPECT_FALSE(a.contains("ISC_PASSWORD")) << a.toStdString();
    ASSERT_EQ(RunTool(*backup), 0);
    // The text passed to BackupCommand becomes the end of the file name, after the name of the
    // database.
    const QString file = BackupFolder() + "/KIVO_DATA3_20240102_030405.fbk";
    ASSERT_TRUE(QFile::exists(file));

    OpenFireBirdDb("db\\KIVO_DATA3.FDB");
    ASSERT_TRUE(RunSqlCommitted("update PP_CONFIG set CONFIG_IVALUE = 7 where CONFIGID = 9999"));
    EXPECT_EQ(MarkerValue(), 7);
    CloseFireBirdDb();

    const auto restore = RestoreCommand(file, error);
    ASSERT_TRUE(restore) << error.toStdString();
    ASSERT_EQ(RunTool(*restore), 0);
    // A successful restore must leave no file with this suffix beside the database.
    EXPECT_FALSE(QFile::exists(ProgramPath("db\\KIVO_DATA3.FDB") + ".restoring"));
    OpenFireBirdDb("db\\KIVO_DATA3.FDB");
    EXPECT_EQ(MarkerValue(), 41);
    ASSERT_TRUE(RunSqlCommitted("delete from PP_CONFIG where CONFIGID = 9999"));
}

// A restore that fails leaves the database as it was.
TEST_F(DatabaseToolsTest, FailedRestoreKeepsTheDatabase) {
    if (GbakProgram().isEmpty()) GTEST_SKIP() << "gbak is not installed";
    // Opening once makes sure that the database file exists; closing it keeps its bytes still
    // while they are compared.
    OpenFireBirdDb("db\\KIVO_DATA3.FDB");
    CloseFireBirdDb();
    const QString db = ProgramPath("db\\KIVO_DATA3.FDB");
    const QByteArray before = kivo_test::ReadFileBytes(db);
    QDir().mkpath(BackupFolder());
    const QString junk = BackupFolder() + "/junk.fbk";
    // The file exists, so RestoreCommand accepts it; that it is no backup comes out when the tool
    // reads it.
    ASSERT_TRUE(kivo_test::WriteFileBytes(junk, QByteArray(4096, 'j')));
    QString error;
    const auto restore = RestoreCommand(junk, error);
    ASSERT_TRUE(restore);
    // RunTool is not used here because it reports a non-zero exit code as a test failure, and that
    // code is the wanted outcome.
    QProcess p;
    p.start(restore->Program, restore->Arguments);
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_NE(p.exitCode(), 0);
    EXPECT_EQ(kivo_test::ReadFileBytes(db), before);
}

TEST_F(DatabaseToolsTest, ASharedDatabaseIsRestoredThroughItsServer) {
    if (GbakProgram().isEmpty()) GTEST_SKIP() << "gbak is not installed";
    const QString backup = BackupFolder() + "/shared.fbk";
    ASSERT_TRUE(QDir().mkpath(BackupFolder()));
    // One byte is enough, since the command is built here but not run.
    ASSERT_TRUE(kivo_test::WriteFileBytes(backup, "x"));
    GetConfigIni().WriteString("Client", "SingleClient", "0");
    GetConfigIni().WriteString("Server", "AppDBServerPort", "3051");
    QString error;
    const auto restore = RestoreCommand(backup, error);
    // The settings are taken back before the first ASSERT after the call, which could end the test
    // and leave them to others.
    GetConfigIni().DeleteKey("Client", "SingleClient");
    GetConfigIni().DeleteKey("Server", "AppDBServerPort");
    ASSERT_TRUE(restore) << error.toStdString();
    EXPECT_EQ(restore->Program, GbakProgram());
    ASSERT_EQ(restore->Arguments.size(), 3);
    EXPECT_EQ(restore->Arguments[0], "-rep");
    // The target has Firebird's host/port:database form, with the port taken from the setting
    // above.
    EXPECT_TRUE(restore->Arguments[2].startsWith("127.0.0.1/3051:")) << restore->Arguments[2].toStdString();
}

TEST_F(DatabaseToolsTest, MissingToolOrFileIsSaidAndNothingStarts) {
    QString error;
    EXPECT_FALSE(RestoreCommand(BackupFolder() + "/none.fbk", error));
    EXPECT_TRUE(error.startsWith("缺少文件:")) << error.toStdString();

    // A configured path that does not exist gives an empty program name, even on a machine where
    // gbak is installed.
    GetConfigIni().WriteString("Tools", "Gbak", "/nonexistent/gbak");
    EXPECT_TRUE(GbakProgram().isEmpty());
    EXPECT_FALSE(BackupCommand("x", error));
    EXPECT_TRUE(error.contains("gbak"));

    // The commands of the 系统 menu say so and keep the program open.
    for (bool backup : {true, false}) {
        SCOPED_TRACE(backup);
        TFrmMain w;
        int terminations = 0;
        w.Terminate = [&] { ++terminations; };
        TScopedRecordingMessageBoxes boxes;
        (backup ? w.N26 : w.N27)->trigger();
        // The single box is the error: a missing tool is reported before the user is asked to
        // close the program.
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
        EXPECT_TRUE(boxes.Requests()[0].Text.contains("gbak"));
        EXPECT_EQ(terminations, 0);
        EXPECT_FALSE(PendingOutsideTool());
    }
}

TEST_F(DatabaseToolsTest, MenuAsksFirstAndEndsTheProgramOnlyOnYes) {
    if (GbakProgram().isEmpty()) GTEST_SKIP() << "gbak is not installed";
    OpenFireBirdDb("db\\KIVO_DATA3.FDB");  // the database file exists
    CloseFireBirdDb();
    QDir().mkpath(BackupFolder());
    const QString saved = BackupFolder() + "/saved.fbk";
    ASSERT_TRUE(kivo_test::WriteFileBytes(saved, "backup"));
    struct Case {
        bool backup;
        int answer;
        bool chooseFile;
        bool ends;
    };
    // No to a backup ends nothing and yes ends the program. Yes to a restore is not enough by
    // itself, because a file must be chosen as well.
    for (const Case& c : {Case{true, IDNO, false, false}, Case{true, IDYES, false, true},
                          Case{false, IDYES, false, false}, Case{false, IDYES, true, true}}) {
        SCOPED_TRACE(testing::Message() << c.backup << c.answer << c.chooseFile);
        TFrmMain w;
        int terminations = 0;
        w.Terminate = [&] { ++terminations; };
        TScopedRecordingMessageBoxes boxes;
        // The answers are queued before the trigger, since the boxes run inside that call.
        boxes.Recorder().QueueAnswer(c.answer);
        TFileDialogResult chosen;
        chosen.Ok = c.chooseFile;
        if (c.chooseFile) chosen.Files = {saved};
        boxes.Recorder().QueueFile(chosen);
        (c.backup ? w.N26 : w.N27)->trigger();
        ASSERT_GE(boxes.Requests().size(), 1u);
        const auto& ask = boxes.Requests()[0];
        EXPECT_EQ(ask.Caption, "提示");
        EXPECT_EQ(ask.Flags & MB_TYPEMASK, MB_YESNO);
        EXPECT_EQ(ask.Flags & MB_ICONMASK, MB_ICONINFORMATION);
        EXPECT_EQ(ask.Text, c.backup ? "备份前要关闭程序。\r\n选择[是]关闭程序并执行备份"
                                     : "还原前要关闭程序。\r\n选择[是]关闭程序并执行还原");
        EXPECT_EQ(terminations, c.ends ? 1 : 0);
        EXPECT_EQ(PendingOutsideTool().has_value(), c.ends);
        if (c.ends && !c.backup) {
            EXPECT_TRUE(PendingOutsideTool()->Arguments.contains(saved));
        }
        // The pending command does not belong to the window, so it would still be there in the
        // next round.
        ClearPendingOutsideTool();
    }
}

}  // namespace
