// The check box element: defaults and faces, property tables, its print item (bytes,
// checked and clear, rotation), exclusive groups on one page, subscribers, the stored
// value, the link kept by id, and its way through the template XML, bad values
// included.
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/checkbox/KivoCheckBox.h"
#include "elements/kinds/checkbox/PCheckBoxDesigned.h"
#include "elements/kinds/checkbox/PCheckBoxPrintData.h"
#include "elements/kinds/label/KivoLabel.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/values/DataStoreValue.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "support/TestSupport.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

using namespace test_doubles;
using template_test::TestPage;

namespace {

QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The expected bytes of an item, field by field.
struct ItemBytes {
    QByteArray b;
    // Starts from a zeroed fixed part of 213 bytes, so a field the test does not set is expected
    // to be zero. The length at offset 4 follows the payload: with 2 bytes of text it holds 2, and
    // the whole item is 215 bytes.
    explicit ItemBytes(const QByteArray& payload) : b(QByteArray(213, '\0') + payload) {
        I32(0, 213);
        I32(4, static_cast<std::int32_t>(payload.size()));
        I16(8, 1);
    }
    // Writes the low byte first whatever the byte order of the machine; the cast to unsigned keeps
    // the shifts well defined for negative values. 213 becomes D5 00 00 00.
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void I16(int off, std::int16_t v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    // Takes edges, not a size: a box at 10, 20 of 25 by 17 is written as 10, 20, 35, 37.
    void Rect(int off, int l, int t, int r, int bt) {
        I32(off, l);
        I32(off + 4, t);
        I32(off + 8, r);
        I32(off + 12, bt);
    }
    // Length byte first, then the characters without a terminator: "SimSun" at 12 puts 6 there and
    // the letters at 13 to 18.
    void Str(int off, const char* s) {
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

TPCheckBoxDesigned* DesignOf(TPCostomCheckBox* box) { return dynamic_cast<TPCheckBoxDesigned*>(box->DesignObject()); }

// box is a raw pointer because page, its parent, deletes it; a test may delete it earlier, as Qt
// then takes it off the page. guard is declared first and so outlives page and the boxes on it.
struct CheckBoxFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    TKIVOCheckBox* box = nullptr;
    TPCheckBoxDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        box = new TKIVOCheckBox(&page);
        design = DesignOf(box);
        // A fatal failure here keeps the test body from running with a null design.
        ASSERT_NE(design, nullptr);
    }
    std::unique_ptr<TPrintItem> Item(int index = 0) { return box->GetPrintData()->GetPrintItem(index); }
    // A box in a group on a page.
    TKIVOCheckBox* Member(QWidget* on, int group) {
        auto* b = new TKIVOCheckBox(on);
        b->SetCheckGroup(group);
        return b;
    }
};

// ---- Creation, faces, property tables ----------------------------------------------------------

TEST_F(CheckBoxFixture, NewBoxHasItsDefaultsAndFaces) {
    EXPECT_EQ(box->Caption(), QStringLiteral(" "));
    EXPECT_EQ(box->width(), 25);
    EXPECT_FALSE(box->isChecked());
    EXPECT_EQ(box->CheckGroup(), 0);
    EXPECT_EQ(box->TextStyle(), 0);
    EXPECT_EQ(box->DbStoreFlag(), 0);
    EXPECT_EQ(box->FontColor(), clBlack);
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetFontExtStyle(), 0);
    EXPECT_EQ(box->GetID().size(), 32);
    EXPECT_NE(box->GetID(), box->GetInstanceId());
    EXPECT_EQ(FindElementById(box->GetID()), box);
    EXPECT_EQ(ElementClassName(box), QStringLiteral("TKIVOCheckBox"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::CheckBox));
    EXPECT_EQ(box->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), design);
    EXPECT_FALSE(design->CanSetTextStyle());
    EXPECT_EQ(design->CanRotate(), 1);
    EXPECT_EQ(design->GetStoreKind(), dsvBoolean);
    EXPECT_EQ(box->GetPrintData()->GetCount(), 1);

