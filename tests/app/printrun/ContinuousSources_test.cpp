// 快速连续打印 over bound data of every kind a user binds: a CSV file, an .xlsx workbook and
// a table reached through ODBC (a SQLite database). On a fresh program folder the user
// binds the waybill's entry to the source, unchecks a row in the grid and runs the
// checked rows on the test spooler's PDF queue, one page a row or six to a layout sheet;
// each page carries its rows' recipients and serials, each printed row its stored values
// and its history row; the last page is repeated without a new history row.
#include "../login/LoginSteps.h"
#include "BoundSourceFiles.h"
#include "PrintRunTestSupport.h"
#include "PrintedPages.h"

#include "app/bounddata/BoundDataControls.h"
#include "app/bounddata/BoundDataPanel.h"
#include "app/bounddata/BoundRows.h"
#include "app/bounddata/ExcelDbGrid.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/PrintEngine.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/dialogs/FrmRePrintCommUtils.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/support/CupsTest.h"
#include "records/sources/DataBindStore.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QRadioButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace printrun_test;
using kivo_test::CupsFixture;

namespace {

const QString kPdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kYesNo = QStringLiteral("继续打印?|按[是]继续打印，按[否]终止");
const QString kPassword = QStringLiteral("Seat-Pw 1");

// The eight orders every source holds; the third is unchecked before the run.
const TSourceRows kOrders = {
    {QStringLiteral("单号"), QStringLiteral("收件人")},
    {{"D1", "甲"}, {"D2", "乙"}, {"D3", "丙"}, {"D4", "丁"}, {"D5", "戊"}, {"D6", "己"}, {"D7", "庚"}, {"D8", "辛"}}};
const QStringList kPrinted = {"甲", "乙", "丁", "戊", "己", "庚", "辛"};

// The recipients of the orders that appear on a page, in the orders' order.
QStringList NamesOn(const TPrintedPage& page) {
    QStringList names;
    for (const QStringList& order : kOrders.Rows)
        if (page.Text.contains(order[1])) names << order[1];
    return names;
}

struct SourceKind {
    const char* Name;
    TMadeSource (*Make)(const TSourceRows&, const QString&);
};
void PrintTo(const SourceKind& kind, std::ostream* out) { *out << kind.Name; }

class ContinuousSourcesTest : public kivo_test::CupsTest, public ::testing::WithParamInterface<SourceKind> {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"pdfinfo", "pdftoppm", "pdftotext", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        ASSERT_TRUE(dir_.isValid());
        source_ = GetParam().Make(kOrders, dir_.path());
        if (source_.Kind == dbtConnection && !source_.Error.isEmpty()) GTEST_SKIP() << source_.Error.toStdString();
        ASSERT_TRUE(source_.Error.isEmpty()) << source_.Error.toStdString();

        // A fresh program folder: no database yet; the operator logs in as a new user
        // would, with the first password the installation was given.
        CloseFireBirdDb();
        QFile::remove(ProgramPath(QStringLiteral("db\\KIVO_DATA3.FDB")));
        GetConfigIni().WriteString("User", "InitialUserPassword", kPassword);
        window = std::make_unique<TFrmMain>();
        ASSERT_TRUE(window->FormCreate());
        ASSERT_TRUE(login_test::LogInAsFirstUser(boxes.Recorder(), window.get(), kPassword));
        boxes.Recorder().Requests.clear();
        EmptyPrintTables();
        StartPrinting();
        SetCounter0(41);
        QFile::remove(kivo_test::Home() + "/" + QString::fromLatin1(LastPrintFileName));
    }
    void TearDown() override {
        if (!window) return;
        window.reset();
        EndPrinting();
    }

    // The waybill with its entry bound to the 收件人 column of the source's table,
    // opened from the template tree; then the third row unchecked in the grid.
    void OpenBoundWaybillAndUncheckTheThirdRow() {
        QString source;
        ASSERT_EQ(AddDataBind(QStringLiteral("订单"), source_.Value, source_.Kind, &source), TDataBindResult::Done);
        const WaybillTexts texts = WaybillXml();
        const QList<QPair<QString, QString>> bind = {
            {DataBindKey(texts.EntryId, "DataBindType"), "2"},
            {DataBindKey(texts.EntryId, "DataBindName"), source},
            {DataBindKey(texts.EntryId, "DataBindTable"), source_.Table},
            {DataBindKey(texts.EntryId, "DataBindHelpName"), QStringLiteral("收件人")}};
        library_test::AddCategory(1, "R1", "RPNULL", "全部模板");
        library_test::AddTemplate(2, kTemplateId, "R1", "运单", texts.Xml, WaybillSettings(texts, bind));
        window->LoadTemplateTree();
        ASSERT_NE(window->Opener->CurrentPage, nullptr);
        ASSERT_NE(Data(), nullptr) << window->XMemo1->toPlainText().toStdString();
        EXPECT_EQ(window->XMemo1->toPlainText(), QString());
        ASSERT_EQ(Data()->VisibleRecordCount(), kOrders.Rows.size());
        ASSERT_EQ(CheckedRows(*Data()), QList<int>({0, 1, 2, 3, 4, 5, 6, 7}));
        QStringList fields;
        for (int f = 0; f < Data()->FieldCount(); ++f) fields << Data()->Field(f).FieldName();
        EXPECT_EQ(fields, QStringList({"Boprint", "单号", "收件人"})) << fields.join('|').toStdString();
        auto* entry = OpenedWaybill::Find<TKIVOEdit>();
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->text(), QStringLiteral("甲"));  // the first row filled the page

