// The drop-down list element: defaults and faces, property tables, the picked entry in
// its print item (bytes; never rotated, also at FontExtStyle 900), the font-size rule,
// the neutral answers without a box, and its way through the template XML, bad values
// included.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/dropdown/KivoComboBox.h"
#include "elements/kinds/dropdown/PComboBoxDesigned.h"
#include "elements/kinds/dropdown/PComboBoxPrintData.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace test_doubles;
using template_test::TestPage;

namespace {

// Keeps the order of the class's property table, and QStringList compares element by element, so a
// property that moved fails just like one that is absent.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The expected bytes of an item, field by field.
struct ItemBytes {
    // Starts as 213 zero bytes followed by the payload. A test writes just the fields it expects
    // to be set, so a stray non-zero byte anywhere else in an item also fails the comparison.
    QByteArray b;
    explicit ItemBytes(const QByteArray& payload) : b(QByteArray(213, '\0') + payload) {}
    // Little-endian, lowest byte first: 213 becomes D5 00 00 00. The cast to unsigned makes the
    // shifts work on the plain bit pattern, also for negative values.
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void I16(int off, std::int16_t v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    // Takes edges, not a size: a box at 30,40 that is 145 wide and 21 high is written as 30, 40,
    // 175, 61.
    void Rect(int off, int l, int t, int r, int bt) {
        I32(off, l);
        I32(off + 4, t);
        I32(off + 8, r);
        I32(off + 12, bt);
    }
    // A length byte followed by the characters, without a closing zero: "SimSun" at offset 12 puts
    // 6 there and the letters at 13 to 18. One byte holds the length, so the text must stay below
    // 256 characters.
    void Str(int off, const char* s) {
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

struct ComboFixture : ::testing::Test {
    // Declared first and so destroyed last: the page, and with it the child box, is gone before
    // the guard ends.
    RegistryGuard guard;
    QWidget page;
    TKIVOComboBox* box = nullptr;
    TPComboBoxDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        // The page owns the box as its Qt parent, so no test has to delete it.
        box = new TKIVOComboBox(&page);
        design = dynamic_cast<TPComboBoxDesigned*>(box->DesignObject());
        // A fatal failure here makes gtest skip the test body, so the tests can use design without
        // checking it again.
        ASSERT_NE(design, nullptr);
    }
    // Asks the box for an item on each call. Tests call it again after a change instead of reading
    // an item they took earlier.
    std::unique_ptr<TPrintItem> Item(int index = 0) { return box->GetPrintData()->GetPrintItem(index); }
};

TEST_F(ComboFixture, NewBoxHasItsDefaultsAndFaces) {
    EXPECT_FALSE(box->isEditable());
    EXPECT_EQ(box->TextStyle(), 0);
    EXPECT_EQ(box->FontColor(), clBlack);
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetFontExtStyle(), 0);
    EXPECT_EQ(box->GetID().size(), 32);
    // The element's ID and its instance ID are two separate values; the lookup below goes by the
    // first.
    EXPECT_NE(box->GetID(), box->GetInstanceId());
    EXPECT_EQ(FindElementById(box->GetID()), box);
    EXPECT_EQ(ElementClassName(box), QStringLiteral("TKIVOComboBox"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Label));
    EXPECT_EQ(box->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), design);
    EXPECT_TRUE(design->GetName().isEmpty());
    EXPECT_FALSE(design->CanSetTextStyle());
    EXPECT_EQ(design->CanRotate(), 1);
    // CanSetTextStyle answers false, yet the setter still writes through: the 3 is read back from
    // the box itself, not from the design object.
    design->SetTextStyle(3);
    EXPECT_EQ(box->TextStyle(), 3);
    EXPECT_EQ(box->GetPrintData()->GetCount(), 1);

    // The number that ends the object name is carried into the help text, so KIVOComboBox3 reads
    // 列表框3. Without a box the word stands alone, as ComboWithoutBox checks.
    box->setObjectName(QStringLiteral("KIVOComboBox3"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("列表框3"));

    // Deleting the box early is allowed: a Qt child leaves its parent when it is destroyed, so the
    // page does not delete it a second time. The box must also take itself off the run list.
    delete box;
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(ComboFixture, PropertyTablesInTheirOrder) {
    EXPECT_EQ(
        PropertyNames(TPComboBoxDesigned::StaticClassType()),
        QStringList({"TextStyle", "FontName", "FontSize", "FontBold", "FontItalic", "FontUnderLine", "FontStrikeOut",
                     "Top", "Left", "Height", "Width", "FontExtStyle", "ControlName", "ControlId", "FontColor"}));
    EXPECT_EQ(PropertyNames(TKIVOComboBox::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "PaperIndex", "Text", "ItemIndex"}));
    // Writing PaperIndex reports success but has no effect: 3 goes in and 0 is still read.
    ASSERT_TRUE(SetOrdProp(*box, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*box, "PaperIndex"), 0);
}

TEST_F(ComboFixture, PrintsThePickedEntry) {
    // A box without entries still yields a text item, with an empty payload, rather than no item
    // at all. A null item is the answer of print data that has no box.
    auto item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind(), pikText);
    EXPECT_EQ(item->DataSize(), 0);
    EXPECT_EQ(GetPrintItemText(*item), QString());

