// Query results copied into an in-memory dataset, on a real embedded database.
#include "../OrvoTestData.h"

#include "foundation/dataset/CopyDataSetToMemory.h"
#include "foundation/db/FireBirdDb.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

class FireBirdQueryCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
        q_ = NewFireBirdQuery();
        ASSERT_TRUE(ExecSqlText(q_.get(),
                                "create table T_COPY (ID bigint, S smallint, I integer, N2 numeric(18,2), "
                                "N6 numeric(18,6), D double precision, V varchar(30), C char(4), "
                                "TB blob sub_type text, BB blob sub_type binary, TS timestamp, DT date, "
                                "TM time, BO boolean)",
                                true))
            << DbLastError.toStdString();
        ASSERT_TRUE(ExecSqlText(q_.get(),
                                "insert into T_COPY values (9000000000, 7, -5, 12345.67, 1.123456, 0.1, ?, ?, ?, "
                                "x'00FF10', '2015-06-27 13:45:10', '2015-06-27', '08:30:00', true)",
                                true, {QString("张三 Zhang"), QString("ab"), QString("模板文本 text").repeated(2000)}))
            << DbLastError.toStdString();
        ASSERT_TRUE(ExecSqlText(q_.get(), "insert into T_COPY (ID) values (2)", true));
    }
    void TearDown() override {
        FreeFireBirdQuery(q_);
        CloseFireBirdDb();
    }

    std::unique_ptr<TFireBirdQuery> q_;
};

TEST_F(FireBirdQueryCopyTest, ColumnsMapToFieldTypesAndValuesCopyWhole) {
    ASSERT_TRUE(OpenSqlText(q_.get(), "select * from T_COPY order by ID desc"));
    q_->Last();
    TOrvoDataSet ds;
    CopyDataSetToMemory(*q_, ds, {"Boprint"}, {ftInteger});
    EXPECT_EQ(q_->RecNo(), 1) << "the query stays on its row";

    const TOrvoFieldDefs expected = {{"Boprint", ftInteger, 0}, {"ID", ftLargeint, 0},   {"S", ftSmallint, 0},
                                     {"I", ftInteger, 0},       {"N2", ftBCD, 2},        {"N6", ftFMTBcd, 6},
                                     {"D", ftFloat, 0},         {"V", ftWideString, 30}, {"C", ftWideString, 4},
                                     {"TB", ftWideMemo, 0},     {"BB", ftBlob, 0},       {"TS", ftDateTime, 0},
                                     {"DT", ftDate, 0},         {"TM", ftTime, 0},       {"BO", ftBoolean, 0}};
    EXPECT_EQ(ds.FieldDefs(), expected);
    ASSERT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.RecNo(), 1);

    EXPECT_TRUE(ds.FieldByName("Boprint").IsNull());
    EXPECT_EQ(ds.FieldByName("ID").AsLargeInt(), 9000000000LL);
    EXPECT_EQ(ds.FieldByName("S").AsInteger(), 7);
    EXPECT_EQ(ds.FieldByName("I").AsInteger(), -5);
    EXPECT_EQ(ds.FieldByName("N2").AsString(), "12345.67");
    EXPECT_DOUBLE_EQ(ds.FieldByName("N6").AsFloat(), 1.123456);
    EXPECT_EQ(ds.FieldByName("D").AsString(), "0.1");
    EXPECT_EQ(ds.FieldByName("V").AsString(), "张三 Zhang");
    EXPECT_EQ(ds.FieldByName("C").AsString(), "ab  ") << "CHAR keeps its blanks, cut to its characters";
    EXPECT_EQ(ds.FieldByName("TB").AsString(), QString("模板文本 text").repeated(2000)) << "text blobs are UTF-8 text";
    EXPECT_EQ(ds.FieldByName("BB").AsBytes(), QByteArray::fromHex("00FF10"));
    EXPECT_EQ(ds.FieldByName("TS").AsString(), "2015-06-27 13:45:10");
    EXPECT_EQ(ds.FieldByName("DT").AsString(), "2015-06-27");
    EXPECT_EQ(ds.FieldByName("TM").AsString(), "08:30:00");
    EXPECT_TRUE(ds.FieldByName("BO").AsBoolean());

    // Nulls stay null in every type.
    ds.Next();
    EXPECT_EQ(ds.FieldByName("ID").AsInteger(), 2);
    for (int f = 2; f < ds.FieldCount(); ++f)
        EXPECT_TRUE(ds.Field(f).IsNull()) << ds.Field(f).FieldName().toStdString();
}

TEST_F(FireBirdQueryCopyTest, ClosedEmptyAndStructureOnlyQueries) {
    TOrvoDataSet ds;
    ds.SetFieldDefs({{"OLD", ftInteger}});
    ds.Open();
    ds.AppendRow({1});
    CopyDataSetToMemory(*q_, ds);  // never opened
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldDefs(), TOrvoFieldDefs({{"OLD", ftInteger, 0}})) << "a closed source only empties the copy";

    ASSERT_TRUE(OpenSqlText(q_.get(), "select ID, V as \"Name\" from T_COPY where ID < 0"));
    CopyDataSetToMemory(*q_, ds);
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldDefs(), TOrvoFieldDefs({{"ID", ftLargeint, 0}, {"Name", ftWideString, 30}}));

    ASSERT_TRUE(OpenSqlText(q_.get(), "select ID from T_COPY"));
    CopyDataSetToMemory(*q_, ds, {}, {}, true);
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldCount(), 1);
}

}  // namespace
