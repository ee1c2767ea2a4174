// The settings table: reading through the shared copy, writing a row, refusing or
// failing a write without losing the old row.
#include "records/settings/ConfigStore.h"

#include "SettingsTestDb.h"

#include <QDir>

namespace {

using kivo_test::SettingsTestDb;

class ConfigStoreTest : public SettingsTestDb {};

TEST_F(ConfigStoreTest, MissingRowsReadTheCallersDefault) {
    DeleteRows({CfgGlobalOffsetX, CfgStatementDecimals});
    ASSERT_TRUE(LoadConfigTable());
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, 0), 0);
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, 77), 77);
    EXPECT_EQ(GetConfigInt(CfgStatementDecimals, -3), -3);
    EXPECT_EQ(GetConfigStr(CfgGoodsCaption(4), "型号"), "型号");
    // Rows that are there win over the default.
    EXPECT_EQ(GetConfigInt(CfgTimedPrintInterval, 0), 200);
    EXPECT_EQ(GetConfigInt(CfgPriceDecimals, 0), 2);
    EXPECT_EQ(GetConfigStr(CfgPriceDecimals, "x"), "");
}

TEST_F(ConfigStoreTest, ReadsInAnyOrderAndStaysOnTheRowFound) {
    PutRow(CfgGlobalOffsetX, -12);
    PutRow(CfgGlobalOffsetY, 34);
    PutRow(CfgPreferExcelApp, 1);
    ASSERT_TRUE(LoadConfigTable());
    // Backwards, forwards, the same id twice and a missing id between them: each read
    // finds its row, whether it lies after the cursor or before it.
    const std::pair<int, int> reads[] = {{CfgPreferExcelApp, 1},
                                         {CfgGlobalOffsetX, -12},
                                         {CfgStatementDecimals, 3},
                                         {CfgGlobalOffsetY, 34},
                                         {CfgGlobalOffsetY, 34},
                                         {CfgGlobalOffsetX, -12},
                                         {99, -1},
                                         {CfgLandscapeOff, 0}};
    for (const auto& [id, expected] : reads) {
        EXPECT_EQ(GetConfigInt(id, -1), expected) << id;
        if (expected != -1) {
            EXPECT_EQ(ConfigQuery->FieldByName("CONFIGID").AsInteger(), id);
        }
    }
}

TEST_F(ConfigStoreTest, WritesLeaveOneRowWithTheLastValueAndReloadTheCopy) {
    ASSERT_TRUE(LoadConfigTable());
    ASSERT_TRUE(SetConfigInt(CfgMaxValueLength, 150));
    ASSERT_TRUE(SetConfigInt(CfgMaxValueLength, 300));
    EXPECT_EQ(RowCount(CfgMaxValueLength), 1);
    EXPECT_EQ(Row(CfgMaxValueLength), std::make_pair(300, QString()));
    EXPECT_EQ(GetConfigInt(CfgMaxValueLength, 0), 300);

    // A new setting gets its row; texts are stored as given (quotes, non-ASCII) with
    // the integer part 0, and read back trimmed.
    const QString texts[] = {"型号(品牌)", "O'Brien's \"规格\"", "  两边有空格  ", "50%; a,b", ""};
    for (const QString& text : texts) {
        ASSERT_TRUE(SetConfigStr(CfgGoodsCaption(3), text)) << text.toStdString();
        EXPECT_EQ(RowCount(CfgGoodsCaption(3)), 1);
        EXPECT_EQ(Row(CfgGoodsCaption(3)), std::make_pair(0, text));
        EXPECT_EQ(GetConfigStr(CfgGoodsCaption(3), "none"), text.trimmed());
    }
    EXPECT_TRUE(DbLastError.isEmpty()) << DbLastError.toStdString();
}

TEST_F(ConfigStoreTest, TextWithALineBreakIsRefusedAndTheOldRowStays) {
    ASSERT_TRUE(SetConfigStr(CfgGoodsCaption(1), "品名"));
    for (const QString& text : {QString("第一行\n第二行"), QString("a\r\nb"), QString("\r"), QString("末尾\n")}) {
        QString error;
        EXPECT_FALSE(SetConfigStr(CfgGoodsCaption(1), text, &error));
        EXPECT_TRUE(error.contains(ConfigLineBreakMessage())) << error.toStdString();
        EXPECT_EQ(Row(CfgGoodsCaption(1)), std::make_pair(0, QString("品名")));
        EXPECT_EQ(GetConfigStr(CfgGoodsCaption(1), ""), "品名");
    }
}

TEST_F(ConfigStoreTest, AFailedWriteIsReportedAndKeepsTheOldRow) {
    ASSERT_TRUE(SetConfigStr(CfgGoodsCaption(2), "规格"));
    // Too long for the column: the insert fails after the delete has run.
    QString error;
    EXPECT_FALSE(SetConfigStr(CfgGoodsCaption(2), QString(2001, 'x'), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(DbLastError.isEmpty());
    EXPECT_EQ(RowCount(CfgGoodsCaption(2)), 1);
    EXPECT_EQ(GetConfigStr(CfgGoodsCaption(2), ""), "规格");

    // A row that refuses every change: the integer writer reports it too.
    BlockWritesOf(CfgTimedPrintInterval);
    error.clear();
    EXPECT_FALSE(SetConfigInt(CfgTimedPrintInterval, 900, &error));
    EXPECT_TRUE(error.contains("setting 5 is locked")) << error.toStdString();
    EXPECT_EQ(Row(CfgTimedPrintInterval), std::make_pair(200, QString()));
    EXPECT_EQ(GetConfigInt(CfgTimedPrintInterval, 0), 200);
    // Other settings are still written.
    EXPECT_TRUE(SetConfigInt(CfgTimedPrint, 1));
    EXPECT_EQ(GetConfigInt(CfgTimedPrint, 0), 1);
}

TEST_F(ConfigStoreTest, WithoutADatabaseReadsGiveDefaultsAndWritesFail) {
    ASSERT_TRUE(LoadConfigTable());
    CloseFireBirdDb();
    QString error;
    EXPECT_FALSE(LoadConfigTable(&error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(GetConfigInt(CfgTimedPrintInterval, 5), 5);
    EXPECT_FALSE(SetConfigInt(CfgTimedPrint, 1));
    EXPECT_FALSE(SetConfigStr(CfgGoodsCaption(1), "x"));
}

TEST_F(ConfigStoreTest, ADatabaseOpenedAnewIsReadFromItsOwnTable) {
    ASSERT_TRUE(SetConfigInt(CfgGlobalOffsetX, 11));
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, 0), 11);
    ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db2") + "/KIVO_DATA3.FDB"));
    ASSERT_TRUE(LoadConfigTable());
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, -1), 0);
    ASSERT_TRUE(SetConfigInt(CfgGlobalOffsetX, 22));
    EXPECT_EQ(GetConfigInt(CfgGlobalOffsetX, 0), 22);
}

}  // namespace
