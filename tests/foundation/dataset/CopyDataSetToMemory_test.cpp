// Copying a dataset into an in-memory dataset.
#include "../OrvoTestData.h"

#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/dataset/OrvoDataError.h"

#include <gtest/gtest.h>

using orvo_test::Column;
using orvo_test::EventLog;
using orvo_test::MakeDataSet;

TEST(CopyDataSetToMemory, CopiesRowsWithExtraFieldsFirst) {
    auto source = MakeDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 30}, {"AT", ftDateTime}},
                              {{1, "一", QDateTime(QDate(2015, 6, 27), QTime(8, 0), Qt::UTC)}, {2, "二", QVariant()}});
    // The cursor starts on record 2, so the RecNo check on the source below fails if the copy
    // leaves it rewound to record 1.
    source->SetRecNo(2);
    TOrvoMemoryDataSet dest;
    EventLog log;
    log.Attach(dest);
    CopyDataSetToMemory(*source, dest, {"Boprint", "Note"}, {ftInteger, ftWideString});

    ASSERT_TRUE(dest.Active());
    // The extra fields lead in the order given, and the source's own fields follow with their
    // sizes. Extras are passed without sizes: the wide-string one gets 128 and the integer one 0.
    const TOrvoFieldDefs expected = {{"Boprint", ftInteger, 0},
                                     {"Note", ftWideString, 128},
                                     {"ID", ftInteger, 0},
                                     {"NAME", ftWideString, 30},
                                     {"AT", ftDateTime, 0}};
    EXPECT_EQ(dest.FieldDefs(), expected);
    EXPECT_EQ(dest.RecordCount(), 2);
    EXPECT_EQ(dest.RecNo(), 1);
    EXPECT_TRUE(dest.FieldByName("Boprint").IsNull());
    EXPECT_EQ(dest.FieldByName("AT").AsString(), "2015-06-27 08:00:00");
    // Two extras shift every source column by two, so NAME moves from index 1 to 3 and AT from 2
    // to 4. IsNullAt counts rows and columns from zero, so (1, 4) is the empty AT of the second
    // record.
    EXPECT_EQ(Column(dest, 3), QStringList({"一", "二"}));
    EXPECT_TRUE(dest.IsNullAt(1, 4));
    EXPECT_EQ(source->RecNo(), 2) << "the source stays where it was";
    EXPECT_FALSE(log.names.contains("AfterScroll")) << "AfterScroll is suspended during the copy";
    ASSERT_TRUE(dest.AfterScroll) << "and put back afterwards";
}

TEST(CopyDataSetToMemory, StructureOnlyGivesAnOpenEmptyCopy) {
    auto source = MakeDataSet({{"A", ftString, 10}}, {{"x"}});
    TOrvoMemoryDataSet dest;
    // The last argument asks for the structure only. The source holds a row, so an empty result
    // shows that the row was skipped, not that there was nothing to copy.
    CopyDataSetToMemory(*source, dest, {"Boprint"}, {ftInteger}, true);
    EXPECT_TRUE(dest.Active());
    EXPECT_TRUE(dest.IsEmpty());
    EXPECT_EQ(dest.FieldDefs(), TOrvoFieldDefs({{"Boprint", ftInteger, 0}, {"A", ftString, 10}}));
}

TEST(CopyDataSetToMemory, WideFieldsAreCappedInSizeButNotInValue) {
    struct Case {
        int otherSize;
        int expectedSize;
    };
    // At 1000 characters the text is longer than the cap of 512 but fits 1024, so the first case
    // proves that the smaller declared size does not cut the value.
    const QString longText(1000, u'长');
    // The cap depends on how large the whole record is. WIDE and OTHER together declare 30000 in
    // the first case and 20000 in the second; WIDE drops to 512 in the first and keeps its 1024 in
    // the second.
    for (const Case c : {Case{30000 - 1024, 512}, Case{20000 - 1024, 1024}}) {
        auto source = MakeDataSet(
            {{"WIDE", ftWideString, 1024}, {"OTHER", ftString, c.otherSize}, {"SMALLWIDE", ftWideString, 600}},
            {{longText, "a", "b"}});
        TOrvoMemoryDataSet dest;
        CopyDataSetToMemory(*source, dest);
        EXPECT_EQ(dest.Field(0).Size(), c.expectedSize) << c.otherSize;
        EXPECT_EQ(dest.Field(1).Size(), c.otherSize) << "only wide-string fields are capped";
        EXPECT_EQ(dest.Field(0).AsString(), longText) << "the value is copied whole";
    }
}

TEST(CopyDataSetToMemory, ClosedSourceOnlyEmptiesAndBadExtrasAreRefused) {
    auto dest = MakeDataSet({{"OLD", ftInteger}}, {{1}, {2}});
    TOrvoDataSet closed;
    CopyDataSetToMemory(closed, *dest);
    EXPECT_TRUE(dest->Active());
    EXPECT_TRUE(dest->IsEmpty());
    EXPECT_EQ(dest->FieldCount(), 1);

    auto source = MakeDataSet({{"ID", ftInteger}}, {{1}});
    // One name with no matching type is refused. The next call fails because "id" equals the
    // source's ID when case is ignored.
    EXPECT_THROW(CopyDataSetToMemory(*source, *dest, {"A"}, {}), TOrvoDataError);
    EXPECT_THROW(CopyDataSetToMemory(*source, *dest, {"id"}, {ftInteger}), TOrvoDataError);
    EXPECT_EQ(dest->FieldByName("OLD").Index(), 0) << "a refused copy leaves the structure";
    EXPECT_THROW(CopyDataSetToMemory(*source, *source), TOrvoDataError);
}

TEST(CopyDataSetToMemory, FilteredSourceGivesItsVisibleRecords) {
    auto source = MakeDataSet({{"ID", ftInteger}}, {{1}, {2}, {3}});
    // The filter hides the record with ID 2, so the copy receives 1 and 3 out of three stored
    // records.
    AddFilterInteger(*source, "ID", 2, false, "<>");
    source->SetFiltered(true);
    TOrvoMemoryDataSet dest;
    CopyDataSetToMemory(*source, dest);
    EXPECT_EQ(Column(dest, 0), QStringList({"1", "3"}));
}
