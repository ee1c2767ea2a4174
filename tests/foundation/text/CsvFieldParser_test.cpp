// The one CSV field parser, and the two readers built on it (the CSV dataset and the CSV
// worksheet reader) reading the same texts alike.
#include "foundation/text/CsvFieldParser.h"
#include "foundation/dataset/KIVOCsvDataSet.h"
#include "foundation/sheets/CsvSheetReader.h"
#include "foundation/sheets/SheetTableBuilder.h"

#include <gtest/gtest.h>

namespace {

using Step = CsvFieldParser::Step;

// The parser's steps over text, each field after its step's letter: F field, L last
// field, B blank line, E end, U unclosed quote (with the line).
QStringList Steps(const QString& text, QChar separator = ',', bool backslash = false) {
    CsvFieldParser parser(text, separator, backslash);
    QStringList out;
    QString field;
    for (int guard = 0; guard < 1000; ++guard) {
        switch (parser.next(&field)) {
        case Step::Field: out << "F:" + field; break;
        case Step::LastField: out << "L:" + field; break;
        case Step::BlankLine: out << "B"; break;
        case Step::End: out << "E"; return out;
        case Step::UnclosedQuote: out << QStringLiteral("U%1").arg(parser.errorLine()); return out;
        }
    }
    return out;
}

// What each reader makes of a text whose first line names the fields: the names and
// the rows as texts, or the error.
struct Read {
    QStringList names;
    QList<QStringList> rows;
    QString error;
};

Read ByDataSet(const QByteArray& bytes) {
    Read out;
    TKIVOCsvDataSet ds;
    try {
        ds.LoadFromBytes(bytes, "same.csv");
    } catch (const ECsvDataSetError& e) {
        out.error = e.Message();
        return out;
    }
    out.names = ds.FieldNames();
    for (int r = 0; r < ds.RecordCount(); ++r) out.rows << ds.Row(r);
    return out;
}

Read BySheetReader(const QByteArray& bytes) {
    Read out;
    QString error;
    const QString text = DecodeCsvText(bytes, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    SheetTableBuilder builder;
    ReadCsvText(text, builder);
    const SheetReadResult result = builder.take();
    out.error = result.error;
    if (!result.ok()) return out;
    out.names = result.table.fieldNames;
    for (const QList<QVariant>& row : result.table.rows) {
        QStringList texts;
        for (const QVariant& v : row) texts << v.toString();
        out.rows << texts;
    }
    return out;
}

}  // namespace

TEST(CsvFieldParser, FieldsRecordsAndLines) {
    EXPECT_EQ(Steps(""), QStringList({"E"}));
    EXPECT_EQ(Steps("a,b\r\n\r\nc"), QStringList({"F:a", "L:b", "B", "L:c", "E"}));
    EXPECT_EQ(Steps("a,\n,"), QStringList({"F:a", "L:", "F:", "L:", "E"}));
    EXPECT_EQ(Steps("\"x,\"\"y\"\"\r\nz\"tail,\"\"\r"), QStringList({"F:x,\"y\"\r\nztail", "L:", "E"}));
    EXPECT_EQ(Steps("a\"b,\"c\"\"\"\n"), QStringList({"F:a\"b", "L:c\"", "E"}));
    EXPECT_EQ(Steps("a\tb,c", '\t'), QStringList({"F:a", "L:b,c", "E"}));
    // Backslash escapes: \" and \\ only; any other backslash is kept.
    EXPECT_EQ(Steps("\"C:\\dir\\\"q\\\\\"", ',', true), QStringList({"L:C:\\dir\"q\\", "E"}));
    EXPECT_EQ(Steps("\"a\\\"b\"", ',', false), QStringList({"L:a\\b\"", "E"}));
}

TEST(CsvFieldParser, AQuoteLeftOpenIsRefusedWithTheLineItBeganOn) {
    EXPECT_EQ(Steps("a\n\"open"), QStringList({"L:a", "U2"}));
    // CR LF, LF and a lone CR each end one line, inside quotes as well.
    EXPECT_EQ(Steps("\"1\r\n2\n3\r4\"\r\n\n\r,\"x"), QStringList({"L:1\r\n2\n3\r4", "B", "B", "F:", "U7"}));
    EXPECT_EQ(Steps("\"\"\"").last(), "U1");
    // Every call after the refusal answers the same.
    CsvFieldParser parser(u"\"x", ',');
    QString field;
    EXPECT_EQ(parser.next(&field), Step::UnclosedQuote);
    EXPECT_EQ(parser.next(&field), Step::UnclosedQuote);
    EXPECT_EQ(parser.errorLine(), 1);
    EXPECT_EQ(CsvUnclosedQuoteText(3), QStringLiteral("第 3 行开始的带引号字段没有结束"));
}

TEST(CsvFieldParser, TheDataSetAndTheSheetReaderReadAlike) {
    const QByteArray texts[] = {
        "A,B,C\r\n\"a,b\",1,\"say \"\"hi\"\"\"\r\n\"two\r\nlines\",x,\nx\ry,2,3\n\nlast,3,\"\"",
        "A,B\nx\"y,\"q\"z\n",
        "A,B\n1,",
        "名称,地址\r\n\"张三\",\"北京市\r\n海淀区\"\r\n",
        "A,B\n1,2\n3,\"never closed\n4,5\n",
        "A,B\n\"x\r\ny\",1\r\"open",
    };
    for (const QByteArray& bytes : texts) {
        SCOPED_TRACE(bytes.toStdString());
        const Read a = ByDataSet(bytes);
        const Read b = BySheetReader(bytes);
        EXPECT_EQ(a.names, b.names);
        EXPECT_EQ(a.rows, b.rows);
        // Both refuse the same texts, naming the same line.
        EXPECT_EQ(a.error.isEmpty(), b.error.isEmpty()) << a.error.toStdString() << " / " << b.error.toStdString();
        const qsizetype at = a.error.indexOf(QStringLiteral("第 "));
        if (at >= 0) {
            EXPECT_TRUE(b.error.endsWith(a.error.mid(at))) << b.error.toStdString();
        }
    }
}
