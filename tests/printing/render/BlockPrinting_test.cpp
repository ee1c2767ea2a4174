// A label printed through the whole print engine onto a printer queue of the test's
// own spooler and onto a PDF writer, checked with poppler and zbar: paper size, the
// items at their places, barcodes that read back as their data. Then a page of the
// print history printed again, damaged rows that start no job, and a printer that
// goes away.
#include "../RenderTestSupport.h"

#include "printing/PrintEngine.h"
#include "printing/block/PrintBlock.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "printing/block/PrintUnits.h"
#include "printing/block/StoredPageCodec.h"
#include "printing/printers/PrinterObject.h"
#include "printing/printers/PrinterObjectTarget.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/render/BlockRenderer.h"
#include "printing/stored/StoredPagePrint.h"
#include "printing/support/CupsTest.h"
#include "support/TestSupport.h"

#include <QPdfWriter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace render_test;
using kivo_test::CupsFixture;

namespace {

const QString kPdfQueue = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kCode128 = QStringLiteral("SF1234567890");
// The last digit is the EAN-13 check digit: 26 from the odd places plus 3 x 34 from the even ones
// is 128, and 2 more make 130, a multiple of ten.
const QString kEan13 = QStringLiteral("6901234567892");

// A 100 x 150 mm label in design pixels (96 dpi). Pens are in the pixels of the device
// the block is scaled to, as the print adapters give them for a printer.
std::vector<TPrintItem> LabelItems() {
    // The box is 40 wide and 240 high because the angle of 900 is a quarter turn: the text's
    // length runs along the height.
    TPrintItem rotated = Text({320, 300, 360, 540}, QStringLiteral("易碎 FRAGILE"), QStringLiteral("宋体"), 14);
    rotated.SetAngle(900);
    TPrintItem ean = Barcode({60, 330, 280, 420}, kEan13.toLatin1(), bcCodeEAN13);
    ean.SetBarcodeChecksumMethod(1);
    return {
        Picture({300, 10, 360, 50}, SolidJpegBase64(60, 40, Qt::red), true),
        Shape({5, 5, 373, 560}, 2, 12),                         // frame
        Shape({220, 90, 300, 150}, 1, 1, true, 0, 0x00FF0000),  // filled blue ellipse
        Line({10, 70, 368, 74}, 0, 12),                         // horizontal rule
        Line({190, 80, 194, 200}, 1, 12),                       // vertical rule
        Text({12, 12, 280, 32}, QStringLiteral("收件人：张三 13800138000")),
        Text({12, 40, 280, 60}, QStringLiteral("上海市浦东新区世纪大道100号"), QStringLiteral("宋体"), 10),
        rotated,
        Barcode({20, 220, 300, 300}, kCode128.toLatin1()),
        ean,
    };
}

// Copies each item into a list that owns its copies, so the caller can reuse or change its own
// items afterwards.
TPrintItemList ItemList(const std::vector<TPrintItem>& items) {
    TPrintItemList list;
    for (const TPrintItem& item : items) list.push_back(std::make_unique<TPrintItem>(item));
    return list;
}

std::unique_ptr<TPrintBlock> LabelBlock() { return PackPrintBlock(ItemList(LabelItems()), 45400.5); }

// As the print run draws a page: a copy of the block scaled from design pixels to the
// device's, drawn in one pass.
TRenderStatus DrawOnDevice(QPainter& painter, const TPrintBlock& block) {
    // Scaling changes the block in place. The copy lets a test draw the same block on several
    // devices, each time starting from design pixels.
    auto scaled = CopyPrintBlock(&block);
    const QPaintDevice* device = painter.device();
    // On a 600-dpi device the ratio is 600 / 96 = 6.25, so a left edge at 320 moves to 2000.
    ScalePrintBlock(scaled.get(), DpiRatioX(&DesignReferenceDevice(), device),
                    DpiRatioY(&DesignReferenceDevice(), device));
    return RenderPrintBlock(painter, scaled.get(), plAll, 0, 0, DevicePixelRenderOptions(*device));
}

// What the outside tools read from one PDF. The defaults, no pages and a null raster, make
// ExpectLabel fail when a tool gave nothing.
struct PdfPage {
    int Pages = 0;
    QSizeF Points;
    QImage Raster;  // the first page at 300 dpi
    QStringList Barcodes;
};

// Writes the PDF to disk because the tools take file names: pdfinfo gives page count and size,
// pdftoppm the raster, zbar the barcodes. The file names are fixed, so each document needs a
// folder of its own, or an image left by an earlier call could be read in its place.
PdfPage ReadPdf(const QString& folder, const QByteArray& pdf) {
    PdfPage page;
    const QString path = folder + QStringLiteral("/page.pdf");
    if (!kivo_test::WriteFileBytes(path, pdf)) return page;
    const ProcessResult info = RunProcess(QStringLiteral("pdfinfo"), {path});
    const QString text = QString::fromUtf8(info.Out);
    const auto pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(text);
    const auto size = QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(text);
    if (pages.hasMatch()) page.Pages = pages.captured(1).toInt();
    if (size.hasMatch()) page.Points = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
    const QString png = folder + QStringLiteral("/page");
    // With -singlefile only the first page is drawn and no page number is added to the name, so
    // the image is at page.png.
    RunProcess(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                            QStringLiteral("-singlefile"), path, png});
    page.Raster = QImage(png + QStringLiteral(".png")).convertToFormat(QImage::Format_RGB32);
    page.Barcodes = Zbar(png + QStringLiteral(".png"));
    // The scan order depends on the picture. Sorted, the EAN digits come before the Code 128 text,
    // the order ExpectLabel compares with.
    page.Barcodes.sort();
    return page;
}

