// Files that are missing, not workbooks, damaged, hostile or too large: a clear message,
// the rows read until then, bounded memory.
#include "foundation/sheets/SheetReader.h"
#include "foundation/sheets/XlsxReader.h"

#include "SheetTestFiles.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

QString Fixture(const QString& name) {
    return QStringLiteral(KIVO_SOURCE_DIR) + "/tests/foundation/sheets/fixtures/" + name;
}

QString Write(const QString& name, const QByteArray& bytes) {
    const QString path = kivo_test::NewFolder("bad") + "/" + name;
    kivo_test::WriteFileBytes(path, bytes);
    return path;
}

QByteArray Row(int r, const QByteArray& cells) {
    return "<row r=\"" + QByteArray::number(r) + "\">" + cells + "</row>";
}
QByteArray Inline(const QByteArray& ref, const QByteArray& text) {
    return "<c r=\"" + ref + "\" t=\"inlineStr\"><is><t>" + text + "</t></is></c>";
}
QByteArray Num(const QByteArray& ref, const QByteArray& v) { return "<c r=\"" + ref + "\"><v>" + v + "</v></c>"; }

#define EXPECT_MESSAGE(result, fragment) \
    EXPECT_TRUE((result).error.contains(QStringLiteral(fragment))) << (result).error.toStdString()

}  // namespace

TEST(SheetBadInput, MissingOrUnreadableFilesSaySo) {
    const SheetReadResult missing = ReadSheetTable("/no/such/book.xlsx", "Sheet1");
    EXPECT_MESSAGE(missing, "文件不存在: /no/such/book.xlsx");
    QString error;
    EXPECT_TRUE(ListSheetNames("/no/such/book.xls", &error).isEmpty());
    EXPECT_TRUE(error.startsWith(QStringLiteral("文件不存在"))) << error.toStdString();
    EXPECT_MESSAGE(ReadSheetTable(kivo_test::NewFolder("dir.xlsx"), "Sheet1"), "无法读取文件");
}

TEST(SheetBadInput, FilesThatAreNoWorkbooks) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"text.xlsx", "just some text", "不是Excel工作簿"},
        {"empty.xls", "", "不是Excel工作簿"},
        {"zip.xlsx", "PK\x03\x04 truncated zip", "压缩包结构损坏"},
        {"other.xlsx", sheet_test::MakeZip({{"readme.txt", "hello"}}), "没有工作簿部件"},
        {"cut.xls", kivo_test::ReadFileBytes(Fixture("workbook.xls")).left(3000), ".xls"},
    };
    for (const auto& c : cases) {
        const QString path = Write(c.name, c.bytes);
        const SheetReadResult r = ReadSheetTable(path, "Sheet1");
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.error.toStdString();
        QString error;
        EXPECT_TRUE(ListSheetNames(path, &error).isEmpty()) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
    }
}

TEST(SheetBadInput, BrokenXmlAndCutSheetsKeepTheRowsBefore) {
    const QByteArray header = Row(1, Inline("A1", "N"));
    const QByteArray cut = sheet_test::MakeZip(
        {{"xl/workbook.xml",
          "<workbook xmlns:r=\"urn:r\"><sheets><sheet name=\"S\" r:id=\"rId1\"/></sheets>"
          "</workbook>"},
         {"xl/_rels/workbook.xml.rels",
          "<Relationships><Relationship Id=\"rId1\" Type=\"x/worksheet\" Target=\"s.xml\"/></Relationships>"},
         {"xl/s.xml", "<worksheet><sheetData>" + header + Row(2, Num("A2", "1")) + "<row r=\"3\"><c"}});
    const SheetReadResult r = ReadXlsxSheetTable(cut, "S");
    EXPECT_MESSAGE(r, "数据不完整");
    EXPECT_EQ(r.table.rows.size(), 1);

    const SheetReadResult broken = ReadXlsxSheetTable(
        sheet_test::MinimalXlsx(header + Row(2, Num("A2", "1")) + "<row r=\"3\"></wrong>"), "Sheet1");
    EXPECT_MESSAGE(broken, "不是有效的XML");
    EXPECT_EQ(broken.table.rows.size(), 1);

    QString error;
    const QByteArray badBook = sheet_test::MakeZip({{"xl/workbook.xml", "<workbook><sheets><sheet"}});
    EXPECT_TRUE(ListXlsxSheets(badBook, &error).isEmpty());
    EXPECT_TRUE(error.contains("xl/workbook.xml")) << error.toStdString();
}

