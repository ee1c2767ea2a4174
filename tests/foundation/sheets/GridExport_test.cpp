/*
 * Checks the two grid exports, a BIFF .xls file and a tab-separated CSV, and the file name chosen
 * for each. Both writers take the same GridExportTable. Exact byte comparisons fix the layout, and
 * Python's xlrd and csv modules then read written files back as an independent check. The BIFF
 * tests build their expected bytes as kBof, one Label per cell in row order, then kEof.
 */
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridCsvWriter.h"
#include "foundation/sheets/GridExportTable.h"

#include "SheetTestFiles.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

namespace {

// The length is passed explicitly because the literal holds zero bytes; without it the array would
// end at the first one.
const QByteArray kBof("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
const QByteArray kEof("\x0A\x00\x00\x00", 4);

// Builds the expected record for one cell: type, body length, row, column, a zero word, text
// length, then the text. Lengths count encoded bytes, not characters, and the body is 8 bytes
// longer than the text. Each word keeps only 16 bits, so a text may have at most 65535 - 8 = 65527
// bytes.
QByteArray Label(quint16 row, quint16 column, const QByteArray& text) {
    QByteArray out;
    auto word = [&](quint32 v) {
        out.append(char(v & 0xFF));
        out.append(char((v >> 8) & 0xFF));
    };
    word(0x0204);
    word(8 + text.size());
    word(row);
    word(column);
    word(0);
    word(text.size());
    return out + text;
}

// Data rows "r<i>" in one column under the title "T".
GridExportTable Rows(qsizetype count) {
    GridExportTable table;
    table.titles = {"T"};
    // The text is the plain number i + 1. The title takes row 0, so each text equals its own row
    // number in the file.
    for (qsizetype i = 0; i < count; ++i) table.rows << QStringList{QString::number(i + 1)};
    return table;
}

}  // namespace

TEST(GridBiff, CellTextIsOneLabelRecord) {
    GridExportTable table;
    table.titles = {"abc"};
    // Spelled out by hand rather than through Label, so that the helper's layout is checked too: 4
    // header bytes plus a body of 8 + 3 = 11 (0x0B) make 15. The literal is split before "abc"
    // because a, b and c are hex digits and would be taken into the \x00 escape.
    EXPECT_EQ(GridBiffBytes(table), kBof +
                                        QByteArray("\x04\x02\x0B\x00\x00\x00\x00\x00\x00\x00\x03\x00"
                                                   "abc",
                                                   15) +
                                        kEof);
}

TEST(GridBiff, TitlesThenRowsRowByRowInGb18030) {
    GridExportTable table;
    table.titles = {"名称", "Qty"};
    table.rows = {{"苹果", "10"}, {"", "3.5"}, {"x"}};  // an empty text is written, a short row padded
    const QByteArray expected = kBof + Label(0, 0, "\xC3\xFB\xB3\xC6") + Label(0, 1, "Qty") +
                                Label(1, 0, "\xC6\xBB\xB9\xFB") + Label(1, 1, "10") + Label(2, 0, "") +
                                Label(2, 1, "3.5") + Label(3, 0, "x") + Label(3, 1, "") + kEof;
    // Starts non-empty to show that a complete export clears the message.
    QString message = "untouched";
    EXPECT_EQ(GridBiffBytes(table, &message), expected);
    EXPECT_TRUE(message.isEmpty());
}

TEST(GridBiff, EmptyDatasetGivesBofTitlesEof) {
    GridExportTable table;
    table.titles = {"A", "B"};
    EXPECT_EQ(GridBiffBytes(table), kBof + Label(0, 0, "A") + Label(0, 1, "B") + kEof);
    EXPECT_EQ(GridBiffBytes(GridExportTable{}), kBof + kEof);
}

TEST(GridBiff, LongTextIsCutOnACharacterBoundary) {
    GridExportTable table;
    table.titles = {QString(40000, QChar(0x4E2D))};  // 80000 bytes of two-byte characters
    table.rows = {{QString(70000, 'a')}};
    const QByteArray bytes = GridBiffBytes(table);
    // 65527 is odd: the last whole character ends at 65526.
    QByteArray title;
    for (int i = 0; i < 32763; ++i) title += "\xD6\xD0";
    // The title takes 32763 * 2 = 65526 bytes, one short of the limit, while the single-byte text
    // fills all 65527.
    EXPECT_EQ(bytes, kBof + Label(0, 0, title) + Label(1, 0, QByteArray(65527, 'a')) + kEof);
}

TEST(GridBiff, StopsBeforeRowNumbersWrap) {
    QString message;
    const QByteArray full = GridBiffBytes(Rows(kBiffMaxDataRows), &message);
    EXPECT_TRUE(message.isEmpty());
    QString over;
    // Two rows too many: they must be left out and counted in the message, with the bytes before
    // them unchanged.
    const QByteArray cut = GridBiffBytes(Rows(kBiffMaxDataRows + 2), &over);
    // The same file as the one that fits: row 65535 is the last, nothing wraps to row 0.
    EXPECT_EQ(cut, full);
    EXPECT_TRUE(full.endsWith(Label(65535, 0, "65535") + kEof));
    EXPECT_TRUE(over.contains("65535")) << over.toStdString();
    EXPECT_TRUE(over.contains(QStringLiteral("2行没有导出"))) << over.toStdString();
}

TEST(GridBiff, FileOpensInXlrdWithTheSameCells) {
    GridExportTable table;
    table.titles = {"编号", "名称", "备注"};
    // Leading and trailing zeros, tabs and line breaks would be lost or altered if a cell were
    // written as a number or cleaned up.
    table.rows = {{"1", "苹果", "含\"引号\""}, {"007", "", "Ωmega 中文"}, {"3.50", "x\ty", "a\r\nb"}};
    const QString path = kivo_test::NewFolder("biff") + "/export.xls";
    const GridWriteResult result = WriteGridBiffFile(table, path);
    ASSERT_TRUE(result.written) << result.message.toStdString();
    EXPECT_TRUE(result.message.isEmpty());

    // The records written do not name an encoding, so xlrd has to be told it.
    const QString script = R"PY(
import json, sys, xlrd
book = xlrd.open_workbook(sys.argv[1], encoding_override="gb18030")
sheet = book.sheet_by_index(0)
print(json.dumps([[sheet.cell(r, c).ctype, sheet.cell_value(r, c)] for r in range(sheet.nrows)
                  for c in range(sheet.ncols)], ensure_ascii=False))
)PY";
    QByteArray out;
    ASSERT_EQ(sheet_test::RunPython(script, {path}, &out), 0) << out.toStdString();
    // Every cell is a text cell (ctype 1), the empty one too.
    const QByteArray expected = R"([[1, "编号"], [1, "名称"], [1, "备注"], [1, "1"], [1, "苹果"], [1, "含\"引号\""], )"
                                R"([1, "007"], [1, ""], [1, "Ωmega 中文"], [1, "3.50"], [1, "x\ty"], [1, "a\r\nb"]])";
    EXPECT_EQ(out.trimmed().toStdString(), expected.toStdString());
}

