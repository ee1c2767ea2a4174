#include "printing/printers/PrinterObject.h"

#include "foundation/messages/MessageBoxBackend.h"
#include "printing/printers/PrinterCatalog.h"
#include "printing/printers/PrinterPaper.h"
#include "printing/printers/PrinterProperties.h"
#include "printing/printers/RawPrint.h"
#include "printing/support/CupsTest.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QRegularExpression>

#include <cmath>

namespace {

using kivo_test::CupsFixture;

const QString kPdf = QString::fromLatin1(CupsFixture::kPdfQueue);
const QString kRaw = QString::fromLatin1(CupsFixture::kRawQueue);

// "W x H" in points of the first page, as pdfinfo reports it.
QString PdfPageSize(const QByteArray& pdf, int* pages) {
    const QString path = kivo_test::NewFolder(QStringLiteral("pdf")) + QStringLiteral("/page.pdf");
    if (!kivo_test::WriteFileBytes(path, pdf)) return QStringLiteral("(not written)");
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {path});
    if (!pdfinfo.waitForFinished(20000) || pdfinfo.exitCode() != 0) return QStringLiteral("(pdfinfo failed)");
    const QString text = QString::fromUtf8(pdfinfo.readAllStandardOutput());
    const auto pageCount =
        QRegularExpression(QStringLiteral("^Pages:\\s+(\\d+)"), QRegularExpression::MultilineOption).match(text);
    if (pages) *pages = pageCount.hasMatch() ? pageCount.captured(1).toInt() : -1;
    const auto size = QRegularExpression(QStringLiteral("^Page size:\\s+([0-9.]+ x [0-9.]+) pts"),
                                         QRegularExpression::MultilineOption)
                          .match(text);
    return size.hasMatch() ? size.captured(1) : QStringLiteral("(no page size)");
}

class PrinterObjectTest : public kivo_test::CupsTest {
protected:
    static void Select(PrinterObject& printer, const QString& queue) {
        ASSERT_TRUE(printer.setPrinterIndex(int(printer.printers().indexOf(queue)))) << queue.toStdString();
        ASSERT_EQ(printer.printerName(), queue);
    }
};

TEST_F(PrinterObjectTest, ListsTheSpoolersPrintersAndSelectsByIndex) {
    PrinterObject printer;
    ASSERT_TRUE(printer.printers().contains(kPdf));
    ASSERT_TRUE(printer.printers().contains(kRaw));
    EXPECT_EQ(DefaultPrinterName(), kPdf);
    EXPECT_EQ(printer.printerName(), kPdf);  // a new printer object is on the default printer
    EXPECT_EQ(printer.printerIndex(), printer.printers().indexOf(kPdf));

    const int raw = int(printer.printers().indexOf(kRaw));
    ASSERT_TRUE(printer.setPrinterIndex(raw));
    EXPECT_EQ(printer.printerName(), kRaw);
    for (int outside : {int(printer.printers().size()), -2}) {
        EXPECT_FALSE(printer.setPrinterIndex(outside));
        EXPECT_EQ(printer.printerIndex(), raw);
    }
    ASSERT_TRUE(printer.setPrinterIndex(-1));
    EXPECT_EQ(printer.printerName(), kPdf);

    EXPECT_TRUE(PrinterInstalled(kRaw));
    EXPECT_FALSE(PrinterInstalled(QStringLiteral("KivoTestNeverThere")));
    EXPECT_FALSE(PrinterInstalled(QString()));
}

TEST_F(PrinterObjectTest, TakesResolutionAndPaperFromTheDriver) {
    struct Case {
        QString queue;
        int dpi;
        QPageSize paper;
    };
    // The raw queue has no driver: the fallback resolution and A4.
    for (const Case& c : {Case{kPdf, 600, QPageSize(QPageSize::Letter)},
                          Case{kRaw, PrinterObject::kFallbackDpi, QPageSize(QPageSize::A4)}}) {
        SCOPED_TRACE(c.queue.toStdString());
        PrinterObject printer;
        printer.setOrientation(QPageLayout::Landscape);
        Select(printer, c.queue);
        EXPECT_EQ(printer.dpiX(), c.dpi);
        EXPECT_EQ(printer.dpiY(), c.dpi);
        EXPECT_DOUBLE_EQ(printer.pixelsPerMmX(), c.dpi / 25.4);
        EXPECT_DOUBLE_EQ(printer.pixelsPerMmY(), c.dpi / 25.4);
        EXPECT_TRUE(printer.device().pageLayout().pageSize().isEquivalentTo(c.paper));
        EXPECT_EQ(printer.orientation(), QPageLayout::Portrait);
    }
    PrinterObject printer;
    Select(printer, kPdf);
    EXPECT_EQ(printer.pageWidth(), 5100);  // Letter at 600 dpi
    EXPECT_EQ(printer.pageHeight(), 6600);
}

