// Printing checked history rows again from the browser onto a printer queue of the
// test's own spooler: the printer chooser, the question before every row, rows the
// decoder refuses, and a printer that goes away after it was chosen. The spooled PDFs
// are read back with pdfinfo.
#include "../RenderTestSupport.h"
#include "HistoryTestDb.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/PrintEngine.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/history/FrmHistoryView.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/render/BlockPainter.h"
#include "printing/stored/StoredPagePrint.h"
#include "printing/support/CupsTest.h"

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace history_test;
using kivo_test::CupsFixture;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

const QString kPdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kAsk = QStringLiteral("继续打印?|按[是]继续打印，按[否]终止");

// Gives each test a database with three printable rows, administrator rights and an installed
// print engine. Tests queue their answers in boxes in the order the form will ask for them, then
// press a button and compare the messages and the spooled jobs.
class FrmHistoryReprintTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // checked here before a database is opened.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) << "pdfinfo is missing";
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
        wasAdmin_ = IsAdminUser;
        IsAdminUser = true;
        AutoPaperFeed = true;
        InstallPrintEngine();
        // Three rows, newest first in the list: ids 3, 2, 1.
        for (qint64 id = 1; id <= 3; ++id) InsertRow(id, RowFor(id), 1);
    }
    void TearDown() override {
        // GoogleTest calls TearDown even when SetUp stopped early. The flag is set by the first
        // InsertRow, so a SetUp that stopped before it closes no database.
        if (!dbOpen_) return;
        AutoPaperFeed = false;
        IsAdminUser = wasAdmin_;
        CloseFireBirdDb();
    }

    static QString RowFor(qint64 id) {
        PageLayout layout;
        layout.Text = QStringLiteral("第%1张").arg(id);
        return RowText(FullPage(layout), true);
    }
    // Writes the row with this ID or replaces it, which lets a test swap a good page for a damaged
    // one and put it back later. CREATEDATE is the ID-th of June 2015, so the id must be 1 to 30
    // and a replaced row keeps its place in the list.
    void InsertRow(qint64 id, const QString& data, int gzip) {
        // Set before the insert, so the database is closed again even if the statement fails.
        dbOpen_ = true;
        ASSERT_TRUE(RunSqlCommitted(
            "update or insert into PP_PrintHistory (ID, INNERID, TITLE, PRINTDATA, ISGZIP, OPID, OPNAME, "
            "CREATEDATE) values (?, ?, ?, ?, ?, 1, 'admin', ?) matching (ID)",
            {id, QStringLiteral("KEY%1").arg(id), QStringLiteral(" 运单%1 ").arg(id), data, gzip,
             QDateTime(QDate(2015, 6, int(id)), QTime(8, 0))}))
            << DbLastError.toStdString();
    }

    // The chooser answers with queue selected; before confirming, then runs.
    void QueueChoice(const QString& queue, std::function<void()> before = {}) {
        // The script runs later, while the chooser is open, so it holds its own copies of the
        // queue name and the callback. The callback comes between selecting and confirming, which
        // is the moment at which a test can remove the printer.
        boxes.Recorder().QueueDialog([queue, before](QDialog& dialog) {
            auto* chooser = dynamic_cast<TFrmPrint*>(&dialog);
            ASSERT_NE(chooser, nullptr);
            const auto found = chooser->XListBox1->findItems(queue, Qt::MatchExactly);
            ASSERT_EQ(found.size(), 1);
            chooser->XListBox1->setCurrentItem(found.front());
            if (before) before();
            chooser->XOk1->click();
        });
    }
    QStringList Shown() const {
        QStringList out;
        // The requests also include the dialogs that were run, such as the chooser; only message
        // boxes count here.
        for (const Request& r : boxes.Requests())
            if (r.RequestKind == Request::Kind::Message) out << r.Caption + "|" + r.Text;
        return out;
    }
    // Titles of the queue's jobs in the order they were made.
    QStringList JobTitles(const QString& queue) const {
        QStringList out;
        for (const auto& job : cups().jobs(queue)) out << job.title;
        return out;
    }
    // Page size of a job in points, taken from the "Page size" line of pdfinfo. With no output or
    // no such line it gives an invalid size of -1 by -1, which fails the size checks instead of
    // passing unnoticed.
    QSizeF PdfPoints(int jobId) {
        const auto pdf = cups().jobOutput(kPdfQueue, jobId);
        if (!pdf) return {};
        const QString path = dir_.filePath(QStringLiteral("job%1.pdf").arg(jobId));
        kivo_test::WriteFileBytes(path, *pdf);
        const auto info = render_test::RunProcess(QStringLiteral("pdfinfo"), {path});
        const auto m = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"))
                           .match(QString::fromUtf8(info.Out));
        return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
    }

    TScopedRecordingMessageBoxes boxes;
    QTemporaryDir dir_;

