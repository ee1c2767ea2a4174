// Pages drawn on the PDF devices (QPdfWriter, and QPrinter printing to PDF), checked
// with poppler's tools: page count and size, the Chinese font embedded, text ink in its
// rectangle and a barcode that zbarimg reads; a run of pages with the same pictures
// embeds each picture once.
#include "../RenderTestSupport.h"

#include "elements/base/ElementHooks.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintUnits.h"
#include "printing/render/BlockRenderer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QPageLayout>
#include <QPdfWriter>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <memory>

using namespace render_test;

namespace {

// Coordinates are design units of 1/96 inch. The 120 x 60 mm paper of the test below is about 453
// x 226 units, so the line ending at 420 and the barcode ending at 160 both fit.
std::vector<TPrintItem> Page() {
    return {Text({20, 20, 300, 40}, QStringLiteral("收件人：张三 SF1234"), QStringLiteral("宋体"), 12),
            Line({20, 50, 420, 51}, 0, 2), Barcode({20, 70, 340, 160}, "KIVO-PDF-42")};
}

}  // namespace

// Draws the same page through both devices with one body of checks, then looks only at the
// finished file, so whatever a device does on its way to paper is covered too.
TEST(RendererPdf, PdfDevicesGetTheWholePage) {
    // A missing tool fails the test here by name, before a later check could fail for a less
    // obvious reason.
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftoppm", "zbarimg"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << " is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool printer : {false, true}) {
        const QString pdf = dir.filePath(printer ? "printer.pdf" : "writer.pdf");
        {
            // The device is declared before the painter, so the painter ends first and the device
            // after it. The PDF is complete only when this scope closes, and the tools must not
            // open it earlier.
            std::unique_ptr<QPagedPaintDevice> device;
            if (printer) {
                auto pr = std::make_unique<QPrinter>(QPrinter::HighResolution);
                pr->setOutputFormat(QPrinter::PdfFormat);
                pr->setOutputFileName(pdf);
                pr->setResolution(600);
                device = std::move(pr);
            } else {
                auto w = std::make_unique<QPdfWriter>(pdf);
                w->setResolution(600);
                device = std::move(w);
            }
            // Set before the painter begins, so that it holds for the first page. Zero margins put
            // the painter's origin at the paper's corner, which lets the checks below turn units
            // into raster pixels without an offset.
            device->setPageLayout(QPageLayout(QPageSize(QSizeF(120, 60), QPageSize::Millimeter), QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0)));
            QPainter p(device.get());
            TRenderOptions options;
            // At 600 dpi one design unit becomes 600 / 96 = 6.25 device pixels.
            options.FitDeviceDpi = true;
            const TRenderStatus st = RenderPrintItems(p, Page(), plAll, 0, 0, options);
            ASSERT_TRUE(st.Ok()) << st.ErrorText().toStdString();
            EXPECT_EQ(st.ItemsDrawn, 3);
        }
        const std::string what = printer ? "QPrinter" : "QPdfWriter";
        const ProcessResult info = RunProcess(QStringLiteral("pdfinfo"), {pdf});
        ASSERT_EQ(info.ExitCode, 0) << info.Err.toStdString();
        const QString infoText = QString::fromUtf8(info.Out);
        EXPECT_TRUE(infoText.contains(QRegularExpression(QStringLiteral("Pages:\\s+1\\n")))) << what;
        // pdfinfo gives the size in points, 72 to the inch: 120 mm is about 340.2 and 60 mm about
        // 170.1. The tolerance of 1 takes up rounding to whole points or device pixels.
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(infoText);
        ASSERT_TRUE(size.hasMatch()) << what;
        EXPECT_NEAR(size.captured(1).toDouble(), 120 / 25.4 * 72, 1) << what;
        EXPECT_NEAR(size.captured(2).toDouble(), 60 / 25.4 * 72, 1) << what;

        const ProcessResult fonts = RunProcess(QStringLiteral("pdffonts"), {pdf});
        ASSERT_EQ(fonts.ExitCode, 0);
        // The item names 宋体; this is the face that stands in for it.
        EXPECT_TRUE(fonts.Out.contains("NotoSansMonoCJK")) << what << "\n" << fonts.Out.toStdString();

        // With -singlefile the tool adds just ".png" to the given name and no page number, which
        // is the name opened below.
        const ProcessResult raster =
            RunProcess(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, dir.filePath(printer ? "printer" : "writer")});
        ASSERT_EQ(raster.ExitCode, 0) << raster.Err.toStdString();
        const QString png = dir.filePath(printer ? "printer.png" : "writer.png");
        // Converting a null image gives a null image, so a file that failed to load is still
        // caught by the next check.
        const QImage page = QImage(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        // The text in its rectangle at 300 / 96 pixels per unit.
        const double k = 300.0 / 96.0;
        // In pixels the rectangle starts at 62 (62.5 cut off) and is 875 wide and 62 high; the
        // margin of 2 in the check covers the cut fractions.
        const QRect textRect(int(20 * k), int(20 * k), int(280 * k), int(20 * k));
        // The search stops at 45 units, row 140, above the line at 50, so that only text ink is
        // measured.
        const QRect textInk = PixelBox(page, IsInk, QRect(0, 0, page.width(), int(45 * k)));
        ASSERT_FALSE(textInk.isNull()) << what;
        EXPECT_TRUE(textRect.adjusted(-2, -2, 2, 2).contains(textInk)) << what;
        // At 12 points the six full-width characters take 16 units each and the seven half-width
        // ones 8, together 152. A dropped or narrower glyph would bring the ink below 150.
        EXPECT_GT(textInk.width(), int(150 * k)) << what;
        // The line, 2 units wide through row 50.
        EXPECT_TRUE(IsInk(page.pixel(int(200 * k), int(50.5 * k)))) << what;
        EXPECT_EQ(Zbar(png), QStringList{QStringLiteral("KIVO-PDF-42")}) << what;
    }
}