std::string Show(const QRect& r) {
    return QStringLiteral("(%1, %2, %3 x %4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height()).toStdString();
}

// The ellipse's colour 0x00FF0000 carries blue in its high byte. With the bytes swapped it would
// come out red, fail here and also widen the red box measured for the picture.
bool IsBlue(QRgb c) { return qBlue(c) > 200 && qRed(c) < 80 && qGreen(c) < 80; }

// The label's items on a 300-dpi raster of the page, the page moved by offset (raster
// pixels).
void ExpectLabel(const PdfPage& page, QPointF offset = {}) {
    EXPECT_EQ(page.Pages, 1);
    // PDF sizes are in points, 72 to the inch: 100 mm is 283.5 points and 150 mm is 425.2.
    EXPECT_NEAR(page.Points.width(), 100 / 25.4 * 72, 1);
    EXPECT_NEAR(page.Points.height(), 150 / 25.4 * 72, 1);
    ASSERT_FALSE(page.Raster.isNull());
    EXPECT_EQ(page.Barcodes, (QStringList{kEan13, kCode128}));

    // One design pixel is 3.125 raster pixels, so x = 300 lies at 937 after truncation; the
    // tolerances below are in raster pixels.
    const double k = 300.0 / 96.0;
    auto at = [&](double x, double y) { return QPoint(int(x * k + offset.x()), int(y * k + offset.y())); };
    auto area = [&](double l, double t, double r, double b) { return QRect(at(l, t), at(r, b)); };
    const QImage& img = page.Raster;
    // The picture stretched into its box.
    const QRect red = PixelBox(img, IsRed);
    // No other item is red, so the box around all red pixels is the picture's own. Its 60 x 40
    // design pixels cover about 188 x 125 on the raster.
    EXPECT_NEAR(red.left(), at(300, 0).x(), 3);
    EXPECT_NEAR(red.top(), at(0, 10).y(), 3);
    EXPECT_NEAR(red.right(), at(360, 0).x(), 3);
    EXPECT_NEAR(red.bottom(), at(0, 50).y(), 3);
    // The filled ellipse, the rules and the frame.
    EXPECT_TRUE(IsBlue(img.pixel(at(260, 120))));
    // The centre is (260, 120) and the half axes are 40 and 30. Here (38/40)² + (28/30)² is about
    // 1.77, more than 1, so the point is outside; a filled rectangle would fail.
    EXPECT_FALSE(IsBlue(img.pixel(at(222, 92))));  // outside the ellipse, inside its box
    // A pen of 12 pixels at 600 dpi is 6 raster pixels, about 2 design pixels. The probes
    // therefore aim at the middle of each rule and close to the frame's edges.
    EXPECT_TRUE(IsInk(img.pixel(at(100, 72))));
    EXPECT_TRUE(IsInk(img.pixel(at(192, 150))));
    EXPECT_TRUE(IsInk(img.pixel(at(6, 300))));
    EXPECT_TRUE(IsInk(img.pixel(at(200, 6))));
    // The texts in their boxes (the frame's pen kept out of the probes).
    const QRect name = PixelBox(img, IsInk, area(10, 10, 300, 34));
    // The searched area is larger than the text box, so ink that spills out of the box is found.
    // Missing text fails too, since a null rectangle is never contained.
    EXPECT_TRUE(area(12, 12, 280, 32).adjusted(-3, -3, 3, 3).contains(name)) << Show(name);
    EXPECT_GT(name.width(), 150 * k);
    // This area starts below the name's and ends above the rule at 70, so neither adds ink to it.
    const QRect street = PixelBox(img, IsInk, area(10, 36, 300, 64));
    EXPECT_TRUE(area(12, 40, 280, 60).adjusted(-3, -3, 3, 3).contains(street)) << Show(street);
    // The turned text runs up from the bottom of its box.
    const QRect turned = PixelBox(img, IsInk, area(315, 290, 366, 545));
    ASSERT_FALSE(turned.isNull());
    // Text left unturned would be wider than high.
    EXPECT_GT(turned.height(), 3 * turned.width()) << Show(turned);
    EXPECT_NEAR(turned.bottom(), at(0, 540).y(), 6);
}

// Gives each test the spooler from CupsTest, the print engine's own block painter and a temporary
// folder. The painter and AutoPaperFeed are shared by the whole process, so TearDown puts the
// painter back and switches the feed off for the tests that follow.
class BlockPrintingTest : public kivo_test::CupsTest {
protected:
    void SetUp() override {
        kivo_test::CupsTest::SetUp();
        // An ASSERT or skip in the base SetUp returns only from that function, so its outcome has
        // to be checked here before going on.
        if (IsSkipped() || HasFatalFailure()) return;
        for (const char* tool : {"pdfinfo", "pdftoppm", "zbarimg"})
            ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) << tool << " is missing";
        // Emptied first, so that the painter the tests use is the one InstallPrintEngine puts in.
        previous_ = SetBlockPainter({});
        InstallPrintEngine();
        ASSERT_TRUE(dir_.isValid());
    }
    void TearDown() override {
        SetBlockPainter(previous_);
        AutoPaperFeed = false;
    }

    static void Select(PrinterObject& printer, const QString& queue) {
        // Tests add queues just before choosing them, so the list is read again before the index
        // is looked up.
        printer.refresh();
        ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(queue)))) << queue.toStdString();
    }

    // The row text of the label as the print history stores it: the background item
    // first, 2 mm right and 3 mm down, on its 100 x 150 mm paper.
    static QString StoredLabel(const std::vector<TPrintItem>& items, bool compress = true) {
        // The background's 378 x 567 is the whole paper in design pixels: 100 / 25.4 * 96 = 377.95
        // and 150 / 25.4 * 96 = 566.9.
        TPrintItemList list = ItemList(items);
        list.insert(list.begin(), std::make_unique<TPrintItem>(CachedPicture(
                                      {0, 0, 378, 567}, QStringLiteral("0123456789abcdef0123456789abcdef"))));
        const auto block = PackPrintBlock(list, 45400.5);
        TPrintPageHead head;
        head.SetTitle(QStringLiteral("快递单"));
        // At scale 1 the items keep their size, and only the offsets below move them.
        head.SetScaleX(1.0f);
        head.SetScaleY(1.0f);
        // On the 300-dpi raster the offsets come to about 23.5 and 35.5 pixels, well past
        // ExpectLabel's tolerances, so a lost or swapped offset shows.
        head.SetOffsetXMm(2);
        head.SetOffsetYMm(3);
        head.SetPaperWidthMm(100);
        head.SetPaperHeightMm(150);
        // The compress flag is not checked against the row here: a caller must pass the same value
        // to PrintStoredPage as its first argument.
        return QString::fromLatin1(EncodeStoredPage(TPrintPage(head, *block), compress));
    }

    QString Folder(const QString& name) const {
        const QString path = dir_.filePath(name);
        QDir().mkpath(path);
        return path;
    }

    // Removes itself and everything ReadPdf wrote when the test ends.
    QTemporaryDir dir_;

