// Exporting a DB grid: which columns and rows go out, the BIFF and CSV files (read back
// with xlrd), and the dialogue of ExportGridData with its closing messages.
#include "../OrvoTestData.h"
#include "../XlrdRows.h"

#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/dialogs/SelFrmUtils.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/grid/OrvoDbGrid.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/transfer/ExportGridData.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

using orvo_test::MakeDataSet;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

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
const QByteArray kBof("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
const QByteArray kEof("\x0A\x00\x00\x00", 4);

struct ExportFixture : ::testing::Test {
    void SetUp() override {
        ds = MakeDataSet({{"ID", ftInteger}, {"NAME", ftWideString, 20}, {"QTY", ftInteger}, {"PIC", ftBlob}},
                         {{1, "苹果", 10, QByteArray("\x01\x02")}, {2, "梨 \"大\"", 3, QVariant()}});
        grid.SetDataSet(ds.get());
        folder = kivo_test::NewFolder("grid-export");
    }
    QStringList Messages() const {
        QStringList out;
        for (const Request& r : boxes.Requests())
            if (r.RequestKind == Request::Kind::Message) out << r.Caption + "|" + r.Text;
        return out;
    }
    // The next choice dialog picks the way.
    void ChooseWay(int way) {
        boxes.Recorder().QueueDialog([way](QDialog& d) { dynamic_cast<TSelFrm&>(d).XRadioGroup1->SetItemIndex(way); });
    }
    void ChooseFile(const QString& name) { boxes.Recorder().QueueFile({true, {name}, 1}); }

    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TOrvoDataSet> ds;
    TOrvoDbGrid grid;
    QString folder;
};

}  // namespace

TEST_F(ExportFixture, VisibleColumnsInFieldOrderUnderTheGridsTitles) {
    // Three columns, the second hidden: the BIFF title row has columns 0 and 1 only.
    grid.SetColumns({{"ID", "编号"}, {"NAME", "名称", 64, false}, {"QTY", "数量"}});
    const QString file = folder + "/three.xls";
    const TGridExportOutcome written = WriteGridExportFile(grid, gewBiff, file);
    ASSERT_EQ(written.Status, TGridExportStatus::Written) << written.Message.toStdString();
    EXPECT_EQ(kivo_test::ReadFileBytes(file), kBof + Label(0, 0, AnsiEncode("编号")) + Label(0, 1, AnsiEncode("数量")) +
                                                  Label(1, 0, "1") + Label(1, 1, "10") + Label(2, 0, "2") +
                                                  Label(2, 1, "3") + kEof);

    // Columns in another order, one field shown twice and a column without a field: the
    // dataset's order, the last title, nothing for the stray column.
    grid.SetColumns(
        {{"QTY", "数量"}, {" name ", "品名"}, {"NOPE", "无"}, {"ID", "编号"}, {"NAME", "名称2"}, {"PIC", "图"}});
    GridExportTable table;
    ASSERT_TRUE(GridExportTableOf(grid, table));
    EXPECT_EQ(table.titles, QStringList({"编号", "名称2", "数量", "图"}));
    EXPECT_EQ(table.rows, QList<QStringList>({{"1", "苹果", "10", ""}, {"2", "梨 \"大\"", "3", ""}}))
        << "binary data is exported as empty text";
    EXPECT_EQ(table.kindOf(3), GridColumnKind::Blob);

    // Under a filter only the records the grid shows.
    ClearFilterConditions(*ds);
    AddFilterString(*ds, "NAME", "梨", false, "<=");
    ds->SetFiltered(true);
    ASSERT_TRUE(GridExportTableOf(grid, table));
    EXPECT_EQ(table.rows.size(), 1);
    EXPECT_EQ(table.rows[0][1], "梨 \"大\"");

    // A progress handler that says stop stops it.
    EXPECT_FALSE(GridExportTableOf(grid, table, [](qsizetype, qsizetype) { return false; }));
    EXPECT_EQ(
        WriteGridExportFile(grid, gewBiff, folder + "/stopped.xls", [](qsizetype, qsizetype) { return false; }).Status,
        TGridExportStatus::Cancelled);
    EXPECT_FALSE(QFile::exists(folder + "/stopped.xls"));

    // An empty dataset: BOF, the title row, EOF.
    ds->SetFiltered(false);
    ds->EmptyTable();
    grid.SetColumns({{"ID", "编号"}});
    ASSERT_EQ(WriteGridExportFile(grid, gewBiff, file).Status, TGridExportStatus::Written);
    EXPECT_EQ(kivo_test::ReadFileBytes(file), kBof + Label(0, 0, AnsiEncode("编号")) + kEof);
}

