// The product serial as an element: its defaults, faces and property tables, the
// segment face the designer uses, the elements that follow it (a barcode, a text
// entry), and its trip through the template XML.
#include "SerialTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/kinds/serial/OpSerial.h"
#include "elements/kinds/serial/OpSerialDesigned.h"
#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"
#include "elements/kinds/serial/goods/GoodsSN.h"
#include "elements/kinds/serial/goods/GoodsSNDesigned.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"

#include <functional>
#include <vector>

using namespace serial_test;

namespace {

// Names come out in table order, which the checks on the tail and on the position of ReadOnly
// depend on.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

struct ElementFixture : DbFixture {
    TProductSerial* serial = nullptr;
    TProductSerialDesigned* design = nullptr;
    void SetUp() override {
        DbFixture::SetUp();
        serial = new TProductSerial(&page);
        // Fetched through the element's typed accessor, so no cast or null check is needed here.
        // The pointer belongs to serial and is no longer usable once a test deletes it.
        design = serial->SerialDesign();
    }
};

}  // namespace

TEST_F(ElementFixture, NewSerialHasItsDefaultsAndFaces) {
    EXPECT_TRUE(serial->ReadOnly());
    EXPECT_FALSE(serial->BoPrint());
    EXPECT_EQ(serial->Color(), clInfoBk);
    EXPECT_EQ(serial->text(), QString());
    EXPECT_EQ(serial->GetID().size(), 32);
    EXPECT_EQ(ElementClassName(serial), QStringLiteral("TProductSerial"));
    EXPECT_EQ(serial->GetDesign()->GetObject(), design);
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::ProductSerial));
    EXPECT_EQ(design->GetLinkObject(), design);  // it can be followed
    // A consequence of BoPrint being off by default; the end of this test turns it on and gets one
    // item.
    EXPECT_EQ(serial->GetPrintData()->GetCount(), 0);

    serial->setObjectName(QStringLiteral("ProductSerial2"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("产品流水号2"));
    // Without a name of its own the serial is displayed under its help text. The name set below
    // takes over.
    EXPECT_EQ(design->DisplayName(), QStringLiteral("产品流水号2"));
    design->SetSerialName(QStringLiteral("箱号"));
    EXPECT_EQ(design->DisplayName(), QStringLiteral("箱号"));

    const QStringList designProps = PropertyNames(TProductSerialDesigned::StaticClassType());
    // Only the tail of the table is compared, so properties listed earlier can change without
    // touching this check.
    EXPECT_EQ(designProps.mid(designProps.size() - 3),
              QStringList({"BakcGroundColor", "ProductSerialSetting", "SerialName"}));
    // ReadOnly must sit at the same position as in the table of TPEditDesigned: a property
    // declared again keeps its place in the table and does not move to the end.
    EXPECT_EQ(designProps.indexOf("ReadOnly"), PropertyNames(TPEditDesigned::StaticClassType()).indexOf("ReadOnly"));
    const QStringList controlProps = PropertyNames(TProductSerial::StaticClassType());
    EXPECT_EQ(controlProps.mid(controlProps.size() - 2), QStringList({"PrevText", "DoOnValueChange"}));
    // The event is listed in the table, but as an entry that can only be read.
    EXPECT_FALSE(GetPropInfo(*serial, "DoOnValueChange")->IsWritable());

    // With BoPrint on it prints its number like a text entry.
    SetCounter(0, 7);
    design->SetSegmentCount(1);
    design->SetSegment(CounterSegment(0, 3), 0);
    // The number is composed here, from counter 0 at 7 in width 3. Setting segments alone is not
    // shown to give a text, so the build comes before the item is read.
    design->BuildValue();
    serial->SetBoPrint(true);
    ASSERT_EQ(serial->GetPrintData()->GetCount(), 1);
    EXPECT_EQ(GetPrintItemText(*serial->GetPrintData()->GetPrintItem(0)), QStringLiteral("007"));
}

