// Cursor, events, editing, bookmarks, Locate and value conversion of the in-memory dataset.
#include "../OrvoTestData.h"

#include "foundation/dataset/OrvoDataError.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using orvo_test::Column;
using orvo_test::EventLog;
using orvo_test::MakeDataSet;

namespace {

const TOrvoFieldDefs kPeople = {{"ID", ftInteger}, {"NAME", ftWideString, 20}};

// Each call builds a new dataset with the cursor on record 1. IDs equal record numbers at the
// start, which makes moved or deleted records easy to tell.
std::unique_ptr<TOrvoDataSet> People() { return MakeDataSet(kPeople, {{1, "张三"}, {2, "李四"}, {3, "王五"}}); }

}  // namespace

TEST(OrvoDataSetCursor, NextOnLastRowSetsEofWithoutAfterScroll) {
    auto ds = People();
    EventLog log;
    log.Attach(*ds);

    ds->First();
    EXPECT_TRUE(ds->Bof());
    EXPECT_FALSE(ds->Eof());
    // First raises both scroll events even though the cursor already stood on record 1.
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll", "AfterScroll"}));

    ds->Next();
    ds->Next();
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(ds->Eof()) << "reaching the last record is not Eof yet";
    EXPECT_FALSE(ds->Bof());
    // Take returns the names logged so far and empties the log, so calling it without using the
    // result drops the events of the setup moves.
    log.Take();

    // Eof is set by the attempt to move past the last record, not by arriving there. The cursor
    // stays, so BeforeScroll has no AfterScroll to follow it.
    ds->Next();
    EXPECT_TRUE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 3);
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll"}));

    ds->Next();  // already at the end: nothing moves
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll"}));

    ds->Prior();
    EXPECT_FALSE(ds->Eof());
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll", "AfterScroll"}));

    ds->First();
    log.Take();
    ds->Prior();
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll"}));

    ds->Last();
    // Last sets Eof at once, unlike reaching the same record with Next.
    EXPECT_TRUE(ds->Eof());
    EXPECT_FALSE(ds->Bof());
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll", "AfterScroll"}));

    // MoveBy returns the distance really covered: from record 3 only two steps back are possible,
    // so -5 gives -2 and sets Bof.
    EXPECT_EQ(ds->MoveBy(-5), -2);
    EXPECT_TRUE(ds->Bof());
    EXPECT_EQ(ds->RecNo(), 1);
}

TEST(OrvoDataSetCursor, WhileNotEofLoopVisitsEveryRecordOnce) {
    auto ds = People();
    QStringList seen;
    // This loop depends on Eof staying false on the last record; if arriving there set it, the
    // last name would be skipped.
    for (ds->First(); !ds->Eof(); ds->Next()) seen << ds->FieldByName("name").AsString();
    EXPECT_EQ(seen, QStringList({"张三", "李四", "王五"}));

    auto empty = MakeDataSet(kPeople);
    empty->First();
    EXPECT_TRUE(empty->Eof());
    EXPECT_TRUE(empty->Bof());
    EXPECT_EQ(empty->RecNo(), 0);
    // With no current record a field can still be read: it is null, and AsInteger gives 0 instead
    // of throwing.
    EXPECT_TRUE(empty->FieldByName("ID").IsNull());
    EXPECT_EQ(empty->FieldByName("ID").AsInteger(), 0);
}

TEST(OrvoDataSetCursor, CurrentRowSignalWaitsForEnabledControls) {
    auto ds = People();
    QSignalSpy spy(ds.get(), &TCustomOrvoMemoryData::CurrentRowChanged);
    ds->Next();
    ds->Next();
    ds->Next();  // no move
    ASSERT_EQ(spy.count(), 2);
    // The signal carries a zero-based row, so 2 stands for the third record.
    EXPECT_EQ(spy.at(1).at(0).toInt(), 2);
    spy.clear();
    {
        TOrvoControlsLock lock(*ds);
        ds->First();
        ds->Next();
        EXPECT_EQ(spy.count(), 0);
    }
    // The two moves made under the lock are merged into one signal with the final position, row 1.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 1);
}