TEST_F(PrinterObjectTest, CatalogReportsTheDriversPapers) {
    QStringList keys;
    for (const QPageSize& size : PrinterPaperSizes(kPdf)) keys << size.key();
    keys.sort();
    EXPECT_EQ(keys, (QStringList{QStringLiteral("A4"), QStringLiteral("Letter"), QStringLiteral("w283h425")}));
    EXPECT_EQ(PrinterDefaultPaper(kPdf).id(), QPageSize::Letter);
    EXPECT_TRUE(PrinterTakesCustomPaper(kPdf));
    EXPECT_EQ(PrinterDefaultResolution(kPdf).x, 600);

    EXPECT_TRUE(PrinterPaperSizes(kRaw).isEmpty());
    EXPECT_TRUE(PrinterTakesCustomPaper(kRaw));
    EXPECT_EQ(PrinterDefaultResolution(kRaw).x, 0);

    const QString none = QStringLiteral("KivoTestNeverThere");
    EXPECT_TRUE(PrinterPaperSizes(none).isEmpty());
    EXPECT_FALSE(PrinterDefaultPaper(none).isValid());
    EXPECT_FALSE(PrinterTakesCustomPaper(none));
    EXPECT_EQ(PrinterDefaultResolution(none).x, 0);

    // The driver's 100 x 150 mm paper is defined to the point; 100 x 150 mm matches it.
    const QPageSize label(QSizeF(100, 150), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    EXPECT_EQ(MatchingPaper(PrinterPaperSizes(kPdf), label).key(), QStringLiteral("w283h425"));
    const QPageSize other(QSizeF(101, 150), QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    EXPECT_FALSE(MatchingPaper(PrinterPaperSizes(kPdf), other).isValid());
}

TEST_F(PrinterObjectTest, PrintedPageHasTheCustomPaperSize) {
    struct Case {
        int width;   // 0.1 mm
        int length;  // 0.1 mm
        QPageLayout::Orientation orientation;
        QString queue;
        const char* points;  // what pdfinfo reports
    };
    const Case cases[] = {
        {1000, 1500, QPageLayout::Portrait, kPdf, "283 x 425"}, {1000, 1500, QPageLayout::Landscape, kPdf, "425 x 283"},
        {1005, 1503, QPageLayout::Portrait, kPdf, "285 x 426"}, {2100, 2970, QPageLayout::Portrait, kPdf, "595 x 842"},
        {500, 300, QPageLayout::Portrait, kRaw, "142 x 85"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 x %2 on %3, %4")
                         .arg(c.width)
                         .arg(c.length)
                         .arg(c.queue)
                         .arg(int(c.orientation))
                         .toStdString());
        PrinterObject printer;
        Select(printer, c.queue);
        printer.setOrientation(c.orientation);
        printer.setTitle(QStringLiteral("快递单_1"));
        ASSERT_TRUE(SetCustomPaperSize(printer, c.width, c.length));

        PrintJobStatus status;
        ASSERT_TRUE(printer.beginDoc(&status)) << status.message.toStdString();
        ASSERT_NE(printer.canvas(), nullptr);
        printer.canvas()->drawRect(10, 10, printer.pageWidth() - 20, printer.pageHeight() - 20);
        printer.canvas()->drawText(50, 100, QStringLiteral("Kivo"));
        status = printer.endDoc();
        ASSERT_TRUE(status.ok()) << status.message.toStdString();
        EXPECT_FALSE(printer.printing());

        const auto pdf = cups().jobOutput(c.queue, status.jobId);
        ASSERT_TRUE(pdf.has_value()) << cups().logTail().toStdString();
        ASSERT_TRUE(pdf->startsWith("%PDF"));
        int pages = 0;
        EXPECT_EQ(PdfPageSize(*pdf, &pages), QString::fromLatin1(c.points));
        EXPECT_EQ(pages, 1);
        QString title;
        for (const auto& job : cups().jobs(c.queue)) {
            if (job.id == status.jobId) title = job.title;
        }
        EXPECT_EQ(title, QStringLiteral("快递单_1"));
    }
}

TEST_F(PrinterObjectTest, PrinterGoneBeforeOrDuringTheDocumentFailsClearly) {
    const QString gone = QStringLiteral("KivoTestVanishing");
    ASSERT_TRUE(cups().addRawQueue(gone));
    PrinterObject before;
    Select(before, gone);
    PrinterObject during;
    Select(during, gone);
    ASSERT_TRUE(during.beginDoc());
    during.canvas()->drawText(50, 50, QStringLiteral("x"));
    ASSERT_TRUE(cups().removeQueue(gone));

    PrintJobStatus status;
    EXPECT_FALSE(before.beginDoc(&status));
    EXPECT_EQ(status.error, PrintJobError::PrinterNotFound);
    EXPECT_FALSE(before.printing());

    status = during.endDoc();
    EXPECT_FALSE(status.ok());
    EXPECT_EQ(status.error, PrintJobError::PrinterNotFound);
    EXPECT_TRUE(status.message.contains(gone)) << status.message.toStdString();
    EXPECT_FALSE(during.printing());
}

TEST_F(PrinterObjectTest, OpenDocumentKeepsItsPrinterAndAnAbortPrintsNothing) {
    PrinterObject printer;
    Select(printer, kRaw);
    const qsizetype jobsBefore = cups().jobs(kRaw).size();
    ASSERT_TRUE(printer.beginDoc());
    EXPECT_FALSE(printer.beginDoc());
    EXPECT_FALSE(printer.setPrinterIndex(-1));
    EXPECT_EQ(printer.printerName(), kRaw);
    printer.canvas()->drawText(50, 50, QStringLiteral("x"));
    EXPECT_TRUE(printer.newPage());
    printer.abortDoc();
    EXPECT_FALSE(printer.printing());
    EXPECT_EQ(printer.endDoc().error, PrintJobError::DocumentFailed);
    EXPECT_EQ(cups().jobs(kRaw).size(), jobsBefore);
}

// Without any printer selected every service refuses and nothing is shown or sent.
TEST_F(PrinterObjectTest, WithoutASelectedPrinterServicesRefuse) {
    const QString temporary = QStringLiteral("KivoTestOnlyDefault");
    ASSERT_TRUE(cups().addRawQueue(temporary));
    ASSERT_TRUE(cups().setDefault(temporary));
    ASSERT_TRUE(cups().removeQueue(temporary));  // leaves no default printer
    PrinterObject printer;
    ASSERT_TRUE(cups().setDefault(kPdf));
    ASSERT_EQ(printer.printerIndex(), -1);
    ASSERT_FALSE(printer.printers().isEmpty());

    const QPageLayout layout = printer.device().pageLayout();
    EXPECT_FALSE(SetCustomPaperSize(printer, 1000, 1500));
    EXPECT_FALSE(AddOrUpdatePrinterForm(printer, QStringLiteral("f"), {100000, 150000}, {0, 0, 100000, 150000}));
    EXPECT_TRUE(printer.device().pageLayout().isEquivalentTo(layout));

    PrintJobStatus status;
    EXPECT_FALSE(printer.beginDoc(&status));
    EXPECT_EQ(status.error, PrintJobError::NoPrinter);
    const char byte = 27;
    EXPECT_FALSE(SendRawToPrinter(printer, &byte, 1, QString(), &status));
    EXPECT_EQ(status.error, PrintJobError::NoPrinter);
    TScopedRecordingMessageBoxes boxes;
    EXPECT_FALSE(ShowPrinterProperties(nullptr, printer));
    EXPECT_TRUE(boxes.Requests().empty());
}

}  // namespace
