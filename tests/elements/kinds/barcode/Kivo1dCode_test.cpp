// The barcode element: its property table, print item, hint, size rule, faces, painting
// (read back by zbarimg) and the link to the element it follows.
#include "../../ElementTestDoubles.h"
#include "elements/barcode/BarcodeTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/barcode/Kivo1dCode.h"
#include "elements/kinds/barcode/PBarCodeDesigned.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/PropertyLoad.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

using namespace test_doubles;

namespace {

// An element that others can follow: its design object is a serial-number design and
// its link object keeps the followers' IDs; Push writes a value into each follower's
// published Text, as the serial-number element does on every change.
class FakeSerialDesign : public TKivoBaseDesigned, public IKIVODesign, public IKIVOEvent, public IKIVOSerialDesign {
public:
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return 1; }
    QString GetName() override { return {}; }
    QString GetHelpText() override { return QStringLiteral("序列号"); }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return this; }
    // An ID already listed, in either case, is not added again, so linking twice leaves one entry.
    // RemoveSubscriber compares exactly and needs the spelling that was added.
    void AddSubscriber(const QString& id) override {
        if (!subscribers.contains(id, Qt::CaseInsensitive)) subscribers << id;
    }
    void RemoveSubscriber(const QString& id) override { subscribers.removeOne(id); }
    void SetSegmentCount(int) override {}
    int GetSegmentCount() override { return 0; }
    void GetSegment(int, TSerialSegment&) override {}
    void SetSegment(const TSerialSegment&, int) override {}
    QString BuildValue() override { return {}; }

    QStringList subscribers;
};

class FakeSerial : public TKivoElementControl<QWidget> {
public:
    using TKivoElementControl<QWidget>::TKivoElementControl;
    static const TClassInfo& StaticClassType() {
        // Names the common element core as its base and adds no properties of its own, so the fake
        // can be registered and found by ID like a real element.
        static const TClassInfo info("TFakeSerial", "FakeUnit", &TKivoElementCore::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    FakeSerialDesign* Design() { return dynamic_cast<FakeSerialDesign*>(DesignObject()); }
    // Looks every ID up at the moment of the push, so an entry whose element is gone is skipped.
    // The value goes through the published property, which runs the follower's own setter.
    void Push(const QString& value) {
        for (const QString& id : Design()->subscribers)
            if (auto* follower = dynamic_cast<TPersistent*>(FindElementById(id))) SetStrProp(*follower, "Text", value);
    }

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override { return std::make_unique<FakeSerialDesign>(); }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<FakePrint>(); }
};

// Keeps the order of Properties(), so a comparison with a list checks the order as well as the
// names.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The properties as a template stores them: every writable one as text (ordinals as
// numbers, enumerations by identifier), in list order.
using SavedProps = std::vector<std::pair<QString, QString>>;

SavedProps SaveProps(const TPersistent& object) {
    SavedProps saved;
    // A failed read leaves a marker, "?" or -12345, instead of dropping the entry, so positions
    // still match the property table that the start values of LoadProps count in.
    for (const TPropInfo* p : object.ClassType().Properties()) {
        if (!p->IsWritable()) continue;
        // Asked before IsOrdinal, so an enumeration is saved by its identifier even if its type
        // also counts as ordinal. LoadProps asks in the same order and therefore reads each value
        // the way it was written.
        if (p->PropType().Kind() == TTypeKind::tkEnumeration)
            saved.emplace_back(p->Name(), GetEnumProp(object, *p).value_or(QStringLiteral("?")));
        else if (p->PropType().IsOrdinal())
            saved.emplace_back(p->Name(), QString::number(GetOrdProp(object, *p).value_or(-12345)));
        else
            saved.emplace_back(p->Name(), GetStrProp(object, *p).value_or(QStringLiteral("?")));
    }
    return saved;
}

// Applies the saved values starting at position start and wrapping around, as a
// template holding them in another order does, between the reader's bracket.
void LoadProps(TPersistent& object, const SavedProps& saved, size_t start) {
    // A missing bracket ends only this helper, since ASSERT returns from the function it stands
    // in; the calling test goes on and fails at its own comparisons.
    auto* load = dynamic_cast<IPropertyLoad*>(&object);
    ASSERT_NE(load, nullptr);
    // Between the two bracket calls the text may arrive before or after its start and end strings.
    // Without the bracket each setter would act at once, and the result would depend on the order.
    load->BeginPropertyLoad();
    for (size_t k = 0; k < saved.size(); ++k) {
        // The index wraps at the end of the list: with 21 entries and start 20, the last one is
        // applied first and then 0 to 19.
        const auto& [name, value] = saved[(start + k) % saved.size()];
        const TPropInfo* p = GetPropInfo(object, name);
        ASSERT_NE(p, nullptr) << name.toStdString();
        bool ok = false;
        if (p->PropType().Kind() == TTypeKind::tkEnumeration)
            ok = SetEnumProp(object, *p, value);
        else if (p->PropType().IsOrdinal())
            ok = SetOrdProp(object, *p, value.toLongLong());
        else
            ok = SetStrProp(object, *p, value);
        // True says that the property was written, not that the element took the value: a refused
        // ID also returns true. The callers therefore save the loaded copy again and compare.
        EXPECT_TRUE(ok) << name.toStdString();
    }
    load->EndPropertyLoad();
}

// Each test gets a run-time page with one barcode on it. The page owns every element made on it,
// and bc and design only point to them; a test that deletes bc may use neither afterwards.
// Deleting a child early is fine, because Qt takes it off its parent.
struct BarcodeFixture : ::testing::Test {
    // Declared first and so destroyed last, after the page has taken its elements down.
    RegistryGuard guard;
    QWidget page;
    TKivo1dCode* bc = nullptr;
    TPBarCodeDesigned* design = nullptr;

