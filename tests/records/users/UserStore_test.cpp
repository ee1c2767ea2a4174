// User accounts on a real embedded database: new users, the administrator mark, the
// last administrator, passwords in both stored forms, deletion and print codes.
#include "records/users/UserStore.h"

#include "foundation/encoding/PasswordHash.h"

#include "records/users/UserTestDb.h"

#include <functional>

namespace {

using kivo_test::kInitialPassword;
using kivo_test::LegacyDigest;

// UserDbTest gives each test its own database file in SetUp and closes it in TearDown. USERID 1 is
// then the sole user, so counts in one test do not depend on another.
class UserStoreTest : public kivo_test::UserDbTest {};

struct NameCase {
    const char* label;
    QString name;
    TUserResult expected;
};

TEST_F(UserStoreTest, NewUserNamesAreCheckedAndStoredAsTyped) {
    // The length limit is 20 characters, not bytes: the first name takes 60 bytes in UTF-8 and
    // still passes, while 21 plain letters fail.
    const NameCase cases[] = {
        {"twenty characters", QString(20, QChar(u'名')), TUserResult::Done},
        {"twenty-one characters", QString(21, 'x'), TUserResult::TooLong},
        {"blanks only", "   ", TUserResult::EmptyText},
        {"empty", "", TUserResult::EmptyText},
        {"blanks around", "  bob ", TUserResult::Done},
        {"quote and percent", "o'neil;100%", TUserResult::Done},
    };
    for (const NameCase& c : cases) {
        SCOPED_TRACE(c.label);
        // Accepted cases leave their rows behind, so the total is read anew for each case. It runs
        // 1, 2, 2, 2, 2, 3 before the six calls.
        const int before = Scalar("select count(*) from PP_USER").toInt();
        EXPECT_EQ(AddUser(c.name), c.expected);
        // Binding the name exactly as typed means "  bob " is found only if its leading blanks
        // were kept. The count over the whole table then catches a row stored under an altered
        // name.
        const int stored = Scalar("select count(*) from PP_USER where USERNAME = ?", {c.name}).toInt();
        EXPECT_EQ(stored, c.expected == TUserResult::Done ? 1 : 0);
        EXPECT_EQ(Scalar("select count(*) from PP_USER").toInt(), before + (c.expected == TUserResult::Done ? 1 : 0));
    }
    // New users are not logged.
    EXPECT_TRUE(UserLog().isEmpty());
}

TEST_F(UserStoreTest, NewUserGetsTheInitialPasswordHashedAndNoMark) {
    ASSERT_EQ(AddUser("clerk"), TUserResult::Done);
    const int id = Scalar("select USERID from PP_USER where USERNAME = 'clerk'").toInt();
    EXPECT_GT(id, 1);
    // An ordinary new user has null in ISADMIN, not a "no" value; CheckLogin must read that as no
    // administrator.
    EXPECT_TRUE(Column(id, "ISADMIN").isNull());
    EXPECT_EQ(Column(id, "GROUPID").toInt(), -99);
    EXPECT_EQ(Column(id, "USERSTATUS").toInt(), 1);
    // A UUID in text form has 32 hex digits and 4 hyphens, hence 36. Trimming first keeps padding
    // blanks out of the count.
    EXPECT_EQ(Column(id, "INNERID").toString().trimmed().size(), 36);
    const QString stored = StoredPassword(id);
    EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
    EXPECT_FALSE(stored.contains(kInitialPassword));

    // The password works at the login at once; the user is no administrator.
    TUserRow row;
    // ASSERT ends the test on a failed login, so the fields of row are read only after CheckLogin
    // has accepted the user.
    ASSERT_EQ(CheckLogin(id, kInitialPassword, row), TUserResult::Done);
    EXPECT_EQ(row.UserName, "clerk");
    EXPECT_FALSE(row.IsAdmin);
    EXPECT_EQ(CheckLogin(id, "063027", row), TUserResult::WrongPassword);
}

TEST_F(UserStoreTest, LoginChecksTheSeededAdministratorAndRefusesOthers) {
    TUserRow row;
    ASSERT_EQ(CheckLogin(1, kInitialPassword, row), TUserResult::Done);
    EXPECT_EQ(row.UserName, "admin");
    EXPECT_TRUE(row.IsAdmin);
    EXPECT_EQ(row.UserId, 1);
    const QString hash = StoredPassword(1);

    EXPECT_EQ(CheckLogin(1, kInitialPassword + "x", row), TUserResult::WrongPassword);
    EXPECT_EQ(CheckLogin(1, "", row), TUserResult::WrongPassword);
    // A USERID that does not exist gives WrongPassword and not NotFound, so callers cannot tell an
    // unknown user from a bad password.
    EXPECT_EQ(CheckLogin(999, kInitialPassword, row), TUserResult::WrongPassword);
    // A hash is never rewritten by a login.
    EXPECT_EQ(StoredPassword(1), hash);
}

TEST_F(UserStoreTest, LegacyDigestLogsInOnceAndIsThenStoredAsHash) {
    // ISADMIN 10 is the written-out form of "no administrator", the value SetAdminMark leaves when
    // it takes the mark away; 11 is the mark itself.
    const int id = InsertUser("old", LegacyDigest("旧密码9"), 10);
    TUserRow row;
    EXPECT_EQ(CheckLogin(id, "旧密码", row), TUserResult::WrongPassword);
    EXPECT_EQ(StoredPassword(id), LegacyDigest("旧密码9"));  // a failed attempt changes nothing

    ASSERT_EQ(CheckLogin(id, "旧密码9", row), TUserResult::Done);
    EXPECT_FALSE(row.IsAdmin);
    // The successful login replaced the digest, so the login further down with the same password
    // is checked against the new hash instead of the digest.
    const QString upgraded = StoredPassword(id);
    EXPECT_TRUE(upgraded.startsWith("$argon2id$")) << upgraded.toStdString();
    EXPECT_TRUE(VerifyPassword("旧密码9", upgraded));
    EXPECT_EQ(CheckLogin(id, "旧密码9", row), TUserResult::Done);

    // The empty password logs in only where its own digest is stored.
    const int empty = InsertUser("empty", LegacyDigest(""));
    EXPECT_EQ(CheckLogin(empty, "", row), TUserResult::Done);
    EXPECT_EQ(CheckLogin(id, "", row), TUserResult::WrongPassword);
}

TEST_F(UserStoreTest, LegacyLoginStillWorksWhenTheHashCannotBeStored) {
    const int id = InsertUser("old", LegacyDigest("abc"));
    // The user must be inserted first, because the trigger refuses inserts into PP_USER as well as
    // updates.
    BlockUserWrites();
    TUserRow row;
    // Replacing the digest is a side step of the login: when the trigger refuses that update,
    // CheckLogin still answers Done and the old digest stays usable for the next login.
    EXPECT_EQ(CheckLogin(id, "abc", row), TUserResult::Done);
    EXPECT_EQ(StoredPassword(id), LegacyDigest("abc"));
}

TEST_F(UserStoreTest, AdministratorMarkKeepsTheLastAdministrator) {
    const int second = InsertUser("boss", LegacyDigest("b"), 11);
    const int plain = InsertUser("clerk", LegacyDigest("c"));
    // The seeded administrator and boss, inserted with 11, make two; clerk has a null mark and is
    // not counted.
    ASSERT_EQ(CountActiveAdmins(), 2);

    // With two administrators one may lose the mark.
    EXPECT_EQ(SetAdminMark(second, false), TUserResult::Done);
    EXPECT_EQ(Column(second, "ISADMIN").toInt(), 10);
    EXPECT_EQ(CountActiveAdmins(), 1);
    // The remaining one can neither lose it nor be deleted.
    EXPECT_EQ(SetAdminMark(1, false), TUserResult::LastAdmin);
    EXPECT_EQ(DeleteUser(1), TUserResult::LastAdmin);
    EXPECT_EQ(Column(1, "ISADMIN").toInt(), 11);
    EXPECT_EQ(Column(1, "USERSTATUS").toInt(), 1);

    // Giving the mark needs no count; taking it from a user without it is harmless.
    EXPECT_EQ(SetAdminMark(plain, true), TUserResult::Done);
    EXPECT_EQ(Column(plain, "ISADMIN").toInt(), 11);
    // boss already has 10 here, yet the call answers Done and writes a second log line, which is
    // why the list below names boss twice.
    EXPECT_EQ(SetAdminMark(second, false), TUserResult::Done);
    EXPECT_EQ(SetAdminMark(12345, true), TUserResult::NotFound);

    // Only what was done is logged, in order.
    EXPECT_EQ(UserLog(), QStringList({"取消管理员权限:boss", "设置管理员权限:clerk", "取消管理员权限:boss"}));
}

TEST_F(UserStoreTest, DeletedAdministratorsDoNotCountAndDeletedUsersCannotLogIn) {
    const int second = InsertUser("boss", LegacyDigest("b"), 11);
    const int plain = InsertUser("clerk", LegacyDigest("c"));
    EXPECT_EQ(DeleteUser(plain), TUserResult::Done);
    EXPECT_EQ(Column(plain, "USERSTATUS").toInt(), 2);  // the row stays
    TUserRow row;
    // The password is the right one; the login fails because of USERSTATUS 2 alone, and with the
    // same answer as a wrong password.
    EXPECT_EQ(CheckLogin(plain, "c", row), TUserResult::WrongPassword);
    // A row with USERSTATUS 2 is treated as absent, so deleting the same user twice is not a
    // silent success.
    EXPECT_EQ(DeleteUser(plain), TUserResult::NotFound);

    EXPECT_EQ(DeleteUser(second), TUserResult::Done);
    EXPECT_EQ(CountActiveAdmins(), 1);
    // Had the deleted boss still counted, there would be two administrators and this call would
    // succeed.
    EXPECT_EQ(SetAdminMark(1, false), TUserResult::LastAdmin);
    EXPECT_EQ(Scalar("select count(*) from PP_USER where USERSTATUS = 1").toInt(), 1);
    EXPECT_TRUE(UserLog().isEmpty());  // deletion is not logged
}

struct PasswordCase {
    const char* label;
    QString oldPassword, newPassword, repeated;
    TUserResult expected;
};

// (A legacy digest covers only the first half of a text's UTF-16 bytes, so the wrong
// password differs at the start.)
TEST_F(UserStoreTest, PasswordChangeChecksOldAndRepeatedPasswords) {
    const QString legacy = LegacyDigest("old-1");
    // The accepted case has to stay last. All cases share one user, and the refused ones expect
    // the legacy digest to be still in place and the log to be empty.
    const PasswordCase cases[] = {
        {"wrong old password", "xyz-1", "n", "n", TUserResult::WrongPassword},
        {"empty old password", "", "n", "n", TUserResult::WrongPassword},
        {"repeat differs", "old-1", "new-1", "new-2", TUserResult::PasswordMismatch},
        {"accepted", "old-1", "新的密码-1", "新的密码-1", TUserResult::Done},
    };
    const int id = InsertUser("clerk", legacy);
    for (const PasswordCase& c : cases) {
        SCOPED_TRACE(c.label);
        QString name;
        EXPECT_EQ(ChangePassword(id, c.oldPassword, c.newPassword, c.repeated, nullptr, &name), c.expected);
        const QString stored = StoredPassword(id);
        if (c.expected == TUserResult::Done) {
            EXPECT_EQ(name, "clerk");
            EXPECT_TRUE(stored.startsWith("$argon2id$"));
            EXPECT_TRUE(VerifyPassword(c.newPassword, stored));
            EXPECT_FALSE(VerifyPassword(c.oldPassword, stored));
        } else {
            // In "repeat differs" the old password is right, yet the digest stays: unlike a login,
            // a refused change does not turn it into a hash.
            EXPECT_EQ(stored, legacy);
            EXPECT_TRUE(UserLog().isEmpty());
        }
    }
    // The log names the user and holds no password.
    const QStringList log = UserLog();
    EXPECT_EQ(log, QStringList({"修改密码:clerk"}));
    // As with CheckLogin, an unknown user is reported as a wrong password, although the two new
    // texts agree.
    EXPECT_EQ(ChangePassword(4242, "x", "y", "y"), TUserResult::WrongPassword);
}

TEST_F(UserStoreTest, PrintCodeIsCheckedAndStoredAsTyped) {
    const int id = InsertUser("clerk", LegacyDigest("c"));
    EXPECT_EQ(SetUserPrintId(id, " "), TUserResult::EmptyText);
    EXPECT_EQ(SetUserPrintId(id, QString(21, '7')), TUserResult::TooLong);
    // Both refusals come before anything is written, so the column still has the null it got at
    // insertion.
    EXPECT_TRUE(Column(id, "USERPRINTID").isNull());
    EXPECT_EQ(SetUserPrintId(id, " A-01'"), TUserResult::Done);
    // The leading blank and the quote both survive: blanks matter only for the emptiness check and
    // are not trimmed from what is stored.
    EXPECT_EQ(Column(id, "USERPRINTID").toString(), " A-01'");
    EXPECT_EQ(SetUserPrintId(777, "X"), TUserResult::NotFound);
    EXPECT_TRUE(UserLog().isEmpty());
}

// A change the database refuses is reported with the database's message and leaves
// neither a change nor a log line behind.
TEST_F(UserStoreTest, RefusedChangesReportFailureAndLogNothing) {
    const int second = InsertUser("boss", LegacyDigest("b"), 11);
    const int plain = InsertUser("clerk", LegacyDigest("c"));
    // Both users have to exist before this call, since the trigger would refuse their insertion
    // too.
    BlockUserWrites();
    QString error;
    EXPECT_EQ(AddUser("new", &error), TUserResult::Failed);
    EXPECT_TRUE(error.contains("user table is locked")) << error.toStdString();
    struct Step {
        const char* label;
        std::function<TUserResult(QString*)> run;
    };
    // Each call would succeed on an open table: boss is one of two administrators and "c" is the
    // right old password. Only the trigger can refuse them. It covers updates, and DeleteUser is
    // caught because it changes USERSTATUS instead of removing the row.
    const Step steps[] = {
        {"mark", [&](QString* e) { return SetAdminMark(second, false, e); }},
        {"password", [&](QString* e) { return ChangePassword(plain, "c", "d", "d", e); }},
        {"delete", [&](QString* e) { return DeleteUser(plain, e); }},
        {"print code", [&](QString* e) { return SetUserPrintId(plain, "P1", e); }},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.label);
        // Without clearing, the message left by the previous step would satisfy the check for a
        // command that reports none.
        error.clear();
        EXPECT_EQ(s.run(&error), TUserResult::Failed);
        EXPECT_TRUE(error.contains("user table is locked")) << error.toStdString();
    }
    EXPECT_EQ(Column(second, "ISADMIN").toInt(), 11);
    EXPECT_EQ(StoredPassword(plain), LegacyDigest("c"));
    EXPECT_EQ(Column(plain, "USERSTATUS").toInt(), 1);
    // The three are admin, boss and clerk; the refused "new" added no row.
    EXPECT_EQ(Scalar("select count(*) from PP_USER").toInt(), 3);
    EXPECT_TRUE(UserLog().isEmpty());
}

}  // namespace
