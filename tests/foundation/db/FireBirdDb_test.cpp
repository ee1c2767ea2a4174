// The access layer on a real embedded database made fresh for each test.
#include "foundation/db/FireBirdDb.h"

#include "foundation/text/SqlText.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <functional>
#include <gtest/gtest.h>

namespace {

// Drives the access layer's free functions on a fresh file, so each test starts from the schema
// and rows a new database brings. The statements under test run mostly on q_, while results are
// read back through Scalar and Count, which use a query of their own and leave the rows and
// position of q_ alone. The queries work in one shared transaction, so finding a row does not
// prove that it was committed; tests that need this proof roll back or reconnect first. Error
// texts pile up in the global DbLastError, which has to be cleared before a test looks at one
// failure alone.
class FireBirdDbTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The text is global and outlives a test, so messages left by an earlier one would break
        // the checks for an empty or counted text.
        DbLastError.clear();
        path_ = kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB";
        // A fatal failure here keeps the test body from running, but TearDown still runs.
        ASSERT_NO_THROW(OpenFireBirdDb(path_));
        q_ = NewFireBirdQuery();
    }
    void TearDown() override {
        // The query refers to the connection and transaction, so it goes before they are closed.
        // Two tests close the database themselves, which makes the close below a second one for
        // them.
        FreeFireBirdQuery(q_);
        CloseFireBirdDb();
    }
    // A value read on a query of its own.
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        auto q = NewFireBirdQuery();
        // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
        // compile in a function that returns one.
        EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
        // The value is taken out before the query is freed. No row gives an invalid QVariant,
        // which toInt() turns into 0.
        const QVariant v = q->IsEmpty() ? QVariant() : q->Field(0).Value();
        FreeFireBirdQuery(q);
        return v;
    }
    // The condition is pasted into the statement as it stands, so callers write their own quotes
    // around text. The default keeps the where clause valid when there is nothing to filter.
    int Count(const QString& table, const QString& where = "1 = 1") {
        return Scalar("select count(*) from " + table + " where " + where).toInt();
    }

    QString path_;
    std::unique_ptr<TFireBirdQuery> q_;
};

}  // namespace

TEST_F(FireBirdDbTest, OpenGivesTheSharedObjects) {
    EXPECT_TRUE(FBConnect && FBConnect->Connected());
    EXPECT_TRUE(FBTransaction && FBTransaction->InTransaction());
    // One connection and one transaction behind all these queries mean that a commit made through
    // one of them also covers pending work of the others.
    for (auto* q : {HistoryQuery.get(), UpgradeQuery.get(), TemplateStoreQuery.get(), DesignDictDirQuery.get(),
                    TemplateReadQuery.get(), BindDictDataQuery.get(), DesignDataBindQuery.get(), ImportListQuery.get(),
                    DictDirQuery.get(), DictDetailQuery.get(), DataBindQuery.get(), ExprEvalQuery.get(),
                    DictItemQuery.get(), SpareQuery1.get(), SpareQuery2.get()}) {
        // Fatal, since the next two lines go through the pointer.
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->Database(), FBConnect.get());
        EXPECT_EQ(q->Transaction(), FBTransaction.get());
    }
    ASSERT_TRUE(FBScript && FBDatabaseInfo);
    EXPECT_TRUE(FBDatabaseInfo->Version().startsWith("Firebird 3.")) << FBDatabaseInfo->Version().toStdString();
    // 12.0 is the on-disk structure of Firebird 3, so it has to agree with the version text above.
    EXPECT_DOUBLE_EQ(FBDatabaseInfo->ODSVersion(), 12.0);
    EXPECT_TRUE(FBDatabaseInfo->DBFileName().endsWith("KIVO_DATA3.FDB"));
    EXPECT_EQ(FBDatabaseInfo->PageSize(), 16384);
    EXPECT_FALSE(FBDatabaseInfo->ReadOnly());
    EXPECT_GT(FBDatabaseInfo->CurrentMemory(), 0);
    // The setting is read just to show that the call goes through; its value is not compared.
    FBDatabaseInfo->ForcedWrites();
}

