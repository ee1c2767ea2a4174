// The rows behind the library's maintenance: titles stay titles in their safe form,
// deletes and moves stand or fall whole, moves and renumbering never collide on an ID,
// and the settings of a new template come from kivo.xml.
#include "app/maintenance/TemplateMaintenance.h"

#include "tests/app/library/LibraryTestDb.h"

#include "elements/xml/SettingsXml.h"
#include "foundation/base/AppPaths.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/text/Pinyin.h"
#include "foundation/text/SqlText.h"
#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

// Runs the maintenance of categories (PP_List), templates (PP_Items) and their settings rows
// (PP_CustomData) against a real Firebird database that starts empty for each test. A test seeds
// rows, calls the maintenance functions and reads the tables back with its own queries, so it
// judges the stored rows as well as the returned result. Failures are provoked by a trigger that
// refuses a change in the middle of the work, which shows whether earlier steps were undone. A
// second fixture needs no database: it writes a skeleton file into the program folder and checks
// the settings XML built from it.
class TemplateMaintenanceTest : public ::testing::Test {
protected:
    void SetUp() override { OpenEmptyLibrary(QStringLiteral("maintenance")); }
    void TearDown() override { CloseFireBirdDb(); }

    static QString Field(const QString& sql, const QVariantList& params = {}) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
        const QString value = q->IsEmpty() ? QStringLiteral("<none>") : q->Field(0).AsString();
        FreeFireBirdQuery(q);
        return value;
    }
    // "INNERID=ID" of every template row, by INNERID.
    static QStringList TemplateIds() {
        auto q = NewFireBirdQuery();
        // The trim keeps padding around InnerID out of the compared strings. The order is that of
        // text, so A1000 comes before A2 in the expected lists.
        EXPECT_TRUE(OpenSqlText(q.get(), "select trim(InnerID) || '=' || ID from PP_Items order by InnerID"));
        QStringList out;
        for (q->First(); !q->Eof(); q->Next()) out << q->Field(0).AsString();
        FreeFireBirdQuery(q);
        return out;
    }
    // A trigger that refuses every change of the kind on the table.
    static void Refuse(const QString& table, const QString& event, const QString& when = QStringLiteral("1 = 1")) {
        // The exception has to exist before the trigger that names it. Both names are fixed, so a
        // test can call this once per database.
        ASSERT_TRUE(RunSqlCommitted("create exception E_REFUSED 'refused by the test'")) << DbLastError.toStdString();
        // The condition becomes part of the trigger body: "new.ID = 1" refuses just the update
        // that would give a row that ID and lets the others through.
        ASSERT_TRUE(
            RunSqlCommitted(QStringLiteral("create trigger REFUSE_CHANGE for %1 before %2 as begin if (%3) then "
                                           "exception E_REFUSED; end")
                                .arg(table, event, when)))
            << DbLastError.toStdString();
    }
};

