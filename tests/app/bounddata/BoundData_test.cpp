// Opening the bound data of a template from its source definition: a workbook sheet,
// a CSV file and an ODBC table read into rows behind the check column; missing files,
// missing sheets and unreadable sources as diagnostic lines; damaged CSV files, cut
// workbooks and broken databases named with what failed where; and the row commands.
#include "app/bounddata/BoundDataSource.h"
#include "app/bounddata/BoundRows.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridExportTable.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include "support/TestSupport.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class BoundDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        folder_ = kivo_test::NewFolder("bound");
        ASSERT_NO_THROW(OpenFireBirdDb(folder_ + "/KIVO_DATA3.FDB"));
    }
    void TearDown() override { CloseFireBirdDb(); }

    QString Source(const QString& value, int kind) {
        QString id;
        EXPECT_EQ(AddDataBind("源", value, kind, &id), TDataBindResult::Done);
        return id;
    }
    QString Csv(const QByteArray& bytes) {
        const QString file = folder_ + "/orders.csv";
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
    static QStringList Column(const TOrvoDataSet& data, int field) {
        QStringList values;
        for (int r = 0; r < data.VisibleRecordCount(); ++r) values << data.TextAt(r, field);
        return values;
    }

    QString folder_;
};

TEST_F(BoundDataTest, SheetAndCsvRowsComeCheckedBehindTheCheckColumn) {
    GridExportTable table;
    table.titles = {"单号", "收件人"};
    table.rows = {{"A1", "王"}, {"A2", "李"}, {"A3", ""}};
    const QString book = folder_ + "/orders.xls";
    ASSERT_TRUE(WriteGridBiffFile(table, book).written);
    const QStringList sheets = ListOutsideTables(dbtExcel, book);
    ASSERT_FALSE(sheets.isEmpty());

    const TBoundOpening sheet = OpenBoundSource(Source(book, dbtExcel), sheets.front().toLower());
    ASSERT_TRUE(sheet.Data) << sheet.MemoLines.join("\n").toStdString();
    ASSERT_TRUE(sheet.Data->Active()) << sheet.MemoLines.join("\n").toStdString();
    EXPECT_EQ(sheet.Data->Field(0).FieldName(), "Boprint");
    EXPECT_EQ(sheet.Data->Field(1).FieldName(), "单号");
    EXPECT_EQ(Column(*sheet.Data, 2), QStringList({"王", "李", ""}));
    EXPECT_EQ(CheckedRows(*sheet.Data), QList<int>({0, 1, 2}));
    EXPECT_TRUE(sheet.ShowReplace);
    EXPECT_EQ(sheet.ReplaceCaption, "替换Excel文件");
    EXPECT_EQ(sheet.ReplaceHint, "当前绑定文件位置: \r\n" + book);
    EXPECT_TRUE(sheet.MemoLines.isEmpty());

    const QString csv = Csv("单号,收件人\r\nB1,\"张, 三\"\r\nB2,赵\r\n");
    const TBoundOpening rows = OpenBoundSource(Source(csv, dbtCsv), "whatever");
    ASSERT_TRUE(rows.Data && rows.Data->Active()) << rows.MemoLines.join("\n").toStdString();
    EXPECT_EQ(Column(*rows.Data, 2), QStringList({"张, 三", "赵"}));
    EXPECT_EQ(rows.ReplaceCaption, "替换CSV文件");
}

TEST_F(BoundDataTest, WhatCannotBeOpenedEndsAsDiagnosticLines) {
    // No bound source: nothing is attempted.
    EXPECT_FALSE(OpenBoundSource("", "SHEET1$").Attempted);
    EXPECT_FALSE(OpenBoundSource("  ", "").Attempted);

    // A file moved away.
    const QString gone = folder_ + "/moved.xls";
    const TBoundOpening missing = OpenBoundSource(Source(gone, dbtExcel), "SHEET1$");
    EXPECT_TRUE(missing.Attempted);
    EXPECT_FALSE(missing.Data);
    EXPECT_EQ(missing.MemoLines,
              QStringList({"打开模板数据绑定中设置的Excel文件错误:", "Excel文件:[" + gone + "]", "不存在 "}));
    // A source id without a row reads as an Excel source with no path.
    const TBoundOpening noRow = OpenBoundSource("NO-SUCH-SOURCE", "SHEET1$");
    EXPECT_EQ(noRow.MemoLines.value(1), "Excel文件:[]");

    // A workbook without the bound sheet opens and reads nothing.
    GridExportTable table;
    table.titles = {"A"};
    table.rows = {{"1"}};
    const QString book = folder_ + "/other.xls";
    ASSERT_TRUE(WriteGridBiffFile(table, book).written);
    const TBoundOpening noSheet = OpenBoundSource(Source(book, dbtExcel), "NOSUCHSHEET$");
    ASSERT_TRUE(noSheet.Data);
    EXPECT_FALSE(noSheet.Data->Active());
    EXPECT_TRUE(noSheet.MemoLines.isEmpty());

    // A file that is no workbook.
    const QString junk = folder_ + "/junk.xls";
    QFile f(junk);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a workbook at all");
    f.close();
    const TBoundOpening bad = OpenBoundSource(Source(junk, dbtExcel), "SHEET1$");
    ASSERT_GE(bad.MemoLines.size(), 4);
    EXPECT_EQ(bad.MemoLines[2], "工作区:SHEET1$");
    EXPECT_TRUE(bad.MemoLines[3].startsWith("错误明细:"));

    // A connection that cannot be opened names itself without its password.
    const TBoundOpening odbc = OpenBoundSource(Source("Driver={No Such};PWD=geheim", dbtConnection), "T");
    ASSERT_EQ(odbc.MemoLines.size(), 3);
    EXPECT_EQ(odbc.MemoLines[0], "打开模板数据绑定中设置的数据库连接错误:");
    EXPECT_EQ(odbc.MemoLines[1], "表:T");
    EXPECT_FALSE(odbc.MemoLines[2].contains("geheim"));
}

