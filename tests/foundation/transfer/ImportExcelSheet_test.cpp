// Importing a worksheet or a CSV file into an in-memory dataset: one text field per
// header column, then the caller's extra fields, the rows, and the error box of a failure.
#include "../OrvoTestData.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/sheets/SheetTestFiles.h"
#include "foundation/transfer/ImportExcelSheet.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

using orvo_test::Column;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

QStringList FieldNames(const TCustomOrvoMemoryData& ds) {
    QStringList names;
    for (int f = 0; f < ds.FieldCount(); ++f) names << ds.Field(f).FieldName();
    return names;
}

std::vector<const Request*> Messages(const TScopedRecordingMessageBoxes& boxes) {
    std::vector<const Request*> out;
    for (const Request& r : boxes.Requests())
        if (r.RequestKind == Request::Kind::Message) out.push_back(&r);
    return out;
}

}  // namespace

TEST(ImportExcelSheet, WorkbookMadeByOpenpyxlWithTheBoPrintField) {
    TScopedRecordingMessageBoxes boxes;
    const QString file = kivo_test::NewFolder("import-xlsx") + "/货品.xlsx";
    QByteArray out;
    ASSERT_EQ(sheet_test::RunPython("import sys, openpyxl\n"
                                    "wb = openpyxl.Workbook()\n"
                                    "ws = wb.active\n"
                                    "ws.title = '库存'\n"
                                    "ws.append(['A', 'B', 'A', ' C '])\n"
                                    "ws.append([1, '张三', 'x', 'c1'])\n"
                                    "ws.append([None, None, None, None])\n"
                                    "ws.append([2.5, None, 'y', 'c2'])\n"
                                    "wb.create_sheet('其他').append(['Z'])\n"
                                    "wb.save(sys.argv[1])\n",
                                    {file}, &out),
              0)
        << out.toStdString();

    TOrvoMemoryDataSet ds;
    ds.SetFieldDefs({{"OLD", ftInteger}});
    ds.Open();
    ds.AppendRow({7});
    ImportExcelSheet(file, "'库存$'", ds, {"BoPrint"}, {ftInteger});
    EXPECT_TRUE(Messages(boxes).empty());
    ASSERT_TRUE(ds.Active());
    // The sheet's columns first, then the extra field; a repeated header is skipped, so
    // C takes the fourth column.
    EXPECT_EQ(FieldNames(ds), QStringList({"A", "B", "C", "BoPrint"}));
    EXPECT_EQ(ds.Field(0).DataType(), ftString);
    EXPECT_EQ(ds.Field(0).Size(), 512);
    EXPECT_EQ(ds.Field(3).DataType(), ftInteger);
    EXPECT_EQ(ds.Field(3).Size(), 0);
    ASSERT_EQ(ds.RecordCount(), 2) << "the blank row is skipped";
    EXPECT_EQ(Column(ds, 0), QStringList({"1", "2.5"}));
    EXPECT_EQ(Column(ds, 1), QStringList({"张三", ""}));
    EXPECT_EQ(Column(ds, 2), QStringList({"c1", "c2"}));
    EXPECT_TRUE(ds.IsNullAt(0, 3)) << "BoPrint is left for the caller";
    EXPECT_TRUE(ds.IsNullAt(1, 3));
    EXPECT_EQ(ds.RecNo(), 1);

    // Other extra types are 256 wide; several extras keep the caller's order.
    ImportExcelSheet(file, "其他", ds, {"Mark", "N"}, {ftWideString, ftInteger});
    EXPECT_EQ(FieldNames(ds), QStringList({"Z", "Mark", "N"}));
    EXPECT_EQ(ds.Field(1).Size(), 256);
    EXPECT_EQ(ds.Field(2).DataType(), ftInteger);
    EXPECT_EQ(ds.RecordCount(), 0);
}

TEST(ImportExcelSheet, CsvFileNamesItsOwnSheet) {
    TScopedRecordingMessageBoxes boxes;
    const QString file = kivo_test::NewFolder("import-csv") + "/list.csv";
    ASSERT_TRUE(
        kivo_test::WriteFileBytes(file, "Code\tName\r\n\"001\"\t\"螺丝 \"\"M3\"\"\"\t\r\n\"002\"\t\"垫片\"\t\r\n"));
    TOrvoDataSet ds;
    ImportExcelSheet(file, "Sheet1$", ds);
    EXPECT_TRUE(Messages(boxes).empty());
    EXPECT_EQ(FieldNames(ds), QStringList({"Code", "Name"}));
    EXPECT_EQ(Column(ds, 0), QStringList({"001", "002"})) << "texts stay texts";
    EXPECT_EQ(Column(ds, 1), QStringList({"螺丝 \"M3\"", "垫片"}));
}

