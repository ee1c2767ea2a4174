// Drawing: geometry of bars and human-readable line, quarter turns, vector output on
// PDF devices, the renderer's hook.
#define ZX_USE_UTF8
#include "BarcodeTestSupport.h"
#include "elements/barcode/BarcodeHook.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <QPdfWriter>
#include <QPrinter>
#include <QTemporaryDir>

using namespace barcode_test;

namespace {

// The background for canvases: at a gray value of 128 it is neither Dark nor Light, so a pixel the
// engine left alone can be told from a bar as well as from a painted space.
constexpr QRgb kGrey = 0xFF808080;

QImage Canvas(int w, int h) {
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kGrey);
    return img;
}

// Draws on a fresh grey canvas, whose size is independent of the rectangle, so tests can also look
// at what lies outside it. Errors are returned through the status and never fail here; a caller
// that passes none ignores them.
QImage Draw(TKivoBarcode& bc, QSize size, QRect rect, bool text, TBarcodeStatus* status = nullptr) {
    QImage img = Canvas(size.width(), size.height());
    QPainter p(&img);
    const TBarcodeStatus st = bc.TryDrawBarcode(p, rect, text);
    if (status) *status = st;
    return img;
}

// The limit is wide enough for coloured bars: pure blue has a gray value of 39 by Qt's weighting
// and still counts as dark.
bool Dark(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) < 64; }
bool Light(const QImage& img, int x, int y) { return qGray(img.pixel(x, y)) > 192; }

// Counts the dark pixels in a rectangle that must lie inside the image. QRect's right and bottom
// are the last pixels inside it, hence the inclusive loops.
int DarkIn(const QImage& img, QRect r) {
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) n += Dark(img, x, y) ? 1 : 0;
    return n;
}

}  // namespace

// The numbers follow from two pixels per module. The start guard covers pixels 0 to 5, the left
// digits 6 to 89, the centre guard 90 to 99, the right digits 100 to 183 and the end guard 184 to
// 189.
TEST(BarcodeDrawing, Ean13WithTextIn190x60) {
    TKivoBarcode bc;
    bc.SetText("690123456789");
    bc.SetChecksum(true);
    TBarcodeStatus st;
    const QImage img = Draw(bc, {190, 60}, {0, 0, 190, 60}, true, &st);
    ASSERT_TRUE(st.Ok());
    // 95 modules, 2 pixels each; height 30 units; bars 30 - 14 div 2 = 23 units
    EXPECT_EQ(bc.DataHeight(), 23);
    for (int y = 0; y < 28; ++y)
        for (int x = 0; x < 190; ++x)
            ASSERT_TRUE(Dark(img, x, y) || Light(img, x, y)) << "bars and spaces fill the width at " << x << "," << y;
    // A guard is bar, space, bar: pixels 0 and 1 are dark, 2 is light, and the last module, pixels
    // 188 and 189, is dark again. In the centre guard the first bar is module 46, which is pixel
    // 92 in the check of the text row.
    EXPECT_TRUE(Dark(img, 0, 0) && Dark(img, 1, 0) && Light(img, 2, 0) && Dark(img, 189, 0));
    // The guard bars reach into the text row, the digits' bars stop above their box.
    EXPECT_TRUE(Dark(img, 0, 40) && Dark(img, 92, 40) && Dark(img, 188, 40));
    EXPECT_TRUE(Light(img, 10, 29) && Light(img, 120, 29));
    EXPECT_GT(DarkIn(img, {6, 32, 84, 27}), 30) << "digits 2-7 under the left half";
    EXPECT_GT(DarkIn(img, {98, 32, 84, 27}), 30) << "digits 8-13 under the right half";
    // The guard bars are 23 units or 46 pixels high, so at x = 0 the rows from 46 down keep the
    // canvas grey.
    EXPECT_EQ(qGray(img.pixel(0, 59)), qGray(kGrey)) << "nothing below the guard bar's end but the boxes";
}

