#pragma once
// A fresh program database for the user tests: the seeded administrator "admin"
// (USERID 1), helpers that add rows directly and read back what the commands wrote.
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Md5.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QStringList>
#include <QVariant>
#include <gtest/gtest.h>

namespace kivo_test {

// The password every new user gets in these tests, kept in Config.ini.
inline const QString kInitialPassword = QStringLiteral("初始-pw 1");

inline QString LegacyDigest(const QString& password) {
    TMD5Digest digest{};
    MD5TextDigest(password, digest);
    return MD5DigestHex(digest);
}

class UserDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        GetConfigIni().WriteString("User", "InitialUserPassword", kInitialPassword);
        path_ = NewFolder("db") + "/KIVO_DATA3.FDB";
        ASSERT_NO_THROW(OpenFireBirdDb(path_));
        LoginOk = false;
        CurrentUserId = 1;
        CurrentUserName = "admin";
        CurrentUserPrintId.clear();
        IsAdminUser = true;
    }
    void TearDown() override { CloseFireBirdDb(); }

    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    // A user row written directly; isAdmin null leaves ISADMIN empty. Answers USERID.
    static int InsertUser(const QString& name, const QString& storedPassword, const QVariant& isAdmin = QVariant()) {
        EXPECT_TRUE(
            RunSqlCommitted("insert into PP_USER (INNERID, SID, USERNAME, USERPASSWORD, GROUPID, USERID, "
                            "USERSTATUS, ISADMIN) values (UUID_TO_CHAR(GEN_UUID()), gen_id(GEN_PP_USER_ID, 1), "
                            "?, ?, -99, gen_id(GEN_PP_USER_USERID, 1), 1, ?)",
                            {name, storedPassword, isAdmin}))
            << DbLastError.toStdString();
        return Scalar("select max(USERID) from PP_USER").toInt();
    }
    static QString StoredPassword(int userId) {
        return Scalar("select USERPASSWORD from PP_USER where USERID = ?", {userId}).toString();
    }
    static QVariant Column(int userId, const QString& column) {
        return Scalar("select " + column + " from PP_USER where USERID = ?", {userId});
    }
    // The operation-log messages of the user changes, oldest first.
    static QStringList UserLog() {
        QStringList messages;
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), "select MSG, OPNAME, APPID from PP_LOG where IGROUP = 12 order by ID"));
        for (q->First(); !q->Eof(); q->Next()) {
            EXPECT_EQ(q->Field(1).AsString(), "admin");
            EXPECT_EQ(q->Field(2).AsInteger(), 82);
            messages << q->Field(0).AsString();
        }
        FreeFireBirdQuery(q);
        return messages;
    }
    // Makes every insert or update of PP_USER fail, as a broken or locked table would.
    static void BlockUserWrites() {
        ASSERT_TRUE(RunSqlCommitted("create exception E_USER_BLOCKED 'user table is locked'"));
        ASSERT_TRUE(
            RunSqlCommitted("create trigger PP_USER_BLOCK for PP_USER before insert or update as "
                            "begin exception E_USER_BLOCKED; end"));
    }

    QString path_;
};

}  // namespace kivo_test