        // The user clicks the third row's check box, then the first row again.
        window->setWindowState(Qt::WindowNoState);
        window->resize(1280, 860);
        window->show();
        for (int i = 0; i < 10; ++i) QApplication::processEvents();
        TExcelDbGrid& grid = *window->BoundDataControls->Grid;
        auto cell = [&](int row, int column) { return grid.visualRect(grid.model()->index(row, column)); };
        auto click = [&](const QPoint& at) {
            QTest::mouseClick(grid.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QApplication::processEvents();
        };
        click(grid.CheckBoxRect(cell(2, 0)).center());
        click(cell(0, 2).center());
        EXPECT_EQ(Data()->RecNo(), 1);
        EXPECT_EQ(CheckedRows(*Data()), QList<int>({0, 1, 3, 4, 5, 6, 7}));
        if (const QByteArray shot = qgetenv("KIVO_SOURCES_SHOT"); !shot.isEmpty())
            window->grab().save(QString::fromLocal8Bit(shot) + "-" + GetParam().Name + ".png");
    }
    TCustomOrvoMemoryData* Data() { return window->BoundDataControls->Panel().OpenData(); }

    void QueueRangeAndYes(int yes) { printrun_test::QueueRangeAndYes(boxes.Recorder(), yes); }
    // Only the prompts between pages or sheets were shown: nothing failed.
    void ExpectOnlyPrompts() const {
        for (const QString& shown : MessagesShown(boxes.Requests())) EXPECT_EQ(shown, kYesNo);
    }
    int Jobs() { return int(cups().jobs(kPdfQueue).size()); }
    TPrintedPages PagesSince(int job) { return PrintedPagesSince(cups(), kPdfQueue, job, dir_.path()); }

    // Each printed row's entry and serial, as stored.
    static QStringList StoredRows() { return StoredRecordValues(); }
    static QStringList ExpectedRows() {
        QStringList out;
        for (int i = 0; i < kPrinted.size(); ++i) out << kPrinted[i] + "/" + Serial(41 + i);
        return out;
    }

    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TFrmMain> window;
    QTemporaryDir dir_;
    TMadeSource source_;
};

TEST_P(ContinuousSourcesTest, TheCheckedRowsPrintAPageEachAndTheLastPageRepeats) {
    OpenBoundWaybillAndUncheckTheThirdRow();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(window->AutoPrint->isChecked());
    ASSERT_TRUE(window->NextRecordCheck->isChecked());
    const int before = Jobs();
    QueueRangeAndYes(7);
    window->SpeedButton2->click();

    ExpectOnlyPrompts();
    const TPrintedPages pages = PagesSince(before);
    ASSERT_EQ(pages.size(), 7u);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(pages[i].Barcodes, QStringList{Serial(41 + i)});
        EXPECT_EQ(NamesOn(pages[i]), QStringList{kPrinted[i]});
    }
    EXPECT_EQ(StoredRows(), ExpectedRows());
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    EXPECT_EQ(Counter0(), 48);
    EXPECT_TRUE(Data()->Eof());

    // The menu's repeat of the last page: one more page with the last row and serial,
    // nothing stored.
    const int beforeRepeat = Jobs();
    boxes.Recorder().Requests.clear();
    QueueRepeatCount(boxes.Recorder(), 1);
    window->N28->trigger();  // 重复打印上一次内容(使用默认打印机)
    EXPECT_EQ(MessagesShown(boxes.Requests()), QStringList());
    const TPrintedPages repeated = PagesSince(beforeRepeat);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].Barcodes, QStringList{Serial(47)});
    EXPECT_EQ(NamesOn(repeated[0]), QStringList{"辛"});
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    EXPECT_EQ(StoredRows().size(), 7);
    EXPECT_EQ(Counter0(), 48);
}

TEST_P(ContinuousSourcesTest, ALayoutPutsSixRowsOnTheFirstSheetAndTheSeventhOnTheNext) {
    AutoPaperFeed = false;  // the sheet keeps the printer's paper
    OpenBoundWaybillAndUncheckTheThirdRow();
    if (HasFatalFailure()) return;
    UseLayout(window->Opener->Settings, 2, 100, 3, 50);
    const int before = Jobs();
    QueueRangeAndYes(1);
    window->SpeedButton2->click();

    ExpectOnlyPrompts();
    const TPrintedPages sheets = PagesSince(before);
    ASSERT_EQ(sheets.size(), 2u);
    EXPECT_EQ(sheets[0].Barcodes,
              (QStringList{Serial(41), Serial(42), Serial(43), Serial(44), Serial(45), Serial(46)}));
    EXPECT_EQ(NamesOn(sheets[0]), kPrinted.mid(0, 6));
    EXPECT_EQ(sheets[1].Barcodes, QStringList{Serial(47)});
    EXPECT_EQ(NamesOn(sheets[1]), QStringList{"辛"});
    EXPECT_EQ(StoredRows(), ExpectedRows());
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    EXPECT_EQ(Counter0(), 48);
}

INSTANTIATE_TEST_SUITE_P(BoundSources, ContinuousSourcesTest,
                         ::testing::Values(SourceKind{"Csv", MakeCsvSource},
                                           SourceKind{"Workbook",
                                                      [](const TSourceRows& rows, const QString& folder) {
                                                          return MakeXlsxSource(rows, folder);
                                                      }},
                                           SourceKind{"Odbc", MakeSqliteSource}),
                         [](const ::testing::TestParamInfo<SourceKind>& info) { return std::string(info.param.Name); });

}  // namespace
