// Symbols drawn by the engine and read back by two outside decoders: zbarimg (a
// process, several images per call) and ZXing (linked). The decoded text must equal the
// data for every symbology they read, at every quarter turn, Modul 1 to 3, with and
// without the human-readable line.
#define ZX_USE_UTF8
#include "BarcodeTestSupport.h"

#include <ZXing/ReadBarcode.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <map>

using namespace barcode_test;

namespace {

// One row of the decode table: what the engine is told to draw and what each decoder must hand
// back for it. The test compares complete lists, so Expected has to be the one and only reading of
// an image, with added check digits, leading zeros or start and stop letters included.
struct DecodeCase {
    TKivoBarcodeType Type;
    const char* Text;
    // Where this is true, Expected ends in the added digit. For 690123456789 the digits weighted 1
    // and 3 in turn sum to 26 + 3 * 34 = 128, and 2 more makes the next multiple of ten, hence
    // 6901234567892.
    bool Checksum;
    const char* Expected;         // what both decoders must return
    // Several names may be joined by commas without spaces; ZbarDecode splits them and enables
    // each one.
    const char* ZbarSymbologies;  // zbar's configuration names, nullptr: zbar does not read it
    ZXing::BarcodeFormat Format;
    const char* ZbarExpected;  // when zbar reports the data in another form
    const char* Note;
    bool FullAscii = false;  // ZXing's Code 39 full-ASCII mode
};

using F = ZXing::BarcodeFormat;

// The UPC-E rows take six digits, and their check digit comes from the expanded UPC-A number:
// 123456 in number system 0 stands for 01234500006, whose check digit is 5, so readers show
// 01234565. In number system 1 the same digits give 2 and 11234562. In the extended Code 39 row a
// small letter is a plus sign and its capital, and the hyphen is /M, which is what ZbarExpected
// spells out.
const DecodeCase kCases[] = {
    {bcCode_2_5_interleaved, "1234567890", false, "1234567890", "i25", F::ITF, nullptr, ""},
    {bcCode_2_5_interleaved, "123456789", false, "0123456789", "i25", F::ITF, nullptr, "odd count: leading 0"},
    {bcCode39, "CODE-39 $/+%.", false, "CODE-39 $/+%.", "code39", F::Code39, nullptr, ""},
    {bcCode39Extended, "Kivo-39 ext", false, "Kivo-39 ext", "code39", F::Code39, "K+I+V+O/M39 +E+X+T",
     "zbar has no full-ASCII mode and shows the pairs", true},
    {bcCode93, "CODE 93-$/+%.", false, "CODE 93-$/+%.", "code93", F::Code93, nullptr, ""},
    {bcCode93Extended, "Kivo 93 ext~", false, "Kivo 93 ext~", "code93", F::Code93, nullptr, ""},
    {bcCode128A, "CODE 128 A_", false, "CODE 128 A_", "code128", F::Code128, nullptr, ""},
    {bcCode128B, "Kivo 1D-code", false, "Kivo 1D-code", "code128", F::Code128, nullptr, ""},
    {bcCode128C, "12345678901", false, "012345678901", "code128", F::Code128, nullptr, "odd count: leading 0"},
    {bcCodeCodabar, "123-$:/.+", false, "A123-$:/.+B", "codabar", F::Codabar, nullptr, "start A, stop B"},
    {bcCodeEAN8, "1234567", true, "12345670", "ean8", F::EAN8, nullptr, ""},
    {bcCodeEAN13, "690123456789", true, "6901234567892", "ean13", F::EAN13, nullptr, ""},
    {bcCodeUPC_A, "03600029145", true, "036000291452", "ean13,upca", F::UPCA, nullptr,
     "zbar reads UPC-A through EAN-13"},
    {bcCodeUPC_E0, "123456", true, "01234565", "upce", F::UPCE, nullptr, "number system 0 shown by readers"},
    {bcCodeUPC_E1, "123456", true, "11234562", nullptr, F::UPCE, nullptr,
     "number system 1: zbar reads only number system 0 (also zint's symbol)"},
    {bcCodeEAN128C, "0109501101020917", false, "0109501101020917", "code128", F::Code128, nullptr, ""},
    {bcCodeEAN128B, "10ABC123", false, "10ABC123", "code128", F::Code128, nullptr, ""},
    {bcCodeEAN128A, "10ABC-1", false, "10ABC-1", "code128", F::Code128, nullptr, ""},
};

// One rendered variant kept in two forms: the pixels for ZXing, which runs in this process, and
// the saved file for zbarimg. Path is also the key under which the zbar results are looked up.
struct Image {
    RenderCase Case;
    QString Path;
    QImage Gray;
};

// PixelsPerModule is left out because the test derives it from Modul alone.
std::string Describe(const RenderCase& c) {
    return "modul " + std::to_string(c.Modul) + " angle " + std::to_string(c.Angle) +
           (c.ShowText ? " with text" : " without text");
}

// zbarimg --xml over several files: decoded data by file.
std::map<QString, QStringList> ZbarDecode(const char* symbologies, const QStringList& files, QString* error) {
    // The options are applied in order: everything is switched off first and then the wanted
    // symbologies are switched on. With the order reversed nothing would be left enabled.
    QStringList args{QStringLiteral("--xml"), QStringLiteral("-q"), QStringLiteral("-Sdisable")};
    for (const QString& name : QString::fromLatin1(symbologies).split(QLatin1Char(',')))
        args << QStringLiteral("-S%1.enable").arg(name);
    args += files;
    const ProcessResult r = RunProcess(QStringLiteral("zbarimg"), args, 120000);
    // zbarimg exits with 4 when some image held no symbol
    if (r.ExitCode != 0 && r.ExitCode != 4) *error = QString::fromUtf8(r.Err);
    // The error string is written only for an unexpected exit code, so the caller passes in an
    // empty one and tests it before using the map.
    std::map<QString, QStringList> out;
    QXmlStreamReader xml(r.Out);
    QString source;
    // A source element names the file and the data elements after it belong to that file, so the
    // name is carried along from one to the next. Several symbols in one image append to the same
    // list. An image without any gets no entry, which callers must treat as an empty list. The
    // loop also ends on malformed XML, since atEnd turns true after a parse error.
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) source = xml.attributes().value("href").toString();
        if (xml.name() == QLatin1String("data")) out[source] << xml.readElementText();
    }
    return out;
}

