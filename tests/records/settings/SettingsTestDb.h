/*
 * Gives each settings test its own database and known start values, plus helpers that reach
 * PP_CONFIG and PP_LOG by plain SQL, apart from the code under test. SetUp resets the program
 * values and then opens the database; TearDown undoes both. The helpers commit their changes but
 * do not refresh the shared copy of the settings, so a test has to load the table again before it
 * can read them through GetConfigInt.
 */
#pragma once
// A fresh embedded database for each settings test, with the program-wide values the
// settings touch put back to their start values.
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "printing/dialogs/FrmAutoPrint.h"
#include "printing/options/PrintEngineOptions.h"
#include "records/settings/ConfigStore.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <QVariant>

#include <utility>
#include <vector>

namespace kivo_test {

class SettingsTestDb : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        ResetProgramValues();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without
        // its database.
        ASSERT_NO_THROW(OpenFireBirdDb(NewFolder("db") + "/KIVO_DATA3.FDB"));
    }
    void TearDown() override {
        // The query is released while its connection is still open, and so does not pass into the
        // next test.
        ConfigQuery.reset();
        CloseFireBirdDb();
        ResetProgramValues();
    }

    static void ResetProgramValues() {
        ResetPrintEngineOptions();
        AutoPrintWaitMs = 0;
        StripPhoneSymbols = false;
        // 3 and 2 are also what a load falls back to when the decimals have no row.
        StatementDecimals = 3;
        PriceDecimals = 2;
        PreferExcelApp = false;
        MaxValueLength = 100;
        CurrentUserName = "admin";
        IsAdminUser = false;
    }

    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    // Row reads the first match and would not notice a duplicate; this count does.
    static int RowCount(int id) { return Scalar("select count(*) from PP_CONFIG where CONFIGID = ?", {id}).toInt(); }
    // The integer and the text of a setting's row; (-1, "<none>") without one.
    static std::pair<int, QString> Row(int id) {
        auto q = NewFireBirdQuery();
        // ASSERT_TRUE needs a function returning void, so the helpers that return a value use
        // EXPECT_TRUE and carry on.
        EXPECT_TRUE(
            OpenSqlText(q.get(), "select CONFIG_IVALUE, CONFIG_CVALUE from PP_CONFIG where CONFIGID = ?", {id}));
        std::pair<int, QString> row{-1, "<none>"};
        if (!q->IsEmpty()) row = {q->Field(0).AsInteger(), q->Field(1).AsString()};
        FreeFireBirdQuery(q);
        return row;
    }
    static void PutRow(int id, int value) {
        // Deleting first keeps one row for each id, whether or not the new database came with one.
        ASSERT_TRUE(RunSqlCommitted("delete from PP_CONFIG where CONFIGID = ?", {id}));
        ASSERT_TRUE(
            RunSqlCommitted("insert into PP_CONFIG (ID, CONFIGID, CONFIG_CVALUE, CONFIG_IVALUE) "
                            "values (Gen_ID(GEN_PP_CONFIG_ID, 1), ?, '', ?)",
                            {id, value}));
    }
    static void DeleteRows(const std::vector<int>& ids) {
        for (int id : ids) ASSERT_TRUE(RunSqlCommitted("delete from PP_CONFIG where CONFIGID = ?", {id}));
    }
    // Makes every insert or update of the setting fail, as a locked or broken row would.
    static void BlockWritesOf(int id) {
        // The exception must exist before the trigger that names it. Both names contain the id, so
        // several settings can be blocked in the same database.
        ASSERT_TRUE(
            RunSqlCommitted(QStringLiteral("create exception E_CONFIG_BLOCKED_%1 'setting %1 is locked'").arg(id)));
        // Deletes are let through, so a replacement by delete and insert fails at its second step,
        // after the old row has gone. That is the case in which the code under test must bring the
        // old row back.
        ASSERT_TRUE(
            RunSqlCommitted(QStringLiteral("create trigger PP_CONFIG_BLOCK_%1 for PP_CONFIG before insert or update "
                                           "as begin if (new.CONFIGID = %1) then exception E_CONFIG_BLOCKED_%1; end")
                                .arg(id)));
    }
    // The operation-log lines of a group, oldest first, with their operator.
    static QStringList LogLines(int group) {
        QStringList lines;
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(
            OpenSqlText(q.get(), "select MSG, OPNAME, APPID from PP_LOG where IGROUP = ? order by ID", {group}));
        for (q->First(); !q->Eof(); q->Next()) {
            // Each line must also carry the AppId of this program, checked here so that the tests
            // need not repeat it.
            EXPECT_EQ(q->Field(2).AsInteger(), AppId);
            lines << q->Field(1).AsString().trimmed() + "|" + q->Field(0).AsString();
        }
        FreeFireBirdQuery(q);
        return lines;
    }
};

}  // namespace kivo_test