TEST_F(FireBirdDbTest, StatementsRunWithParametersAndCommit) {
    // The program's statements end with ";" and blanks at times.
    ASSERT_TRUE(OpenSqlText(q_.get(), "select * from PP_CONFIG order by CONFIGID; "));
    EXPECT_GT(q_->RecordCount(), 0);
    // Field names match in any letter case and with blanks around them, but as a whole: CONFIG is
    // merely the start of several column names and is not found.
    EXPECT_TRUE(DataSetHasField("config_ivalue", q_.get(), false));
    EXPECT_TRUE(DataSetHasField(" CONFIG_IVALUE ", q_.get(), true));
    EXPECT_FALSE(DataSetHasField("CONFIG", q_.get(), true));

    // The three question marks are filled from left to right; ID comes from the generator inside
    // the statement. The true before the list asks for a commit.
    ASSERT_TRUE(ExecSqlText(q_.get(),
                            "insert into PP_CONFIG (ID, CONFIGID, CONFIG_CVALUE, CONFIG_IVALUE) values "
                            "(Gen_ID(GEN_PP_CONFIG_ID, 1), ?, ?, ?);",
                            true, {8210013, QString("型号1(品牌)"), 0}));
    EXPECT_EQ(Scalar("select CONFIG_CVALUE from PP_CONFIG where CONFIGID = ?", {8210013}).toString(), "型号1(品牌)");
    // Success adds nothing to the collected messages.
    EXPECT_TRUE(DbLastError.isEmpty());
}

TEST_F(FireBirdDbTest, FailuresCollectTheirMessagesAndLeaveTheQueryUsable) {
    EXPECT_FALSE(OpenSqlText(q_.get(), "select * from NO_SUCH_TABLE"));
    EXPECT_FALSE(q_->Active());
    EXPECT_FALSE(OpenSqlText(q_.get(), "select NO_SUCH_COLUMN from PP_CONFIG"));
    // Messages are appended, not replaced: two failed opens leave two blocks, each with its copy
    // hint.
    EXPECT_EQ(DbLastError.count("\r\nCtrl+C 拷贝此信息\r\n"), 2);
    EXPECT_TRUE(DbLastError.contains("NO_SUCH_TABLE"));
    EXPECT_TRUE(DbLastError.contains("NO_SUCH_COLUMN"));

    DbLastError.clear();
    // A failed execution reports differently from a failed open: its text begins with a line break
    // and carries no copy hint.
    EXPECT_FALSE(ExecSqlText(q_.get(), "update NO_SUCH_TABLE set A = 1", true));
    EXPECT_TRUE(DbLastError.startsWith("\r\n"));
    EXPECT_FALSE(DbLastError.contains("Ctrl+C"));
    // A null query is answered with false, not with an exception or a crash.
    EXPECT_FALSE(OpenSqlText(nullptr, "select 1 from rdb$database"));
    EXPECT_FALSE(ExecSqlText(nullptr, "select 1 from rdb$database", false));

    // The next statement runs normally.
    EXPECT_TRUE(OpenSqlText(q_.get(), "select 1 as \"one\" from rdb$database"));
    // The quotes in the statement keep the alias in lower case, where Firebird would otherwise
    // fold it to upper case.
    EXPECT_EQ(q_->FieldByName("one").AsInteger(), 1);
}

TEST_F(FireBirdDbTest, FailedStatementUndoesOnlyItselfAndCommitsEarlierWork) {
    const QString insert =
        "insert into PP_DictDir (ID, TITLE, INNERID, DIRTYPE) values (Gen_Id(GEN_PP_DICTDIR_ID, 1), ?, ?, 82)";
    // Each failing statement writes its first row, then breaks the primary key with its
    // second, so that the engine has something of the statement itself to undo.
    const QString twoRows = "(select 900 as I from rdb$database union all select 900 from rdb$database) r";
    // One failing call per helper, with the table in which a row with ID 900 would show that the
    // statement was not fully undone.
    struct Case {
        const char* helper;
        std::function<bool(TFireBirdQuery*)> fail;
        QString table;
    };
    const Case cases[] = {
        {"ExecSqlText",
         [&](TFireBirdQuery* q) {
             // The cast gives the parameter a type, which Firebird cannot infer for a bare one in
             // a select list.
             return ExecSqlText(
                 q, "insert into PP_DictDir (ID, TITLE) select r.I, cast(? as varchar(100)) from " + twoRows, true,
                 {"failed"});
         },
         "PP_DictDir"},
        {"ExecSqlWithBlob",
         [&](TFireBirdQuery* q) {
             // The same double key through the helper that binds its text to a named parameter, so
             // its undo and commit path is tested as well.
             return ExecSqlWithBlob(q,
                                    "insert into PP_CustomData (ID, INNERID, CUSTOMDATA) select r.I, 'F', "
                                    "cast(:Blob as blob sub_type text) from " +
                                        twoRows,
                                    "failed", true, "Blob");
         },
         "PP_CustomData"},
    };
    for (const Case& c : cases) {
        // Another command's work, not yet committed.
        const QString earlier = QString("earlier ") + c.helper;
        auto other = NewFireBirdQuery();
        // The false leaves this row pending in the shared transaction. It must still be pending
        // when the failing call starts, or the commit checked below would prove nothing.
        ASSERT_TRUE(ExecSqlText(other.get(), insert, false, {earlier, "A"}));
        // Freeing the query does not take its pending row back; that row belongs to the
        // transaction.
        FreeFireBirdQuery(other);

        DbLastError.clear();
        EXPECT_FALSE(c.fail(q_.get())) << c.helper;
        // More than two characters means that there is a message after the leading line break.
        EXPECT_TRUE(DbLastError.startsWith("\r\n") && DbLastError.size() > 2) << c.helper;
        // Committed: a rollback now takes nothing back.
        FBTransaction->Rollback();
        // The row outlives the rollback, so the failing call, asked to commit, did commit the work
        // done before it.
        EXPECT_EQ(Count("PP_DictDir", "TITLE = '" + earlier + "'"), 1) << c.helper;
        EXPECT_EQ(Count(c.table, "ID = 900"), 0) << c.helper << ": the failed statement left a row";
    }

    // A failed statement without commit undoes only itself; the transaction goes on.
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, false, {"kept", "B"}));
    // Three values for two columns, so the statement is refused before it writes a row. The
    // pending row "B" has to survive this and is committed together with "C" below.
    EXPECT_FALSE(ExecSqlText(q_.get(), "insert into PP_DictDir (ID, TITLE) values (1, null, 2)", false));
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {"also kept", "C"}));
    EXPECT_EQ(Count("PP_DictDir", "INNERID in ('B', 'C')"), 2);
}

