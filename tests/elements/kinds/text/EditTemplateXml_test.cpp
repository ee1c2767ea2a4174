// The text entries through the template XML: a page saved, loaded and saved again gives
// the same text, links included; values no entry can take load as the defaults and the
// rest of the template still loads.
#include "EditTestSupport.h"

#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QFile>

#include <functional>
#include <vector>

using namespace edit_test;

namespace {

using Elements = std::vector<std::unique_ptr<TPCostomEdit>>;

// The entry classes by node name.
const std::pair<const char*, std::function<TPCostomEdit*(QWidget*)>> kClasses[] = {
    {"TKIVOEdit", [](QWidget* p) -> TPCostomEdit* { return new TKIVOEdit(p); }},
    {"TKivoAreaEdit", [](QWidget* p) -> TPCostomEdit* { return new TKivoAreaEdit(p); }},
};

// As the program's pages load a template: page properties, every element created with
// its stored ID, then each element's properties.
Elements LoadPage(const QString& xml, template_test::TestPage& page, QWidget* parent) {
    Elements elements;
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        if (!node->IsElement() || node->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const auto& [name, make] : kClasses) {
            if (node->Name().compare(QLatin1String(name), Qt::CaseInsensitive) != 0) continue;
            elements.emplace_back(make(parent));
            ApplyControlIdOfNode(*node, *elements.back()->Design());
            nodes.push_back(node);
        }
    }
    for (const TXmlNode* node : nodes)
        if (auto* element = dynamic_cast<TPCostomEdit*>(FindElementById(ReadControlIdOfNode(*node))))
            ApplyPropertyNodes(*node, *element->Design(), false);
    return elements;
}

struct EditTemplateFixture : EditFixture {
    template_test::TestPage pageProps;
    void SetUp() override {
        EditFixture::SetUp();
        DesignerModeFlag = true;  // the designer saves its page
        pageProps.title = QStringLiteral("快递单");
    }
};

}  // namespace

