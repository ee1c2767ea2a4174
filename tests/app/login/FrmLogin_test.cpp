// The login dialog on a real embedded database, driven through its widgets.
#include "app/login/FrmLogin.h"

#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Md5.h"
#include "foundation/encoding/PasswordHash.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include "support/TestSupport.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

// The seeded administrator's password in these tests.
const QString kInitial = QStringLiteral("Login-Pw7");

// The stored form of an older password: the plain MD5 of the text as hex digits.
QString LegacyDigest(const QString& password) {
    TMD5Digest digest{};
    MD5TextDigest(password, digest);
    return MD5DigestHex(digest);
}

class FrmLoginTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        // Must be written before the database is opened: a new database is seeded with the
        // administrator then, and his password is taken from this key.
        GetConfigIni().WriteString("User", "InitialUserPassword", kInitial);
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
        // The login state is global and survives from test to test. It is set to values that
        // differ from those of a successful login where possible, such as user id -99, so a change
        // can be seen.
        LoginOk = false;
        CurrentUserId = -99;
        CurrentUserName = "admin";
        CurrentUserPrintId.clear();
        IsAdminUser = false;
    }
    void TearDown() override { CloseFireBirdDb(); }

    // Adds an active user (USERSTATUS 1) and returns the USERID drawn for him. The default for
    // isAdmin is an empty QVariant, which stores null.
    static int InsertUser(const QString& name, const QString& stored, const QVariant& isAdmin = QVariant(),
                          const QString& printId = QString()) {
        EXPECT_TRUE(
            RunSqlCommitted("insert into PP_USER (INNERID, SID, USERNAME, USERPASSWORD, GROUPID, USERID, "
                            "USERSTATUS, ISADMIN, USERPRINTID) values (UUID_TO_CHAR(GEN_UUID()), "
                            "gen_id(GEN_PP_USER_ID, 1), ?, ?, -99, gen_id(GEN_PP_USER_USERID, 1), 1, ?, ?)",
                            {name, stored, isAdmin, printId}))
            << DbLastError.toStdString();
        auto q = NewFireBirdQuery();
        // The generator counts upwards, so the highest USERID is that of the row just inserted.
        EXPECT_TRUE(OpenSqlText(q.get(), "select max(USERID) from PP_USER"));
        const int id = q->Field(0).AsInteger();
        FreeFireBirdQuery(q);
        return id;
    }
    // Reads the password field straight from the row, to show what a login left there.
    static QString StoredPassword(int userId) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), "select USERPASSWORD from PP_USER where USERID = ?", {userId}));
        const QString s = q->Field(0).AsString();
        FreeFireBirdQuery(q);
        return s;
    }
    // Selects the list item of that user id.
    static void Choose(TFrmLogin& f, int userId) {
        // Goes by the user id kept with each item and not by the visible name, since names may
        // occur twice. The check after the loop stops here if the id is not in the list.
        for (int i = 0; i < f.ComboboxExt1->count(); ++i)
            if (f.ComboboxExt1->ExtItem(i) == QString::number(userId)) f.ComboboxExt1->setCurrentIndex(i);
        ASSERT_EQ(f.ComboboxExt1->ExtItem(f.ComboboxExt1->currentIndex()), QString::number(userId));
    }
};

// A user with USERSTATUS 2 is left out, so the list holds the seeded admin with id 1 and the
// clerk. Nobody is preselected.
TEST_F(FrmLoginTest, OpensWithTheActiveUsersAndNoneSelected) {
    const int gone = InsertUser("gone", LegacyDigest("g"));
    ASSERT_TRUE(RunSqlCommitted("update PP_USER set USERSTATUS = 2 where USERID = ?", {gone}));
    InsertUser("clerk", LegacyDigest("c"));
    TFrmLogin form;
    EXPECT_EQ(form.windowTitle(), "登录");
    EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form.LblAppInfo->text(), AppTitle);
    EXPECT_EQ(form.VerLabel->text(), " 软件版本: 5.0 ");
    EXPECT_EQ(form.cyBitBtn1->text(), "登录");
    EXPECT_EQ(form.cyBitBtn2->text(), "退出");
    ASSERT_EQ(form.ComboboxExt1->count(), 2);
    EXPECT_EQ(form.ComboboxExt1->itemText(0), "admin");
    EXPECT_EQ(form.ComboboxExt1->ExtItem(0), "1");
    EXPECT_EQ(form.ComboboxExt1->itemText(1), "clerk");
    EXPECT_EQ(form.ComboboxExt1->currentIndex(), -1);
    EXPECT_EQ(form.XEdit1->echoMode(), QLineEdit::Password);
    // isHidden is asked instead of isVisible because the form was never shown: its children would
    // count as invisible in any case.
    EXPECT_TRUE(form.XLabel3->isHidden());
    EXPECT_TRUE(form.XImage1->isHidden());
}

