// The open template's print settings without windows: reading the offset edits, the
// keys written into the settings and page texts, the pixel/millimetre conversion on a
// device of known resolution, the template's printer among the installed ones, and the
// paper form of the template's size.
#include "app/printsettings/TemplatePrintSettings.h"

#include "app/library/TemplateRunSettings.h"
#include "app/library/TemplateTreeRows.h"
#include "app/printsettings/TemplatePaperForm.h"

#include "elements/xml/XmlDocument.h"
#include "printing/block/PrintUnits.h"

#include "foundation/encoding/Base64.h"

#include "app/library/LibraryTestDb.h"

#include <QImage>
#include <QObject>

#include <gtest/gtest.h>

#include <limits>
#include <memory>

namespace {

// The whole text must be a number once the outer spaces are gone: "1.5", "1 2" and "abc" give 0
// rather than their leading digits. Values outside the 16-bit range stop at its ends, so 32768
// gives 32767 and -32769 gives -32768. The 23-digit cases pin the same result for numbers that
// would not fit a 64-bit integer either.
TEST(TemplatePrintSettings, OffsetEditTextReadsAsA16BitNumber) {
    struct Case {
        const char* text;
        int value;
    };
    for (const Case& c : {Case{"0", 0}, Case{"12", 12}, Case{"-10", -10}, Case{" 7 ", 7}, Case{"-05", -5},
                          Case{"+3", 3}, Case{"32767", 32767}, Case{"32768", 32767}, Case{"-32769", -32768},
                          Case{"99999999999999999999999", 32767}, Case{"-99999999999999999999999", -32768}, Case{"", 0},
                          Case{"-", 0}, Case{"1.5", 0}, Case{"abc", 0}, Case{"1 2", 0}}) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(OffsetOfText(QString::fromUtf8(c.text)), c.value);
    }
    // A partial text is one that may still grow into a negative number: "-0" can become "-05",
    // which the table above reads as -5. An empty text, a second zero or a space after the sign
    // does not count as partial.
    for (const char* partial : {"-", "-0"}) EXPECT_TRUE(IsPartialOffsetText(partial)) << partial;
    for (const char* whole : {"-1", "0", "", "- ", "-00"}) EXPECT_FALSE(IsPartialOffsetText(whole)) << whole;
}

// A round trip: the two writers put the settings into an existing text and ReadTemplateRunSettings
// takes them out again, so a key renamed on one side alone fails here.
TEST(TemplatePrintSettings, OffsetAndLayoutKeysReadBackAsTheOpeningReadsThem) {
    QObject owner;
    // PRINTLEFT is already there with 3, so writing -12 has to replace it. The data binding key
    // belongs to neither writer and has to survive both.
    const QString before = library_test::SettingsXml(
        {{"REALWIDTH", "100"}, {"REALHEIGHT", "150"}, {"PRINTLEFT", "3"}, {"KIVODataBind_X1DataBindName", "src"}});
    TTemplatePrintSettings s;
    s.RealType = 1;
    s.PrintLeft = -12;
    s.PrintTop = 34;
    s.RealWidth = 100;
    s.RealHeight = 150;
    // Both fractions have an exact binary form, so a difference after reading comes from the text
    // and not from the double itself.
    s.PrintPaperWidth = 100.5;
    s.PrintPaperHeight = 152.25;
    s.UserPrintLayout = true;
    s.PrintXCount = 3;
    s.PrintXWidth = 35;
    s.PrintYCount = 8;
    s.PrintYWidth = 22;
    // Each writer takes the full settings text and returns a changed one, so the result of the
    // first must be the input of the second or its keys are lost.
    const QString text = WithLayoutKeys(WithOffsetKeys(before, s, &owner), s, &owner);

    const TTemplateRunSettings r = ReadTemplateRunSettings(text, &owner);
    EXPECT_EQ(r.RealType, 1);
    EXPECT_EQ(r.PrintLeft, -12);
    EXPECT_EQ(r.PrintTop, 34);
    EXPECT_EQ(r.RealWidth, 100);
    EXPECT_EQ(r.RealHeight, 150);
    EXPECT_DOUBLE_EQ(r.PrintPaperWidth, 100.5);
    EXPECT_DOUBLE_EQ(r.PrintPaperHeight, 152.25);
    EXPECT_TRUE(r.UserPrintLayout);
    EXPECT_EQ(r.PrintXCount, 3);
    EXPECT_EQ(r.PrintXWidth, 35);
    EXPECT_EQ(r.PrintYCount, 8);
    EXPECT_EQ(r.PrintYWidth, 22);
    // Keys of others stay, and a key written twice is still there once.
    EXPECT_TRUE(text.contains("KIVODATABIND_X1DATABINDNAME"));
    // This counts the bare name, so a second PRINTLEFT element beside the one already in the input
    // would make it 2.
    EXPECT_EQ(text.count("PRINTLEFT"), 1);
    EXPECT_TRUE(text.contains("<PRINTPAPERWIDTH VALUE=\"100.5\"/>")) << text.toStdString();
    // The layout flag is stored under a name unlike its field, and as 1 rather than True, unlike
    // the page flags tested further down.
    EXPECT_TRUE(text.contains("<BOUSERPRINTSETTING VALUE=\"1\"/>")) << text.toStdString();

    // The text already holds the flag as 1, so false must be written over it; leaving the key out
    // of the update would keep the layout switched on.
    s.UserPrintLayout = false;
    EXPECT_FALSE(ReadTemplateRunSettings(WithLayoutKeys(text, s, &owner), &owner).UserPrintLayout);
}

