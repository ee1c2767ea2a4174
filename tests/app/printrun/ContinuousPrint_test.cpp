// 快速连续打印 and 重复打印 in the main window, on the test spooler's PDF queue: a waybill
// whose entry is bound to a CSV column runs over the checked rows one page each, or as
// cells of layout sheets; a row that fails stops the run and names itself; the last page
// is repeated from LastPrintInfo.dat without a new history row, and a file whose size
// field lies is refused.
#include "PrintRunTestSupport.h"
#include "PrintedPages.h"

#include "app/bounddata/BoundDataControls.h"
#include "app/bounddata/BoundDataPanel.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"
#include "app/printrun/ContinuousRun.h"
#include "app/printrun/EntryRuns.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/PrintEngine.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/dialogs/FrmPrintType.h"
#include "printing/dialogs/FrmRePrintCommUtils.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/render/RenderHooks.h"
#include "printing/support/CupsTest.h"
#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"
#include "support/TestSupport.h"

#include <QCheckBox>
#include <QEventLoop>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

using namespace printrun_test;
using kivo_test::CupsFixture;

namespace {

const QString kPdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);
// Recorded boxes read as caption, a bar, then the text, and the tests compare against that form.
const QString kYesNo = QStringLiteral("继续打印?|按[是]继续打印，按[否]终止");

