// The bound-data panel on an opened template: rows of the bound source in the grid, all
// checked, the row count; scrolling fills the bound element; the check box under the
// mouse; select all and none; find; a moved file and its replacement; a million rows;
// a workbook without the bound sheet; and the merge command with its dialog.
#include "app/bounddata/BoundDataControls.h"
#include "app/bounddata/BoundDataSource.h"
#include "app/bounddata/BoundRows.h"
#include "app/bounddata/ExcelDbGrid.h"
#include "app/bounddata/MergeRows.h"
#include "app/library/TemplateOpener.h"

#include "../library/LibraryTestDb.h"

#include "printing/dialogs/FrmCombineDB.h"

#include "elements/base/ElementHooks.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"

#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/lookup/OrvoSqlDbSearch.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridExportTable.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"

#include "support/TestSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cstdio>

using namespace library_test;

namespace {

// The same id stands in the page XML, in the prefix of the binding keys and in the element lookup
// of BoundValue; the three must agree or nothing is bound.
const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");
// The tests lean on the order and the repeats of these rows. Records 1 and 3 share the order A1
// and the recipient 王, which gives the merge and the filter something to work on; record 2 has an
// empty item.
const QByteArray kOrders = "单号,收件人,商品\r\nA1,王,茶\r\nB2,李,\r\nA1,王,杯\r\nC3,赵,碗\r\n";

// Joins the template opener and the bound-data controls without a main window. Opening a template
// makes the opener call OpenBoundData, which reads the source named in the template's settings and
// fills the grid; moving the current record then fills the bound element on the page. The controls
// reach the settings only through the host's callbacks, so the opener's copy is the one that
// counts.
class BoundDataPanelTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("boundpanel"));
        files_ = kivo_test::NewFolder(QStringLiteral("boundfiles"));
        run_.PageArea = &area_;
        run_.Memo = &memo_;
        run_.DbPanel = &dbPanel_;
        opener_ = std::make_unique<TTemplateOpener>(run_);
        TBoundDataHost host;
        // The callbacks look up the opener and the selected id at each call instead of keeping a
        // copy, so a test can open another template or change selectedId_ later and the controls
        // see it.
        host.TemplateSettings = [this] { return opener_->CurrentTemplateSettings; };
        host.SetTemplateSettings = [this](const QString& s) { opener_->CurrentTemplateSettings = s; };
        host.SelectedTemplateId = [this] { return selectedId_; };
        controls_ = std::make_unique<TBoundDataControls>(&dbPanel_, &mergeButton_, &memo_, host);
        // These two callbacks are the only link from the opener to the panel; without them a
        // template would open with its page but no rows.
        opener_->OpenBoundData = [this] { controls_->Panel().OpenBoundData(); };
        opener_->CloseBoundData = [this] { controls_->Panel().CloseBoundData(); };
        TemplateReloadRequested = false;
    }
    void TearDown() override {
        // The controls go before the opener, because their host callbacks dereference opener_; the
        // database is closed after both are gone.
        controls_.reset();
        opener_.reset();
        TemplateReloadRequested = false;
        CloseFireBirdDb();
    }

    // The file is closed when f goes out of scope, so its bytes are written out before the caller
    // uses the path. The check is an EXPECT because gtest's ASSERT macros cannot be used in a
    // function that returns a value.
    QString WriteFile(const QString& name, const QByteArray& bytes) {
        const QString file = files_ + QLatin1Char('/') + name;
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
    // Stores the file path as a source row and returns the row's id. A template refers to that id
    // and not to the path, which is why a moved file can be replaced without touching the
    // template.
    QString Source(const QString& value, int kind) {
        QString id;
        EXPECT_EQ(AddDataBind(QStringLiteral("订单"), value, kind, &id), TDataBindResult::Done);
        return id;
    }
    // A template whose edit element is bound to the recipient column of the source.
    void AddBoundTemplate(const QString& source, const QString& table) {
        // Binding keys are made of this prefix, the element's id and the key name. DataBindName
        // holds the source id, DataBindTable the sheet or table, and DataBindHelpName the column
        // whose value goes into the element.
        const QString prefix = QStringLiteral("KIVODataBind_") + kEditId;
        const QList<QPair<QString, QString>> keys = {{"REALWIDTH", "100"},
                                                     {"REALHEIGHT", "60"},
                                                     {prefix + "DataBindType", "2"},
                                                     {prefix + "DataBindName", source},
                                                     {prefix + "DataBindTable", table},
                                                     {prefix + "DataBindHelpName", QStringLiteral("收件人")}};
        AddTemplate(5, "T5", "R1", "订单模板", PageXml(EditNode(kEditId, "")), SettingsXml(keys));
        // Merge choices are stored under the selected id, so it has to be the id of the template
        // just added.
        selectedId_ = QStringLiteral("T5");
    }
    void OpenTemplate() { opener_->OpenTemplate(2, QStringLiteral("T5"), QStringLiteral("订单模板")); }

    TBoundDataPanel& Panel() { return controls_->Panel(); }
    TExcelDbGrid& Grid() { return *controls_->Grid; }
    // Dereferences without a check, so a test first asserts that OpenData() is set. BoundData()
    // alone does not tell that there are rows: for a workbook without the bound sheet it is set
    // while OpenData() is null.
    TOrvoDataSet& Data() { return *Panel().BoundData(); }
    // Follows the element to its design object and from there to the data binding. A missing step
    // gives a text that no expected value equals, so the test fails with a readable message
    // instead of crashing.
    static QString BoundValue() {
        IKIVOElment* element = queryFace<IKIVOElment>(FindElementById(kEditId));
        IKIVODataBind* bind = element ? queryFace<IKIVODataBind>(element->GetDesign()) : nullptr;
        return bind ? bind->GetBindValue() : QStringLiteral("<no element>");
    }
    // Reads by row index without moving the current record, so nothing is filled on the way. Field
    // 0 is the check column, which makes Column(1) the first column of the file. Rows hidden by
    // the filter are left out.
    QStringList Column(int field) {
        QStringList values;
        for (int r = 0; r < Data().VisibleRecordCount(); ++r) values << Data().TextAt(r, field);
        return values;
    }
    // Empty parts are skipped because splitting an empty memo would otherwise give one empty line
    // instead of none.
    QStringList MemoLines() const { return memo_.toPlainText().split(QLatin1Char('\n'), Qt::SkipEmptyParts); }
    // Cell rectangles are of use only after the panel has been shown and laid out. Several rounds
    // of events are run because handling one can post further ones.
    void ShowPanel() {
        dbPanel_.resize(900, 260);
        dbPanel_.show();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
    }

    QString files_;
    QString selectedId_;
    QScrollArea area_;
    TXMemo memo_;
    TXPanel dbPanel_;
    TXSpeedButton mergeButton_;
    TTemplateRunControls run_;
    std::unique_ptr<TTemplateOpener> opener_;
    std::unique_ptr<TBoundDataControls> controls_;
};