TEST_F(EditTemplateFixture, PageSavesLoadsAndSavesTheSame) {
    QString saved;
    QString leaderId;
    {
        auto leader = std::make_unique<TKIVOEdit>(&page);
        auto follower = std::make_unique<TKivoAreaEdit>(&page);
        leaderId = leader->GetID();
        TPEditDesigned* d = leader->Design();
        d->SetTextStyle(3);
        d->SetFontName(QStringLiteral("宋体"));
        d->SetFontSize(12);
        d->SetFontBold(true);
        d->SetFontUnderLine(true);
        d->SetLeft(15);
        d->SetTop(25);
        d->SetWidth(180);
        d->SetHeight(24);
        d->SetFontExtStyle(900);
        d->SetExpr(QStringLiteral("[A]+1"));
        d->SetControlName(QStringLiteral("KIVOEdit1"));
        d->SetFontColor(clRed);
        d->SetMaxCharLen(20);
        d->SetBoOnlyFloat2(true);
        d->SetBoMinValue(true);
        d->SetMinValue(0.5);
        d->SetBoMaxValue(true);
        d->SetMaxValue(99.25);
        SetEnumProp(*d, "AutoWrapble", "True");
        SetEnumProp(*d, "EnWrapble", "True");
        SetOrdProp(*d, "LineSapce", 3);
        SetOrdProp(*d, "AutoWrapblePrintYOffSet", -4);
        SetOrdProp(*d, "SecLinePrintXOffSet", -10);
        SetEnumProp(*d, "ReadOnly", "True");
        SetEnumProp(*d, "TryNum", "True");
        SetEnumProp(*d, "BoPrint", "False");
        d->SetBoUpperCase(true);
        d->SetDbStoreFlag(5);
        SetStrProp(*d, "StarStr", "收:");
        SetStrProp(*d, "EndStr", "。");
        SetOrdProp(*d, "BindDirItemid", 7);
        SetEnumProp(*d, "ShowRightQuickConfig", "False");
        d->SetBakcGroundColor(clAqua);

        auto* a = dynamic_cast<TPAreaEditDesigned*>(follower->Design());
        ASSERT_NE(a, nullptr);
        a->SetDateLinkId(leaderId);
        a->SetShowRightBtn(false);
        a->SetControlName(QStringLiteral("KivoAreaEdit1"));
        ASSERT_TRUE(SetEnumProp(*a, "ShowParaName", "True"));
        ASSERT_TRUE(SetEnumProp(*a, "LetterId", "LI_ZT"));
        saved = BuildTemplateXml(pageProps);
    }  // gone before the load, as a closed template is

    EXPECT_TRUE(saved.contains(QStringLiteral("<TKIVOEdit TYPE=\"CLASS\">")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<DateLinkId VALUE=\"%1\" TYPE=\"CHAR\"/>").arg(leaderId)));
    EXPECT_TRUE(saved.contains(QStringLiteral("<MinValue VALUE=\"0.5\" TYPE=\"FLOAT\"/>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<LetterId VALUE=\"LI_ZT\" TYPE=\"ENUM\"/>")));

    template_test::TestPage loadedProps;
    Elements loaded = LoadPage(saved, loadedProps, &page);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(BuildTemplateXml(loadedProps).toStdString(), saved.toStdString());

    TPCostomEdit* leader = loaded[0].get();
    auto* follower = dynamic_cast<TKivoAreaEdit*>(loaded[1].get());
    ASSERT_NE(follower, nullptr);
    EXPECT_EQ(leader->GetID(), leaderId);
    EXPECT_EQ(follower->Link(), leader);
    EXPECT_EQ(leader->DisplayFormat(), dfDecimal);
    EXPECT_EQ(follower->LetterId(), TKIVOLETTERID::LI_ZT);
    EXPECT_FALSE(follower->ShowRightButton());
    leader->setText(QStringLiteral("朝阳区"));
    EXPECT_EQ(follower->text(), QStringLiteral("朝阳区"));
}