TEST_F(TemplateMaintenanceTest, TitlesAreStoredInTheirSafeFormAndStayTitles) {
    struct Case {
        const char* typed;
        const char* stored;
    };
    // Comma, semicolon and percent sign turn into their full-width forms, outer spaces go, and
    // quotes stay. The last title carries a quote and a whole delete statement and still has to
    // come back as text.
    const Case cases[] = {
        {"韵达, 快递;100%", "韵达， 快递；100％"},
        {"  前后空格  ", "前后空格"},
        {"O'Brien \"快递\"", "O'Brien \"快递\""},
        {"x'); delete from PP_Items; --", "x')； delete from PP_Items； --"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString id = QStringLiteral("ID%1").arg(++n);
        ASSERT_TRUE(InsertCategoryRow("C" + id, "RPNULL", QString::fromUtf8(c.typed)));
        ASSERT_TRUE(InsertTemplateRow("T" + id, "C" + id, QString::fromUtf8(c.typed)));
        EXPECT_EQ(Field("select Title from PP_List where InnerID = ?", {"C" + id}), QString::fromUtf8(c.stored));
        EXPECT_EQ(Field("select Title from PP_Items where InnerID = ?", {"T" + id}), QString::fromUtf8(c.stored));
        // The expected initials come from the title as typed and are made safe afterwards, not
        // taken from the stored title.
        EXPECT_EQ(Field("select PYM from PP_Items where InnerID = ?", {"T" + id}),
                  SqlSafeValue(GetPinyinInitials(QString::fromUtf8(c.typed))));
        // ParaID ties the template to its category, and the row gets AppID 82 although the caller
        // passes none.
        EXPECT_EQ(Field("select ParaID || '/' || AppID from PP_Items where InnerID = ?", {"T" + id}), "C" + id + "/82");
    }
    EXPECT_EQ(Field("select count(*) from PP_Items"), "4");
    // Four distinct IDs for four rows: no insert reused the ID of another.
    EXPECT_EQ(Field("select count(distinct ID) from PP_Items"), "4");
}

// Rows are found by InnerID with outer spaces ignored on both sides: " C1 " in the table answers
// to "C1", and "T5" answers to " T5".
TEST_F(TemplateMaintenanceTest, RenameChangesTheTitleOfThatRowOnly) {
    AddCategory(1, " C1 ", "RPNULL", "旧类别");
    AddCategory(2, "C2", "RPNULL", "别的");
    AddTemplateRow(5, "T5", "C1", "旧模板", "page");
    // JMB are the initials of the old title. The new title starts with another sound, so a PYM
    // recomputed by the rename would show.
    ASSERT_TRUE(RunSqlCommitted("update PP_Items set PYM = 'JMB' where InnerID = 'T5'"));
    ASSERT_TRUE(RenameCategoryRow("C1", "新,类别"));
    ASSERT_TRUE(RenameTemplateRow(" T5", "新;模板'"));
    EXPECT_EQ(Field("select Title from PP_List where ID = 1"), "新，类别");
    EXPECT_EQ(Field("select Title from PP_List where ID = 2"), "别的");
    EXPECT_EQ(Field("select Title from PP_Items where ID = 5"), "新；模板'");
    EXPECT_EQ(Field("select PYM from PP_Items where ID = 5"), "JMB");
}

TEST_F(TemplateMaintenanceTest, DeletingATemplateTakesItsSettingsRow) {
    AddTemplate(1, "T1", "C1", "一", "<a/>", "<b/>");
    // T2 shares the category and the settings text of T1, so a delete keyed on anything but
    // InnerID would take it too.
    AddTemplate(2, "T2", "C1", "二", "<a/>", "<b/>");
    ASSERT_TRUE(DeleteTemplateRows("T1"));
    EXPECT_EQ(Field("select count(*) from PP_Items where InnerID = 'T1'"), "0");
    EXPECT_EQ(Field("select count(*) from PP_CustomData where InnerID = 'T1'"), "0");
    EXPECT_EQ(Field("select count(*) from PP_Items where InnerID = 'T2'"), "1");
    EXPECT_EQ(Field("select count(*) from PP_CustomData where InnerID = 'T2'"), "1");
}

TEST_F(TemplateMaintenanceTest, AFailedDeleteLeavesBothRows) {
    AddTemplate(1, "T1", "C1", "一", "<a/>", "<b/>");
    // If the PP_Items row is deleted before this refusal strikes, it can come back only through a
    // rollback of both deletes.
    Refuse("PP_CustomData", "delete");
    const TMaintenanceResult result = DeleteTemplateRows("T1");
    EXPECT_FALSE(result);
    // The text of the database exception must reach the caller in the result.
    EXPECT_TRUE(result.Error.contains("refused by the test")) << result.Error.toStdString();
    EXPECT_EQ(Field("select count(*) from PP_Items where InnerID = 'T1'"), "1");
    EXPECT_EQ(Field("select count(*) from PP_CustomData where InnerID = 'T1'"), "1");
}

TEST_F(TemplateMaintenanceTest, CategoryHoldsTemplatesOfAnyProgram) {
    AddCategory(1, "C1", "RPNULL", "空");
    AddCategory(2, "C2", "RPNULL", "别的程序的模板");
    // AppID 90 is not the 82 of new rows, so the check must count templates whatever their
    // program; otherwise C2 would look empty.
    AddTemplateRow(1, "T1", " C2 ", "另一个程序", "page", 90);
    // Comparing with a filled optional makes a call that returns no value fail too, instead of
    // passing for "empty".
    EXPECT_EQ(CategoryHoldsTemplates("C1"), std::optional<bool>(false));
    EXPECT_EQ(CategoryHoldsTemplates("C2"), std::optional<bool>(true));
    ASSERT_TRUE(DeleteCategoryRow("C1"));
    EXPECT_EQ(Field("select count(*) from PP_List"), "1");
}

TEST_F(TemplateMaintenanceTest, SwapExchangesNeighbouringIds) {
    AddTemplateRow(1, "T1", "C1", "一", "p1");
    AddTemplateRow(2, "T2", "C1", "二", "p2");
    AddTemplateRow(3, "T3", "C1", "三", "p3");
    ASSERT_TRUE(SwapTemplateIds("T1", " T2 ")) << DbLastError.toStdString();
    EXPECT_EQ(TemplateIds(), (QStringList{"T1=2", "T2=1", "T3=3"}));
    // p2 was seeded with T2, which now has ID 1: the ID moved and the rest of the row stayed
    // together.
    EXPECT_EQ(Field("select RPData from PP_Items where ID = 1"), "p2");
    // T3 has 3 and T2 has 1 by now, so this pair is not adjacent and the exchange must work all
    // the same.
    ASSERT_TRUE(SwapTemplateIds("T3", "T2"));
    EXPECT_EQ(TemplateIds(), (QStringList{"T1=2", "T2=3", "T3=1"}));
}

TEST_F(TemplateMaintenanceTest, AFailedSwapChangesNoId) {
    AddTemplateRow(1, "T1", "C1", "一", "p1");
    AddTemplateRow(2, "T2", "C1", "二", "p2");
    // With one partner missing, T1 must not be changed on its own.
    EXPECT_FALSE(SwapTemplateIds("T1", "MISSING"));
    // T2 has to receive ID 1 in the swap, so that update fails while others of the same swap may
    // already have passed.
    Refuse("PP_Items", "update", "new.ID = 1");
    const TMaintenanceResult result = SwapTemplateIds("T1", "T2");
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Error.contains("refused by the test"));
    EXPECT_EQ(TemplateIds(), (QStringList{"T1=1", "T2=2"}));
}