TEST_F(BoundDataPanelTest, OpensTheRowsCheckedAndScrollingFillsTheBoundElement) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    TScopedRecordingMessageBoxes boxes;
    OpenTemplate();
    EXPECT_TRUE(boxes.Requests().empty());
    ASSERT_NE(Panel().OpenData(), nullptr) << memo_.toPlainText().toStdString();

    EXPECT_EQ(controls_->LbRecordCount->text(), "4行 ");
    EXPECT_EQ(dbPanel_.Caption(), "");
    EXPECT_FALSE(Grid().isHidden());
    // An opened source gives the panel its full height; without a bound element it is 1.
    EXPECT_EQ(dbPanel_.height(), 192);
    // The check state is read twice, from the data and from the grid's own marks; the two must
    // stay equal. Both count rows from 0.
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(Grid().RowMarks(), QList<int>({0, 1, 2, 3}));
    EXPECT_FALSE(controls_->ReplaceExcelBtn->isHidden());
    EXPECT_EQ(controls_->ReplaceExcelBtn->Caption(), "替换CSV文件");
    EXPECT_EQ(controls_->ReplaceExcelBtn->toolTip(), "当前绑定文件位置: \r\n" + files_ + "/orders.csv");
    EXPECT_FALSE(mergeButton_.isHidden());
    EXPECT_EQ(Panel().BoundFileName, files_ + "/orders.csv");
    EXPECT_TRUE(MemoLines().isEmpty());

    // The find list holds every column but the check column.
    QStringList findColumns;
    for (int i = 0; i < controls_->XComboBox1->count(); ++i) findColumns << controls_->XComboBox1->itemText(i);
    EXPECT_EQ(findColumns, QStringList({"单号", "收件人", "商品"}));
    // The check column is titled "<打印>", 60 wide, with the boxes; the others at least 120.
    ASSERT_EQ(Grid().ColumnCount(), 4);
    EXPECT_EQ(Grid().Column(0).Title, "<打印>");
    EXPECT_EQ(Grid().Column(0).Width, 60);
    EXPECT_EQ(Grid().CheckBoxColumn(), 0);
    EXPECT_TRUE(Grid().CheckBoxes.AlignLeft);
    EXPECT_EQ(Grid().Column(1).TitleAlignment, taCenter);
    for (int c = 1; c < 4; ++c) EXPECT_GE(Grid().Column(c).Width, 120) << c;

    // The first row filled the element; moving fills it again, unless filling is off.
    EXPECT_EQ(BoundValue(), "王");
    // SetRecNo counts from 1, unlike the row indexes of CheckedRows: record 2 is B2 with 李.
    Data().SetRecNo(2);
    EXPECT_EQ(BoundValue(), "李");
    // With filling off, the move to record 4 must not bring its 赵 into the element. The flag is
    // global and has to be on again before the next move; Prior then goes to record 3 and fills 王.
    RowFillEnabled = false;
    Data().SetRecNo(4);
    RowFillEnabled = true;
    EXPECT_EQ(BoundValue(), "李");
    Data().Prior();
    EXPECT_EQ(BoundValue(), "王");

    // Opening the next template closes the rows: the panel says so.
    opener_->OpenTemplate(1, QString(), QString());
    EXPECT_EQ(controls_->LbRecordCount->text(), "4行 ");  // the same source opened again
    Panel().CloseBoundData();
    EXPECT_EQ(controls_->LbRecordCount->text(), "");
    EXPECT_EQ(dbPanel_.Caption(), "未打开Excel");
    EXPECT_TRUE(Grid().isHidden());
}