private:
    TBlockPainter previous_;
};

TEST_F(BlockPrintingTest, ALabelPrintsOnTheQueueAndOnAPdfWriterAlike) {
    const auto block = LabelBlock();
    ASSERT_TRUE(block);

    PrinterObject printer;
    Select(printer, kPdfQueue);
    printer.setTitle(QStringLiteral("标签"));
    // The size is in tenths of a millimetre, so this is 100 x 150 mm. It is set before beginDoc so
    // that the first page already has it.
    ASSERT_TRUE(SetCustomPaperSize(printer, 1000, 1500));
    PrintJobStatus job;
    ASSERT_TRUE(printer.beginDoc(&job)) << job.message.toStdString();
    const TRenderStatus drawn = DrawOnDevice(*printer.canvas(), *block);
    ASSERT_TRUE(drawn.Ok()) << drawn.ErrorText().toStdString();
    EXPECT_EQ(drawn.ItemsDrawn, 10);
    // The final job status comes from endDoc and replaces the one beginDoc filled in; its id finds
    // the spooled output.
    job = printer.endDoc();
    ASSERT_TRUE(job.ok()) << job.message.toStdString();
    const auto spooled = cups().jobOutput(kPdfQueue, job.jobId);
    ASSERT_TRUE(spooled.has_value()) << cups().logTail().toStdString();
    {
        SCOPED_TRACE("print queue");
        ExpectLabel(ReadPdf(Folder(QStringLiteral("queue")), *spooled));
    }

    const QString file = dir_.filePath(QStringLiteral("writer.pdf"));
    {
        // The inner scope matters: the painter is destroyed before the writer, which finishes the
        // PDF, and only then is the file read.
        QPdfWriter writer(file);
        // The pens are given in device pixels, so the writer needs the printer's 600 dpi for lines
        // of the same thickness.
        writer.setResolution(600);
        // Without margins the painter's origin is the corner of the paper, as ExpectLabel assumes
        // for a zero offset.
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 150), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter painter(&writer);
        ASSERT_TRUE(DrawOnDevice(painter, *block).Ok());
    }
    SCOPED_TRACE("QPdfWriter");
    ExpectLabel(ReadPdf(Folder(QStringLiteral("writer")), kivo_test::ReadFileBytes(file)));
}