TEST(SheetBadInput, SharedStringIndexOutOfRange) {
    const QByteArray items = "<si><t>N</t></si><si><t>ok</t></si>";
    const QByteArray sheet = Row(1, "<c r=\"A1\" t=\"s\"><v>0</v></c>") + Row(2, "<c r=\"A2\" t=\"s\"><v>1</v></c>") +
                             Row(3, "<c r=\"A3\" t=\"s\"><v>2</v></c>") + Row(4, "<c r=\"A4\" t=\"s\"><v>-1</v></c>");
    const SheetReadResult r = ReadXlsxSheetTable(sheet_test::MinimalXlsx(sheet, items), "Sheet1");
    EXPECT_MESSAGE(r, "共享字符串索引无效");
    ASSERT_EQ(r.table.rows.size(), 1);
    EXPECT_EQ(r.table.rows[0][0], QVariant("ok"));
    // No shared-string part at all.
    EXPECT_MESSAGE(ReadXlsxSheetTable(sheet_test::MinimalXlsx(Row(1, "<c r=\"A1\" t=\"s\"><v>0</v></c>")), "Sheet1"),
                   "共享字符串索引无效");
}

TEST(SheetBadInput, ZipBombIsRefused) {
    // 40 MiB of blanks inside the sheet deflate about a thousandfold.
    const QByteArray bomb = sheet_test::MinimalXlsx(Row(1, Inline("A1", "N")) + QByteArray(40 << 20, ' '));
    ASSERT_LT(bomb.size(), 1 << 20);
    EXPECT_MESSAGE(ReadXlsxSheetTable(bomb, "Sheet1"), "解压后太大");

    SheetReadLimits limits;
    limits.maxPartBytes = 1000;  // the shared strings are held whole: bounded by their own limit
    QByteArray items;
    for (int i = 0; i < 100; ++i) items += "<si><t>string " + QByteArray::number(i) + "</t></si>";
    const SheetReadResult r = ReadXlsxSheetTable(
        sheet_test::MinimalXlsx(Row(1, "<c r=\"A1\" t=\"s\"><v>0</v></c>"), items), "Sheet1", limits);
    EXPECT_MESSAGE(r, "sharedStrings.xml 解压后太大");
}

TEST(SheetBadInput, FullHeightAndFullWidthSheetsStayBounded) {
    // Every one of the 1,048,576 rows holds data: the cell limit ends reading with a message.
    QByteArray rows;
    rows.reserve(48 << 20);
    rows += Row(1, Inline("A1", "N"));
    char line[64];
    for (int r = 2; r <= 1048577; ++r)
        rows.append(line, std::snprintf(line, sizeof line, "<row r=\"%d\"><c r=\"A%d\"><v>%d</v></c></row>", r, r, r));
    SheetReadLimits limits;
    limits.maxCells = 20000;
    const QByteArray xlsx = sheet_test::MinimalXlsx(rows, {}, {}, 1);
    const SheetReadResult tall = ReadXlsxSheetTable(xlsx, "Sheet1", limits);
    EXPECT_MESSAGE(tall, "超过20000个单元格");
    EXPECT_EQ(tall.table.rows.size(), 20000);

    // All 16,384 columns: the fields come from the first 64 of them.
    QByteArray header, data;
    for (int c = 1; c <= 16384; ++c) {
        QByteArray ref;
        for (int n = c; n > 0; n = (n - 1) / 26) ref.prepend(char('A' + (n - 1) % 26));
        header += Inline(ref + "1", "F" + QByteArray::number(c));
        data += Num(ref + "2", QByteArray::number(c));
    }
    ASSERT_TRUE(header.contains("r=\"XFD1\""));
    const SheetReadResult wide = ReadXlsxSheetTable(sheet_test::MinimalXlsx(Row(1, header) + Row(2, data)), "Sheet1");
    ASSERT_TRUE(wide.ok()) << wide.error.toStdString();
    EXPECT_EQ(wide.table.fieldNames.size(), 64);
    EXPECT_EQ(wide.table.rows.value(0).value(63), QVariant(64.0));

    // Past the last column, or no position at all.
    for (const QByteArray& ref : {QByteArray("XFE2"), QByteArray("AAAA2"), QByteArray("12")}) {
        const SheetReadResult r =
            ReadXlsxSheetTable(sheet_test::MinimalXlsx(Row(1, Inline("A1", "N")) + Row(2, Num(ref, "1"))), "Sheet1");
        EXPECT_MESSAGE(r, "单元格位置无效");
    }
    EXPECT_MESSAGE(ReadXlsxSheetTable(sheet_test::MinimalXlsx("<row r=\"x\"/>"), "Sheet1"), "行号无效");
}

