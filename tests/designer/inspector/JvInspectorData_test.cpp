// Rows on real design objects: published-property data reads and writes through the
// reflection table, the registers pick the item class per type, typed rows convert
// their texts (refusing out-of-range and non-numeric ones), set members toggle their
// bits, and the link picker refuses loops and ends on a stored one.
#include "designer/inspector/JvInspectorData.h"
#include "designer/inspector/JvInspectorDataRegistry.h"
#include "designer/inspector/JvInspectorRegister.h"
#include "designer/inspector/JvInspectorSetMemberData.h"
#include "designer/inspector/items/JvInspectorBooleanItem.h"
#include "designer/inspector/items/JvInspectorCharItem.h"
#include "designer/inspector/items/JvInspectorEnumItem.h"
#include "designer/inspector/items/JvInspectorFloatItem.h"
#include "designer/inspector/items/JvInspectorIntegerItem.h"
#include "designer/inspector/items/JvInspectorSetItem.h"
#include "designer/inspector/items/JvInspectorStringItem.h"
#include "elements/base/ElementRegistry.h"
#include "elements/kinds/date/PDateEdit.h"
#include "elements/kinds/date/PDateEditDesigned.h"
#include "elements/kinds/text/KivoEdit.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QWidget>
#include <gtest/gtest.h>

#include <memory>

namespace {

// A plain object with one property of each family the rows handle.
class Sample : public TPersistent {
public:
    // The type allows 0 to 200, narrower than the unsigned byte that stores it, so a refused text
    // shows that the range of the type is checked and not the width of the storage.
    static const TTypeInfo& ByteType() {
        static const TTypeInfo t = TTypeInfo::Integer("TSampleByte", "Sample", TOrdType::otUByte, 0, 200);
        return t;
    }
    static const TClassInfo& StaticClassType() {
        // A function-local static, so the table is built once on the first call and every Sample
        // shares it. The accessors take the object as a parameter and capture nothing. "Title" is
        // given a getter only, which is what makes it the read-only property of these tests.
        static const TClassInfo info(
            "TSample", "Sample", nullptr,
            {Published<Sample, int>(
                 "Size", ByteType(), [](const Sample& s) { return s.size; }, [](Sample& s, int v) { s.size = v; }),
             Published<Sample, int>(
                 "Color", TypeInfoTColor(), [](const Sample& s) { return s.color; },
                 [](Sample& s, int v) { s.color = v; }),
             Published<Sample, int>(
                 "Sizing", TypeInfoTItemRowSizing(), [](const Sample& s) { return s.sizing; },
                 [](Sample& s, int v) { s.sizing = v; }),
             Published<Sample, double>(
                 "Ratio", TypeInfoDouble(), [](const Sample& s) { return s.ratio; },
                 [](Sample& s, double v) { s.ratio = v; }),
             Published<Sample, bool>(
                 "On", TypeInfoBoolean(), [](const Sample& s) { return s.on; }, [](Sample& s, bool v) { s.on = v; }),
             Published<Sample, QString>("Title", TypeInfoString(), [](const Sample& s) { return s.title; }),
             Published<Sample, QChar>(
                 "Mark", TypeInfoChar(), [](const Sample& s) { return s.mark; },
                 [](Sample& s, QChar v) { s.mark = v; }),
             Published<Sample, std::uint64_t>(
                 "Styles", TypeInfoTFontStyles(), [](const Sample& s) { return s.styles; },
                 [](Sample& s, std::uint64_t v) { s.styles = v; })});
        return info;
    }
    // Lets the reflection calls find the table from a plain TPersistent reference.
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    int size = 10;
    // The low byte is red: this value reads as clRed, and clBlue is 0xFF0000.
    int color = 0x0000FF;
    int sizing = 0;
    double ratio = 1.5;
    bool on = false;
    QString title = QStringLiteral("fixed");
    QChar mark = QLatin1Char('A');
    // Bit n stands for member n of the set, so 0b0010 is fsItalic alone.
    std::uint64_t styles = 0;
};

// Fixture whose root item stands without a grid and without data and serves only as the parent of
// the rows under test.
struct InspectorDataTest : ::testing::Test {
    std::unique_ptr<TJvCustomInspectorItem> root = std::make_unique<TJvCustomInspectorItem>(nullptr, nullptr);
    Sample sample;