TEST_F(FireBirdDbTest, HostileTextIsStoredAsGivenNeverRun) {
    // The pattern has 12 characters, so 1000 copies make 12000, cut to 10000. It mixes quotes,
    // separators and comment marks with characters of several bytes.
    const QString longText = QString("引号'\"；;,%--/*").repeated(1000).left(10000);
    // Quotes, statement separators, comment marks, parameter marks and outer blanks, all of which
    // would change a statement if pasted into it. The 255 equal characters fill the title column
    // exactly: 256 are refused further down.
    const QStringList texts = {
        "it's",
        "'); delete from PP_USER; --",
        "a;b,c%d",
        "-- not a comment",
        "/* not a comment */",
        "中文标题：条码",
        "\\' \\\" :Blob ?",
        QString(255, QChar(0x6C49)),
        "  leading and trailing  ",
    };
    const QString insert =
        "insert into PP_Items (ID, INNERID, TITLE, RPDATA, APPID) values (Gen_Id(GEN_PP_ITEMS_ID, 1), ?, ?, ?, 82)";
    // The index serves as INNERID, by which the second loop finds the row again. The same text
    // goes into the title and into the long text column, so both ways of storing are compared.
    for (int i = 0; i < texts.size(); ++i)
        ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {QString::number(i), texts.at(i), texts.at(i)}))
            << DbLastError.toStdString();
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {"long", "x", longText}));
    for (int i = 0; i < texts.size(); ++i) {
        ASSERT_TRUE(
            OpenSqlText(q_.get(), "select TITLE, RPDATA from PP_Items where INNERID = ?", {QString::number(i)}));
        EXPECT_EQ(q_->Field(0).AsString(), texts.at(i));
        EXPECT_EQ(q_->Field(1).AsString(), texts.at(i));
    }
    // The raw value of this column is UTF-8 bytes, hence the comparison with toUtf8() instead of a
    // string.
    EXPECT_EQ(Scalar("select RPDATA from PP_Items where INNERID = 'long'").toByteArray(), longText.toUtf8());
    // The one user a new database has is still there, so the "delete from PP_USER" text was stored
    // and not run.
    EXPECT_EQ(Count("PP_USER"), 1);

    // A text too long for its column is refused, not cut.
    EXPECT_FALSE(ExecSqlText(q_.get(), insert, true, {"toolong", QString(256, 'x'), "y"}));
    EXPECT_EQ(Count("PP_Items", "INNERID = 'toolong'"), 0);

    // The program's visible transformation of user text, bound.
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {"safe", SqlSafeValue(" A,B;C% it's "), ""}));
    // Outer blanks are trimmed and the comma, semicolon and percent sign become their full-width
    // forms. The apostrophe stays single, as a bound value needs no doubling.
    EXPECT_EQ(Scalar("select TITLE from PP_Items where INNERID = 'safe'").toString(), "A，B；C％ it's");
}