// AB in Code 128 takes 11 modules each for start, A, B and check character and 13 for stop, 57 in
// all, so a width of 114 gives two pixels per module.
TEST(BarcodeDrawing, OtherTypesPutTheLineUnderShorterBars) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCode128B);
    bc.SetText("AB");
    // The colour value holds red in its lowest byte and blue in its third, the reverse of QRgb,
    // which is why the bars are compared with qRgb(0, 0, 255).
    bc.SetColorBar(0x00FF0000);  // blue
    const QImage img = Draw(bc, {114, 60}, {0, 0, 114, 60}, true);
    // DataHeight depends on the last drawing, so it is read after Draw. With the line shown, 14
    // units or 28 pixels are left for the bars; the drawing without it below brings back the full
    // 30.
    EXPECT_EQ(bc.DataHeight(), 30 - 14 - 2);
    EXPECT_EQ(img.pixel(0, 0), qRgb(0, 0, 255));
    EXPECT_TRUE(Light(img, 0, 30)) << "the box behind the line covers the whole width";
    EXPECT_GT(DarkIn(img, {0, 32, 114, 28}), 20);
    const QImage plain = Draw(bc, {114, 60}, {0, 0, 114, 60}, false);
    EXPECT_EQ(bc.DataHeight(), 30);
    EXPECT_EQ(plain.pixel(0, 59), qRgb(0, 0, 255));
}

TEST(BarcodeDrawing, EmptyOrOffCanvasRectanglesDrawNothing) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCode39);
    bc.SetText("abc");  // not encodable: still no error, since nothing is drawn
    // No width, no height, a negative width, then two rectangles of proper size that end left of
    // the canvas and just above it.
    for (const QRect& r : {QRect(0, 0, 0, 50), QRect(10, 10, 100, 0), QRect(10, 10, -5, 20), QRect(-200, 0, 150, 30),
                           QRect(0, -40, 100, 40)}) {
        TBarcodeStatus st;
        const QImage img = Draw(bc, {120, 60}, r, true, &st);
        EXPECT_TRUE(st.Ok());
        EXPECT_EQ(DarkIn(img, img.rect()), 0);
        EXPECT_EQ(img.pixel(5, 5), kGrey);
    }
}

TEST(BarcodeDrawing, QuarterTurnsAreTheSameSymbolTurned) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCode128B);
    bc.SetText("Turn 90");
    // A whole number of pixels per unit of width puts each bar edge on a pixel boundary at every
    // angle. Only then can the turned images be compared for exact equality.
    const int w = bc.DataWidth() * 3, h = 90;
    const QImage at0 = Draw(bc, {w, h}, {0, 0, w, h}, false);
    bc.SetAngle(90);
    // The engine turns counter-clockwise, while a positive rotation in Qt's downward y axis is
    // clockwise, so rotating the result by 90 brings the upright symbol back.
    EXPECT_EQ(Draw(bc, {h, w}, {0, 0, h, w}, false).transformed(QTransform().rotate(90)), at0);
    // A negative angle is brought into the full circle: -270 is the same turn as 90.
    bc.SetAngle(-270);
    EXPECT_EQ(Draw(bc, {h, w}, {0, 0, h, w}, false).transformed(QTransform().rotate(90)), at0);
    bc.SetAngle(180);
    // Mirroring both ways equals half a turn.
    EXPECT_EQ(Draw(bc, {w, h}, {0, 0, w, h}, false).mirrored(true, true), at0);
    bc.SetAngle(270);
    EXPECT_EQ(Draw(bc, {h, w}, {0, 0, h, w}, false).transformed(QTransform().rotate(-90)), at0);

    // The human-readable line stays on the bars' bottom side.
    bc.SetAngle(0);
    // The strip searched for text moves with the symbol: bottom at 0, right at 90, top at 180 and
    // left at 270 degrees.
    EXPECT_GT(DarkIn(Draw(bc, {w, h}, {0, 0, w, h}, true), {0, h - 30, w, 30}), 0);
    bc.SetAngle(90);
    EXPECT_GT(DarkIn(Draw(bc, {h, w}, {0, 0, h, w}, true), {h - 30, 0, 30, w}), 0);
    bc.SetAngle(180);
    const QImage top = Draw(bc, {w, h}, {0, 0, w, h}, true);
    EXPECT_GT(DarkIn(top, {0, 0, w, 30}), 0);
    EXPECT_TRUE(Dark(top, w - 1, h - 1)) << "bars reach the bottom edge";
    bc.SetAngle(270);
    EXPECT_GT(DarkIn(Draw(bc, {h, w}, {0, 0, h, w}, true), {0, 0, 30, w}), 0);
}

