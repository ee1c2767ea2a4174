/*
 * Checks PrintStoredPage from the encoded text of a stored row to the finished job. The tests
 * encode a page, pass the text on with a target that records begin, end, abort and paper, and let
 * a recording painter note what it was asked to draw. They then compare both records with the
 * status and with the page handed back. AutoPaperFeed and the installed block painter are global,
 * so they are put back after a test changes them. The last test uses a real QPrinter instead and
 * reads the resulting PDF with pdfinfo.
 */
#include "../PrintTestSupport.h"

#include "foundation/encoding/Base64.h"
#include "printing/block/PrintUnits.h"
#include "printing/stored/StoredPagePrint.h"

#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <bit>

using namespace print_test;

namespace {

// What the renderer was asked to draw.
struct Drawn {
    int layer = -1;
    QPoint offset;
    int dpiX = 0;
    std::vector<std::int32_t> kinds;
    std::vector<TRect> rects;
};

// Takes the renderer's place: keeps one Drawn per call, in call order, and answers with `result`,
// so a test can make drawing fail.
struct Recorder {
    std::vector<Drawn> calls;
    bool result = true;
    // The returned function captures `this`, so the Recorder must outlive the painter and stay at
    // the same address.
    TBlockPainter Painter() {
        return [this](QPainter& painter, const TPrintBlock& block, int layer, QPoint offset) {
            Drawn d;
            d.layer = layer;
            d.offset = offset;
            // Read from the painter's own device, so the tests can see which resolution the job
            // really draws at.
            d.dpiX = painter.device()->logicalDpiX();
            for (const auto& item : block.Items()) {
                d.kinds.push_back(item->Kind());
                d.rects.push_back(item->PlacedRect());
            }
            // Stored before the result is returned, so a refused draw still counts as a call.
            calls.push_back(d);
            return result;
        };
    }
};

class StoredPagePrintTest : public ::testing::Test {
protected:
    // The setting is global; it is turned off before and after, so a test that turns it on affects
    // no other.
    void SetUp() override { AutoPaperFeed = false; }
    void TearDown() override { AutoPaperFeed = false; }

    // A history page: the background key first, then a picture and a text, as the print
    // run stores them (texts last).
    static TPrintPage HistoryPage() {
        auto picture = Item(pikPicture, {0, 0, 100, 50});
        const auto block =
            Block(List(BackgroundKey(QStringLiteral("0123456789abcdef0123456789abcdef"), {0, 0, 800, 600}),
                       std::move(picture), Text(QStringLiteral("收件人"), {10, 10, 21, 20})));
        TPrintPage page = Page(*block);
        page.Head().SetOffsetXMm(5);
        page.Head().SetOffsetYMm(10);
        // Both sizes carry a fraction below a tenth of a millimetre, so cutting and rounding
        // differ: 180.09 mm is 1800.9 tenths, which must become 1800 and not 1801.
        page.Head().SetPaperWidthMm(100.05);
        page.Head().SetPaperHeightMm(180.09);
        return page;
    }

    // `gzip` has to match how `data` was encoded; a mismatch is one of the bad rows tested below.
    // The outcome lands in the `page` and `status` members, which hold the values of the latest
    // call.
    bool Print(const QString& data, RecordingTarget& target, bool gzip = true) {
        TStoredPageOptions options;
        options.Painter = recorder.Painter();
        return PrintStoredPage(gzip, data, QStringLiteral("运单"), target, nullptr, page, &status, options);
    }

    Recorder recorder;
    std::unique_ptr<TPrintPage> page;
    TStoredPageStatus status;
};

}  // namespace

TEST_F(StoredPagePrintTest, PrintsLikeTheFirstPrintAtTheRecordedOffsetsAndScale) {
    RecordingTarget printer(600);
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(HistoryPage())), printer)) << status.Message.toStdString();
    EXPECT_TRUE(status.Ok());
    EXPECT_EQ(printer.title, QStringLiteral("运单"));
    EXPECT_EQ(printer.begun, 1);
    EXPECT_EQ(printer.ended, 1);
    EXPECT_TRUE(printer.paper.empty());  // the automatic paper setting is off

    ASSERT_EQ(recorder.calls.size(), 1u);
    const Drawn& d = recorder.calls[0];
    EXPECT_EQ(d.layer, 0);
    EXPECT_EQ(d.dpiX, 600);
    // 5 / 25.4 x 600 = 118.1 and 10 / 25.4 x 600 = 236.2, in whole dots.
    EXPECT_EQ(d.offset, QPoint(118, 236));  // 5 mm and 10 mm at 600 dpi
    // One pass in the stored order, without the background picture.
    EXPECT_EQ(d.kinds, (std::vector<std::int32_t>{pikPicture, pikText}));
    // Position and size are scaled apart and each is cut to whole dots: 10 x 6.25 = 62.5 gives 62,
    // the width 11 x 6.25 = 68.75 gives 68, and 62 + 68 = 130. Scaling the right edge itself, 21 x
    // 6.25 = 131.25, would give 131.
    EXPECT_EQ(d.rects[1], (TRect{62, 62, 130, 124}));  // x 6.25 from the 96-dpi design scale

    // The scaled page stays with the caller, its background item included.
    ASSERT_TRUE(page);
    EXPECT_EQ(page->Block().ItemCount(), 3);
    // Item 2 of the page is item 1 of the painter's list, because the background item stands first
    // and is left out of the drawn block.
    EXPECT_EQ(page->Block().Items()[2]->PlacedRect(), (TRect{62, 62, 130, 124}));
}

