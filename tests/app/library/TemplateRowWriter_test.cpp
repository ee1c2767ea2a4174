// Storing a template's page and settings rows: what lands in the rows, the size limit,
// and a failed settings write that keeps the old row.
#include "app/library/TemplateRowWriter.h"

#include "LibraryTestDb.h"

#include "elements/values/ControlId.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

using namespace library_test;

namespace {

// Each test starts with template T1 holding recognisable old values: page text \"old\", item type
// 0 and settings \"oldsettings\". A refused or failed write can be proved by finding them again.
class TemplateRowWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("rowwriter"));
        AddTemplateRow(10, "T1", "C1", "模板", "old", 82, 0);
        AddSettingsRow(1, "T1", "oldsettings");
    }
    void TearDown() override { CloseFireBirdDb(); }

    static QString Field(const QString& sql, const QString& field) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), sql)) << DbLastError.toStdString();
        const QString value = q->IsEmpty() ? QStringLiteral("<none>") : q->FieldByName(field).AsString();
        FreeFireBirdQuery(q);
        return value;
    }
};

TEST_F(TemplateRowWriterTest, PageRowTakesTextDigestAndItemType) {
    TScopedRecordingMessageBoxes boxes;
    // The id is passed with blanks around it and must still reach the row stored as T1.
    ASSERT_TRUE(WriteTemplateXml("PAGE-TEXT", " T1 "));
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(Field("select RPData from PP_Items where InnerID = 'T1'", "RPDATA"), "PAGE-TEXT");
    EXPECT_EQ(Field("select Md5 from PP_Items where InnerID = 'T1'", "MD5"), MD5HexOfText("PAGE-TEXT"));
    // SetUp stored 0; writing the page also turns the item type to 1.
    EXPECT_EQ(Field("select ItemType from PP_Items where InnerID = 'T1'", "ITEMTYPE"), "1");
}

TEST_F(TemplateRowWriterTest, PageOverTheLimitIsRefusedAndTheRowKept) {
    TScopedRecordingMessageBoxes boxes;
    // One character over the limit is enough to be refused, before the row is touched.
    EXPECT_FALSE(WriteTemplateXml(QString(kMaxStoredTemplateText + 1, QChar('A')), "T1"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.startsWith("数据太大，超过数据库的限制，无法保存"));
    EXPECT_TRUE(boxes.Requests()[0].Text.endsWith("大小:8192K"));
    EXPECT_EQ(Field("select RPData from PP_Items where InnerID = 'T1'", "RPDATA"), "old");
}

// An update that matches no row is no error to the database, so the writer has to notice it and
// report it itself.
TEST_F(TemplateRowWriterTest, PageOfATemplateWithoutItsRowIsNoSuccess) {
    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(WriteTemplateXml("PAGE-TEXT", "GONE"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("数据库中没有这个模板"));
}

// Two writes in a row must leave one row with the later text; an insert without the delete before
// it would leave several.
TEST_F(TemplateRowWriterTest, SettingsRowIsReplacedOnce) {
    ASSERT_TRUE(WriteTemplateSettings("new1", "T1"));
    ASSERT_TRUE(WriteTemplateSettings("new2", "T1"));
    EXPECT_EQ(Field("select count(*) as N from PP_CustomData where InnerID = 'T1'", "N"), "1");
    EXPECT_EQ(Field("select CustomData from PP_CustomData where InnerID = 'T1'", "CUSTOMDATA"), "new2");
}

TEST_F(TemplateRowWriterTest, FailedSettingsInsertKeepsTheOldRow) {
    // The generator is set back so that the insert collides with another template's
    // row after the delete ran: the delete must be undone with it.
    AddSettingsRow(5, "T2", "other");
    // The next number drawn is 4 + 1 = 5, which is the ID of the T2 row just added, so the insert
    // fails on the key.
    ASSERT_TRUE(RunSqlCommitted("set generator GEN_PP_CUSTOMDATA_ID to 4"));
    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(WriteTemplateSettings("new", "T1"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("模板设置保存失败"));
    // The old text is back, so the delete and the insert share one transaction.
    EXPECT_EQ(Field("select CustomData from PP_CustomData where InnerID = 'T1'", "CUSTOMDATA"), "oldsettings");
}

}  // namespace