    // Creates a row for one published property under root, which owns it. The name must be one
    // that the object publishes, and the caller must not delete the row itself.
    TJvCustomInspectorItem* Row(TPersistent& object, const char* name) {
        return TJvInspectorPropData::New(root.get(), &object, GetPropInfo(object, QLatin1String(name)));
    }
    void TearDown() override {
        // The rows go first, while the objects they read still exist and before the shared
        // inspector data is finalized.
        root.reset();
        FinalizeInspectorData();
    }
};

TEST_F(InspectorDataTest, RegistersPickTheItemClassOfEachType) {
    const struct {
        const char* prop;
        TJvInspectorItemClass expected;
    } cases[] = {
        {"Size", TJvInspectorIntegerItem::StaticItemClass()},
        {"Color", TJvInspectorIntegerItem::StaticItemClass()},
        {"Ratio", TJvInspectorFloatItem::StaticItemClass()},
        {"On", TJvInspectorBooleanItem::StaticItemClass()},  // not the enumeration row
        {"Title", TJvInspectorStringItem::StaticItemClass()},
        {"Mark", TJvInspectorCharItem::StaticItemClass()},
        {"Styles", TJvInspectorSetItem::StaticItemClass()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.prop);
        // The data is built directly and not through New, so the register can be asked for its
        // match without creating a row.
        TJvInspectorPropData data(QLatin1String(c.prop), nullptr);
        // Object and property info are both set before FindMatch, which is handed this data to
        // match on.
        data.SetInstance(&sample);
        data.SetPropInfo(GetPropInfo(sample, QLatin1String(c.prop)));
        const TJvCustomInspectorRegItem* entry = data.ItemRegister().FindMatch(data);
        // A fatal check, because the next line dereferences the entry.
        ASSERT_NE(entry, nullptr);
        EXPECT_STREQ(entry->ItemClass()->Name, c.expected->Name);
    }
}

TEST_F(InspectorDataTest, SameObjectTwiceSharesOneDataAndTheLastItemFreesIt) {
    // Two rows for the same object and property get one data with an item count of 2. The registry
    // therefore counts 1 until the second row is deleted, and 0 after that.
    TJvCustomInspectorItem* a = Row(sample, "Size");
    TJvCustomInspectorItem* b = Row(sample, "Size");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->Data(), b->Data());
    EXPECT_EQ(a->Data()->ItemCount(), 2);
    EXPECT_EQ(DataRegistry().Count(), 1);
    // Frees the row, so a must not be used from here on; b still holds the shared data.
    root->Delete(a);
    EXPECT_EQ(DataRegistry().Count(), 1);
    root->Delete(b);
    EXPECT_EQ(DataRegistry().Count(), 0);
}

TEST_F(InspectorDataTest, IntegerRowsRefuseOutOfRangeAndNonNumericTexts) {
    TJvCustomInspectorItem* size = Row(sample, "Size");
    // The dollar sign marks a hexadecimal text: $20 is 2 x 16 = 32, which lies within 0..200.
    size->SetDisplayValue(QStringLiteral("$20"));
    EXPECT_EQ(sample.size, 32);
    // Caught by hand and not with EXPECT_THROW because the message text is checked too.
    // ADD_FAILURE covers the case that nothing is thrown.
    try {
        size->SetDisplayValue(QStringLiteral("300"));
        ADD_FAILURE() << "no refusal";
    } catch (const EJvInspectorItem& e) {
        EXPECT_EQ(e.Message(), QStringLiteral("Value 300 out of range 0..200."));
    }
    EXPECT_THROW(size->SetDisplayValue(QStringLiteral("abc")), EJvInspectorItem);
    // Neither refused text reached the object: the 32 from the first edit is still there.
    EXPECT_EQ(sample.size, 32);

    TJvCustomInspectorItem* color = Row(sample, "Color");
    EXPECT_EQ(color->GetDisplayValue(), QStringLiteral("clRed"));
    // Colour names are matched without regard to case, and the name is stored as its number.
    color->SetDisplayValue(QStringLiteral("clblue"));
    EXPECT_EQ(sample.color, 0xFF0000);

    // Set in the field directly, so only the way from number to name is tested here.
    sample.sizing = 0x20000000;
    EXPECT_EQ(Row(sample, "Sizing")->GetDisplayValue(), QStringLiteral("irsValueHeight"));
}