// Returns every valid reading of the image, not just the first, so that a spurious second symbol
// fails the comparison. The image must be 8-bit grayscale, as the view below takes one byte per
// pixel.
QStringList ZxingDecode(const QImage& gray, F format, bool fullAscii = false,
                        ZXing::EanAddOnSymbol addOn = ZXing::EanAddOnSymbol::Ignore) {
    ZXing::DecodeHints hints;
    hints.setTryCode39ExtendedMode(fullAscii);
    hints.setEanAddOnSymbol(addOn);
    // Only the expected format is searched, so a symbol drawn in another symbology comes back as
    // an empty list instead of passing on its text.
    hints.setFormats(format);
    // Needed for the images at 90 and 270 degrees, where the bars lie across the scan direction.
    hints.setTryRotate(true);
    // Keeps the Codabar start and stop letters in the text, as the table expects in A123-$:/.+B.
    hints.setReturnCodabarStartEnd(true);
    hints.setMaxNumberOfSymbols(4);
    // The view refers to the image's pixels without copying them, so the image has to outlive the
    // read. The row stride is passed because QImage pads its lines to four bytes: a width of 190
    // takes 192 bytes.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    QStringList texts;
    for (const ZXing::Result& r : ZXing::ReadBarcodes(view, hints))
        if (r.isValid()) texts << QString::fromStdString(r.text());
    return texts;
}

}  // namespace

// Each table row is drawn in 3 * 4 * 2 = 24 variants. ZXing reads them one by one from memory,
// then a single zbarimg call reads all the saved files.
TEST(BarcodeDecode, DecodersReadExactlyTheData) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) << "zbarimg is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const DecodeCase& dc : kCases) {
        SCOPED_TRACE(BarcodeTypeName(dc.Type).toStdString() + " \"" + dc.Text + "\" " + dc.Note);
        std::vector<Image> images;
        for (int modul = 1; modul <= 3; ++modul) {
            for (int angle : {0, 90, 180, 270}) {
                for (bool text : {true, false}) {
                    RenderCase rc{dc.Type, QString::fromLatin1(dc.Text), dc.Checksum, modul, angle, text};
                    rc.PixelsPerModule = modul == 1 ? 3.0 : modul == 2 ? 3.5 : 4.2;  // whole and fractional scales
                    TBarcodeStatus status;
                    const QImage img = RenderToImage(rc, &status);
                    ASSERT_FALSE(img.isNull()) << status.Message.toStdString();
                    // The name is made of the type and a running index, 0 to 23. Two rows of the
                    // same type therefore reuse the same files, which works because zbarimg has
                    // read one row's images before the next row is drawn.
                    Image im{rc, dir.filePath(QStringLiteral("%1-%2.png").arg(int(dc.Type)).arg(images.size())),
                             img.convertToFormat(QImage::Format_Grayscale8)};
                    ASSERT_TRUE(im.Gray.save(im.Path));
                    images.push_back(std::move(im));
                }
            }
        }
        const QStringList expected{QString::fromLatin1(dc.Expected)};
        for (const Image& im : images)
            EXPECT_EQ(ZxingDecode(im.Gray, dc.Format, dc.FullAscii), expected) << "ZXing, " << Describe(im.Case);

        if (!dc.ZbarSymbologies) continue;
        QStringList files;
        for (const Image& im : images) files << im.Path;
        QString error;
        const std::map<QString, QStringList> zbar = ZbarDecode(dc.ZbarSymbologies, files, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        const QStringList zbarExpected{QString::fromLatin1(dc.ZbarExpected ? dc.ZbarExpected : dc.Expected)};
        for (const Image& im : images) {
            const auto it = zbar.find(im.Path);
            // A file missing from the map counts as an empty list, so an unread symbol is reported
            // as a plain mismatch with its modul and angle.
            EXPECT_EQ(it == zbar.end() ? QStringList() : it->second, zbarExpected) << "zbarimg, " << Describe(im.Case);
        }
    }
}