// Runs a real main window against the test spooler. The serial counter starts at 41, so the nth
// number given out is Serial(40 + n), and a test can tell from the barcodes which rows were
// printed and in which order.
class ContinuousPrintTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        // A skip or a fatal failure in the base SetUp only returns from there, so it has to be
        // asked for here. The window then stays null, which TearDown takes as nothing to undo.
        if (IsSkipped() || HasFatalFailure()) return;
        // These programs count the pages of a printed PDF, turn them into images and read the
        // barcodes; without them no page could be checked.
        for (const char* tool : {"pdfinfo", "pdftoppm", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        CloseFireBirdDb();
        window = std::make_unique<TFrmMain>();
        ASSERT_TRUE(window->FormCreate());
        EmptyPrintTables();
        StartPrinting();
        SetCounter0(41);
        // A page left by an earlier test must not be what a repeat finds.
        QFile::remove(LastFile());
    }
    void TearDown() override {
        if (!window) return;
        // The window goes before EndPrinting, the reverse of the order in SetUp.
        window.reset();
        EndPrinting();
    }

    static QString LastFile() { return kivo_test::Home() + "/" + QString::fromLatin1(LastPrintFileName); }

    // The waybill with its entry bound to the 收件人 column of a CSV file of these rows
    // (单号 D1, D2 ...), opened in the window.
    // copies: a 打印份数 column of these values.
    void OpenBoundWaybill(const QStringList& names, const QStringList& copies = {}) {
        // With copies given, the list must be at least as long as names, since copies[i] is read
        // for each name. The name 甲 with the copies value 2 gives the line D1,甲,2.
        QByteArray csv = copies.isEmpty() ? "单号,收件人\r\n" : "单号,收件人,打印份数\r\n";
        for (int i = 0; i < names.size(); ++i) {
            QString line = QStringLiteral("D%1,%2").arg(i + 1).arg(names[i]);
            if (!copies.isEmpty()) line += "," + copies[i];
            csv += (line + "\r\n").toUtf8();
        }
        const QString file = dir_.filePath(QStringLiteral("orders.csv"));
        kivo_test::WriteFileBytes(file, csv);
        QString source;
        // An ASSERT in here leaves this helper alone; the test that called it runs on.
        ASSERT_EQ(AddDataBind(QStringLiteral("订单"), file, dbtCsv, &source), TDataBindResult::Done);
        const WaybillTexts texts = WaybillXml();
        // The bind settings are keyed by the entry's id. The source is named as AddDataBind
        // returned it, and the table is the CSV file's name without its extension.
        const QList<QPair<QString, QString>> bind = {
            {DataBindKey(texts.EntryId, "DataBindType"), "2"},
            {DataBindKey(texts.EntryId, "DataBindName"), source},
            {DataBindKey(texts.EntryId, "DataBindTable"), "orders"},
            {DataBindKey(texts.EntryId, "DataBindHelpName"), QStringLiteral("收件人")}};
        library_test::AddCategory(1, "R1", "RPNULL", "全部模板");
        library_test::AddTemplate(2, kTemplateId, "R1", "运单", texts.Xml, WaybillSettings(texts, bind));
        // The category and the template have to be stored before the tree is loaded, because the
        // window gets its current page from what the tree then holds.
        window->LoadTemplateTree();
        ASSERT_NE(window->Opener->CurrentPage, nullptr);
        ASSERT_NE(Data(), nullptr) << window->XMemo1->toPlainText().toStdString();
        ASSERT_EQ(Data()->VisibleRecordCount(), names.size());
    }
    // Asks the panel each time instead of keeping the pointer; it is null when no data is open,
    // which OpenBoundWaybill checks.
    TCustomOrvoMemoryData* Data() { return window->BoundDataControls->Panel().OpenData(); }
    // recNo counts from 1. This toggles, so it unchecks a row that is still checked and would
    // check it again on a second call. Going back to record 1 leaves the first row current for the
    // test.
    void Uncheck(int recNo) {
        Data()->SetRecNo(recNo);
        window->BoundDataControls->Panel().ToggleRowChecked();
        Data()->SetRecNo(1);
    }
    // yes is the number of go-ahead boxes to answer: one per row in a plain run, one for a layout
    // run, none in a timed run. The namespace is spelled out because this member hides the free
    // function of the same name.
    void QueueRangeAndYes(int yes) { printrun_test::QueueRangeAndYes(boxes.Recorder(), yes); }
    QStringList Shown() const { return MessagesShown(boxes.Requests()); }

    struct Job {
        int Pages = 0;
        QStringList Barcodes;  // every symbol of each page, sorted by page, pages in order
    };
    // before is what Jobs() gave ahead of the action; jobs from that index on are the new ones.
    // Their PDFs are saved under the job's id, as the page tools work on files.
    std::vector<Job> NewJobs(int before) {
        std::vector<Job> out;
        const auto jobs = cups().jobs(kPdfQueue);
        for (int i = before; i < jobs.size(); ++i) {
            const auto pdf = cups().jobOutput(kPdfQueue, jobs[i].id);
            EXPECT_TRUE(pdf);
            // A job without output has already failed the expectation above and is left out, so
            // the result can be shorter than the count of new jobs.
            if (!pdf) continue;
            const QString path = dir_.filePath(QStringLiteral("job%1.pdf").arg(jobs[i].id));
            kivo_test::WriteFileBytes(path, *pdf);
            Job job;
            job.Pages = PdfPageCount(path);
            for (int page = 1; page <= job.Pages; ++page) job.Barcodes += PdfPageBarcodes(path, page);
            out.push_back(job);
        }
        return out;
    }
    int Jobs() { return int(cups().jobs(kPdfQueue).size()); }
    // Each entry reads as the name, a slash and the serial, in the order the rows were stored.
    static QStringList StoredNames() { return StoredRecordValues(); }

    // Declared ahead of the window so that it is destroyed after it, and boxes raised while the
    // window closes still meet the recorder.
    TScopedRecordingMessageBoxes boxes;
    std::unique_ptr<TFrmMain> window;
    QTemporaryDir dir_;
};

// Eight rows, D1 to D8. Unchecking row 3 takes out 丙 and leaves seven.
const QStringList kNames = {"甲", "乙", "丙", "丁", "戊", "己", "庚", "辛"};

