// The designer window's settings text: built from its edits, unit buttons and fields and
// from the bindings of its visible elements, handed to the settings callback on save,
// and stable enough that closing after a save asks nothing.
#include "designer/settings/DesignBindings.h"
#include "designer/settings/DesignSettingsXml.h"
#include "designer/window/FrmDesign.h"

#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/reflection/ClassInfo.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <memory>

namespace {

const QString kEditId = QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB");
const QString kLabelId = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA");

QString Node(const char* cls, const QString& id, int top) {
    return QStringLiteral(
               "<%1 TYPE=\"CLASS\"><ControlId VALUE=\"%2\" TYPE=\"CHAR\"/><Left VALUE=\"20\" TYPE=\"NUM\"/>"
               "<Top VALUE=\"%3\" TYPE=\"NUM\"/><Width VALUE=\"100\" TYPE=\"NUM\"/>"
               "<Height VALUE=\"30\" TYPE=\"NUM\"/></%1>")
        .arg(QString::fromLatin1(cls), id)
        .arg(top);
}

QString PageXml() {
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">") +
           Node("TKIVOLabel", kLabelId, 20) + Node("TKIVOEdit", kEditId, 100) +
           QStringLiteral("<DBID VALUE=\"0123456789ABCDEF0123456789ABCDEF\" TYPE=\"CHAR\"/></TEditPanels></Root>");
}

IKIVODataBind* BindOf(const QString& id) {
    auto* element = dynamic_cast<IKIVOElment*>(FindElementById(id));
    IKIVODesign* design = element ? element->GetDesign() : nullptr;
    return design ? queryFace<IKIVODataBind>(design->GetObject()) : nullptr;
}

class DesignerSettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesignElementList().Clear();
        DesignerModeFlag = true;
        form = std::make_unique<TFrmDesign>();
        ASSERT_NE(form->OpenTemplate(PageXml()), nullptr);
    }
    void TearDown() override {
        form.reset();
        DesignerModeFlag = false;
        DesignElementList().Clear();
    }
    QString Setting(const QString& xml, const QString& key) { return GetXmlSetting(xml, key, &owner); }

    TScopedRecordingMessageBoxes boxes;
    QObject owner;
    std::unique_ptr<TFrmDesign> form;
};

TEST_F(DesignerSettingsTest, TheValuesComeFromTheControlsAndFields) {
    // A new window: physical size 1 by 1, no offsets, pixels, no template type.
    TDesignSettingsValues v = form->SettingsValues();
    EXPECT_EQ(v.RealWidth, "1");
    EXPECT_EQ(v.RealHeight, "1");
    EXPECT_EQ(v.PrintLeft, "0");
    EXPECT_EQ(v.PrintTop, "0");
    EXPECT_EQ(v.DocType, -1);
    EXPECT_FALSE(v.OffsetsInMm);
    EXPECT_FALSE(form->CB_ModelTypeList->isVisibleTo(form.get()));

    form->XEdit1->setText("100");
    form->XEdit2->setText("150");
    form->XEdit3->setText("-4");
    form->XEdit4->setText("6");
    form->OffSetRd2->setChecked(true);
    form->BoUserPrintSetting = true;
    form->PrintXCount = 2;
    form->PrintXWidth = 50;
    form->PrintYCount = 3;
    form->PrintYWidth = 45;
    form->ExprText = "x;";
    form->SetExprEnabled(true);
    form->MergeOptionTexts[0] = "收件人";
    form->PrintPaperWidth = 210.5;
    v = form->SettingsValues();
    EXPECT_EQ(v.RealWidth, "100");
    EXPECT_EQ(v.PrintLeft, "-4");
    EXPECT_TRUE(v.OffsetsInMm);
    EXPECT_EQ(v.Layout, (TPrintLayoutSettings{true, 2, 50, 3, 45}));
    EXPECT_TRUE(v.ExprEnabled);
    EXPECT_EQ(v.MergeOptions[0], "收件人");
    EXPECT_DOUBLE_EQ(v.PrintPaperWidth, 210.5);
    // Only the edit can be bound; the label has no binding face.
    ASSERT_EQ(v.Bindings.size(), 1u);
    EXPECT_EQ(v.Bindings[0].ElementId, kEditId);
}

TEST_F(DesignerSettingsTest, ABoundElementsKeysGoWhenItIsDeleted) {
    IKIVODataBind* bind = BindOf(kEditId);
    ASSERT_NE(bind, nullptr);
    bind->SetBindKind(1);
    bind->SetBindSource("dir-7");
    bind->SetBindField("title");
    form->UseSettingsFromControls();
    const QString key = QStringLiteral("KIVODataBind_") + kEditId;
    QString xml = form->BuildSettingsXml();
    EXPECT_EQ(Setting(xml, key + "DataBindType"), "1");
    EXPECT_EQ(Setting(xml, key + "DataBindName"), "DIR-7");
    EXPECT_EQ(Setting(xml, key + "DataBindHelpName"), "TITLE");

    FindElementById(kEditId)->setVisible(false);  // what 删除组件 does
    EXPECT_TRUE(CollectDesignBindings().empty());
    xml = form->BuildSettingsXml();
    EXPECT_FALSE(xml.contains(key.toUpper()));
    EXPECT_EQ(Setting(xml, "REALWIDTH"), "1");
}

TEST_F(DesignerSettingsTest, SaveHandsTheBuiltTextOverAndAnUnchangedCloseAsksNothing) {
    QString handed;
    form->OnSaveSettings = [&](const QString& text, const QString& id, bool flag) {
        EXPECT_EQ(id, "0123456789ABCDEF0123456789ABCDEF");
        EXPECT_FALSE(flag);
        handed = text;
        return TDesignSaveResult{};
    };
    form->UseSettingsFromControls();
    form->XEdit1->setText("80");
    EXPECT_TRUE(form->HasUnsavedChanges());
    ASSERT_TRUE(form->SaveTemplate());
    EXPECT_EQ(Setting(handed, "REALWIDTH"), "80");
    EXPECT_EQ(Setting(handed, "PrintPaperWidth"), "80");
    EXPECT_EQ(form->SavedSettingsXml, handed);
    EXPECT_FALSE(form->HasUnsavedChanges());

    // A callback that has shown its failure itself: no second box, nothing marked saved.
    form->OffSetRd2->setChecked(true);
    form->OnSaveSettings = [](const QString&, const QString&, bool) { return TDesignSaveResult{false, {}}; };
    EXPECT_FALSE(form->SaveTemplate());
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_EQ(form->SavedSettingsXml, handed);
    EXPECT_TRUE(form->HasUnsavedChanges());
}

}  // namespace
