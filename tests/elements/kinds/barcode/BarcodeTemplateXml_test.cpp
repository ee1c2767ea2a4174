// A barcode element's properties through the template XML: the start and end strings
// decorate the printed text once, so saving, loading and saving again gives the same
// XML and the same text.
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/xml/TemplateXml.h"
#include "elements/xml/XmlDocument.h"

#include <gtest/gtest.h>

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

}  // namespace

TEST(BarcodeTemplateXml, StartAndEndStringsDecorateOnceAcrossSaveLoadSave) {
    QString saved;
    {
        // Gone before the load, as a closed template is: ids are unique among live elements.
        TKivo1dCode first;
        auto* design = dynamic_cast<TPBarCodeDesigned*>(first.DesignObject());
        ASSERT_NE(design, nullptr);
        design->SetStarStr(QStringLiteral("SN"));
        design->SetEndStr(QStringLiteral("-X"));
        design->SetBarCodeText(QStringLiteral("12345"));
        saved = SaveElement(first);
    }

    TKivo1dCode second;
    LoadElement(saved, second);
    auto* loaded = dynamic_cast<TPBarCodeDesigned*>(second.DesignObject());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->BarCodeText(), QStringLiteral("12345"));
    EXPECT_EQ(second.Text(), QStringLiteral("SN12345-X"));
    EXPECT_EQ(SaveElement(second).toStdString(), saved.toStdString());

    const QString again = SaveElement(second);
    second.SetControlId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    TKivo1dCode third;
    LoadElement(again, third);
    EXPECT_EQ(third.Text(), QStringLiteral("SN12345-X"));
}
