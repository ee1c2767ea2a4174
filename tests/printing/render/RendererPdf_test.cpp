// Pages drawn on the PDF devices (QPdfWriter, and QPrinter printing to PDF), checked
// with poppler's tools: page count and size, the Chinese font embedded, text ink in its
// rectangle and a barcode that zbarimg reads; a run of pages with the same pictures
// embeds each picture once.
#include "../RenderTestSupport.h"

#include "elements/base/ElementHooks.h"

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

std::vector<TPrintItem> Page() {
    return {Text({20, 20, 300, 40}, QStringLiteral("收件人：张三 SF1234"), QStringLiteral("宋体"), 12),
            Line({20, 50, 420, 51}, 0, 2), Barcode({20, 70, 340, 160}, "KIVO-PDF-42")};
}

}  // namespace

TEST(RendererPdf, PdfDevicesGetTheWholePage) {
    for (const char* tool : {"pdfinfo", "pdffonts", "pdftoppm", "zbarimg"})
        ASSERT_FALSE(QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
            << tool << " is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool printer : {false, true}) {
        const QString pdf = dir.filePath(printer ? "printer.pdf" : "writer.pdf");
        {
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
            device->setPageLayout(QPageLayout(QPageSize(QSizeF(120, 60), QPageSize::Millimeter), QPageLayout::Portrait,
                                              QMarginsF(0, 0, 0, 0)));
            QPainter p(device.get());
            TRenderOptions options;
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
        const QRegularExpressionMatch size =
            QRegularExpression(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts")).match(infoText);
        ASSERT_TRUE(size.hasMatch()) << what;
        EXPECT_NEAR(size.captured(1).toDouble(), 120 / 25.4 * 72, 1) << what;
        EXPECT_NEAR(size.captured(2).toDouble(), 60 / 25.4 * 72, 1) << what;

        const ProcessResult fonts = RunProcess(QStringLiteral("pdffonts"), {pdf});
        ASSERT_EQ(fonts.ExitCode, 0);
        EXPECT_TRUE(fonts.Out.contains("NotoSansMonoCJK")) << what << "\n" << fonts.Out.toStdString();

        const ProcessResult raster =
            RunProcess(QStringLiteral("pdftoppm"),
                       {QStringLiteral("-r"), QStringLiteral("300"), QStringLiteral("-png"),
                        QStringLiteral("-singlefile"), pdf, dir.filePath(printer ? "printer" : "writer")});
        ASSERT_EQ(raster.ExitCode, 0) << raster.Err.toStdString();
        const QString png = dir.filePath(printer ? "printer.png" : "writer.png");
        const QImage page = QImage(png).convertToFormat(QImage::Format_RGB32);
        ASSERT_FALSE(page.isNull());
        // The text in its rectangle at 300 / 96 pixels per unit.
        const double k = 300.0 / 96.0;
        const QRect textRect(int(20 * k), int(20 * k), int(280 * k), int(20 * k));
        const QRect textInk = PixelBox(page, IsInk, QRect(0, 0, page.width(), int(45 * k)));
        ASSERT_FALSE(textInk.isNull()) << what;
        EXPECT_TRUE(textRect.adjusted(-2, -2, 2, 2).contains(textInk)) << what;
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
    struct RestoreProvider {
        TCachedImageProvider Saved = CachedImageProvider;
        ~RestoreProvider() { CachedImageProvider = Saved; }
    } restore;
    QImage form(240, 120, QImage::Format_RGB32);
    form.fill(QColor(255, 250, 235));
    QPainter(&form).fillRect(10, 10, 100, 40, QColor(200, 120, 120));
    const QString background = JpegBase64(form);
    const QString cached = SolidJpegBase64(40, 40, QColor(20, 90, 200));
    CachedImageProvider = [&](const QString&) { return QString(cached.constData(), cached.size()); };

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString pdf = dir.filePath(QStringLiteral("run.pdf"));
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
    EXPECT_EQ(file.readAll().count("/Subtype /Image"), 2);
    const ProcessResult info = RunProcess(QStringLiteral("pdfinfo"), {pdf});
    ASSERT_EQ(info.ExitCode, 0) << info.Err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(info.Out).contains(QRegularExpression(QStringLiteral("Pages:\\s+6\\n"))));
}