TEST_F(FireBirdDbTest, BlobStatementsStoreLongTextAndReportAFailedCommit) {
    const QString text = QString("PD94bWwgdmVyc2lvbj0iMS4wIj8_中文'").repeated(400);
    // Two named parameters from two sources: the long text fills the one called "Blob", and the
    // list at the end supplies :Id.
    ASSERT_TRUE(ExecSqlWithBlob(
        q_.get(),
        "insert into PP_CustomData (ID, Innerid, CUSTOMDATA) Values(Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), :Id, :Blob)", text,
        true, "Blob", {{"Id", "T1"}}));
    EXPECT_EQ(QString::fromUtf8(Scalar("select CustomData from PP_CustomData where InnerID = 'T1'").toByteArray()),
              text);

    // A commit refused by the database: the statement had succeeded, the call still fails.
    ASSERT_TRUE(ExecSqlText(q_.get(), "create exception E_NO_COMMIT 'commit refused'", true));
    // The trigger fires at every commit but raises the exception only where REFUSE is '1' in the
    // current transaction. Unset, the variable is null, the condition does not hold and the commit
    // passes, including the one that creates this trigger.
    ASSERT_TRUE(ExecSqlText(q_.get(),
                            "create trigger T_NO_COMMIT on transaction commit as begin "
                            "if (rdb$get_context('USER_TRANSACTION', 'REFUSE') = '1') then exception E_NO_COMMIT; end",
                            true));
    // The variable lives as long as the transaction, so there must be no commit or rollback
    // between this line and the insert that is to be refused.
    ASSERT_TRUE(OpenSqlText(q_.get(), "select rdb$set_context('USER_TRANSACTION', 'REFUSE', '1') from rdb$database"));
    DbLastError.clear();
    EXPECT_FALSE(ExecSqlWithBlob(
        q_.get(),
        "insert into PP_CustomData (ID, Innerid, CUSTOMDATA) Values(Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), 'T2', :Blob)",
        text, true, "Blob"));
    // The text comes from the exception raised in the trigger, which shows that the insert passed
    // and the commit failed.
    EXPECT_TRUE(DbLastError.contains("commit refused")) << DbLastError.toStdString();
    // The row is gone, so the call rolled back after the refused commit. That also ended the
    // REFUSE variable, which is why the T3 insert can commit.
    EXPECT_EQ(Count("PP_CustomData", "InnerID = 'T2'"), 0);
    // The transaction is clean afterwards.
    EXPECT_TRUE(ExecSqlWithBlob(
        q_.get(),
        "insert into PP_CustomData (ID, Innerid, CUSTOMDATA) Values(Gen_Id(GEN_PP_CUSTOMDATA_ID, 1), 'T3', :Blob)", "x",
        true, "Blob"));
    EXPECT_EQ(Count("PP_CustomData", "InnerID = 'T3'"), 1);
}

TEST_F(FireBirdDbTest, ApplicationCountersAreTheTenGenerators) {
    // The index counts from 0 while the generator names count from 1: index 0 is GEN_PP_APP_ID_1
    // and index 9 is GEN_PP_APP_ID_10. The second argument is the step.
    EXPECT_EQ(NextAppId(0, 1), 1);
    EXPECT_EQ(NextAppId(0, 1), 2);
    // A step of 0 reads the counter without advancing it.
    EXPECT_EQ(NextAppId(0, 0), 2);
    EXPECT_EQ(NextAppId(9, 5), 5);
    EXPECT_EQ(Scalar("select gen_id(GEN_PP_APP_ID_1, 0) from rdb$database").toLongLong(), 2);
    EXPECT_EQ(Scalar("select gen_id(GEN_PP_APP_ID_10, 0) from rdb$database").toLongLong(), 5);
    // Valid indexes are 0 to 9; beyond them the call throws, unlike NextGeneratorValue, which
    // answers a failure with -1.
    EXPECT_THROW(NextAppId(10, 1), EFireBirdError);
    // The failure left the transaction usable.
    EXPECT_EQ(NextAppId(1, 1), 1);

    // Advancing a counter by a select run as a statement, as the serial segments do.
    ASSERT_TRUE(ExecSqlText(q_.get(), "select Gen_Id(GEN_PP_APP_ID_3, 1) from rdb$database", true));
    // Index 2 is GEN_PP_APP_ID_3, moved from 0 to 1 by the select above. A select run through
    // ExecSqlText must therefore really be executed, not just prepared.
    EXPECT_EQ(NextAppId(2, 0), 1);

    EXPECT_EQ(NextGeneratorValue("GEN_PP_LOG"), 1);
    EXPECT_EQ(NextGeneratorValue("GEN_PP_LOG"), 2);
    // Text that is more than a generator name gives -1, the same answer as for a name the database
    // does not know.
    EXPECT_EQ(NextGeneratorValue("GEN_PP_LOG, 1) from rdb$database; --"), -1);
    EXPECT_EQ(NextGeneratorValue("GEN_NO_SUCH"), -1);
}