// The sum 0.1 + 0.2 is 0.30000000000000004 as a double, so the text must carry fewer digits than
// an exact round trip needs. Not-a-number becomes "0", which keeps the stored text readable as a
// number.
TEST(TemplatePrintSettings, FloatTextIsLocaleFreeAndShort) {
    struct Case {
        double value;
        const char* text;
    };
    for (const Case& c : {Case{100, "100"}, Case{0.1 + 0.2, "0.3"}, Case{-2.5, "-2.5"}, Case{76.2, "76.2"},
                          Case{std::numeric_limits<double>::quiet_NaN(), "0"}})
        EXPECT_EQ(SettingFloatText(c.value), c.text) << c.text;
}

// The printer and rotation keys live in the page's TEditPanels node. They are written on, then off
// over the same text, to show that the second pass updates the keys in place.
TEST(TemplatePrintSettings, PageNodeKeysOfPrinterAndRotation) {
    QObject owner;
    const QString page = library_test::PageXml(library_test::LabelNode("0123456789ABCDEF0123456789ABCDEF", "x"));
    QString text = WithDefaultPrinterKeys(page, true, QStringLiteral("前台/打印机"), &owner);
    text = WithRotatePrintKey(text, true, &owner);
    auto node = [](const QString& xml) {
        // The document is returned along with the node, because the node pointer is of use only
        // while the document it points into is alive.
        auto doc = std::shared_ptr<TXmlDocument>(TXmlDocument::Parse(xml));
        return std::pair{doc, doc->DocumentElement()->FindChildElement(u"TEditPanels")};
    };
    auto [doc, on] = node(text);
    ASSERT_NE(on, nullptr);
    auto value = [](const TXmlNode* n, const char* key) {
        const TXmlNode* c = n->FindChildElement(QString::fromLatin1(key));
        return c ? c->Attribute(u"VALUE") : QStringLiteral("<none>");
    };
    auto type = [](const TXmlNode* n, const char* key) {
        const TXmlNode* c = n->FindChildElement(QString::fromLatin1(key));
        return c ? c->Attribute(u"TYPE") : QStringLiteral("<none>");
    };
    EXPECT_EQ(value(on, "BoUseDocDefaultPrint"), "True");
    EXPECT_EQ(type(on, "BoUseDocDefaultPrint"), "ENUM");
    EXPECT_EQ(SafeBase64DecodeText(value(on, "Base64DefaultPrint")), "前台/打印机");
    // The plain name has a slash in it, so finding none shows that the name was stored encoded.
    EXPECT_FALSE(value(on, "Base64DefaultPrint").contains('/'));
    EXPECT_EQ(type(on, "Base64DefaultPrint"), "CHAR");
    EXPECT_EQ(value(on, "BoRoatePrint"), "True");
    // Switching off clears the name and turns back.
    text = WithRotatePrintKey(WithDefaultPrinterKeys(text, false, QString(), &owner), false, &owner);
    auto [doc2, off] = node(text);
    ASSERT_NE(off, nullptr);
    EXPECT_EQ(value(off, "BoUseDocDefaultPrint"), "False");
    EXPECT_EQ(value(off, "Base64DefaultPrint"), "");
    EXPECT_EQ(value(off, "BoRoatePrint"), "False");
    // Names are looked up in mixed case above but stand in capitals in the text. One occurrence
    // after two writes means the second replaced the first.
    EXPECT_EQ(text.count("BOROATEPRINT"), 1);
}

// Names compare with case and without trimming, so "label" and "Label " both miss "Label", and
// "label" does not match the start of "label2" either. With the template's own printer switched
// off, even an exact name gives -1.
TEST(TemplatePrintSettings, TemplatePrinterIsFoundByItsExactName) {
    const QStringList installed = {"Office", "Label", "label2"};
    struct Case {
        bool use;
        const char* name;
        int index;
    };
    for (const Case& c : {Case{true, "Label", 1}, Case{true, "label", -1}, Case{true, "Label ", -1},
                          Case{false, "Label", -1}, Case{true, "", -1}, Case{true, "Gone", -1}}) {
        SCOPED_TRACE(c.name);
        TTemplatePrintSettings s;
        s.BoUseDocDefaultPrint = c.use;
        s.DefaultPrinterName = QString::fromUtf8(c.name);
        EXPECT_EQ(TemplatePrinterIndex(installed, s), c.index);
    }
}