TEST_F(InspectorDataTest, FloatCharAndReadOnlyRows) {
    TJvCustomInspectorItem* ratio = Row(sample, "Ratio");
    // A comma is accepted as the decimal separator, so this reads as 2.25.
    ratio->SetDisplayValue(QStringLiteral("2,25"));
    EXPECT_DOUBLE_EQ(sample.ratio, 2.25);
    EXPECT_THROW(ratio->SetDisplayValue(QStringLiteral("two")), EJvInspectorItem);
    EXPECT_DOUBLE_EQ(sample.ratio, 2.25);

    TJvCustomInspectorItem* mark = Row(sample, "Mark");
    EXPECT_EQ(mark->GetDisplayValue(), QStringLiteral("A"));
    // A longer text is not cut to its first letter. "A32" ends as character code 32, a blank,
    // which the row shows by its number as "#32" because the character itself would be invisible.
    mark->SetDisplayValue(QStringLiteral("A32"));
    EXPECT_EQ(mark->GetDisplayValue(), QStringLiteral("#32"));

    // A property without writer keeps its value, silently.
    TJvCustomInspectorItem* title = Row(sample, "Title");
    EXPECT_TRUE(title->Data()->IsReadOnly());
    // The write is dropped without an exception, so callers that must know whether it took effect
    // have to ask IsReadOnly first.
    EXPECT_NO_THROW(title->Data()->SetAsString(QStringLiteral("new")));
    EXPECT_EQ(sample.title, QStringLiteral("fixed"));
    // Asking for a kind of value that the property type does not have does throw, and with the
    // exception of the data, not that of the item.
    EXPECT_THROW(title->Data()->GetAsFloat(), EJvInspectorData);
}

TEST_F(InspectorDataTest, SetRowsShowMembersAndTheirRowsToggleBits) {
    // The cast gives access to SetItemSetFlags and also proves that a set row was created.
    auto* styles = dynamic_cast<TJvInspectorSetItem*>(Row(sample, "Styles"));
    ASSERT_NE(styles, nullptr);
    // Fatal, because the lines below index members 1 and 3.
    ASSERT_EQ(styles->Count(), 4);  // fsBold .. fsStrikeOut
    EXPECT_EQ(styles->Items(1)->DisplayName(), QStringLiteral("fsItalic"));
    // Each member row reads and writes one bit of the shared value. Setting members 1 and 3 gives
    // 2 + 8 = 0b1010, and neither write disturbs the bit of the other.
    styles->Items(1)->Data()->SetAsOrdinal(1);
    styles->Items(3)->Data()->SetAsOrdinal(1);
    EXPECT_EQ(sample.styles, 0b1010u);
    EXPECT_EQ(styles->GetDisplayValue(), QStringLiteral("[fsItalic, fsStrikeOut]"));
    // Clears bit 3 only; fsItalic in bit 1 stays.
    styles->Items(3)->Data()->SetAsOrdinal(0);
    EXPECT_EQ(sample.styles, 0b0010u);

    // Typed texts only with isfEditString; both spellings set the same members.
    styles->SetDisplayValue(QStringLiteral("fsBold"));
    // Without the flag the text is ignored silently: the value is the one from before, and no
    // exception is raised.
    EXPECT_EQ(sample.styles, 0b0010u);
    styles->SetItemSetFlags(isfEditString | isfCreateMemberItems);
    for (const char* text : {"[fsBold, fsUnderline]", "fsBold,fsUnderline"}) {
        // Reset on each pass, or the second spelling could pass on the result of the first. fsBold
        // is bit 0 and fsUnderline bit 2, which gives 1 + 4 = 0b0101.
        sample.styles = 0;
        styles->SetDisplayValue(QLatin1String(text));
        EXPECT_EQ(sample.styles, 0b0101u) << text;
    }
    // An unknown member name refuses the whole text and leaves the stored set as it was.
    EXPECT_THROW(styles->SetDisplayValue(QStringLiteral("[fsHeavy]")), EJvInspectorItem);
    EXPECT_EQ(sample.styles, 0b0101u);
}

TEST_F(InspectorDataTest, EditFontSizeThroughItsRow) {
    QWidget page;
    auto* edit = new TKIVOEdit(&page);
    // The published properties are those of the design object, not of the widget, so the row is
    // made for the former.
    TPersistent* design = edit->GetDesign()->GetObject();
    TJvCustomInspectorItem* row = Row(*design, "FontSize");
    ASSERT_NE(row, nullptr);
    row->SetDisplayValue(QStringLiteral("14"));
    // Read back through reflection and not through the row, which proves that the value reached
    // the object.
    EXPECT_EQ(GetOrdProp(*design, QStringLiteral("FontSize")), 14);
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("14"));
}

