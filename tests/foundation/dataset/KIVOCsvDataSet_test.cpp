/*
 * Exercises a CSV dataset that parses bytes or a file into field names and text rows, walks them
 * with a cursor and writes them back. Most parsing tests go through Load, which returns a filled
 * dataset, or OpenFailure, which turns a refused load into its message. Options are set before
 * loading, because they steer the parsing done in that call. Renaming of repeated headers is
 * compared with a slow reference function, and two tests use a million columns and a million rows.
 */
#include "foundation/dataset/KIVOCsvDataSet.h"

#include "foundation/encoding/AnsiCodec.h"

#include "support/TestSupport.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <gtest/gtest.h>

namespace {

// The renaming rule of repeated header names, written the plain (quadratic) way.
QStringList PlainUniqueNames(const QStringList& header) {
    QStringList names;
    for (int k = 0; k < header.size(); ++k) {
        QString name = header.at(k).trimmed();
        // An empty name is replaced by its one-based position, so a blank second column becomes
        // F2. This happens after trimming, so a header of spaces counts as empty too.
        if (name.isEmpty()) name = QStringLiteral("F%1").arg(k + 1);
        QString unique = name;
        // The comparison is with the names already given out, generated ones included. For
        // "a,A,a_2" the second column takes A_2, so the third has to become a_2_2.
        for (int dup = 2; names.contains(unique, Qt::CaseInsensitive); ++dup)
            unique = name + QStringLiteral("_%1").arg(dup);
        names << unique;
    }
    return names;
}

TKIVOCsvDataSet Load(const QByteArray& bytes, bool header = true) {
    TKIVOCsvDataSet ds;
    ds.HasHeader = header;
    ds.LoadFromBytes(bytes, "t.csv");
    return ds;
}

// Returns an empty string when the load succeeds, so a check for some text in the message then
// fails as well.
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
    // The input mixes the line ends CRLF, LF and a lone CR, has a blank line that gives no record,
    // and ends without a line break. Rows with too few values are filled up with empty texts to
    // the width of the header.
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
    // The same text comes as UTF-8 with a byte order mark, as UTF-8 without one, and in the ANSI
    // encoding. The exact match of the first field name also shows that the mark does not end up
    // in it.
    for (const QByteArray& bytes : {QByteArray("\xEF\xBB\xBF") + text.toUtf8(), text.toUtf8(), AnsiEncode(text)}) {
        const TKIVOCsvDataSet ds = Load(bytes);
        EXPECT_EQ(ds.FieldNames(), QStringList({"名称", "地址"}));
        ASSERT_EQ(ds.RecordCount(), 1);
        EXPECT_EQ(ds.Row(0), QStringList({"张三", "北京市"}));
    }
}

TEST(KIVOCsvDataSet, HeadersMayBeMissingEmptyOrRepeated) {
    TKIVOCsvDataSet ds = Load("1,2\n3,4,5\n", false);
    // Without a header the widest row sets the number of columns: the second row has three values,
    // so F3 exists although the first row has only two.
    EXPECT_EQ(ds.FieldNames(), QStringList({"F1", "F2", "F3"}));
    EXPECT_EQ(ds.RecordCount(), 2);
    EXPECT_EQ(ds.Value(1, 2), "5");
    ds = Load("a,,A, b \n1,2,3,4\n");
    // The suffix goes on the repeated name's own spelling, so A becomes A_2, not a_2.
    EXPECT_EQ(ds.FieldNames(), QStringList({"a", "F2", "A_2", "b"}));
    EXPECT_EQ(Load("").RecordCount(), 0);

    TKIVOCsvDataSet typed;
    typed.ExtendedHeaderInfo = true;
    // Here the endings ":$80" and ":%" are taken off the names. The colon in the third header is
    // followed by ordinary text, so that name stays whole.
    typed.LoadFromBytes("NAME:$80,COUNT:%,时间:小时\n");
    EXPECT_EQ(typed.FieldNames(), QStringList({"NAME", "COUNT", "时间:小时"}));
}

TEST(KIVOCsvDataSet, RepeatedNamesAreRenamedByTheSameRuleAsEver) {
    // Generated names can collide in turn. The blank sixth column takes F6 first, so the real F6
    // after it becomes F6_2 and f6 becomes f6_3.
    EXPECT_EQ(Load("a,A,a_2,a,A_3,,F6, f6\n").FieldNames(),
              QStringList({"a", "A_2", "a_2_2", "a_3", "A_3_2", "F6", "F6_2", "f6_3"}));
    // Random headers of a few clashing names: the hashed renaming gives what comparing
    // every name with every other gave.
    const QStringList pool = {"a", "A", "a_2", "A_3", "a_2_2", "b", "", "F3", " a ", "Ä", "ä", "ä_2"};
    // The fixed seed gives the same headers on every run, so a failure can be repeated.
    QRandomGenerator random(20260101);
    for (int round = 0; round < 200; ++round) {
        QStringList header;
        const int count = 1 + int(random.bounded(40));
        for (int i = 0; i < count; ++i) header << pool.at(int(random.bounded(int(pool.size()))));
        // The names can be joined without quoting because no entry of the pool holds a comma, a
        // quote or a line break.
        const TKIVOCsvDataSet ds = Load(header.join(',').toUtf8() + "\n");
        ASSERT_EQ(ds.FieldNames(), PlainUniqueNames(header)) << header.join(',').toStdString();
    }
}