TEST(GridBiff, UnwritableFileIsReported) {
    // The folder does not exist, and the writer reports that instead of creating it as
    // WriteExcelDsnFile does.
    const GridWriteResult result = WriteGridBiffFile(Rows(1), kivo_test::NewFolder("biff") + "/no/such/x.xls");
    EXPECT_FALSE(result.written);
    EXPECT_TRUE(result.message.startsWith(QStringLiteral("无法写入文件"))) << result.message.toStdString();
}

TEST(GridCsv, TitlesByTabsAndQuotedFieldsEachFollowedByATab) {
    GridExportTable table;
    table.titles = {"名称", "图片", "备注"};
    // One kind fewer than there are titles: the column without a kind is treated as text.
    table.kinds = {GridColumnKind::Text, GridColumnKind::Blob};
    table.rows = {{"苹果", "binary", "say \"hi\""}, {"", "", ""}};
    // Titles are neither quoted nor followed by a final tab. A text field is quoted even when
    // empty, with inner quotes doubled, while a blob column leaves nothing between its tabs, not
    // even its placeholder "binary".
    EXPECT_EQ(GridCsvBytes(table), QByteArray("\xC3\xFB\xB3\xC6\t\xCD\xBC\xC6\xAC\t\xB1\xB8\xD7\xA2\r\n"
                                              "\"\xC6\xBB\xB9\xFB\"\t\t\"say \"\"hi\"\"\"\t\r\n"
                                              "\"\"\t\t\"\"\t\r\n"));
}

TEST(GridCsv, FileReadsBackInPythonCsv) {
    GridExportTable table;
    table.titles = {"编号", "名称", "备注"};
    table.rows = {{"1", "苹果", "含\"引号\""}, {"2", "", "two\r\nlines"}, {"3", "a,b;c", "\ttab"}};
    const QString path = kivo_test::NewFolder("csv") + "/export.csv";
    ASSERT_TRUE(WriteGridCsvFile(table, path).written);
    // newline="" stops Python from translating the line break inside the quoted field.
    const QString script = R"PY(
import csv, json, sys
with open(sys.argv[1], newline="", encoding="gb18030") as f:
    print(json.dumps(list(csv.reader(f, delimiter="\t")), ensure_ascii=False))
)PY";
    QByteArray out;
    ASSERT_EQ(sheet_test::RunPython(script, {path}, &out), 0) << out.toStdString();
    // The tab after the last field gives each data line a trailing empty field.
    const QByteArray expected = R"([["编号", "名称", "备注"], ["1", "苹果", "含\"引号\"", ""], )"
                                R"(["2", "", "two\r\nlines", ""], ["3", "a,b;c", "\ttab", ""]])";
    EXPECT_EQ(out.trimmed().toStdString(), expected.toStdString());
}

TEST(GridExportFileName, ExtensionFollowsTheWay) {
    struct Case {
        int way;
        const char* in;
        const char* out;
        bool changed;
    };
    // Way 2 wants .csv, ways 0 and 1 want .xls, and a matching extension in any case is left
    // alone. Only a dot after the last slash or backslash starts an extension, so /tmp/v1.2/a
    // gains .xls rather than losing "2/a".
    const Case cases[] = {
        {2, "/tmp/a.xls", "/tmp/a.csv", true},
        {2, "/tmp/a.CSV", "/tmp/a.CSV", false},
        {2, "/tmp/a", "/tmp/a.csv", true},
        {0, "/tmp/a.xlsx", "/tmp/a.xls", true},
        {1, "/tmp/a.XLS", "/tmp/a.XLS", false},
        {0, "/tmp/v1.2/a", "/tmp/v1.2/a.xls", true},
        {0, "C:\\data.d\\a.txt", "C:\\data.d\\a.xls", true},
    };
    for (const Case& c : cases) {
        // Preset to the opposite of the expected value, so the function has to set it in both
        // outcomes.
        bool changed = !c.changed;
        EXPECT_EQ(GridExportFileName(c.way, c.in, &changed), QString(c.out)) << c.in;
        EXPECT_EQ(changed, c.changed) << c.in;
    }
}