// Rows are ordered by AppID and then by old ID: -4, 2, 3 and 1000 become 1 to 4, and B1 of program
// 90 becomes 5 although its old ID was 1.
TEST_F(TemplateMaintenanceTest, RenumberingFollowsProgramThenIdAndIsStable) {
    // Rows whose new IDs are held by other rows until they move.
    AddTemplateRow(2, "A2", "C1", "a", "p");
    AddTemplateRow(3, "A3", "C1", "b", "p");
    AddTemplateRow(1000, "A1000", "C1", "c", "p");
    AddTemplateRow(1, "B1", "C1", "d", "p", 90);
    AddTemplateRow(-4, "A-4", "C1", "e", "p");
    AddSettingsRow(7, "A2", "s");
    // gen_id with a step of 0 reads the generator without moving it.
    const QString generator = Field("select gen_id(GEN_PP_ITEMS_ID, 0) from rdb$database");
    ASSERT_TRUE(RenumberTemplateRows()) << DbLastError.toStdString();
    const QStringList once = TemplateIds();
    EXPECT_EQ(once, (QStringList{"A-4=1", "A1000=4", "A2=2", "A3=3", "B1=5"}));
    ASSERT_TRUE(RenumberTemplateRows());
    EXPECT_EQ(TemplateIds(), once);
    // The settings row belongs to A2 through InnerID, so its own ID of 7 is not renumbered along
    // with the template.
    EXPECT_EQ(Field("select ID from PP_CustomData where InnerID = 'A2'"), "7");
    EXPECT_EQ(Field("select gen_id(GEN_PP_ITEMS_ID, 0) from rdb$database"), generator);
}