    void SetUp() override {
        // The page height enters the print item's turned rectangle, so PrintItemBytes depends on
        // the 800.
        page.resize(500, 800);
        bc = NewBarcode();
        design = DesignOf(bc);
    }
    TKivo1dCode* NewBarcode() { return new TKivo1dCode(&page); }
    static TPBarCodeDesigned* DesignOf(TPCostomBarCode* c) {
        return dynamic_cast<TPBarCodeDesigned*>(c->DesignObject());
    }
    // Asks the print data anew at each call, so the item reflects the settings of that moment. The
    // result is null for an index past the count, and for an empty text when BoPrintEmpty is on.
    std::unique_ptr<TPrintItem> Item(int index = 0) { return bc->GetPrintData()->GetPrintItem(index); }
};

// ---- Creation, faces, property tables -----------------------------------------------------

TEST_F(BarcodeFixture, NewElementHasItsDefaultsAndFaces) {
    // The default size already meets the height rule: two fifths of 50 are 20.
    EXPECT_EQ(bc->size(), QSize(50, 20));
    EXPECT_TRUE(bc->ShowHint());
    EXPECT_EQ(bc->Hint(), QStringLiteral("条码类型:EAN13\r\n条码内容:"));
    EXPECT_EQ(bc->FontColor(), clBlack);
    EXPECT_TRUE(bc->BoBaseRotate());
    EXPECT_EQ(bc->GetID().size(), 32);
    // An element has two IDs. This one is what FindElementById looks up.
    EXPECT_NE(bc->GetID(), bc->GetInstanceId());
    EXPECT_EQ(FindElementById(bc->GetID()), bc);
    EXPECT_EQ(ElementClassName(bc), QStringLiteral("TKivo1dCode"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Barcode1D));
    EXPECT_EQ(bc->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetDbStoreFlag(), -1);
    // A negative bind kind means that a bound value is kept but does not reach the text;
    // StoredValueAndBinding relies on this default.
    EXPECT_EQ(design->GetBindKind(), -1);
    EXPECT_EQ(design->GetSerialIndex(), -1);
    EXPECT_EQ(design->GetStoreKind(), dsvString);
    EXPECT_FALSE(design->CanSetTextStyle());
    // Without a link object a barcode can follow another element but cannot be followed itself.
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    EXPECT_EQ(bc->GetPrintData()->GetCount(), 1);

    bc->setObjectName(QStringLiteral("Kivo1dCode3"));
    // The number comes from the end of the object name: Kivo1dCode3 gives 3, and the 1 inside the
    // name plays no part.
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("一维条码组件3"));

    // Copied before the delete, because the message below still needs it.
    const QString instance = bc->GetInstanceId();
    delete bc;
    EXPECT_EQ(RunElementList().Count(), 0) << instance.toStdString();
}

TEST_F(BarcodeFixture, PropertyTablesListBaseClassesFirst) {
    // The list is also the order in which SaveProps writes, so the positions matter: BarCodeText
    // is 8, DateLinkId 9, BarCode1DType 10, StarStr 17, EndStr 18 and BoPrintEmpty 20.
    // SavedPropertiesLoadBackInAnyOrder picks its starting points from them; a property added in
    // the middle moves them.
    EXPECT_EQ(PropertyNames(TPBarCodeDesigned::StaticClassType()), QStringList({"Top",
                                                                                "Left",
                                                                                "Height",
                                                                                "Width",
                                                                                "ImageData",
                                                                                "ControlName",
                                                                                "ControlId",
                                                                                "FontExtStyle",
                                                                                "BarCodeText",
                                                                                "DateLinkId",
                                                                                "BarCode1DType",
                                                                                "BarCode1DCheckSum",
                                                                                "BarCodeTextType",
                                                                                "BarCodeSubTextType",
                                                                                "BarCodeSubTextMax",
                                                                                "BarCodeSubTextMin",
                                                                                "BoBaseRotate",
                                                                                "StarStr",
                                                                                "EndStr",
                                                                                "DbStoreFlag",
                                                                                "BoPrintEmpty"}));
    EXPECT_EQ(PropertyNames(TKivo1dCode::StaticClassType()),
              QStringList({"Hint", "ShowHint",
                           // the engine's
                           "Text", "Modul", "Ratio", "CodeType", "Checksum", "CheckSumMethod", "Angle", "DataWidth",
                           "DataHeight", "Color", "ColorBar", "StarStr", "EndStr", "BoPrintEmpty",
                           // the element's
                           "TextStyle", "ID", "BarCodeTextType", "BarCodeSubTextType", "BarCodeSubTextMax",
                           "BarCodeSubTextMin", "BoBaseRotate", "PaperIndex"}));
    // Written in lower case on purpose: property names are found whatever their case.
    EXPECT_EQ(GetPropInfo(*design, "barcodetext")->PropType().Kind(), TTypeKind::tkLString);
    // The width follows from the encoded text, so it can be read but not set.
    EXPECT_FALSE(GetPropInfo(*bc, "DataWidth")->IsWritable());
}