TEST_F(ElementFixture, TheDesignerEditsSegmentsThroughItsFace) {
    // The face is a second way into the same design object, so what is written through face can be
    // read back through design.
    IKIVOSerialDesign* face = queryFace<IKIVOSerialDesign>(serial->GetDesign());
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->GetSegmentCount(), 0);
    EXPECT_EQ(design->ProductSerialSetting(), QString());
    face->SetSegmentCount(3);
    // Segment i gets counter i and width i + 2. Each segment is thus different, and segment 2 is
    // recognised below as counter 2 with width 4.
    for (int i = 0; i < 3; ++i) face->SetSegment(CounterSegment(i, i + 2), i);
    face->SetSegment(CounterSegment(9, 9), 3);  // outside: nothing
    // Growing from 3 to 5 keeps the existing segments and fills the new places with default ones.
    face->SetSegmentCount(5);
    // Starts as a segment that is stored nowhere, so a GetSegment that left its argument alone
    // would be noticed.
    TSerialSegment s = CounterSegment(7, 7);
    face->GetSegment(2, s);
    EXPECT_EQ(s, CounterSegment(2, 4));
    face->GetSegment(4, s);
    EXPECT_EQ(s, TSerialSegment());
    // An index outside the block also yields a default segment, so a caller cannot tell it from an
    // unused place by the result alone.
    face->GetSegment(-1, s);
    EXPECT_EQ(s, TSerialSegment());
    // Shrinking cuts from the end: segments 0 and 1 remain and are what the build at the end of
    // this test composes.
    face->SetSegmentCount(2);
    EXPECT_EQ(face->GetSegmentCount(), 2);
    face->SetSegmentCount(TSerialSettingBlock::MaxCount + 1);  // refused
    // A refused count leaves the block as it was, neither emptied nor cut to the maximum.
    EXPECT_EQ(face->GetSegmentCount(), 2);

    // The stored text is the block, and gives it back.
    const QString stored = design->ProductSerialSetting();
    TProductSerial other(&page);
    other.SerialDesign()->SetProductSerialSetting(stored);
    // Comparing the raw bytes covers each field of the block, including those without a check of
    // their own here.
    EXPECT_EQ(other.SerialDesign()->Block().Bytes(), design->Block().Bytes());
    // Counters 0 and 1 stand at 0 and have widths 2 and 3, hence two zeros and then three.
    EXPECT_EQ(face->BuildValue(), QStringLiteral("00") + QStringLiteral("000"));
}

TEST_F(ElementFixture, ABarcodeAndAnEntryFollowTheSerial) {
    SetCounter(3, 41);
    TSerialSegment prefix;
    prefix.SetKind(sskLongDate);
    design->SetSegmentCount(2);
    // The date comes first and the counter second, so the number is 20150903 followed by 00041.
    design->SetSegment(prefix, 0);
    design->SetSegment(CounterSegment(3, 5), 1);

    auto* barcode = new TKivo1dCode(&page);
    auto* bcDesign = dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject());
    ASSERT_NE(bcDesign, nullptr);
    bcDesign->SetDateLinkId(serial->GetID());
    EXPECT_EQ(barcode->LinkedElement(), serial);
    // Setting the link id subscribes the barcode at once, because the serial it names already
    // exists on the page.
    EXPECT_EQ(serial->Subscribers(), QStringList{barcode->GetID()});

    // A text entry that takes only numbers from the entries it follows still gets the
    // serial's number unchanged.
    auto* entry = new TKIVOEdit(&page);
    entry->SetTryNum(true);
    entry->Design()->SetDateLinkId(serial->GetID());

    EXPECT_EQ(design->BuildValue(), QStringLiteral("2015090300041"));
    EXPECT_EQ(barcode->RawText(), QStringLiteral("2015090300041"));
    EXPECT_EQ(entry->text(), QStringLiteral("2015090300041"));
    // One advance has to reach the followers without another build: the barcode shows 42 while the
    // serial keeps the number ending in 41 as its previous one.
    design->NextValue();
    EXPECT_EQ(barcode->RawText(), QStringLiteral("2015090300042"));
    EXPECT_EQ(serial->PrevText(), QStringLiteral("2015090300041"));

    // A barcode loaded before the serial it follows subscribes once the page is complete.
    const QString id = serial->GetID();
    delete serial;
    // The barcode must notice that its serial is gone. It answers null here instead of keeping a
    // pointer to the deleted element.
    EXPECT_EQ(barcode->LinkedElement(), nullptr);
    auto* late = new TProductSerial(&page);
    // Fatal on failure, since everything after this depends on the new serial being known under
    // the old id.
    ASSERT_TRUE(late->SetControlId(id));
    late->SerialDesign()->SetProductSerialSetting(BlockOf({CounterSegment(3, 2)}).ToSafeBase64());
    // Taking the id does not by itself connect the waiting barcode; that happens in RefreshLink.
    EXPECT_TRUE(late->Subscribers().isEmpty());
    barcode->RefreshLink();
    // The second call shows that refreshing is repeatable: the barcode is still listed once, so it
    // would not be told of a change twice.
    barcode->RefreshLink();
    EXPECT_EQ(late->Subscribers(), QStringList{barcode->GetID()});
    late->SerialDesign()->BuildValue();
    // Counter 3 kept the 42 from the earlier advance, although the serial that moved it has been
    // deleted. Width 2 adds no zeros.
    EXPECT_EQ(barcode->RawText(), QStringLiteral("42"));
    // The link has to be undone from this side as well, otherwise the serial would keep the id of
    // a deleted follower.
    delete barcode;
    EXPECT_TRUE(late->Subscribers().isEmpty());
}

