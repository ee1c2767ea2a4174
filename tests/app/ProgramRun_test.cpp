// The program's start as a user goes through it, in this process: the start on a
// program folder without a database, the login through the dialog's widgets, the main
// window with its tool buttons, the settings centre and the user list of the
// administrator, a new user, and the refusal that user gets after logging in anew.
#include "app/startup/ProgramEntry.h"

#include "app/login/FrmLogin.h"
#include "app/mainwindow/FrmMain.h"
#include "records/settings/FrmConfig.h"
#include "records/users/FrmUseChgPwd.h"
#include "records/users/FrmUser.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/DbSettings.h"
#include "foundation/settings/IniFile.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// What a new process starts with: nobody logged in.
void ForgetSession() {
    LoginOk = false;
    CurrentUserId = -99;
    CurrentUserName = QStringLiteral("admin");
    CurrentUserPrintId.clear();
    IsAdminUser = false;
}

// Answers the login dialog through its widgets.
TRecordingMessageBoxBackend::DialogScript LogIn(const QString& user, const QString& password) {
    return [user, password](QDialog& d) {
        auto& login = dynamic_cast<TFrmLogin&>(d);
        ASSERT_EQ(login.windowTitle(), "登录");
        const int index = login.ComboboxExt1->findText(user);
        ASSERT_GE(index, 0) << user.toStdString();
        login.ComboboxExt1->setCurrentIndex(index);
        login.XEdit1->setText(password);
        login.cyBitBtn1->click();
    };
}

class ProgramRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        StopProgram();
        QDir(ProgramPath("db")).removeRecursively();
        QFile::remove(ProgramPath("update.ini"));
        ForgetSession();
        LoadTemplateTree = [this](TFrmMain&) { ++treeLoads; };
    }
    void TearDown() override {
        start.MainWindow.reset();
        StopProgram();
        LoadTemplateTree = nullptr;
        ForgetSession();
    }
    // One start of the program, its login answered by the script.
    void Start(TRecordingMessageBoxBackend::DialogScript login) {
        start.MainWindow.reset();
        StopProgram();
        ForgetSession();
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueDialog(std::move(login));
        start = StartProgram();
        loginShown = !boxes.Requests().empty() && boxes.Requests()[0].Caption == "登录";
    }
    TProgramStart start;
    int treeLoads = 0;
    bool loginShown = false;
};

TEST_F(ProgramRunTest, AdministratorAddsAUserWhoIsThenRefusedTheSettingsCentre) {
    Start(LogIn("admin", InitialUserPassword()));
    ASSERT_TRUE(loginShown);
    ASSERT_TRUE(start.Running);
    ASSERT_TRUE(QFile::exists(ProgramPath("db\\KIVO_DATA3.FDB")));
    EXPECT_EQ(TIniFile(ProgramPath("update.ini")).ReadInteger("web", "c", 0), 1);
    EXPECT_TRUE(IsAdminUser);
    EXPECT_EQ(treeLoads, 1);
    TFrmMain& w = *start.MainWindow;
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    ASSERT_EQ(w.PlacedToolButtons.size(), 13u);
    QStringList captions;
    for (TCustomQuilButton* b : w.PlacedToolButtons) {
        EXPECT_TRUE(b->isVisible()) << b->objectName().toStdString();
        captions << b->Caption();
    }
    EXPECT_EQ(captions,
              QStringList({"打印", "快速连续打印", "操作日志", "重复打印", "修改设计模板", "历史纪录", "导入模板",
                           "导出模板", "数据库设置", "字典表设置", "设置中心", "用户管理", "关于"}));

    {  // the settings centre opens for the administrator
        TScopedRecordingMessageBoxes boxes;
        bool opened = false;
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            opened = dynamic_cast<TFrmConfig*>(&d) != nullptr;
            d.reject();
        });
        w.ToolButton("PNGButton11")->clicked();
        EXPECT_TRUE(opened);
        ASSERT_FALSE(boxes.Requests().empty());
        EXPECT_EQ(boxes.Requests()[0].Caption, "设置中心");
    }
    {  // the user list, with a new user
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueInput(true, "zhang");
        bool listed = false;
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            auto& users = dynamic_cast<TFrmUser&>(d);
            users.Button1->click();
            TOrvoDataSet* list = users.Users();
            ASSERT_NE(list, nullptr);
            for (list->First(); !list->Eof(); list->Next())
                if (list->FieldByName("USERNAME").AsString().trimmed() == "zhang") listed = true;
            users.Button2->click();
        });
        w.ToolButton("PNGButton12")->clicked();
        EXPECT_TRUE(listed);
        ASSERT_FALSE(boxes.Requests().empty());
        EXPECT_EQ(boxes.Requests()[0].Caption, "用户管理");
    }

    // Logging out is a new start; the new user logs in with the initial password.
    Start(LogIn("zhang", InitialUserPassword()));
    ASSERT_TRUE(start.Running);
    EXPECT_FALSE(IsAdminUser);
    EXPECT_EQ(CurrentUserName, "zhang");
    EXPECT_EQ(TIniFile(ProgramPath("update.ini")).ReadInteger("web", "c", 0), 2);
    TFrmMain& again = *start.MainWindow;
    {
        TScopedRecordingMessageBoxes boxes;
        again.ToolButton("PNGButton11")->clicked();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        const auto& refusal = boxes.Requests()[0];
        EXPECT_EQ(refusal.RequestKind, TRecordingMessageBoxBackend::Request::Kind::Message);
        EXPECT_EQ(refusal.Text, "需要管理员权限,请使用管理员用户登陆");
        EXPECT_EQ(refusal.Caption, "无法操作");
        EXPECT_EQ(refusal.Flags & MB_ICONMASK, MB_ICONWARNING);
    }
    {  // 用户管理 gives a user without the mark the own-password window
        TScopedRecordingMessageBoxes boxes;
        bool own = false;
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            own = dynamic_cast<TFrmUseChgPwd*>(&d) != nullptr;
            d.reject();
        });
        again.ToolButton("PNGButton12")->clicked();
        EXPECT_TRUE(own);
    }
}

// A login left without success ends the start at once: no tree, no window.
TEST_F(ProgramRunTest, FailedLoginEndsTheStartAtOnce) {
    Start([](QDialog& d) {
        auto& login = dynamic_cast<TFrmLogin&>(d);
        login.ComboboxExt1->setCurrentIndex(login.ComboboxExt1->findText("admin"));
        login.XEdit1->setText("wrong");
        login.cyBitBtn1->click();
        EXPECT_TRUE(login.isVisible() || !login.LoggedIn());
        login.reject();
    });
    ASSERT_TRUE(loginShown);
    EXPECT_FALSE(start.Running);
    EXPECT_EQ(start.ExitCode, 0);
    EXPECT_FALSE(LoginOk);
    EXPECT_EQ(treeLoads, 0);
    ASSERT_TRUE(start.MainWindow);
    EXPECT_FALSE(start.MainWindow->isVisible());
}

}  // namespace