    box->setObjectName(QStringLiteral("KIVOCheckBox3"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("选择框3"));

    // Deleted by hand to see the box leave the run-time list; the page forgets its child at the
    // same moment, so it is not deleted twice.
    delete box;
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(CheckBoxFixture, PropertyTablesInTheirOrder) {
    EXPECT_EQ(PropertyNames(TPCheckBoxDesigned::StaticClassType()),
              QStringList({"TextStyle",     "FontName",   "FontSize",  "FontBold",     "FontItalic", "FontUnderLine",
                           "FontStrikeOut", "Top",        "Left",      "Height",       "Width",      "FontExtStyle",
                           "ControlName",   "ControlId",  "FontColor", "LableCaption", "CheckGroup", "BoDefaultCheck",
                           "Link",          "DbStoreFlag"}));
    EXPECT_EQ(
        PropertyNames(TKIVOCheckBox::StaticClassType()),
        QStringList({"Hint", "ShowHint", "Caption", "Checked", "TextStyle", "ID", "CheckGroup", "PaperIndex", "Link"}));

    // The control's published properties reach the same fields as the design's.
    ASSERT_TRUE(SetOrdProp(*box, "CheckGroup", 4));
    // Checked on the control and BoDefaultCheck on the design are one state, so setting the first
    // reads back as 1 from the second.
    ASSERT_TRUE(SetEnumProp(*box, "Checked", "True"));
    // The write of PaperIndex succeeds but leaves no trace: it reads back as 0 below.
    ASSERT_TRUE(SetOrdProp(*box, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*design, "CheckGroup"), 4);
    EXPECT_EQ(GetOrdProp(*design, "BoDefaultCheck"), 1);
    EXPECT_EQ(GetOrdProp(*box, "PaperIndex"), 0);
}

TEST_F(CheckBoxFixture, FontSizeIsStoredAtLeastOneAndShownAtLeastEight) {
    struct Case {
        int set, stored, shown;
    };
    // Three separate figures: the stored size has a floor of 1, the size on screen a floor of 8,
    // and printing uses the stored one. So 6 is stored and printed as 6 but shown as 8, and -4 is
    // stored as 1 and shown as 8.
    for (const Case& c : {Case{0, 1, 8}, Case{-4, 1, 8}, Case{6, 6, 8}, Case{12, 12, 12}}) {
        design->SetFontSize(c.set);
        EXPECT_EQ(design->GetFontSize(), c.stored) << c.set;
        EXPECT_EQ(box->font().pointSize(), c.shown) << c.set;
        EXPECT_EQ(Item()->FontSize(), c.stored) << c.set;
    }
}

// ---- Print item --------------------------------------------------------------------------------

TEST_F(CheckBoxFixture, PrintItemBytesCheckedAndClear) {
    box->setGeometry(10, 20, 25, 17);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(12);
    design->SetFontBold(true);
    design->SetFontColor(clRed);
    design->SetTextStyle(3);  // stored, never an alignment of the tick
    box->setChecked(true);

    ItemBytes want(QByteArray("\x1A\x22", 2));  // "√" U+221A
    want.Str(12, "SimSun");
    want.I32(79, 12);
    want.U8(83, 1);
    want.I32(87, clRed);
    want.U8(96, 1);
    want.I32(101, pikText);
    // Both rectangles of the item are equal while the box is not turned: left 10 and width 25 give
    // the right edge 35, top 20 and height 17 the bottom edge 37.
    want.Rect(105, 10, 20, 35, 37);
    // Counts characters, where offset 4 counts bytes: 1 here against 2 there.
    want.I32(121, 1);
    want.Rect(169, 10, 20, 35, 37);
    auto item = Item(7);  // the index is not asked
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // A clear box still prints an item: the same with an empty text.
    box->setChecked(false);
    item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Kind(), pikText);
    EXPECT_EQ(item->DataSize(), 0);
    EXPECT_EQ(item->TextLength(), 0);
    EXPECT_EQ(item->StoredBytes().size(), 213);

    // A quarter turn: the angle travels and the page rectangle turns with the page.
    design->SetFontExtStyle(900);
    item = Item();
    EXPECT_EQ(item->Angle(), 900);
    // The page is 500 wide. The old top and bottom, 20 and 37, become left and right; the new top
    // is 500 - 35 = 465 and the new bottom 500 - 10 = 490. The control's own rectangle, checked
    // next, stays as it was.
    EXPECT_EQ(item->PlacedRect(), (TRect{20, 500 - 10 - 25, 37, 500 - 10}));
    EXPECT_EQ(item->ControlRect(), (TRect{10, 20, 35, 37}));
}

// ---- Exclusive groups --------------------------------------------------------------------------

TEST_F(CheckBoxFixture, CheckingOneOfAGroupClearsTheOthersOfItsPage) {
    TKIVOCheckBox* a = Member(&page, 2);
    TKIVOCheckBox* b = Member(&page, 2);
    TKIVOCheckBox* c = Member(&page, 2);
    TKIVOCheckBox* other = Member(&page, 3);
    // A box here with the same group number separates the two conditions for exclusion, same group
    // and same page.
    QWidget secondPage;
    TKIVOCheckBox* elsewhere = Member(&secondPage, 2);
    a->setChecked(true);
    other->setChecked(true);
    elsewhere->setChecked(true);
    c->setChecked(true);
    EXPECT_FALSE(a->isChecked());

    b->setChecked(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_FALSE(c->isChecked());
    EXPECT_TRUE(other->isChecked());      // another group
    EXPECT_TRUE(elsewhere->isChecked());  // another page

    // Unlike radio buttons, a group may end up with no box checked.
    b->setChecked(false);
    EXPECT_FALSE(a->isChecked() || b->isChecked() || c->isChecked());

    // Through the stored value and the template property the same happens.
    design->SetCheckGroup(2);
    a->setChecked(true);
    // box has just joined group 2 while clear. Setting it through the stored value must clear a,
    // and setting a through BoDefaultCheck must clear box: both ways are as exclusive as
    // setChecked.
    TDataStoreValue v;
    v.Kind = dsvBoolean;
    v.AsBoolean = true;
    design->SetStoreValue(v);
    EXPECT_FALSE(a->isChecked());
    DesignOf(a)->SetBoDefaultCheck(true);
    EXPECT_FALSE(box->isChecked());
}

TEST_F(CheckBoxFixture, GroupZeroAndNegativeGroupsAreNotExclusive) {
    // 0 is the default of a new box, so boxes nobody has grouped must stay independent; a negative
    // number from a template acts the same way.
    for (int group : {0, -1}) {
        TKIVOCheckBox* a = Member(&page, group);
        TKIVOCheckBox* b = Member(&page, group);
        a->setChecked(true);
        b->setChecked(true);
        EXPECT_TRUE(a->isChecked() && b->isChecked()) << group;
    }
}

TEST_F(CheckBoxFixture, ADestroyedMemberLeavesItsGroup) {
    TKIVOCheckBox* a = Member(&page, 5);
    TKIVOCheckBox* b = Member(&page, 5);
    a->setChecked(true);
    delete a;
    b->setChecked(true);  // finds no trace of a
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(RunElementList().IndexOf(a), -1);

    // A partner destroyed by the handling of another partner is passed over.
    TKIVOCheckBox* c = Member(&page, 5);
    TKIVOCheckBox* d = Member(&page, 5);
    d->setChecked(true);
    // Gets two checked boxes into one group: joining a group clears nobody, so b leaves, is
    // checked while outside and comes back next to the checked d.
    b->SetCheckGroup(0);
    b->setChecked(true);
    b->SetCheckGroup(5);  // b and d are both checked in group 5 now
    // The handler takes b by reference and sets it to null, so it deletes b once and the test can
    // see that it ran.
    QObject::connect(d, &QCheckBox::toggled, &page, [&b](bool on) {
        if (!on && b) {
            delete b;
            b = nullptr;
        }
    });
    // Checking c clears d, whose handler then deletes b while c's change is still being handled.
    // The rest of that work must not touch a partner that has vanished meanwhile.
    c->setChecked(true);
    EXPECT_EQ(b, nullptr);
    EXPECT_TRUE(c->isChecked());
    EXPECT_FALSE(d->isChecked());
}

// ---- Subscribers -------------------------------------------------------------------------------

TEST_F(CheckBoxFixture, SubscribersFollowTheBoxByIdAndOthersAreSkipped) {
    auto* follower = new TKIVOCheckBox(&page);
    TKIVOLabel label(&page);
    // A label is no check box, and the next ID belongs to nothing; both are kept in the list and
    // passed over when the box changes, without stopping the follower listed after them.
    design->AddSubscriber(label.GetID());
    design->AddSubscriber(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));  // no such element
    design->AddSubscriber(follower->GetID());
    design->AddSubscriber(follower->GetID().toLower());  // listed already
    // Three, not four: IDs are compared without regard to case, so the lower-case copy is a
    // duplicate. An ID nobody has still counts.
    EXPECT_EQ(box->Subscribers().size(), 3);

    box->setChecked(true);
    EXPECT_TRUE(follower->isChecked());
    box->setChecked(false);
    EXPECT_FALSE(follower->isChecked());

    // Subscribers are kept by ID, so a deleted follower leaves an entry that no longer resolves.
    // That entry stays, which is why the count is still 2 after the label is removed.
    delete follower;
    box->setChecked(true);  // a gone subscriber is skipped

    design->RemoveSubscriber(label.GetID());
    EXPECT_EQ(box->Subscribers().size(), 2);
    design->RemoveSubscriber(QStringLiteral("nobody"));
    EXPECT_EQ(box->Subscribers().size(), 2);
}

TEST_F(CheckBoxFixture, SubscriberCyclesAndLongChainsEnd) {
    // Two boxes that follow each other.
    auto* a = new TKIVOCheckBox(&page);
    auto* b = new TKIVOCheckBox(&page);
    // Each change comes back to the box it started from and has to end there. It is tried from
    // both ends, once checking from a and once clearing from b.
    a->AddSubscriber(b->GetID());
    b->AddSubscriber(a->GetID());
    a->setChecked(true);
    EXPECT_TRUE(a->isChecked() && b->isChecked());
    b->setChecked(false);
    EXPECT_FALSE(a->isChecked() || b->isChecked());

    // The same in one group: b follows a, b's group clears a, which clears b, which is
    // checked again as the box whose group was cleared. One box stays checked.
    a->SetCheckGroup(1);
    b->SetCheckGroup(1);
    a->setChecked(true);
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());

