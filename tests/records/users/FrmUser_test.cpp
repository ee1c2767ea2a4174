// The user windows driven through their controls, on a real embedded database, with
// every box answered by the recording backend.
#include "records/users/FrmUser.h"
#include "records/users/FrmUseChgPwd.h"

#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/encoding/PasswordHash.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/MessageBoxBackend.h"

#include "records/users/UserTestDb.h"

namespace {

using kivo_test::kInitialPassword;
using kivo_test::LegacyDigest;
using Request = TRecordingMessageBoxBackend::Request;

class FrmUserTest : public kivo_test::UserDbTest {
protected:
    // Moves the list to the user, as a click in the grid does.
    static void Select(TFrmUser& form, int userId) {
        // A failed ASSERT leaves only this helper, not the calling test, which then goes on with
        // the wrong row; the failure is still recorded.
        ASSERT_TRUE(form.Users()->Locate("USERID", userId));
        ASSERT_EQ(form.CurrentUserIdOfList(), userId);
    }
    // Takes the text of every request, input prompts included, so the expected lists hold prompts
    // and messages in the order they appeared.
    static QStringList Texts(const TScopedRecordingMessageBoxes& boxes) {
        QStringList texts;
        for (const Request& r : boxes.Requests()) texts << r.Text;
        return texts;
    }
};

TEST_F(FrmUserTest, ListsActiveUsersAndShowsTheMarkWithoutActing) {
    // The third argument is the ISADMIN value: 11 marks an administrator and 10 a plain user, as
    // the checks on the box below show.
    const int boss = InsertUser("boss", LegacyDigest("b"), 11);
    const int plain = InsertUser("clerk", LegacyDigest("c"), 10);
    const int gone = InsertUser("gone", LegacyDigest("g"));
    ASSERT_TRUE(RunSqlCommitted("update PP_USER set USERSTATUS = 2 where USERID = ?", {gone}));

    TFrmUser form;
    EXPECT_EQ(form.windowTitle(), "用户管理");
    ASSERT_EQ(form.Grid->ColumnCount(), 3);
    EXPECT_EQ(form.Grid->Column(0).Title, "用户编号");
    EXPECT_EQ(form.Grid->Column(1).Title, "用户名");
    EXPECT_EQ(form.Grid->Column(2).Title, "用户打印编码");
    // The three are user 1, who is in the database from the start, plus boss and clerk; the user
    // with status 2 is left out.
    EXPECT_EQ(form.Users()->RecordCount(), 3);
    EXPECT_FALSE(form.Users()->Locate("USERID", gone));
    // The password fields stay locked until BtnEditPwd is clicked, so nothing can be typed over a
    // user by accident.
    for (auto* edit : {form.OldPwd, form.Pwd1, form.Pwd2}) {
        EXPECT_FALSE(edit->isEnabled());
        EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
        EXPECT_EQ(edit->maxLength(), 32);
    }
    EXPECT_FALSE(form.BtnSavePwd->isEnabled());
    EXPECT_TRUE(form.BtnEditPwd->isEnabled());

    // The order covers both changes of the box, off to on and on to off, and a move between two
    // administrators. Filling the box from the row must not count as a click: the log and the
    // ISADMIN value below would show it.
    const std::pair<int, bool> marks[] = {{plain, false}, {boss, true}, {1, true}, {plain, false}};
    for (const auto& [id, checked] : marks) {
        Select(form, id);
        EXPECT_EQ(form.AdminCheck->isChecked(), checked) << id;
    }
    EXPECT_TRUE(UserLog().isEmpty());
    EXPECT_EQ(Column(plain, "ISADMIN").toInt(), 10);
}

TEST_F(FrmUserTest, NewUserIsAskedForCheckedAndListed) {
    TScopedRecordingMessageBoxes boxes;
    TFrmUser form;
    auto& rec = boxes.Recorder();
    // 21 characters is one more than the limit of 20.
    rec.QueueInput(true, QString(21, 'n'));
    form.Button1->click();
    rec.QueueInput(true, "  ");
    form.Button1->click();
    rec.QueueInput(false, QString());  // cancelled: nothing at all
    form.Button1->click();
    EXPECT_EQ(Scalar("select count(*) from PP_USER").toInt(), 1);

    // Spaces around the name are kept: the query below finds the user only with them. Trimming
    // decides only whether a name counts as blank.
    rec.QueueInput(true, " 新用户 ");
    form.Button1->click();
    const auto& r = boxes.Requests();
    // The seven requests are a prompt and an error for the long name, the same pair for the blank
    // one, a single prompt for the cancelled one, and a prompt with the closing message for the
    // name that was accepted. Index 4 is therefore the cancelled prompt and index 6 the final
    // message.
    ASSERT_EQ(r.size(), 7u);
    EXPECT_EQ(r[0].Text, "新建用户名:");
    EXPECT_EQ(r[0].Caption, "请输入");
    EXPECT_EQ(r[1].Text, "新建用户名，最长20");
    EXPECT_EQ(r[1].Caption, "错误");
    EXPECT_EQ(r[1].Flags & MB_ICONMASK, MB_ICONERROR);
    EXPECT_EQ(r[3].Text, "新建用户名");
    EXPECT_EQ(r[4].RequestKind, Request::Kind::Input);
    EXPECT_EQ(r[6].Caption, "提示");
    EXPECT_EQ(r[6].Flags & MB_ICONMASK, MB_ICONINFORMATION);
    // The box points to the setting; the password itself is not shown.
    EXPECT_FALSE(r[6].Text.contains(kInitialPassword));
    EXPECT_TRUE(r[6].Text.contains("InitialUserPassword"));

    EXPECT_EQ(form.Users()->RecordCount(), 2);
    const int id = Scalar("select USERID from PP_USER where USERNAME = ' 新用户 '").toInt();
    Select(form, id);
    EXPECT_FALSE(form.AdminCheck->isChecked());
    // The stored value is checked through VerifyPassword, so the test does not depend on how the
    // password is encoded.
    EXPECT_TRUE(VerifyPassword(kInitialPassword, StoredPassword(id)));
}

TEST_F(FrmUserTest, AdministratorCheckBoxProtectsTheLastAdministrator) {
    const int boss = InsertUser("boss", LegacyDigest("b"), 11);
    TScopedRecordingMessageBoxes boxes;
    TFrmUser form;
    Select(form, boss);
    form.AdminCheck->click();  // unchecks: two administrators, so boss loses the mark
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(Column(boss, "ISADMIN").toInt(), 10);
    EXPECT_EQ(form.CurrentUserIdOfList(), boss);  // back on the changed row
    EXPECT_FALSE(form.AdminCheck->isChecked());

    Select(form, 1);
    ASSERT_TRUE(form.AdminCheck->isChecked());
    // With boss unmarked, user 1 is the only administrator left. The click has already cleared the
    // box, so the refusal must set it again as well as leave the row alone.
    form.AdminCheck->click();
    EXPECT_TRUE(form.AdminCheck->isChecked());  // checked again
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "当前用户是唯一的一个管理员账户，系统应该有一个管理员账户");
    EXPECT_EQ(boxes.Requests()[0].Caption, "提示");
    EXPECT_EQ(Column(1, "ISADMIN").toInt(), 11);