TEST_F(FireBirdDbTest, OperationLogCutsLongMessages) {
    // 300 characters but 900 bytes in UTF-8. It comes back whole, so the limit counts characters.
    const QString m300 = QString("日志").repeated(150);
    // 511 + 1 + 88 = 600 characters. The Chinese character is number 512, the last one kept, so a
    // cut made by bytes would show here.
    const QString m600 = QString("a").repeated(511) + "中" + QString("b").repeated(88);
    // Blanks around the operator name and the message are trimmed before storing, as the checks
    // below expect.
    WriteOpLog(82, 12, "  admin  ", "  " + m300);
    WriteOpLog(82, 1, "admin", m600);
    WriteOpLog(82, 7, "o'brien", "修改单号 it's; 50%, ok");
    ASSERT_TRUE(OpenSqlText(q_.get(), "select APPID, OPNAME, IGROUP, MSG, DT from PP_LOG order by ID"));
    ASSERT_EQ(q_->RecordCount(), 3);
    EXPECT_EQ(q_->FieldByName("OPNAME").AsString(), "admin");
    EXPECT_EQ(q_->FieldByName("IGROUP").AsInteger(), 12);
    EXPECT_EQ(q_->FieldByName("MSG").AsString(), m300);
    EXPECT_TRUE(q_->FieldByName("DT").AsDateTime().isValid());
    q_->Next();
    // 512 characters and three dots, 515 in all, so the column has to hold more than the limit
    // itself.
    EXPECT_EQ(q_->FieldByName("MSG").AsString(), m600.left(512) + "...");
    q_->Next();
    EXPECT_EQ(q_->FieldByName("OPNAME").AsString(), "o'brien");
    EXPECT_EQ(q_->FieldByName("MSG").AsString(), "修改单号 it's; 50%, ok");

    // Logging never disturbs its caller, even without a database.
    CloseFireBirdDb();
    // The database is closed at this point, and the call has to swallow that failure: callers do
    // not guard their logging.
    EXPECT_NO_THROW(WriteOpLog(82, 1, "admin", "x"));
}

TEST_F(FireBirdDbTest, ReopenReturnsToTheRememberedOrLocatedRow) {
    // Gives IDs 10 to 50 with titles "1" to "5".
    for (int i = 1; i <= 5; ++i)
        ASSERT_TRUE(ExecSqlText(q_.get(), "insert into PP_DictDetail (ID, TITLE) values (?, ?)", true,
                                {i * 10, QString::number(i)}));
    const QString select = "select ID, TITLE from PP_DictDetail order by ID";
    ASSERT_TRUE(OpenSqlText(q_.get(), select));
    int scrolls = 0;
    q_->AfterScroll = [&](TFireBirdQuery&) { ++scrolls; };
    // Positions count from 0, so 2 is the third row, the one with ID 30 that the update changes.
    q_->MoveTo(2);
    ASSERT_TRUE(ExecAndReopenQuery(q_.get(), "update PP_DictDetail set TITLE = 'x' where ID = ?", select, {30}));
    EXPECT_EQ(q_->RecNo(), 2);
    EXPECT_EQ(q_->FieldByName("TITLE").AsString(), "x");

    q_->Last();
    ASSERT_TRUE(ExecAndReopenQuery(q_.get(), "delete from PP_DictDetail where ID = 50", select));
    // The remembered position was 4, but four rows are left after the delete. The position falls
    // back to the new last row, 3, which holds ID 40.
    EXPECT_EQ(q_->RecNo(), 3);
    EXPECT_EQ(q_->FieldByName("ID").AsInt64(), 40);
    EXPECT_FALSE(ExecAndReopenQuery(q_.get(), "delete from NO_SUCH", select));

    // Opens the rows afresh after the failed call, so that the count of scroll events starts from
    // a known state.
    ASSERT_TRUE(OpenSqlText(q_.get(), select));
    scrolls = 0;
    ASSERT_TRUE(ReopenAndLocate(q_.get(), " id ", 20));
    EXPECT_EQ(q_->FieldByName("ID").AsInt64(), 20);
    EXPECT_EQ(scrolls, 2);  // the open, then the located row
    ASSERT_TRUE(ReopenAndLocate(q_.get(), "ID", 999));
    // A value that is not found leaves the query on its last row and still counts as success.
    EXPECT_EQ(q_->RecNo(), q_->RecordCount() - 1);
}