TEST_F(BarcodeFixture, TypedAccessReachesTheControl) {
    // Only the width is written, yet the height rises from 20 to 80, since it may not fall below
    // two fifths of the width.
    ASSERT_TRUE(SetOrdProp(*design, "Width", 200));
    ASSERT_TRUE(SetOrdProp(*design, "Left", 7));
    EXPECT_EQ(bc->geometry(), QRect(7, 0, 200, 80));
    // The design's number and the control's enumeration are two views of one setting; the lines
    // below change it from either side and read it from the other.
    ASSERT_TRUE(SetOrdProp(*design, "BarCode1DType", bcCode128B));
    EXPECT_EQ(bc->CodeType(), bcCode128B);
    EXPECT_EQ(GetEnumProp(*bc, "CodeType"), QStringLiteral("bcCode128B"));
    ASSERT_TRUE(SetOrdProp(*design, "BarCode1DType", 23));  // not a type: CodeType stays
    EXPECT_EQ(bc->CodeType(), bcCode128B);
    ASSERT_TRUE(SetEnumProp(*bc, "CodeType", "bcCodeCodabar"));
    EXPECT_EQ(GetOrdProp(*design, "BarCode1DType"), bcCodeCodabar);

    // Cleared first, so that csmModulo10 below can only come from switching the check digit on.
    bc->SetCheckSumMethod(csmNone);
    ASSERT_TRUE(SetEnumProp(*design, "BarCode1DCheckSum", "True"));
    EXPECT_TRUE(bc->Checksum());
    EXPECT_EQ(GetEnumProp(*bc, "CheckSumMethod"), QStringLiteral("csmModulo10"));

    ASSERT_TRUE(SetStrProp(*design, "ImageData", "abc"));  // ignored
    EXPECT_EQ(GetStrProp(*design, "ImageData"), QString());
    ASSERT_TRUE(SetStrProp(*design, "ControlName", "Kivo1dCode1"));
    EXPECT_EQ(bc->objectName(), QStringLiteral("Kivo1dCode1"));
    ASSERT_TRUE(SetOrdProp(*design, "BarCodeTextType", 1));
    EXPECT_EQ(GetOrdProp(*bc, "BarCodeTextType"), 1);
    EXPECT_EQ(GetOrdProp(*bc, "PaperIndex"), 0);

    // An ID another element has is refused; a free one is taken.
    TKivo1dCode* other = NewBarcode();
    const QString mine = bc->GetID();
    // The write reports success although the ID is turned down; only reading the ID back shows the
    // refusal.
    ASSERT_TRUE(SetStrProp(*design, "ControlId", other->GetID()));
    EXPECT_EQ(bc->GetID(), mine);
    ASSERT_TRUE(SetStrProp(*design, "ControlId", "0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(GetStrProp(*bc, "ID"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    // A name another element has is refused.
    ASSERT_TRUE(SetStrProp(*DesignOf(other), "ControlName", "KIVO1DCODE1"));
    EXPECT_EQ(other->objectName(), QString());
}

TEST_F(BarcodeFixture, SavedPropertiesLoadBackInAnyOrder) {
    // Start and end strings around the text, a text that itself begins and ends like
    // them, and every other property off its default.
    design->SetBarCode1DType(bcCode39);
    // The strings are set before the text, so that SetBarCodeText finds them and takes them off:
    // AA12ZZ loses one A and one Z and is kept as A12Z. Taken off twice it would become 12, which
    // is what a wrong load order would show.
    design->SetStarStr(QStringLiteral("A"));
    design->SetEndStr(QStringLiteral("Z"));
    design->SetBarCodeText(QStringLiteral("AA12ZZ"));  // the strings taken off once: A12Z
    design->SetBarCode1DCheckSum(true);
    design->SetFontExtStyle(1800);
    design->SetBarCodeTextType(1);
    design->SetBarCodeSubTextType(2);
    design->SetBarCodeSubTextMax(9);
    design->SetBarCodeSubTextMin(3);
    design->SetBoBaseRotate(false);
    design->SetDbStoreFlag(4);
    design->SetBoPrintEmpty(true);
    // 220 wide demands a height of at least 88, so 100 stands whether Height or Width is loaded
    // first.
    bc->SetBounds(30, 40, 220, 100);
    bc->setObjectName(QStringLiteral("Kivo1dCode2"));
    ASSERT_EQ(bc->RawText(), QStringLiteral("A12Z"));
    ASSERT_EQ(bc->Text(), QStringLiteral("AA12ZZ"));
    const SavedProps saved = SaveProps(*design);
    EXPECT_EQ(GetStrProp(*design, "BarCodeText"), QStringLiteral("AA12ZZ")) << "stored with its strings";
    // Copied here because bc is deleted before the comparison.
    const QString savedText = bc->Text();
    delete bc;  // frees its ID and name for the loaded copies

    // Start 0 is the table's own order. 8 begins with the text, 9 leaves it for last, 10 begins
    // with the type, 17 with the start string. 18 begins with the end string and leaves the start
    // string for last, and 20 wraps after one property.
    for (size_t start : {size_t(0), size_t(8), size_t(9), size_t(10), size_t(17), size_t(18), size_t(20)}) {
        // Destroyed at the end of each round, which frees the saved ID and name for the next copy;
        // with an earlier copy alive both would be refused.
        std::unique_ptr<TKivo1dCode> copy(NewBarcode());
        LoadProps(*DesignOf(copy.get()), saved, start);
        // The list includes ControlId and ControlName, so a refused one shows up here as a
        // difference.
        EXPECT_EQ(SaveProps(*DesignOf(copy.get())), saved) << "start " << start;
        EXPECT_EQ(copy->Text(), savedText) << "start " << start;
        EXPECT_EQ(copy->Hint(), QStringLiteral("条码类型:Code39\r\n条码内容:AA12ZZ"));
    }
}

// ---- Hint, size, faces ------------------------------------------------------------------

TEST_F(BarcodeFixture, HintFollowsTextAndType) {
    design->SetBarCodeText(QStringLiteral("690123456789"));
    EXPECT_EQ(bc->Hint(), QStringLiteral("条码类型:EAN13\r\n条码内容:690123456789"));
    EXPECT_EQ(bc->toolTip(), bc->Hint());
    design->SetBarCode1DType(bcCode128B);
    // Set outside a load and after the text, the start string is added in front of it and nothing
    // is taken off.
    design->SetStarStr(QStringLiteral("<"));
    EXPECT_EQ(bc->Hint(), QStringLiteral("条码类型:Code128B\r\n条码内容:<690123456789"));
    // Replaces only the text between the strings; the "<" set before stays in front.
    SetStrProp(*bc, "Text", "X1");  // the way a followed element writes its value
    EXPECT_EQ(bc->Hint(), QStringLiteral("条码类型:Code128B\r\n条码内容:<X1"));
}

TEST_F(BarcodeFixture, HeightNeverBelowTwoFifthsOfWidth) {
    struct Case {
        int width, height, expected;
    };
    // The least height is twice the whole fifths of the width: 204 has 40 of them, which gives 80
    // and not 81. It never falls below 2, which covers the widths 3 and 0. A greater height, such
    // as 90 at a width of 200, is left alone.
    const Case cases[] = {{50, 20, 20}, {200, 30, 80}, {200, 90, 90}, {3, 0, 2}, {0, 0, 2}, {204, 0, 80}};
    for (const Case& c : cases) {
        bc->SetBounds(0, 0, c.width, c.height);
        EXPECT_EQ(bc->height(), c.expected) << c.width << "x" << c.height;
    }
    // Back to a small size, so that the width alone has to lift the height to 80.
    bc->SetBounds(0, 0, 50, 20);
    SetOrdProp(*design, "Width", 200);
    EXPECT_EQ(design->Height(), 80);
    // Too small a height is not refused but raised to the least one again.
    SetOrdProp(*design, "Height", 10);
    EXPECT_EQ(design->Height(), 80);
    // Resizing a shown control directly (the design surface's handles) keeps the rule.
    page.show();
    // Qt sends a visible widget its resize event at once but holds it back for a hidden one, which
    // is why the page is shown first. 300 wide has 60 fifths, so the height becomes 120.
    bc->resize(300, 10);
    EXPECT_EQ(bc->height(), 120);
}

TEST_F(BarcodeFixture, FontFacesAskBeforeChangesThatHurtReading) {
    // Takes the place of the real message boxes and records each request. A queued answer serves
    // one question; with none queued the answer is Cancel.
    TScopedRecordingMessageBoxes boxes;
    design->SetFontName(QStringLiteral("宋体"));  // default answer: Cancel
    EXPECT_EQ(design->GetFontName(), QStringLiteral("Arial"));
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, QStringLiteral("确定要更改字体么？\r\n　　更改字体可能会造成条码无法识别"));
    EXPECT_EQ(boxes.Requests()[0].Caption, QStringLiteral("提示："));
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONINFORMATION);
    boxes.Recorder().QueueAnswer(IDOK);
    design->SetFontName(QStringLiteral("宋体"));
    EXPECT_EQ(design->GetFontName(), QStringLiteral("宋体"));

    // The OK queued for the font name is used up, so this question is cancelled again.
    design->SetFontBold(true);  // Cancel
    EXPECT_FALSE(design->GetFontBold());
    boxes.Recorder().QueueAnswer(IDOK);
    design->SetFontBold(true);
    EXPECT_TRUE(design->GetFontBold());
    EXPECT_EQ(boxes.Requests().back().Text,
              QStringLiteral("确定要更改文字属性么？\r\n　　更改文字属性可能会造成条码无法识别"));
    // Bold is on at this point, so the next call really switches something off; the unchanged
    // count proves that it did so without asking.
    const size_t asked = boxes.Requests().size();
    design->SetFontBold(false);  // switching off needs no confirmation
    design->SetFontItalic(false);
    EXPECT_FALSE(design->GetFontBold());
    EXPECT_EQ(boxes.Requests().size(), asked);
    boxes.Recorder().QueueAnswer(IDOK);
    design->SetFontStrikeOut(true);
    EXPECT_TRUE(design->GetFontStrikeOut());

    // The design keeps the size as entered, while the control's font does not go below 8 points. A
    // negative size is stored as 1.
    design->SetFontSize(5);
    EXPECT_EQ(design->GetFontSize(), 5);
    EXPECT_EQ(bc->Font().pointSize(), 8);
    design->SetFontSize(-3);
    EXPECT_EQ(design->GetFontSize(), 1);
    design->SetFontColor(clRed);
    EXPECT_EQ(design->GetFontColor(), clRed);
}

