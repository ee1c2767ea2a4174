// The schema upgrade on real databases: an older one made by make_old_schema.py ends
// as the current schema script makes a fresh one (checked from outside with isql-fb),
// a current one is left alone, and bad input changes nothing.
#include "app/upgrade/DatabaseUpgrade.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdEngine.h"
#include "records/settings/ConfigStore.h"

#include "UpgradeTestDb.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <gtest/gtest.h>

using namespace upgrade_test;

namespace {

class DatabaseUpgradeTest : public ::testing::Test {
protected:
    void SetUp() override { ResetUpgradeSession(); }
    void TearDown() override {
        CloseFireBirdDb();
        ResetUpgradeSession();
    }

    // What a database made by the program now holds.
    static const QStringList& FreshObjects() {
        static const QStringList objects = [] {
            const QString path = NewDbPath("fresh-reference");
            OpenFireBirdDb(path);
            CloseFireBirdDb();
            return UpgradedObjects(path);
        }();
        return objects;
    }

    // A new start on the file: the upgrade runs anew.
    static bool Restart(const QString& path, QString* error) {
        CloseFireBirdDb();
        ResetUpgradeSession();
        OpenFireBirdDb(path);
        return UpgradeDatabase(error);
    }

    static QStringList ConfigRows(const QString& db) {
        return RunIsql(db,
                       "select id || ':' || configid || ':' || config_ivalue || ':' || config_cvalue as n "
                       "from pp_config order by id;\n"
                       "select 'NEXT=' || gen_id(GEN_PP_CONFIG_ID, 0) as n from rdb$database;\n");
    }
};

TEST_F(DatabaseUpgradeTest, OlderDatabaseEndsAsAFreshOneAndStaysSoAtTheNextStart) {
    const QString path = NewDbPath("old");
    ASSERT_EQ(MakeOldDatabase(path), QString());
    const QStringList before = UpgradedObjects(path);
    ASSERT_FALSE(before.contains("PP_PRINTHISTORY.LINKID:UINT64")) << before.join('\n').toStdString();
    ASSERT_FALSE(before.contains("GEN:GEN_PP_LOG"));

    OpenFireBirdDb(path);
    QString error;
    EXPECT_TRUE(UpgradeDatabase(&error)) << error.toStdString();
    for (const int id : {18, 28, 30}) EXPECT_TRUE(UpgradeGateSet(id)) << id;
    CloseFireBirdDb();

    const QStringList after = UpgradedObjects(path);
    EXPECT_EQ(Lines(after), Lines(FreshObjects()));
    for (const char* expected : {"PP_PRINTHISTORY.LINKID:UINT64", "PP_LOG.MSG:UMEMOID", "GEN:GEN_PP_LOG",
                                 "GEN_PP_COUNTY=3131", "GEN_PP_CITY=345", "MARK18=1", "MARK28=1", "MARK30=1"})
        EXPECT_TRUE(after.contains(expected)) << expected << "\n" << after.join('\n').toStdString();

    EXPECT_TRUE(Restart(path, &error)) << error.toStdString();
    CloseFireBirdDb();
    EXPECT_EQ(Lines(UpgradedObjects(path)), Lines(after));
}

TEST_F(DatabaseUpgradeTest, FreshDatabaseIsLeftAsItIs) {
    const QString path = NewDbPath("fresh");
    OpenFireBirdDb(path);
    CloseFireBirdDb();
    const QStringList objects = UpgradedObjects(path);
    const QStringList rows = ConfigRows(path);

    QString error;
    EXPECT_TRUE(Restart(path, &error)) << error.toStdString();
    for (const int id : CfgUpgradeMarkIds) EXPECT_FALSE(UpgradeGateSet(id)) << id;
    CloseFireBirdDb();
    EXPECT_EQ(Lines(UpgradedObjects(path)), Lines(objects));
    EXPECT_EQ(Lines(ConfigRows(path)), Lines(rows));
}

// Objects in place but marks missing or 0 (a database upgraded by an older program
// whose step 18 marked itself undone after running twice): the marks become 1 and
// nothing else changes.
TEST_F(DatabaseUpgradeTest, StepWhoseObjectsArePresentOnlyGetsItsMark) {
    struct Case {
        const char* name;
        const char* statement;
    };
    const Case cases[] = {
        {"every mark missing", "delete from PP_CONFIG where configid in (18, 28, 30)"},
        {"every mark 0", "update PP_CONFIG set config_ivalue = 0 where configid in (18, 28, 30)"},
        {"only 18 undone", "update PP_CONFIG set config_ivalue = 0 where configid = 18"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = NewDbPath("present");
        OpenFireBirdDb(path);
        ASSERT_TRUE(RunSqlCommitted(c.statement)) << DbLastError.toStdString();
        QString error;
        EXPECT_TRUE(UpgradeDatabase(&error)) << error.toStdString();
        CloseFireBirdDb();
        EXPECT_EQ(Lines(UpgradedObjects(path)), Lines(FreshObjects()));
        ResetUpgradeSession();
    }
}

TEST_F(DatabaseUpgradeTest, FailedStepIsMarkedUndoneReportedAndTriedOncePerStart) {
    const QString path = NewDbPath("broken");
    ASSERT_EQ(MakeOldDatabase(path), QString());
    ASSERT_EQ(Lines(RunIsql(path, "drop table PP_PrintHistory;\ncommit;\n")), "");

    OpenFireBirdDb(path);
    QString error;
    EXPECT_FALSE(UpgradeDatabase(&error));
    EXPECT_TRUE(error.contains("18")) << error.toStdString();
    EXPECT_TRUE(error.contains("PP_PRINTHISTORY")) << error.toStdString();
    // The table comes back; within this start the step is not tried again.
    ASSERT_TRUE(RunSqlCommitted("create table PP_PrintHistory (ID UINT64 NOT NULL PRIMARY KEY)"));
    error.clear();
    EXPECT_TRUE(UpgradeDatabase(&error)) << error.toStdString();
    CloseFireBirdDb();
    QStringList objects = UpgradedObjects(path);
    EXPECT_TRUE(objects.contains("MARK18=0")) << objects.join('\n').toStdString();
    EXPECT_FALSE(objects.contains("PP_PRINTHISTORY.LINKID:UINT64"));
    // The other steps ran in spite of the failure.
    for (const char* expected : {"MARK28=1", "MARK30=1", "GEN:GEN_PP_LOG", "PP_LOG.ID:UINT64"})
        EXPECT_TRUE(objects.contains(expected)) << expected;

    // The next start tries again.
    EXPECT_TRUE(Restart(path, &error)) << error.toStdString();
    CloseFireBirdDb();
    objects = UpgradedObjects(path);
    EXPECT_TRUE(objects.contains("MARK18=1"));
    EXPECT_TRUE(objects.contains("PP_PRINTHISTORY.LINKID:UINT64"));
}

TEST_F(DatabaseUpgradeTest, WithoutTheProgramsDatabaseNothingIsTouched) {
    QString error;
    EXPECT_FALSE(UpgradeDatabase(&error));
    EXPECT_TRUE(error.contains("数据库没有打开")) << error.toStdString();

    // A database of another program, and the program's database held by another
    // process: the open refuses with a message naming the file, no byte changes, and
    // the upgrade has nothing to work on.
    const QString foreign = kivo_test::NewFolder("foreign") + "/other.fdb";
    ASSERT_NO_THROW(CreateFireBirdDatabaseFile(foreign, "SYSDBA", "x"));
    ASSERT_EQ(Lines(RunIsql(foreign, "create table FOO (A integer);\ncommit;\n")), "");
    const QString held = NewDbPath("held");
    OpenFireBirdDb(held);
    CloseFireBirdDb();
    QProcess holder;
    holder.start("isql-fb", {"-user", "SYSDBA", "-q", held});
    ASSERT_TRUE(holder.waitForStarted());
    holder.write("select 'held' from rdb$database;\n");
    QByteArray out;
    while (!out.contains("held") && holder.waitForReadyRead(30000)) out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("held"));

    // The user tables of the foreign file, as its own program sees them.
    const QString tables =
        "select trim(rdb$relation_name) as n from rdb$relations "
        "where coalesce(rdb$system_flag, 0) = 0 order by 1;\n";
    const std::string foreignTables = Lines(RunIsql(foreign, tables));
    ASSERT_EQ(foreignTables, "FOO");
    const QByteArray heldBytes = kivo_test::ReadFileBytes(held);
    for (const QString& path : {foreign, held}) {
        SCOPED_TRACE(path.toStdString());
        try {
            OpenFireBirdDb(path);
            ADD_FAILURE() << "opened";
        } catch (const EFireBirdError& e) {
            EXPECT_TRUE(e.Message().contains(path)) << e.Message().toStdString();
        }
        error.clear();
        EXPECT_FALSE(UpgradeDatabase(&error));
        EXPECT_FALSE(error.isEmpty());
    }
    EXPECT_EQ(kivo_test::ReadFileBytes(held), heldBytes);
    EXPECT_EQ(Lines(RunIsql(foreign, tables)), foreignTables);
    holder.write("quit;\n");
    holder.closeWriteChannel();
    if (!holder.waitForFinished(10000)) holder.kill();
    holder.waitForFinished();
}

}  // namespace