private:
    bool wasAdmin_ = false;
    bool dbOpen_ = false;
};

// Rows 0 and 2 hold ids 3 and 1, and the unchecked id 2 between them is passed over. Each checked
// row asks its own question, the first one included, so two answers are queued.
TEST_F(FrmHistoryReprintTest, CheckedRowsPrintOnTheirPaperAfterEachQuestion) {
    const int before = int(cups().jobs(kPdfQueue).size());
    TFrmView form;
    form.Store().List().SetChecked(0, true);  // id 3
    form.Store().List().SetChecked(2, true);  // id 1
    QueueChoice(kPdfQueue);
    boxes.Recorder().QueueAnswer(IDYES);
    boxes.Recorder().QueueAnswer(IDYES);
    form.cySpeedButton3Click();
    EXPECT_EQ(Shown(), (QStringList{kAsk, kAsk}));
    const auto jobs = cups().jobs(kPdfQueue);
    ASSERT_EQ(jobs.size(), before + 2);
    // The queue may already hold jobs, so only those after the earlier count are compared. A job
    // is titled with the trimmed row title, an underscore and the id: " 运单3 " with id 3 gives
    // 运单3_3.
    EXPECT_EQ(JobTitles(kPdfQueue).mid(before), (QStringList{QStringLiteral("运单3_3"), QStringLiteral("运单1_1")}));
    for (int i = before; i < jobs.size(); ++i) {
        const QSizeF pts = PdfPoints(jobs[i].id);
        // A point is 1/72 inch, so 100 mm is about 283.5 points and 50 mm about 141.7.
        EXPECT_NEAR(pts.width(), 100 / 25.4 * 72, 1);
        EXPECT_NEAR(pts.height(), 50 / 25.4 * 72, 1);
    }
    EXPECT_EQ(form.CurrentRow(), 2);  // the last row printed is the one shown
    ASSERT_TRUE(form.StoredPageBuffer);
}

TEST_F(FrmHistoryReprintTest, NoToTheQuestionPrintsNothingFurther) {
    const int before = int(cups().jobs(kPdfQueue).size());
    TFrmView form;
    form.cySpeedButton1Click();
    QueueChoice(kPdfQueue);
    boxes.Recorder().QueueAnswer(IDYES);
    boxes.Recorder().QueueAnswer(IDNO);
    form.cySpeedButton3Click();
    // Three rows are checked, but only two questions appear: No at id 2 ends the run, and id 1 is
    // not asked about.
    EXPECT_EQ(Shown(), (QStringList{kAsk, kAsk}));
    EXPECT_EQ(JobTitles(kPdfQueue).mid(before), QStringList{QStringLiteral("运单3_3")});
}