namespace {

// An EAN-13 and an add-on drawn side by side, 9 modules apart, as two elements of a
// label would be; the pair turned as a whole.
QImage RenderWithAddOn(TKivoBarcodeType addOnType, const QString& addOn, int modul, int angle, double ppm) {
    TKivoBarcode main, add;
    // No code type is set on the main symbol: a new engine starts as EAN-13.
    main.SetText(QStringLiteral("690123456789"));
    main.SetChecksum(true);
    add.SetCodeType(addOnType);
    add.SetText(addOn);
    for (TKivoBarcode* b : {&main, &add}) {
        b->SetModul(modul);
        b->SetAngle(angle);
    }
    // Widths and heights below are in engine units, of which a module has modul, so this is pixels
    // per unit. With modul 2 and 3.5 pixels per module a unit is 1.75 pixels, and the gap of 18
    // units is 31.5 pixels, again 9 modules.
    const double unit = ppm / modul;
    const double w1 = main.DataWidth(), w2 = add.DataWidth(), gap = 9.0 * modul;
    const double length = w1 + gap + w2, h = 60.0 * modul + HumanTextHeight(9) + 2;
    const int quiet = int(std::lround(12 * ppm));
    const bool vertical = angle == 90 || angle == 270;
    auto px = [&](double v) { return int(std::lround(v * unit)); };
    // Turns the pair as a whole by moving each frame, while the engine turns the symbol inside it.
    // At 90 degrees the pair runs from bottom to top, so offsets count from the far end: with
    // widths 95 and 20 and a gap of 9, the main symbol starts 29 units down and the add-on, at x =
    // 104, lands at 0. At 180 the same happens from right to left.
    auto place = [&](double x, double w) {  // frame span [x, x + w] to its rectangle in the image
        switch (angle) {
        case 90: return QRect(quiet, quiet + px(length - x - w), px(h), px(w));
        case 180: return QRect(quiet + px(length - x - w), quiet, px(w), px(h));
        case 270: return QRect(quiet, quiet + px(x), px(h), px(w));
        default: return QRect(quiet + px(x), quiet, px(w), px(h));
        }
    };
    QImage img((vertical ? px(h) : px(length)) + 2 * quiet, (vertical ? px(length) : px(h)) + 2 * quiet,
               QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    main.DrawBarcode(p, place(0, w1), true);
    add.DrawBarcode(p, place(w1 + gap, w2), true);
    p.end();
    return img.convertToFormat(QImage::Format_Grayscale8);
}

}  // namespace

TEST(BarcodeDecode, AddOnsReadBesideTheirMainSymbol) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        TKivoBarcodeType Type;
        const char* Text;
        const char* ZbarName;
        const char* ZbarType;
    };
    // The add-on must come out as typed, with the leading zero of 07 and the trailing zeros of
    // 90000 intact.
    for (const Case& c :
         {Case{bcCodeUPC_Supp5, "12345", "ean5", "EAN-5"}, Case{bcCodeUPC_Supp5, "90000", "ean5", "EAN-5"},
          Case{bcCodeUPC_Supp2, "07", "ean2", "EAN-2"}, Case{bcCodeUPC_Supp2, "98", "ean2", "EAN-2"}}) {
        SCOPED_TRACE(std::string(c.Text));
        QStringList files;
        for (int modul : {1, 2}) {
            for (int angle : {0, 90, 180, 270}) {
                const QImage img =
                    RenderWithAddOn(c.Type, QString::fromLatin1(c.Text), modul, angle, modul == 1 ? 3 : 3.5);
                // With Require, an EAN-13 whose add-on is not found gives no result at all, so one
                // comparison covers both symbols. ZXing joins the two texts with a space.
                EXPECT_EQ(ZxingDecode(img, F::EAN13, false, ZXing::EanAddOnSymbol::Require),
                          QStringList{QStringLiteral("6901234567892 ") + QString::fromLatin1(c.Text)})
                    << "ZXing, modul " << modul << " angle " << angle;
                files << dir.filePath(QStringLiteral("addon-%1.png").arg(files.size()));
                ASSERT_TRUE(img.save(files.back()));
            }
        }
        QString error;
        // The converted name list is a temporary that lives until the end of this statement, which
        // is long enough for the call that reads its characters.
        const std::map<QString, QStringList> zbar =
            ZbarDecode(QStringLiteral("ean13,%1").arg(QLatin1String(c.ZbarName)).toLatin1().constData(), files, &error);
        ASSERT_TRUE(error.isEmpty()) << error.toStdString();
        for (const QString& f : files) {
            const auto it = zbar.find(f);
            QStringList got = it == zbar.end() ? QStringList() : it->second;
            // zbar reports the pair as two separate symbols whose order is not part of the test,
            // so both lists are sorted. As strings, 07 sorts before 6901234567892 and 90000 after
            // it.
            got.sort();
            QStringList want{QStringLiteral("6901234567892"), QString::fromLatin1(c.Text)};
            want.sort();
            EXPECT_EQ(got, want) << "zbarimg, " << f.toStdString();
        }
    }
}
