// Reprinting a waybill's stored page from the waybill query, through a spooler of the
// test's own: the job reaches the default printer when the chooser is closed, and a
// record without a sound page prints nothing.
#include "RecordBrowserTestSupport.h"

#include "../PrintTestSupport.h"
#include "printing/support/CupsTest.h"

#include "printing/PrintEngine.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/browsers/FrmViewExt_Letter2.h"
#include "printing/printers/PrinterObject.h"
#include "printing/render/BlockPainter.h"

#include "foundation/messages/MessageBoxBackend.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace browser_test;
using Kind = TRecordingMessageBoxBackend::Request::Kind;

namespace {

// Each test gets a spooler from CupsTest and a database with three records: 1 has two stored
// prints, 2 has none and 3 has one that cannot be decoded.
class FrmViewExtLetter2PrintTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        // A skip or fatal failure in the base SetUp only returns from that function, so it has to
        // be looked at here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) << "pdfinfo is missing";
        // Keeps the earlier painter for TearDown and clears the slot before the engine is
        // installed.
        previous_ = SetBlockPainter({});
        InstallPrintEngine();
        session_.Open();
        for (qint64 id : {1, 2, 3})
            Exec(QStringLiteral("insert into PP_EXT_LETTER (ID, APPID, ITYPE, VALUE_31) values (?, 82, 1, ?)"),
                 {id, QStringLiteral("SF%1").arg(id)});
        const auto block =
            print_test::Block(print_test::List(print_test::Text(QStringLiteral("收件人 王五"), {20, 20, 300, 60})));
        const QString page = QString::fromLatin1(EncodeStoredPage(print_test::Page(*block)));
        // An older print of record 1 first; the newest one is reprinted.
        Exec(QStringLiteral("insert into PP_PrintHistory (ID, TITLE, PRINTDATA, ISGZIP, LINKID) values "
                            "(6, '旧', ?, 1, 1)"),
             {page});
        // The blanks around the title are trimmed for the job name: with history id 7 it becomes
        // 顺丰_7.
        Exec(QStringLiteral("insert into PP_PrintHistory (ID, TITLE, PRINTDATA, ISGZIP, LINKID) values "
                            "(7, ' 顺丰 ', ?, 1, 1)"),
             {page});
        Exec(
            QStringLiteral("insert into PP_PrintHistory (ID, TITLE, PRINTDATA, ISGZIP, LINKID) values "
                           "(8, 'x', 'not base64 !', 1, 3)"));
    }
    void TearDown() override {
        // previous_ is empty when SetUp stopped early; then neither the painter nor the database
        // was touched, and there is nothing to undo.
        if (!previous_) return;
        session_.Close();
        SetBlockPainter(*previous_);
    }

    // Runs the reprint of the record with the chooser closed by its window button.
    void Reprint(TFrmViewExt_Letter2& form, TScopedRecordingMessageBoxes& boxes, qint64 id) {
        // Clears only the recorded requests, so each run counts from 0 while an answer the caller
        // queued beforehand still stands.
        boxes.Recorder().Requests.clear();
        // A failed assert here only leaves this helper; the caller then finds no requests and
        // stops at its own size check.
        ASSERT_TRUE(form.List().MoveToId(id));
        // Queued before the click, because the chooser opens inside it.
        boxes.Recorder().QueueDialog([](QDialog& d) { d.reject(); });
        form.PNGButton1Click();
    }

    DatabaseSession session_;
    std::optional<TBlockPainter> previous_;
};

}  // namespace

TEST_F(FrmViewExtLetter2PrintTest, AClosedChooserPrintsTheNewestPageOnTheDefaultPrinter) {
    TScopedRecordingMessageBoxes boxes;
    // The form is given a pointer to this object, so it is declared first and outlives the form.
    PrinterObject printers;
    TFrmViewExt_Letter2 form;
    form.SetPrinters(&printers);
    const QString queue = QString::fromLatin1(kivo_test::CupsFixture::kPdfQueue);
    // The queue may already hold jobs, so only the difference from this number counts.
    const qsizetype before = cups().jobs(queue).size();

    boxes.Recorder().QueueAnswer(IDNO);
    Reprint(form, boxes, 1);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].RequestKind, Kind::Dialog);
    EXPECT_EQ(boxes.Requests()[1].Text, "按[是]继续打印，按[否]终止");
    EXPECT_EQ(boxes.Requests()[1].Caption, "继续打印?");
    EXPECT_EQ(cups().jobs(queue).size(), before);

    boxes.Recorder().QueueAnswer(IDYES);
    Reprint(form, boxes, 1);
    ASSERT_EQ(boxes.Requests().size(), 2u) << boxes.Requests().back().Text.toStdString();
    EXPECT_EQ(printers.printerName(), queue);
    const auto jobs = cups().jobs(queue);
    ASSERT_EQ(jobs.size(), before + 1);
    EXPECT_EQ(jobs.back().title, "顺丰_7");
    const std::optional<QByteArray> pdf = cups().jobOutput(queue, jobs.back().id);
    ASSERT_TRUE(pdf.has_value()) << cups().logTail().toStdString();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("job.pdf"));
    ASSERT_TRUE(kivo_test::WriteFileBytes(path, *pdf));
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {path});
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_EQ(info.exitCode(), 0) << out.toStdString();
    // pdfinfo pads its labels to a column, so the spaces are part of the text searched for.
    EXPECT_TRUE(out.contains(QStringLiteral("Pages:           1"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Title:           顺丰_7"))) << out.toStdString();
}

TEST_F(FrmViewExtLetter2PrintTest, ARecordWithoutASoundPagePrintsNothing) {
    TScopedRecordingMessageBoxes boxes;
    PrinterObject printers;
    TFrmViewExt_Letter2 form;
    form.SetPrinters(&printers);
    const QString queue = QString::fromLatin1(kivo_test::CupsFixture::kPdfQueue);
    const qsizetype before = cups().jobs(queue).size();
    struct Case {
        qint64 id;
        const char* message;
    };
    for (const Case& c : {Case{2, "未找到打印数据..."}, Case{3, "打印数据已损坏"}}) {
        SCOPED_TRACE(c.id);
        Reprint(form, boxes, c.id);
        // The chooser still opens first; the error then takes the place of the question whether to
        // go on.
        ASSERT_EQ(boxes.Requests().size(), 2u);
        EXPECT_EQ(boxes.Requests()[0].RequestKind, Kind::Dialog);
        EXPECT_EQ(boxes.Requests()[1].Caption, "错误");
        EXPECT_TRUE(boxes.Requests()[1].Text.contains(QString::fromUtf8(c.message)))
            << boxes.Requests()[1].Text.toStdString();
    }
    // Checked after both records, so neither may have added a job.
    EXPECT_EQ(cups().jobs(queue).size(), before);
}
