/*
 * Drives the settings routines on whole XML texts: each edit takes a text and returns a text, so
 * the tests pass one result to the next call and then read values back from it. Refused edits are
 * recognised by getting the input text back unchanged. The page test carries an edited text on
 * through the template loader, and the last tests check that an index or a document kept for an
 * owner does not change an answer.
 */
#include "elements/xml/SettingsXml.h"

#include "../TemplateTestDesigns.h"
#include "elements/xml/TemplateXml.h"

#include <QObject>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kBase = QString::fromLatin1(BuiltInTemplateSkeleton);

class SettingsXmlTest : public ::testing::Test {
protected:
    // gtest builds a new fixture for each test, so each test starts with an owner of its own.
    QObject owner;
};

TEST_F(SettingsXmlTest, AddedSettingMatchesItsGoldenText) {
    // The flag upper-cases the value: "abc" is stored as ABC here, while the next call passes
    // false and keeps its text. The name is upper-cased in both cases.
    QString xml = AddXmlSetting(kBase, "realWidth", "abc", true, &owner);
    xml = AddXmlSetting(xml, "Title", "标签 & \"x\"", false, &owner);
    EXPECT_EQ(xml,
              "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n"
              "<Root ver=\"1.0\" MakeType=\"Stand\" ID=\"8C2F5A1E6B4D4F7390A3E1C5D7B9F246\">\r\n"
              "  <REALWIDTH VALUE=\"ABC\"/>\r\n"
              "  <TITLE VALUE=\"标签 &amp; &quot;x&quot;\"/>\r\n"
              "</Root>\r\n");
    // Add always appends: the first child of a name is the one read.
    xml = AddXmlSetting(xml, "REALWIDTH", "2", false, &owner);
    EXPECT_EQ(GetXmlSetting(xml, "realwidth", &owner), "ABC");
    EXPECT_EQ(GetXmlSetting(xml, "Title", &owner), "标签 & \"x\"");
    EXPECT_EQ(GetXmlSetting(xml, "Missing", &owner), "");
}

TEST_F(SettingsXmlTest, SetChangesTheFirstChildOrAddsOne) {
    QString xml = SetXmlSetting(kBase, "PrintLeft", "5", false, &owner);
    // The key is matched without regard to case, so 7 replaces 5 in the same child. The element
    // closes itself, hence one setting puts its name in the text once.
    xml = SetXmlSetting(xml, "printleft", "7", false, &owner);
    xml = SetXmlSetting(xml, "DocType", "a", true, &owner);
    EXPECT_EQ(xml.count("PRINTLEFT"), 1);
    EXPECT_EQ(GetXmlSetting(xml, "PRINTLEFT", &owner), "7");
    EXPECT_EQ(GetXmlSetting(xml, "doctype", &owner), "A");
}

TEST_F(SettingsXmlTest, NoOwnerBadTextOrBadKeyChangesNothing) {
    // A is opened and not closed. It holds a readable VALUE, yet the lookup below has to give
    // empty text and not "1", as the whole text is refused.
    const QString bad = "<Root><A VALUE=\"1\"></Root>";
    for (const QString& text : {bad, QString(), QString("plain")}) {
        EXPECT_EQ(AddXmlSetting(text, "K", "v", false, &owner), text);
        EXPECT_EQ(SetXmlSetting(text, "K", "v", false, &owner), text);
        EXPECT_EQ(SetXmlSectionValue(text, "Root", "K", "v", "char", &owner), text);
        EXPECT_EQ(GetXmlSetting(text, "A", &owner), "");
    }
    // None of these can be an element name. The text comes back as it was, instead of with an
    // element that could not be parsed again.
    for (const QString& key : {QString(), QString("1st"), QString("two words"), QString("a<b")})
        EXPECT_EQ(SetXmlSetting(kBase, key, "v", false, &owner), kBase) << key.toStdString();
    // K is present in this text, so the empty answer for a null owner below comes from the owner
    // and not from a missing key.
    const QString xml = AddXmlSetting(kBase, "K", "v", false, &owner);
    EXPECT_EQ(AddXmlSetting(kBase, "K", "v", false, nullptr), kBase);
    EXPECT_EQ(SetXmlSetting(kBase, "K", "v", false, nullptr), kBase);
    EXPECT_EQ(GetXmlSetting(xml, "K", nullptr), "");
    EXPECT_EQ(GetXmlSetting("   ", "K", &owner), "");
    // The owner-before-flag forms give the same texts.
    EXPECT_EQ(AddXmlSetting(kBase, "K", "v", &owner, false), xml);
    EXPECT_EQ(SetXmlSetting(kBase, "K", "v", &owner, false), xml);
}

