// Workbooks made by other programs (openpyxl at test time, xlwt for the kept .xls
// fixture) and CSV files in the encodings people save them in.
#include "foundation/sheets/SheetReader.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridCsvWriter.h"
#include "foundation/sheets/SheetCellText.h"

#include "SheetTestFiles.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QDateTime>
#include <QTime>
#include <gtest/gtest.h>

namespace {

// KIVO_SOURCE_DIR is defined for the test sources (the shared SourceDir() is compiled
// without it).
QString Fixture(const QString& name) {
    return QStringLiteral(KIVO_SOURCE_DIR) + "/tests/foundation/sheets/fixtures/" + name;
}

// A row as text with each value's type, for readable failures.
std::string Show(const QList<QVariant>& row) {
    // A null cell prints as "-" and a valid one as its type and text, so the number 10.0 and the
    // text "10" show differently, and so do an empty text and a null.
    QStringList parts;
    for (const QVariant& v : row)
        parts << (v.isValid() ? QString("%1:%2").arg(v.typeName(), SheetCellText(v)) : QString("-"));
    return parts.join(" | ").toStdString();
}

// Rows are compared through Show, so a value of the right text but the wrong type fails too. The
// ASSERT on the row count keeps the loop from indexing past a short table; it leaves only this
// helper, and the calling test goes on.
void ExpectTable(const SheetTable& table, const QStringList& fields, const QList<QList<QVariant>>& rows) {
    EXPECT_EQ(table.fieldNames, fields);
    ASSERT_EQ(table.rows.size(), rows.size());
    for (qsizetype r = 0; r < rows.size(); ++r) EXPECT_EQ(Show(table.rows[r]), Show(rows[r])) << "row " << r;
}

// UTC keeps the time zone of the test machine, and its daylight-saving gaps, out of the expected
// values.
QDateTime Stamp(int y, int mo, int d, int h, int mi, int s) {
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

// The first sheet of both fixtures: numbers, text with Chinese and quotes, dates, a date
// and time, a time of day, empty cells and an empty row (left out).
const QStringList kFields = {"编号", "名称", "数量", "单价", "日期", "时间戳", "时刻", "备注"};
// Every number is expected as a double, and the blank at the end of "香蕉 " is kept. The second
// row's time stamp is midnight of 2000-01-01 and is expected as a plain date, while 13:45:30 in
// the first row stays a date and time. The list is returned by value, so a test can append a
// column to its own copy.
QList<QList<QVariant>> Sheet1Rows() {
    return {
        {1.0, "苹果", 10.0, 3.5, QDate(2015, 6, 27), Stamp(2015, 6, 27, 13, 45, 30), QTime(8, 30), QVariant()},
        {2.0, "香蕉 ", QVariant(), 0.25, QDate(2020, 2, 29), QDate(2000, 1, 1), QVariant(), "含\"引号\""},
        {3.0, "Ωmega 中文", -7.0, 1234567.125, QVariant(), QVariant(), QVariant(), "x"},
    };
}

// The first sheet has one column more than kFields, "标记" with booleans. The empty append uses up a
// row, so the row numbered 3 lands below a blank one. In the third sheet the same serial 42182
// appears under two date formats and a number format, so only the format can tell a date from a
// number. The path to save to comes in as sys.argv[1].
const char* kOpenpyxlScript = R"PY(
import datetime, sys
from openpyxl import Workbook
wb = Workbook()
ws = wb.active
ws.title = "Sheet1"
ws.append(["编号", "名称", "数量", "单价", "日期", "时间戳", "时刻", "备注", "标记"])
ws.append([1, "苹果", 10, 3.5, datetime.date(2015, 6, 27), datetime.datetime(2015, 6, 27, 13, 45, 30),
           datetime.time(8, 30), None, True])
ws.append([2, "香蕉 ", None, 0.25, datetime.date(2020, 2, 29), datetime.datetime(2000, 1, 1), None,
           '含"引号"', False])
ws.append([])
ws.append([3, "Ωmega 中文", -7, 1234567.125, None, None, None, "x", None])
second = wb.create_sheet("库存 表")
second.append(["A", "B", "A", "C"])
second.append(["a1", "b1", "dup", "c1"])
formats = wb.create_sheet("格式")
formats.append(["内置", "中文", "数字", "时长"])
for column, fmt in ((1, "mm-dd-yy"), (2, 'yyyy"年"m"月"d"日"'), (3, "0.00"), (4, "[h]:mm")):
    cell = formats.cell(row=2, column=column, value=42182.5 if column == 4 else 42182)
    cell.number_format = fmt
hidden = wb.create_sheet("Hidden")
hidden.sheet_state = "hidden"
hidden["A1"] = "h"
wb.create_chartsheet("Chart1")
wb.save(sys.argv[1])
)PY";

// Python runs once for the whole suite, as each start is slow compared with the reads. The outcome
// has to be in static members because SetUpTestSuite is static and each test gets a fixture object
// of its own.
class OpenpyxlWorkbook : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        path_ = kivo_test::NewFolder("openpyxl") + "/made.xlsx";
        QByteArray out;
        status_ = sheet_test::RunPython(kOpenpyxlScript, {path_}, &out);
        output_ = out;
    }
    // A failed ASSERT in SetUp makes gtest skip the test body, so without openpyxl each test fails
    // with Python's own output instead of a misleading read error.
    void SetUp() override { ASSERT_EQ(status_, 0) << "python3-openpyxl is needed: " << output_.toStdString(); }
    static QString path_;
    static int status_;
    static QByteArray output_;
};
QString OpenpyxlWorkbook::path_;
// Starts as a failure, so SetUp passes only after the script has really ended with 0.
int OpenpyxlWorkbook::status_ = -1;
QByteArray OpenpyxlWorkbook::output_;

}  // namespace