TEST(SheetBadInput, PasswordProtectedWorkbooks) {
    const QByteArray xls = kivo_test::ReadFileBytes(Fixture("workbook.xls"));
    ASSERT_FALSE(xls.isEmpty());

    // An encrypted .xlsx is an OLE container with an "EncryptedPackage" stream: rename
    // the fixture's "Workbook" stream to look like one.
    QByteArray package = xls;
    const QByteArray workbookName("W\0o\0r\0k\0b\0o\0o\0k\0", 16);
    const qsizetype entry = package.indexOf(workbookName);
    ASSERT_GT(entry, 0);
    package.replace(entry, 32, QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32));
    package[entry + 64] = 34;
    const SheetReadResult encrypted = ReadSheetTable(Write("secret.xlsx", package), "Sheet1");
    EXPECT_MESSAGE(encrypted, "密码保护");

    // An .xls whose workbook starts with a FILEPASS record: the fixture's interface
    // records after BOF make room for one.
    QByteArray obfuscated = xls;
    const QByteArray interfaceRecords("\xE1\x00\x02\x00\xB0\x04\xC1\x00\x02\x00\x00\x00\xE2\x00\x00\x00", 16);
    const qsizetype at = obfuscated.indexOf(interfaceRecords);
    ASSERT_GT(at, 0);
    obfuscated.replace(at, 16, QByteArray("\x2F\x00\x06\x00\x00\x00\x34\x12\x78\x56\xC1\x00\x02\x00\x00\x00", 16));
    const QString path = Write("secret.xls", obfuscated);
    EXPECT_MESSAGE(ReadSheetTable(path, "Sheet1"), "密码保护");
    QString error;
    EXPECT_TRUE(ListSheetNames(path, &error).isEmpty());
    EXPECT_TRUE(error.contains(QStringLiteral("密码保护")));
}

TEST(SheetBadInput, XlsDeclaringTooManyCells) {
    SheetReadLimits limits;
    limits.maxXlsWorkbookCells = 20;  // the fixture declares 5 x 8 + 2 x 4 cells
    EXPECT_MESSAGE(ReadSheetTable(Fixture("workbook.xls"), "Sheet1", limits), "太大");
}

TEST(SheetBadInput, CsvThatIsNoTextOrInAnUnknownEncoding) {
    const struct {
        const char* name;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"latin1.csv", "caf\xE9,na\xEFve\r\n\xFF\xFE\x80\r\n", "无法识别文件的字符编码"},
        {"binary.csv", QByteArray("a,b\r\n\0\0\x01", 8), "不是文本文件"},
        {"badbom.csv",
         "\xEF\xBB\xBF"
         "a,\xC3\r\n",
         "UTF-8"},
    };
    for (const auto& c : cases) {
        const SheetReadResult r = ReadSheetTable(Write(c.name, c.bytes), QString());
        EXPECT_TRUE(r.error.contains(QString::fromUtf8(c.message))) << c.name << ": " << r.error.toStdString();
    }
}