TEST_F(TemplateMaintenanceTest, AFailedRenumberingKeepsEveryId) {
    AddTemplateRow(5, "A5", "C1", "a", "p");
    AddTemplateRow(9, "A9", "C1", "b", "p");
    // A5 is to become 1 and A9 to become 2. Refusing 2 stops the run when A5 may already have
    // moved, so the old IDs survive only if the whole run is undone.
    Refuse("PP_Items", "update", "new.ID = 2");
    const TMaintenanceResult result = RenumberTemplateRows();
    EXPECT_FALSE(result);
    EXPECT_TRUE(result.Error.contains("refused by the test"));
    EXPECT_EQ(TemplateIds(), (QStringList{"A5=5", "A9=9"}));
}

// ---- the settings of a new template --------------------------------------------------------

class SettingsSkeletonTest : public ::testing::Test {
protected:
    // The skeleton is removed after each test, because the test of the missing file relies on
    // finding none.
    void TearDown() override { QFile::remove(Path()); }
    static QString Path() { return ProgramPath(QStringLiteral("kivo.xml")); }
};

TEST_F(SettingsSkeletonTest, SettingsOfANewTemplateFollowTheSkeleton) {
    ASSERT_TRUE(kivo_test::WriteFileBytes(
        Path(), "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Root ver=\"1.0\" MakeType=\"Stand\" ID=\"X\"/>"));
    QString reason;
    const std::optional<QString> skeleton = ReadSettingsSkeleton(reason);
    ASSERT_TRUE(skeleton) << reason.toStdString();
    QObject owner;
    const QString xml = NewTemplateSettingsXml(*skeleton, 100, 150, &owner);
    EXPECT_TRUE(xml.contains("MakeType=\"Stand\""));
    const QStringList keys{"REALWIDTH", "REALHEIGHT",      "REALTYPE",        "PRINTLEFT",
                           "PRINTTOP",  "PRINTPAPERWIDTH", "PRINTPAPERHEIGHT"};
    // These values match the keys by index. The size of 100 by 150 appears twice, as the real size
    // and as the paper size.
    const QStringList values{"100", "150", "1", "0", "0", "100", "150"};
    qsizetype at = 0;
    for (int i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(GetXmlSetting(xml, keys[i], &owner), values[i]) << keys[i].toStdString();
        // The blank after the name keeps a key from matching a longer element name. A missing
        // element gives -1 and fails the order check as well.
        const qsizetype next = xml.indexOf("<" + keys[i] + " ");
        EXPECT_GT(next, at) << "in order: " << keys[i].toStdString();
        at = next;
    }
}

TEST_F(SettingsSkeletonTest, AMissingOrBrokenSkeletonIsRefusedWithItsReason) {
    QString reason;
    EXPECT_FALSE(ReadSettingsSkeleton(reason));
    EXPECT_TRUE(reason.contains(Path())) << reason.toStdString();
    for (const QByteArray& bytes : {QByteArray("<Root"), QByteArray(""), QByteArray("not xml at all")}) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(Path(), bytes));
        // Cleared so that the reason of the round before cannot satisfy the check below.
        reason.clear();
        EXPECT_FALSE(ReadSettingsSkeleton(reason)) << bytes.constData();
        EXPECT_FALSE(reason.isEmpty());
    }
}

TEST(TypedTemplateSize, NumberOrOne) {
    // "0" is a number and stays 0, while empty text falls back to 1. 99999999999 is beyond a
    // 32-bit int and falls back too, and leading zeros are read as decimal.
    const std::pair<const char*, int> cases[] = {{"50", 50}, {"0", 0}, {"", 1}, {"99999999999", 1}, {"007", 7}};
    for (const auto& [text, size] : cases) EXPECT_EQ(TypedTemplateSize(text), size) << text;
}

}  // namespace
