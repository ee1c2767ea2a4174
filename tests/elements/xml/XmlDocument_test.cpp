/*
 * Tests the XML tree by itself: a text is parsed, its nodes are inspected, and the written form is
 * parsed again. Where the first writing may change the layout, the second must reproduce it
 * exactly. Other tests change the tree by hand to see what the writer drops or refuses, and the
 * attribute limit is tried from both sides in each place where attributes can come from.
 */
#include "elements/xml/XmlDocument.h"

#include "../TemplateTestDesigns.h"

#include <gtest/gtest.h>

namespace {

TEST(XmlDocumentTest, EveryKindOfNodeWritesBackAndReadsTheSame) {
    const QString text =
        "<?xml version=\"1.0\" encoding=\"GBK\" standalone=\"yes\"?>\n"
        "<!DOCTYPE Root>\n<!-- head -->\n<?app data?>\n"
        "<Root b=\"2\" a=\"1\" xmlns:k=\"urn:k\">\n"
        "  <k:A x=\"&lt;&amp;&gt;&quot;\">text &amp; more<B/>tail</k:A>\n"
        "  <C><![CDATA[<raw> ]]]]><![CDATA[> ]]></C>\n"
        "  <D>&#13;line&#10;two</D>\n"
        "  <中文 值=\"标签\"/>\n"
        "  <W>&#10;&#32; </W>\n"
        "</Root>\n<!-- tail -->\n";
    auto doc = TXmlDocument::Parse(text);
    const TXmlNode* root = doc->DocumentElement();
    EXPECT_EQ(root->Attributes()[0].Name, "b");  // attribute order kept
    EXPECT_EQ(root->ChildCount(), 5);            // whitespace-only text is dropped, references too
    EXPECT_EQ(root->Child(4)->ChildCount(), 0);
    const TXmlNode* a = root->Child(0);
    EXPECT_EQ(a->Name(), "k:A");
    EXPECT_EQ(a->Attribute(u"x"), "<&>\"");
    // Text on either side of B stays in two separate nodes, in document order.
    ASSERT_EQ(a->ChildCount(), 3);
    EXPECT_EQ(a->Child(0)->Text(), "text & more");
    EXPECT_EQ(root->Child(1)->Child(0)->Kind(), TXmlNodeKind::CData);
    // A raw carriage return would be read as a line feed. It stands here as a reference, and has
    // to be written as one to be still there after the second reading below.
    EXPECT_EQ(root->Child(2)->Child(0)->Text(), "\rline\ntwo");
    EXPECT_EQ(root->FindChildElement(u"中文")->Attribute(u"值"), "标签");

    const QString written = doc->XmlText();
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"GBK\" standalone=\"yes\"?>\r\n"));
    EXPECT_TRUE(written.endsWith("<!-- tail -->\r\n"));
    auto again = TXmlDocument::Parse(written);
    // Writing has settled after one pass: the first replaced line ends and layout, so the second
    // has nothing left to change.
    EXPECT_EQ(again->XmlText(), written);
    EXPECT_EQ(again->DocumentElement()->Child(2)->Child(0)->Text(), "\rline\ntwo");
    const TXmlNode* c = again->DocumentElement()->Child(1);
    ASSERT_EQ(c->ChildCount(), 2);
    // "]]>" ends a CDATA section and cannot stand inside one, so it is split over two. Joined, the
    // nodes give the original characters.
    EXPECT_EQ(c->Child(0)->Text() + c->Child(1)->Text(), "<raw> ]]> ");
}

TEST(XmlDocumentTest, CharactersXmlCannotHoldAreLeftOutWhenWriting) {
    auto doc = TXmlDocument::Parse("<R/>");
    // The two surrogates are kept apart by "b" and a tab, so each is alone and invalid. The emoji
    // is a proper pair and must stay, as must the tab and the line break.
    const QString value = QString("a") + QChar(1) + QChar(0xFFFE) + QChar(0xD800) + "b\t" + QChar(0xDC00) +
                          QString::fromUtf8("\U0001F600") + "\r\n";
    doc->DocumentElement()->SetAttribute("v", value);
    doc->DocumentElement()->AppendElement("T")->AppendChild(
        std::make_unique<TXmlNode>(TXmlNodeKind::Text, QString(), QString("x") + QChar(0x1B) + "y"));
    auto back = TXmlDocument::Parse(doc->XmlText());
    EXPECT_EQ(back->DocumentElement()->Attribute(u"v"), "ab\t" + QString::fromUtf8("\U0001F600") + "\r\n");
    EXPECT_EQ(back->DocumentElement()->Child(0)->Child(0)->Text(), "xy");
}

TEST(XmlDocumentTest, ElementNamesAreChecked) {
    for (const char* good : {"A", "_a", "a-b.c", "k:v", "TEditPanels", "名称"})
        EXPECT_TRUE(IsXmlName(QString::fromUtf8(good))) << good;
    for (const char* bad : {"", "1a", "-a", ".a", "a b", "a<b", "a\"", "a=b", "中 文"})
        EXPECT_FALSE(IsXmlName(QString::fromUtf8(bad))) << bad;
    auto doc = TXmlDocument::Parse("<R/>");
    EXPECT_THROW(doc->DocumentElement()->AppendElement("a b"), TXmlError);
    // The name is checked before anything is attached, so the refused element leaves no child
    // behind.
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 0);
}