TEST(KIVOCsvDataSet, AMillionColumnsAreNamedInLinearTime) {
    // The header check used to compare every name with all before it: a million columns
    // did not end in two minutes. Half the names here are one name repeated, which the
    // renaming must not walk through again for every repetition.
    constexpr int kColumns = 1000000;
    QByteArray bytes;
    bytes.reserve(12 * kColumns);
    for (int i = 0; i < kColumns; ++i) {
        if (i > 0) bytes += ',';
        bytes += i % 2 == 0 ? "c" + QByteArray::number(i) : QByteArray("dup");
    }
    bytes += "\n1,2,3\n";
    // The clock starts once the input is built, so the limit covers the load alone.
    QElapsedTimer timer;
    timer.start();
    const TKIVOCsvDataSet ds = Load(bytes);
    EXPECT_LT(timer.elapsed(), 30000) << "the header of a million columns took " << timer.elapsed() << " ms";
    ASSERT_EQ(ds.FieldCount(), kColumns);
    EXPECT_EQ(ds.FieldNames().at(0), "c0");
    EXPECT_EQ(ds.FieldNames().at(1), "dup");
    EXPECT_EQ(ds.FieldNames().at(3), "dup_2");
    // Every odd column is "dup". The first keeps its name and the k-th becomes dup_k, so the last
    // column, the 500000th of them, is dup_500000. By the same count DUP_7 is the seventh odd
    // index, 13, found in spite of its case.
    EXPECT_EQ(ds.FieldNames().at(kColumns - 1), QStringLiteral("dup_%1").arg(kColumns / 2));
    EXPECT_EQ(ds.FieldIndex("DUP_7"), 13);
    EXPECT_EQ(ds.Row(0).mid(0, 4), QStringList({"1", "2", "3", ""}));
}

TEST(KIVOCsvDataSet, BrokenQuotingIsToleratedWhereItCanBeReadAndRefusedWhereNot) {
    // A quote inside an unquoted value is an ordinary character, and text after a closing quote is
    // joined to the value, so "q"z reads as qz.
    TKIVOCsvDataSet ds = Load("a,b\nx\"y,\"q\"z\n");
    EXPECT_EQ(ds.Row(0), QStringList({"x\"y", "qz"}));
    const QString message = OpenFailure("a,b\n1,2\n3,\"never closed\n4,5\n");
    EXPECT_TRUE(message.contains("t.csv")) << message.toStdString();
    EXPECT_TRUE(message.contains("第 3 行")) << message.toStdString();
}

TEST(KIVOCsvDataSet, BackslashQuotingKeepsPaths) {
    TKIVOCsvDataSet ds;
    ds.EnquoteBackslash = true;
    // In this mode a backslash escapes only a quote or another backslash. Before other characters,
    // as in C:\dir, it is kept, so plain Windows paths survive.
    ds.LoadFromBytes("path,text\n\"C:\\dir\\file.xls\",\"a\\\"b\\\\c\"\n");
    EXPECT_EQ(ds.Row(0), QStringList({"C:\\dir\\file.xls", "a\"b\\c"}));
}

TEST(KIVOCsvDataSet, WrittenFilesReadBackUnchanged) {
    // The values cover what could be lost in writing: separators, quotes, line breaks, outer
    // spaces, non-ASCII text, and a backslash directly before a quote, which the two quoting modes
    // treat differently.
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
            // The reader needs the same quoting mode as the writer, while the encoding is not
            // passed on and has to be recognised from the bytes.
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
    // Twice the limit of 1024 bytes set below, so the size check refuses the file.
    ASSERT_TRUE(kivo_test::WriteFileBytes(big, QByteArray(2048, 'x')));
    ds.FileName = big;
    ds.MaxFileBytes = 1024;
    try {
        ds.Open();
        FAIL();
    } catch (const ECsvDataSetError& e) {
        EXPECT_TRUE(e.Message().contains("过大"));
    }

    // The factory returns a dataset with these four options on. ReadOnly makes AppendRow throw,
    // and FreeCsvDataSet also clears the caller's handle.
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
    // The generated bytes are released before the file is loaded, so both copies need not be in
    // memory together.
    bytes.clear();
    TKIVOCsvDataSet ds;
    ds.FileName = path;
    ds.Open();
    ASSERT_EQ(ds.RecordCount(), 1000000);
    EXPECT_EQ(ds.Row(999999), QStringList({"999999", "item" + QString::number(999999 % 97), "1.5"}));
    int n = 0;
    // Walking the cursor to Eof checks that it visits as many records as RecordCount reports.
    for (ds.First(); !ds.Eof(); ds.Next()) ++n;
    EXPECT_EQ(n, 1000000);
}