TEST(SheetBadInput, CsvWithAQuoteLeftOpenIsRefusedWithItsLine) {
    // The rest of the file does not become one cell: the reader refuses, naming the line
    // where the quoted field began, as the CSV dataset does; the rows before it stay.
    const SheetReadResult open =
        ReadSheetTable(Write("open.csv", "A,B\r\n1,2\r\n\r\n3,\"never closed\r\n4,5\r\n"), QString());
    EXPECT_MESSAGE(open, "第 4 行开始的带引号字段没有结束");
    ASSERT_EQ(open.table.rows.size(), 1);
    EXPECT_EQ(open.table.rows[0], QList<QVariant>({"1", "2"}));

    // Line breaks inside a closed quoted field count as lines; a lone CR is a line end.
    const SheetReadResult later = ReadSheetTable(Write("later.csv", "A,B\r\n\"x\r\ny\",1\r2,\"z\"\n\"open"), QString());
    EXPECT_MESSAGE(later, "第 5 行开始的带引号字段没有结束");
    EXPECT_EQ(later.table.rows.size(), 2);

    // A quote that closes at the very end is fine; one inside a field is a character.
    const SheetReadResult closed = ReadSheetTable(Write("closed.csv", "A,B\r\nx\"y,\"q\"z\r\n,\"end\""), QString());
    ASSERT_TRUE(closed.ok()) << closed.error.toStdString();
    EXPECT_EQ(closed.table.rows, QList<QList<QVariant>>({{"x\"y", "qz"}, {QVariant(), "end"}}));
}