TEST_F(FireBirdDbTest, TextBoundToNumbersAndDatesIsConvertedOrRefused) {
    const QString insert =
        "insert into PP_EXTDATA (ID, APPID, IVALUE, DVALUE) values (Gen_Id(GEN_PP_EXTDATA_ID, 1), ?, ?, ?)";
    // Numbers given as text, one with blanks around it, and a date with an English month name,
    // "2015-March-5", all have to be converted to the column types.
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true,
                            {"82", " 12 ", FormatMonthNameDate(true, QDateTime(QDate(2015, 3, 5), QTime()))}))
        << DbLastError.toStdString();
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {83, 1, "2015-06-27 10:11:12"})) << DbLastError.toStdString();
    // A date before 1970, to show that the conversion is not tied to the Unix epoch.
    ASSERT_TRUE(ExecSqlText(q_.get(), insert, true, {84, 1, QDate(1900, 1, 1)}));
    ASSERT_TRUE(OpenSqlText(q_.get(), "select APPID, IVALUE, DVALUE from PP_EXTDATA order by ID"));
    EXPECT_EQ(q_->Field(1).AsInt64(), 12);
    EXPECT_EQ(q_->Field(2).AsDateTime(), QDateTime(QDate(2015, 3, 5), QTime(0, 0)));
    q_->Next();
    EXPECT_EQ(q_->Field(2).AsDateTime(), QDateTime(QDate(2015, 6, 27), QTime(10, 11, 12)));
    q_->Next();
    EXPECT_EQ(q_->Field(2).AsDateTime().date(), QDate(1900, 1, 1));

    // What the driver would have stored as 0 or 1858-11-17 is refused instead.
    for (const QVariantList& bad :
         {QVariantList{"12abc", 1, QDate(2015, 1, 1)}, QVariantList{82, 1, "2015-Smarch-5"}, QVariantList{82, 1, ""}}) {
        // The three bad rows hold a number with letters after it, an unknown month name and an
        // empty text for a date. The rest of each row is valid, so the refusal comes from that one
        // value.
        DbLastError.clear();
        EXPECT_FALSE(ExecSqlText(q_.get(), insert, true, bad));
        EXPECT_TRUE(DbLastError.contains("不是有效的")) << DbLastError.toStdString();
    }
    // The three good rows and none of the refused ones.
    EXPECT_EQ(Count("PP_EXTDATA"), 3);
}

TEST_F(FireBirdDbTest, QueryWalksRowsAndReadsTypedFields) {
    ASSERT_TRUE(OpenSqlText(q_.get(),
                            "select cast('ab' as char(5)) as C, cast(1.25 as numeric(18,2)) as N, "
                            "cast('2015-March-5' as timestamp) as T, cast(null as integer) as Z, "
                            "cast('x' as blob sub_type text) as B from rdb$database"));
    // A char(5) column is padded to its full length by the database, and AsString keeps the three
    // blanks.
    EXPECT_EQ(q_->FieldByName("c").AsString(), "ab   ");
    EXPECT_DOUBLE_EQ(q_->FieldByName("N").AsFloat(), 1.25);
    EXPECT_EQ(q_->FieldByName("N").AsString(), "1.25");
    EXPECT_EQ(q_->FieldByName("T").AsDateTime(), QDateTime(QDate(2015, 3, 5), QTime(0, 0)));
    EXPECT_TRUE(q_->FieldByName("Z").IsNull());
    // Null reads as 0, so IsNull is the way to tell it from a stored zero.
    EXPECT_EQ(q_->FieldByName("Z").AsInteger(), 0);
    EXPECT_EQ(q_->FieldByName("B").AsString(), "x");
    EXPECT_THROW(q_->FieldByName("nope"), EFireBirdError);
    // Text that is no number throws here instead of reading as 0.
    EXPECT_THROW(q_->FieldByName("C").AsInteger(), EFireBirdError);
    QString text;
    RowToText(q_.get(), text);
    // One blank goes before every field, and null adds nothing after its blank. So "ab" is
    // followed by its three padding blanks and one separator, and the date by two separators in a
    // row.
    EXPECT_EQ(text, " ab    1.25 2015-03-05 00:00:00  x");

    ASSERT_TRUE(OpenSqlText(q_.get(), "select CONFIGID from PP_CONFIG where CONFIGID in (1, 2, 3) order by 1"));
    QList<int> ids;
    for (q_->First(); !q_->Eof(); q_->Next()) ids << q_->Field(0).AsInteger();
    EXPECT_EQ(ids, QList<int>({1, 2, 3}));
    // Running past the end sets Eof but leaves the position on the last row, 2 when counted from
    // 0.
    EXPECT_EQ(q_->RecNo(), 2);
    EXPECT_TRUE(DataSetIsOpen(q_.get(), true));
    ASSERT_TRUE(OpenSqlText(q_.get(), "select * from PP_CONFIG where 1 = 0"));
    // With no rows the query stands at both ends at once, so a loop that tests Eof first does not
    // enter its body.
    EXPECT_TRUE(q_->Bof() && q_->Eof());
    // With true an open query must also have rows; with false being open is enough.
    EXPECT_FALSE(DataSetIsOpen(q_.get(), true));
    EXPECT_TRUE(DataSetIsOpen(q_.get(), false));
}