TEST(OrvoDataSetCursor, OpenAndCloseEventsAndLifecycle) {
    TOrvoDataSet ds;
    EventLog log;
    log.Attach(ds);
    EXPECT_THROW(ds.First(), TOrvoDataError);
    ds.SetFieldDefs(kPeople);
    ds.Open();
    EXPECT_EQ(log.Take(), QStringList({"BeforeOpen", "AfterOpen"})) << "no AfterScroll on an empty table";
    EXPECT_EQ(ds.State(), TDataSetState::dsBrowse);
    ds.AppendRow({1, "a"});
    EXPECT_EQ(ds.RecNo(), 1) << "the first appended row becomes current";
    EXPECT_THROW(ds.SetFieldDefs({}), TOrvoDataError) << "no structure change while open";

    ds.Close();
    // Only the close events are in the log, so AppendRow raised none of the logged ones, although
    // it made its first row current.
    EXPECT_EQ(log.Take(), QStringList({"BeforeClose", "AfterClose"}));
    EXPECT_FALSE(ds.Active());
    EXPECT_EQ(ds.FieldCount(), 2) << "the fields stay";
    ds.Open();
    EXPECT_EQ(ds.RecordCount(), 0) << "closing discards the records";
}

TEST(OrvoDataSetEdit, AppendInsertPostWithEventOrder) {
    auto ds = People();
    EventLog log;
    log.Attach(*ds);
    // The handler logs its own name so that its place among the other events can be checked.
    ds->OnNewRecord = [&log](TCustomOrvoMemoryData& d) {
        log.names << "OnNewRecord";
        d.FieldByName("ID").SetAsInteger(99);
    };

    ds->Append();
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    // The scroll events are nested inside the insert events, and OnNewRecord fills the record
    // before AfterInsert and AfterScroll, so those handlers already see the defaults.
    EXPECT_EQ(log.Take(), QStringList({"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}));
    EXPECT_FALSE(ds->Modified()) << "values set by OnNewRecord do not count as a change";
    EXPECT_EQ(ds->RecordCount(), 3) << "the pending record is not counted yet";
    ds->FieldByName("NAME").SetAsString("赵六");
    ds->Post();
    EXPECT_EQ(log.Take(), QStringList({"BeforePost", "AfterPost"}));
    EXPECT_EQ(ds->RecordCount(), 4);
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "2", "3", "99"}));

    ds->SetRecNo(2);
    // Insert places the new record before the current one, so 7 lands at position 2 and the old
    // record 2 moves to 3. The ID 99 set by OnNewRecord is overwritten before Post.
    ds->Insert();
    ds->FieldByName("ID").SetAsInteger(7);
    ds->Post();
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "7", "2", "3", "99"}));
    EXPECT_EQ(ds->RecNo(), 2);
}

TEST(OrvoDataSetEdit, CancelAndBrowseModeRules) {
    auto ds = People();
    ds->SetRecNo(2);
    ds->Insert();
    ds->Cancel();
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "2", "3"}));
    EXPECT_EQ(ds->RecNo(), 2) << "back on the record the insert stood before";

    ds->Edit();
    ds->FieldByName("NAME").SetAsString("改");
    // TextAt counts from zero, so (1, 1) is NAME of the second record, here read before any Post.
    EXPECT_EQ(ds->TextAt(1, 1), "改") << "views see the edit buffer";
    ds->Cancel();
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "李四");

    // Navigation posts a modified edit and drops an untouched insert.
    ds->Edit();
    ds->FieldByName("NAME").SetAsString("改");
    // Next posts the pending change before it moves on, so the new text is still there once the
    // cursor has left the record.
    ds->Next();
    EXPECT_EQ(ds->TextAt(1, 1), "改");
    ds->Append();
    // Nothing was entered after Append, so First discards the pending record and the count stays
    // at 3.
    ds->First();
    EXPECT_EQ(ds->RecordCount(), 3);

    // A field can be written only after Edit, Insert or Append has left the browse state; Post
    // needs a pending edit in the same way.
    EXPECT_THROW(ds->FieldByName("NAME").SetAsString("x"), TOrvoDataError) << "browse state";
    EXPECT_THROW(ds->Post(), TOrvoDataError);

    auto empty = MakeDataSet(kPeople);
    empty->Edit();
    EXPECT_EQ(empty->State(), TDataSetState::dsInsert) << "Edit on an empty dataset inserts";
}

