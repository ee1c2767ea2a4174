/*
 * Checks the way from living elements and a page to template text and back, with hand-written
 * nodes for the values that must be refused. The round trip writes, destroys the elements, loads
 * into new objects and writes again; the golden test pins the bytes. Refused values are observed
 * in two places, the untouched property and the error log, so the fixture fixes the log clock to
 * one day whose file the helper reads. The skeleton tests put their own kivo.xml beside the
 * program, which the fixture removes before and after each test.
 */
#include "elements/xml/TemplateXml.h"

#include "../ElementTestDoubles.h"
#include "../TemplateTestDesigns.h"
#include "elements/xml/SettingsXml.h"
#include "foundation/base/AppPaths.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace template_test;

namespace {

// Both are 32 hexadecimal digits, and they differ in every position, so one taken for the other
// cannot pass a comparison.
constexpr char kId1[] = "0123456789ABCDEF0123456789ABCDEF";
constexpr char kId2[] = "FEDCBA9876543210FEDCBA9876543210";

// The error log lines of the test day that contain a word.
QStringList ErrorLogLinesWith(const QString& word) {
    // Stopped first so that the lines logged so far are in the file when it is read. Tests log
    // again after calling this and expect to find the new lines on the next call.
    StopLogThread();
    // The date in the path is the one SetUp gives the log clock; change both together. A file that
    // cannot be opened gives an empty list, the same as no matching line.
    QFile f(kivo_test::Home() + "/log/2023/06/2023_06_01_Error.log");
    QStringList lines;
    if (f.open(QIODevice::ReadOnly))
        for (const QString& line : AnsiDecode(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
            if (line.contains(word)) lines << line;
    return lines;
}

class TemplateXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesignerModeFlag = true;
        SetLogClock([] { return QDateTime(QDate(2023, 6, 1), QTime(12, 0)); });
        // A skeleton file left beside the program would be used in place of the built-in one and
        // change the written texts.
        QFile::remove(ProgramPath("kivo.xml"));
    }
    void TearDown() override {
        // The thread is stopped before its clock is exchanged, so no line is being written while
        // that happens.
        StopLogThread();
        SetLogClock({});
        QFile::remove(ProgramPath("kivo.xml"));
    }
    // The property node names below a node, in order.
    static QStringList ChildNames(const TXmlNode& node) {
        QStringList names;
        for (int i = 0; i < node.ChildCount(); ++i) names << node.Child(i)->Name();
        return names;
    }
    static QString Node(const QString& name, const QString& value, const QString& type) {
        // The value goes in without escaping, so it must already be valid inside an attribute. The
        // three-argument form of arg() replaces all places in one pass, so a "%2" within a value
        // stays as it is.
        return QStringLiteral("<%1 VALUE=\"%2\" TYPE=\"%3\"/>").arg(name, value, type);
    }
    static std::unique_ptr<TXmlDocument> Element(const QString& children) {
        // The node under test is the first child of the root, which is where the tests fetch it
        // with Child(0).
        return OpenXmlText("<Root><TTestText TYPE=\"CLASS\">" + children + "</TTestText></Root>");
    }
    test_doubles::RegistryGuard guard;
};

TEST_F(TemplateXmlTest, PageRoundTripKeepsEveryStoredValueAndWritesTheSameText) {
    TestPage page;
    page.name = "EditPanels1";
    page.tag = -3;
    page.title = "快递单";
    page.dbid = kId1;
    page.paperIndex = 2;
    page.defaultPrint = "UHJpbnRlcg==";
    page.useDefaultPrint = true;
    page.autoSpaceLine = 12;

    auto text = std::make_unique<TextElement>();
    ASSERT_TRUE(text->SetElementId(kId2));
    TestTextDesign& t = text->D();
    t.left = -5;
    // Line breaks, a tab, markup characters, a character of two UTF-16 units and a trailing space.
    // An XML reader turns raw line breaks and tabs in an attribute into spaces, so they survive
    // only if written as character references.
    t.text = QString::fromUtf8("第一行\r\n第二行\t<&\"'> \U0001F600 ");
    t.fontName = "";
    t.fontColor = clWindowText;  // a system colour: negative
    t.bold = true;
    t.shade = 2;
    // Set so that the loaded element can show that it was not stored: it comes back as 0.
    t.styles = 3;
    t.scale = 0.1;
    // 0.1f is not the double 0.1. Widened and written in full it would be 0.10000000149..., so the
    // text has to be made at single precision to read "0.1".
    t.ratio = 0.1f;
    t.price = 1234.5678;
    // The smallest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating afterwards would overflow.
    t.serial = std::numeric_limits<qint64>::min();
    t.mark = QChar(0x4E2D);
    t.level = 255;
    auto code = std::make_unique<CodeElement>();
    code->D().code = "6901234567892";
    auto hidden = std::make_unique<TextElement>();
    hidden->hide();

    const QString xml = BuildTemplateXml(page);
    auto doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    ASSERT_NE(pageNode, nullptr);
    EXPECT_EQ(pageNode->Name(), "TEditPanels");
    EXPECT_EQ(pageNode->Attribute(u"TYPE"), "CLASS");
    // The hidden element writes nothing; the page's own properties follow the elements.
    EXPECT_EQ(ChildNames(*pageNode),
              QStringList({"TTestText", "TTestCode", "Name", "Tag", "Title", "ImageData", "DBID", "PaperIndex",
                           "Base64DefaultPrint", "BoUseDocDefaultPrint", "AutoSpaceLine"}));
    const TXmlNode* textNode = pageNode->Child(0);
    // Sets, objects, events and read-only properties are not stored.
    EXPECT_EQ(ChildNames(*textNode), QStringList({"ControlId", "Left", "Text", "FontName", "FontColor", "Bold", "Shade",
                                                  "Scale", "Ratio", "Price", "Serial", "Mark", "Level"}));
    auto attrs = [&](const char* name) {
        const TXmlNode* n = textNode->FindChildElement(QString::fromLatin1(name));
        return n->Attribute(u"VALUE") + "|" + n->Attribute(u"TYPE");
    };
    // The colour is written as a signed 32-bit number: $FF000008 is 8 - 16777216 = -16777208.
    EXPECT_EQ(attrs("FontColor"), "-16777208|NUM");
    EXPECT_EQ(attrs("Bold"), "True|ENUM");
    EXPECT_EQ(attrs("Shade"), "shDark|ENUM");
    EXPECT_EQ(attrs("Scale"), "0.1|FLOAT");
    EXPECT_EQ(attrs("Ratio"), "0.1|FLOAT");
    EXPECT_EQ(attrs("Price"), "1234.5678|FLOAT");
    // A single character is stored as its decimal code: U+4E2D is 20013.
    EXPECT_EQ(attrs("Mark"), "20013|CHAR");
    // An empty string is written with an empty VALUE. Were the node left out, loading could not
    // tell it from a property to be left at its default.
    EXPECT_EQ(attrs("FontName"), "|CHAR");
    EXPECT_TRUE(xml.endsWith("</Root>\r\n"));
    EXPECT_FALSE(xml.contains(QRegularExpression("[^\r]\n")));

    const QString writtenText = t.text;
    // BuildTemplateXml gets just the page and finds the living elements by itself. These must be
    // gone before the second write, or they would be written beside the loaded ones and the texts
    // would differ.
    text.reset();
    code.reset();
    hidden.reset();
    TestPage loaded;
    auto elements = LoadTestTemplate(xml, loaded);
    ASSERT_EQ(elements.size(), 2u);
    // Elements come back in the order of their nodes, so the text element is first. The hidden one
    // wrote no node and is not among them.
    auto* t2 = dynamic_cast<TextElement*>(elements[0].get());
    auto* c2 = dynamic_cast<CodeElement*>(elements[1].get());
    ASSERT_TRUE(t2 && c2);
    EXPECT_EQ(t2->GetID(), kId2);
    const TestTextDesign& r = t2->D();
    EXPECT_EQ(r.left, -5);
    EXPECT_EQ(r.text, writtenText);
    EXPECT_EQ(r.fontName, "");
    EXPECT_EQ(r.fontColor, clWindowText);
    EXPECT_TRUE(r.bold);
    EXPECT_EQ(r.shade, 2);
    EXPECT_EQ(r.styles, 0u);
    // Exact comparison is intended: the written text must be precise enough to give the same
    // double back.
    EXPECT_EQ(r.scale, 0.1);
    EXPECT_EQ(r.ratio, 0.1f);
    EXPECT_EQ(r.price, 1234.5678);
    EXPECT_EQ(r.serial, std::numeric_limits<qint64>::min());
    EXPECT_EQ(r.mark, QChar(0x4E2D));
    EXPECT_EQ(r.level, 255);
    EXPECT_EQ(c2->D().code, "6901234567892");
    EXPECT_EQ(loaded.title, "快递单");
    EXPECT_EQ(loaded.tag, -3);
    EXPECT_TRUE(loaded.useDefaultPrint);
    EXPECT_EQ(loaded.defaultPrint, page.defaultPrint);

    // Equal texts show that loading and writing again adds, loses and reorders nothing, including
    // properties not compared one by one above.
    EXPECT_EQ(BuildTemplateXml(loaded), xml);
}

TEST_F(TemplateXmlTest, WrittenTextMatchesItsGoldenBytes) {
    TestPage page;
    page.title = "标签";
    page.useDefaultPrint = false;
    auto code = std::make_unique<CodeElement>();
    ASSERT_TRUE(code->SetElementId(kId1));
    code->D().prefix = "A&B";
    // The line feed is expected as &#10; below, since a raw one in an attribute would be read back
    // as a space.
    code->D().suffix = "x\ny";
    code->D().width = 7;

    // Kept as bytes, so the comparison covers the encoding as well as the layout. A hexadecimal
    // escape takes in all hexadecimal digits that follow it; when editing, end one with a quote,
    // another escape or a character that is no such digit.
    const QByteArray expected =
        "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
        "<Root ver=\"1.0\" MakeType=\"Stand\" ID=\"8C2F5A1E6B4D4F7390A3E1C5D7B9F246\">\r\n"
        "  <TEditPanels TYPE=\"CLASS\">\r\n"
        "    <TTestCode TYPE=\"CLASS\">\r\n"
        "      <ControlId VALUE=\"0123456789ABCDEF0123456789ABCDEF\" TYPE=\"CHAR\"/>\r\n"
        "      <Prefix VALUE=\"A&amp;B\" TYPE=\"CHAR\"/>\r\n"
        "      <Code VALUE=\"\" TYPE=\"CHAR\"/>\r\n"
        "      <Suffix VALUE=\"x&#10;y\" TYPE=\"CHAR\"/>\r\n"
        "      <Width VALUE=\"7\" TYPE=\"NUM\"/>\r\n"
        "    </TTestCode>\r\n"
        "    <Name VALUE=\"\" TYPE=\"CHAR\"/>\r\n"
        "    <Tag VALUE=\"0\" TYPE=\"NUM\"/>\r\n"
        "    <Title VALUE=\"\xB1\xEA\xC7\xA9\" TYPE=\"CHAR\"/>\r\n"
        "    <ImageData VALUE=\"\" TYPE=\"CHAR\"/>\r\n"
        "    <DBID VALUE=\"\" TYPE=\"CHAR\"/>\r\n"
        "    <PaperIndex VALUE=\"0\" TYPE=\"NUM\"/>\r\n"
        "    <Base64DefaultPrint VALUE=\"\" TYPE=\"CHAR\"/>\r\n"
        "    <BoUseDocDefaultPrint VALUE=\"False\" TYPE=\"ENUM\"/>\r\n"
        "    <AutoSpaceLine VALUE=\"0\" TYPE=\"NUM\"/>\r\n"
        "  </TEditPanels>\r\n"
        "</Root>\r\n";
    EXPECT_EQ(AnsiEncode(BuildTemplateXml(page)), expected);
}

TEST_F(TemplateXmlTest, PropertiesApplyInNodeOrderWhateverTheElementBeforeLeftBehind) {
    // The first node's last published property stands at position 5; the second
    // element's setters still run in the order of its own nodes.
    const QString xml =
        "<Root><TEditPanels TYPE=\"CLASS\">"
        "<TTestCode TYPE=\"CLASS\">" +
        Node("ControlId", kId1, "CHAR") + Node("Prefix", "p", "CHAR") + Node("Code", "c", "CHAR") +
        Node("Nope", "1", "NUM") + Node("Suffix", "s", "CHAR") + Node("Width", "5", "NUM") + Node("Gone", "", "CHAR") +
        "</TTestCode><TTestCode TYPE=\"CLASS\">" + Node("ControlId", kId2, "CHAR") + Node("Suffix", "s", "CHAR") +
        Node("Width", "1", "NUM") + Node("Nope", "", "CHAR") + Node("Nope2", "", "CHAR") + Node("Code", "c", "CHAR") +
        Node("Prefix", "p", "CHAR") + "</TTestCode></TEditPanels></Root>";
    TestPage page;
    auto elements = LoadTestTemplate(xml, page);
    ASSERT_EQ(elements.size(), 2u);
    auto& first = dynamic_cast<CodeElement&>(*elements[0]).D();
    auto& second = dynamic_cast<CodeElement&>(*elements[1]).D();
    // The design records its setter calls. ControlId, Nope and Gone leave no entry, as they are
    // not setters of published properties.
    EXPECT_EQ(first.calls, QStringList({"Prefix", "Code", "Suffix", "Width"}));
    EXPECT_EQ(second.calls, QStringList({"Suffix", "Width", "Code", "Prefix"}));
    // Still kept: the position of the last published property of the last load.
    EXPECT_EQ(LastAppliedPropertyIndex, 6);
}

TEST_F(TemplateXmlTest, FloatsAreWrittenInTheCLocaleAndReadWithPointOrComma) {
    // German writes a decimal comma, so a conversion that used the default locale would give
    // "1234,5" here.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(FloatToXmlText(1234.5), "1234.5");
    EXPECT_EQ(FloatToXmlText(-0.001), "-0.001");
    EXPECT_EQ(FloatToXmlText(1e21), "1e+21");
    EXPECT_EQ(FloatToXmlText(0.1, true), "0.1");
    // A failed EXPECT does not leave the test, so the default locale is put back for later tests
    // either way.
    QLocale::setDefault(QLocale::c());

    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // One comma alone is a decimal comma. A comma next to a point, or a second comma, is refused
    // and not read as grouping, so "1,234.5" does not become 1234.5. Too large a number is refused
    // rather than read as infinity, and hexadecimal is for integers.
    const Case cases[] = {
        {"1.5", 1.5},   {"1,5", 1.5},    {" -0,25 ", -0.25}, {"+2", 2.0},  {"1,5e3", 1500.0},
        {"3E-2", 0.03}, {"1,234.5", {}}, {"1,2,3", {}},      {"", {}},     {"abc", {}},
        {"1.5x", {}},   {"--1", {}},     {"1e999", {}},      {"0x10", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(XmlTextToFloat(c.text), c.value) << c.text;

    TextElement e;
    // Price is a float property whose node says NUM, and it is still taken. The other way round,
    // FLOAT for an integer, is refused.
    auto doc = Element(Node("Scale", "2,75", "FLOAT") + Node("Price", "-1,5", "NUM") + Node("Ratio", "0,5", "FLOAT"));
    ApplyPropertyNodes(*doc->DocumentElement()->Child(0), e.D(), true);
    EXPECT_EQ(e.D().scale, 2.75);
    EXPECT_EQ(e.D().price, -1.5);
    EXPECT_EQ(e.D().ratio, 0.5f);
}

TEST_F(TemplateXmlTest, IntegersReadDecimalAndHexWithinRange) {
    EXPECT_EQ(XmlTextToInteger(" -12 "), -12);
    EXPECT_EQ(XmlTextToInteger("$FF"), 255);
    EXPECT_EQ(XmlTextToInteger("0x10"), 16);
    EXPECT_EQ(XmlTextToInteger("-9223372036854775808"), std::numeric_limits<qint64>::min());
    // One above the largest 64-bit value: refused, not wrapped to a negative number.
    EXPECT_EQ(XmlTextToInteger("9223372036854775808"), std::nullopt);
    EXPECT_EQ(XmlTextToInteger("1.0"), std::nullopt);
    // A hexadecimal prefix without digits is no number, and not zero.
    EXPECT_EQ(XmlTextToInteger("$"), std::nullopt);
    EXPECT_EQ(XmlTextToInteger(""), std::nullopt);
}

TEST_F(TemplateXmlTest, TextIsReadAsCharactersWhateverTheDeclarationNames) {
    for (const char* declared : {"UTF-8", "ISO-8859-1", "gb2312", "no-such-encoding"}) {
        // The bytes are the same for each declared name, and stay in the GB encoding. Read by an
        // ISO-8859-1 declaration they would give eight characters instead of the four expected.
        const QByteArray bytes = "<?xml version=\"1.0\" encoding=\"" + QByteArray(declared) +
                                 "\"?><Root><TEditPanels TYPE=\"CLASS\">"
                                 "<Title VALUE=\"\xD6\xD0\xCE\xC4\xB1\xEA\xC7\xA9\" TYPE=\"CHAR\"/>"
                                 "</TEditPanels></Root>";
        auto doc = TXmlDocument::ParseBytes(bytes);
        EXPECT_EQ(doc->DocumentElement()->Child(0)->Child(0)->Attribute(u"VALUE"), "中文标签") << declared;
        // The declared name has no say in decoding but is kept as written.
        EXPECT_EQ(doc->Encoding(), declared);
        auto fromText = OpenXmlText(AnsiDecode(bytes));
        EXPECT_EQ(fromText->DocumentElement()->Child(0)->Child(0)->Attribute(u"VALUE"), "中文标签") << declared;
    }
    // A UTF-8 byte order mark does decide: the bytes after it are read as UTF-8, where these three
    // are one character.
    auto bom = TXmlDocument::ParseBytes("\xEF\xBB\xBF<R a=\"\xE4\xB8\xAD\"/>");
    EXPECT_EQ(bom->DocumentElement()->Attribute(u"a"), "中");
}

TEST_F(TemplateXmlTest, TextThatIsNotXmlIsReportedToTheCaller) {
    const QString good = "<Root><TEditPanels TYPE=\"CLASS\"><Title VALUE=\"x\" TYPE=\"CHAR\"/></TEditPanels></Root>";
    QByteArray utf16;
    // Low byte first, then a zero byte, which is right because the text is plain ASCII. Decoded as
    // ANSI it has a null character after each letter, which XML does not allow.
    for (QChar c : good) utf16.append(static_cast<char>(c.unicode())).append('\0');
    // One level too many but properly closed, so depth is the sole reason to refuse it.
    const QString deep =
        QString("<a>").repeated(TXmlDocument::MaxDepth + 1) + QString("</a>").repeated(TXmlDocument::MaxDepth + 1);
    // Far deeper and never closed: this too must end in the parse exception and not in an
    // exhausted stack.
    const QString veryDeep = QString("<a>").repeated(200000);
    const QString cases[] = {
        "",
        "   ",
        "plain text",
        "<Root><a></Root>",
        good.left(good.size() / 2),
        "<Root a=\"1\" a=\"2\"/>",
        "<Root>&undefined;</Root>",
        "<Root/><Second/>",
        "<Root v=\"&#1;\"/>",
        "<Root><!DOCTYPE Root></Root>",
        QString("<Root><A T") + QChar(5) + "=\"1\"/></Root>",
        AnsiDecode(utf16),
        deep,
        veryDeep,
    };
    for (const QString& text : cases) {
        try {
            OpenXmlText(text);
            // This records the failure without throwing, so the handler below sees just what the
            // parser threw and the loop goes on.
            ADD_FAILURE() << "accepted: " << text.left(60).toStdString();
        } catch (const TXmlParseError& e) {
            EXPECT_FALSE(e.Message().isEmpty());
            EXPECT_GE(e.Line(), 0);
        }
    }
    // The deepest nesting taken.
    const QString deepest =
        QString("<a>").repeated(TXmlDocument::MaxDepth) + QString("</a>").repeated(TXmlDocument::MaxDepth);
    // Exactly MaxDepth levels pass, which together with the case of one level more fixes the limit
    // from both sides.
    EXPECT_NO_THROW(OpenXmlText(deepest));
}

TEST_F(TemplateXmlTest, CrowdedOrHugeTextIsRefusedBeforeReading) {
    // The Qt reader would take hours over the attributes of this element.
    QString crowded = "<Root><TITLE VALUE=\"x\"";
    // The names all differ, so the element cannot be refused for a repeated attribute.
    for (int i = 0; i < 300000; ++i) crowded += QStringLiteral(" a%1=\"\"").arg(i);
    crowded += "/></Root>";
    try {
        OpenXmlText(crowded);
        ADD_FAILURE() << "accepted";
    } catch (const TXmlParseError& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("element with more than %1 attributes").arg(TXmlDocument::MaxAttributes));
        EXPECT_EQ(e.Line(), 1);
        // Columns count from 1 and point at the start of the crowded element: "<Root>" fills
        // columns 1 to 6, so its "<" is at 7.
        EXPECT_EQ(e.Column(), 7);
    }
    // The settings routines leave it as it is and say why in the error log.
    QObject owner;
    const QString why = QStringLiteral("more than %1 attributes").arg(TXmlDocument::MaxAttributes);
    // Lines with this text may already be in the day's file, so the checks below count from here.
    const qsizetype before = ErrorLogLinesWith(why).size();
    EXPECT_EQ(GetXmlSetting(crowded, "TITLE", &owner), "");
    EXPECT_EQ(SetXmlSetting(crowded, "TITLE", "y", false, &owner), crowded);
    const QStringList logged = ErrorLogLinesWith(why);
    // Must hold before the two lines are taken by index. One line for each call, in the order of
    // the calls.
    ASSERT_EQ(logged.size(), before + 2);
    EXPECT_TRUE(logged[before].contains("GetXmlSetting")) << logged[before].toStdString();
    EXPECT_TRUE(logged[before + 1].contains("SetXmlSetting")) << logged[before + 1].toStdString();

    // Blank text would be refused anyway; the byte form below therefore also checks that the
    // message names the size.
    const QString huge = QString(TXmlDocument::MaxDocumentSize + 1, QLatin1Char(' '));
    EXPECT_THROW(OpenXmlText(huge), TXmlParseError);
    try {
        TXmlDocument::ParseBytes(QByteArray(TXmlDocument::MaxDocumentSize + 1, ' '));
        ADD_FAILURE() << "accepted";
    } catch (const TXmlParseError& e) {
        EXPECT_TRUE(
            e.Message().startsWith(QStringLiteral("document of %1 bytes").arg(TXmlDocument::MaxDocumentSize + 1)));
    }
}

TEST_F(TemplateXmlTest, ValuesThatCannotBeAppliedLeaveTheirPropertyAndTheRestLoads) {
    TextElement e;
    TestTextDesign& d = e.D();
    // Starting values that no refused node carries, so a value applied by mistake shows up as a
    // change.
    d.left = 7;
    d.text = "before";
    d.shade = 1;
    d.level = 9;
    d.scale = 3.0;
    d.fontName = "黑体";
    d.mark = QLatin1Char('A');
    // Large enough to show that length alone is no reason to refuse a text value, while the same
    // content is no number for Serial.
    const QString big(10 * 1024 * 1024, QLatin1Char('x'));
    auto doc = Element(Node("Unknown", "1", "NUM") +                               // not published
                       Node("Left", "5", "CHAR") +                                 // wrong kind
                       Node("Left", "abc", "NUM") +                                // no number
                       Node("Left", "99999999999", "NUM") +                        // outside Integer
                       Node("Level", "300", "NUM") +                               // outside Byte
                       Node("Left", "1.5", "FLOAT") +                              // a float for an integer
                       Node("Shade", "shPurple", "ENUM") +                         // not an identifier of the type
                       Node("Shade", "7", "NUM") +                                 // ordinal outside the type
                       Node("Scale", "x", "FLOAT") + Node("Scale", "1", "BLOB") +  // unknown TYPE
                       "<FontName TYPE=\"CHAR\"/>" +                               // no VALUE
                       "<FontName VALUE=\"宋体\"/>" +                              // no TYPE
                       Node("Mark", "AB", "CHAR") +                                // not one character
                       Node("Serial", big, "NUM") +                                // 10 MB that is no number
                       Node("Text", big, "CHAR") +                                 // 10 MB text: taken
                       Node("bold", "true", "ENUM") +                              // names and identifiers ignore case
                       Node("FONTCOLOR", "clRed", "NUM") + Node("Styles", "[fsBold]", "NUM"));
    ApplyPropertyNodes(*doc->DocumentElement()->Child(0), d, true);
    // Five nodes aim at Left, each failing in its own way, and none may leave a partial result:
    // "1.5" must not become 1, and 99999999999 must not be cut to 32 bits.
    EXPECT_EQ(d.left, 7);
    EXPECT_EQ(d.level, 9);
    EXPECT_EQ(d.shade, 1);
    EXPECT_EQ(d.scale, 3.0);
    EXPECT_EQ(d.fontName, "黑体");
    EXPECT_EQ(d.mark, QLatin1Char('A'));
    EXPECT_EQ(d.serial, 0);
    EXPECT_EQ(d.text.size(), big.size());
    EXPECT_TRUE(d.bold);
    // A colour may be given by name although the writer stores a number.
    EXPECT_EQ(d.fontColor, clRed);
    // Sets are not written, but a set text is still read: fsBold alone gives 1.
    EXPECT_EQ(d.styles, 1u);
    // One line sums the failures up.
    const QStringList lines = ErrorLogLinesWith("TTestTextDesigned");
    // The count is taken over the whole day's file without an earlier count to subtract, so no
    // other line about this class may be in it.
    ASSERT_EQ(lines.size(), 1);
    // The number follows from the node list above, so adding or removing a failing node there
    // changes it.
    EXPECT_TRUE(lines[0].contains("共 13 个")) << lines[0].toStdString();
}

TEST_F(TemplateXmlTest, SingleCharactersReadAsCodesOrAsTheCharacter) {
    TextElement e;
    auto doc = Element(Node("Mark", "20013", "CHAR"));
    ApplyPropertyNodes(*doc->DocumentElement()->Child(0), e.D(), true);
    EXPECT_EQ(e.D().mark, QChar(0x4E2D));
    doc = Element(Node("Mark", "Z", "CHAR"));
    ApplyPropertyNodes(*doc->DocumentElement()->Child(0), e.D(), true);
    EXPECT_EQ(e.D().mark, QLatin1Char('Z'));
    // 70000 is above 65535 and fits no single UTF-16 unit. The same element is used on purpose: Z
    // from the step before must remain.
    doc = Element(Node("Mark", "70000", "CHAR"));
    ApplyPropertyNodes(*doc->DocumentElement()->Child(0), e.D(), true);
    EXPECT_EQ(e.D().mark, QLatin1Char('Z'));
}

TEST_F(TemplateXmlTest, ControlIdIsAppliedOnlyWhenAskedAndReadFromTheLastChild) {
    TextElement e;
    const QString before = e.GetID();
    // Three children bear the name in some spelling. The last one with a usable type wins; the
    // CLASS node behind it is an element, not a property.
    auto doc = Element(Node("ControlId", kId1, "CHAR") + Node("Left", "4", "NUM") + Node("controlid", kId2, "CHAR") +
                       Node("ControlId", "IGNORED", "CLASS"));
    const TXmlNode& node = *doc->DocumentElement()->Child(0);
    EXPECT_EQ(ReadControlIdOfNode(node), kId2);
    // With the last argument false the ControlId node is passed over and answers false, while Left
    // at position 1 is applied and answers true.
    EXPECT_FALSE(ApplyPropertyNode(node, 0, e.D(), false));
    EXPECT_TRUE(ApplyPropertyNode(node, 1, e.D(), false));
    ApplyPropertyNodes(node, e.D(), false);
    EXPECT_EQ(e.GetID(), before);
    EXPECT_EQ(e.D().left, 4);
    // The ID is applied by this separate call, so a caller can load the properties first and
    // decide on the ID afterwards.
    ApplyControlIdOfNode(node, e.D());
    EXPECT_EQ(e.GetID(), kId2);

    auto numeric = Element(Node("ControlId", kId1, "NUM"));
    ApplyControlIdOfNode(*numeric->DocumentElement()->Child(0), e.D());
    // An ID node of type NUM does not count, so the element keeps kId2 from above.
    EXPECT_EQ(e.GetID(), kId2);
    // The temporary document lives to the end of the full expression, so the node is still valid
    // while it is read.
    EXPECT_EQ(ReadControlIdOfNode(*OpenXmlText("<E><Left VALUE=\"1\" TYPE=\"NUM\"/></E>")->DocumentElement()), "");
}

TEST_F(TemplateXmlTest, LoadPassesOverUnknownClassesAndKeepsTheOthers) {
    const QString xml =
        "<Root><TEditPanels TYPE=\"CLASS\">"
        "<TNoSuchElement TYPE=\"CLASS\">" +
        Node("ControlId", kId1, "CHAR") +
        "</TNoSuchElement>"
        "<TTestText TYPE=\"CLASS\">" +
        Node("ControlId", kId2, "CHAR") + Node("Left", "3", "NUM") +
        "</TTestText><!-- a comment -->"
        "<TEditPanels TYPE=\"CLASS\"/>" +
        Node("Title", "t", "CHAR") + "</TEditPanels><TITLE VALUE=\"T\"/></Root>";
    TestPage page;
    auto elements = LoadTestTemplate(xml, page);
    // The unknown class is skipped together with its children, and neither the comment nor the
    // nested page node yields an element.
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(dynamic_cast<TextElement&>(*elements[0]).D().left, 3);
    // TITLE under the root is a setting, not a page property. Its value "T" must not replace "t".
    EXPECT_EQ(page.title, "t");
}

TEST_F(TemplateXmlTest, MissingOrMalformedSkeletonFileFallsBackToTheBuiltInOne) {
    TestPage page;
    const QString builtIn = QString::fromLatin1(BuiltInTemplateSkeleton);
    // A good file first, so that what earlier tests of this process reported is
    // forgotten.
    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("kivo.xml"), BuiltInTemplateSkeleton));
    BuildTemplateXml(page);
    ASSERT_TRUE(QFile::remove(ProgramPath("kivo.xml")));
    const int before = ErrorLogLinesWith("kivo.xml").size();

