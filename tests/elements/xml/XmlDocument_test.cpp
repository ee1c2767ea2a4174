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
    ASSERT_EQ(a->ChildCount(), 3);
    EXPECT_EQ(a->Child(0)->Text(), "text & more");
    EXPECT_EQ(root->Child(1)->Child(0)->Kind(), TXmlNodeKind::CData);
    EXPECT_EQ(root->Child(2)->Child(0)->Text(), "\rline\ntwo");
    EXPECT_EQ(root->FindChildElement(u"中文")->Attribute(u"值"), "标签");

    const QString written = doc->XmlText();
    EXPECT_TRUE(written.startsWith("<?xml version=\"1.0\" encoding=\"GBK\" standalone=\"yes\"?>\r\n"));
    EXPECT_TRUE(written.endsWith("<!-- tail -->\r\n"));
    auto again = TXmlDocument::Parse(written);
    EXPECT_EQ(again->XmlText(), written);
    EXPECT_EQ(again->DocumentElement()->Child(2)->Child(0)->Text(), "\rline\ntwo");
    const TXmlNode* c = again->DocumentElement()->Child(1);
    ASSERT_EQ(c->ChildCount(), 2);
    EXPECT_EQ(c->Child(0)->Text() + c->Child(1)->Text(), "<raw> ]]> ");
}

TEST(XmlDocumentTest, CharactersXmlCannotHoldAreLeftOutWhenWriting) {
    auto doc = TXmlDocument::Parse("<R/>");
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
    EXPECT_EQ(doc->DocumentElement()->ChildCount(), 0);
}

}  // namespace

TEST(XmlDocument, DoctypeWithEntitiesWritesTextThatReadsAgain) {
    const QByteArray bytes = "<?xml version=\"1.0\"?>\n<!DOCTYPE Root [<!ENTITY e \"x&#37;y\">]>\n<Root a=\"&e;\"/>\n";
    const std::unique_ptr<TXmlDocument> doc = TXmlDocument::ParseBytes(bytes);
    const QString written = doc->XmlText();
    EXPECT_TRUE(written.contains(QStringLiteral("<!DOCTYPE Root>")));
    EXPECT_TRUE(written.contains(QStringLiteral("a=\"x%y\"")));
    EXPECT_EQ(TXmlDocument::Parse(written)->XmlText(), written);
}