TEST_F(BoundDataPanelTest, TemplateWithoutBoundElementLeavesThePanelAlone) {
    // The settings carry no binding key for the element, so although the page has an edit element
    // there is no source to open, and the panel keeps its buttons hidden and its height at 1.
    AddTemplate(5, "T5", "R1", "普通", PageXml(EditNode(kEditId, "x")), SettingsXml({{"REALWIDTH", "100"}}));
    OpenTemplate();
    EXPECT_EQ(Panel().BoundData(), nullptr);
    EXPECT_TRUE(controls_->ReplaceExcelBtn->isHidden());
    EXPECT_TRUE(mergeButton_.isHidden());
    EXPECT_EQ(dbPanel_.height(), 1);
    EXPECT_TRUE(MemoLines().isEmpty());
}

TEST_F(BoundDataPanelTest, ClickOnACheckBoxTogglesItsRow) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    ShowPanel();
    // The rectangle is in viewport coordinates, and an item view gets its mouse events through the
    // viewport, so the clicks are sent there and not to the grid itself.
    auto cell = [&](int row, int column) { return Grid().visualRect(Grid().model()->index(row, column)); };
    auto click = [&](const QPoint& at) {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, Qt::NoModifier, at);
        QApplication::processEvents();
    };

    // Grid row 1 is record 2. The click makes it current and takes its check away, leaving rows 0,
    // 2 and 3.
    click(Grid().CheckBoxRect(cell(1, 0)).center());
    EXPECT_EQ(Data().RecNo(), 2);
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 2, 3}));
    EXPECT_FALSE(Grid().RowChecked(1));
    EXPECT_EQ(BoundValue(), "李");  // the click selected the row first
    click(Grid().CheckBoxRect(cell(1, 0)).center());
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 1, 2, 3}));

    // Beside the box, or in another column, a click only selects the row.
    click(QPoint(cell(2, 0).right() - 3, cell(2, 0).center().y()));
    // Grid row 3 is record 4. The list of checked rows below covers both this click and the one
    // beside the box: a toggle by either would leave only three entries.
    click(cell(3, 2).center());
    EXPECT_EQ(Data().RecNo(), 4);
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 1, 2, 3}));
}

