// The settings centre's load and save on a real database, without its window.
#include "records/settings/ConfigCentre.h"

#include "SettingsTestDb.h"

namespace {

using kivo_test::SettingsTestDb;

// Runs TConfigCentre against a real settings table and follows the options from the rows into
// centre.Values and back again. A test prepares rows with the fixture's helpers, calls
// LoadSettings, changes Values, calls SaveSettings and then compares Values, the rows and the
// program-wide values. Loading and saving do not touch the same program values: the offsets and
// the timed printing wait for a save, while the other options checked here follow the load
// already. The order therefore matters, as a save writes whatever Values holds at that moment.
class ConfigCentreTest : public SettingsTestDb {};

TEST_F(ConfigCentreTest, LoadShowsEveryOptionAndRefreshesTheProgramValues) {
    // Settings 10 and 16 are stored inverted: their 1 comes out below as WidthCompensation and
    // Landscape being false. Setting 15 has no counterpart among the expected Values and shows up
    // as PriceDecimals being 4.
    const std::pair<int, int> rows[] = {{1, 1}, {2, -5}, {3, 7},  {4, 1},  {5, 1500}, {6, 1}, {7, 1},
                                        {9, 1}, {10, 1}, {12, 5}, {15, 4}, {16, 1},   {36, 1}};
    for (const auto& [id, value] : rows) PutRow(id, value);

    TConfigCentre centre;
    ASSERT_TRUE(centre.LoadSettings());
    TConfigCentreValues expected;
    expected.GlobalOffset = true;
    expected.OffsetX = -5;
    expected.OffsetY = 7;
    expected.TimedPrint = true;
    expected.IntervalMs = 1500;
    expected.OffsetInMm = true;
    expected.AutoPaperFeed = true;
    expected.StripPhoneSymbols = true;
    expected.WidthCompensation = false;
    expected.StatementDecimals = 5;
    expected.Landscape = false;
    expected.PreferExcel = true;
    EXPECT_EQ(centre.Values, expected);

    EXPECT_EQ(GlobalOffsetUnit, 1);
    EXPECT_TRUE(AutoPaperFeed);
    EXPECT_TRUE(StripPhoneSymbols);
    EXPECT_FALSE(WidthCompensationOn);
    EXPECT_EQ(StatementDecimals, 5);
    EXPECT_EQ(PriceDecimals, 4);
    EXPECT_FALSE(LandscapeOn);
    EXPECT_TRUE(PreferExcelApp);
    // Only a save sets the offsets and the timed printing.
    EXPECT_FALSE(GlobalOffsetOn);
    EXPECT_EQ(GlobalOffsetX, 0);
    EXPECT_FALSE(TimedPrintOn);
    EXPECT_EQ(AutoPrintWaitMs, 0);
}

TEST_F(ConfigCentreTest, MissingRowsKeepTheShownValuesOrTakeTheProgramValues) {
    // A new database already has rows, such as 200 for setting 5, so they must go before the load
    // can meet missing ones.
    DeleteRows({1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 15, 16, 36});
    GlobalOffsetUnit = 1;
    WidthCompensationOn = false;
    // LandscapeOn and the values around it stand in for a running program. PreferExcelApp and
    // StripPhoneSymbols differ from what the fixture resets them to, so finding them in Values
    // shows that the load took them from the program.
    LandscapeOn = true;
    PreferExcelApp = true;
    StripPhoneSymbols = true;
    // 6 and 5 differ from the defaults 2 and 3, so the last checks can tell that the load replaced
    // them instead of leaving them alone.
    PriceDecimals = 6;
    StatementDecimals = 5;

    TConfigCentre centre;
    // The offsets and the timed printing have no program value to fall back on during a load, so
    // what Values held before must survive it.
    centre.Values.GlobalOffset = true;
    centre.Values.OffsetX = 3;
    centre.Values.OffsetY = 4;
    centre.Values.TimedPrint = true;
    centre.Values.IntervalMs = 700;
    ASSERT_TRUE(centre.LoadSettings());
    const TConfigCentreValues& v = centre.Values;
    EXPECT_TRUE(v.GlobalOffset);
    EXPECT_EQ(v.OffsetX, 3);
    EXPECT_EQ(v.OffsetY, 4);
    EXPECT_TRUE(v.TimedPrint);
    EXPECT_EQ(v.IntervalMs, 700);
    EXPECT_TRUE(v.OffsetInMm);
    EXPECT_FALSE(v.WidthCompensation);
    EXPECT_TRUE(v.Landscape);
    EXPECT_TRUE(v.PreferExcel);
    EXPECT_TRUE(v.StripPhoneSymbols);
    // The decimals have their own defaults.
    EXPECT_EQ(v.StatementDecimals, 3);
    EXPECT_EQ(StatementDecimals, 3);
    EXPECT_EQ(PriceDecimals, 2);
}

// Limits are applied on the way in: the interval is raised to at least 200 and the decimals are
// kept within 1 to 6. A stored 150 is shown as 200, a stored 9 as 6.
TEST_F(ConfigCentreTest, StoredNumbersAreShownWithinTheEditsLimits) {
    struct Case {
        int id;
        int stored;
        int shown;
    };
    // 200 and 201 sit on and just above the lower limit and must pass unchanged, which would catch
    // a comparison that is off by one.
    const Case cases[] = {{CfgTimedPrintInterval, 150, 200}, {CfgTimedPrintInterval, 200, 200},
                          {CfgTimedPrintInterval, 201, 201}, {CfgTimedPrintInterval, -4, 200},
                          {CfgStatementDecimals, 2, 2},      {CfgStatementDecimals, 0, 1},
                          {CfgStatementDecimals, 9, 6}};
    for (const Case& c : cases) {
        PutRow(c.id, c.stored);
        // A new object for each case, so that no number shown for the previous one can be carried
        // over in Values.
        TConfigCentre centre;
        ASSERT_TRUE(centre.LoadSettings());
        const int shown = c.id == CfgTimedPrintInterval ? centre.Values.IntervalMs : centre.Values.StatementDecimals;
        EXPECT_EQ(shown, c.shown) << c.id << " " << c.stored;
        // Saving stores what was shown.
        ASSERT_TRUE(centre.SaveSettings());
        // The row itself is corrected by a save even if the user changed nothing: 150 goes in, 200
        // is in the table afterwards.
        EXPECT_EQ(Row(c.id).first, c.shown);
    }
    // Left by the last case, where 9 was stored: the program gets the limited number too, not the
    // raw one.
    EXPECT_EQ(StatementDecimals, 6);
}

TEST_F(ConfigCentreTest, SaveStoresEveryOptionAndALoadReadsItBack) {
    TConfigCentre centre;
    ASSERT_TRUE(centre.LoadSettings());
    TConfigCentreValues v;
    v.GlobalOffset = true;
    v.OffsetX = -30;
    v.OffsetY = 45;
    v.TimedPrint = true;
    v.IntervalMs = 2500;
    v.OffsetInMm = true;
    v.AutoPaperFeed = true;
    v.StripPhoneSymbols = true;
    v.WidthCompensation = false;
    v.StatementDecimals = 4;
    v.Landscape = true;
    v.PreferExcel = true;
    centre.Values = v;
    QString error;
    ASSERT_TRUE(centre.SaveSettings(&error)) << error.toStdString();

    // The stored forms: flags 1/0, the two inverted flags, every id one row.
    const std::pair<int, int> stored[] = {{1, 1}, {2, -30}, {3, 45}, {4, 1},  {5, 2500}, {6, 1},
                                          {7, 1}, {9, 1},   {10, 1}, {12, 4}, {16, 0},   {36, 1}};
    // WidthCompensation is false in v, so setting 10 must hold 1; Landscape is true, so setting 16
    // must hold 0.
    for (const auto& [id, value] : stored) {
        EXPECT_EQ(Row(id).first, value) << id;
        // Reading a value back would not reveal a second row for the same id, so the rows are
        // counted as well.
        EXPECT_EQ(RowCount(id), 1) << id;
    }
    EXPECT_TRUE(GlobalOffsetOn);
    EXPECT_EQ(GlobalOffsetX, -30);
    EXPECT_EQ(GlobalOffsetY, 45);
    EXPECT_TRUE(TimedPrintOn);
    EXPECT_EQ(AutoPrintWaitMs, 2500);
    EXPECT_TRUE(AutoPaperFeed);
    EXPECT_TRUE(StripPhoneSymbols);
    EXPECT_FALSE(WidthCompensationOn);
    EXPECT_EQ(StatementDecimals, 4);
    EXPECT_TRUE(LandscapeOn);
    EXPECT_TRUE(PreferExcelApp);

    // A second object has its own Values, and the rows were just checked to exist, so equality
    // with v means the values came through the table.
    TConfigCentre again;
    ASSERT_TRUE(again.LoadSettings());
    EXPECT_EQ(again.Values, v);

    // And back off: the inverted flags store 1 when their option is off.
    again.Values.WidthCompensation = true;
    again.Values.Landscape = false;
    again.Values.GlobalOffset = false;
    ASSERT_TRUE(again.SaveSettings());
    EXPECT_EQ(Row(CfgWidthCompensationOff).first, 0);
    EXPECT_EQ(Row(CfgLandscapeOff).first, 1);
    EXPECT_EQ(Row(CfgGlobalOffset).first, 0);
    EXPECT_TRUE(WidthCompensationOn);
    EXPECT_FALSE(LandscapeOn);
    EXPECT_FALSE(GlobalOffsetOn);
}

// The three offset rows are updated in place and never inserted. An update that matches no row is
// not an error in SQL, so the save still succeeds.
TEST_F(ConfigCentreTest, OffsetSettingsAreOnlyUpdated) {
    DeleteRows({CfgGlobalOffset, CfgGlobalOffsetX, CfgGlobalOffsetY});
    TConfigCentre centre;
    ASSERT_TRUE(centre.LoadSettings());
    centre.Values.GlobalOffset = true;
    centre.Values.OffsetX = 8;
    centre.Values.OffsetY = -9;
    ASSERT_TRUE(centre.SaveSettings());
    // This run prints with them, but nothing was stored for them.
    EXPECT_TRUE(GlobalOffsetOn);
    EXPECT_EQ(GlobalOffsetX, 8);
    EXPECT_EQ(GlobalOffsetY, -9);
    for (int id : {CfgGlobalOffset, CfgGlobalOffsetX, CfgGlobalOffsetY}) EXPECT_EQ(RowCount(id), 0) << id;
    // Rereads the table first, so the 0 below is the caller's default for a row that is not there,
    // and not an 8 kept from the save.
    ASSERT_TRUE(LoadConfigTable());
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, 0), 0);
}