// Every page of a run brings its pictures as new text (a fresh block per row); the PDF
// still holds one image object per picture, as the writer knows images by their
// cacheKey.
TEST(RendererPdf, ARunOfPagesEmbedsEachPictureOnce) {
    // The provider is a global slot. It is saved here, before the test sets its own, and put back
    // by the destructor even when an ASSERT leaves early; the lambda below refers to locals and
    // must not stay installed after them.
    struct RestoreProvider {
        TCachedImageProvider Saved = CachedImageProvider;
        ~RestoreProvider() { CachedImageProvider = Saved; }
    } restore;
    QImage form(240, 120, QImage::Format_RGB32);
    form.fill(QColor(255, 250, 235));
    // The temporary painter ends with this statement, so the image is free again when it is
    // encoded.
    QPainter(&form).fillRect(10, 10, 100, 40, QColor(200, 120, 120));
    const QString background = JpegBase64(form);
    const QString cached = SolidJpegBase64(40, 40, QColor(20, 90, 200));
    // Each call builds a string with its own buffer, so pictures can be matched by their
    // characters but not by shared string data.
    CachedImageProvider = [&](const QString&) { return QString(cached.constData(), cached.size()); };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
    // The pdfinfo pattern at the end spells out 6 and has to change along with this number.
    constexpr int kPages = 6;
    {
        QPdfWriter writer(pdf);
        writer.setResolution(300);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(80, 40), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        TRenderOptions options;
        options.FitDeviceDpi = true;
        for (int page = 0; page < kPages; ++page) {
            // The writer starts with a page open. Calling this for the first page too would leave
            // a blank sheet in front and make the count 7.
            if (page > 0) writer.newPage();
            const std::vector<TPrintItem> items{
                Picture({0, 0, 300, 150}, QString(background.constData(), background.size()), true),
                CachedPicture({200, 10, 240, 50}, QStringLiteral("0123456789abcdef0123456789abcdef")),
                Text({20, 100, 200, 120}, QStringLiteral("第%1页").arg(page + 1))};
            const TRenderStatus st = RenderPrintItems(p, items, plAll, 0, 0, options);
            ASSERT_TRUE(st.Ok()) << st.ErrorText().toStdString();
            ASSERT_EQ(st.ItemsDrawn, 3);
        }
    }

    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Two pictures on six pages would give 12 objects if each page embedded its own. Both are
    // JPEGs without alpha; a transparent picture could add a soft mask, which is an image object
    // as well.
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 2);
    const ProcessResult info = RunProcess(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.ExitCode, 0) << info.Err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info.Out).contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))));
}