// SetAngle takes any value; the refusal comes with drawing. TryDrawBarcode reports it in the
// status and leaves the canvas untouched, while DrawBarcode throws for the same input.
TEST(BarcodeDrawing, OtherAnglesAreRefused) {
    TKivoBarcode bc;
    bc.SetText("690123456789");
    for (double a : {45.0, 89.5, std::numeric_limits<double>::infinity()}) {
        bc.SetAngle(a);
        TBarcodeStatus st;
        const QImage img = Draw(bc, {190, 60}, {0, 0, 190, 60}, true, &st);
        EXPECT_EQ(st.Error, TBarcodeError::BadAngle);
        EXPECT_EQ(img.pixel(1, 1), kGrey);
        QImage other = Canvas(10, 10);
        QPainter p(&other);
        EXPECT_THROW(bc.DrawBarcode(p, {0, 0, 10, 10}, false), EKivoBarcodeError);
    }
}

TEST(BarcodeDrawing, PainterStateIsKeptAndItsTransformApplies) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCode128B);
    bc.SetText("x");
    QImage img = Canvas(200, 100);
    QPainter p(&img);
    p.translate(50, 20);
    p.setPen(QPen(Qt::red, 3));
    p.setBrush(Qt::green);
    const QTransform before = p.transform();
    // The rectangle is in the painter's own coordinates. After the translation it covers x from 50
    // to 149 and y from 20 to 59 on the image, so the grey pixels checked below lie just outside
    // and the first bar starts at (50, 20).
    bc.DrawBarcode(p, {0, 0, 100, 40}, true);
    EXPECT_EQ(p.transform(), before);
    EXPECT_EQ(p.pen().color(), QColor(Qt::red));
    EXPECT_EQ(p.brush().color(), QColor(Qt::green));
    p.end();
    EXPECT_EQ(img.pixel(49, 20), kGrey);
    EXPECT_TRUE(Dark(img, 50, 20));
    EXPECT_EQ(img.pixel(150, 61), kGrey);
}

TEST(BarcodeDrawing, HugeSymbolsInSmallRectanglesAndSmallInHuge) {
    TKivoBarcode bc;
    bc.SetCodeType(bcCode128B);
    // 10000 characters make 110035 modules, over a thousand for each of the 100 pixels. The bars
    // cannot be told apart at that size, and the test asks only that drawing ends without an
    // error.
    bc.SetText(QString(10000, QLatin1Char('W')));
    TBarcodeStatus st;
    Draw(bc, {100, 50}, {0, 0, 100, 50}, true, &st);
    EXPECT_TRUE(st.Ok());
    // Zero, negative and very large module widths must not turn into a failed drawing either.
    for (int modul : {0, -3, 1000}) {
        bc.SetModul(modul);
        Draw(bc, {100, 50}, {0, 0, 100, 50}, true, &st);
        EXPECT_TRUE(st.Ok());
    }
    bc.SetCodeType(bcCodeUPC_A);
    bc.SetText("03600029145");
    Draw(bc, {100, 50}, {0, 0, 100, 50}, true, &st);
    EXPECT_TRUE(st.Ok());
    // One digit is far short of the eleven a UPC-A takes, yet it is accepted as well.
    bc.SetText("1");
    // Each side still fits in an int, but twice that length would not, so sizes near this limit
    // need care in any arithmetic on the rectangle.
    Draw(bc, {50, 50}, {0, 0, 2000000000, 2000000000}, true, &st);
    EXPECT_TRUE(st.Ok());
    Draw(bc, {50, 50}, {0, 0, 1, 1}, true, &st);
    EXPECT_TRUE(st.Ok());
}

