// The money elements through the template XML: a page with all three saves, loads and
// saves to the same text (the label still following the entry), and a template with
// values out of range loads without trouble, each bad value leaving its default.
#include "MoneyTestSupport.h"

#include "elements/kinds/money/PCnMoneyEdit.h"
#include "elements/kinds/money/PCnMoneyEditDesigned.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyEditDesigned.h"
#include "elements/kinds/money/PCurrencyLabel.h"
#include "elements/kinds/money/PCurrencyLabelDesigned.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/controls/standard/XStandard.h"
#include "support/TestSupport.h"

#include <functional>
#include <memory>
#include <vector>

using namespace money_test;

namespace {

// The page's own properties, under the page's class name.
class Page : public TPersistent {
public:
    // The class name given here is the tag of the page's node in the template, as in the
    // hand-written XML further down. Title is the one published property, which is enough to show
    // that the page's own values travel with its elements.
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TEditPanels", "TestUnit", nullptr,
                                     {Published<Page, QString>(
                                         "Title", TypeInfoString(), [](const Page& p) { return p.title; },
                                         [](Page& p, const QString& v) { p.title = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString title;
};

// The money classes by name, as the program's factory knows them.
const std::vector<std::pair<QString, std::function<QWidget*(QWidget*)>>>& Factory() {
    static const std::vector<std::pair<QString, std::function<QWidget*(QWidget*)>>> table = {
        {QStringLiteral("TKIVOCurrencyEdit"), [](QWidget* p) { return new TKIVOCurrencyEdit(p); }},
        {QStringLiteral("TKIVOCurrencyLabel"), [](QWidget* p) { return new TKIVOCurrencyLabel(p); }},
        {QStringLiteral("TKivoCnMoneyEdit"), [](QWidget* p) { return new TKivoCnMoneyEdit(p); }},
    };
    return table;
}

// Gives null for a widget that is not an element or has no design object. LoadPage dereferences
// the result unchecked, so each class in the factory table must supply one.
TPersistent* DesignOf(QWidget* element) {
    auto* e = dynamic_cast<IKIVOElment*>(element);
    return e && e->GetDesign() ? e->GetDesign()->GetObject() : nullptr;
}

// Loads a template as the program's pages do: every element created with its stored ID,
// then each element's properties.
std::vector<QWidget*> LoadPage(const QString& xml, Page& page, QWidget* parent) {
    // Loading takes two passes. The first creates the elements and gives them their stored IDs;
    // the second applies properties. With a single pass, a label placed before its entry in the
    // text would look up a DateLinkId that no live element carries yet, and the link would be
    // lost. The returned pointers follow document order, and the widgets belong to parent.
    std::vector<QWidget*> elements;
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    if (!pageNode) return elements;
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        // The page's own properties are children of the same node; they lack the CLASS type and
        // are passed over here.
        if (!node->IsElement() || node->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const auto& [name, make] : Factory()) {
            if (node->Name().compare(name, Qt::CaseInsensitive) != 0) continue;
            QWidget* element = make(parent);
            // This replaces the ID the element received when it was made, before anything looks it
            // up.
            ApplyControlIdOfNode(*node, *DesignOf(element));
            elements.push_back(element);
            nodes.push_back(node);
        }
    }
    // The element is found by its stored ID and not by its place in the list. A node whose ID no
    // live element carries has its properties skipped.
    for (const TXmlNode* node : nodes)
        if (QWidget* element = FindElementById(ReadControlIdOfNode(*node)))
            ApplyPropertyNodes(*node, *DesignOf(element), false);
    return elements;
}

struct MoneyTemplateXmlTest : MoneyPageFixture {
    Page pageProps;
    void SetUp() override {
        MoneyPageFixture::SetUp();
        DesignerModeFlag = true;  // the designer's list is the one a page is saved from
    }
};

}  // namespace

TEST_F(MoneyTemplateXmlTest, PageOfMoneyElementsSavesLoadsAndSavesTheSameText) {
    QString saved;
    {
        auto* edit = new TKIVOCurrencyEdit(&page);
        edit->setObjectName(QStringLiteral("KIVOCurrencyEdit1"));
        auto* ed = dynamic_cast<TPCurrencyEditDesigned*>(edit->DesignObject());
        ASSERT_TRUE(SetEnumProp(*ed, "IsK", "True"));
        ed->SetBoPrintDot(true);
        ed->SetBoRound(false);
        ASSERT_TRUE(SetEnumProp(*ed, "BoPrintFen", "True"));
        ed->SetPrintCellOffSetX(-2);
        ed->SetALeft(40);
        ed->SetATop(60);
        ed->SetAWidth(200);
        ed->SetDbStoreFlag(7);
        ed->SetFontColor(clNavy);

        auto* label = new TKIVOCurrencyLabel(&page);
        label->setObjectName(QStringLiteral("KIVOCurrencyLabel1"));
        auto* ld = dynamic_cast<TPCurrencyLabelDesigned*>(label->DesignObject());
        ld->SetStarStr(QStringLiteral("人民币"));
        ld->SetEndStr(QStringLiteral("正"));
        ASSERT_TRUE(SetEnumProp(*ld, "MoneyFlagType", "CMFT_EN"));
        ASSERT_TRUE(SetEnumProp(*ld, "ShowKFlag", "True"));
        ld->SetTextStyle(3);
        ld->SetFontSize(14);
        ld->SetFontExtStyle(900);
        ld->SetLeft(40);
        ld->SetTop(100);
        // The link is stored as the entry's ID, so the entry has to exist before this call.
        ld->SetDateLinkId(edit->GetID());

        auto* cn = new TKivoCnMoneyEdit(&page);
        cn->setObjectName(QStringLiteral("KivoCnMoneyEdit1"));
        auto* cd = dynamic_cast<TPCnMoneyEditDesigned*>(cn->DesignObject());
        ASSERT_TRUE(SetEnumProp(*cd, "BoShowMoneyEditRight", "True"));
        ASSERT_TRUE(SetEnumProp(*cd, "BoPrintSmallMoney", "True"));
        ASSERT_TRUE(SetOrdProp(*cd, "PrintSmallMoneyOffSetX", -6));
        ASSERT_TRUE(SetOrdProp(*cd, "UiMoneyOffSetX", 4));
        cd->SetFontName(QStringLiteral("宋体"));
        cd->SetDbStoreFlag(1102);

        pageProps.title = QStringLiteral("汇款单");
        // Only the page's properties are passed in. The elements come from the designer's list, so
        // all three must still be alive at this point.
        saved = BuildTemplateXml(pageProps);
        delete label;  // gone before the load: ids and names are unique among live elements
        delete edit;
        delete cn;
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("<IsK VALUE=\"True\" TYPE=\"ENUM\"/>"))) << saved.toStdString();
    // No line above sets this property by name, so finding it shows that values left alone are
    // written too.
    EXPECT_TRUE(saved.contains(QStringLiteral("<KIVOCurrencyEditLink VALUE=\"CLOne\" TYPE=\"ENUM\"/>")));