// " a0="v" a1="v" ...": count attributes, names from first, quoted with q.
QString Attributes(int count, int first = 0, QChar q = u'"', const QString& value = QString()) {
    QString s;
    // The value is put in last, so a percent sign in it is not taken for a place to fill. It must
    // not contain the quote q. Attributes(2, 5) gives a5="" and a6="".
    for (int i = first; i < first + count; ++i) s += QStringLiteral(" a%1=%2%3%2").arg(i).arg(q).arg(value);
    return s;
}

// count ATTLIST definitions with a default value, names from first.
QString Defaults(int count, int first = 0) {
    QString s;
    // Uses the same names as Attributes, so a caller that wants defaults and own attributes to add
    // up must start the latter behind the last default.
    for (int i = first; i < first + count; ++i) s += QStringLiteral(" a%1 CDATA 'v'").arg(i);
    return s;
}

TEST(XmlDocumentTest, AttributesAreCountedBeforeReading) {
    const int most = TXmlDocument::MaxAttributes;
    // One more equals sign than the limit: a count of these signs anywhere in the text would
    // refuse the cases that hold it outside a tag.
    const QString notAttributes = QString("=").repeated(most + 1);
    struct Case {
        QString Text;
        bool Refused;
        qint64 Line;
    };
    // Line is where the refused element or declaration starts, and has no use in accepted cases.
    // With 200 defaults, limit - 200 own attributes reach the limit exactly and limit - 199 exceed
    // it by one. In the last case the "[" inside a comment must not confuse the search, and R is
    // refused although the declarations are for Q.
    const Case cases[] = {
        {"<R" + Attributes(most) + "/>", false, 0},
        {"<R>\n<A/>\n  <B" + Attributes(most + 1) + "/></R>", true, 3},
        // Values holding "=" and ">" are one attribute each.
        {"<R" + Attributes(most, 0, u'"', "x=y>" + notAttributes) + Attributes(1, most, u'\'', "\"=") + "/>", true, 1},
        {"<R" + Attributes(most, 0, u'\'', "=>\"") + "/>", false, 0},
        // Text, comments, CDATA and processing instructions hold no attributes.
        {"<R>" + notAttributes + "<!--" + notAttributes + "--><![CDATA[<x" + notAttributes + "]]><?p " + notAttributes +
             "?></R>",
         false, 0},
        // An entity's text becomes content: its elements are counted too.
        {"<!DOCTYPE R [<!ENTITY e \"<x" + Attributes(most + 1, 0, u'\'') + "/>\">]><R>&e;</R>", true, 1},
        {"<!DOCTYPE R [<!ENTITY e \"<x" + Attributes(most, 0, u'\'') + "/>\">]><R>&e;</R>", false, 0},
        // Defaults a DOCTYPE declares join every element's own attributes.
        {"<!DOCTYPE R [\n<!ATTLIST R" + Defaults(200) + ">]>\n<R" + Attributes(most - 200, 200) + "/>", false, 0},
        {"<!DOCTYPE R [\n<!ATTLIST R" + Defaults(200) + ">]>\n<R" + Attributes(most - 199, 200) + "/>", true, 3},
        // Every declaration is compared with every element, defaulted or not.
        {"<!DOCTYPE R [<!-- [ -->\n<!ATTLIST Q" + QString(" a CDATA #IMPLIED").repeated(most + 1) + ">]><R/>", true, 2},
    };
    for (const Case& c : cases) {
        try {
            const std::unique_ptr<TXmlDocument> doc = TXmlDocument::Parse(c.Text);
            // Reached only when the text was accepted, so a case that should be refused fails
            // here.
            EXPECT_FALSE(c.Refused) << c.Text.left(80).toStdString();
        } catch (const TXmlParseError& e) {
            EXPECT_TRUE(c.Refused) << c.Text.left(80).toStdString() << ": " << e.what();
            EXPECT_TRUE(e.Message().contains(QStringLiteral("more than %1 attributes").arg(most))) << e.what();
            EXPECT_EQ(e.Line(), c.Line) << c.Text.left(80).toStdString();
        }
    }
}

}  // namespace

TEST(XmlDocument, DoctypeWithEntitiesWritesTextThatReadsAgain) {
    // The percent sign is given as a reference because a bare one in an entity value would begin a
    // parameter entity.
    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Root [<!ENTITY e \"x&#37;y\">]>\n<Root a=\"&e;\"/>\n";
    const std::unique_ptr<TXmlDocument> doc = TXmlDocument::ParseBytes(bytes);
    const QString written = doc->XmlText();
    // The entity is already expanded in the attribute, so the DOCTYPE is written without its
    // declarations and the text reads again without them.
    EXPECT_TRUE(written.contains(QStringLiteral("<!DOCTYPE Root>")));
    EXPECT_TRUE(written.contains(QStringLiteral("a=\"x%y\"")));
    EXPECT_EQ(TXmlDocument::Parse(written)->XmlText(), written);
}
