// The print run as the operator meets it: a waybill template opened from the library,
// printed through the printer chooser onto a PDF queue of the test's own spooler,
// twice. The PDFs are read back with pdfinfo, pdftoppm and zbarimg; the rows it left
// (record, picture cache, history) with the database and the stored-page decoder; a
// history row is printed again from the history browser. Then the ways a page fails:
// a printer that went away, a queue that refuses jobs, a barcode that cannot be
// encoded, a database that refuses the history row.
#include "PrintRunTestSupport.h"

#include "app/printrun/PrintRun.h"

#include "elements/printitems/PrintItemRecords.h"
#include "elements/values/ControlId.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "printing/PrintEngine.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/dialogs/FrmSelPrint.h"
#include "printing/history/FrmHistoryView.h"
#include "printing/options/PrintEngineOptions.h"
#include "printing/stored/StoredPagePrint.h"
#include "printing/support/CupsTest.h"
#include "support/TestSupport.h"

#include <QDialog>
#include <QImage>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace printrun_test;
using kivo_test::CupsFixture;
using Request = TRecordingMessageBoxBackend::Request;

namespace {

const QString kPdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);

class PrintRunTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"pdfinfo", "pdftoppm", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        DbLastError.clear();
        library_test::OpenEmptyLibrary(QStringLiteral("printrun"));
        dbOpen_ = true;
        InstallPrintEngine();
        AutoPaperFeed = true;
        SetCounter0(41);
        QFile::remove(kivo_test::Home() + QStringLiteral("/") + QString::fromLatin1(LastPrintFileName));
    }
    void TearDown() override {
        if (!dbOpen_) return;
        ResetPrintEngineOptions();
        AutoPaperFeed = false;
        CloseFireBirdDb();
    }

    TPrintRun MakeRun(OpenedWaybill& waybill) {
        TPrintRunHost host;
        host.CurrentPage = [&waybill] { return waybill.Page(); };
        host.Warn = [this](const QString& line) { warnings_ << line; };
        return TPrintRun(std::move(host));
    }
    void QueueChoice(const QString& queue, std::function<void()> before = {}) {
        printrun_test::QueueChoice(boxes.Recorder(), queue, std::move(before));
    }
    QStringList Shown() const { return MessagesShown(boxes.Requests()); }
    // The PDF of a job, written to the test's folder.
    QString JobPdf(int jobId) {
        const auto pdf = cups().jobOutput(kPdfQueue, jobId);
        if (!pdf) return {};
        const QString path = dir_.filePath(QStringLiteral("job%1.pdf").arg(jobId));
        kivo_test::WriteFileBytes(path, *pdf);
        return path;
    }
    static QString PdfInfo(const QString& path, const QString& field) {
        const auto info = RunTool(QStringLiteral("pdfinfo"), {path});
        const auto m = QRegularExpression(field + QStringLiteral(":\\s+([^\\n]+)")).match(QString::fromUtf8(info.Out));
        return m.hasMatch() ? m.captured(1).trimmed() : QString();
    }
    QImage Raster(const QString& pdf) {
        const QString base = pdf + QStringLiteral(".r");
        EXPECT_EQ(RunTool(QStringLiteral("pdftoppm"), {"-r", "300", "-png", "-singlefile", pdf, base}).Code, 0);
        return QImage(base + QStringLiteral(".png"));
    }
    static QString Barcode(const QString& png) {
        return QString::fromUtf8(RunTool(QStringLiteral("zbarimg"), {"-q", "--raw", png}).Out).trimmed();
    }
    struct JobSeen {
        int Id = 0;
        QString Pdf;
    };
    // The jobs the queue got since `before` jobs.
    std::vector<JobSeen> NewJobs(int before) {
        std::vector<JobSeen> out;
        const auto jobs = cups().jobs(kPdfQueue);
        for (int i = before; i < jobs.size(); ++i) out.push_back({jobs[i].id, JobPdf(jobs[i].id)});
        return out;
    }
    void ExpectNothingStored() {
        EXPECT_EQ(Rows("PP_PrintHistory"), 0);
        EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
        EXPECT_EQ(Rows("PP_PrintDataChache"), 0);
        EXPECT_FALSE(QFile::exists(kivo_test::Home() + "/" + QString::fromLatin1(LastPrintFileName)));
        EXPECT_EQ(Counter0(), 41);
    }

    TScopedRecordingMessageBoxes boxes;
    QTemporaryDir dir_;
    QStringList warnings_;