TEST_F(StoredPagePrintTest, PlainAndCompressedRowsPrintAlike) {
    RecordingTarget a(300), b(300);
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(HistoryPage(), true)), a, true));
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(HistoryPage(), false)), b, false));
    ASSERT_EQ(recorder.calls.size(), 2u);
    EXPECT_EQ(recorder.calls[0].rects, recorder.calls[1].rects);
    EXPECT_EQ(recorder.calls[0].offset, recorder.calls[1].offset);
    // 96 -> 300 dpi with ScaleX 1.0 scales by 3.125: 10 -> 31, width 11 -> 34.375.
    EXPECT_EQ(recorder.calls[0].rects[1], (TRect{31, 31, 65, 62}));
}

TEST_F(StoredPagePrintTest, TheRecordedScaleMultipliesTheDpiRatio) {
    TPrintPage stored = HistoryPage();
    stored.Head().SetScaleX(2.0f);
    stored.Head().SetScaleY(0.5f);
    RecordingTarget printer(96);
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(stored)), printer));
    // At 96 dpi the ratio is 1 and only the recorded scale acts: x becomes 20 and the width 22,
    // ending at 42; y becomes 5 and the height 5, ending at 10.
    EXPECT_EQ(recorder.calls[0].rects[1], (TRect{20, 5, 42, 10}));
}

TEST_F(StoredPagePrintTest, TheAutomaticPaperSettingGivesTheRecordedPaperTruncated) {
    AutoPaperFeed = true;
    RecordingTarget printer(300);
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(HistoryPage())), printer));
    ASSERT_EQ(printer.paper.size(), 1u);
    // The target receives the sizes in tenths of a millimetre.
    EXPECT_EQ(printer.paper[0], std::make_pair(1000, 1800));

    // A page stored without its paper keeps the printer's.
    TPrintPage noPaper = HistoryPage();
    // The height stays at 180.09, so one missing size is enough to leave the paper alone.
    noPaper.Head().SetPaperWidthMm(0);
    RecordingTarget other(300);
    ASSERT_TRUE(Print(QString::fromLatin1(EncodeStoredPage(noPaper)), other));
    EXPECT_TRUE(other.paper.empty());
}

TEST_F(StoredPagePrintTest, AnOlderPagePrintsAtTheOriginOnThePrintersPaper) {
    // Turned on so that the empty paper list below is due to the page and not to the setting.
    AutoPaperFeed = true;
    const auto block = Block(List(Text(QStringLiteral("old"), {10, 10, 21, 20})));
    // The head is put together by hand: 158 bytes with the float 1.0 at offsets 142 and 146, and
    // the block's bytes directly behind it. The bit_cast hands the integer writer the float's bit
    // pattern instead of a converted number.
    Golden head(158);
    head.Le(142, std::bit_cast<std::uint32_t>(1.0f), 4).Le(146, std::bit_cast<std::uint32_t>(1.0f), 4);
    const QByteArray bytes = head.bytes + block->Bytes();
    RecordingTarget printer(96);
    ASSERT_TRUE(Print(QString::fromLatin1(Base64EncodeBytes(bytes)), printer, false)) << status.Message.toStdString();
    EXPECT_TRUE(printer.paper.empty());
    EXPECT_EQ(recorder.calls[0].offset, QPoint(0, 0));
    EXPECT_EQ(recorder.calls[0].rects[0], (TRect{10, 10, 21, 20}));
}