TEST_F(BlockPrintingTest, AStoredPagePrintsAgainOnItsPaperAndAtItsOffsets) {
    // Reprints must still give one page with everything in its place while this is on.
    AutoPaperFeed = true;
    for (const bool compress : {true, false}) {
        SCOPED_TRACE(compress);
        PrinterObject printer;
        Select(printer, kPdfQueue);  // Letter by default: the page brings its own paper
        TPrinterObjectTarget target(printer);
        std::unique_ptr<TPrintPage> page;
        TStoredPageStatus status;
        ASSERT_TRUE(PrintStoredPage(compress, StoredLabel(LabelItems(), compress), QStringLiteral("重打 快递单"),
                                    target, nullptr, page, &status))
            << status.Message.toStdString();
        ASSERT_TRUE(page);
        // Both rounds print to the same queue, so output and title are looked up by this job's id.
        const int jobId = target.JobStatus().jobId;
        const auto spooled = cups().jobOutput(kPdfQueue, jobId);
        ASSERT_TRUE(spooled.has_value()) << cups().logTail().toStdString();
        QString title;
        for (const auto& job : cups().jobs(kPdfQueue))
            if (job.id == jobId) title = job.title;
        EXPECT_EQ(title, QStringLiteral("重打 快递单"));
        // 2 mm and 3 mm at 600 dpi are 47 and 71 printer pixels.
        ExpectLabel(ReadPdf(Folder(QStringLiteral("reprint%1").arg(int(compress))), *spooled),
                    QPointF(47 / 2.0, 71 / 2.0));
    }
}