    // A chain far longer than any page: the change stops on its way, nothing breaks.
    std::vector<TKIVOCheckBox*> chain;
    for (int i = 0; i < 300; ++i) {
        chain.push_back(new TKIVOCheckBox(&page));
        if (i > 0) chain[i - 1]->AddSubscriber(chain[i]->GetID());
    }
    chain.front()->setChecked(true);
    // The change gives out somewhere past chain[100] and before chain[299]; the exact step is left
    // open, so the limit can move within that range without failing the test.
    EXPECT_TRUE(chain[100]->isChecked());
    EXPECT_FALSE(chain.back()->isChecked());
}

// ---- Stored value and link ---------------------------------------------------------------------

TEST_F(CheckBoxFixture, StoredValueIsTheCheckedState) {
    struct Case {
        std::int32_t kind;
        bool asBoolean;
        const char* asString;
        bool before, after;
    };
    // A boolean value goes by AsBoolean and ignores the text; a string checks the box if it holds
    // more than blanks and ignores AsBoolean; integers and dates change nothing. Where a change is
    // expected, before is the opposite of after, so a call that did nothing would fail.
    const Case cases[] = {
        {dsvBoolean, true, "", false, true},  {dsvBoolean, false, "x", true, false},
        {dsvString, false, "x", false, true}, {dsvString, true, "  ", true, false},
        {dsvString, false, "", true, false},  {dsvInteger, false, "", true, true},
        {dsvDate, true, "x", false, false},
    };
    for (const Case& c : cases) {
        box->setChecked(c.before);
        TDataStoreValue v;
        v.Kind = c.kind;
        v.AsBoolean = c.asBoolean;
        v.AsString = QString::fromLatin1(c.asString);
        design->SetStoreValue(v);
        EXPECT_EQ(box->isChecked(), c.after) << c.kind << " '" << c.asString << "'";
        // A clear box counts as having no stored value.
        EXPECT_EQ(design->HasStoreValue(0), c.after);
        TDataStoreValue out;
        // Filled with leftovers to show that GetStoreValue resets the fields a boolean does not
        // use.
        out.AsString = QStringLiteral("left over");
        out.AsInteger = 7;
        design->GetStoreValue(out);
        EXPECT_EQ(out.Kind, dsvBoolean);
        EXPECT_EQ(out.AsBoolean, c.after);
        EXPECT_TRUE(out.AsString.isEmpty());
        EXPECT_EQ(out.AsInteger, 0);
    }
    design->SetDbStoreFlag(12);
    EXPECT_EQ(box->DbStoreFlag(), 12);
    EXPECT_EQ(FindDBStoreByStoreFlag(12), design);
}