TEST(ImportExcelSheet, FailuresShowTheErrorBoxAndKeepTheRowsRead) {
    TScopedRecordingMessageBoxes boxes;
    const QString folder = kivo_test::NewFolder("import-bad");

    // A missing file changes nothing and says nothing.
    TOrvoMemoryDataSet ds;
    ds.SetFieldDefs({{"OLD", ftInteger}});
    ds.Open();
    ds.AppendRow({7});
    ImportExcelSheet(folder + "/none.xlsx", "Sheet1", ds, {"BoPrint"}, {ftInteger});
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(FieldNames(ds), QStringList({"OLD"}));
    EXPECT_EQ(ds.RecordCount(), 1);

    // The third row refers to a shared string that does not exist: the rows before it
    // stay, and the box tells the message, the file and the sheet.
    const QString xlsx = folder + "/book.xlsx";
    ASSERT_TRUE(kivo_test::WriteFileBytes(
        xlsx, sheet_test::MinimalXlsx("<row r=\"1\"><c r=\"A1\" t=\"inlineStr\"><is><t>N</t></is></c></row>"
                                      "<row r=\"2\"><c r=\"A2\"><v>3</v></c></row>"
                                      "<row r=\"3\"><c r=\"A3\" t=\"s\"><v>9</v></c></row>")));
    ImportExcelSheet(xlsx, "Sheet1", ds, {"BoPrint"}, {ftInteger});
    EXPECT_EQ(FieldNames(ds), QStringList({"N", "BoPrint"}));
    EXPECT_EQ(Column(ds, 0), QStringList({"3"}));
    auto shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->Caption, "错误");
    EXPECT_EQ(shown[0]->Flags & MB_ICONMASK, MB_ICONERROR);
    const QString& text = shown[0]->Text;
    EXPECT_TRUE(text.startsWith("Ctrl+C 拷贝以下信息:")) << text.toStdString();
    EXPECT_TRUE(text.contains("\r\n文件:" + xlsx + "\r\n工作区:Sheet1")) << text.toStdString();
    EXPECT_TRUE(text.contains("本机时间:")) << "with the local time";

    // Not a workbook at all, a missing sheet, a column named like the extra field.
    boxes.Recorder().Requests.clear();
    ASSERT_TRUE(kivo_test::WriteFileBytes(folder + "/junk.xlsx", "not a zip"));
    ImportExcelSheet(folder + "/junk.xlsx", "Sheet1", ds);
    ImportExcelSheet(xlsx, "Nope", ds);
    ASSERT_TRUE(kivo_test::WriteFileBytes(folder + "/clash.csv", "boprint,X\r\n1,2\r\n"));
    ImportExcelSheet(folder + "/clash.csv", "", ds, {"BoPrint"}, {ftInteger});
    shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_TRUE(shown[0]->Text.contains("\r\n文件:" + folder + "/junk.xlsx\r\n工作区:Sheet1"));
    EXPECT_TRUE(shown[1]->Text.contains("\r\n工作区:Nope"));
    EXPECT_TRUE(shown[2]->Text.contains("boprint")) << shown[2]->Text.toStdString();
    EXPECT_TRUE(shown[2]->Text.contains("\r\n工作区:clash"));

    // A CSV file whose quoted field is never closed: refused with its line, not read
    // into one cell; the rows before it stay.
    boxes.Recorder().Requests.clear();
    ASSERT_TRUE(kivo_test::WriteFileBytes(folder + "/open.csv", "Code,Name\r\n1,a\r\n2,\"b\r\n3,c\r\n"));
    ImportExcelSheet(folder + "/open.csv", "", ds, {"BoPrint"}, {ftInteger});
    EXPECT_EQ(FieldNames(ds), QStringList({"Code", "Name", "BoPrint"}));
    EXPECT_EQ(Column(ds, 1), QStringList({"a"}));
    shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_TRUE(shown[0]->Text.contains("第 3 行开始的带引号字段没有结束\r\n文件:" + folder + "/open.csv"))
        << shown[0]->Text.toStdString();
}