TEST_F(BarcodeFixture, RotationByQuarterTurnsOnly) {
    // FontExtStyle counts tenths of a degree and is kept as given; only the drawing angle is
    // brought to a quarter turn. 1799 falls back to 90. Values outside one turn are not reduced by
    // 360 degrees: 4500 gives 270, not 90, and -900 gives 180, not 270.
    const std::pair<int, double> cases[] = {{900, 90},   {2700, 270}, {4500, 270}, {1799, 90},
                                            {1800, 180}, {-900, 180}, {0, 0}};
    for (const auto& [tenths, angle] : cases) {
        design->SetFontExtStyle(tenths);
        EXPECT_EQ(design->GetFontExtStyle(), tenths);
        EXPECT_EQ(bc->Angle(), angle) << tenths;
    }
}

TEST_F(BarcodeFixture, StoredValueIsTheTextTheLabelShows) {
    struct Case {
        TKivoBarcodeType type;
        const char* text;
        const char* stored;
    };
    // With the check digit on: EAN/UPC get theirs, EAN-128 appends one at every encoding.
    const Case cases[] = {{bcCodeEAN13, "690123456789", "6901234567892"},
                          {bcCodeEAN8, "1234567", "12345670"},
                          {bcCodeUPC_A, "03600029145", "036000291452"},
                          {bcCodeEAN128C, "0109501101020917", "001095011010209173"}};
    for (const Case& c : cases) {
        // The element is reused from case to case, so type, check digit and text are all set again
        // each time.
        design->SetBarCode1DType(c.type);
        design->SetBarCode1DCheckSum(true);
        design->SetBarCodeText(QString::fromLatin1(c.text));
        TDataStoreValue v;
        design->GetStoreValue(v);
        EXPECT_EQ(v.AsString, QString::fromLatin1(c.stored)) << c.text;
        EXPECT_EQ(GetStrProp(*bc, "Text"), QString::fromLatin1(c.stored));
        EXPECT_EQ(GetStrProp(*design, "BarCodeText"), QString::fromLatin1(c.text)) << "the template keeps the entry";
        // Handed back (a reprint from the value store): the same label, no second digit.
        design->SetStoreValue(v);
        TDataStoreValue again;
        design->GetStoreValue(again);
        EXPECT_EQ(again.AsString, v.AsString) << c.text;
        EXPECT_EQ(bc->ShownText(), QString::fromLatin1(c.stored).remove(QStringLiteral("&FNC1;")));
    }
}

