#include "foundation/dataset/KIVOCsvDataSet.h"

#include "foundation/encoding/AnsiCodec.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

TKIVOCsvDataSet Load(const QByteArray& bytes, bool header = true) {
    TKIVOCsvDataSet ds;
    ds.HasHeader = header;
    ds.LoadFromBytes(bytes, "t.csv");
    return ds;
}

QString OpenFailure(const QByteArray& bytes) {
    try {
        Load(bytes);
    } catch (const ECsvDataSetError& e) {
        return e.Message();
    }
    return {};
}

}  // namespace

TEST(KIVOCsvDataSet, QuotedFieldsHoldSeparatorsQuotesAndLineBreaks) {
    const TKIVOCsvDataSet ds = Load(
        "名称,\"价格\",备注\r\n"
        "\"a,b\",1.5,\"say \"\"hi\"\"\"\r\n"
        "\"two\r\nlines\",,\n"
        "x\ry,2\n"
        "\n"
        "last,3,\"\"");
    EXPECT_EQ(ds.FieldNames(), QStringList({"名称", "价格", "备注"}));
    ASSERT_EQ(ds.RecordCount(), 5);
    EXPECT_EQ(ds.Row(0), QStringList({"a,b", "1.5", "say \"hi\""}));
    EXPECT_EQ(ds.Row(1), QStringList({"two\r\nlines", "", ""}));
    EXPECT_EQ(ds.Row(2), QStringList({"x", "", ""}));  // a lone CR ends a line
    EXPECT_EQ(ds.Row(3), QStringList({"y", "2", ""}));
    EXPECT_EQ(ds.Row(4), QStringList({"last", "3", ""}));
}

TEST(KIVOCsvDataSet, EncodingsAreRecognised) {
    const QString text = "名称,地址\r\n张三,北京市\r\n";
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text.toUtf8(), AnsiEncode(text)}) {
        const TKIVOCsvDataSet ds = Load(bytes);
        EXPECT_EQ(ds.FieldNames(), QStringList({"名称", "地址"}));
        ASSERT_EQ(ds.RecordCount(), 1);
        EXPECT_EQ(ds.Row(0), QStringList({"张三", "北京市"}));
    }
}

TEST(KIVOCsvDataSet, HeadersMayBeMissingEmptyOrRepeated) {
    TKIVOCsvDataSet ds = Load("1,2\n3,4,5\n", false);
    EXPECT_EQ(ds.FieldNames(), QStringList({"F1", "F2", "F3"}));
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.Value(1, 2), "5");
    ds = Load("a,,A, b \n1,2,3,4\n");
    EXPECT_EQ(ds.FieldNames(), QStringList({"a", "F2", "A_2", "b"}));
    EXPECT_EQ(Load("").RecordCount(), 0);

    TKIVOCsvDataSet typed;
    typed.ExtendedHeaderInfo = true;
    typed.LoadFromBytes("NAME:$80,COUNT:%,时间:小时\n");
    EXPECT_EQ(typed.FieldNames(), QStringList({"NAME", "COUNT", "时间:小时"}));
}

TEST(KIVOCsvDataSet, BrokenQuotingIsToleratedWhereItCanBeReadAndRefusedWhereNot) {
    TKIVOCsvDataSet ds = Load("a,b\nx\"y,\"q\"z\n");
    EXPECT_EQ(ds.Row(0), QStringList({"x\"y", "qz"}));
    const QString message = OpenFailure("a,b\n1,2\n3,\"never closed\n4,5\n");
    EXPECT_TRUE(message.contains("t.csv")) << message.toStdString();
    EXPECT_TRUE(message.contains("第 3 行")) << message.toStdString();
}

TEST(KIVOCsvDataSet, BackslashQuotingKeepsPaths) {
    TKIVOCsvDataSet ds;
    ds.EnquoteBackslash = true;
    ds.LoadFromBytes("path,text\n\"C:\\dir\\file.xls\",\"a\\\"b\\\\c\"\n");
    EXPECT_EQ(ds.Row(0), QStringList({"C:\\dir\\file.xls", "a\"b\\c"}));
}

TEST(KIVOCsvDataSet, WrittenFilesReadBackUnchanged) {
    const QStringList row1 = {"a,b", "say \"hi\"", "two\r\nlines", " padded ", "中文", "C:\\x\\\"y"};
    const QStringList row2 = {"", "1", "", "", "", ""};
    for (bool backslash : {false, true}) {
        for (TCsvEncoding enc : {TCsvEncoding::Ansi, TCsvEncoding::Utf8}) {
            TKIVOCsvDataSet out;
            out.EnquoteBackslash = backslash;
            out.SetFieldNames({"A", "B", "C", "D", "E", "F"});
            out.AppendRow(row1);
            out.AppendRow(row2);
            const QString path = kivo_test::NewFolder("csv") + "/out.csv";
            out.SaveToFile(path, enc);
            EXPECT_EQ(kivo_test::ReadFileBytes(path).startsWith("\xEF\xBB\xBF"), enc == TCsvEncoding::Utf8);

            TKIVOCsvDataSet in;
            in.EnquoteBackslash = backslash;
            in.FileName = path;
            in.Open();
            EXPECT_EQ(in.FieldNames(), out.FieldNames());
            ASSERT_EQ(in.RecordCount(), 2);
            EXPECT_EQ(in.Row(0), row1);
            EXPECT_EQ(in.Row(1), row2);
        }
    }
}

TEST(KIVOCsvDataSet, FilesThatCannotBeReadAreRefused) {
    TKIVOCsvDataSet ds;
    ds.FileName = kivo_test::Home() + "/missing.csv";
    EXPECT_THROW(ds.Open(), ECsvDataSetError);
    EXPECT_FALSE(ds.Active());

    const QString big = kivo_test::NewFolder("csv") + "/big.csv";
    ASSERT_TRUE(kivo_test::WriteFileBytes(big, QByteArray(2048, 'x')));
    ds.FileName = big;
    ds.MaxFileBytes = 1024;
    try {
        ds.Open();
        FAIL();
    } catch (const ECsvDataSetError& e) {
        EXPECT_TRUE(e.Message().contains("过大"));
    }

    auto made = NewCsvDataSet();
    EXPECT_TRUE(made->ReadOnly && made->EnquoteBackslash && made->ExtendedHeaderInfo && made->LoadsFromFile);
    EXPECT_THROW(made->AppendRow({"x"}), ECsvDataSetError);
    FreeCsvDataSet(made);
    EXPECT_FALSE(made);
}

TEST(KIVOCsvDataSet, AMillionRowsAreRead) {
    QByteArray bytes = "id,name,price\r\n";
    bytes.reserve(30 * 1000000);
    for (int i = 0; i < 1000000; ++i)
        bytes += QByteArray::number(i) + ",item" + QByteArray::number(i % 97) + ",1.5\r\n";
    const QString path = kivo_test::NewFolder("csv") + "/million.csv";
    ASSERT_TRUE(kivo_test::WriteFileBytes(path, bytes));
    bytes.clear();
    TKIVOCsvDataSet ds;
    ds.FileName = path;
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 1000000);
    EXPECT_EQ(ds.Row(999999), QStringList({"999999", "item" + QString::number(999999 % 97), "1.5"}));
    int n = 0;
    for (ds.First(); !ds.Eof(); ds.Next()) ++n;
    EXPECT_EQ(n, 1000000);
}