    Select(form, boss);
    form.AdminCheck->click();
    EXPECT_EQ(Column(boss, "ISADMIN").toInt(), 11);
    EXPECT_TRUE(form.AdminCheck->isChecked());
    // Only the two changes that were written are logged, in their order; the refused one leaves no
    // entry.
    EXPECT_EQ(UserLog(), QStringList({"取消管理员权限:boss", "设置管理员权限:boss"}));
}

TEST_F(FrmUserTest, PasswordOfAListedUserNeedsTheOldOne) {
    // The user starts with an old-style digest, so the tries also show that such a password is
    // still accepted as the old one.
    const int id = InsertUser("clerk", LegacyDigest("old"));
    TScopedRecordingMessageBoxes boxes;
    TFrmUser form;
    Select(form, id);
    struct Try {
        const char* old;
        const char* p1;
        const char* p2;
        const char* box;
    };
    // Each row fails one step later than the one before: first the old password is wrong, then the
    // two new ones differ, then all is right and the change is stored.
    const Try tries[] = {
        {"wrong", "n1", "n1", "请输入旧密码"},
        {"old", "n1", "n2", "两次输入的密码不相同"},
        {"old", "n1", "n1", "执行完毕!"},
    };
    for (const Try& t : tries) {
        SCOPED_TRACE(t.box);
        // Every save, refused or not, locks the fields again, so each try has to unlock them
        // first.
        form.BtnEditPwd->click();
        EXPECT_FALSE(form.BtnEditPwd->isEnabled());
        EXPECT_TRUE(form.BtnSavePwd->isEnabled());
        EXPECT_TRUE(form.Pwd1->isEnabled());
        form.OldPwd->setText(t.old);
        form.Pwd1->setText(t.p1);
        form.Pwd2->setText(t.p2);
        form.BtnSavePwd->click();
        EXPECT_TRUE(form.BtnEditPwd->isEnabled());
        EXPECT_FALSE(form.BtnSavePwd->isEnabled());
        EXPECT_FALSE(form.Pwd1->isEnabled());
        ASSERT_FALSE(boxes.Requests().empty());
        EXPECT_EQ(boxes.Requests().back().Text, t.box);
    }
    EXPECT_EQ(boxes.Requests().back().Caption, "修改密码");
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_TRUE(VerifyPassword("n1", StoredPassword(id)));
    // One entry for three tries: the refused ones are not logged.
    EXPECT_EQ(UserLog(), QStringList({"修改密码:clerk"}));
    EXPECT_EQ(form.CurrentUserIdOfList(), id);
}