TEST(ExcelDbGrid, TheWheelMovesNeitherTheRowsNorTheCurrentRecord) {
    TOrvoDataSet data;
    data.SetFieldDefs({{"Boprint", ftInteger, 0}, {"NAME", ftWideString, 20}});
    data.Open();
    // Odd rows get 1 and even rows 0, so row 0 is unchecked and row 1 checked.
    for (int i = 0; i < 60; ++i) data.AppendRow({i % 2, QStringLiteral("row %1").arg(i)});
    data.First();
    TExcelDbGrid grid;
    grid.SetDataSet(&data);
    // The field is defined as Boprint and named here in lower case: the check column is found
    // whatever the case of its name.
    grid.CheckBoxes = {true, "boprint", true};
    grid.resize(400, 200);
    grid.show();
    QApplication::processEvents();
    // The rows must overflow the grid, or the scroll bar could not move anyway and the check at
    // the end would prove nothing.
    ASSERT_GT(grid.verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(grid.CheckBoxColumn(), 0);
    EXPECT_FALSE(grid.RowChecked(0));
    EXPECT_TRUE(grid.RowChecked(1));

    const QPoint at = grid.viewport()->rect().center();
    // One wheel notch downwards, which in an ordinary table view would scroll the rows.
    QWheelEvent wheel(at, grid.viewport()->mapToGlobal(at), QPoint(0, -120), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(grid.viewport(), &wheel);
    EXPECT_EQ(data.RecNo(), 1);
    EXPECT_EQ(grid.verticalScrollBar()->value(), 0);
}

TEST_F(BoundDataPanelTest, SelectAllAndNoneKeepTheCurrentRowAndFillNothing) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    Data().SetRecNo(3);
    // The move to record 3 filled 王. This overwrites it with a value that no row holds, so a fill
    // during either of the two commands would show up.
    FillBoundElementsFromRow(TBoundRowValues({{QStringLiteral("收件人"), QStringLiteral("手填")}}), QString());

    controls_->cySpeedButton2->click();
    EXPECT_TRUE(CheckedRows(Data()).isEmpty());
    EXPECT_TRUE(Grid().RowMarks().isEmpty());
    EXPECT_EQ(Data().RecNo(), 3);
    EXPECT_EQ(BoundValue(), "手填");
    // Both flags are global; if a command left RowFillEnabled off, later moves would no longer
    // fill the element.
    EXPECT_TRUE(RowFillEnabled);
    EXPECT_TRUE(ImageWaitEnabled);

    // The opposite command is held to the same rules: all four rows are checked again, with record
    // 3 still current and the value typed by hand still in place.
    controls_->cySpeedButton1->click();
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 1, 2, 3}));
    EXPECT_EQ(Grid().RowMarks().size(), 4);
    EXPECT_EQ(Data().RecNo(), 3);
    EXPECT_EQ(BoundValue(), "手填");
    EXPECT_TRUE(RowFillEnabled);
    EXPECT_TRUE(ImageWaitEnabled);
}

TEST_F(BoundDataPanelTest, FindSelectsTheFirstMatchingRow) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    // A part of the cell is enough: 1 is found in A1, record 1. An empty text looks for an empty
    // cell instead of matching every cell, so in the item column it goes to record 2. Where no
    // cell matches, or no column is chosen, the current record stays at 4.
    struct Case {
        const char* column;
        const char* text;
        int recNo;  // after the find, starting from row 4
    } cases[] = {
        {"收件人", "李", 2}, {"单号", " c3 ", 4},   {"单号", "1", 1},
        {"商品", "", 2},     {"收件人", "无人", 4}, {"", "李", 4},
    };
    for (const Case& c : cases) {
        // Starting from the last record shows that the find also reaches rows above the current
        // one: 李 is found in record 2.
        Data().SetRecNo(4);
        // For the case without a column findText gives -1, which leaves the combo box with nothing
        // selected.
        controls_->XComboBox1->setCurrentIndex(controls_->XComboBox1->findText(QString::fromUtf8(c.column)));
        controls_->EdExcelFind->setText(QString::fromUtf8(c.text));
        controls_->BitBtn1->click();
        EXPECT_EQ(Data().RecNo(), c.recNo) << c.column << " / " << c.text;
        EXPECT_TRUE(ImageWaitEnabled);
    }
}