TEST_F(ContinuousPrintTest, TheCheckedRowsPrintOnePageEachWithTheirSerials) {
    OpenBoundWaybill(kNames);
    Uncheck(3);
    // The test does not set these two, so a changed default shows here and not as a puzzling count
    // further down.
    EXPECT_TRUE(window->AutoPrint->isChecked());
    EXPECT_TRUE(window->NextRecordCheck->isChecked());
    const int before = Jobs();
    QueueRangeAndYes(7);
    window->SpeedButton2->click();

    // Answered at once, the go-ahead keeps the pages in one job.
    EXPECT_EQ(Shown(), QStringList(7, kYesNo));
    const auto jobs = NewJobs(before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Pages, 7);
    QStringList expected, codes;
    const QStringList printed = {"甲", "乙", "丁", "戊", "己", "庚", "辛"};
    // The unchecked row uses up no number: at i = 2 the row is 丁, the fourth of the file, with
    // Serial(43).
    for (int i = 0; i < 7; ++i) {
        codes << Serial(41 + i);
        expected << printed[i] + "/" + Serial(41 + i);
    }
    EXPECT_EQ(jobs[0].Barcodes, codes);
    EXPECT_EQ(StoredNames(), expected);
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    // 41 plus seven rows.
    EXPECT_EQ(Counter0(), 48);
    EXPECT_TRUE(Data()->Eof());

    // 重复打印 of the last page: one more page with the last serial, nothing stored.
    const int beforeRepeat = Jobs();
    // Drops the run's seven go-ahead boxes, so that Shown() tells of the repeat alone.
    boxes.Recorder().Requests.clear();
    QueueRepeatCount(boxes.Recorder(), 1);
    window->RunCommand(TMainCommand::RepeatLast);
    EXPECT_EQ(Shown(), QStringList());
    const auto repeated = NewJobs(beforeRepeat);
    ASSERT_EQ(repeated.size(), 1u);
    EXPECT_EQ(repeated[0].Barcodes, QStringList{Serial(47)});
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    EXPECT_EQ(Counter0(), 48);

    // A cancelled repeat dialog prints nothing.
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dialog.reject(); });
    window->RunCommand(TMainCommand::RepeatLast);
    // The one job on top is the repeat made above.
    EXPECT_EQ(Jobs(), beforeRepeat + 1);
}