TEST_F(ElementFixture, TheTemplateXmlKeepsSegmentsAndLinks) {
    using Make = std::function<QWidget*(QWidget*)>;
    // Maps the class names found in the XML to constructors. A name missing from this table
    // creates no element in the loop below.
    const std::pair<const char*, Make> classes[] = {
        {"TProductSerial", [](QWidget* p) -> QWidget* { return new TProductSerial(p); }},
        {"TKivo1dCode", [](QWidget* p) -> QWidget* { return new TKivo1dCode(p); }},
    };
    // Works for elements only: the result of the cast is dereferenced without a check, so any
    // other widget passed here would crash.
    const auto designOf = [](QWidget* w) { return dynamic_cast<TKivoElementCore*>(w)->DesignObject(); };
    // The fixture's own serial would otherwise be part of the saved page, and the two-element
    // count below would not hold.
    delete serial;
    DesignerModeFlag = true;  // the designer saves its page
    SetCounter(1, 5);
    QString saved;
    QString serialId;
    {
        // Both elements live only inside this block. They are destroyed after the page is saved,
        // so the loaded ones can take the same ids without meeting the originals.
        auto source = std::make_unique<TProductSerial>(&page);
        auto barcode = std::make_unique<TKivo1dCode>(&page);
        serialId = source->GetID();
        TProductSerialDesigned* d = source->SerialDesign();
        // The name contains quotes and characters with a meaning in XML, to prove that it survives
        // the trip unchanged.
        TSerialSegment named = CounterSegment(1, 4, QStringLiteral("箱号'\"<&"));
        named.SetHasRange(true);
        named.SetMaxValue(9999);
        d->SetSegmentCount(2);
        d->SetSegment(DateSegment(sskShortDate), 0);
        d->SetSegment(named, 1);
        d->SetSerialName(QStringLiteral("产品编号"));
        d->SetControlName(QStringLiteral("ProductSerial1"));
        dynamic_cast<TPBarCodeDesigned*>(barcode->DesignObject())->SetDateLinkId(serialId);
        d->BuildValue();
        template_test::TestPage props;
        saved = BuildTemplateXml(props);
    }
    EXPECT_TRUE(saved.contains(QStringLiteral("<TProductSerial TYPE=\"CLASS\">")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<SerialName VALUE=\"产品编号\" TYPE=\"CHAR\"/>")));
    EXPECT_TRUE(saved.contains(QStringLiteral("<ProductSerialSetting VALUE=\"")));

    // Loaded as the program's pages load a template.
    std::vector<std::unique_ptr<QWidget>> loaded;
    // The document must stay alive until the second pass is over, because the node list holds bare
    // pointers into it.
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(saved);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    template_test::TestPage props;
    ApplyPropertyNodes(*pageNode, props, true);
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        // The page's own plain values are children of the same node. Only elements whose TYPE is
        // CLASS describe something to create.
        if (!node->IsElement() || node->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const auto& [name, make] : classes) {
            if (node->Name() != QLatin1String(name)) continue;
            loaded.emplace_back(make(&page));
            // The first pass creates each element and gives it its id, nothing more. The second
            // pass applies the properties, so when a barcode names the serial it follows, that
            // serial can be found whichever of the two comes first.
            ApplyControlIdOfNode(*node, *designOf(loaded.back().get()));
            nodes.push_back(node);
        }
    }
    for (const TXmlNode* node : nodes)
        if (QWidget* e = FindElementById(ReadControlIdOfNode(*node))) ApplyPropertyNodes(*node, *designOf(e), false);
    // Fatal, because the two entries are accessed by position below.
    ASSERT_EQ(loaded.size(), 2u);
    // Saving the loaded page must reproduce the text exactly, which covers values that have no
    // check of their own here.
    EXPECT_EQ(BuildTemplateXml(props).toStdString(), saved.toStdString());

    auto* again = dynamic_cast<TProductSerial*>(loaded[0].get());
    auto* barcode = dynamic_cast<TKivo1dCode*>(loaded[1].get());
    ASSERT_TRUE(again && barcode);
    EXPECT_EQ(again->GetID(), serialId);
    EXPECT_EQ(again->SerialDesign()->GetSegmentCount(), 2);
    TSerialSegment s;
    again->SerialDesign()->GetSegment(1, s);
    EXPECT_EQ(s.SegmentName(), QStringLiteral("箱号'\"<&"));
    EXPECT_EQ(s.MaxValue(), 9999);
    EXPECT_EQ(barcode->LinkedElement(), again);
    again->SerialDesign()->BuildValue();
    // The short date gives 0903 and counter 1, standing at 5 with width 4, gives 0005. The barcode
    // receives it only if the restored link really works.
    EXPECT_EQ(barcode->RawText(), QStringLiteral("09030005"));
}