TEST_F(BoundDataPanelTest, FilterBoxLimitsTheRowsAlsoAfterTheNextOpening) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    TOrvoSqlDbSearch& filter = *controls_->ExcelDbSearch;
    EXPECT_EQ(filter.DbGrid(), &Grid());
    // 王 stands in records 1 and 3, so two of the four rows stay visible, and CheckedRows then
    // counts only those.
    filter.Edit()->setText(QStringLiteral("王"));
    filter.SearchButtonClick();
    EXPECT_EQ(Data().VisibleRecordCount(), 2);
    EXPECT_EQ(CheckedRows(Data()).size(), 2);

    // The filter text stays in its edit and is applied to the newly opened rows as well, so two
    // rows remain without another press of the search button.
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    EXPECT_EQ(Data().VisibleRecordCount(), 2);
    EXPECT_EQ(Column(2), QStringList({"王", "王"}));

    // Searching with an empty text lifts the filter.
    filter.Edit()->setText(QString());
    filter.SearchButtonClick();
    EXPECT_EQ(Data().VisibleRecordCount(), 4);
}

// A moved workbook or CSV file: the three lines, the replace button with the kind's
// caption and chooser filter; a cancel changes nothing, a chosen file is stored and
// the template opens again with the rows.
TEST_F(BoundDataPanelTest, MovedFileIsReportedAndReplaced) {
    GridExportTable table;
    table.titles = {"单号", "收件人"};
    table.rows = {{"X1", "钱"}, {"X2", "孙"}};
    const QString book = files_ + "/book.xls";
    ASSERT_TRUE(WriteGridBiffFile(table, book).written);
    // The sheet name is taken from the reader's own list, because the binding must name the table
    // exactly as the reader does.
    const QString sheet = ListOutsideTables(dbtExcel, book).value(0);
    ASSERT_FALSE(sheet.isEmpty());
    const QString csv = WriteFile("new.csv", "单号,收件人\r\nY1,周\r\nY2,吴\r\nY3,郑\r\n");

    struct Case {
        int kind;
        QString table;
        QString newFile;
        QString caption, filter, firstLine, fileLine, count, firstValue;
    } cases[] = {
        {dbtExcel, sheet, book, "替换Excel文件", "Excel文件|*.xls;*.xlsx",
         "打开模板数据绑定中设置的Excel文件错误:", "Excel文件:[", "2行 ", "钱"},
        {dbtCsv, "orders", csv, "替换CSV文件", "CSV文件|*.csv", "打开模板数据绑定中设置的CSV文件错误:", "CSV文件:[",
         "3行 ", "周"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        // Each round adds template T5 again, so the template and settings rows of the round before
        // have to go first.
        ASSERT_TRUE(RunSqlCommitted("delete from PP_Items"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_CustomData"));
        memo_.clear();
        // No file is ever written under this path; the source row points to nothing from the
        // start.
        const QString gone = files_ + (c.kind == dbtCsv ? "/gone.csv" : "/gone.xls");
        const QString source = Source(gone, c.kind);
        AddBoundTemplate(source, c.table);
        OpenTemplate();
        EXPECT_EQ(MemoLines(), QStringList({c.firstLine, c.fileLine + gone + "]", "不存在 "}));
        EXPECT_EQ(Panel().OpenData(), nullptr);
        // The button has to show although nothing was opened, since it is the way to a file that
        // exists.
        EXPECT_FALSE(controls_->ReplaceExcelBtn->isHidden());
        EXPECT_EQ(controls_->ReplaceExcelBtn->Caption(), c.caption);

        TScopedRecordingMessageBoxes boxes;
        // The first chooser is cancelled: the stored path stays and no reload is asked for.
        boxes.Recorder().QueueFile({false, {}, 1});
        controls_->ReplaceExcelBtn->click();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].FileOptions.Filter, c.filter);
        EXPECT_EQ(ReadBoundSourceRow(source).Value, gone);
        EXPECT_FALSE(TemplateReloadRequested);

        boxes.Recorder().QueueFile({true, {c.newFile}, 1});
        controls_->ReplaceExcelBtn->click();
        EXPECT_EQ(ReadBoundSourceRow(source).Value, c.newFile);
        // Replacing the file only stores the path and raises this global flag. The test itself
        // then does the reopening, after taking the flag back.
        EXPECT_TRUE(TemplateReloadRequested);
        TemplateReloadRequested = false;
        // Only the path has changed, while the bound table name is the old one. For CSV it is
        // still orders although the file is now new.csv, and the three rows open all the same.
        OpenTemplate();
        ASSERT_NE(Panel().OpenData(), nullptr) << memo_.toPlainText().toStdString();
        EXPECT_EQ(controls_->LbRecordCount->text(), c.count);
        EXPECT_EQ(BoundValue(), c.firstValue);
        EXPECT_EQ(boxes.Requests().size(), 2u);  // no message on the way
    }
}

TEST_F(BoundDataPanelTest, MillionRowCsvFillsTheGridAndItsRowsMove) {
    QByteArray bytes = "单号,收件人\r\n";
    bytes.reserve(24 << 20);
    char line[64];
    // snprintf returns the length of the line, which is what append needs. The longest, for row
    // 1000000, has 21 bytes in UTF-8, well within the buffer; a million such lines also fit in the
    // 24 MiB reserved above, so the text is not copied while it grows.
    for (int r = 1; r <= 1000000; ++r) bytes.append(line, std::snprintf(line, sizeof line, "Z%07d,王%d\r\n", r, r));
    AddBoundTemplate(Source(WriteFile("million.csv", bytes), dbtCsv), QStringLiteral("million"));
    // Gives the text's memory back before the same rows are loaded from the file.
    bytes = {};
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr) << memo_.toPlainText().toStdString();
    EXPECT_TRUE(MemoLines().isEmpty());
    EXPECT_EQ(controls_->LbRecordCount->text(), "1000000行 ");
    EXPECT_EQ(Grid().RowMarks().size(), 1000000);
    ShowPanel();
    EXPECT_FALSE(Grid().isHidden());
    EXPECT_EQ(BoundValue(), "王1");
    Panel().MoveToNextRecord();
    EXPECT_EQ(BoundValue(), "王2");
    Data().Last();
    EXPECT_EQ(BoundValue(), "王1000000");
    // From the middle of the data a single step must fill the value of record 500001, just as it
    // did at the top.
    Data().SetRecNo(500000);
    Panel().MoveToNextRecord();
    EXPECT_EQ(BoundValue(), "王500001");
    EXPECT_TRUE(Panel().IsRowChecked(999999));
}

