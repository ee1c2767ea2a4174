// Sorting of the in-memory dataset and the grid's sort state.
#include "../OrvoTestData.h"

#include "foundation/dataset/OrvoDataError.h"

#include <gtest/gtest.h>

using orvo_test::Column;
using orvo_test::MakeDataSet;

namespace {

// NAME has one word in three spellings that differ only in case, plus a null; GRP has repeated
// values and a null. That gives ties for the stability checks and nulls for both a text and a
// number.
std::unique_ptr<TOrvoDataSet> Rows() {
    return MakeDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"GRP", ftInteger}}, {{1, "cherry", 2},
                                                                                             {2, "Apple", 1},
                                                                                             {3, QVariant(), 2},
                                                                                             {4, "banana", 1},
                                                                                             {5, "apple", QVariant()},
                                                                                             {6, "APPLE", 1}});
}

}  // namespace

TEST(OrvoSort, TextSortsCaseBlindStableWithNullsFirst) {
    auto ds = Rows();
    ds->SortOnFields({{"NAME", false}});
    EXPECT_EQ(Column(*ds, 0), QStringList({"3", "2", "5", "6", "4", "1"}))
        << "equal texts keep their order; nulls come first";
    // This is not the ascending list reversed: the tied records 2, 5 and 6 would then come out as
    // 6, 5, 2. Only the comparison is turned round, which also puts the null last.
    ds->SortOnFields({{"NAME", true}});
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "4", "2", "5", "6", "3"}))
        << "descending keeps equal records in table order too";
}

TEST(OrvoSort, SeveralKeysAndNumbers) {
    auto ds = Rows();
    // The null GRP of record 5 comes first. Group 1 follows with its IDs falling, 6, 4, 2, and
    // then group 2 with 3, 1.
    ds->SortOnFields({{"GRP", false}, {"ID", true}});
    EXPECT_EQ(Column(*ds, 0), QStringList({"5", "6", "4", "2", "3", "1"}));
    ds->SortOnFields({{"ID", false}});
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "2", "3", "4", "5", "6"}));
    EXPECT_THROW(ds->SortOnFields({{"NOPE", false}}), TOrvoDataError);
}

TEST(OrvoSort, CurrentRecordAndFilterSurviveASort) {
    auto ds = Rows();
    // The cursor follows the record, not the position: in the order 6, 5, 4 the record with ID 4
    // stands third.
    ds->SetRecNo(4);  // ID 4
    ds->SortOnFields({{"ID", true}});
    EXPECT_EQ(ds->FieldByName("ID").AsInteger(), 4);
    EXPECT_EQ(ds->RecNo(), 3);

    AddFilterInteger(*ds, "GRP", 1, false, "=");
    ds->SetFiltered(true);
    ds->SortOnFields({{"NAME", false}});
    // The table order was 6..1, so among the equal apples 6 stays before 2.
    EXPECT_EQ(Column(*ds, 0), QStringList({"6", "2", "4"}));
    ds->SetFiltered(false);
    EXPECT_EQ(Column(*ds, 0), QStringList({"3", "6", "5", "2", "4", "1"})) << "the hidden records were sorted as well";
}

TEST(OrvoSort, CompareFieldsMatchesTheSort) {
    // CompareFields takes the field index first and then two row numbers, all counted from 0.
    auto ds = Rows();
    // Rows: 0 cherry, 1 Apple, 2 null, 3 banana, 4 apple.
    EXPECT_LT(ds->CompareFields(1, 1, 0), 0);
    EXPECT_EQ(ds->CompareFields(1, 1, 4), 0) << "case-blind";
    EXPECT_LT(ds->CompareFields(1, 2, 1), 0) << "null first";
    EXPECT_GT(ds->CompareFields(0, 3, 1), 0);
    EXPECT_LT(ds->CompareFields(0, 99, 1), 0) << "a row out of range compares as null";
    // The IDs now run 6, 5, so row 0 is greater than row 1; in the order before the sort it was 1
    // against 2.
    ds->SortOnFields({{"ID", true}});
    EXPECT_GT(ds->CompareFields(0, 0, 1), 0) << "rows as the cursor sees them";
    // A field index out of range throws, unlike a row out of range.
    EXPECT_THROW(ds->CompareFields(7, 0, 1), TOrvoDataError);
}

TEST(OrvoSort, PinyinInitialsOrderChineseText) {
    REQUIRE_PINYIN();
    // The same names are held as wide and as ANSI text, so both field types are sorted by
    // initials: am, ls, ww, zs.
    auto ds = MakeDataSet({{"NAME", ftWideString, 10}, {"ANSI", ftString, 10}},
                          {{"张三", "张三"}, {"李四", "李四"}, {"王五", "王五"}, {"阿明", "阿明"}});
    ds->SortOnFields({{"NAME", false}});
    EXPECT_EQ(Column(*ds, 0), QStringList({"阿明", "李四", "王五", "张三"}));
    ds->SortOnFields({{"ANSI", true}});
    EXPECT_EQ(Column(*ds, 1), QStringList({"张三", "王五", "李四", "阿明"}));
}

TEST(OrvoSortState, SortListEntriesAndApplySort) {
    auto ds = Rows();
    // Asking for a field without an entry gives a blank one that carries only the name.
    TFieldInfoExt absent = GetSortInfo(*ds, "NAME");
    EXPECT_EQ(absent.FieldName, "NAME");
    EXPECT_FALSE(absent.Used);
    EXPECT_FALSE(absent.Sorted);

    ApplySort(*ds);  // no Sorted entry: nothing happens
    EXPECT_EQ(Column(*ds, 0), QStringList({"1", "2", "3", "4", "5", "6"}));

    TFieldInfoExt info;
    info.Descending = true;
    SetSortField(*ds, "ID", info);
    // Only one field carries the Sorted mark. Setting GRP takes it from ID and resets ID's
    // direction, but the ID entry stays in the list and stays Used.
    SetSortField(*ds, "GRP", {});
    ASSERT_EQ(ds->SortList().size(), 2u);
    EXPECT_FALSE(GetSortInfo(*ds, "ID").Sorted);
    EXPECT_FALSE(GetSortInfo(*ds, "ID").Descending);
    EXPECT_TRUE(GetSortInfo(*ds, "ID").Used);
    EXPECT_TRUE(GetSortInfo(*ds, "GRP").Sorted);

    // Gives the mark back to ID together with the descending direction, so ApplySort sorts by ID
    // alone.
    SetSortField(*ds, "ID", info);
    ApplySort(*ds);
    EXPECT_EQ(Column(*ds, 0), QStringList({"6", "5", "4", "3", "2", "1"}));
    EXPECT_FALSE(ds->Sorting());
}