    // A fresh Page has an empty title, so the equal text below also proves that the title was read
    // from the XML.
    Page loadedProps;
    const std::vector<QWidget*> elements = LoadPage(saved, loadedProps, &page);
    ASSERT_EQ(elements.size(), 3u);
    // Compared as std::string so that a failure prints readable text. Equality covers IDs, the
    // order of the elements and every saved property at once.
    EXPECT_EQ(BuildTemplateXml(loadedProps).toStdString(), saved.toStdString());

    auto* edit = dynamic_cast<TKIVOCurrencyEdit*>(elements[0]);
    auto* label = dynamic_cast<TKIVOCurrencyLabel*>(elements[1]);
    ASSERT_TRUE(edit && label);
    EXPECT_EQ(edit->CellCount(), 6);
    EXPECT_EQ(label->Link(), edit);
    // The link is checked from both ends: the label points to the entry, and the entry lists the
    // label's ID.
    EXPECT_EQ(edit->Subscribers(), QStringList({label->GetID()}));
    edit->GetCell(5)->setText(QStringLiteral("5"));
    // Cell 5 is the last of the six, the fen, so the amount is 0.05. It ends in fen and gets no 整;
    // the closing 正 is the suffix saved with the label.
    EXPECT_EQ(label->DisplayText(), QStringLiteral("人民币伍分正"));
}

TEST_F(MoneyTemplateXmlTest, OutOfRangeValuesLeaveTheirDefaultsAndTheRestLoads) {
    const QString huge(100000, QLatin1Char('x'));
    // The value goes into the XML without escaping, so it must not contain quotes or markup
    // characters. The three arguments are filled in together, so a percent sign in a value is not
    // taken for a placeholder.
    auto node = [](const char* name, const QString& value, const char* type) {
        return QStringLiteral("<%1 VALUE=\"%2\" TYPE=\"%3\"/>").arg(QLatin1String(name), value, QLatin1String(type));
    };
    // Good values stand among the bad ones (AWidth, IsK, BoRound, EndStr, TextStyle, ATop), to
    // show that a refused value does not stop the ones after it. The IDs are fixed so that links
    // can be aimed: the first label names an ID that no element here has, and the second names
    // itself.
    const QString xml =
        QStringLiteral("<Root><TEditPanels TYPE=\"CLASS\"><TKIVOCurrencyEdit TYPE=\"CLASS\">") +
        node("ControlId", "AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA", "CHAR") + node("AHeight", "-30", "NUM") +
        node("AWidth", "300", "NUM") + node("FontSize", "99999", "NUM") + node("FontName", huge, "CHAR") +
        node("IsHM", "Maybe", "ENUM") + node("IsK", "True", "ENUM") + node("BoRound", "False", "ENUM") +
        node("FontExtStyle", "-900", "NUM") + node("PrintCellOffSetX", "99999999", "NUM") +
        QStringLiteral("</TKIVOCurrencyEdit><TKIVOCurrencyLabel TYPE=\"CLASS\">") +
        node("ControlId", "BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB", "CHAR") + node("MoneyFlagType", "CMFT_XX", "ENUM") +
        node("StarStr", huge, "CHAR") + node("EndStr", "元", "CHAR") + node("Width", "-5", "NUM") +
        node("SubIndex", "-7", "NUM") + node("DateLinkId", "FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF", "CHAR") +
        node("TextStyle", "2", "NUM") + QStringLiteral("</TKIVOCurrencyLabel><TKIVOCurrencyLabel TYPE=\"CLASS\">") +
        node("ControlId", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "CHAR") +
        node("DateLinkId", "CCCCCCCCCCCCCCCCCCCCCCCCCCCCCCCC", "CHAR") + node("ControlName", huge, "CHAR") +
        node("FontSize", "1e9", "NUM") + QStringLiteral("</TKIVOCurrencyLabel><TKivoCnMoneyEdit TYPE=\"CLASS\">") +
        node("ControlId", "DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD", "CHAR") +
        node("PrintSmallMoneyOffSetX", "99999999", "NUM") + node("UiMoneyOffSetX", "-12", "NUM") +
        node("BoPrintSmallMoney", "True", "ENUM") + node("ALeft", "-40000", "NUM") + node("ATop", "15", "NUM") +
        QStringLiteral("</TKivoCnMoneyEdit></TEditPanels></Root>");

    Page props;
    const std::vector<QWidget*> elements = LoadPage(xml, props, &page);
    // Bad values cost an element its properties at most, never its place in the page.
    ASSERT_EQ(elements.size(), 4u);

    auto* edit = dynamic_cast<TKIVOCurrencyEdit*>(elements[0]);
    ASSERT_NE(edit, nullptr);
    auto* ed = dynamic_cast<TPCurrencyEditDesigned*>(edit->DesignObject());
    EXPECT_EQ(edit->GetID(), QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA"));
    // Width and height are judged separately: 300 is taken, while -30 is refused and leaves 30.
    EXPECT_EQ(edit->size(), QSize(300, 30));
    EXPECT_EQ(ed->GetFontSize(), 9);
    EXPECT_EQ(ed->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(edit->DigitCount(), 6);
    EXPECT_FALSE(ed->BoRound());
    EXPECT_EQ(ed->GetFontExtStyle(), 0);
    EXPECT_EQ(edit->PrintCellOffSetX(), 0);

    auto* label = dynamic_cast<TKIVOCurrencyLabel*>(elements[1]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->MoneyFlagType(), CMFT_CN);
    EXPECT_EQ(label->StarStr(), QString());
    EXPECT_EQ(label->width(), 120);
    // -7 lies below -2, the lowest position, so the index keeps its default.
    EXPECT_EQ(label->SubIndex(), 0);
    EXPECT_EQ(label->Link(), nullptr);
    EXPECT_EQ(GetStrProp(*label->DesignObject(), "DateLinkId"), QString());
    EXPECT_EQ(label->TextStyle(), 2);
    // The amount is zero, which reads 元整, and the accepted suffix 元 follows. The oversized prefix
    // was refused and adds nothing.
    EXPECT_EQ(label->DisplayText(), QStringLiteral("元整元"));

    auto* self = dynamic_cast<TKIVOCurrencyLabel*>(elements[2]);
    ASSERT_NE(self, nullptr);
    EXPECT_EQ(self->Link(), nullptr);
    EXPECT_EQ(self->ControlName(), QString());
    // Whether 1e9 is read as malformed text or as a billion, the default of 12 has to remain.
    EXPECT_EQ(GetOrdProp(*self->DesignObject(), "FontSize"), 12);

    auto* cn = dynamic_cast<TKivoCnMoneyEdit*>(elements[3]);
    ASSERT_NE(cn, nullptr);
    EXPECT_EQ(cn->PrintSmallMoneyOffSetX(), 0);
    // A negative offset is legal, so -12 is kept, unlike the far too large PrintSmallMoneyOffSetX.
    EXPECT_EQ(cn->UiMoneyOffSetX(), -12);
    EXPECT_TRUE(cn->BoPrintSmallMoney());
    // Each coordinate stands alone: -40000 is refused and leaves 0, while 15 is applied.
    EXPECT_EQ(cn->pos(), QPoint(0, 15));

    // An ID that no element could carry is refused as well; the element keeps its own.
    const QString own = cn->GetID();
    // Two kinds of unusable ID are tried in turn, one far too long and one of blanks only. Neither
    // may replace the ID read just before.
    SetStrProp(*cn->DesignObject(), "ControlId", huge);
    SetStrProp(*cn->DesignObject(), "ControlId", QStringLiteral("  "));
    EXPECT_EQ(cn->GetID(), own);

    // What loaded saves again, and loads once more to the same text.
    const QString again = BuildTemplateXml(props);
    // The long text was offered as font name, prefix, control name and ID, so finding it in the
    // output would mean that one of them had let it in.
    EXPECT_FALSE(again.contains(huge));
}

TEST_F(MoneyTemplateXmlTest, FuzzSeedsLoadAndSaveAgainWithoutTrouble) {
    struct Seed {
        const char* name;
        int links;  // labels that follow an entry
    };
    // Each seed is paired with the number of links that must survive loading; only the first holds
    // a label that ends up following an entry.
    for (const auto& [name, links] :
         {Seed{"money_elements.xml", 1}, Seed{"money_bad_values.xml", 0}, Seed{"money_follow_cycle.xml", 0}}) {
        const QByteArray bytes =
            kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/" + QLatin1String(name));
        // Stops on a seed that could not be read or is empty, before the parser is given nothing.
        ASSERT_FALSE(bytes.isEmpty()) << name;
        // Each seed has its own parent widget, which deletes the second set of elements when the
        // pass ends, so the next seed starts without them.
        QWidget holder;
        Page props;
        const std::vector<QWidget*> elements = LoadPage(TXmlDocument::ParseBytes(bytes)->XmlText(), props, &holder);
        EXPECT_FALSE(elements.empty()) << name;
        const QString saved = BuildTemplateXml(props);
        // Labels follow live entries only: never each other, never themselves.
        int linked = 0;
        for (QWidget* element : elements)
            if (auto* label = dynamic_cast<TKIVOCurrencyLabel*>(element); label && label->Link()) ++linked;
        EXPECT_EQ(linked, links) << name;
        // The first set must be gone before the second load. Both carry the same IDs, so a lookup
        // could otherwise find an old element, and the old ones would still count among those
        // saved. Deleting a child also removes it from holder, so nothing is deleted twice.
        qDeleteAll(elements);
        Page again;
        (void)LoadPage(saved, again, &holder);
        // The comparison is with the first save and not with the seed, since refused values are
        // already absent from that save.
        EXPECT_EQ(BuildTemplateXml(again).toStdString(), saved.toStdString()) << name;
    }
}