TEST_F(BoundDataPanelTest, WorkbookWithoutTheBoundSheetReadsNothing) {
    GridExportTable table;
    table.titles = {"单号"};
    table.rows = {{"1"}};
    const QString book = files_ + "/other.xls";
    ASSERT_TRUE(WriteGridBiffFile(table, book).written);
    // The workbook exists, but the bound name is not among its sheets. This case is quiet: bound
    // data without open rows and no line in the memo, unlike a missing file, which is reported
    // there.
    AddBoundTemplate(Source(book, dbtExcel), QStringLiteral("NOSUCHSHEET$"));
    OpenTemplate();
    ASSERT_NE(Panel().BoundData(), nullptr);
    EXPECT_EQ(Panel().OpenData(), nullptr);
    EXPECT_TRUE(MemoLines().isEmpty());
    EXPECT_TRUE(Grid().isHidden());
    EXPECT_EQ(controls_->LbRecordCount->text(), "");
    EXPECT_EQ(controls_->XComboBox1->count(), 0);
    // Still offered, so that a workbook that does have the sheet can be chosen.
    EXPECT_FALSE(controls_->ReplaceExcelBtn->isHidden());
    EXPECT_EQ(controls_->ReplaceExcelBtn->Caption(), "替换Excel文件");
}

// The merge dialog answered by a script: order number as key, the items joined.
void ChooseMerge(TRecordingMessageBoxBackend& recorder, bool merge) {
    // The script runs later, when the merge dialog opens, so merge is captured by value. The cast
    // to a reference throws if some other dialog comes up.
    recorder.QueueDialog([merge](QDialog& d) {
        auto& f = dynamic_cast<TFrmCombineDB&>(d);
        TFrmCombineDB::SelectComboItem("单号", f.Cb_1);
        TFrmCombineDB::SelectComboItem("商品", f.CA_1);
        TFrmCombineDB::SelectComboItem("商品", f.CA_2);
        // The text put between joined items: 茶 and 杯 become 茶+杯.
        f.sEdit1->setText("+");
        f.XCheckBox1->setChecked(false);
        (merge ? f.XButton2 : f.XButton1)->click();
    });
}