TEST_F(ContinuousPrintTest, AGoAheadThatTakesAWhileSendsThePagesDrawnSoFar) {
    TimedPrintOn = true;
    OpenBoundWaybill({"甲", "乙", "丙"});
    const int before = Jobs();
    // In a timed run a countdown dialog takes the place of the yes/no box, so no answers are
    // queued.
    QueueRangeAndYes(0);
    // Each countdown runs longer than the run keeps its pages waiting.
    for (int i = 0; i < 3; ++i)
        boxes.Recorder().QueueDialog([](QDialog& dialog) {
            // A nested event loop keeps timers firing during the wait. A plain sleep would also
            // hold up the flush this test is about.
            QEventLoop loop;
            QTimer::singleShot(TContinuousRun::kFlushWhileWaitingMs + 300, &loop, &QEventLoop::quit);
            loop.exec();
            dialog.accept();
        });
    window->SpeedButton2->click();
    const auto jobs = NewJobs(before);
    // Page 1 goes out during the second countdown, page 2 during the third, and page 3 when the
    // run ends. The first countdown has nothing drawn to send.
    ASSERT_EQ(jobs.size(), 3u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(jobs[i].Barcodes, QStringList{Serial(41 + i)}) << i;
    EXPECT_EQ(StoredNames(), (QStringList{"甲/" + Serial(41), "乙/" + Serial(42), "丙/" + Serial(43)}));
}

TEST_F(ContinuousPrintTest, AJobThePrinterRefusesStoresNothingAndNamesItsRows) {
    OpenBoundWaybill(kNames);
    const int before = Jobs();
    ASSERT_TRUE(cups().rejectJobs(kPdfQueue));
    QueueRangeAndYes(8);
    window->SpeedButton2->click();
    // Reopened right after the click, ahead of the checks, so a failing ASSERT cannot leave the
    // queue closed.
    ASSERT_TRUE(cups().acceptJobs(kPdfQueue));

    const QStringList shown = Shown();
    // Eight go-aheads and then the failure, which stands at index 8.
    ASSERT_EQ(shown.size(), 9) << shown.join("\n").toStdString();
    EXPECT_TRUE(
        shown[8].startsWith(QStringLiteral("打印失败!~~~|第1行(D1)至第8行(D8)共8页未打印，连续打印已停止:\r\n")))
        << shown[8].toStdString();
    EXPECT_EQ(Jobs(), before);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
    // The numbers went to pages that did not print: they are not given again.
    EXPECT_EQ(Counter0(), 49);

    // A layout sheet keeps its cells' rows back until its job was taken, too.
    AutoPaperFeed = false;
    // Two by three cells, so up to six rows share a sheet and one go-ahead is enough to reach the
    // refused job.
    UseLayout(window->Opener->Settings, 2, 100, 3, 50);
    boxes.Recorder().Requests.clear();
    ASSERT_TRUE(cups().rejectJobs(kPdfQueue));
    QueueRangeAndYes(1);
    window->SpeedButton2->click();
    ASSERT_TRUE(cups().acceptJobs(kPdfQueue));
    const QStringList sheet = Shown();
    ASSERT_FALSE(sheet.isEmpty());
    // For a sheet the box speaks of this page instead of a range of rows. Only the start is
    // compared, since a reason follows it.
    EXPECT_TRUE(sheet.back().startsWith(QStringLiteral("打印失败!~~~|本页未打印:\r\n"))) << sheet.back().toStdString();
    EXPECT_EQ(Jobs(), before);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
}

TEST_F(ContinuousPrintTest, APageThatCannotBeDrawnGivesUpItsJobAndStoresNothing) {
    OpenBoundWaybill(kNames);
    const int before = Jobs();
    // The third page's barcode fails while it is drawn (its check before the page passed).
    Barcode1DItemDrawer = [](QPainter& canvas, const TRect& rect, const TPrintItem& item, int x, int y) {
        if (BarcodeItemText(item) == Serial(43)) return TItemStatus::Fail(TRenderError::DrawFailed, "画笔出错");
        return DrawBarcode1DItem(canvas, rect, item, x, y);
    };
    QueueRangeAndYes(8);
    window->SpeedButton2->click();
    // The drawer is a global. It is put back before the first ASSERT, which could otherwise return
    // and leave the failing one to later tests.
    InstallDefaultRenderHooks();

    const QStringList shown = Shown();
    ASSERT_FALSE(shown.isEmpty());
    // The last row and the page count are left open, as they depend on how far the run got before
    // it learned of the failure; the first row and the failing page are fixed.
    const QRegularExpression stopped(QStringLiteral(
        "^打印失败!~~~\\|第1行\\(D1\\)至第\\d行\\(D\\d\\)共\\d页未打印，连续打印已停止:\r\n第3页无法绘制: .*画笔出错"));
    EXPECT_TRUE(stopped.match(shown.back()).hasMatch()) << shown.join("\n").toStdString();
    EXPECT_EQ(Jobs(), before);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
}

TEST_F(ContinuousPrintTest, ACancelledRangeOrANoPrintsNothing) {
    OpenBoundWaybill(kNames);
    const int before = Jobs();
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dialog.reject(); });
    window->SpeedButton2->click();
    // The cast to a reference throws when some other dialog comes up, so this also checks which
    // form was opened.
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dynamic_cast<TFrmPrintType&>(dialog).cySpeedButton1->click(); });
    boxes.Recorder().QueueAnswer(IDNO);
    window->SpeedButton2->click();
    // One box for two clicks: the cancelled range dialog ended the first attempt before any
    // go-ahead was asked for.
    EXPECT_EQ(Shown(), QStringList{kYesNo});
    EXPECT_EQ(Jobs(), before);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    // A number is taken after the yes and not before, so neither attempt uses one.
    EXPECT_EQ(Counter0(), 41);
    EXPECT_EQ(Data()->RecNo(), 1);
}