TEST_F(FireBirdDbTest, DatabaseProceduresAndRulesServeTheirCallers) {
    // The client procedure, arguments by position: add, then change the row by SID.
    const QString call =
        " EXECUTE PROCEDURE SP_APP_COMMON_ADDCLIENT  (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);";
    // Twenty values for twenty question marks. The procedure takes them by position, so their
    // order is part of the contract.
    QVariantList args = {0,     -1,   -1,    "客户'A", 1,      "TAX1", "地址",   "",       "010", "139",
                         "fax", "qq", "msn", "e@x",    "bank", "acct", "联系人", "100000", -1,    "备注"};
    ASSERT_TRUE(ExecSqlText(q_.get(), call, true, args)) << DbLastError.toStdString();
    const qint64 sid = Scalar("select SID from APP_COMM_CLIENT").toLongLong();
    // The first argument selects the action, 0 to add and 1 to change; the second then names the
    // row. The other values stay as they were, apart from the new name.
    args[0] = 1;
    args[1] = sid;
    args[3] = "客户B";
    ASSERT_TRUE(ExecSqlText(q_.get(), call, true, args)) << DbLastError.toStdString();
    ASSERT_TRUE(OpenSqlText(q_.get(), "select * from APP_COMM_CLIENT"));
    // Still one row, so the second call changed the client instead of adding another.
    ASSERT_EQ(q_->RecordCount(), 1);
    EXPECT_EQ(q_->FieldByName("CLIENTNAME").AsString(), "客户B");
    // The contact person, the 17th argument, is found in the WEBSITE column, so readers of this
    // table have to look for it there.
    EXPECT_EQ(q_->FieldByName("WEBSITE").AsString(), "联系人");
    EXPECT_EQ(q_->FieldByName("STATE").AsInteger(), 0);
    EXPECT_TRUE(q_->FieldByName("CUSTOMID").IsNull());

    ASSERT_TRUE(ExecSqlText(
        q_.get(), "EXECUTE PROCEDURE   SP_APP_QUIL_ADD_SUPPLIER (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
        true,
        {82, -1, "供应商", "addr", "tel", "fax", "org", "biz", "tax", "bank", "acct", "zip", "web", "", -1, "remark"}))
        << DbLastError.toStdString();
    EXPECT_EQ(Count("APP_QUIL_SUPPLIER", "STATUS = 0 and APPID = 82 and TAXID = 'tax'"), 1);
    ASSERT_TRUE(ExecSqlText(q_.get(),
                            "EXECUTE PROCEDURE   SP_APP_QUIL_ADD_SUPPLIER_PERSON (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?);",
                            true, {-1, 1, "张三", "tel", "139", "qq", "msn", "e@x", 2, -1, "remark"}))
        << DbLastError.toStdString();
    EXPECT_EQ(Count("APP_QUIL_SUPPLIER_PERSON", "STATUS = 0 and SUPPLIERID = 1"), 1);

    // A new goods item is written as its stock-in row; the goods list shows it.
    ASSERT_TRUE(ExecSqlText(
        q_.get(),
        "insert into PP_GOODS_IN_HISTROY (SID, ID, INNERID, GOODSNAME, Pricef, APPID, STATUS, OPNAME, CREATEDATETIME) "
        "values (-1, Gen_Id(GEN_PP_GOODS_STD, 1), UUID_TO_CHAR(GEN_UUID()), ?, ?, 82, 0, ?, current_timestamp)",
        true, {"苹果", 3.5, "admin"}));
    ASSERT_TRUE(
        OpenSqlText(q_.get(), "select ID, GOODSNAME, PRICEF from PP_GOODS_STD where STATUS = 0 and APPID = 82"));
    ASSERT_EQ(q_->RecordCount(), 1);
    EXPECT_EQ(q_->FieldByName("GOODSNAME").AsString(), "苹果");
    // The insert wrote to the stock-in table alone. The database made the goods row itself and
    // gave it the same ID, which ties the two together.
    EXPECT_EQ(q_->FieldByName("ID").AsInt64(), Scalar("select ID from PP_GOODS_IN_HISTROY").toLongLong());

    // Goods imported straight into the goods table are active.
    ASSERT_TRUE(
        ExecSqlText(q_.get(),
                    "insert into PP_GOODS_STD (SID, ID, INNERID, CLIENTID, DIRID, Appid, GOODSNAME,PriceF) values "
                    "(-1, GEN_ID(GEN_PP_GOODS_STD, 1), UUID_TO_CHAR(GEN_UUID()), -1, -1, 82, ?, ?)",
                    true, {"梨", 2}));
    // The insert names no STATUS, so the database fills in 0. The two rows are the apple made
    // through the stock-in table and this pear.
    EXPECT_EQ(Count("PP_GOODS_STD", "STATUS = 0"), 2);

    // Prices keep two decimals, rounded by the database.
    ASSERT_TRUE(ExecSqlText(q_.get(),
                            "Insert Into PP_Ext_LetterPriceList (appid, id, BaseWeight, BasePrice) values (82, "
                            "Gen_Id(GEN_PP_LETTERPRICELIST, 1), ?, ?);",
                            true, {1.005, 12.344}));
    // 12.344 was sent and 12.34 comes back.
    EXPECT_DOUBLE_EQ(Scalar("select BasePrice from PP_Ext_LetterPriceList").toDouble(), 12.34);
}