private:
    bool dbOpen_ = false;
};

TEST_F(PrintRunTest, TwoPrintsLeaveTwoPagesTheirRowsAndTheSerialTwoOn) {
    OpenedWaybill waybill;
    ASSERT_NE(waybill.Page(), nullptr);
    TPrintRun run = MakeRun(waybill);
    const int before = int(cups().jobs(kPdfQueue).size());
    QueueChoice(kPdfQueue);
    run.PNGButton1Click();
    QueueChoice(kPdfQueue);
    run.PNGButton1Click();
    EXPECT_EQ(Shown(), QStringList()) << DbLastError.toStdString();

    // Two one-page PDFs on the template's paper, each with the serial it printed.
    const auto jobs = NewJobs(before);
    ASSERT_EQ(jobs.size(), 2u);
    QImage images[2];
    for (int i = 0; i < 2; ++i) {
        ASSERT_FALSE(jobs[i].Pdf.isEmpty());
        EXPECT_EQ(PdfInfo(jobs[i].Pdf, "Pages"), "1");
        const auto size = QRegularExpression("([0-9.]+) x ([0-9.]+) pts").match(PdfInfo(jobs[i].Pdf, "Page size"));
        ASSERT_TRUE(size.hasMatch());
        EXPECT_NEAR(size.captured(1).toDouble(), 100 / 25.4 * 72, 1);
        EXPECT_NEAR(size.captured(2).toDouble(), 50 / 25.4 * 72, 1);
        images[i] = Raster(jobs[i].Pdf);
        EXPECT_EQ(Barcode(jobs[i].Pdf + ".r.png"), QStringLiteral("%1").arg(41 + i, 6, 10, QChar('0')));
    }
    EXPECT_EQ(Counter0(), 43);  // once per printed page
    if (const QString shots = qEnvironmentVariable("KIVO_TEST_SHOTS"); !shots.isEmpty())
        images[0].save(shots + QStringLiteral("/printrun-page.png"));

    // The records: one per page, the values of the store numbers.
    auto q = NewFireBirdQuery();
    ASSERT_TRUE(OpenSqlText(q.get(),
                            "select VALUE_1, VALUE_2, VALUE_3, EXTID, APPID, OPCODE from PP_EXT_BARCODE "
                            "order by ID"));
    ASSERT_EQ(q->RecordCount(), 2);
    for (int i = 0; i < 2; ++i, q->Next()) {
        EXPECT_EQ(q->Field(0).AsString(), QStringLiteral("张三，上海"));
        EXPECT_EQ(q->Field(1).AsString(), QStringLiteral("%1").arg(41 + i, 6, 10, QChar('0')));
        EXPECT_EQ(q->Field(2).AsString(), QStringLiteral("20150903"));
        EXPECT_EQ(q->Field(3).AsInteger(), 2);
        EXPECT_EQ(q->Field(4).AsInteger(), AppId);
        EXPECT_EQ(q->Field(5).AsInteger(), CurrentUserId);
    }

    // The background once in the cache, under the key the stored pages carry.
    const QString key = MD5HexOfText(waybill.Page()->GetImageData());
    EXPECT_EQ(Rows("PP_PrintDataChache"), 1);
    EXPECT_EQ(Scalar("select CHACHEDATA from PP_PrintDataChache where MD5 = ?", {key}).toString(),
              waybill.Page()->GetImageData());

    // The history rows: zlib at level 9 in Base64, a 314-byte head, the key item first.
    ASSERT_TRUE(OpenSqlText(q.get(),
                            "select TITLE, PRINTDATA, ISGZIP, OPID, OPNAME, LINKID from PP_PrintHistory "
                            "order by ID"));
    ASSERT_EQ(q->RecordCount(), 2);
    for (int i = 0; i < 2; ++i, q->Next()) {
        EXPECT_EQ(q->Field(0).AsString(), QStringLiteral("运单"));
        EXPECT_EQ(q->Field(2).AsInteger(), 1);
        EXPECT_EQ(q->Field(3).AsInteger(), CurrentUserId);
        EXPECT_EQ(q->Field(4).AsString(), CurrentUserName);
        EXPECT_EQ(q->Field(5).AsInt64(), -1);
        const QByteArray zipped = Base64ToBuffer(q->Field(1).AsString());
        ASSERT_GE(zipped.size(), 2);
        EXPECT_EQ(quint8(zipped[0]), 0x78);
        EXPECT_EQ(quint8(zipped[1]), 0xDA);  // best compression
        TStoredPageStatus status;
        auto page = DecodeStoredPage(true, q->Field(1).AsString(), &status);
        ASSERT_TRUE(page) << status.Message.toStdString();
        EXPECT_EQ(page->Head().HeaderSize(), 314);
        EXPECT_EQ(page->Head().Title(), QStringLiteral("运单"));
        EXPECT_FLOAT_EQ(page->Head().ScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(page->Head().ScaleY(), 1.0f);
        EXPECT_DOUBLE_EQ(page->Head().PaperWidthMm(), 100);
        EXPECT_DOUBLE_EQ(page->Head().PaperHeightMm(), 50);
        const TPrintItemList items = page->Block().Items();
        ASSERT_GE(items.size(), 3u);
        EXPECT_EQ(items[0]->Kind(), pikCachedPicture);
        EXPECT_EQ(GetPrintItemKey(*items[0]), key);
        EXPECT_EQ(items[0]->PlacedRect(), (TRect{0, 0, 378, 189}));
        EXPECT_TRUE(PrintBlockContainsText(&page->Block(), QStringLiteral("张三,上海")));
    }
    FreeFireBirdQuery(q);

    // The last print is the second page as printed.
    TLastPrintInfo last;
    QString error;
    ASSERT_TRUE(LoadLastPrintInfo(last, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(last.PaperWidth, 100);
    EXPECT_DOUBLE_EQ(last.PaperHeight, 50);

    // The newest history row printed again from the browser looks exactly like its page.
    const int beforeReprint = int(cups().jobs(kPdfQueue).size());
    {
        const bool wasAdmin = IsAdminUser;
        IsAdminUser = true;  // printing history again is for administrators
        TFrmView form;
        form.Store().List().SetChecked(0, true);
        QueueChoice(kPdfQueue);
        boxes.Recorder().QueueAnswer(IDYES);
        form.cySpeedButton3Click();
        IsAdminUser = wasAdmin;
    }
    EXPECT_EQ(Shown(), QStringList({QStringLiteral("继续打印?|按[是]继续打印，按[否]终止")}));
    const auto reprint = NewJobs(beforeReprint);
    ASSERT_EQ(reprint.size(), 1u);
    const QImage again = Raster(reprint[0].Pdf);
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again.size(), images[1].size());
    EXPECT_TRUE(again.convertToFormat(QImage::Format_RGB32) == images[1].convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(Counter0(), 43);
}

TEST_F(PrintRunTest, APageThatFailsIsToldAndLeavesNothing) {
    struct Case {
        const char* name;
        TemplateOptions options;
        std::function<QString(CupsFixture&)> queue;  // the queue chosen
        bool removeWhileChoosing = false;
        QString reason;  // in the failure box
    };
    const QString gone = QStringLiteral("KivoGone");
    const QString refusing = QStringLiteral("KivoRefusing");
    const std::vector<Case> cases = {
        {"printer removed after the choice",
         {},
         [&](CupsFixture& c) {
             c.addRawQueue(gone);
             return gone;
         },
         true,
         QStringLiteral("打印机不存在: KivoGone")},
        {"queue refusing jobs",
         {},
         [&](CupsFixture& c) {
             c.addRawQueue(refusing);
             c.rejectJobs(refusing);
             return refusing;
         },
         false,
         QStringLiteral("not accepting jobs")},
        {"barcode that cannot be encoded",
         {bcCodeEAN13, false, QStringLiteral("ABC")},
         [](CupsFixture&) { return kPdfQueue; },
         false,
         QStringLiteral("EAN13")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Recorder().Requests.clear();
        const int before = int(cups().jobs(kPdfQueue).size());
        {
            OpenedWaybill waybill(c.options);
            TPrintRun run = MakeRun(waybill);
            const QString queue = c.queue(cups());
            QueueChoice(queue, [&] {
                if (c.removeWhileChoosing) cups().removeQueue(queue);
            });
            TPrintControlDef def;
            def.ToPrinter = true;
            EXPECT_FALSE(run.PrintTemplate(pmChoosePrinter, def));
        }
        const QStringList shown = Shown();
        ASSERT_EQ(shown.size(), 1) << shown.join("\n").toStdString();
        EXPECT_TRUE(shown[0].startsWith(QStringLiteral("错误!|打印失败!\r\n打印失败:\r\n"))) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains(c.reason)) << shown[0].toStdString();
        EXPECT_EQ(int(cups().jobs(kPdfQueue).size()), before);
        ExpectNothingStored();
        // The next template of the loop is stored under the same key.
        ASSERT_TRUE(RunSqlCommitted("delete from PP_Items"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_CustomData"));
        ASSERT_TRUE(RunSqlCommitted("delete from PP_List"));
    }
}

TEST_F(PrintRunTest, ARefusedHistoryRowIsToldOnceAndTakesThePageRowsWithIt) {
    ASSERT_TRUE(RunSqlCommitted("CREATE EXCEPTION E_NO_HISTORY 'history is read-only'"));
    ASSERT_TRUE(
        RunSqlCommitted("CREATE TRIGGER T_NO_HISTORY FOR PP_PrintHistory BEFORE INSERT AS "
                        "BEGIN EXCEPTION E_NO_HISTORY; END"))
        << DbLastError.toStdString();
    OpenedWaybill waybill;
    TPrintRun run = MakeRun(waybill);
    const int before = int(cups().jobs(kPdfQueue).size());
    QueueChoice(kPdfQueue);
    TPrintControlDef def;
    def.ToPrinter = true;
    EXPECT_TRUE(run.PrintTemplate(pmChoosePrinter, def));  // the page is on paper

    const QStringList shown = Shown();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("错误|保存打印历史纪录失败"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(QStringLiteral("PP_PrintHistory")));
    EXPECT_TRUE(shown[0].contains(QStringLiteral("history is read-only")));
    EXPECT_EQ(NewJobs(before).size(), 1u);
    EXPECT_EQ(Rows("PP_PrintHistory"), 0);
    EXPECT_EQ(Rows("PP_EXT_BARCODE"), 0);
    EXPECT_EQ(Rows("PP_PrintDataChache"), 0);
    EXPECT_EQ(Counter0(), 42);  // the page printed: its number is used
}

TEST_F(PrintRunTest, TheTemplatesOwnPrinterIsTakenWhileItIsInstalled) {
    OpenedWaybill waybill;
    TPrintRun run = MakeRun(waybill);
    waybill.Page()->SetBoUseDocDefaultPrint(true);
    struct Case {
        const char* name;
        QString templatePrinter;
        int mode;
        bool chooserShown;
    };
    const Case cases[] = {
        {"installed: no chooser", kPdfQueue, pmChoosePrinter, false},
        {"gone: the chooser", QStringLiteral("NoSuchPrinter"), pmChoosePrinter, true},
        {"gone, default mode: the default printer", QStringLiteral("NoSuchPrinter"), pmDefaultPrinter, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.Recorder().Requests.clear();
        waybill.Page()->DefaultPrinter = c.templatePrinter;
        if (c.chooserShown) QueueChoice(kPdfQueue);
        const int before = int(cups().jobs(kPdfQueue).size());
        TPrintControlDef def;
        def.ToPrinter = true;
        EXPECT_TRUE(run.PrintTemplate(c.mode, def));
        EXPECT_EQ(NewJobs(before).size(), 1u);
        const bool chooser = std::any_of(boxes.Requests().begin(), boxes.Requests().end(),
                                         [](const Request& r) { return r.RequestKind == Request::Kind::Dialog; });
        EXPECT_EQ(chooser, c.chooserShown);
    }
    EXPECT_EQ(Counter0(), 44);
}

TEST_F(PrintRunTest, APausedQueueKeepsThePageWaitingAndThePageCountsAsPrinted) {
    const QString paused = QStringLiteral("KivoPaused");
    ASSERT_TRUE(cups().addRawQueue(paused));
    QProcess disable;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), cups().socketPath());
    disable.setProcessEnvironment(env);
    disable.start(QStringLiteral("cupsdisable"), {paused});
    ASSERT_TRUE(disable.waitForFinished(20000));
    ASSERT_EQ(disable.exitCode(), 0) << disable.readAll().toStdString();

    OpenedWaybill waybill;
    TPrintRun run = MakeRun(waybill);
    QueueChoice(paused);
    TPrintControlDef def;
    def.ToPrinter = true;
    EXPECT_TRUE(run.PrintTemplate(pmChoosePrinter, def));
    EXPECT_EQ(Shown(), QStringList());
    const auto jobs = cups().jobs(paused);
    ASSERT_EQ(jobs.size(), 1);
    EXPECT_LT(jobs[0].state, 7);  // pending or held, not ended
    EXPECT_EQ(Rows("PP_PrintHistory"), 1);
    EXPECT_EQ(Counter0(), 42);
    cups().removeQueue(paused);
}

}  // namespace