TEST_F(BarcodeFixture, StoredValueAndBinding) {
    design->SetStarStr(QStringLiteral("A"));
    design->SetBarCodeText(QStringLiteral("123"));
    TDataStoreValue v;
    design->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvString);
    EXPECT_EQ(v.AsString, QStringLiteral("A123"));
    design->SetStoreValue(v);  // handed back as it came: the start string once
    EXPECT_EQ(bc->Text(), QStringLiteral("A123"));
    // Does not begin with the start string, so nothing is taken off: 77 is the whole text and is
    // shown as A77.
    v.AsString = QStringLiteral("77");
    design->SetStoreValue(v);
    EXPECT_EQ(bc->Text(), QStringLiteral("A77"));

    // Negative kind: only the bound value changes.
    design->SetBindValue(QStringLiteral("999"));
    EXPECT_EQ(bc->Text(), QStringLiteral("A77"));
    EXPECT_EQ(design->GetBindValue(), QStringLiteral("999"));
    // With kind 2 a bound value becomes the text, still behind the start string.
    design->SetBindKind(2);
    design->SetBindValue(QStringLiteral("条码1"));
    EXPECT_EQ(bc->Text(), QStringLiteral("A条码1"));
    // Serial kind without a link: the text stays.
    design->SetBindKind(3);
    design->SetBindValue(QStringLiteral("555"));
    EXPECT_EQ(bc->Text(), QStringLiteral("A条码1"));
    EXPECT_EQ(design->GetBindValue(), QStringLiteral("555"));
    design->SetBindTable(QStringLiteral("T"));
    design->SetBindField(QStringLiteral("F"));
    EXPECT_EQ(design->GetBindTable(), QStringLiteral("T"));
    EXPECT_EQ(design->GetBindField(), QStringLiteral("F"));
    EXPECT_EQ(design->GetBindCaption(), QString());
}

// ---- Print item ---------------------------------------------------------------------------