TEST_F(OpenpyxlWorkbook, SheetNamesAsTheDriversGiveThem) {
    QString error;
    // Names come in workbook order with "$" added, and the one with a blank is put in quotes. The
    // hidden sheet is listed, the chart sheet is not.
    EXPECT_EQ(ListSheetNames(path_, &error), QStringList({"Sheet1$", "'库存 表$'", "格式$", "Hidden$"}));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
}

TEST_F(OpenpyxlWorkbook, CellsOfEveryKind) {
    // The sheet is called "Sheet1" in the file: names are matched without regard to case, and
    // without the "$" of the listed form.
    const SheetReadResult r = ReadSheetTable(path_, "sheet1");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    QList<QList<QVariant>> rows = Sheet1Rows();
    rows[0] << true;
    rows[1] << false;
    rows[2] << QVariant();
    ExpectTable(r.table, kFields + QStringList{"标记"}, rows);
}

TEST_F(OpenpyxlWorkbook, RepeatedHeaderAndDateFormats) {
    // The third column repeats the header "A", so its value "dup" is dropped and "c1" still
    // belongs to C.
    ExpectTable(ReadSheetTable(path_, "库存 表").table, {"A", "B", "C"}, {{"a1", "b1", "c1"}});
    // Serial 42182 is 2015-06-27. With 42182.5 the half day becomes 12:00, and the elapsed-time
    // format "[h]:mm" also counts as a date format.
    ExpectTable(ReadSheetTable(path_, "格式").table, {"内置", "中文", "数字", "时长"},
                {{QDate(2015, 6, 27), QDate(2015, 6, 27), 42182.0, Stamp(2015, 6, 27, 12, 0, 0)}});
    const SheetReadResult missing = ReadSheetTable(path_, "Chart1");
    EXPECT_TRUE(missing.error.contains("Chart1")) << missing.error.toStdString();
}

TEST(XlsxParts, RichTextPhoneticsImplicitPositionsAnd1904Dates) {
    // A fuzzing seed written part by part: rich text runs, a phonetic run (not text),
    // cells and a row without positions, the 1904 date system, a custom date format,
    // a time format, boolean, error and ISO date cells.
    const QString path = QStringLiteral(KIVO_SOURCE_DIR) + "/fuzz/corpus/xlsx/stored_inline.xlsx";
    const SheetReadResult r = ReadSheetTable(path, "Sheet1");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ExpectTable(r.table, {"N", "M", "F"}, {{"rich", QDate(2013, 7, 7), QTime(6, 0)}, {true, QVariant(), "#N/A"}});
}