// Runs with the global designer mode switched on and puts the old value back at the end, so that
// later tests are not affected. The page is a member: TearDown frees the rows before the page
// deletes the elements they refer to.
struct DateLinkPickerTest : InspectorDataTest {
    QWidget page;
    // Member initializers run before the constructor body, so this holds the value from before the
    // switch.
    bool oldMode = DesignerModeFlag;
    DateLinkPickerTest() { DesignerModeFlag = true; }
    ~DateLinkPickerTest() override { DesignerModeFlag = oldMode; }
    int made = 0;
    // Named as the designer names them, so that each has a caption of its own.
    TKIVODateEdit* Make() {
        auto* d = new TKIVODateEdit(&page);
        d->setObjectName(QStringLiteral("KIVODateEdit%1").arg(++made));
        return d;
    }
    static TPersistent& Design(TKIVODateEdit* d) { return *d->GetDesign()->GetObject(); }
    static QString Caption(TKIVODateEdit* d) { return d->GetDesign()->GetHelpText(); }
    // Returns void because ASSERT_TRUE needs it; a failure leaves this helper only, not the
    // calling test. A null target stores an empty id, which means no link.
    static void Link(TKIVODateEdit* from, TKIVODateEdit* to) {
        ASSERT_TRUE(SetStrProp(Design(from), QStringLiteral("DateLinkId"), to ? to->GetID() : QString()));
    }
};

TEST_F(DateLinkPickerTest, ShowsListsAndStoresTheLinkedElement) {
    TKIVODateEdit* e = Make();
    TKIVODateEdit* other = Make();
    // The picker property has a name of its own, while the choice is stored as an id in
    // "DateLinkId".
    TJvCustomInspectorItem* row = Row(Design(e), "KIVODateEditLink");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->ClassName(), "TJvInspectorEnumItem");
    // This entry stands for no link. It heads the list and is shown while the stored id is empty.
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("无"));
    QStringList list;
    row->GetValueList(list);
    EXPECT_EQ(list, QStringList({QStringLiteral("无"), Caption(other)}));  // not offered to itself

    // The user picks a caption, and the row translates it to the id of that element.
    row->SetDisplayValue(Caption(other));
    EXPECT_EQ(GetStrProp(Design(e), QStringLiteral("DateLinkId")), other->GetID());
    EXPECT_EQ(row->GetDisplayValue(), Caption(other));
    row->SetDisplayValue(QStringLiteral("无"));
    EXPECT_EQ(GetStrProp(Design(e), QStringLiteral("DateLinkId")), QString());
}

TEST_F(DateLinkPickerTest, RefusesALoopAndEndsOnAStoredOne) {
    TKIVODateEdit* e = Make();
    TKIVODateEdit* a = Make();
    TKIVODateEdit* b = Make();
    TKIVODateEdit* c = Make();
    TKIVODateEdit* d = Make();
    // With a -> b -> e in place, linking e to a would close the ring e -> a -> b -> e.
    Link(a, b);
    Link(b, e);
    Link(c, d);  // c and d follow each other: a loop that misses e
    Link(d, c);
    TJvCustomInspectorItem* row = Row(Design(e), "KIVODateEditLink");
    // Records message boxes instead of showing them, so the refusal can be read and the test does
    // not wait for a user.
    TScopedRecordingMessageBoxes boxes;
    row->SetDisplayValue(Caption(a));
    // The refused choice was not stored.
    EXPECT_EQ(GetStrProp(Design(e), QStringLiteral("DateLinkId")), QString());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    // The message names b, the element whose link leads back to e, and not a, which was picked.
    EXPECT_EQ(
        boxes.Requests().front().Text,
        QStringLiteral("错误:\r\n      [%1]已经被设置为关联组件\r\n      不能相互设置为关联组件").arg(Caption(b)));

    // Following the links from c gives d, then c again. The search has to notice the repeat, or
    // this call would not return.
    row->SetDisplayValue(Caption(c));  // ends, and the loop does not reach e
    EXPECT_EQ(GetStrProp(Design(e), QStringLiteral("DateLinkId")), c->GetID());
}

TEST_F(InspectorDataTest, CaptionEnumerationsMapCaptionsToOrdinals) {
    QWidget page;
    auto* date = new TKIVODateEdit(&page);
    TPersistent& design = *date->GetDesign()->GetObject();
    TJvCustomInspectorItem* row = Row(design, "KIVODateStyle");
    row->SetDisplayValue(QStringLiteral("中文小写风格"));
    // The row stores the ordinal that belongs to the caption, here 4.
    EXPECT_EQ(GetOrdProp(design, QStringLiteral("KIVODateStyle")), 4);
    EXPECT_EQ(row->GetDisplayValue(), QStringLiteral("中文小写风格"));
    row->SetDisplayValue(QStringLiteral("中文数字风格 "));  // a trailing blank is no caption
    // A text that matches no caption is ignored without an exception, so the ordinal stays 4.
    EXPECT_EQ(GetOrdProp(design, QStringLiteral("KIVODateStyle")), 4);
}

}  // namespace