TEST_F(FrmUserTest, DeleteAsksAndKeepsTheLastAdministrator) {
    const int plain = InsertUser("clerk", LegacyDigest("c"));
    TScopedRecordingMessageBoxes boxes;
    auto& rec = boxes.Recorder();
    TFrmUser form;

    Select(form, 1);
    form.Button3->click();  // the only administrator: refused before any question
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "当前用户是唯一的一个管理员账户，系统应该有一个管理员账户");

    Select(form, plain);
    rec.QueueAnswer(IDNO);
    form.Button3->click();
    // Only IDYES may delete; any other answer has to count as a no.
    rec.QueueAnswer(IDCANCEL);  // a box closed otherwise keeps the user as well
    form.Button3->click();
    EXPECT_EQ(Column(plain, "USERSTATUS").toInt(), 1);
    ASSERT_EQ(boxes.Requests().size(), 3u);
    EXPECT_EQ(boxes.Requests()[1].Text, "确定要删除用户?");
    EXPECT_EQ(boxes.Requests()[1].Caption, "提示");
    EXPECT_EQ(boxes.Requests()[1].Flags & MB_TYPEMASK, MB_YESNO);

    rec.QueueAnswer(IDYES);
    form.Button3->click();
    // Deleting sets the status to 2 and keeps the row in the table, so the user disappears from
    // the list but can still be read here.
    EXPECT_EQ(Column(plain, "USERSTATUS").toInt(), 2);
    EXPECT_EQ(form.Users()->RecordCount(), 1);
    EXPECT_FALSE(form.Users()->Locate("USERID", plain));
    EXPECT_TRUE(UserLog().isEmpty());
}