TEST_F(CheckBoxFixture, LinksAreKeptByIdAndDropWithTheirBox) {
    auto* target = new TKIVOCheckBox(&page);
    const TPropInfo* designLink = GetPropInfo(*design, "Link");
    const TPropInfo* boxLink = GetPropInfo(*box, "Link");
    // Fatal because both pointers are dereferenced next. The control and its design each publish a
    // Link property of their own.
    ASSERT_TRUE(designLink && boxLink);
    ASSERT_TRUE(SetObjectProp(*design, *designLink, target));
    ASSERT_TRUE(SetObjectProp(*box, *boxLink, target));
    EXPECT_EQ(GetObjectProp(*design, *designLink), target);
    EXPECT_EQ(box->Link(), target);
    delete target;
    EXPECT_EQ(GetObjectProp(*design, *designLink), nullptr);
    EXPECT_EQ(box->Link(), nullptr);
}

// ---- Template XML ------------------------------------------------------------------------------

// Loads the check boxes of a template as the program's pages do: page properties, each
// box created with its stored ID, then each box's properties. Each node stays paired
// with the box made for it, so a refused ID loses nothing else.
std::vector<std::unique_ptr<TKIVOCheckBox>> LoadBoxes(const QString& xml, TestPage& page, QWidget* parent) {
    std::vector<std::unique_ptr<TKIVOCheckBox>> boxes;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->FindChildElement(u"TEditPanels");
    if (!pageNode) return boxes;
    ApplyPropertyNodes(*pageNode, page, true);
    // These pointers belong to doc, so they are good only while doc lives, which it does to the
    // end of the function.
    std::vector<const TXmlNode*> nodes;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* n = pageNode->Child(i);
        if (n->IsElement() && n->Attribute(u"TYPE") == QLatin1String("CLASS") &&
            n->Name().compare(QLatin1String("TKIVOCheckBox"), Qt::CaseInsensitive) == 0)
            nodes.push_back(n);
    }
    // A pass of its own, so that all boxes have their IDs before the first property is applied.
    for (const TXmlNode* n : nodes) {
        boxes.push_back(std::make_unique<TKIVOCheckBox>(parent));
        ApplyControlIdOfNode(*n, *boxes.back()->DesignObject());
    }
    // Document order matters here: in a group, checking a later box clears an earlier one, so the
    // last one marked checked wins.
    for (size_t i = 0; i < nodes.size(); ++i) ApplyPropertyNodes(*nodes[i], *boxes[i]->DesignObject(), false);
    return boxes;
}