// The expected bytes of a barcode item, written field by field at their offsets.
struct ItemBytes {
    // Starts as a fixed part of 213 zero bytes with the text behind it; the writers then fill in
    // single fields. A field that is not written is thereby expected to be zero. Offsets count
    // from the start of the item and must stay below 213, or the writers would change the text.
    QByteArray b;
    explicit ItemBytes(const QByteArray& payload) : b(213, '\0') { b += payload; }
    void I32(int off, std::int32_t v) {
        // Lowest byte first, on any machine: 213 is written as D5 00 00 00. The cast to unsigned
        // gives the shift defined bits for negative values as well.
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void I16(int off, std::int16_t v) {
        b[off] = char(v & 0xFF);
        b[off + 1] = char((v >> 8) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    void Rect(int off, std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t bt) {
        I32(off, l), I32(off + 4, t), I32(off + 8, r), I32(off + 12, bt);
    }
    void Str(int off, const char* s) {
        // A length byte comes first and no zero ends the string: "Arial" takes offset 12 for the 5
        // and 13 to 17 for its letters.
        b[off] = char(std::strlen(s));
        for (size_t i = 0; s[i]; ++i) b[off + 1 + int(i)] = s[i];
    }
};

TEST_F(BarcodeFixture, PrintItemBytes) {
    bc->SetBounds(10, 20, 200, 80);
    bc->SetTextStyle(2);
    design->SetBarCodeText(QStringLiteral("690123456789"));
    design->SetBarCode1DCheckSum(true);
    design->SetBarCodeTextType(1);
    design->SetFontExtStyle(900);  // BoBaseRotate: the page rectangle does not turn

    ItemBytes want(QByteArrayLiteral("690123456789"));
    // The size of the fixed part, followed by the number of text bytes, which appears once more at
    // offset 121.
    want.I32(0, 213);
    want.I32(4, 12);
    want.I16(8, 1);
    want.Str(12, "Arial");
    want.I32(79, 9);
    want.U8(91, 1);
    want.I32(92, 2);
    want.U8(96, 1);
    want.I32(97, 900);
    want.I32(101, 3);
    // Left, top, right and bottom: 10 + 200 = 210 and 20 + 80 = 100. The same bounds stand at 169;
    // only the rectangle at 105 can turn with the page.
    want.Rect(105, 10, 20, 210, 100);
    want.I32(121, 12);
    want.Rect(169, 10, 20, 210, 100);
    want.U8(185, 14);
    // These three bytes are 1 with the check digit and text type 1 set, and zero in the second
    // item, where the check digit, its method and the text type are all reset.
    want.U8(186, 1);
    want.U8(187, 1);
    want.U8(188, 1);
    auto item = Item();
    // Compared as hexadecimal text, so that a failure prints the bytes and the differing offset
    // can be counted.
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    // Turned with the page, another type, no check digit, a red font, a Chinese text as
    // GB18030 bytes.
    design->SetBoBaseRotate(false);
    design->SetFontExtStyle(2700);
    design->SetBarCode1DType(bcCode128B);
    design->SetBarCode1DCheckSum(false);
    // Reset by itself, because the method is a setting apart from the switch above.
    bc->SetCheckSumMethod(csmNone);
    design->SetBarCodeTextType(0);
    design->SetFontColor(clRed);
    design->SetFontSize(12);
    design->SetEndStr(QStringLiteral("码"));
    design->SetBarCodeText(QStringLiteral("条A"));
    // The literal is split because a hexadecimal escape takes every hexadecimal digit that
    // follows: "\xf5A" would be read as one number. The bytes are the text and then the end
    // string.
    ItemBytes want2(
        QByteArray("\xcc\xf5"
                   "A"
                   "\xc2\xeb"));
    want2.I32(0, 213);
    // Counts bytes and not characters: two Chinese characters of two bytes each and one letter
    // make 5.
    want2.I32(4, 5);
    want2.I16(8, 1);
    want2.Str(12, "Arial");
    want2.I32(79, 12);
    want2.I32(87, clRed);
    want2.U8(91, 1);
    want2.I32(92, 2);
    want2.U8(96, 1);
    want2.I32(97, 2700);
    want2.I32(101, 3);
    // The rectangle turned on a page 800 high: left is 800 - 100 = 700 and right 800 - 20 = 780,
    // while top and bottom are the old left and right, 10 and 210.
    want2.Rect(105, 700, 10, 780, 210);
    want2.I32(121, 5);
    want2.Rect(169, 10, 20, 210, 100);
    want2.U8(185, 6);
    item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want2.b.toHex(' '));
    EXPECT_EQ(Item(1), nullptr);
}

TEST_F(BarcodeFixture, EmptyTextPrintsOnlyWhenAsked) {
    // Switched on, the setting makes an empty barcode yield no item at all; switched off, an item
    // without data comes out.
    design->SetBoPrintEmpty(true);
    EXPECT_EQ(Item(), nullptr);
    // The count stays 1 although the item is null, so a caller looping over the count has to
    // expect null.
    EXPECT_EQ(bc->GetPrintData()->GetCount(), 1);
    design->SetBoPrintEmpty(false);
    auto item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DataSize(), 0);
    EXPECT_EQ(item->Kind(), pikBarcode);
    design->SetBoPrintEmpty(true);
    design->SetBarCodeText(QStringLiteral("1"));
    EXPECT_NE(Item(), nullptr);
}

// ---- Encoding errors ------------------------------------------------------------------------

// The control painted on a white image of its size.
QImage Paint(TPCostomBarCode* c) {
    QImage img(c->size(), QImage::Format_RGB32);
    img.fill(Qt::white);
    // Empty render flags leave out the window background and the children, so the image stays
    // white wherever the control itself paints nothing.
    c->render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    return img;
}

bool HasReddish(const QImage& img) {
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            const QColor c = img.pixelColor(x, y);
            // Full red passes, while white fails on its green and blue and black on its red, so
            // plain bars on white never count.
            if (c.red() > 200 && c.green() < 80 && c.blue() < 80) return true;
        }
    return false;
}

