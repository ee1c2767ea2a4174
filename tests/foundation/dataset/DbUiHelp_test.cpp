// Field and record look-ups and the remote open/execute helpers without a service.
#include "../OrvoTestData.h"

#include "foundation/dataset/DbUiHelp.h"
#include "foundation/dataset/OrvoSqlHooks.h"

#include <gtest/gtest.h>

using orvo_test::MakeDataSet;

TEST(DbUiHelp, DataSetHasFieldStrictAndLoose) {
    auto ds = MakeDataSet({{"Goods Name", ftWideString, 10}, {"ID", ftInteger}});
    struct Case {
        const char* name;
        bool loose;
        bool expected;
    };
    // The strict form ignores case but compares spaces as they are. The loose form trims the
    // wanted name and drops the spaces inside the dataset's name, so "GOODSNAME" finds "Goods
    // Name". Inner spaces of the wanted name stay, which is why a loose "goods name" finds
    // nothing.
    const Case cases[] = {{"id", false, true},         {" id ", false, false},      {" id ", true, true},
                          {"goods name", false, true}, {"GOODSNAME", false, false}, {"GOODSNAME", true, true},
                          {" goodsname ", true, true}, {"goods name", true, false}, {"nope", true, false}};
    for (const Case& c : cases)
        EXPECT_EQ(DataSetHasField(c.name, ds.get(), c.loose), c.expected) << c.name << " " << c.loose;

    QString found;
    ASSERT_TRUE(FindDataSetFieldName("goodsname", ds.get(), found));
    // The out parameter receives the dataset's own spelling, not the name that was asked for.
    EXPECT_EQ(found, "Goods Name");

    ds->Close();
    EXPECT_FALSE(DataSetHasField("ID", ds.get(), false));
    EXPECT_FALSE(DataSetHasField("ID", nullptr, false));
}

TEST(DbUiHelp, DataSetIsOpen) {
    auto ds = MakeDataSet({{"ID", ftInteger}});
    EXPECT_TRUE(DataSetIsOpen(ds.get(), false));
    // With true as second argument the dataset must also hold a record, so an open but empty one
    // does not count.
    EXPECT_FALSE(DataSetIsOpen(ds.get(), true));
    ds->AppendRow({1});
    EXPECT_TRUE(DataSetIsOpen(ds.get(), true));
    ds->Close();
    EXPECT_FALSE(DataSetIsOpen(ds.get(), false));
    EXPECT_FALSE(DataSetIsOpen(nullptr, false));
}

TEST(DbUiHelp, LocateByIntField) {
    auto ds = MakeDataSet({{"SID", ftLargeint}, {"CODE", ftString, 5}}, {{10, "7"}, {20, "x"}, {30, "9"}});
    // Starting on the last record shows that the search also covers records before the cursor.
    ds->SetRecNo(3);
    EXPECT_TRUE(LocateByIntField(ds.get(), "sid", 20));
    EXPECT_EQ(ds->RecNo(), 2);
    EXPECT_FALSE(LocateByIntField(ds.get(), "SID", 99));
    EXPECT_EQ(ds->RecNo(), 2) << "no match leaves the current record";
    // The text "x" in record 2 does not stop the search, which goes on to "9" in record 3.
    EXPECT_TRUE(LocateByIntField(ds.get(), "CODE", 9)) << "a text field read as an integer";
    EXPECT_EQ(ds->RecNo(), 3);
    EXPECT_FALSE(LocateByIntField(ds.get(), "NOPE", 1));
    EXPECT_FALSE(LocateByIntField(nullptr, "SID", 1));
}

TEST(DbUiHelp, WithoutAServiceSqlGoesNowhere) {
    ClearOrvoSqlHooks();
    auto ds = MakeDataSet({{"ID", ftInteger}}, {{1}});
    UiLastError().clear();
    // Success is reported although nothing was fetched. The text is split at its line breaks, and
    // the final one adds no empty third line.
    EXPECT_TRUE(OpenOrvoSql(ds.get(), "select * from t\r\nwhere 1=1\r\n"));
    EXPECT_FALSE(ds->Active()) << "the dataset stays closed and empty";
    EXPECT_EQ(ds->Sql(), QStringList({"select * from t", "where 1=1"}));

    ds->Open();
    ds->AppendRow({1});
    EXPECT_TRUE(ExecOrvoSql(ds.get(), "delete from t"));
    EXPECT_EQ(ds->Sql(), QStringList({"delete from t"}));
    // The second statement would normally reopen the dataset; with no service it ends up closed,
    // still without an error text.
    EXPECT_TRUE(ExecAndReopenOrvoSql(ds.get(), "delete from t", "select * from t"));
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(UiLastError().isEmpty());
    EXPECT_FALSE(OpenOrvoSql(nullptr, "x"));
}