// Reconnecting keeps the objects everybody holds: the same queries go on afterwards,
// and what was not committed is gone.
TEST_F(FireBirdDbTest, ReconnectKeepsTheSharedQueriesAndDropsUncommittedWork) {
    ASSERT_TRUE(RunSqlCommitted("insert into PP_CONFIG (ID, CONFIGID, CONFIG_IVALUE) values (9001, 9001, 1)"))
        << DbLastError.toStdString();
    // Left uncommitted on purpose: this is the row that the reconnect must lose.
    ASSERT_TRUE(
        ExecSqlText(q_.get(), "insert into PP_CONFIG (ID, CONFIGID, CONFIG_IVALUE) values (9002, 9002, 2)", false));
    // The bare address is kept to show that the reconnect reuses the query object, since other
    // code may hold pointers to it.
    TFireBirdQuery* const history = HistoryQuery.get();
    const int opens = FBConnect->OpenCount();
    QString error;
    ASSERT_TRUE(ReconnectFireBirdDb(&error)) << error.toStdString();
    // Exactly one further open, so the connection really was closed and opened again, and not
    // repeatedly.
    EXPECT_EQ(FBConnect->OpenCount(), opens + 1);
    EXPECT_EQ(HistoryQuery.get(), history);
    EXPECT_TRUE(FBTransaction->InTransaction());
    // Of the two rows 9001 was committed and survives, while 9002 is gone.
    EXPECT_EQ(Count("PP_CONFIG", "ID in (9001, 9002)"), 1);
    ASSERT_TRUE(OpenSqlText(HistoryQuery.get(), "select CONFIG_IVALUE from PP_CONFIG where ID = ?", {9001}));
    EXPECT_EQ(HistoryQuery->Field(0).AsInteger(), 1);
    ASSERT_TRUE(
        ExecSqlText(q_.get(), "insert into PP_CONFIG (ID, CONFIGID, CONFIG_IVALUE) values (9003, 9003, 3)", true));
    EXPECT_EQ(Count("PP_CONFIG", "ID = 9003"), 1);

    CloseFireBirdDb();
    // After a full close there is no connection to renew; the call returns false with a reason and
    // does not open the database on its own.
    EXPECT_FALSE(ReconnectFireBirdDb(&error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(FireBirdHelpers, MonthNameDatesAndFlags) {
    // The time of day is dropped, the month is its English name and the day has no leading zero.
    EXPECT_EQ(FormatMonthNameDate(true, QDateTime(QDate(2015, 3, 5), QTime(13, 4))), "2015-March-5");
    EXPECT_EQ(FormatMonthNameDate(true, QDateTime(QDate(2015, 12, 31), QTime())), "2015-December-31");
    // A false flag gives this fixed date whatever date is passed, and an invalid date gives the
    // same even with true. Unlike the formatted dates, its day has a leading zero.
    EXPECT_EQ(FormatMonthNameDate(false, QDateTime(QDate(2015, 3, 5), QTime())), "1900-January-01");
    EXPECT_EQ(FormatMonthNameDate(true, QDateTime()), "1900-January-01");
    // 2 counts as true, so the flag is not compared with 1.
    EXPECT_TRUE(FlagToBool(2));
    EXPECT_FALSE(FlagToBool(0));
}