// Each device writes one page, pdfimages shows whether the symbol went in as a raster image, and
// the page rendered by pdftoppm must decode. The printer run also covers a quarter turn.
TEST(BarcodeDrawing, PdfDevicesGetVectorsThatDecodeAt300Dpi) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (bool printer : {false, true}) {
        const QString pdf = dir.filePath(printer ? "printer.pdf" : "writer.pdf");
        TKivoBarcode bc;
        bc.SetCodeType(bcCode128B);
        bc.SetText("PDF-128 sharp");
        bc.SetAngle(printer ? 90 : 0);
        {
            // Device and painter live in this inner block so that the painter ends first and the
            // device then completes the file, both before the tools below open it.
            std::unique_ptr<QPagedPaintDevice> device;
            if (printer) {
                auto pr = std::make_unique<QPrinter>(QPrinter::HighResolution);
                pr->setOutputFormat(QPrinter::PdfFormat);
                pr->setOutputFileName(pdf);
                device = std::move(pr);
            } else {
                auto w = std::make_unique<QPdfWriter>(pdf);
                w->setResolution(600);
                device = std::move(w);
            }
            // The page size has to be set before the painter starts on the device.
            device->setPageSize(QPageSize(QSizeF(100, 100), QPageSize::Millimeter));
            QPainter p(device.get());
            // Device units per millimetre: at 600 dpi this is 23.6, so the 10 mm margin becomes
            // 236 units. The rectangle is 60 by 20 mm, or 20 by 60 for the symbol at 90 degrees.
            const double dpmm = device->logicalDpiX() / 25.4;
            const QRect r = printer ? QRect(int(20 * dpmm), int(10 * dpmm), int(20 * dpmm), int(60 * dpmm))
                                    : QRect(int(10 * dpmm), int(20 * dpmm), int(60 * dpmm), int(20 * dpmm));
            ASSERT_TRUE(bc.TryDrawBarcode(p, r, true).Ok());
        }
        const ProcessResult images = RunProcess("pdfimages", {"-list", pdf});
        ASSERT_EQ(images.ExitCode, 0) << images.Err.toStdString();
        // pdfimages prints two header lines and then one line per image, so a third line break
        // would mean that the symbol was embedded as pixels.
        EXPECT_EQ(images.Out.count('\n'), 2) << "no raster image, only the header lines:\n" << images.Out.toStdString();

        // With singlefile the output is named page.png, without a page number. At 300 dpi the 60
        // mm are about 709 pixels for the 178 modules of this text, close to four pixels each.
        const ProcessResult raster =
            RunProcess("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", pdf, dir.filePath("page")});
        ASSERT_EQ(raster.ExitCode, 0) << raster.Err.toStdString();
        const QImage page = QImage(dir.filePath("page.png")).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(page.isNull());
        ZXing::DecodeHints hints;
        hints.setFormats(ZXing::BarcodeFormat::Code128);
        // The page from the printer run holds the symbol turned by 90 degrees.
        hints.setTryRotate(true);
        const ZXing::Result r = ZXing::ReadBarcode(
            {page.constBits(), page.width(), page.height(), ZXing::ImageFormat::Lum, int(page.bytesPerLine())}, hints);
        EXPECT_EQ(r.text(), "PDF-128 sharp") << (printer ? "QPrinter" : "QPdfWriter");
    }
}

// First an input that cannot be encoded, then three items drawn through the hook and compared
// pixel by pixel with an engine set up by hand.
TEST(BarcodeDrawing, HookReturnsEncodingErrorsAndMapsItemFields) {
    QImage img = Canvas(190, 60);
    QPainter p(&img);
    TBarcodeItemParams params;
    params.BarcodeType = bcCode39;
    // Code 39 has no small letters. The hook hands the error back as a status instead of throwing,
    // and no bar is drawn.
    TBarcodeStatus st = DrawBarcodeItem(p, {0, 0, 190, 60}, "lower", params);
    EXPECT_EQ(st.Error, TBarcodeError::BadCharacter);
    EXPECT_TRUE(st.Message.contains("Code39"));
    p.end();
    EXPECT_EQ(DarkIn(img, img.rect()), 0);

    // The rectangle leaves 10 rows free above and below, so the image comparison also catches
    // anything drawn outside it.
    auto hook = [](const TBarcodeItemParams& prm, const QString& text) {
        QImage out = Canvas(190, 80);
        QPainter hp(&out);
        EXPECT_TRUE(DrawBarcodeItem(hp, {0, 10, 190, 60}, text, prm).Ok());
        return out;
    };
    auto engine = [](TKivoBarcodeType type, bool checksum, double angle, const QString& text, bool showText) {
        TKivoBarcode bc;
        bc.SetCodeType(type);
        bc.SetChecksum(checksum);
        bc.SetAngle(angle);
        bc.SetText(text);
        return Draw(bc, {190, 80}, {0, 10, 190, 60}, showText);
    };
    TBarcodeItemParams item;
    item.BarcodeType = 99;  // unknown: stays EAN-13
    item.Checksum = true;
    item.ChecksumMethod = 5;  // unknown: stays Modulo 10
    item.Angle = 4500;        // not a quarter turn: unrotated
    EXPECT_EQ(hook(item, "690123456789"), engine(bcCodeEAN13, true, 0, "690123456789", true));
    item.BarcodeType = bcCode128B;
    // The item's angle is in tenths of a degree: 1800 here matches 180 in the engine.
    item.Angle = 1800;
    item.HideText = true;
    EXPECT_EQ(hook(item, "Hook"), engine(bcCode128B, true, 180, "Hook", false));
    item.BarcodeType = bcCodeEAN13;
    // The item's other fields carry over from above: Checksum is still true and HideText still
    // hides the line. Method 0 overrides Checksum, so the engine to compare with is set up without
    // one.
    item.ChecksumMethod = 0;
    item.Angle = 0;
    EXPECT_EQ(hook(item, "12"), engine(bcCodeEAN13, false, 0, "12", false)) << "no method: no check digit";
}

