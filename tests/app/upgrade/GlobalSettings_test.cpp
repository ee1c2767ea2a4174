// The start-up load of the numbered settings into the program-wide options, and the
// upgrade it starts on an older database.
#include "app/upgrade/GlobalSettings.h"

#include "app/upgrade/DatabaseUpgrade.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "printing/dialogs/FrmAutoPrint.h"
#include "printing/options/PrintEngineOptions.h"
#include "records/settings/ConfigStore.h"

#include "UpgradeTestDb.h"

#include <QMap>
#include <gtest/gtest.h>

using namespace upgrade_test;

namespace {

// A snapshot of the twelve options the load sets. Cases and Loaded() fill it by position, bools
// first and then ints, so a member moved here must move in both places; two swapped ints would
// still compile.
struct TLoaded {
    bool offsetOn, timedOn, autoFeed, strip, widthOn, landscapeOn;
    int x, y, interval, unit, maxLength, decimals;
    bool operator==(const TLoaded&) const = default;
};

TLoaded Loaded() {
    return {GlobalOffsetOn, TimedPrintOn,  AutoPaperFeed,   StripPhoneSymbols, WidthCompensationOn, LandscapeOn,
            GlobalOffsetX,  GlobalOffsetY, AutoPrintWaitMs, GlobalOffsetUnit,  MaxValueLength,      StatementDecimals};
}

// The -1 wait is a value no case expects, so a load that leaves the interval alone shows up. 100
// and 3 are also what the cases expect when rows 8 and 12 are missing.
void ResetValues() {
    ResetPrintEngineOptions();
    StripPhoneSymbols = false;
    AutoPrintWaitMs = -1;
    MaxValueLength = 100;
    StatementDecimals = 3;
}

class GlobalSettingsTest : public ::testing::Test {
protected:
    // The options and the upgrade session are program-wide, so each test resets them on both
    // sides; otherwise one test's values would reach the next.
    void SetUp() override {
        ResetUpgradeSession();
        ResetValues();
    }
    void TearDown() override {
        CloseFireBirdDb();
        ResetUpgradeSession();
        ResetValues();
    }
    // A fresh database whose settings rows hold the given values; an id mapped to
    // nothing loses its row.
    static void OpenWithSettings(const QMap<int, std::optional<int>>& values) {
        OpenFireBirdDb(NewDbPath("settings"));
        for (auto it = values.begin(); it != values.end(); ++it) {
            // Deleting first means the id ends with one row or none, whatever the fresh database
            // held. Ids absent from the map keep the row they came with.
            ASSERT_TRUE(RunSqlCommitted("delete from PP_CONFIG where configid = ?", {it.key()}));
            if (it.value()) {
                ASSERT_TRUE(
                    RunSqlCommitted("insert into PP_CONFIG (ID, CONFIGID, CONFIG_CVALUE, CONFIG_IVALUE) "
                                    "values (gen_id(GEN_PP_CONFIG_ID, 1), ?, '', ?)",
                                    {it.key(), *it.value()}));
            }
        }
    }
};

TEST_F(GlobalSettingsTest, OptionsComeFromTheirRows) {
    struct Case {
        const char* name;
        QMap<int, std::optional<int>> rows;
        bool feedSupported;
        TLoaded expected;
    };
    // Rows 2 and 3 become x and y as they stand, while others are checked: 300 in row 8 gives
    // maxLength 300 but 50 gives 100, and 5 in row 12 gives 5 decimals but 2 gives 3. Missing rows
    // leave widthOn and landscapeOn true and the interval 0; the last case keeps the seeded 200.
    const Case cases[] = {
        {"every option set",
         {{1, 5}, {2, 12}, {3, -7}, {4, 1}, {5, 150}, {6, 1}, {7, 1}, {8, 300}, {9, 1}, {10, 1}, {12, 5}, {16, 1}},
         true,
         {true, true, true, true, false, false, 12, -7, 150, 1, 300, 5}},
        {"the other way",
         {{1, 0}, {2, 3}, {3, 4}, {4, 0}, {5, 1000}, {6, 0}, {7, 2}, {8, 50}, {9, 2}, {10, 2}, {12, 2}, {16, 0}},
         true,
         {false, false, false, false, true, true, 3, 4, 1000, 0, 100, 3}},
        {"no rows at all",
         {{1, {}},
          {2, {}},
          {3, {}},
          {4, {}},
          {5, {}},
          {6, {}},
          {7, {}},
          {8, {}},
          {9, {}},
          {10, {}},
          {12, {}},
          {16, {}}},
         true,
         {false, false, false, false, true, true, 0, 0, 0, 0, 100, 3}},
        {"paper feed not supported", {{7, 1}}, false, {false, false, false, false, true, true, 0, 0, 200, 0, 100, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenWithSettings(c.rows);
        // This has to be set before the load: row 7 is 1 in the first and last cases, yet autoFeed
        // is expected true only where feeding is supported.
        AutoPaperFeedSupported = c.feedSupported;
        LoadGlobalSettings();
        const TLoaded got = Loaded();
        // Comparing member by member makes a failure name the option that differs.
        EXPECT_EQ(got.offsetOn, c.expected.offsetOn);
        EXPECT_EQ(got.timedOn, c.expected.timedOn);
        EXPECT_EQ(got.autoFeed, c.expected.autoFeed);
        EXPECT_EQ(got.strip, c.expected.strip);
        EXPECT_EQ(got.widthOn, c.expected.widthOn);
        EXPECT_EQ(got.landscapeOn, c.expected.landscapeOn);
        EXPECT_EQ(got.x, c.expected.x);
        EXPECT_EQ(got.y, c.expected.y);
        EXPECT_EQ(got.interval, c.expected.interval);
        EXPECT_EQ(got.unit, c.expected.unit);
        EXPECT_EQ(got.maxLength, c.expected.maxLength);
        EXPECT_EQ(got.decimals, c.expected.decimals);
        // A current database sets no gate.
        for (const int id : CfgUpgradeMarkIds) EXPECT_FALSE(UpgradeGateSet(id)) << id;
        // SetUp and TearDown run once for the whole table, so each case closes its database and
        // restores the options itself.
        CloseFireBirdDb();
        ResetValues();
    }
}

TEST_F(GlobalSettingsTest, OlderDatabaseIsUpgradedOnTheWay) {
    const QString path = NewDbPath("old-load");
    ASSERT_EQ(MakeOldDatabase(path), QString());
    const QString reference = NewDbPath("fresh-load");
    OpenFireBirdDb(reference);
    CloseFireBirdDb();

    OpenFireBirdDb(path);
    // No test code calls UpgradeDatabase here; the gates checked below are set by the load alone.
    LoadGlobalSettings();
    for (const int id : CfgUpgradeMarkIds) EXPECT_TRUE(UpgradeGateSet(id)) << id;
    // The seeded option rows of the old database were read too.
    EXPECT_EQ(AutoPrintWaitMs, 200);
    // isql-fb opens the file from another process, so the program's connection is closed before
    // the comparison.
    CloseFireBirdDb();
    EXPECT_EQ(Lines(UpgradedObjects(path)), Lines(UpgradedObjects(reference)));
}

// SetUp opens no database. The wait is still -1 from ResetValues, so a load that fell back to the
// missing-row value 0 would fail the comparison.
TEST_F(GlobalSettingsTest, WithoutADatabaseNothingChanges) {
    const TLoaded before = Loaded();
    LoadGlobalSettings();
    EXPECT_EQ(Loaded(), before);
    for (const int id : CfgUpgradeMarkIds) EXPECT_FALSE(UpgradeGateSet(id)) << id;
}

}  // namespace