TEST(XlsFixture, SheetsAndCells) {
    const QString path = Fixture("workbook.xls");
    QString error;
    // "2015" has no blank but is quoted all the same.
    EXPECT_EQ(ListSheetNames(path, &error), QStringList({"Sheet1$", "'库存 表$'", "'2015$'"}));
    const SheetReadResult r = ReadSheetTable(path, "Sheet1");
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    ExpectTable(r.table, kFields, Sheet1Rows());
    ExpectTable(ReadSheetTable(path, "库存 表").table, {"A", "B", "C"}, {{"a1", "b1", "c1"}});
    // A sheet without cells is no error: the result is ok and has no fields.
    const SheetReadResult empty = ReadSheetTable(path, "2015");
    EXPECT_TRUE(empty.ok());
    EXPECT_TRUE(empty.table.fieldNames.isEmpty());
}

TEST(OwnExports, BiffAndCsvReadBack) {
    GridExportTable table;
    table.titles = {"编号", "名称"};
    // "007" and "2" have to come back as text, not as numbers, the row of two empty texts has to
    // vanish, and the line break inside the last cell has to survive.
    table.rows = {{"007", "苹果"}, {"", ""}, {"2", "含\"引号\"\r\n第二行"}};
    const QString folder = kivo_test::NewFolder("own");
    ASSERT_TRUE(WriteGridBiffFile(table, folder + "/导出.xls").written);
    ASSERT_TRUE(WriteGridCsvFile(table, folder + "/导出.csv").written);
    const QList<QList<QVariant>> rows = {{"007", "苹果"}, {"2", "含\"引号\"\r\n第二行"}};

    // The table carries no sheet name; the expected one is the file name without its extension.
    EXPECT_EQ(ListSheetNames(folder + "/导出.xls"), QStringList({"导出$"}));
    const SheetReadResult biff = ReadSheetTable(folder + "/导出.xls", "导出");
    EXPECT_TRUE(biff.ok()) << biff.error.toStdString();
    ExpectTable(biff.table, table.titles, rows);

    // A CSV file lists itself as its one sheet, with "#" in place of the dot before the extension.
    EXPECT_EQ(ListSheetNames(folder + "/导出.csv"), QStringList({"导出#csv"}));
    const SheetReadResult csv = ReadSheetTable(folder + "/导出.csv", QString());
    EXPECT_TRUE(csv.ok()) << csv.error.toStdString();
    ExpectTable(csv.table, table.titles, rows);
}

TEST(CsvFiles, EncodingsAndSeparators) {
    const QString folder = kivo_test::NewFolder("csvenc");
    const QString text = "名称,数量\r\n苹果,10\n\"a,b\",\"x\"\"y\"\r\n";
    const QList<QList<QVariant>> rows = {{"苹果", "10"}, {"a,b", "x\"y"}};
    // All five files hold the same table. The GBK bytes have no mark, so they must be told from
    // UTF-8 by content. The UTF-16 sizes are given because the data contains zero bytes. For the
    // semicolon file every comma is replaced and then the one inside the quoted "a,b" is put back,
    // as it is data and not a separator.
    const struct {
        const char* name;
        QByteArray bytes;
    } files[] = {
        {"utf8bom", "\xEF\xBB\xBF" + text.toUtf8()},
        {"utf8", text.toUtf8()},
        {"gbk", QByteArray("\xC3\xFB\xB3\xC6,\xCA\xFD\xC1\xBF\r\n\xC6\xBB\xB9\xFB,10\n\"a,b\",\"x\"\"y\"\r\n")},
        {"utf16", QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2)},
        {"semicolon", QString(text).replace(',', ';').replace("a;b", "a,b").toUtf8()},
    };
    for (const auto& f : files) {
        const QString path = folder + "/" + f.name + ".csv";
        ASSERT_TRUE(kivo_test::WriteFileBytes(path, f.bytes));
        const SheetReadResult r = ReadSheetTable(path, "ignored");
        EXPECT_TRUE(r.ok()) << f.name << ": " << r.error.toStdString();
        // Failures inside ExpectTable point at the helper's lines; the trace adds which encoding
        // was being read.
        SCOPED_TRACE(f.name);
        ExpectTable(r.table, {"名称", "数量"}, rows);
    }
}