    box->addItems({QStringLiteral("顺丰"), QStringLiteral("圆通")});
    box->setCurrentIndex(1);
    EXPECT_EQ(GetPrintItemText(*Item(7)), QStringLiteral("圆通"));  // any index
    // The published Text picks an entry; a text no entry has changes nothing.
    ASSERT_TRUE(SetStrProp(*box, "Text", QStringLiteral("顺丰")));
    EXPECT_EQ(GetPrintItemText(*Item()), QStringLiteral("顺丰"));
    // The return values are left unchecked here; what counts is that the earlier pick survives.
    // With two entries the valid indexes are 0 and 1, so 5 must be ignored and must not clear the
    // selection.
    SetStrProp(*box, "Text", QStringLiteral("韵达"));
    SetOrdProp(*box, "ItemIndex", 5);
    EXPECT_EQ(GetPrintItemText(*Item()), QStringLiteral("顺丰"));
}

TEST_F(ComboFixture, FontSizeIsStoredAtLeastOneAndShownAtLeastEight) {
    struct Case {
        int set, stored, shown;
    };
    // The stored size is the set value raised to at least 1, and the font on screen is the stored
    // size raised to at least 8. So 0 is stored as 1 and shown as 8, while 14 passes both limits
    // unchanged. The print item takes the stored size: a box set to 5 prints at 5 although the
    // screen shows 8.
    for (const Case& c : {Case{5, 5, 8}, Case{0, 1, 8}, Case{14, 14, 14}}) {
        ASSERT_TRUE(SetOrdProp(*design, "FontSize", c.set));
        EXPECT_EQ(GetOrdProp(*design, "FontSize"), c.stored) << c.set;
        EXPECT_EQ(box->font().pointSize(), c.shown) << c.set;
        EXPECT_EQ(Item()->FontSize(), c.stored) << c.set;
    }
}

TEST_F(ComboFixture, PrintItemBytesAreNeverRotated) {
    box->setGeometry(30, 40, 145, 21);
    box->addItems({QStringLiteral("甲"), QStringLiteral("乙B")});
    box->setCurrentIndex(1);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(5);
    design->SetFontItalic(true);
    design->SetFontColor(clBlue);
    design->SetTextStyle(2);
    design->SetFontExtStyle(900);
    EXPECT_EQ(design->GetFontExtStyle(), 900);

    // "乙B" as UTF-16.
    ItemBytes want(QByteArray("\x59\x4e\x42\x00", 4));
    // The payload is 乙 (U+4E59, bytes 59 4E) and B (42 00), so the length at offset 4 is 4 bytes
    // for two characters. Its QByteArray needs the explicit length because the last byte is zero.
    want.I32(0, 213);
    want.I32(4, 4);
    want.I16(8, 1);
    want.Str(12, "SimSun");
    want.I32(79, 5);
    want.U8(84, 1);
    want.I32(87, clBlue);
    // No alignment, no rotation, no angle: the rectangle is the box's own on the page.
    want.I32(101, pikText);
    // Right is 30 + 145 = 175 and bottom is 40 + 21 = 61. The same rectangle is expected again at
    // 169; a quarter turn would have swapped the width and height in one of them.
    want.Rect(105, 30, 40, 175, 61);
    want.I32(121, 2);
    want.Rect(169, 30, 40, 175, 61);
    auto item = Item();
    ASSERT_NE(item, nullptr);
    // Compared as spaced hex, so a failure message shows which byte differs.
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // The remaining quarter turns, in tenths of a degree; 900 is covered by the bytes above. The
    // design object stores the angle, but the item ignores it.
    for (int tenths : {1800, 2700}) {
        design->SetFontExtStyle(tenths);
        EXPECT_EQ(Item()->PlacedRect(), (TRect{30, 40, 175, 61})) << tenths;
        EXPECT_FALSE(Item()->Rotated());
    }
}

// The design object and the print data both accept a null box. Getters then return fixed values,
// setters do nothing (the size is still 9 after SetFontSize(20)), and GetPrintItem returns null.
TEST(ComboWithoutBox, AnswersNeutralValuesAndPrintsNothing) {
    TPComboBoxDesigned design(nullptr);
    EXPECT_EQ(design.GetTextStyle(), 0);
    EXPECT_EQ(design.GetFontSize(), 9);
    EXPECT_TRUE(design.GetFontName().isEmpty());
    EXPECT_FALSE(design.GetFontBold());
    EXPECT_EQ(design.GetFontColor(), 0);
    EXPECT_EQ(design.Width(), 0);
    EXPECT_TRUE(design.ControlId().isEmpty());
    EXPECT_EQ(design.GetHelpText(), QStringLiteral("列表框"));
    design.SetFontSize(20);
    design.SetWidth(50);
    design.SetControlName(QStringLiteral("x"));
    EXPECT_EQ(design.GetFontSize(), 9);
    TPComboBoxPrintData print(nullptr);
    EXPECT_EQ(print.GetPrintItem(0), nullptr);
}

// ---- Template XML ------------------------------------------------------------------------------

// Loads the boxes of a template as the program's pages do, each node paired with the box
// made for it.
std::vector<std::unique_ptr<TKIVOComboBox>> LoadBoxes(const QString& xml, TestPage& page, QWidget* parent) {
    // The returned pointers own the boxes although each also has a Qt parent. The caller must let
    // them go before the parent is destroyed, or they would be deleted twice; locals in a test
    // body end before the fixture's members do.
    std::vector<std::unique_ptr<TKIVOComboBox>> boxes;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return boxes;
    ApplyPropertyNodes(*pageNode, page, true);
    // These point into doc, which therefore has to stay alive until the last loop has run.
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        // The class name matches in any letter case, but TYPE must be exactly CLASS. Property
        // nodes of the page fail this test and are passed over.
        if (n->IsElement() && n->Attribute(u"TYPE") == QLatin1String("CLASS") &&
            n->Name().compare(QLatin1String("TKIVOComboBox"), Qt::CaseInsensitive) == 0)
            nodes.push_back(n);
    }
    // All boxes are created and given their IDs before any other property is applied. Both vectors
    // grow together, so index i means the same box in each.
    for (const TXmlNode* n : nodes) {
        boxes.push_back(std::make_unique<TKIVOComboBox>(parent));
        ApplyControlIdOfNode(*n, *boxes.back()->DesignObject());
    }
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *boxes[i]->DesignObject(), false);
    return boxes;
}