// A save also writes the options the window does not show, taking them from Values. They keep
// their stored 1, 1 and 5 because the load put them there first.
TEST_F(ConfigCentreTest, HiddenOptionsSurviveASave) {
    PutRow(CfgStripPhoneSymbols, 1);
    PutRow(CfgOffsetInMm, 1);
    PutRow(CfgStatementDecimals, 5);
    TConfigCentre centre;
    ASSERT_TRUE(centre.LoadSettings());
    centre.Values.PreferExcel = true;  // the user changes a shown option only
    ASSERT_TRUE(centre.SaveSettings());
    EXPECT_EQ(Row(CfgStripPhoneSymbols).first, 1);
    EXPECT_EQ(Row(CfgOffsetInMm).first, 1);
    EXPECT_EQ(Row(CfgStatementDecimals).first, 5);
    EXPECT_TRUE(StripPhoneSymbols);
    EXPECT_EQ(Row(CfgPreferExcelApp).first, 1);
}

TEST_F(ConfigCentreTest, FailedWritesAreReportedAndTheOthersStillStored) {
    struct Case {
        int blocked;
        bool offsetsApplied;  // the program-wide offsets follow the save
    };
    // Setting 2 fails in the offset updates, which then stop; setting 36 in the
    // replacement of its row, after which its old row must still be there.
    for (const Case& c : {Case{CfgGlobalOffsetX, false}, Case{CfgPreferExcelApp, true}}) {
        SCOPED_TRACE(c.blocked);
        // Both rounds share one process and one database. Without the reset, the expectation that
        // the offsets were not applied could meet values from earlier code.
        ResetProgramValues();
        // Must come before the block: in the second round the trigger refuses inserts for this
        // very setting, so PutRow itself would fail.
        PutRow(CfgPreferExcelApp, 0);
        BlockWritesOf(c.blocked);
        TConfigCentre centre;
        ASSERT_TRUE(centre.LoadSettings());
        centre.Values.GlobalOffset = true;
        centre.Values.OffsetX = 5;
        centre.Values.TimedPrint = true;
        centre.Values.IntervalMs = 900;
        centre.Values.PreferExcel = true;
        centre.Values.Landscape = false;
        QString error;
        EXPECT_FALSE(centre.SaveSettings(&error));
        EXPECT_TRUE(error.contains(QString("setting %1 is locked").arg(c.blocked))) << error.toStdString();
        // With setting 2 blocked, neither the offsets nor the timed printing reach the program,
        // although the interval row is stored. With setting 36 blocked, both do, and the wait
        // becomes 900.
        EXPECT_EQ(GlobalOffsetOn, c.offsetsApplied);
        EXPECT_EQ(TimedPrintOn, c.offsetsApplied);
        EXPECT_EQ(AutoPrintWaitMs, c.offsetsApplied ? 900 : 0);
        // When 36 is blocked, its old 0 must come back after the failed replacement; in the other
        // round the new 1 is stored.
        EXPECT_EQ(Row(CfgPreferExcelApp).first, c.blocked == CfgPreferExcelApp ? 0 : 1);
        EXPECT_EQ(RowCount(CfgPreferExcelApp), 1);
        // The writes after the failed one happened.
        EXPECT_EQ(Row(CfgTimedPrintInterval).first, 900);
        EXPECT_EQ(Row(CfgLandscapeOff).first, 1);
        // Otherwise the block on setting 2 would still be active in the second round and stop the
        // offsets there too.
        ASSERT_TRUE(RunSqlCommitted(QString("drop trigger PP_CONFIG_BLOCK_%1").arg(c.blocked)));
    }
}