// A row that cannot be printed whole puts nothing in the queue.
TEST_F(BlockPrintingTest, DamagedRowsStartNoJob) {
    const QString queue = QStringLiteral("KivoTestNoJob");
    // A queue used by this test alone, so any job found in it at the end came from a damaged row.
    ASSERT_TRUE(cups().addRawQueue(queue));
    PrinterObject printer;
    Select(printer, queue);

    // Stored uncompressed, the row decodes from Base64 straight to the page's bytes, and one of
    // them can be changed in place.
    QByteArray damaged = QByteArray::fromBase64(StoredLabel(LabelItems(), false).toLatin1());
    // The block holds 11 items, the label's ten and the background; the changed count no longer
    // agrees with them.
    damaged[TPrintPageHead::FullSize + TPrintBlockHead::OffItemCount] = 60;
    std::vector<TPrintItem> undrawable = LabelItems();
    // EAN-13 takes digits only. The bad item comes last, after ten that can be drawn, so the page
    // must be refused although most of it is sound.
    undrawable.push_back(Barcode({20, 430, 200, 500}, "12AB", bcCodeEAN13));
    struct Case {
        const char* What;
        bool IsGZip;
        QString Data;
        TStoredPageError Error;
    };
    // Each case fails one stage later than the one before: no data, Base64, decompression, the
    // check of the page, drawing.
    const Case cases[] = {
        {"empty row", true, QString(), TStoredPageError::NoData},
        {"not Base64", false, QStringLiteral("快递单@@"), TStoredPageError::BadBase64},
        {"not zlib", true, QString::fromLatin1(QByteArray("not a zlib stream").toBase64()),
         TStoredPageError::BadCompressedData},
        {"damaged block", false, QString::fromLatin1(damaged.toBase64()), TStoredPageError::BadPage},
        {"undrawable barcode", true, StoredLabel(undrawable), TStoredPageError::DrawFailed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        TPrinterObjectTarget target(printer);
        std::unique_ptr<TPrintPage> page;
        TStoredPageStatus status;
        EXPECT_FALSE(PrintStoredPage(c.IsGZip, c.Data, QStringLiteral("坏"), target, nullptr, page, &status));
        EXPECT_EQ(status.Error, c.Error) << status.Message.toStdString();
        EXPECT_FALSE(status.Message.isEmpty());
        // No document may stay open, as the next case uses the same printer object.
        EXPECT_FALSE(printer.printing());
    }
    EXPECT_TRUE(cups().jobs(queue).isEmpty());
    EXPECT_EQ(cups().outputCount(queue), 0);
}

TEST_F(BlockPrintingTest, APrinterThatGoesAwayFailsTheReprintClearly) {
    const QString row = StoredLabel(LabelItems());
    {
        SCOPED_TRACE("gone after it was chosen");
        const QString queue = QStringLiteral("KivoTestGoneBefore");
        ASSERT_TRUE(cups().addRawQueue(queue));
        PrinterObject printer;
        Select(printer, queue);
        // The printer object still holds the chosen name, so the loss shows when the document is
        // started: DocumentFailed, not JobFailed.
        ASSERT_TRUE(cups().removeQueue(queue));
        TPrinterObjectTarget target(printer);
        std::unique_ptr<TPrintPage> page;
        TStoredPageStatus status;
        EXPECT_FALSE(PrintStoredPage(true, row, QStringLiteral("快递单"), target, nullptr, page, &status));
        EXPECT_EQ(status.Error, TStoredPageError::DocumentFailed);
        EXPECT_TRUE(status.Message.contains(queue)) << status.Message.toStdString();
        // The stored-page status names the stage that failed; the target keeps the spooler's own
        // reason.
        EXPECT_EQ(target.JobStatus().error, PrintJobError::PrinterNotFound);
        EXPECT_FALSE(printer.printing());
    }
    {
        SCOPED_TRACE("gone while the page was drawn");
        const QString queue = QStringLiteral("KivoTestGoneDuring");
        ASSERT_TRUE(cups().addRawQueue(queue));
        PrinterObject printer;
        Select(printer, queue);
        TPrinterObjectTarget target(printer);
        TStoredPageOptions options;
        // Removes the queue in the middle of the page, then draws as usual. Drawing succeeds, so
        // the failure can only come when the finished job is handed over.
        options.Painter = [&](QPainter& painter, const TPrintBlock& block, int layer, QPoint offset) {
            EXPECT_TRUE(cups().removeQueue(queue));
            return RenderBlockOnDevice(painter, block, layer, offset);
        };
        std::unique_ptr<TPrintPage> page;
        TStoredPageStatus status;
        EXPECT_FALSE(PrintStoredPage(true, row, QStringLiteral("快递单"), target, nullptr, page, &status, options));
        EXPECT_EQ(status.Error, TStoredPageError::JobFailed);
        EXPECT_TRUE(status.Message.contains(queue)) << status.Message.toStdString();
        EXPECT_EQ(target.JobStatus().error, PrintJobError::PrinterNotFound);
        EXPECT_FALSE(printer.printing());
        // The printer object stays usable: another printer takes the next page.
        Select(printer, kPdfQueue);
        // A new target for the same printer object, so the job status read below belongs to this
        // page and not to the failed one.
        TPrinterObjectTarget next(printer);
        EXPECT_TRUE(PrintStoredPage(true, row, QStringLiteral("快递单"), next, nullptr, page, &status))
            << status.Message.toStdString();
        EXPECT_TRUE(cups().jobOutput(kPdfQueue, next.JobStatus().jobId).has_value());
    }
}

}  // namespace