// A run of labels drawn as a print run draws its pages (packed, scaled to the writer's
// pixels, checked, then rendered): the renderer keeps what it encoded and measured for
// the next page, and still every page shows its own barcode and text, and the bars
// stay single sharp rectangles on paper.
TEST(RendererPdf, EveryPageOfARunShowsItsOwnData) {
    for (const char* tool : {"pdftoppm", "zbarimg"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << " is not installed";
    struct Label {
        QByteArray Code;
        int TextSize;
        bool Bold;
    };
    // The order matters: each label differs from an earlier one in value, size or weight, so a
    // result kept under too coarse a key shows up as wrong data, and the last label must reproduce
    // the first.
    const Label labels[] = {
        {"KV0000000001", 12, false},
        {"KV0000000002", 20, false},  // another value, a larger face
        {"KV0000000001", 12, true},   // the first value again, bold
        {"KV0000000001", 12, false},  // the first label again
    };
    // Starts at 98 units, below the 95 where the text area measured later ends, so bars never
    // count as text ink.
    const TRect codeRect{38, 98, 340, 200};
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("labels.pdf"));
    {
        QPdfWriter writer(pdf);
        writer.setResolution(600);
        writer.setPageLayout(QPageLayout(QPageSize(QSizeF(100, 60), QPageSize::Millimeter), QPageLayout::Portrait,
                                         QMarginsF(0, 0, 0, 0)));
        QPainter p(&writer);
        const double rx = DpiRatioX(&DesignReferenceDevice(), &writer);
        const double ry = DpiRatioY(&DesignReferenceDevice(), &writer);
        bool first = true;
        for (const Label& label : labels) {
            if (!first) writer.newPage();
            first = false;
            TPrintItemList items;
            TPrintItem text =
                Text({19, 19, 359, 90}, QStringLiteral("收件人: 张三"), QStringLiteral("宋体"), label.TextSize);
            text.SetFontBold(label.Bold);
            items.push_back(std::make_unique<TPrintItem>(text));
            items.push_back(std::make_unique<TPrintItem>(Barcode(codeRect, label.Code)));
            const auto block = PackPrintBlock(items);
            // Scaling works in place, so it is done on a copy and the packed block keeps its
            // design units.
            auto scaled = CopyPrintBlock(block.get());
            ASSERT_TRUE(scaled && ScalePrintBlock(scaled.get(), rx, ry));
            ASSERT_TRUE(CheckPrintBlock(scaled.get()).Ok());
            // The block is already in the writer's pixels; fitting it to the device resolution as
            // the other tests do would scale it a second time.
            const TRenderStatus st = RenderPrintBlock(p, scaled.get(), plAll, 0, 0, DevicePixelRenderOptions(writer));
            ASSERT_TRUE(st.Ok()) << st.ErrorText().toStdString();
        }
    }
    // Without -singlefile the pages come out as page-1.png, page-2.png and so on. The tool pads
    // the number to the width of the last page's, so ten or more labels would need page-01 in the
    // names read below.
    const ProcessResult raster =
        RunProcess(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                                                pdf, dir.filePath(QStringLiteral("page"))});
    ASSERT_EQ(raster.ExitCode, 0) << raster.Err.toStdString();
    const double k = 300.0 / 96.0;
    const QRect textArea(0, 0, int(360 * k), int(95 * k));
    // The upper half of the bars: bars and spaces only.
    const QRect barArea(int(codeRect.Left * k), int(codeRect.Top * k) + 2, int((codeRect.Right - codeRect.Left) * k),
                        int((codeRect.Bottom - codeRect.Top) * k / 2));
    // Text box and ink count of each page, compared across pages after the loop.
    std::vector<QRect> ink;
    std::vector<int> inked;
    for (std::size_t i = 0; i < std::size(labels); ++i) {
        const QString png = dir.filePath(QStringLiteral("page-%1.png").arg(i + 1));
        const QImage page(png);
        ASSERT_FALSE(page.isNull()) << png.toStdString();
        EXPECT_EQ(Zbar(png), QStringList{QString::fromLatin1(labels[i].Code)}) << "page " << i + 1;
        ink.push_back(PixelBox(page, IsInk, textArea));
        inked.push_back(CountPixels(page, IsInk, textArea));
        int grey = 0;
        for (int y = barArea.top(); y <= barArea.bottom(); ++y)
            for (int x = barArea.left(); x <= barArea.right(); ++x) {
                const int g = qGray(page.pixel(x, y));
                // Pixels close to black or white pass; an edge pixel half covered by a bar, near
                // 127, counts as grey.
                grey += (g > 40 && g < 215) ? 1 : 0;
            }
        EXPECT_EQ(grey, 0) << "bar edges blurred on page " << i + 1;
    }
    // 20 points against 12 is a ratio of about 1.67, so half as high again leaves room for
    // rounding.
    EXPECT_GT(ink[1].height(), ink[0].height() * 3 / 2) << "the larger face";
    EXPECT_GT(inked[2], inked[0] * 11 / 10) << "the bold face";
    // Compared exactly: nothing drawn on the pages between may change how the same label comes
    // out.
    EXPECT_EQ(ink[3], ink[0]);
    EXPECT_EQ(inked[3], inked[0]);
}