TEST_F(ConfigCentreTest, ALoadThatFailsSaysSo) {
    CloseFireBirdDb();
    TConfigCentre centre;
    centre.Values.OffsetX = 12;
    QString error;
    EXPECT_FALSE(centre.LoadSettings(&error));
    EXPECT_FALSE(error.isEmpty());
    // A failed load leaves Values as it was, here the 12 set before the call.
    EXPECT_EQ(centre.Values.OffsetX, 12);
}

TEST_F(ConfigCentreTest, SaveConfigIntReplacesTheRowWithoutReloadingTheSharedCopy) {
    // The shared copy is filled before the writes, so that the later read can show whether it was
    // refreshed.
    ASSERT_TRUE(LoadConfigTable());
    TConfigCentre centre;
    ASSERT_TRUE(centre.SaveConfigInt(CfgUpgradeStepMark18, 0));
    ASSERT_TRUE(centre.SaveConfigInt(CfgUpgradeStepMark18, 0));
    EXPECT_EQ(RowCount(CfgUpgradeStepMark18), 1);
    EXPECT_EQ(Row(CfgUpgradeStepMark18).first, 0);
    // The shared copy still gives the 1 it was loaded with, while the table holds 0. SetConfigInt
    // differs here, as it reloads the copy.
    EXPECT_EQ(GetConfigInt(CfgUpgradeStepMark18, -1), 1);
    // OpenConfigRow goes to the table through the centre's own query, so it sees the new 0 at
    // once.
    ASSERT_TRUE(centre.OpenConfigRow(CfgUpgradeStepMark18));
    EXPECT_EQ(centre.Query()->FieldByName("CONFIG_IVALUE").AsInteger(), 0);
}

}  // namespace