TEST_F(EditTemplateFixture, ValuesNoEntryCanTakeLoadAsDefaults) {
    const QString longText(100000, u'长');
    const QString xml = QStringLiteral(
                            "<?xml version=\"1.0\" encoding=\"gb2312\"?>"
                            "<Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">"
                            "<TKIVOEdit TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"11111111111111111111111111111111\" TYPE=\"CHAR\"/>"
                            "<Width VALUE=\"-50\" TYPE=\"NUM\"/><Height VALUE=\"-1\" TYPE=\"NUM\"/>"
                            "<Left VALUE=\"12\" TYPE=\"NUM\"/>"
                            "<FontSize VALUE=\"-3\" TYPE=\"NUM\"/><FontExtStyle VALUE=\"99999\" TYPE=\"NUM\"/>"
                            "<MaxCharLen VALUE=\"-7\" TYPE=\"NUM\"/><BoOnlyNum VALUE=\"Maybe\" TYPE=\"ENUM\"/>"
                            "<StarStr VALUE=\"%1\" TYPE=\"CHAR\"/><EndStr VALUE=\"尾\" TYPE=\"CHAR\"/>"
                            "<DateLinkId VALUE=\"FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF\" TYPE=\"CHAR\"/>"
                            "<MaxValue VALUE=\"abc\" TYPE=\"FLOAT\"/><KIVOEditLink VALUE=\"CLTwo\" TYPE=\"ENUM\"/>"
                            "</TKIVOEdit>"
                            "<TKivoAreaEdit TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"22222222222222222222222222222222\" TYPE=\"CHAR\"/>"
                            "<DateLinkId VALUE=\"22222222222222222222222222222222\" TYPE=\"CHAR\"/>"
                            "<LetterId VALUE=\"LI_Unknown\" TYPE=\"ENUM\"/><ShowTown VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "<Expr VALUE=\"%1\" TYPE=\"CHAR\"/><TryNum VALUE=\"True\" TYPE=\"ENUM\"/>"
                            "</TKivoAreaEdit>"
                            "<Title VALUE=\"坏模板\" TYPE=\"CHAR\"/>"
                            "</TEditPanels></Root>")
                            .arg(longText);
    template_test::TestPage props;
    Elements loaded = LoadPage(xml, props, &page);
    ASSERT_EQ(loaded.size(), 2u);
    EXPECT_EQ(props.title, QStringLiteral("坏模板"));

    TPCostomEdit* e = loaded[0].get();
    EXPECT_EQ(e->GetID(), QStringLiteral("11111111111111111111111111111111"));
    EXPECT_EQ(e->size(), QSize(121, 21));  // as made
    EXPECT_EQ(e->x(), 12);
    EXPECT_EQ(e->Design()->GetFontSize(), 9);
    EXPECT_EQ(e->Design()->GetFontExtStyle(), 0);
    EXPECT_EQ(e->MaxLength(), 0);
    EXPECT_EQ(e->DisplayFormat(), dfNone);
    EXPECT_EQ(e->StarStr(), QString());
    EXPECT_EQ(e->EndStr(), QStringLiteral("尾"));
    EXPECT_EQ(e->Design()->DateLinkId(), QString());
    EXPECT_EQ(e->Design()->MaxValue(), 0.0);

    auto* area = dynamic_cast<TKivoAreaEdit*>(loaded[1].get());
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->Design()->DateLinkId(), QString());  // not itself
    EXPECT_TRUE(area->Subscribers().isEmpty());
    EXPECT_EQ(area->LetterId(), TKIVOLETTERID::LI_Common);
    EXPECT_TRUE(area->ShowTown());
    EXPECT_TRUE(area->TryNum());
    EXPECT_EQ(area->Design()->Expr(), QString());
    area->setText(QStringLiteral("no loop"));

    // What loaded saves as a template that loads again.
    const QString again = BuildTemplateXml(props);
    EXPECT_FALSE(again.contains(longText));
    loaded.clear();
    template_test::TestPage reloadedProps;
    Elements reloaded = LoadPage(again, reloadedProps, &page);
    EXPECT_EQ(reloaded.size(), 2u);
    EXPECT_EQ(BuildTemplateXml(reloadedProps).toStdString(), again.toStdString());
}

TEST_F(EditTemplateFixture, FuzzSeedWithBadValuesLoadsAndPrints) {
    QFile file(QStringLiteral(KIVO_SOURCE_DIR "/fuzz/corpus/templatexml/edit_bad_values.xml"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    template_test::TestPage props;
    Elements loaded = LoadPage(AnsiDecode(file.readAll()), props, &page);
    ASSERT_EQ(loaded.size(), 4u);
    EXPECT_EQ(props.title, QStringLiteral("坏模板"));
    TPCostomEdit* first = loaded[0].get();
    EXPECT_EQ(first->geometry(), QRect(0, 0, 121, 21));
    EXPECT_EQ(first->objectName(), QString());
    EXPECT_EQ(first->EndStr(), QStringLiteral("尾"));
    EXPECT_EQ(first->Design()->DateLinkId(), QString());

    // The last two follow each other: a change passes once round.
    TPCostomEdit* a = loaded[2].get();
    TPCostomEdit* b = loaded[3].get();
    ASSERT_EQ(a->Link(), b);
    ASSERT_EQ(b->Link(), a);
    a->setText(QStringLiteral("12号"));
    EXPECT_EQ(b->text(), QStringLiteral("12"));
    EXPECT_EQ(a->text(), QStringLiteral("12号"));

    // Extreme spacing and offsets print without overflow.
    first->SetAutoWrapble(true);
    first->setText(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    const int count = Count(first);
    EXPECT_EQ(count, 2);  // the offset lets the second line run as wide as it likes
    for (int i = 0; i < count; ++i) EXPECT_NE(Item(first, i), nullptr) << i;
}
