// A barcode element's properties through the template XML: BarCodeText is stored with
// its start and end strings and ahead of them; loading takes them off once, whatever
// order the template holds the properties in, so saving, loading and saving again gives
// the same XML and the same text.
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/xml/TemplateXml.h"
#include "elements/xml/XmlDocument.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QString SaveElement(TKivo1dCode& element) {
    TXmlDocument doc;
    doc.SetDeclaration(QStringLiteral("1.0"), QStringLiteral("gb2312"));
    TXmlNode* node = doc.Top().AppendElement(QStringLiteral("TKivo1dCode"));
    WritePropertyNodes(*element.DesignObject(), *node);
    return doc.XmlText();
}

void LoadElement(const QString& xml, TKivo1dCode& element) {
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    ASSERT_TRUE(doc);
    ASSERT_TRUE(doc->DocumentElement());
    // As the page loader does: the element keeps the node's control id.
    ApplyControlIdOfNode(*doc->DocumentElement(), *element.DesignObject());
    ApplyPropertyNodes(*doc->DocumentElement(), *element.DesignObject(), true);
}

TPBarCodeDesigned* DesignOf(TKivo1dCode& element) { return dynamic_cast<TPBarCodeDesigned*>(element.DesignObject()); }

QString Node(const char* name, const char* value, const char* type = "CHAR") {
    return QStringLiteral("<%1 VALUE=\"%2\" TYPE=\"%3\"/>").arg(name, value, type);
}

}  // namespace

TEST(BarcodeTemplateXml, TextIsStoredWithItsStringsAndLoadsOnce) {
    QString saved;
    {
        // Gone before the load, as a closed template is: ids are unique among live elements.
        TKivo1dCode first;
        TPBarCodeDesigned* design = DesignOf(first);
        ASSERT_NE(design, nullptr);
        design->SetBarCode1DType(bcCode128B);
        design->SetStarStr(QStringLiteral("SN"));
        design->SetEndStr(QStringLiteral("-X"));
        design->SetBarCodeText(QStringLiteral("12345"));
        saved = SaveElement(first);
    }
    const qsizetype text = saved.indexOf(QStringLiteral("<BarCodeText VALUE=\"SN12345-X\" TYPE=\"CHAR\"/>"));
    EXPECT_GE(text, 0) << saved.toStdString();
    EXPECT_LT(text, saved.indexOf(QStringLiteral("<StarStr VALUE=\"SN\"")));
    EXPECT_LT(text, saved.indexOf(QStringLiteral("<EndStr VALUE=\"-X\"")));

    TKivo1dCode second;
    LoadElement(saved, second);
    EXPECT_EQ(second.Text(), QStringLiteral("SN12345-X"));
    EXPECT_EQ(second.RawText(), QStringLiteral("12345"));
    const QString again = SaveElement(second);
    EXPECT_EQ(again.toStdString(), saved.toStdString());

    second.SetControlId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    TKivo1dCode third;
    LoadElement(again, third);
    EXPECT_EQ(third.Text(), QStringLiteral("SN12345-X"));
    // After the load the strings are the element's own again: a new one is added.
    DesignOf(third)->SetStarStr(QStringLiteral("1"));
    EXPECT_EQ(third.Text(), QStringLiteral("112345-X"));
}

TEST(BarcodeTemplateXml, PropertyOrderOfTheFileDoesNotMatter) {
    const QString text = Node("BarCodeText", "SN12345-X");
    const QString start = Node("StarStr", "SN");
    const QString end = Node("EndStr", "-X");
    const QString type = Node("BarCode1DType", "6", "NUM");
    const QString orders[] = {text + start + end, start + end + text, start + text + end,
                              end + text + start, end + start + text, text + end + start};
    for (const QString& order : orders) {
        TKivo1dCode element;
        LoadElement(QStringLiteral("<TKivo1dCode TYPE=\"CLASS\">") + type + order + QStringLiteral("</TKivo1dCode>"),
                    element);
        EXPECT_EQ(element.Text(), QStringLiteral("SN12345-X")) << order.toStdString();
        EXPECT_EQ(element.RawText(), QStringLiteral("12345")) << order.toStdString();
    }
}

TEST(BarcodeTemplateXml, CheckDigitFollowsFromTheSettingsNotFromTheFile) {
    QString saved;
    {
        TKivo1dCode first;
        DesignOf(first)->SetBarCode1DCheckSum(true);
        DesignOf(first)->SetBarCodeText(QStringLiteral("690123456789"));
        ASSERT_EQ(first.Text(), QStringLiteral("6901234567892"));
        saved = SaveElement(first);
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("<BarCodeText VALUE=\"690123456789\""))) << saved.toStdString();
    TKivo1dCode loaded;
    LoadElement(saved, loaded);
    EXPECT_EQ(loaded.Text(), QStringLiteral("6901234567892"));
    EXPECT_EQ(SaveElement(loaded).toStdString(), saved.toStdString());
}