// A paint device of a known resolution on both axes.
QImage DeviceOf(int dpiX, int dpiY) {
    // The pixels do not matter here; the image just carries a resolution for the code under test
    // to ask for.
    QImage image(4, 4, QImage::Format_RGB32);
    // Qt keeps an image's resolution as whole dots per metre: 600 dpi becomes 23622, which
    // converts back to 599.9988 and is reported as 600.
    image.setDotsPerMeterX(static_cast<int>(std::nearbyint(dpiX / 0.0254)));
    image.setDotsPerMeterY(static_cast<int>(std::nearbyint(dpiY / 0.0254)));
    return image;
}

TEST(TemplatePrintSettings, PixelMillimetreFactorsOfADevice) {
    const QImage device = DeviceOf(600, 300);
    // The numbers below hold for exactly 600 and 300 dpi, so a device that reports otherwise ends
    // the test here.
    ASSERT_EQ(device.logicalDpiX(), 600);
    ASSERT_EQ(device.logicalDpiY(), 300);
    // Pixels per millimetre are rounded to whole numbers while millimetres per pixel keep full
    // precision, so the two are not reciprocals: 1/24 is 0.0417, but 25.4/600 is 0.0423.
    const TPixelMillimetreFactors f = PixelMillimetreFactors(&device);
    EXPECT_EQ(f.PixelsPerMmX, 24);  // 23.62
    EXPECT_EQ(f.PixelsPerMmY, 12);  // 11.81
    EXPECT_NEAR(f.MmPerPixelX, 25.4 / 600, 1e-12);
    EXPECT_NEAR(f.MmPerPixelY, 25.4 / 300, 1e-12);
    // The fractions are shown with six decimals, 0.0846667 becoming 0.084667, and the last line
    // has no line break after it.
    EXPECT_EQ(PixelMillimetreText(f),
              "水平(左右)方向 1毫米=24像素\r\n垂直(上下)方向 1毫米=12像素\r\n水平(左右)方向 1像素=0.042333毫米\r\n"
              "垂直(上下)方向 1像素=0.084667毫米");
}

TEST(TemplatePrintSettings, OffsetsInDevicePixelsAndMillimetresByUnit) {
    const QImage device = DeviceOf(600, 300);
    struct Case {
        int axis;
        int offset;
        int realType;
        int pixels;
        int millimetres;
    };
    // Type 1 means the offset is in millimetres, so that result is the offset itself and the
    // pixels are computed; for 0 and -1 it is the other way round. The axis picks the resolution,
    // which is why 10 mm is 236 pixels across but 118 down.
    for (const Case& c : {
             Case{AxisHorizontal, 10, 1, 236, 10},          // 10 mm at 600 dpi
             Case{AxisVertical, 10, 1, 118, 10},            // at 300 dpi
             Case{AxisHorizontal, -10, 1, -236, -10},       // left
             Case{AxisHorizontal, 236, 0, 236, 9},          // 9.99 mm, truncated
             Case{AxisVertical, -119, 0, -119, -10},        // -10.07 mm toward zero
             Case{AxisHorizontal, 5, -1, 5, 0},             // no unit stored: pixels
             Case{AxisHorizontal, 30000, 1, 32767, 30000},  // held to the 16-bit field
         }) {
        SCOPED_TRACE(testing::Message() << c.offset << " type " << c.realType << " axis " << c.axis);
        EXPECT_EQ(OffsetDevicePixels(&device, c.axis, c.offset, c.realType), c.pixels);
        EXPECT_EQ(OffsetMillimetres(&device, c.axis, c.offset, c.realType), c.millimetres);
    }
}

// The form's name joins the trimmed title and the id with an underscore, so templates of the same
// title still get different forms.
TEST(TemplatePaperForm, NameSizeAndQuestionOfTheTemplatePaper) {
    TRPItem node;
    node.Title = QStringLiteral(" 中通快递 ");
    node.Id = 42;
    EXPECT_EQ(TemplateFormName(node), "中通快递_42");
    // Form sizes count thousandths of a millimetre, so 100 mm is 100000.
    const FormSize size = TemplateFormSize(100, 150);
    EXPECT_EQ(size.width, 100000);
    EXPECT_EQ(size.height, 150000);
    // The area starts at zero and ends at the full size, leaving no margins.
    const FormArea area = TemplateFormArea(size);
    EXPECT_EQ(area.left, 0);
    EXPECT_EQ(area.top, 0);
    EXPECT_EQ(area.right, 100000);
    EXPECT_EQ(area.bottom, 150000);
    EXPECT_EQ(TemplateFormSize(76.2005, 0.0019).width, 76200);
    // 0.0019 mm is 1.9 thousandths and gives 1, so the fraction is cut off, not rounded.
    EXPECT_EQ(TemplateFormSize(76.2005, 0.0019).height, 1);
    // Sizes no printer can take come out empty instead of overflowing.
    for (double bad :
         {0.0, -5.0, 1e12, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()})
        EXPECT_EQ(TemplateFormSize(bad, 10).width, 0) << bad;
    EXPECT_EQ(TemplateFormQuestion(100, 150.5, "中通快递_42"),
              "创建自定义纸张\r\n     水平[100.000000]毫米 垂直[150.500000]毫米 \r\n名称: 中通快递_42");
}

}  // namespace