// The seeded administrator logs in through the dialog's widgets, as at the first start.
TEST_F(FrmLoginTest, SeededAdministratorLogsIn) {
    TScopedRecordingMessageBoxes boxes;
    // RunLogin does not return until the dialog ends, so the input is queued beforehand and runs
    // once the dialog is up.
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& f = dynamic_cast<TFrmLogin&>(d);
        f.ComboboxExt1->setCurrentIndex(0);
        QTest::keyClicks(f.XEdit1, kInitial);
        f.cyBitBtn1->click();
    });
    EXPECT_TRUE(RunLogin());
    EXPECT_TRUE(LoginOk);
    EXPECT_EQ(CurrentUserId, 1);
    EXPECT_EQ(CurrentUserName, "admin");
    EXPECT_EQ(CurrentUserPrintId, "");
    EXPECT_TRUE(IsAdminUser);
    // The one recorded request carries the dialog's own title, so no message box came up beside
    // it.
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "登录");
}

// A failed attempt is shown by the label and picture inside the dialog and not by a message box.
// The password is cleared and the user stays selected, so the next attempt needs just the
// password.
TEST_F(FrmLoginTest, WrongPasswordShowsTheFailureAndKeepsTheDialogOpen) {
    TScopedRecordingMessageBoxes boxes;
    TFrmLogin form;
    form.ComboboxExt1->setCurrentIndex(0);
    form.XEdit1->setText(kInitial + "!");
    form.cyBitBtn1->click();
    EXPECT_FALSE(form.LoggedIn());
    EXPECT_FALSE(LoginOk);
    EXPECT_EQ(form.XEdit1->text(), "");
    EXPECT_EQ(form.ComboboxExt1->currentIndex(), 0);  // the selection stays
    EXPECT_FALSE(form.XLabel3->isHidden());
    EXPECT_FALSE(form.XImage1->isHidden());
    EXPECT_EQ(form.XLabel3->text(), "登录失败！\r\n用户名或密码错误");
    EXPECT_TRUE(boxes.Requests().empty());

    // Another attempt, by Enter in the password edit.
    QTest::keyClicks(form.XEdit1, kInitial);
    // Enter in the password edit must do the same as the login button, and the earlier failure
    // must not prevent success.
    QTest::keyClick(form.XEdit1, Qt::Key_Return);
    EXPECT_TRUE(form.LoggedIn());
    EXPECT_TRUE(IsAdminUser);
}

// Both ways to submit are tried without a selection, the button and the Enter key of the number
// pad, and both must give the same message. The blank at the end of the caption is part of the
// expected text.
TEST_F(FrmLoginTest, NoSelectionAsksForAUser) {
    TScopedRecordingMessageBoxes boxes;
    TFrmLogin form;
    form.cyBitBtn1->click();
    form.XEdit1->setText(kInitial);
    QTest::keyClick(form.XEdit1, Qt::Key_Enter);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    for (const auto& r : boxes.Requests()) {
        EXPECT_EQ(r.Text, "请先选择用户");
        EXPECT_EQ(r.Caption, "错误 ");
        EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONERROR);
    }
    EXPECT_FALSE(form.LoggedIn());
}