struct CheckBoxTemplateXml : ::testing::Test {
    RegistryGuard guard;
    QWidget host;
    void SetUp() override {
        DesignerModeFlag = true;
        host.resize(600, 400);
    }
};

TEST_F(CheckBoxTemplateXml, SaveLoadSaveGivesTheSameTextAndValues) {
    TestPage page;
    QString saved;
    {
        // Local to the block so that both boxes and their IDs are gone before the saved text is
        // loaded. plain keeps its defaults, while rich moves away from them.
        TKIVOCheckBox plain(&host);
        plain.setObjectName(QStringLiteral("KIVOCheckBox1"));
        TKIVOCheckBox rich(&host);
        rich.setObjectName(QStringLiteral("KIVOCheckBox2"));
        TPCheckBoxDesigned* d = DesignOf(&rich);
        // Puts the five characters that have predefined XML entities beside Chinese text; the
        // caption must come back unchanged.
        d->SetLableCaption(QStringLiteral("已签收 <&\"'>"));
        d->SetFontName(QStringLiteral("宋体"));
        // Below the 8 shown on screen, so saving the shown size instead of the stored one would be
        // noticed.
        d->SetFontSize(6);
        d->SetFontItalic(true);
        d->SetLeft(-3);
        d->SetTop(140);
        d->SetWidth(80);
        d->SetHeight(20);
        d->SetFontExtStyle(1800);
        d->SetFontColor(clWindowText);
        d->SetTextStyle(2);
        d->SetCheckGroup(4);
        d->SetBoDefaultCheck(true);
        d->SetDbStoreFlag(9);
        d->SetLink(&plain);  // a reference: not kept in the template
        saved = BuildTemplateXml(page);
    }
    EXPECT_EQ(saved.count(QStringLiteral("<TKIVOCheckBox TYPE=\"CLASS\">")), 2);
    EXPECT_FALSE(saved.contains(QStringLiteral("<Link ")));

    TestPage loadedPage;
    auto boxes = LoadBoxes(saved, loadedPage, &host);
    ASSERT_EQ(boxes.size(), 2u);
    TKIVOCheckBox& b = *boxes[1];
    TPCheckBoxDesigned* d = DesignOf(&b);
    EXPECT_EQ(b.Caption(), QStringLiteral("已签收 <&\"'>"));
    EXPECT_EQ(d->GetFontSize(), 6);
    EXPECT_TRUE(d->GetFontItalic());
    EXPECT_EQ(b.geometry(), QRect(-3, 140, 80, 20));
    EXPECT_EQ(d->GetFontExtStyle(), 1800);
    EXPECT_EQ(d->GetFontColor(), clWindowText);
    EXPECT_EQ(b.TextStyle(), 2);
    EXPECT_EQ(b.CheckGroup(), 4);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(b.DbStoreFlag(), 9);
    EXPECT_EQ(b.ControlName(), QStringLiteral("KIVOCheckBox2"));
    EXPECT_EQ(BuildTemplateXml(loadedPage).toStdString(), saved.toStdString());
}