    // The skeleton's second line is the self-closing root. With a page inside it has to be an
    // opening tag, so the final "/>" gives way to ">".
    const QString rootLine = builtIn.section("\r\n", 1, 1).chopped(2) + ">";
    EXPECT_TRUE(BuildTemplateXml(page).startsWith(builtIn.section("\r\n", 0, 0) + "\r\n" + rootLine + "\r\n"));
    BuildTemplateXml(page);
    EXPECT_EQ(ErrorLogLinesWith("kivo.xml").size(), before + 1);  // said once, not at every save

    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("kivo.xml"), "<Root ver=\"1.0\""));
    EXPECT_TRUE(BuildTemplateXml(page).contains(rootLine));
    EXPECT_EQ(TemplateSkeletonText(), builtIn);
    // A malformed file is a new finding after a missing one and is reported once more. The two
    // calls above add a single line between them.
    EXPECT_EQ(ErrorLogLinesWith("kivo.xml").size(), before + 2);

    // A file of its own is used: GB18030 whatever its declaration says.
    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("kivo.xml"),
                                          "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- \xB1\xEA\xC7\xA9 -->\n"
                                          "<Root ver=\"2.0\" Maker=\"\xD6\xD0\"><Extra/></Root>\n"));
    auto doc = OpenXmlText(BuildTemplateXml(page));
    EXPECT_EQ(doc->Encoding(), "UTF-8");
    // The comment is the first node at the top, so the declaration is not counted as one. Its text
    // keeps the blanks around it.
    EXPECT_EQ(doc->Top().Child(0)->Text(), " 标签 ");
    EXPECT_EQ(doc->DocumentElement()->Attribute(u"Maker"), "中");
    // What the skeleton already holds stays, and the page is appended after it.
    EXPECT_EQ(ChildNames(*doc->DocumentElement()), QStringList({"Extra", "TEditPanels"}));
    EXPECT_EQ(ErrorLogLinesWith("kivo.xml").size(), before + 2);
}

TEST_F(TemplateXmlTest, ShippedSkeletonFileIsTheBuiltInSkeleton) {
    const QByteArray shipped = kivo_test::ReadFileBytes(QStringLiteral(KIVO_SOURCE_DIR "/resources/files/kivo.xml"));
    // Compared byte for byte, so a copy of the file with other line ends fails as well.
    EXPECT_EQ(shipped, QByteArray(BuiltInTemplateSkeleton));
    auto doc = OpenXmlText(QString::fromLatin1(shipped));
    const TXmlNode* root = doc->DocumentElement();
    EXPECT_EQ(root->Name(), "Root");
    ASSERT_EQ(root->Attributes().size(), 3);
    EXPECT_EQ(root->Attributes()[0].Name, "ver");
    EXPECT_EQ(root->Attributes()[1].Name, "MakeType");
    EXPECT_EQ(root->Attributes()[2].Name, "ID");
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(root->Attribute(u"ID")).hasMatch());
    // The skeleton already has the writer's own layout, which is why parsing and writing gives
    // back the same text.
    EXPECT_EQ(doc->XmlText(), QString::fromLatin1(shipped));
}

}  // namespace