TEST_F(ExportFixture, DirectWayWritesAnXlsFileThatExcelReadersOpen) {
    grid.SetColumns({{"ID", "编号"}, {"NAME", "名称"}, {"QTY", "数量"}});
    ChooseFile(folder + "/goods");
    ExportGridData(&grid, "默认.xls");
    ASSERT_GE(boxes.Requests().size(), 2u);
    const Request& choice = boxes.Requests()[0];
    EXPECT_EQ(choice.RequestKind, Request::Kind::Dialog);
    EXPECT_EQ(choice.Caption, "选择");
    const Request& save = boxes.Requests()[1];
    EXPECT_EQ(save.RequestKind, Request::Kind::SaveFile);
    EXPECT_EQ(save.FileOptions.FileName, "默认.xls");
    // The typed name had no extension: it gets .xls after the notice.
    EXPECT_EQ(Messages(), QStringList({"提示|文件后缀会被替换成 .xls 或.xlsx", "提示|执行完成!"}));
    EXPECT_EQ(export_test::XlrdRows(folder + "/goods.xls"), "编号|名称|数量\n1|苹果|10\n2|梨 \"大\"|3");
}

TEST_F(ExportFixture, CsvWayChangesTheExtensionAndSaysNothingAfterwards) {
    grid.SetColumns({{"NAME", "名称"}, {"PIC", "图"}, {"QTY", "数量"}});
    ChooseWay(gewCsv);
    ChooseFile(folder + "/list.xls");
    ExportGridData(&grid);
    EXPECT_EQ(Messages(), QStringList({"提示|文件后缀会被替换成 .csv"}));
    EXPECT_FALSE(QFile::exists(folder + "/list.xls"));
    EXPECT_EQ(kivo_test::ReadFileBytes(folder + "/list.csv"),
              AnsiEncode("名称\t数量\t图\r\n\"苹果\"\t\"10\"\t\t\r\n\"梨 \"\"大\"\"\"\t\"3\"\t\t\r\n"))
        << "fields in the dataset's order, the blob left empty";
}

TEST_F(ExportFixture, ExcelWayWarnsThatExcelIsMissing) {
    ChooseWay(gewExcelApp);
    ChooseFile(folder + "/app.xls");
    ExportGridData(&grid);
    EXPECT_EQ(Messages(), QStringList({"提示|操作失败: 未安装Excel！"}));
    EXPECT_FALSE(QFile::exists(folder + "/app.xls"));
}

TEST_F(ExportFixture, CancelFailureAndReplacement) {
    // A cancelled chooser: nothing written, nothing said.
    ExportGridData(&grid);
    EXPECT_TRUE(Messages().isEmpty());

    // A file that cannot be written: the error with the file name, never "执行完成!".
    const QString bad = folder + "/no/such/dir/x.xls";
    ChooseFile(bad);
    ExportGridData(&grid);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("错误|导出Excel失败!\r\n" + bad + "\r\n")) << Messages()[0].toStdString();
    // A failed CSV file is reported too.
    boxes.Recorder().Requests.clear();
    ChooseWay(gewCsv);
    ChooseFile(folder + "/no/such/dir/x.csv");
    ExportGridData(&grid);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("错误|导出Excel失败!")) << Messages()[0].toStdString();

    // The corrected name exists: replaced only after a Yes.
    const QString kept = folder + "/kept.xls";
    ASSERT_TRUE(kivo_test::WriteFileBytes(kept, "old"));
    boxes.Recorder().Requests.clear();
    ChooseFile(folder + "/kept.txt");
    boxes.Recorder().QueueAnswer(IDOK);  // the notice
    boxes.Recorder().QueueAnswer(IDNO);
    ExportGridData(&grid);
    EXPECT_EQ(Messages(),
              QStringList({"提示|文件后缀会被替换成 .xls 或.xlsx", "提示|文件[" + kept + "]已存在，是否替换?"}));
    EXPECT_EQ(kivo_test::ReadFileBytes(kept), "old");

    // No grid, or a grid without open data: nothing at all.
    boxes.Recorder().Requests.clear();
    ExportGridData(nullptr);
    ds->Close();
    ExportGridData(&grid);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(ExportFixture, WriteGridBiffXlsAsksForAMissingName) {
    EXPECT_EQ(WriteGridBiffXls(&grid, "  ").Status, TGridExportStatus::Cancelled);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].FileOptions.Caption, "导出为Excel文件");
    EXPECT_EQ(boxes.Requests()[0].FileOptions.Filter, "Excel文件|*.xls");
    EXPECT_EQ(Messages(), QStringList({"Excel导出|请确定要导出的文件名"}));

    ChooseFile(folder + "/asked.xls");
    EXPECT_EQ(WriteGridBiffXls(&grid, "").Status, TGridExportStatus::Written);
    EXPECT_TRUE(QFile::exists(folder + "/asked.xls"));
    EXPECT_EQ(WriteGridBiffXls(nullptr, folder + "/none.xls").Status, TGridExportStatus::Failed);
}