TEST_F(BarcodeFixture, DesignerRefusesNonDigitsWithItsMessage) {
    // Set before the element is made, because the mode is taken at creation: bc, created earlier
    // in SetUp, stays a run-time element.
    DesignerModeFlag = true;
    std::unique_ptr<TKivo1dCode> designed(NewBarcode());
    EXPECT_TRUE(designed->IsDesigning());
    EXPECT_FALSE(bc->IsDesigning());  // made on the run-time page
    TPBarCodeDesigned* d = DesignOf(designed.get());
    designed->SetBounds(0, 0, 200, 80);
    d->SetBarCodeText(QStringLiteral("69A123"));
    EXPECT_EQ(designed->EncodingStatus().Error, TBarcodeError::NotDigits);
    EXPECT_EQ(designed->EncodingStatus().Message, QStringLiteral("条码必须是数字"));
    const QImage img = Paint(designed.get());  // painting does not throw; it shows why
    EXPECT_EQ(designed->LastPaintStatus().Message, QStringLiteral("条码必须是数字"));
    EXPECT_TRUE(HasReddish(img));
    EXPECT_EQ(designed->Text(), QStringLiteral("69A123"));  // the text is left as typed
    // Code 128B takes letters, so the same text now encodes and the status turns good without a
    // new entry.
    d->SetBarCode1DType(bcCode128B);
    EXPECT_TRUE(designed->EncodingStatus().Ok());
}

TEST_F(BarcodeFixture, EncodingErrorReachesTheCallerAndKeepsTheData) {
    bc->SetBounds(0, 0, 200, 80);
    design->SetBarCodeText(QStringLiteral("69A123"));  // run time, digits-only type
    const TBarcodeStatus status = bc->EncodingStatus();
    // The designer reports NotDigits for this same text; at run time the error comes with a
    // message that names the element and the type.
    EXPECT_EQ(status.Error, TBarcodeError::BadCharacter);
    EXPECT_TRUE(status.Message.startsWith(QStringLiteral("TKivo1dCode: EAN13 "))) << status.Message.toStdString();
    Paint(bc);
    EXPECT_EQ(bc->LastPaintStatus().Message, status.Message);
    // The print item carries the text unchanged; the drawing of it reports the error.
    auto item = Item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->Payload(), QByteArrayLiteral("69A123"));
    EXPECT_EQ(GetStrProp(*design, "BarCodeText"), QStringLiteral("69A123"));
    // No encoding, no width: a caller that scales by DataWidth has to reckon with 0.
    EXPECT_EQ(GetOrdProp(*bc, "DataWidth"), 0);

    // A valid text is enough to clear the error, and the next painting replaces the last paint
    // status too.
    design->SetBarCodeText(QStringLiteral("690123456789"));
    EXPECT_TRUE(bc->EncodingStatus().Ok());
    EXPECT_FALSE(HasReddish(Paint(bc)));
    EXPECT_TRUE(bc->LastPaintStatus().Ok());
}

TEST_F(BarcodeFixture, TextTypeOneHidesTheLineOnScreen) {
    design->SetBarCode1DType(bcCode128B);
    design->SetBarCodeText(QStringLiteral("ABC"));
    bc->SetBounds(0, 0, 200, 80);
    // Painted before each reading, so that DataHeight belongs to the setting just drawn.
    Paint(bc);
    const int withText = bc->DataHeight();
    design->SetBarCodeTextType(1);
    Paint(bc);
    EXPECT_GT(bc->DataHeight(), withText);  // the bars take the room of the text
}

// ---- Painting read back by zbarimg ------------------------------------------------------------

TEST_F(BarcodeFixture, PaintedElementDecodesAtEveryQuarterTurn) {
    struct Case {
        TKivoBarcodeType type;
        const char* text;
        bool checksum;
        const char* symbology;
        const char* expected;
    };
    const Case cases[] = {
        {bcCode128B, "Kivo-128", false, "code128", "Kivo-128"},
        {bcCodeEAN13, "690123456789", true, "ean13", "6901234567892"},
        {bcCode39, "KIVO 39", false, "code39", "KIVO 39"},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Case& c : cases) {
        for (int tenths : {0, 900, 1800, 2700}) {
            design->SetBarCode1DType(c.type);
            design->SetBarCodeText(QString::fromLatin1(c.text));
            design->SetBarCode1DCheckSum(c.checksum);
            design->SetFontExtStyle(tenths);
            // DataWidth depends on the type, the text and the check digit, so it is read only
            // after all three are set.
            const int along = 3 * bc->DataWidth();  // 3 pixels per module
            // High enough that the height rule does not interfere: at 150 it allows a width of up
            // to 379. The size check below would catch a longer code that got lifted.
            const int across = 150;
            const bool vertical = tenths == 900 || tenths == 2700;
            // At 90 and 270 degrees the bars are stacked from top to bottom, so the length of the
            // code goes into the height.
            bc->SetBounds(0, 0, vertical ? across : along, vertical ? along : across);
            ASSERT_EQ(bc->size(), vertical ? QSize(across, along) : QSize(along, across));

            // The white margin a reader needs on both sides: 40 pixels are a little over 13
            // modules, more than the 11 that EAN-13 asks for and the 10 of Code 128.
            const int quiet = 40;
            QImage img(bc->width() + 2 * quiet, bc->height() + 2 * quiet, QImage::Format_RGB32);
            img.fill(Qt::white);
            bc->render(&img, QPoint(quiet, quiet), QRegion(), QWidget::RenderFlags());
            ASSERT_TRUE(bc->LastPaintStatus().Ok()) << bc->LastPaintStatus().Message.toStdString();
            const QString file = dir.filePath(QStringLiteral("%1_%2.png").arg(int(c.type)).arg(tenths));
            ASSERT_TRUE(img.save(file));

            // All symbologies are switched off and then one is switched on, in that order, so a
            // code read as another type cannot pass. --raw leaves out the type name in front of
            // the data.
            const auto r = barcode_test::RunProcess(
                QStringLiteral("zbarimg"), {QStringLiteral("-q"), QStringLiteral("--raw"), QStringLiteral("-Sdisable"),
                                            QStringLiteral("-S%1.enable").arg(QString::fromLatin1(c.symbology)), file});
            EXPECT_EQ(r.ExitCode, 0) << c.text << " at " << tenths << ": " << r.Err.toStdString();
            // Trimming takes off the line end that zbarimg writes; the expected texts have no
            // spaces at their ends that could get lost with it.
            EXPECT_EQ(QString::fromUtf8(r.Out).trimmed(), QString::fromLatin1(c.expected))
                << c.text << " at " << tenths;
        }
    }
}