TEST_F(BoundDataPanelTest, MergeCommandSavesTheChoicesAndPutsTheMergedRowsInPlace) {
    // Without bound rows there is nothing to merge.
    {
        TScopedRecordingMessageBoxes boxes;
        // Called directly, with no template opened yet. The recorder has its own scope here, so
        // this message is not in the count of requests at the end of the test.
        controls_->cySpeedButton9Click();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_TRUE(boxes.Requests()[0].Text.startsWith("未绑定Excel"));
    }
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    // Kept to show that closing the dialog leaves the open template's settings exactly as they
    // were.
    const QString before = opener_->CurrentTemplateSettings;
    TScopedRecordingMessageBoxes boxes;

    // Closed by its window button: nothing is stored, nothing merged.
    boxes.Recorder().QueueDialog([](QDialog& d) { d.reject(); });
    mergeButton_.click();
    EXPECT_EQ(opener_->CurrentTemplateSettings, before);
    EXPECT_EQ(Data().VisibleRecordCount(), 4);

    // Saved only: the settings row and the open template's settings get the keys.
    ChooseMerge(boxes.Recorder(), false);
    mergeButton_.click();
    EXPECT_EQ(ReadMergeSettings(opener_->CurrentTemplateSettings).KeyColumn1, "单号");
    EXPECT_EQ(Data().VisibleRecordCount(), 4);
    // The choices live in two places, the settings row, stored as Base64, and the text held by the
    // opener. They must be equal, or the next opening of the template would bring back other
    // choices.
    auto query = NewFireBirdQuery();
    ASSERT_TRUE(OpenSqlText(query.get(), "select CUSTOMDATA from PP_CustomData where INNERID = 'T5'"));
    EXPECT_EQ(SafeBase64DecodeText(query->FieldByName("CUSTOMDATA").AsString()), opener_->CurrentTemplateSettings);
    FreeFireBirdQuery(query);

    // Merged: one row per order, the items joined, every row checked.
    Data().SetRecNo(2);
    // Takes the check from record 2 by hand. Its order B2 has nothing to merge with, yet it must
    // come out checked, as the merged rows do not take over the old marks.
    Data().Edit();
    Data().Field(0).SetValue(0);
    Data().Post();
    ChooseMerge(boxes.Recorder(), true);
    mergeButton_.click();
    ASSERT_NE(Panel().OpenData(), nullptr);
    // Records 1 and 3 become one row at the place of the first, with their items joined in file
    // order. B2 keeps its empty item, without a stray plus sign.
    EXPECT_EQ(Column(1), QStringList({"A1", "B2", "C3"}));
    EXPECT_EQ(Column(3), QStringList({"茶+杯", "", "碗"}));
    EXPECT_EQ(CheckedRows(Data()), QList<int>({0, 1, 2}));
    EXPECT_EQ(controls_->LbRecordCount->text(), "3行 ");
    // The grid has to show the data set that the panel now holds; if it kept an earlier one, the
    // rows on screen and the rows of the panel would differ.
    EXPECT_EQ(Grid().DataSet(), Panel().BoundData());
    EXPECT_EQ(Grid().Column(0).Title, "<打印>");
    EXPECT_EQ(Grid().Column(0).Width, 60);
    EXPECT_EQ(Grid().Column(1).Width, 100);  // two characters of caption
    EXPECT_EQ(controls_->XComboBox1->count(), 3);
    EXPECT_EQ(boxes.Requests().size(), 3u);  // the three dialogs, no message
    // The bound file is not touched.
    QFile file(files_ + "/orders.csv");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), kOrders);
}

TEST_F(BoundDataPanelTest, SettingsThatCannotBeStoredStayAsTheyWere) {
    AddBoundTemplate(Source(WriteFile("orders.csv", kOrders), dbtCsv), QStringLiteral("orders"));
    OpenTemplate();
    ASSERT_NE(Panel().OpenData(), nullptr);
    // The open template's settings may change only together with the stored row. When the row
    // cannot be written, the text has to stay equal to this copy, or the two would drift apart.
    const QString before = opener_->CurrentTemplateSettings;
    selectedId_ = QString(200, QLatin1Char('X'));  // no settings row takes this id
    TScopedRecordingMessageBoxes boxes;
    ChooseMerge(boxes.Recorder(), true);
    mergeButton_.click();
    EXPECT_EQ(opener_->CurrentTemplateSettings, before);
    ASSERT_EQ(boxes.Requests().size(), 2u);  // the dialog, then the failure
    EXPECT_EQ(boxes.Requests()[1].RequestKind, TRecordingMessageBoxBackend::Request::Kind::Message);
    // The merge still follows the choices made in the dialog.
    EXPECT_EQ(Data().VisibleRecordCount(), 3);
}

}  // namespace