TEST(OrvoDataSetEdit, BeforePostCanRefuseAndRequiredFieldsAreChecked) {
    auto ds = MakeDataSet({{"ID", ftInteger, 0, true}, {"NAME", ftString, 10}});
    // A handler refuses a post by throwing. The exception reaches the caller of Post, and the
    // entered values stay for correction.
    ds->BeforePost = [](TCustomOrvoMemoryData& d) {
        if (d.FieldByName("NAME").AsString() == "bad") throw TOrvoDataError("refused");
    };
    ds->Append();
    ds->FieldByName("NAME").SetAsString("ok");
    // The name "ok" passes the handler, so this refusal can come only from the missing ID.
    EXPECT_THROW(ds->Post(), TOrvoDataError) << "ID is required";
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert);
    ds->FieldByName("ID").SetAsInteger(1);
    // ID is filled in by now, so only the handler can refuse this second post.
    ds->FieldByName("NAME").SetAsString("bad");
    EXPECT_THROW(ds->Post(), TOrvoDataError);
    EXPECT_EQ(ds->State(), TDataSetState::dsInsert) << "a refused post keeps the edit";
    ds->FieldByName("NAME").SetAsString("good");
    ds->Post();
    EXPECT_EQ(ds->RecordCount(), 1);
}

TEST(OrvoDataSetEdit, DeleteMovesToTheFollowingRecord) {
    auto ds = People();
    EventLog log;
    log.Attach(*ds);
    ds->SetRecNo(2);
    // Drops the scroll events of SetRecNo, so that the next check sees those of Delete alone.
    log.Take();
    ds->Delete();
    EXPECT_EQ(log.Take(), QStringList({"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 3);
    // Records 1 and 3 are left and the cursor is on 3. With no record following it, the cursor
    // falls back to 1.
    ds->Delete();
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 1) << "deleting the last record lands on the new last";
    ds->Delete();
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->Eof());
    EXPECT_TRUE(ds->Bof());
    EXPECT_THROW(ds->Delete(), TOrvoDataError);
}

TEST(OrvoDataSetBookmark, BookmarksFollowTheirRecordAndGoStale) {
    auto ds = People();
    ds->SetRecNo(2);
    const TOrvoBookmark mark = ds->GetBookmark();
    ds->SetRecNo(1);
    // The new record goes in at the front and pushes the marked one from position 2 to 3, so a
    // bookmark that stored a position would now find ID 1.
    ds->Insert();
    ds->FieldByName("ID").SetAsInteger(0);
    ds->Post();
    ds->Last();
    ASSERT_TRUE(ds->GotoBookmark(mark));
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 2) << "the record, not the position";
    EXPECT_EQ(ds->RecNo(), 3);

    ds->Delete();
    EXPECT_FALSE(ds->BookmarkValid(mark));
    const int before = ds->RecNo();
    // A stale bookmark is reported by the return value, not by an exception, and the cursor does
    // not move.
    EXPECT_FALSE(ds->GotoBookmark(mark));
    EXPECT_EQ(ds->RecNo(), before);

    // The comma operator runs First before the bookmark is taken, so the mark belongs to the first
    // record.
    const TOrvoBookmark first = (ds->First(), ds->GetBookmark());
    ds->EmptyTable();
    // The new row takes the same position as the marked one, so the bookmark must compare the
    // record's identity and not its place.
    ds->AppendRow({1, "x"});
    EXPECT_FALSE(ds->GotoBookmark(first)) << "a bookmark of the emptied table names no new record";
}