TEST_F(SettingsXmlTest, SectionValueChangesAPagePropertyThatThenLoads) {
    test_doubles::RegistryGuard guard;
    template_test::TestPage page;
    QString xml = BuildTemplateXml(page);
    // Without its Title node the page section has to get a new one below. The pattern also takes
    // the white space before the node, so the layout stays regular.
    xml.remove(QRegularExpression("\\s*<Title [^>]*>"));
    // Section and key are found in any case. The node keeps the spelling it was written with, and
    // the type is stored in upper case.
    QString changed = SetXmlSectionValue(xml, "teditpanels", "boUseDocDefaultPrint", "True", "enum", &owner);
    changed = SetXmlSectionValue(changed, "TEditPanels", "Base64DefaultPrint", "UA==", "char", &owner);
    changed = SetXmlSectionValue(changed, "TEditPanels", "title", "新", "CHAR", &owner);
    EXPECT_TRUE(changed.contains("<BoUseDocDefaultPrint VALUE=\"True\" TYPE=\"ENUM\"/>"));
    // A key the section lacks is appended under its upper-cased name.
    EXPECT_TRUE(changed.contains("<TITLE VALUE=\"新\" TYPE=\"CHAR\"/>\r\n  </TEditPanels>"));
    // A missing key is added, but a missing section is not: the text stays as it is.
    EXPECT_EQ(SetXmlSectionValue(xml, "NoSection", "Title", "x", "CHAR", &owner), xml);
    EXPECT_EQ(SetXmlSectionValue(xml, "TEditPanels", "Title", &owner, "x", "CHAR"),
              SetXmlSectionValue(xml, "TEditPanels", "Title", "x", "CHAR", &owner));

    template_test::TestPage loaded;
    template_test::LoadTestTemplate(changed, loaded);
    EXPECT_TRUE(loaded.useDefaultPrint);
    EXPECT_EQ(loaded.defaultPrint, "UA==");
    EXPECT_EQ(loaded.title, "新");  // the node's name differs in case from the property's
}

TEST_F(SettingsXmlTest, IndexedLookupsAnswerAsTheUnindexedOnes) {
    QString xml = kBase;
    for (int i = 0; i < 200; ++i)
        xml = AddXmlSetting(xml, QString("Key%1").arg(i), QString("v%1").arg(i), false, &owner);
    // A second KEY5 behind the first: the index must keep v5, as a plain lookup reads the first
    // child.
    xml = AddXmlSetting(xml, "key5", "second", false, &owner);
    // The comment is a child node too, so from here on a child's position is no longer its number
    // among the settings.
    xml.replace("<KEY7 ", "<!-- c --><KEY7 ");
    // Indexed after the last edit, because the index answers for exactly the text it was made
    // from.
    IndexXmlSettings(xml, &owner);
    for (const char* key : {"KEY0", "key1", "Key7", "KEY5", "KEY199", "KEY200", "none"})
        EXPECT_EQ(GetXmlSettingIndexed(xml, key, &owner), GetXmlSetting(xml, key, &owner)) << key;
    EXPECT_EQ(GetXmlSettingIndexed(xml, "key0", &owner), "v0");
    EXPECT_EQ(GetXmlSettingIndexed(xml, "KEY5", &owner), "v5");
    EXPECT_EQ(GetXmlSettingIndexed(xml, "key199", &owner), "v199");

    // Another text than the indexed one is answered from that text.
    const QString other = SetXmlSetting(xml, "KEY3", "changed", false, &owner);
    EXPECT_EQ(GetXmlSettingIndexed(other, "KEY3", &owner), "changed");
    EXPECT_EQ(GetXmlSettingIndexed(QString(xml), "KEY3", &owner), "v3");  // an equal copy is the same text

    // Indexing without an owner keeps the index; a text that is no XML leaves it empty.
    IndexXmlSettings(other, nullptr);
    EXPECT_EQ(GetXmlSettingIndexed(xml, "KEY3", &owner), "v3");
    IndexXmlSettings("<broken", &owner);
    EXPECT_EQ(GetXmlSettingIndexed("<broken", "KEY3", &owner), "");
    // The index was emptied by the broken text, so this answer has to come from the text itself.
    EXPECT_EQ(GetXmlSettingIndexed(xml, "KEY3", &owner), "v3");
}

TEST_F(SettingsXmlTest, KeptDocumentIsForgottenWithItsOwner) {
    const QString a = AddXmlSetting(kBase, "K", "a", false, &owner);
    auto second = std::make_unique<QObject>();
    EXPECT_EQ(GetXmlSetting(a, "K", second.get()), "a");
    // The owner dies right after a read made for it. The same text must still be readable for
    // another owner.
    second.reset();
    EXPECT_EQ(GetXmlSetting(a, "K", &owner), "a");
    // Releasing is not final: the next read for the same owner answers as before.
    ReleaseXmlSettingDocument(&owner);
    EXPECT_EQ(GetXmlSetting(a, "K", &owner), "a");
}

}  // namespace