TEST_F(ElementFixture, ValuesNoElementCanTakeLoadAsDefaults) {
    const QString xml = QStringLiteral(
        "<?xml version=\"1.0\" encoding=\"gb2312\"?><Root ver=\"1.0\"><TEditPanels TYPE=\"CLASS\">"
        "<TProductSerial TYPE=\"CLASS\"><ControlId VALUE=\"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1\" TYPE=\"CHAR\"/>"
        "<ProductSerialSetting VALUE=\"AQAAABAAAAAAAAAAAQAAAA==\" TYPE=\"CHAR\"/></TProductSerial>"
        "<TOpSerial TYPE=\"CLASS\"><ControlId VALUE=\"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB2\" TYPE=\"CHAR\"/>"
        "<MaxOpidLen VALUE=\"99999999\" TYPE=\"NUM\"/></TOpSerial>"
        "<TKivoGoodsSN TYPE=\"CLASS\"><ControlId VALUE=\"BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB3\" TYPE=\"CHAR\"/>"
        "<SNLength VALUE=\"-5\" TYPE=\"NUM\"/><SNIdIndex VALUE=\"12\" TYPE=\"NUM\"/>"
        "<StarStr VALUE=\"X\" TYPE=\"CHAR\"/></TKivoGoodsSN>"
        "</TEditPanels></Root>");
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    TProductSerial damaged(&page);
    TOpSerial op(&page);
    TKivoGoodsSN goods(&page);
    // The loop below pairs designs with XML children by index, so this order has to match the
    // order of the elements in the text above.
    TPersistent* designs[] = {damaged.DesignObject(), op.DesignObject(), goods.DesignObject()};
    for (int i = 0; i < 3; ++i) ApplyPropertyNodes(*pageNode->Child(i), *designs[i], true);
    EXPECT_EQ(damaged.GetID(), QStringLiteral("BBBBBBBBBBBBBBBBBBBBBBBBBBBBBBB1"));
    // A setting that cannot be read leaves no segments. The serial is not treated as merely empty,
    // though: the check below refuses to print and says the setting is damaged.
    EXPECT_EQ(damaged.SerialDesign()->GetSegmentCount(), 0);
    QString message;
    EXPECT_FALSE(damaged.SerialDesign()->CheckPrintRange(message));
    EXPECT_TRUE(message.contains(QStringLiteral("流水号设置已损坏"))) << message.toStdString();
    // The width from the XML is refused and the default 3 stays.
    EXPECT_EQ(dynamic_cast<TOpSerialDesigned*>(op.DesignObject())->MaxOpidLen(), 3);
    EXPECT_EQ(goods.SNLength(), 6);
    // Not each bad value falls back to the default: the length -5 is ignored, which leaves 6,
    // while the index 12 is clamped to 9.
    EXPECT_EQ(goods.SNIdIndex(), 9);
    // The bad values before it in the same element do not stop this one from being applied.
    EXPECT_EQ(goods.StarStr(), QStringLiteral("X"));
}