TEST(OrvoDataSetLocate, LocateOptionsAndKeys) {
    auto ds = MakeDataSet({{"ID", ftInteger}, {"CODE", ftString, 10}, {"CITY", ftWideString, 10}},
                          {{1, "Ab-1", "上海"}, {2, "ab-2", "北京"}, {3, "AB-3", QVariant()}, {4, "ab-2", "上海"}});
    struct Case {
        const char* fields;
        QVariant values;
        TLocateOptions options;
        int expectedId;  // 0: not found
    };
    // The first match from the top wins. A case-sensitive "ab" skips "Ab-1" and finds record 2,
    // while ignoring case finds record 1. Two keys are needed to reach record 4, because record 2
    // has the same CODE. A null value finds a null field, "3" and 3.0 match the integer 3, and
    // "x", which is no number, is simply not found.
    const Case cases[] = {
        {"CODE", "ab-2", 0, 2},
        {"CODE", "AB-2", 0, 0},
        {"CODE", "AB-2", loCaseInsensitive, 2},
        {"CODE", "ab", loPartialKey, 2},
        {"CODE", "ab", loPartialKey | loCaseInsensitive, 1},
        {"code;CITY", QVariantList{"ab-2", "上海"}, 0, 4},
        {"CITY", QVariant(), 0, 3},
        {"ID", "3", 0, 3},
        {"ID", 3.0, 0, 3},
        {"ID", "x", 0, 0},
        {"ID", 9, 0, 0},
    };
    for (const Case& c : cases) {
        // Each case starts on the last record, so a hit shows that the search does not begin at
        // the cursor, and ID 4 is what a miss must leave.
        ds->Last();
        const bool found = ds->Locate(QString::fromLatin1(c.fields), c.values, c.options);
        EXPECT_EQ(found, c.expectedId != 0) << c.fields << " " << c.values.toString().toStdString();
        EXPECT_EQ(ds->FieldByName("ID").AsInteger(), found ? c.expectedId : 4) << "a failed Locate leaves the cursor";
    }
    // An unknown field name throws, whereas a value without a match only returns false.
    EXPECT_THROW(ds->Locate("NOPE", 1), TOrvoDataError);

    EventLog log;
    log.Attach(*ds);
    ds->Locate("ID", 9);
    // A failed search has already raised BeforeScroll; AfterScroll follows only when a record was
    // found.
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll"}));
    ds->Locate("ID", 1);
    EXPECT_EQ(log.Take(), QStringList({"BeforeScroll", "AfterScroll"}));
}