// The hook keeps its last encodings: whatever came before, an input gets the pattern
// (or the error) a fresh engine gives it, also after more inputs than are kept.
TEST(BarcodeDrawing, HookEncodingsFollowEveryInput) {
    // One input of the hook, made of the fields that decide the encoding. Neighbouring cases
    // differ in as little as one of them, so an encoding reused without comparing text, type,
    // checksum and method would show up as a wrong pattern.
    struct Case {
        QString Text;
        int Type;
        bool Checksum;
        int Method;
    };
    std::vector<Case> cases = {
        {"KV0000000001", bcCode128B, false, 1},
        {"KV0000000002", bcCode128B, false, 1},  // the next row's value
        {"KV0000000001", bcCode128B, false, 1},  // and back
        {"123456789012", bcCode128B, false, 1},
        {"123456789012", bcCode128C, false, 1},  // the same text in another code set
        {"690123456789", bcCodeEAN13, true, 1},
        {"690123456789", bcCodeEAN13, false, 1},  // without the check digit
        {"690123456789", bcCodeEAN13, true, 0},   // no method: none either
        {"12AB", bcCodeEAN13, false, 1},          // an error is an input's own too
        {"1234", bcCodeEAN13, false, 1},
        {"12AB", bcCode39, false, 1},
        {"12ab", bcCode39, false, 1},
    };
    // Twenty more distinct texts bring the list to 32 inputs, and the second round to 64.
    for (int i = 0; i < 20; ++i) cases.push_back({QStringLiteral("ROW-%1").arg(i), bcCode128B, false, 1});
    // The copy is needed because a vector must not insert a range of its own elements: growing may
    // move them while they are being read.
    const std::vector<Case> firstRound(cases.begin(), cases.end());
    cases.insert(cases.end(), firstRound.begin(), firstRound.end());  // every entry pushed out once

    for (const Case& c : cases) {
        TBarcodeItemParams params;
        params.BarcodeType = c.Type;
        params.Checksum = c.Checksum;
        params.ChecksumMethod = c.Method;
        TBarcodeEncoding got;
        const TBarcodeStatus st = EncodeBarcodeItem(c.Text, params, got);

        // The reference engine is new for each case, so nothing from an earlier input can reach
        // the expected result.
        TKivoBarcode fresh;
        fresh.SetCodeTypeByIndex(c.Type);
        fresh.SetChecksum(c.Checksum);
        // The same mapping the hook must apply: 0 means no check digit, and the other value used
        // here is Modulo 10.
        fresh.SetCheckSumMethod(c.Method == 0 ? csmNone : csmModulo10);
        fresh.SetText(c.Text);
        TBarcodeEncoding want;
        const TBarcodeStatus expected = fresh.TryBuildPattern(want);

        const std::string what = c.Text.toStdString() + " type " + std::to_string(c.Type);
        EXPECT_EQ(st.Error, expected.Error) << what;
        EXPECT_EQ(st.Message, expected.Message) << what;
        // For a failing input both encodings started out empty, so these comparisons also show
        // that the hook leaves no earlier input's pattern behind.
        EXPECT_EQ(got.Pattern, want.Pattern) << what;
        EXPECT_EQ(got.Text, want.Text) << what;
        EXPECT_EQ(got.ShownText, want.ShownText) << what;
        EXPECT_EQ(got.DataWidth, want.DataWidth) << what;

        // Drawn, it is the fresh engine's symbol as well.
        QImage hooked = Canvas(300, 80), engine = Canvas(300, 80);
        {
            QPainter p(&hooked);
            EXPECT_EQ(DrawBarcodeItem(p, {0, 10, 300, 60}, c.Text, params).Error, expected.Error) << what;
        }
        {
            QPainter p(&engine);
            fresh.TryDrawBarcode(p, {0, 10, 300, 60}, true);
        }
        EXPECT_EQ(hooked, engine) << what;
    }
}