TEST_F(FrmHistoryReprintTest, ARowTheDecoderRefusesIsNamedAndTheRunGoesOn) {
    // Replaces the middle row. Its refusal message takes the place of the question, so the order
    // is question, message, question.
    InsertRow(2, ZlibBombText(), 1);
    const int before = int(cups().jobs(kPdfQueue).size());
    TFrmView form;
    form.cySpeedButton1Click();
    QueueChoice(kPdfQueue);
    boxes.Recorder().QueueAnswer(IDYES);  // id 3
    boxes.Recorder().QueueAnswer(IDOK);   // id 2 refused
    boxes.Recorder().QueueAnswer(IDYES);  // id 1
    form.cySpeedButton3Click();
    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 3);
    EXPECT_EQ(shown[0], kAsk);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("提示|打印内容已损坏, 无法重新打印, 跳过: 编号:2 运单2")))
        << shown[1].toStdString();
    EXPECT_EQ(shown[2], kAsk);
    EXPECT_EQ(JobTitles(kPdfQueue).mid(before), (QStringList{QStringLiteral("运单3_3"), QStringLiteral("运单1_1")}));
}

TEST_F(FrmHistoryReprintTest, APrinterRemovedAfterTheChoiceEndsTheRunClearly) {
    const QString queue = QStringLiteral("KivoHistoryGone");
    ASSERT_TRUE(cups().addRawQueue(queue));
    TFrmView form;
    form.cySpeedButton1Click();
    // The queue disappears while the chooser is still open with it selected, so the form is left
    // with the name of a printer that no longer exists.
    QueueChoice(queue, [&] { EXPECT_TRUE(cups().removeQueue(queue)); });
    boxes.Recorder().QueueAnswer(IDYES);
    boxes.Recorder().QueueAnswer(IDOK);
    form.cySpeedButton3Click();
    const QStringList shown = Shown();
    // The run stops at the first row although three are checked: one question, one message, no
    // further attempt.
    ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();
    EXPECT_EQ(shown[0], kAsk);
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("提示|打印机 \"KivoHistoryGone\" 已不存在, 打印终止")))
        << shown[1].toStdString();
}

TEST_F(FrmHistoryReprintTest, ACancelledChoiceOrNoCheckedRowPrintsNothing) {
    const int before = int(cups().jobs(kPdfQueue).size());
    TFrmView form;
    // Closed by its window button.
    boxes.Recorder().QueueDialog([](QDialog& dialog) { dialog.reject(); });
    // No row is checked in either run. The first still ends with the cancel message, and the
    // second gets the message about selecting data only after a printer was confirmed, so the
    // chooser comes before the check for rows.
    form.cySpeedButton3Click();
    QueueChoice(kPdfQueue);
    form.cySpeedButton3Click();
    EXPECT_EQ(Shown(), (QStringList{QStringLiteral("提示|打印被取消"), QStringLiteral("提示|请选择要打印的数据")}));
    for (const Request& r : boxes.Requests()) {
        if (r.RequestKind == Request::Kind::Message) {
            EXPECT_EQ(r.Flags & MB_ICONMASK, MB_ICONINFORMATION);
        }
    }
    EXPECT_EQ(int(cups().jobs(kPdfQueue).size()), before);
}

// The shown page printed on the default printer through the hidden menu item: the
// whole block once, at the global print offset in the printer's pixels.
class FrmHistoryDefaultPrintTest : public FrmHistoryReprintTest {
protected:
    void SetUp() override {
        FrmHistoryReprintTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        // The painter in place is saved and still does the drawing; the wrapper only notes the
        // layer, the offset and where the first item was placed. It holds a pointer to the
        // fixture, so TearDown must put the real painter back before the fixture goes away.
        real_ = BlockPainter();
        SetBlockPainter([this](QPainter& p, const TPrintBlock& block, int layer, QPoint offset) {
            calls.push_back({layer, offset, block.Items().front()->PlacedRect()});
            return real_(p, block, layer, offset);
        });
    }
    void TearDown() override {
        SetBlockPainter(real_);
        ResetPrintEngineOptions();
        FrmHistoryReprintTest::TearDown();
    }
    struct Call {
        int Layer;
        QPoint Offset;
        TRect Placed;
    };
    std::vector<Call> calls;

private:
    TBlockPainter real_;
};