TEST(OrvoDataSetValues, AppendRowConvertsToTheFieldTypes) {
    auto ds = MakeDataSet({{"I", ftInteger},
                           {"F", ftFloat},
                           {"C", ftCurrency},
                           {"B", ftBoolean},
                           {"D", ftDate},
                           {"DT", ftDateTime},
                           {"S", ftWideString, 10},
                           {"L", ftLargeint}});
    // The values follow the field order and mostly have another type than their field. The last
    // one, 2 to the power of 40, does not fit into 32 bits.
    ds->AppendRow({"42", "2,5", 1.23456, "True", "2015-09-03", "2015-09-03 12:34:56", 7,
                   QVariant(static_cast<qlonglong>(1) << 40)});
    ds->First();
    EXPECT_EQ(ds->FieldByName("I").AsInteger(), 42);
    EXPECT_DOUBLE_EQ(ds->FieldByName("F").AsFloat(), 2.5) << "a comma reads as the decimal point";
    EXPECT_DOUBLE_EQ(ds->FieldByName("C").AsCurrency(), 1.2346) << "currency keeps four places";
    EXPECT_TRUE(ds->FieldByName("B").AsBoolean());
    EXPECT_EQ(ds->FieldByName("D").AsString(), "2015-09-03");
    EXPECT_EQ(ds->FieldByName("DT").AsString(), "2015-09-03 12:34:56");
    EXPECT_EQ(ds->FieldByName("DT").AsDateTime().time(), QTime(12, 34, 56));
    EXPECT_EQ(ds->FieldByName("S").AsString(), "7");
    EXPECT_EQ(ds->FieldByName("L").AsLargeInt(), qint64(1) << 40);
    EXPECT_THROW(ds->FieldByName("L").AsInteger(), TOrvoDataError) << "no silent 32-bit cut";
    EXPECT_EQ(ds->FieldByName("F").AsString(), "2.5");

    // A value that does not convert leaves the table as it was.
    EXPECT_THROW(ds->AppendRow({"abc"}), TOrvoDataError);
    // The product is 4900000000, above the integer maximum of 2147483647. The LL suffixes make the
    // multiplication itself run in 64 bits.
    EXPECT_THROW(ds->AppendRow({70000LL * 70000LL}), TOrvoDataError) << "out of the integer range";
    // Nine values for eight fields are refused; a row that is too short is accepted further down.
    EXPECT_THROW(ds->AppendRow({1, 2, 3, 4, 5, 6, 7, 8, 9}), TOrvoDataError);
    EXPECT_EQ(ds->RecordCount(), 1);

    // Only two of eight values are given, and the fields left out, such as DT, are null.
    ds->AppendRow({QVariant(), ""});
    ds->Last();
    EXPECT_TRUE(ds->FieldByName("I").IsNull());
    EXPECT_TRUE(ds->FieldByName("F").IsNull()) << "an empty text is null for a number field";
    // A null date reads as 30 December 1899 at midnight, the zero point of Delphi's TDateTime.
    EXPECT_EQ(ds->FieldByName("DT").AsDateTime(), QDateTime(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC));
}

TEST(OrvoDataSetValues, LongTextsAreKeptWhole) {
    // The declared size of 5 does not limit what the field stores.
    auto ds = MakeDataSet({{"S", ftWideString, 5}});
    const QString longText(2000, u'字');
    ds->AppendRow({longText});
    ds->First();
    EXPECT_EQ(ds->FieldByName("S").AsString(), longText);
}

TEST(OrvoDataSetFields, LookupsByName) {
    auto ds = MakeDataSet({{" Name ", ftWideString, 10}, {"ID", ftInteger}});
    EXPECT_EQ(ds->FindField("id"), &ds->Field(1));
    // The field's name has spaces around it, so the exact "Name" does not match; FieldExists finds
    // it below because it trims.
    EXPECT_EQ(ds->FindField("Name"), nullptr) << "FindField does not trim";
    EXPECT_TRUE(ds->FieldExists("name")) << "FieldExists trims and ignores case";
    EXPECT_THROW(ds->FieldByName("nope"), TOrvoDataError);

    ds->SetSearchFieldName("ID");
    EXPECT_EQ(ds->SearchFieldName(), "ID");
    ds->SetSearchFieldName("id");
    EXPECT_EQ(ds->SearchFieldName(), "") << "read back only for a field of exactly that name";

    ds->Close();
    // Closing keeps the field definitions, yet FieldExists answers false for any name until the
    // dataset is open again.
    EXPECT_FALSE(ds->FieldExists("ID"));
    // Names that differ only in case count as duplicates, since look-ups ignore case. A name made
    // of spaces alone is refused as well.
    EXPECT_THROW(ds->SetFieldDefs({{"A", ftInteger}, {"a", ftString}}), TOrvoDataError);
    EXPECT_THROW(ds->SetFieldDefs({{"  ", ftInteger}}), TOrvoDataError);
}

TEST(OrvoDataSetSql, SqlTextEndsEveryLine) {
    TOrvoDataSet ds;
    ds.SetSql({"select *", "from t"});
    // The last line gets its CRLF too, so the text is not merely the lines joined together.
    EXPECT_EQ(ds.SqlText(), "select *\r\nfrom t\r\n");
    TOrvoDataSet other;
    EXPECT_NE(ds.Id(), other.Id());
    EXPECT_FALSE(ds.UseDefaultDb());
}