TEST_F(BoundDataTest, OdbcTableIsReadThroughTheDriverManager) {
    const QString file = folder_ + "/shop.db";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "bound-fixture");
        db.setDatabaseName("Driver={SQLite3};Database=" + file + ";");
        if (!db.open()) {
            QSqlDatabase::removeDatabase("bound-fixture");
            GTEST_SKIP() << "no SQLite3 ODBC driver (Debian package libsqliteodbc)";
        }
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table Orders (No varchar(10), Name varchar(10))"));
        ASSERT_TRUE(q.exec("insert into Orders values ('C1', '孙')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("bound-fixture");
    const TBoundOpening opened = OpenBoundSource(Source("Driver={SQLite3};Database=" + file, dbtConnection), "orders");
    ASSERT_TRUE(opened.Data && opened.Data->Active()) << opened.MemoLines.join("\n").toStdString();
    EXPECT_EQ(Column(*opened.Data, 2), QStringList({"孙"}));
    EXPECT_FALSE(opened.ShowReplace);
}

TEST_F(BoundDataTest, BadCsvAndCutWorkbooksNameWhatFailedAndWhere) {
    // A half-written workbook: the first part of a sheet's records, the rest missing.
    GridExportTable table;
    table.titles = {"单号", "收件人"};
    for (int r = 0; r < 200; ++r) table.rows << QStringList{QString::number(r), "王"};
    const QString whole = folder_ + "/whole.xls";
    ASSERT_TRUE(WriteGridBiffFile(table, whole).written);
    const QByteArray book = kivo_test::ReadFileBytes(whole);

    struct Case {
        const char* name;
        QString file;
        QByteArray bytes;
        bool opens;
        QStringList lines;  // memo lines expected after the file's own line
    } cases[] = {
        {"quote left open",
         "open.csv",
         "单号,收件人\r\nA1,王\r\nA2,\"李\r\nA3,赵\r\n",
         false,
         {"工作区:whatever", "错误明细:无法读取CSV文件: 第 3 行开始的带引号字段没有结束",
          "读入 1 行后出错, 数据不完整, 没有打开"}},
        // An unquoted comma in an address would put the phone under the wrong caption.
        {"row wider than the header",
         "wide.csv",
         "单号,收件人,电话\r\nA1,王,138\r\nA2,上海市,浦东,139\r\n",
         false,
         {"工作区:whatever",
          "错误明细:第 3 行的值比标题行的 3 列多: 多出的值没有列可放, 该行的值可能错了列 "
          "(值中的分隔符要放在双引号里)"}},
        {"rows narrower than the header",
         "short.csv",
         "单号,收件人,电话\r\nA1,王\r\nA2\r\nA3,赵,139\r\n",
         true,
         {"第 2、3 行的值少于标题行的 3 列, 缺少的值为空"}},
        {"data after ten empty lines",
         "gap.csv",
         "单号,收件人\r\nA1,王\r\n" + QByteArray(10, '\n') + "A2,李\r\n",
         false,
         {"工作区:whatever", "错误明细:第 13 行起的数据没有读入: 它前面连续 10 个空行结束了读取, 请删去这些空行"}},
        {"cut workbook",
         "cut.xls",
         book.left(book.size() / 2),
         false,
         {"工作区:cut$", "错误明细:工作表数据不完整, 文件可能已损坏"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = folder_ + "/" + c.file;
        kivo_test::WriteFileBytes(file, c.bytes);
        const bool csv = c.file.endsWith(".csv");
        // A bare BIFF workbook's one sheet is named after the file.
        const TBoundOpening o = OpenBoundSource(Source(file, csv ? dbtCsv : dbtExcel), csv ? "whatever" : "cut$");
        ASSERT_TRUE(o.Data);
        EXPECT_EQ(o.Data->Active(), c.opens);
        const QString fileLine = (csv ? "CSV文件:[" : "Excel文件:[") + file + "]";
        const qsizetype at = o.MemoLines.indexOf(fileLine);
        ASSERT_GE(at, 0) << o.MemoLines.join("\n").toStdString();
        EXPECT_EQ(o.MemoLines.mid(at + 1, c.lines.size()), c.lines) << o.MemoLines.join("\n").toStdString();
        if (c.opens) {
            EXPECT_EQ(Column(*o.Data, 3), QStringList({"", "", "139"}));
            EXPECT_EQ(CheckedRows(*o.Data), QList<int>({0, 1, 2}));
        }
    }
    // The cut workbook read some rows before it broke; they are not offered as the table.
    const TBoundOpening cut = OpenBoundSource(Source(folder_ + "/cut.xls", dbtExcel), "cut$");
    EXPECT_TRUE(cut.MemoLines.filter("数据不完整, 没有打开").size() == 1) << cut.MemoLines.join("\n").toStdString();
}

TEST_F(BoundDataTest, OdbcSourceThatBreaksIsAFailureNotAnEmptyTable) {
    const QString file = folder_ + "/shop.db";
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "broken-fixture");
        db.setDatabaseName("Driver={SQLite3};Database=" + file + ";");
        if (!db.open()) {
            QSqlDatabase::removeDatabase("broken-fixture");
            GTEST_SKIP() << "no SQLite3 ODBC driver (Debian package libsqliteodbc)";
        }
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table Orders (No varchar(10), Name varchar(10))"));
        ASSERT_TRUE(q.exec("insert into Orders values ('C1', '孙')"));
        db.close();
    }
    QSqlDatabase::removeDatabase("broken-fixture");
    const QString source = Source("Driver={SQLite3};Database=" + file, dbtConnection);
    ASSERT_TRUE(OpenBoundSource(source, "orders").Data->Active());

    struct Case {
        const char* name;
        QByteArray bytes;  // null: the file is removed
        QString detail;
    } cases[] = {// The driver lists no tables of a damaged file, and makes a new empty
                 // database in place of a removed one.
                 {"damaged", QByteArray(4096, 'x'), "错误明细:数据库连接中没有表 orders"},
                 {"removed", QByteArray(), "错误明细:数据库连接中没有表 orders"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(file);
        if (!c.bytes.isNull()) kivo_test::WriteFileBytes(file, c.bytes);
        const TBoundOpening o = OpenBoundSource(source, "orders");
        ASSERT_TRUE(o.Data);
        EXPECT_FALSE(o.Data->Active());
        ASSERT_EQ(o.MemoLines.size(), 3) << o.MemoLines.join("\n").toStdString();
        EXPECT_EQ(o.MemoLines[0], "打开模板数据绑定中设置的数据库连接错误:");
        EXPECT_EQ(o.MemoLines[1], "表:orders");
        EXPECT_TRUE(o.MemoLines[2].startsWith(c.detail)) << o.MemoLines[2].toStdString();
    }
}

TEST(BoundRows, CheckCommandsAndFindKeepTheCurrentRow) {
    TOrvoDataSet data;
    data.SetFieldDefs({{"Boprint", ftInteger, 0}, {"NAME", ftWideString, 20}});
    data.Open();
    for (const char* name : {"Wang", "  ", "li ming", "Zhao"}) data.AppendRow({1, QString::fromUtf8(name)});
    int scrolls = 0;
    data.AfterScroll = [&](TCustomOrvoMemoryData&) { ++scrolls; };
    data.SetRecNo(3);
    scrolls = 0;

    ClearAllRows(data);
    EXPECT_TRUE(CheckedRows(data).isEmpty());
    EXPECT_EQ(data.RecNo(), 3);
    EXPECT_EQ(scrolls, 1);  // only the return to the remembered row is heard
    ToggleRowChecked(data);
    EXPECT_EQ(CheckedRows(data), QList<int>({2}));
    EXPECT_TRUE(IsRowChecked(data, 2));
    SelectAllRows(data);
    EXPECT_EQ(CheckedRows(data), QList<int>({0, 1, 2, 3}));

    struct Case {
        QString text;
        bool found;
        int recNo;
    } cases[] = {{"MING", true, 3}, {" zhao ", true, 4}, {"", true, 2}, {"nobody", false, 2}};
    for (const Case& c : cases) {
        EXPECT_EQ(FindBoundRow(data, "name", c.text), c.found) << c.text.toStdString();
        EXPECT_EQ(data.RecNo(), c.recNo) << c.text.toStdString();
    }
    EXPECT_FALSE(FindBoundRow(data, "NOSUCH", "x"));
}

}  // namespace
