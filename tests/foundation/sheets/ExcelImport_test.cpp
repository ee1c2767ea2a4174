/*
 * Follows a sheet from its file to the text rows of an import. The requested sheet name is
 * adjusted first, then cells are turned into text, and a failure is reported together with the
 * file and the adjusted name. Rows read before a failure are kept beside the error, so a caller
 * can receive both.
 */
#include "foundation/sheets/ExcelImport.h"

#include "SheetTestFiles.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

TEST(ExcelImport, SheetNameAdjustment) {
    // One enclosing pair of quotes goes, then one trailing dollar sign: "$$" leaves "$", and a
    // lone quote is no pair and stays. For a CSV file the requested name is ignored and the file
    // name up to its last dot is used, so a.b.csv gives "a.b".
    const struct {
        const char* file;
        const char* sheet;
        const char* opened;
    } cases[] = {
        {"/d/book.xlsx", "'Sheet1$'", "Sheet1"},
        {"/d/book.xlsx", "Sheet1$", "Sheet1"},
        {"/d/book.xls", "'库存 表$'", "库存 表"},
        {"/d/book.xls", "Sheet1", "Sheet1"},
        {"/d/book.xls", "'", "'"},
        {"/d/book.xls", "$$", "$"},
        {"/d/货品.CSV", "Sheet1$", "货品"},
        {"/d/a.b.csv", "", "a.b"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ImportSheetName(QString::fromUtf8(c.file), QString::fromUtf8(c.sheet)), QString::fromUtf8(c.opened))
            << c.file << " " << c.sheet;
}

TEST(ExcelImport, CellTextsAfterTheCodePageRoundTrip) {
    EXPECT_EQ(SheetImportText(QVariant(1234567.125)), "1234567.125");
    EXPECT_EQ(SheetImportText(QVariant(QDateTime(QDate(2015, 6, 27), QTime(13, 45, 30), Qt::UTC))),
              "2015-06-27 13:45:30");
    // The emoji must survive, which a code page limited to two-byte characters could not manage.
    EXPECT_EQ(SheetImportText(QVariant(QStringLiteral("中文 €😀"))), QStringLiteral("中文 €😀"));
    // A lone surrogate cannot be held: it goes, a question mark the cell held stays.
    const QString lone = QStringLiteral("a?") + QChar(0xD800) + QStringLiteral("b");
    EXPECT_EQ(SheetImportText(QVariant(lone)), "a?b");
}

TEST(ExcelImport, RecordsAsTextAndTheErrorBoxText) {
    const QString folder = kivo_test::NewFolder("import");
    const QString csv = folder + "/货品.csv";
    ASSERT_TRUE(kivo_test::WriteFileBytes(csv, "A,B,A,C\r\n1,2.50,x,c1\r\n,,,\r\n007,,,\r\n"));
    const SheetImport ok = ImportExcelSheetTable(csv, "whatever$");
    EXPECT_TRUE(ok.error.isEmpty()) << ok.error.toStdString();
    EXPECT_EQ(ok.fieldNames, QStringList({"A", "B", "C"}));
    // The second column A is dropped with its value "x", the row of bare commas is skipped, and
    // "007" keeps its zeros because CSV values stay text.
    EXPECT_EQ(ok.rows, QList<QStringList>({{"1", "2.50", "c1"}, {"007", "", ""}}));

    // A3 asks for shared string 9 in a workbook that has none, so reading stops there with row 2
    // already taken.
    const QByteArray sheet =
        "<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>N</t></is></c></row>"
        "<row r=\"2\"><c r=\"A2\"><v>3</v></c></row><row r=\"3\"><c r=\"A3\" t=\"s\"><v>9</v></c></row>";
    const QString xlsx = folder + "/book.xlsx";
    ASSERT_TRUE(kivo_test::WriteFileBytes(xlsx, sheet_test::MinimalXlsx(sheet)));
    const SheetImport failed = ImportExcelSheetTable(xlsx, "'Sheet1$'");
    EXPECT_EQ(failed.rows, QList<QStringList>({{"3"}}));
    EXPECT_TRUE(failed.error.startsWith(QStringLiteral("工作簿的共享字符串索引无效"))) << failed.error.toStdString();
    EXPECT_TRUE(failed.error.endsWith("\r\n文件:" + xlsx + "\r\n工作区:Sheet1")) << failed.error.toStdString();

    const SheetImport missing = ImportExcelSheetTable(folder + "/none.xlsx", "Sheet1$");
    EXPECT_EQ(missing.error, "文件不存在: " + folder + "/none.xlsx\r\n文件:" + folder + "/none.xlsx\r\n工作区:Sheet1");
}