struct ComboTemplateXml : ::testing::Test {
    RegistryGuard guard;
    QWidget host;
    void SetUp() override {
        // Set before the test body creates its first element.
        DesignerModeFlag = true;
        host.resize(600, 400);
    }
};

TEST_F(ComboTemplateXml, SaveLoadSaveGivesTheSameTextAndValues) {
    TestPage page;
    QString saved;
    {
        // BuildTemplateXml receives just the page and finds the living elements itself. This box
        // must be gone before loading, or the second save would write it too and its ID would
        // still be taken.
        TKIVOComboBox first(&host);
        first.setObjectName(QStringLiteral("KIVOComboBox1"));
        first.addItems({QStringLiteral("甲"), QStringLiteral("乙")});  // entries are not stored
        auto* d = dynamic_cast<TPComboBoxDesigned*>(first.DesignObject());
        d->SetTextStyle(2);
        d->SetFontName(QStringLiteral("宋体"));
        // Stored as 5 but shown as 8. If the template were written from the visible font, 8 would
        // come back.
        d->SetFontSize(5);
        d->SetFontUnderLine(true);
        d->SetLeft(-3);
        d->SetTop(7);
        d->SetWidth(180);
        d->SetHeight(26);
        d->SetFontExtStyle(900);
        d->SetFontColor(clTeal);
        saved = BuildTemplateXml(page);
    }
    EXPECT_FALSE(saved.contains(QStringLiteral("甲")));

    TestPage loadedPage;
    auto boxes = LoadBoxes(saved, loadedPage, &host);
    ASSERT_EQ(boxes.size(), 1u);
    auto* d = dynamic_cast<TPComboBoxDesigned*>(boxes[0]->DesignObject());
    EXPECT_EQ(boxes[0]->geometry(), QRect(-3, 7, 180, 26));
    EXPECT_EQ(d->GetFontSize(), 5);
    EXPECT_EQ(boxes[0]->font().pointSize(), 8);
    EXPECT_TRUE(d->GetFontUnderLine());
    EXPECT_EQ(d->GetFontExtStyle(), 900);
    EXPECT_EQ(d->GetFontColor(), clTeal);
    EXPECT_EQ(d->GetTextStyle(), 2);
    EXPECT_EQ(boxes[0]->count(), 0);
    // Comparing the whole text also covers properties not checked one by one above.
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(ComboTemplateXml, BadValuesKeepTheirDefaultsAndTheRestLoads) {
    // One call to arg() fills every %1, so this text becomes both the font name and the control
    // name.
    const QString huge(100000, QChar(0x5B57));
    const QString xml = QStringLiteral(
                            "<Root><TEditPanels TYPE=\"CLASS\"><TKIVOComboBox TYPE=\"CLASS\">"
                            "<ControlId VALUE=\"\" TYPE=\"CHAR\"/>"
                            "<FontName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontSize VALUE=\"-7\" TYPE=\"NUM\"/>"
                            "<FontBold VALUE=\"fsBold\" TYPE=\"ENUM\"/>"
                            "<Top VALUE=\"12\" TYPE=\"NUM\"/>"
                            "<Width VALUE=\"-145\" TYPE=\"NUM\"/>"
                            "<Height VALUE=\"40000\" TYPE=\"NUM\"/>"
                            "<FontExtStyle VALUE=\"3600\" TYPE=\"NUM\"/>"
                            "<ControlName VALUE=\"%1\" TYPE=\"CHAR\"/>"
                            "<FontColor VALUE=\"clNoSuchColour\" TYPE=\"NUM\"/>"
                            "<TextStyle VALUE=\"3\" TYPE=\"NUM\"/>"
                            "</TKIVOComboBox></TEditPanels></Root>")
                            .arg(huge);
    TestPage page;
    std::vector<std::unique_ptr<TKIVOComboBox>> boxes;
    ASSERT_NO_THROW(boxes = LoadBoxes(xml, page, &host));
    ASSERT_EQ(boxes.size(), 1u);
    TKIVOComboBox& b = *boxes[0];
    auto* d = dynamic_cast<TPComboBoxDesigned*>(b.DesignObject());
    EXPECT_EQ(b.GetID().size(), 32);
    // The default font name is not spelled out; it is enough that no part of the long text was
    // taken, not even a shortened beginning.
    EXPECT_FALSE(d->GetFontName().startsWith(QChar(0x5B57)));
    EXPECT_EQ(d->GetFontSize(), 1);  // below 1 is stored as 1, as for any writer
    EXPECT_FALSE(d->GetFontBold());
    // Top is valid and gives 12. The width of -145 and the height of 40000 are refused, so 145 and
    // 21 remain, and Left is not in the template and stays 0.
    EXPECT_EQ(b.geometry(), QRect(0, 12, 145, 21));
    EXPECT_EQ(d->GetFontExtStyle(), 0);
    EXPECT_TRUE(b.ControlName().isEmpty());
    EXPECT_EQ(d->GetFontColor(), clBlack);
    EXPECT_EQ(d->GetTextStyle(), 3);
    EXPECT_NE(b.GetPrintData()->GetPrintItem(0), nullptr);
}

TEST_F(ComboTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QByteArray bytes =
        kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/combobox_bad_values.xml");
    // Stops here if the seed could not be read, so the checks below never run on an empty
    // template.
    ASSERT_FALSE(bytes.isEmpty());
    TestPage page;
    auto boxes = LoadBoxes(AnsiDecode(bytes), page, &host);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0]->GetID().size(), 32);  // an 80-character ID is refused
    EXPECT_EQ(boxes[0]->geometry(), QRect(16, 12, 145, 21));
    EXPECT_EQ(boxes[0]->FontColor(), clWindowText);
    // A stored ID of 32 characters is taken over as it is, while the first box keeps the one it
    // was created with.
    EXPECT_EQ(boxes[1]->GetID(), QStringLiteral("FEDCBA9876543210FEDCBA9876543210"));
    auto* d = dynamic_cast<TPComboBoxDesigned*>(boxes[1]->DesignObject());
    EXPECT_EQ(d->GetFontExtStyle(), 0);
    EXPECT_EQ(d->GetFontSize(), 5);
    for (const auto& b : boxes) EXPECT_NE(b->GetPrintData()->GetPrintItem(0), nullptr);
}

}  // namespace