TEST(SheetBadInput, CsvRowsWiderOrNarrowerThanTheHeaderAreNamedByLine) {
    using Lines = QList<qint64>;
    const QVariant none;
    struct Case {
        const char* name;
        QByteArray bytes;
        int headerColumns;
        Lines shortLines, longLines;
        QList<QList<QVariant>> rows;
    } cases[] = {
        // Short rows are padded; a long row keeps its first values in their columns.
        {"ragged",
         "A,B,C\r\n1,2,3\r\n4,5\r\n6,7,8,9\r\n",
         3,
         {3},
         {4},
         {{"1", "2", "3"}, {"4", "5", none}, {"6", "7", "8"}}},
        // Trailing empty values are an exporter's closing separator: the program's own
        // CSV export ends every data line with one.
        {"closing separator", "A\tB\r\n\"1\"\t\"2\"\t\r\n\"3\"\t\" \"\t\r\n", 2, {}, {}, {{"1", "2"}, {"3", " "}}},
        {"header too", "A,B,\r\n1,2,\r\n3,4\r\n", 2, {}, {}, {{"1", "2"}, {"3", "4"}}},
        // A column without a name in the header still counts as the header's.
        {"unnamed column", "A,,C\r\n1,x,3\r\n", 3, {}, {}, {{"1"}}},
        // The line a record begins on, after a quoted value with line breaks.
        {"lines", "A,B\r\n\"x\r\ny\",1,extra\r\n3\r\n\r\n,\r\n", 2, {4}, {2}, {{"x\r\ny", "1"}, {"3", none}}},
        // Rows without data are no short rows.
        {"blank", "A,B,C\r\n,\r\n1,2,3\r\n", 3, {}, {}, {{"1", "2", "3"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SheetReadResult r = ReadSheetTable(Write("ragged.csv", c.bytes), QString());
        ASSERT_TRUE(r.ok()) << r.error.toStdString();
        EXPECT_EQ(r.headerColumns, c.headerColumns);
        EXPECT_EQ(r.shortRows.lines, c.shortLines);
        EXPECT_EQ(r.shortRows.count, c.shortLines.size());
        EXPECT_EQ(r.longRows.lines, c.longLines);
        EXPECT_EQ(r.table.rows, c.rows);
    }

    // Many ragged rows: the first lines are named, all are counted.
    QByteArray many = "A,B\r\n";
    for (int i = 0; i < 25; ++i) many += "1,2,3\r\n";
    const SheetReadResult r = ReadSheetTable(Write("many.csv", many), QString());
    EXPECT_EQ(r.longRows.count, 25);
    EXPECT_EQ(SheetRaggedLinesText(r.longRows), "第 2、3、4、5、6、7、8、9、10、11 行等 25 行");
    SheetRaggedRows two;
    two.count = 2;
    two.lines = {3, 7};
    EXPECT_EQ(SheetRaggedLinesText(two), "第 3、7 行");
}

TEST(SheetBadInput, CsvDataThatIsNotReadIsNamedNotDroppedSilently) {
    // Ten empty rows end reading as in a worksheet; the line of data after them is named.
    const QByteArray gap = "A,B\r\n1,2\r\n" + QByteArray("\r\n,\r\n ,\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
    const SheetReadResult after = ReadSheetTable(Write("gap.csv", gap + "\r\n,\"x\r\ny\"\r\n"), QString());
    ASSERT_TRUE(after.ok()) << after.error.toStdString();
    EXPECT_EQ(after.table.rows.size(), 1);
    EXPECT_EQ(after.unreadDataLine, 14);
    EXPECT_EQ(ReadSheetTable(Write("gap-open.csv", gap + "\"x"), QString()).unreadDataLine, 13);
    EXPECT_EQ(ReadSheetTable(Write("gap-end.csv", gap + ",\r\n\r\n"), QString()).unreadDataLine, 0);

    // A worksheet ends at row 1,048,576; a CSV file does not. Data past it fails the read
    // rather than leaving a table cut short without a word.
    QByteArray rows = "N\n";
    rows.reserve(8 << 20);
    for (int r = 2; r <= kSheetMaxRows; ++r) rows += "1\n";
    rows += "\n,\n2\n";
    const SheetReadResult past = ReadSheetTable(Write("past.csv", rows), QString());
    EXPECT_MESSAGE(past, "超过了工作表的最大行数 1048576 行, 只读入了前1048575行数据");
    // Only empty rows past the end: the table is whole.
    rows.chop(2);
    const SheetReadResult full = ReadSheetTable(Write("full.csv", rows), QString());
    ASSERT_TRUE(full.ok()) << full.error.toStdString();
    EXPECT_EQ(full.table.rows.size(), kSheetMaxRows - 1);
}

TEST(SheetBadInput, XlsxCellTextsBeyondExcelsLimitAreRefused) {
    const QByteArray header = Row(1, Inline("A1", "N"));
    const QByteArray full(32767, 'x');
    auto read = [](const QByteArray& sheet, const QByteArray& items = {}) {
        return ReadXlsxSheetTable(sheet_test::MinimalXlsx(sheet, items), "Sheet1");
    };
    // Excel's own limit, 32,767 characters, is a cell's text; "_x0041_" is one of them.
    SheetReadResult r =
        read(header + Row(2, Inline("A2", full)) + Row(3, Inline("A3", QByteArray("_x0041_").repeated(32767))));
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ASSERT_EQ(r.table.rows.size(), 2);
    EXPECT_EQ(r.table.rows[0][0].toString(), QString(full));
    EXPECT_EQ(r.table.rows[1][0].toString(), QString(32767, 'A'));

    // One more is refused, naming the cell and the limit; the rows before stay.
    r = read(header + Row(2, Num("A2", "1")) + Row(3, Inline("A3", full + "y")));
    EXPECT_MESSAGE(r, "工作表第3行第1列的单元格文字超过了32767个字符");
    EXPECT_EQ(r.table.rows.size(), 1);
    // Rich text runs add up; a number cell's text counts as well.
    r = read(header + Row(2, "<c r=\"A2\" t=\"inlineStr\"><is><r><t>" + QByteArray(20000, 'a') + "</t></r><r><t>" +
                                 QByteArray(20000, 'b') + "</t></r></is></c>"));
    EXPECT_MESSAGE(r, "第2行第1列的单元格文字超过了32767个字符");
    r = read(header + Row(2, Num("A2", QByteArray(40000, '7'))));
    EXPECT_MESSAGE(r, "第2行第1列的单元格文字超过了32767个字符");

    // A shared string is a cell's text too.
    const QByteArray refer = Row(2, "<c r=\"A2\" t=\"s\"><v>1</v></c>");
    r = read(header + refer, "<si><t>ok</t></si><si><t>" + full + "</t></si>");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.table.rows[0][0].toString().size(), 32767);
    r = read(header + refer, "<si><t>ok</t></si><si><r><t>" + full + "</t></r><r><t>y</t></r></si>");
    EXPECT_MESSAGE(r, "工作簿的第2个共享字符串超过了32767个字符");
    EXPECT_TRUE(r.table.rows.isEmpty());
}

TEST(SheetBadInput, XlsxTextBeyondTheTotalLimitIsRefused) {
    EXPECT_EQ(SheetReadLimits().maxTextBytes, 256ll << 20);
    EXPECT_EQ(SheetSizeText(256ll << 20), "256 MiB");
    EXPECT_EQ(SheetSizeText(1000), QStringLiteral("1000 字节"));
    SheetReadLimits limits;
    limits.maxTextBytes = 64 << 10;
    const QByteArray header = Row(1, "<c r=\"A1\" t=\"s\"><v>0</v></c>");

    // The shared strings: ten of 4,000 characters are 80,000 bytes of text.
    QByteArray items = "<si><t>N</t></si>";
    for (int i = 0; i < 10; ++i) items += "<si><t>" + QByteArray(4000, char('a' + i)) + "</t></si>";
    SheetReadResult r = ReadXlsxSheetTable(sheet_test::MinimalXlsx(header, items), "Sheet1", limits);
    EXPECT_MESSAGE(r, "工作簿的共享字符串超过了64 KiB的上限");

    // The table: one shared string of 3,000 characters shown by twenty cells is 6,000
    // bytes a row, since every cell becomes a text of its own on import.
    items = "<si><t>N</t></si><si><t>" + QByteArray(3000, 's') + "</t></si>";
    QByteArray rows = header;
    for (int row = 2; row <= 21; ++row)
        rows += Row(row, "<c r=\"A" + QByteArray::number(row) + "\" t=\"s\"><v>1</v></c>");
    r = ReadXlsxSheetTable(sheet_test::MinimalXlsx(rows, items), "Sheet1", limits);
    EXPECT_MESSAGE(r, "工作表中的文字超过了64 KiB的上限, 只读入了前10行数据");
    EXPECT_EQ(r.table.rows.size(), 10);
}

TEST(SheetBadInput, XlsxEndlessTextIsRefusedWithoutHoldingIt) {
    // The XML reader holds a text until it meets its end: 20 MiB in one cell, or in a
    // comment, must be refused once a bounded amount is held (the zip bomb check is
    // relaxed here so that the bytes reach the parser).
    SheetReadLimits limits;
    limits.maxRatio = 1 << 30;
    const QByteArray header = Row(1, Inline("A1", "N"));
    const QByteArray endless(20 << 20, 'x');

    const QByteArray open =
        sheet_test::MinimalXlsx(header + "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>" + endless);
    SheetReadResult r = ReadXlsxSheetTable(open, "Sheet1", limits);
    EXPECT_MESSAGE(r, "工作表第2行第1列的单元格文字超过了32767个字符");
    EXPECT_EQ(r.table.rows.size(), 0);

    const QByteArray comment = sheet_test::MinimalXlsx(header + "<!--" + endless + "-->" + Row(2, Num("A2", "1")));
    r = ReadXlsxSheetTable(comment, "Sheet1", limits);
    EXPECT_MESSAGE(r, "中有一段超过16 MiB的数据没有结束");

    const QByteArray items = "<si><t>N</t></si><si><t>" + endless + "</t></si>";
    r = ReadXlsxSheetTable(sheet_test::MinimalXlsx(header, items), "Sheet1", limits);
    EXPECT_MESSAGE(r, "工作簿的第2个共享字符串超过了32767个字符");
}

TEST(SheetBadInput, FuzzSeedsReachTheTextLimits) {
    // The xlsx fuzz target lowers the cell limit to 256 characters and the text limit to
    // 16 KiB; its seeds for the refusals must reach them.
    SheetReadLimits limits;
    limits.maxCellChars = 256;
    limits.maxTextBytes = 16 << 10;
    const QString seeds = QStringLiteral(KIVO_SOURCE_DIR) + "/fuzz/corpus/xlsx/";
    auto read = [&](const char* name) {
        return ReadXlsxSheetTable(kivo_test::ReadFileBytes(seeds + name), "Sheet1", limits);
    };
    EXPECT_MESSAGE(read("stored_long_cell.xlsx"), "工作表第3行第1列的单元格文字超过了256个字符");
    EXPECT_MESSAGE(read("stored_long_shared.xlsx"), "工作簿的第2个共享字符串超过了256个字符");
    EXPECT_MESSAGE(read("stored_text_total.xlsx"), "工作表中的文字超过了16 KiB的上限");
}