TEST_F(FrmHistoryDefaultPrintTest, ShownPageGoesToTheDefaultPrinterAtTheGlobalOffset) {
    struct Case {
        const char* name;
        bool on;
        int unit, x, y;
        QPoint expected;  // at the queue's 600 dpi
    };
    // Unit 1 is millimetres: 10 mm is 10 / 25.4 * 600 = 236.2 pixels and -5 mm is -118.1, giving
    // 236 and -118. Unit 0 passes pixels through unchanged, and with the switch off the stored
    // values have no effect.
    const Case cases[] = {
        {"millimetres", true, 1, 10, -5, {236, -118}},
        {"pixels", true, 0, 30, 40, {30, 40}},
        {"switched off", false, 1, 10, 5, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GlobalOffsetOn = c.on;
        GlobalOffsetUnit = c.unit;
        GlobalOffsetX = c.x;
        GlobalOffsetY = c.y;
        const int before = int(cups().jobs(kPdfQueue).size());
        TFrmView form;
        ASSERT_EQ(form.CurrentRow(), 0);  // id 3
        calls.clear();                    // the picture of the row is drawn with it too
        form.N3->trigger();
        EXPECT_TRUE(Shown().isEmpty()) << Shown().join("\n").toStdString();
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Layer, 0);  // every layer in one pass
        EXPECT_EQ(calls[0].Offset, c.expected);
        // Design pixels scaled to the printer: 10 px at 96 dpi is 62 at 600.
        EXPECT_EQ(calls[0].Placed.Left, 62);
        EXPECT_EQ(calls[0].Placed.Top, 62);
        const auto jobs = cups().jobs(kPdfQueue);
        ASSERT_EQ(jobs.size(), before + 1);
        EXPECT_EQ(jobs.back().title, QStringLiteral("运单3_3"));
        // Compares addresses, so only the first case goes on to read the PDF.
        if (&c != cases) continue;
        // The printer's own paper (Letter), not the page's recorded one.
        const QSizeF pts = PdfPoints(jobs.back().id);
        EXPECT_NEAR(pts.width(), 612, 1);
        EXPECT_NEAR(pts.height(), 792, 1);
    }
}

TEST_F(FrmHistoryDefaultPrintTest, FailuresAreReportedNotSwallowed) {
    const int before = int(cups().jobs(kPdfQueue).size());
    {
        InsertRow(3, ZlibBombText(), 1);
        TFrmView form;
        form.N3->trigger();
        ASSERT_EQ(Shown().size(), 1);
        EXPECT_TRUE(Shown()[0].startsWith(QStringLiteral("提示|打印内容已损坏, 无法重新打印: 编号:3 运单3")))
            << Shown()[0].toStdString();
        // Puts the printable page back, so the next failure comes from the printer and not from
        // the row.
        InsertRow(3, RowFor(3), 1);
    }
    {
        // A default printer that refuses the job.
        const QString queue = QStringLiteral("KivoDefaultRefuses");
        ASSERT_TRUE(cups().addRawQueue(queue));
        ASSERT_TRUE(cups().setDefault(queue));
        ASSERT_TRUE(cups().rejectJobs(queue));
        TFrmView form;
        form.N3->trigger();
        // These two lines stand ahead of the ASSERT on the messages, so the default queue is
        // restored and the extra one removed even when that check ends the test.
        EXPECT_TRUE(cups().setDefault(kPdfQueue));
        EXPECT_TRUE(cups().removeQueue(queue));
        // Both blocks share boxes, so the first block's message is still at index 0.
        ASSERT_EQ(Shown().size(), 2);
        EXPECT_TRUE(Shown()[1].startsWith(QStringLiteral("提示|打印失败: 编号:3 运单3"))) << Shown()[1].toStdString();
    }
    EXPECT_EQ(int(cups().jobs(kPdfQueue).size()), before);
}

}  // namespace