TEST_F(CheckBoxTemplateXml, DamagedSeedOfTheFuzzerLoadsWhatItCan) {
    const QByteArray bytes =
        kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/checkbox_bad_values.xml");
    ASSERT_FALSE(bytes.isEmpty());
    // The seed's long texts stand for far longer ones.
    const QString xml = AnsiDecode(bytes).replace(QString(300, QLatin1Char('x')), QString(100000, QLatin1Char('x')));
    TestPage page;
    std::vector<std::unique_ptr<TKIVOCheckBox>> boxes;
    ASSERT_NO_THROW(boxes = LoadBoxes(xml, page, &host));
    ASSERT_EQ(boxes.size(), 3u);
    TKIVOCheckBox& bad = *boxes[0];
    TPCheckBoxDesigned* d = DesignOf(&bad);
    // Refused: the defaults of a new box stay.
    EXPECT_EQ(bad.GetID().size(), 32);
    EXPECT_EQ(d->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(d->GetFontSize(), 9);
    EXPECT_FALSE(d->GetFontBold());
    EXPECT_EQ(bad.geometry().topLeft(), QPoint(15, 0));
    EXPECT_EQ(bad.width(), 25);
    EXPECT_EQ(d->GetFontExtStyle(), 0);
    EXPECT_EQ(bad.Caption(), QStringLiteral(" "));
    EXPECT_FALSE(bad.isChecked());
    EXPECT_TRUE(bad.ControlName().isEmpty());
    // Applied.
    EXPECT_TRUE(d->GetFontItalic());
    // Applied although other values of the same box were refused, so bad shares group 3 with the
    // two good boxes.
    EXPECT_EQ(bad.CheckGroup(), 3);
    EXPECT_EQ(bad.DbStoreFlag(), 4);
    // The two good boxes of group 3 both say checked: the later one wins.
    EXPECT_EQ(boxes[1]->GetID(), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(boxes[1]->Caption(), QStringLiteral("收件人签字"));
    EXPECT_FALSE(boxes[1]->isChecked());
    EXPECT_TRUE(boxes[2]->isChecked());
    EXPECT_EQ(page.title, QStringLiteral("选择框"));
    for (const auto& b : boxes) EXPECT_NE(b->GetPrintData()->GetPrintItem(0), nullptr);
}

}  // namespace