TEST_F(ContinuousPrintTest, ARowThatFailsStopsTheRunAndNamesItself) {
    QStringList names = kNames;
    names[3] = QString(60, QChar(u'长'));  // longer than a stored value may be
    OpenBoundWaybill(names);
    const int before = Jobs();
    QueueRangeAndYes(8);
    window->SpeedButton2->click();

    const QStringList shown = Shown();
    // Four go-aheads, the box saying the values could not be saved, and the one naming the row.
    // The last four queued answers are not used.
    ASSERT_EQ(shown.size(), 6) << shown.join("\n").toStdString();
    EXPECT_EQ(shown.mid(0, 4), QStringList(4, kYesNo));
    EXPECT_TRUE(shown[4].startsWith(QStringLiteral("提示:无法保存打印数据|"))) << shown[4].toStdString();
    EXPECT_EQ(shown[5], QStringLiteral("打印失败!~~~|第4行(D4)打印失败，连续打印已停止"));
    // The rows before it printed, in the run's one job.
    const auto jobs = NewJobs(before);
    ASSERT_EQ(jobs.size(), 1u);
    EXPECT_EQ(jobs[0].Barcodes, (QStringList{Serial(41), Serial(42), Serial(43)}));
    EXPECT_EQ(StoredNames(), (QStringList{"甲/" + Serial(41), "乙/" + Serial(42), "丙/" + Serial(43)}));
    EXPECT_EQ(Rows("PP_PrintHistory"), 3);
    // 41 + 3: the row that could not be stored uses up no number, unlike rows whose drawn pages
    // the printer refused.
    EXPECT_EQ(Counter0(), 44);
    EXPECT_EQ(Data()->RecNo(), 4);  // the failed row stays current
}

TEST_F(ContinuousPrintTest, ALayoutPutsSixRowsOnASheetAndTheRestOnTheNext) {
    AutoPaperFeed = false;  // the sheet keeps the printer's paper
    OpenBoundWaybill(kNames);
    Uncheck(3);
    UseLayout(window->Opener->Settings, 2, 100, 3, 50);
    const int before = Jobs();
    QueueRangeAndYes(1);
    window->SpeedButton2->click();

    // The single go-ahead covers both sheets.
    EXPECT_EQ(Shown(), QStringList{kYesNo});
    const auto jobs = NewJobs(before);
    // Seven checked rows in cells of six: a full sheet and one with a single cell, each sent as
    // its own job.
    ASSERT_EQ(jobs.size(), 2u);
    EXPECT_EQ(jobs[0].Pages, 1);
    EXPECT_EQ(jobs[0].Barcodes, (QStringList{Serial(41), Serial(42), Serial(43), Serial(44), Serial(45), Serial(46)}));
    EXPECT_EQ(jobs[1].Pages, 1);
    EXPECT_EQ(jobs[1].Barcodes, QStringList{Serial(47)});
    EXPECT_EQ(Rows("PP_PrintHistory"), 7);
    EXPECT_EQ(Counter0(), 48);
}