TEST_F(StoredPagePrintTest, BadRowsStartNoJobAndSayWhy) {
    const QString good = QString::fromLatin1(EncodeStoredPage(HistoryPage()));
    // The first case starts with this page in place, which shows that a failed call clears the
    // caller's pointer even when there is no data at all.
    page = std::make_unique<TPrintPage>(HistoryPage());  // the previous row's page
    struct Case {
        const char* name;
        QString data;
        bool gzip;
        TStoredPageError error;
    };
    // Each row fails at another stage: no text, text that is not Base64, compressed bytes taken
    // for a plain page because the flag says so, and a compressed stream that ends halfway.
    const std::vector<Case> cases = {
        {"empty", QString(), true, TStoredPageError::NoData},
        {"garbage", QStringLiteral("这不是数据"), true, TStoredPageError::BadBase64},
        {"not compressed", good, false, TStoredPageError::BadPage},
        {"cut short", good.left(good.size() / 2), true, TStoredPageError::BadCompressedData},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingTarget printer(300);
        EXPECT_FALSE(Print(c.data, printer, c.gzip));
        EXPECT_EQ(status.Error, c.error);
        EXPECT_FALSE(status.Message.isEmpty());
        EXPECT_EQ(printer.begun, 0);
        EXPECT_FALSE(page);  // no stale page is left for this row
    }
    EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(StoredPagePrintTest, FailuresOfRendererOrPrinterAreReported) {
    const QString data = QString::fromLatin1(EncodeStoredPage(HistoryPage()));
    {
        RecordingTarget printer(300);
        TStoredPageOptions none;
        // With no painter in the options the installed one would be used, so that is removed as
        // well and put back right after the call.
        const TBlockPainter previous = SetBlockPainter({});
        EXPECT_FALSE(PrintStoredPage(true, data, QString(), printer, nullptr, page, &status, none));
        SetBlockPainter(previous);
        EXPECT_EQ(status.Error, TStoredPageError::NoPainter);
        EXPECT_EQ(printer.begun, 0);
    }
    {
        RecordingTarget printer(300);
        printer.refuseBegin = true;
        EXPECT_FALSE(Print(data, printer));
        EXPECT_EQ(status.Error, TStoredPageError::DocumentFailed);
    }
    {
        RecordingTarget printer(300);
        // The job has already begun when drawing fails, so it has to be aborted and must not be
        // ended as if the page were complete.
        recorder.result = false;
        EXPECT_FALSE(Print(data, printer));
        recorder.result = true;
        EXPECT_EQ(status.Error, TStoredPageError::DrawFailed);
        EXPECT_EQ(printer.aborted, 1);
        EXPECT_EQ(printer.ended, 0);
    }
    {
        RecordingTarget printer(300);
        // Drawing succeeds here and only closing the job fails, which has an error code of its
        // own.
        printer.refuseEnd = true;
        EXPECT_FALSE(Print(data, printer));
        EXPECT_EQ(status.Error, TStoredPageError::JobFailed);
    }
}

TEST_F(StoredPagePrintTest, TheInstalledPainterIsUsedByDefault) {
    // The global painter now points at this test's recorder. The call below is checked with EXPECT
    // because a failed ASSERT would return before the previous painter is restored and leave that
    // pointer dangling.
    const TBlockPainter previous = SetBlockPainter(recorder.Painter());
    RecordingTarget printer(96);
    EXPECT_TRUE(PrintStoredPage(true, QString::fromLatin1(EncodeStoredPage(HistoryPage())), QString(), printer, nullptr,
                                page, &status));
    SetBlockPainter(previous);
    EXPECT_EQ(recorder.calls.size(), 1u);
}

TEST_F(StoredPagePrintTest, APdfPrinterGetsTheRecordedPaper) {
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("page.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    TQPrinterTarget target(printer);
    // Without this the printer would keep its own paper and the size check below would not hold.
    AutoPaperFeed = true;
    TStoredPageOptions options;
    // The square only gives the page some content; returning true lets the job end normally.
    options.Painter = [](QPainter& painter, const TPrintBlock&, int, QPoint offset) {
        painter.fillRect(QRect(offset, QSize(100, 100)), Qt::black);
        return true;
    };
    ASSERT_TRUE(PrintStoredPage(true, QString::fromLatin1(EncodeStoredPage(HistoryPage())), QStringLiteral("运单"),
                                target, nullptr, page, &status, options))
        << status.Message.toStdString();

    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    // Also false when pdfinfo cannot be started, so the test needs that program on the machine.
    ASSERT_TRUE(info.waitForFinished(30000));
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // 100.0 x 180.0 mm is 283.46 x 510.24 pt, which the PDF writer keeps in whole points.
    EXPECT_TRUE(out.contains(QStringLiteral("Page size:       283 x 510 pts"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Title:           运单"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("Pages:           1"))) << out.toStdString();
}