// ---- Link by id ------------------------------------------------------------------------------

TEST_F(BarcodeFixture, FollowsTheElementOfItsLinkId) {
    auto* serial = new FakeSerial(&page);
    design->SetStarStr(QStringLiteral("P"));
    // Lower case and trailing blanks still find the element, whose ID is then listed as the
    // barcode's leader.
    design->SetDateLinkId(serial->GetID().toLower() + QStringLiteral("  "));
    EXPECT_EQ(serial->Design()->subscribers, QStringList{bc->GetID()});
    EXPECT_EQ(bc->LinkedElement(), serial);
    serial->Push(QStringLiteral("SN0001"));
    EXPECT_EQ(bc->Text(), QStringLiteral("PSN0001"));
    EXPECT_EQ(GetStrProp(*design, "BarCodeText"), QStringLiteral("PSN0001"));

    // A new own ID follows into the leader's list.
    ASSERT_TRUE(bc->SetControlId(QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")));
    EXPECT_EQ(serial->Design()->subscribers, QStringList{QStringLiteral("AAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA")});

    design->SetDateLinkId(QString());
    EXPECT_TRUE(serial->Design()->subscribers.isEmpty());
    EXPECT_EQ(bc->LinkedElement(), nullptr);

    // Bind kind 3: the source is the id to follow; bound values then reach the text.
    design->SetBindKind(3);
    // The kind is set first, because it decides that the source is taken as a link ID.
    design->SetBindSource(serial->GetID());
    EXPECT_EQ(design->DateLinkId(), serial->GetID());
    EXPECT_EQ(serial->Design()->subscribers.size(), 1);
    design->SetBindValue(QStringLiteral("42"));
    EXPECT_EQ(bc->Text(), QStringLiteral("P42"));
    // Another kind ends the link.
    design->SetBindKind(2);
    EXPECT_EQ(design->DateLinkId(), QString());
    EXPECT_TRUE(serial->Design()->subscribers.isEmpty());

    // A destroyed follower leaves its leader's list.
    design->SetDateLinkId(serial->GetID());
    ASSERT_EQ(serial->Design()->subscribers.size(), 1);
    // The leader is still alive on the page, so its list can be read after the follower has gone.
    delete bc;
    EXPECT_TRUE(serial->Design()->subscribers.isEmpty());
}

TEST_F(BarcodeFixture, LinkIdIsKeptWhileItsElementIsMissing) {
    const QString id = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    // Loaded before the element it follows: the id is kept and saved again.
    design->SetDateLinkId(id);
    EXPECT_EQ(GetStrProp(*design, "DateLinkId"), id);
    EXPECT_EQ(bc->LinkedElement(), nullptr);

    auto* serial = new FakeSerial(&page);
    // The leader appears only now, under the ID already stored. LinkedElement finds it at once by
    // lookup, but the subscription waits for RefreshView, so until then a push would reach nobody.
    ASSERT_TRUE(serial->SetElementId(id));
    EXPECT_EQ(bc->LinkedElement(), serial);
    EXPECT_TRUE(serial->Design()->subscribers.isEmpty());
    bc->RefreshView();  // after the page is complete
    // A second refresh leaves one entry; the fake's own AddSubscriber would drop a repeat as well.
    bc->RefreshView();
    EXPECT_EQ(serial->Design()->subscribers, QStringList{bc->GetID()});
    serial->Push(QStringLiteral("7"));
    EXPECT_EQ(bc->RawText(), QStringLiteral("7"));

    // Only the link goes with the leader; the ID stays stored, so a template saved now still names
    // it.
    delete serial;
    EXPECT_EQ(bc->LinkedElement(), nullptr);
    EXPECT_EQ(design->DateLinkId(), id);

    // An element that cannot be followed (no subscriber list) is not linked.
    auto* label = new FakeElement(DesignKind::Label, &page);
    // The label is on the page and has an ID of its own, so being found is not enough to be
    // linked.
    design->SetDateLinkId(label->GetID());
    EXPECT_EQ(bc->LinkedElement(), nullptr);
}

}  // namespace