TEST_F(ContinuousPrintTest, ALastPrintWhoseSizeFieldLiesIsRefused) {
    OpenBoundWaybill(kNames);
    // A global flag, kept here and put back on the last line of the test.
    const bool wasAdmin = IsAdminUser;
    IsAdminUser = true;
    // One page makes the file.
    QueueRangeAndYes(1);
    // The second row is answered with no, so exactly one page is printed and one history row
    // written.
    boxes.Recorder().QueueAnswer(IDNO);
    window->SpeedButton2->click();
    QFile file(LastFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray sound = file.readAll();
    file.close();
    ASSERT_GT(sound.size(), 72);

    auto withSize = [&](qint32 size) {
        QByteArray bytes = sound;
        // Writes the size over the first four bytes, lowest byte first: 300 becomes 2C 01 00 00.
        // The cast to unsigned makes the shifts well defined for -1, which becomes four FF bytes.
        for (int i = 0; i < 4; ++i) bytes[i] = char((quint32(size) >> (8 * i)) & 0xFF);
        return bytes;
    };
    // The size expected in a sound file is its length less 36 bytes, so a file of 1000 bytes would
    // hold 964.
    const qint32 total = qint32(sound.size() - 36);
    struct Case {
        const char* name;
        QByteArray bytes;
        QString shown;  // the start of the box; empty: printed
    };
    const QString refused = QStringLiteral("提示|上次打印的数据已损坏，无法重复打印!");
    const Case cases[] = {
        {"sound", sound, {}},
        {"size beyond the file", withSize(total + 100), refused},
        {"size short of the file", withSize(total - 4), refused},
        {"bytes after the block and its 36", sound + QByteArray(8, 'x'), refused},
        {"a negative size", withSize(-1), refused},
        {"a head only", sound.left(36), refused},
        {"empty", {}, QStringLiteral("提示|未发现上次打印的数据!")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kivo_test::WriteFileBytes(LastFile(), c.bytes);
        boxes.Recorder().Requests.clear();
        // Counted anew for each case, because the sound one adds jobs.
        const int before = Jobs();
        boxes.Recorder().QueueDialog([](QDialog& dialog) { dynamic_cast<TFrmRePrintComm&>(dialog).XOk1->click(); });
        window->RunCommand(TMainCommand::RepeatLast);
        const QStringList shown = Shown();
        if (c.shown.isEmpty()) {
            EXPECT_EQ(shown, QStringList());
            EXPECT_EQ(Jobs(), before + 1);
        } else {
            // Must be an ASSERT, as the next line reads shown[0].
            ASSERT_EQ(shown.size(), 1);
            EXPECT_TRUE(shown[0].startsWith(c.shown)) << shown[0].toStdString();
            EXPECT_EQ(Jobs(), before);
        }
        // The menu's single repeat prints the same way, silent only without data.
        boxes.Recorder().Requests.clear();
        window->RunCommand(TMainCommand::PrintLast);
        // Two for the sound file, one from each of the two commands; a damaged or empty file
        // prints from neither.
        EXPECT_EQ(Jobs(), before + (c.shown.isEmpty() ? 2 : 0));
        // No box for the sound file, which printed, or for the empty one; the five damaged ones
        // give one box.
        EXPECT_EQ(Shown().size(), c.shown.isEmpty() || c.bytes.isEmpty() ? 0 : 1);
    }
    // The one row is from the page printed at the start: repeats add none.
    EXPECT_EQ(Rows("PP_PrintHistory"), 1);

    // A missing file is made empty and said to hold nothing; the single repeat refuses
    // users without the administrator mark.
    kivo_test::WriteFileBytes(LastFile(), sound);
    QFile::remove(LastFile());
    boxes.Recorder().Requests.clear();
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dynamic_cast<TFrmRePrintComm&>(dialog).XOk1->click(); });
    window->RunCommand(TMainCommand::RepeatLast);
    EXPECT_TRUE(QFile::exists(LastFile()));
    IsAdminUser = false;
    // With sound data in place, the refusal can come from nothing but the cleared administrator
    // flag.
    kivo_test::WriteFileBytes(LastFile(), sound);
    const int before = Jobs();
    window->RunCommand(TMainCommand::PrintLast);
    // The requests were not cleared between the two commands, so the list holds the box of the
    // first and then that of the second.
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("提示|未发现上次打印的数据!"),
                                    QStringLiteral("无法操作|需要管理员权限,请使用管理员用户登陆")}));
    EXPECT_EQ(Jobs(), before);
    IsAdminUser = wasAdmin;
}

TEST_F(ContinuousPrintTest, ATimedRunWaitsBeforeEachRowAndPrintsItsExtraCopies) {
    TimedPrintOn = true;
    // Row 1 asks for two prints. The x of row 3 is no number, and the row prints once.
    OpenBoundWaybill({"甲", "乙", "丙"}, {"2", "1", "x"});
    const int before = Jobs();
    QueueRangeAndYes(0);
    int waits = 0;
    for (int i = 0; i < 3; ++i)
        boxes.Recorder().QueueDialog([&waits](QDialog& dialog) {
            ++waits;
            dialog.accept();  // the countdown ran out
        });
    window->SpeedButton2->click();
    // One countdown per row: the extra copy of row 1 has none of its own.
    EXPECT_EQ(waits, 3);
    // Row 1, its extra copy (the row's page went out first), then rows 2 and 3.
    const auto jobs = NewJobs(before);
    ASSERT_EQ(jobs.size(), 3u);
    // The copy repeats serial 41 and adds neither a history row nor a count, which is why three
    // rows end at 44 although four pages came out.
    EXPECT_EQ(jobs[0].Barcodes, QStringList{Serial(41)});
    EXPECT_EQ(jobs[1].Barcodes, QStringList{Serial(41)});
    // These countdowns are accepted at once, so the two pages stay together in one job.
    EXPECT_EQ(jobs[2].Barcodes, (QStringList{Serial(42), Serial(43)}));
    EXPECT_EQ(Rows("PP_PrintHistory"), 3);
    EXPECT_EQ(Counter0(), 44);

    // A countdown stopped by the operator ends the run before the next page.
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dynamic_cast<TFrmPrintType&>(dialog).cySpeedButton1->click(); });
    // The range dialog of a second run is accepted, and then its first countdown is rejected.
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dialog.reject(); });
    window->SpeedButton2->click();
    EXPECT_EQ(Jobs(), before + 3);
}