// A legacy digest logs its user in and is stored as Argon2id afterwards.
TEST_F(FrmLoginTest, LegacyUserLogsInAndGetsAHash) {
    struct Case {
        const char* label;
        QVariant isAdmin;
        bool admin;
    };
    // Null and 10 make an ordinary user, 11 an administrator. A test for any value other than zero
    // would wrongly accept 10.
    const Case cases[] = {{"mark empty", QVariant(), false}, {"mark 10", 10, false}, {"mark 11", 11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int id = InsertUser(QString("old-") + c.label, LegacyDigest("旧9"), c.isAdmin, "OP-3");
        // Starts as the opposite of the expected value, so the login has to set the flag in both
        // directions; a leftover true must not make an ordinary user an administrator.
        IsAdminUser = !c.admin;
        TFrmLogin form;
        Choose(form, id);
        // The password contains a character outside ASCII, so the digest and the new hash must
        // both treat its encoding consistently.
        form.XEdit1->setText("旧9");
        form.cyBitBtn1->click();
        ASSERT_TRUE(form.LoggedIn());
        EXPECT_EQ(CurrentUserId, id);
        EXPECT_EQ(CurrentUserPrintId, "OP-3");
        EXPECT_EQ(IsAdminUser, c.admin);
        EXPECT_TRUE(StoredPassword(id).startsWith("$argon2id$"));
        // The new hash must belong to the same password, or the user could not log in a second
        // time.
        EXPECT_TRUE(VerifyPassword("旧9", StoredPassword(id)));
    }
}

// Two users share a name but not a password. The second one's entry must refuse the password of
// the first, which shows that the row is looked up by user id.
TEST_F(FrmLoginTest, SameNamesAreToldApartByTheirUserId) {
    const int first = InsertUser("twin", LegacyDigest("one"));
    const int second = InsertUser("twin", LegacyDigest("two"));
    TFrmLogin form;
    ASSERT_EQ(form.ComboboxExt1->count(), 3);
    Choose(form, second);
    form.XEdit1->setText("one");
    form.cyBitBtn1->click();
    EXPECT_FALSE(form.LoggedIn());
    Choose(form, first);
    form.XEdit1->setText("one");
    form.cyBitBtn1->click();
    EXPECT_TRUE(form.LoggedIn());
    EXPECT_EQ(CurrentUserId, first);
}

TEST_F(FrmLoginTest, DeletedMeanwhileFailsLikeAWrongPassword) {
    const int id = InsertUser("clerk", LegacyDigest("c"));
    TFrmLogin form;
    Choose(form, id);
    // The user is marked after the form has read its list, so he can still be chosen. The login
    // has to check the status again on the row itself, and gives the same failure as a wrong
    // password.
    ASSERT_TRUE(RunSqlCommitted("update PP_USER set USERSTATUS = 2 where USERID = ?", {id}));
    form.XEdit1->setText("c");
    form.cyBitBtn1->click();
    EXPECT_FALSE(form.LoggedIn());
    EXPECT_FALSE(form.XLabel3->isHidden());
}

// Leaving the dialog in any way but a login answers false, and the program ends.
TEST_F(FrmLoginTest, LeavingWithoutLoginAnswersFalse) {
    // 0 is the exit button, 1 the Escape key and 2 closing the window.
    for (int way : {0, 1, 2}) {
        SCOPED_TRACE(way);
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueDialog([way](QDialog& d) {
            auto& f = dynamic_cast<TFrmLogin&>(d);
            f.ComboboxExt1->setCurrentIndex(0);
            // User and password are filled in correctly, so it is the way of leaving alone that
            // prevents the login.
            f.XEdit1->setText(kInitial);
            if (way == 0) f.cyBitBtn2->click();
            if (way == 1) QTest::keyClick(&f, Qt::Key_Escape);
            if (way == 2) f.close();
        });
        EXPECT_FALSE(RunLogin());
        EXPECT_FALSE(LoginOk);
        // The user id keeps the value from SetUp: leaving writes nothing to the login state.
        EXPECT_EQ(CurrentUserId, -99);
        EXPECT_FALSE(IsAdminUser);
    }
}

TEST_F(FrmLoginTest, WithoutActiveUsersOnlyExitEnds) {
    // Without a condition this also covers the seeded administrator, so the list is empty and the
    // login button can do no more than ask for a user.
    ASSERT_TRUE(RunSqlCommitted("update PP_USER set USERSTATUS = 2"));
    TScopedRecordingMessageBoxes boxes;
    TFrmLogin form;
    EXPECT_EQ(form.ComboboxExt1->count(), 0);
    form.cyBitBtn1->click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "请先选择用户");
}

// A database that fails is reported; the dialog stays open and nobody is logged in.
TEST_F(FrmLoginTest, DatabaseFailuresAreReported) {
    TScopedRecordingMessageBoxes boxes;
    TFrmLogin form;
    form.ComboboxExt1->setCurrentIndex(0);
    form.XEdit1->setText(kInitial);
    // Closed after the form has read its users, so the failure hits the password check and not the
    // list.
    CloseFireBirdDb();
    form.cyBitBtn1->click();
    EXPECT_FALSE(form.LoggedIn());
    // A failed query must not look like a wrong password, so the failure label stays hidden and a
    // message box reports it instead.
    EXPECT_TRUE(form.XLabel3->isHidden());
    // A second form meets the closed database while it reads its list: it still comes up, with no
    // users and a message of its own.
    TFrmLogin empty;
    EXPECT_EQ(empty.ComboboxExt1->count(), 0);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("读取用户失败:"));
    EXPECT_TRUE(boxes.Requests()[1].Text.contains("读取用户列表失败:"));
    EXPECT_EQ(boxes.Requests()[1].Caption, "错误");
    EXPECT_FALSE(LoginOk);
}

}  // namespace