TEST_F(FrmUserTest, PrintCodeIsAskedAndShownInTheList) {
    const int plain = InsertUser("clerk", LegacyDigest("c"));
    TScopedRecordingMessageBoxes boxes;
    auto& rec = boxes.Recorder();
    TFrmUser form;
    Select(form, plain);
    rec.QueueInput(true, QString(21, '1'));
    form.Button4->click();
    rec.QueueInput(true, "");
    form.Button4->click();
    rec.QueueInput(true, "P-07");
    form.Button4->click();
    // Three prompts and two errors, for the 21 characters and for the empty code; the accepted
    // code closes without a message.
    EXPECT_EQ(Texts(boxes),
              QStringList({"用户打印编码:", "用户打印编码，最长20", "用户打印编码:", "用户打印编码", "用户打印编码:"}));
    EXPECT_EQ(Column(plain, "USERPRINTID").toString(), "P-07");
    EXPECT_EQ(form.CurrentUserIdOfList(), plain);
    // The value is read from the list's own data, which shows that it was loaded again after the
    // write.
    EXPECT_EQ(form.Users()->FieldByName("USERPRINTID").AsString(), "P-07");
}

// Refused writes are reported, and the list and the log stay as they were.
TEST_F(FrmUserTest, RefusedWritesAreReported) {
    // The clerk is a second administrator, so the rule about the last one does not stop the delete
    // or the unmarking, and both reach the write that is refused. The user has to be inserted
    // before BlockUserWrites, since that insert is a write too.
    const int plain = InsertUser("clerk", LegacyDigest("c"), 11);
    BlockUserWrites();
    TScopedRecordingMessageBoxes boxes;
    auto& rec = boxes.Recorder();
    TFrmUser form;
    Select(form, plain);
    rec.QueueAnswer(IDYES);
    form.Button3->click();
    // The row is selected again so that the next step does not depend on where the failed delete
    // left the list.
    Select(form, plain);
    form.AdminCheck->click();
    EXPECT_TRUE(form.AdminCheck->isChecked());  // the box shows what is stored
    rec.QueueInput(true, "x");
    form.Button1->click();

    // Questions and prompts are recorded too, so only boxes with the error caption and a known
    // phrase are collected. Comparing the whole list checks both that each failure was reported
    // once and that they came in the order of the clicks.
    QStringList failures;
    for (const Request& r : boxes.Requests())
        for (const char* what : {"删除用户失败", "修改管理员权限失败", "新建用户失败"})
            if (r.Caption == "错误" && r.Text.contains(QString::fromUtf8(what) + ":\r\n")) failures << what;
    EXPECT_EQ(failures, QStringList({"删除用户失败", "修改管理员权限失败", "新建用户失败"}));
    EXPECT_EQ(form.Users()->RecordCount(), 2);
    EXPECT_EQ(Column(plain, "USERSTATUS").toInt(), 1);
    EXPECT_TRUE(UserLog().isEmpty());
}

TEST_F(FrmUserTest, OwnPasswordWindowChangesTheLoggedInUser) {
    const int id = InsertUser("clerk", LegacyDigest("mine"));
    // The window takes its user from these globals, so they are set before it is created.
    CurrentUserId = id;
    CurrentUserName = "clerk";
    TScopedRecordingMessageBoxes boxes;
    TFrmUseChgPwd form;
    EXPECT_EQ(form.windowTitle(), "用户管理");
    EXPECT_EQ(form.UserLabel->text(), "当前用户:clerk");
    form.OldPwd->setText("nope");
    form.Pwd1->setText("n");
    form.Pwd2->setText("n");
    // In this window BtnEditPwd carries out the change itself, whereas in TFrmUser it only unlocks
    // the fields.
    form.BtnEditPwd->click();
    EXPECT_EQ(StoredPassword(id), LegacyDigest("mine"));
    form.OldPwd->setText("mine");
    // The new password fields keep their text after the refusal, so correcting the old password is
    // enough for the second try.
    form.BtnEditPwd->click();
    EXPECT_TRUE(VerifyPassword("n", StoredPassword(id)));
    EXPECT_EQ(Texts(boxes), QStringList({"请输入旧密码", "执行完毕!"}));
    // The administrator's password is untouched.
    EXPECT_TRUE(VerifyPassword(kInitialPassword, StoredPassword(1)));
}

}  // namespace