TEST_F(ContinuousPrintTest, EntryWithoutPrintingStoresTheRowsAndPutsNothingOnPaper) {
    OpenBoundWaybill(kNames);
    Uncheck(3);
    const int before = Jobs();
    struct Case {
        const char* name;
        std::function<void()> run;
        // A running total, not the command's own share: the cases use one window and one counter,
        // so their order matters.
        int historyRows;  // after the command
    };
    const Case cases[] = {
        {"录单: the current row", [&] { window->EntryRuns->PNGButton39Click(); }, 1},
        {"批量录单: every checked row from the first",
         [&] {
             // The batch asks for a range first, like a printing run.
             boxes.Recorder().QueueDialog(
                 [](QDialog& dialog) { dynamic_cast<TFrmPrintType&>(dialog).cySpeedButton1->click(); });
             window->EntryRuns->PNGButton42Click();
         },
         1 + 7},
        {"预览: nothing kept",
         [&] {
             // The batch has moved on through the rows, so the preview is given a current row
             // again.
             Data()->SetRecNo(1);
             boxes.Recorder().QueueDialog(
                 [](QDialog& dialog) { EXPECT_EQ(dialog.findChildren<QWidget*>("PreviewImage").size(), 1); });
             window->EntryRuns->PNGButton23Click();
         },
         8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Recorder().QueueAnswer(IDYES);
        c.run();
        EXPECT_EQ(Rows("PP_PrintHistory"), c.historyRows);
        // 42 after the single entry, 49 after the batch, and still 49 after the preview, which
        // takes no number.
        EXPECT_EQ(Counter0(), 41 + c.historyRows);
    }
    EXPECT_EQ(Jobs(), before);
    // The batch stored the checked rows in order after the first entry.
    const QStringList stored = StoredNames();
    ASSERT_EQ(stored.size(), 8);
    // Index 0 is the single entry of the same row with Serial(41), so 甲 is stored twice and the
    // batch begins at 42.
    EXPECT_EQ(stored[1], "甲/" + Serial(42));
    EXPECT_EQ(stored[2], "乙/" + Serial(43));
    // 丙 was unchecked, so 丁 follows 乙 with the next number.
    EXPECT_EQ(stored[3], "丁/" + Serial(44));
    EXPECT_EQ(stored[7], "辛/" + Serial(48));
}

TEST_F(ContinuousPrintTest, TheSalesPrintPrintsTheChosenCountAndACancelNothing) {
    OpenBoundWaybill(kNames);
    window->NextRecordCheck->setChecked(false);  // the same row each time
    const int before = Jobs();
    // The first round prints two, the second cancels the dialog.
    for (const int count : {2, 0}) {
        boxes.Recorder().QueueDialog([count](QDialog& dialog) {
            auto& form = dynamic_cast<TFrmRePrintComm&>(dialog);
            if (count == 0) return dialog.reject();
            form.RP_edit1->setValue(count);
            form.XOk1->click();
        });
        window->EntryRuns->SalesPrint();
    }
    EXPECT_EQ(Shown(), QStringList(2, QStringLiteral("提示:|每次打印均会生成对账记录和历史打印记录")));
    const auto jobs = NewJobs(before);
    // Both jobs come from the first round; the cancelled one adds none.
    ASSERT_EQ(jobs.size(), 2u);
    // Unlike a repeat of the last page, each sales print takes a new number and stores a row, even
    // for the same name.
    EXPECT_EQ(jobs[1].Barcodes, QStringList{Serial(42)});
    EXPECT_EQ(StoredNames(), (QStringList{"甲/" + Serial(41), "甲/" + Serial(42)}));
}

}  // namespace
