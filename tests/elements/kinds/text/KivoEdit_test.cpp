// The text entry and the area edit: creation, faces, property tables, what the design
// object's properties do to the control, binding, stored values and formula results.
#include "EditTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/reflection/Reflection.h"

#include <cmath>
#include <limits>

using namespace edit_test;

namespace {

// Names come out in the order Properties() lists them, so comparing two of these lists checks
// order and count as well as spelling. Inherited entries are included: TKIVOEdit adds nothing of
// its own, yet its list is full.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// These strings must match the published names letter for letter, as with LineSapce and
// BakcGroundColor, because the tests below also reach the properties through them. A new design
// property needs its name here at the place where the table has it.
const QStringList kEditDesignProperties = {"TextStyle",
                                           "FontName",
                                           "FontSize",
                                           "FontBold",
                                           "FontItalic",
                                           "FontUnderLine",
                                           "FontStrikeOut",
                                           "Left",
                                           "Top",
                                           "Width",
                                           "Height",
                                           "FontExtStyle",
                                           "Expr",
                                           "ControlName",
                                           "ControlId",
                                           "FontColor",
                                           "KIVOEditLink",
                                           "DateLinkId",
                                           "MaxCharLen",
                                           "BoOnlyNum",
                                           "BoOnlyFloat",
                                           "BoOnlyFloat2",
                                           "BoMinValue",
                                           "MinValue",
                                           "BoMaxValue",
                                           "MaxValue",
                                           "ShowRightBtn",
                                           "AutoWrapble",
                                           "EnWrapble",
                                           "LineSapce",
                                           "AutoWrapblePrintYOffSet",
                                           "SecLinePrintXOffSet",
                                           "ReadOnly",
                                           "TryNum",
                                           "BoPrint",
                                           "BoUpperCase",
                                           "BoLowerCase",
                                           "DbStoreFlag",
                                           "StarStr",
                                           "EndStr",
                                           "BindDirItemid",
                                           "ShowRightQuickConfig",
                                           "BakcGroundColor"};

}  // namespace

TEST_F(EditFixture, NewEntriesHaveTheirDefaultsAndFaces) {
    TKIVOEdit* e = NewEdit();
    EXPECT_EQ(e->text(), QString());
    EXPECT_TRUE(e->BoPrint());
    EXPECT_EQ(e->TextStyle(), 0);
    EXPECT_FALSE(e->ShowRightButton());
    EXPECT_FALSE(e->ButtonVisible());
    EXPECT_EQ(e->GetID().size(), 32);
    EXPECT_EQ(e->GetInstanceId().size(), 32);
    // The two identifiers have the same length but are separate values. The one from GetID() is
    // the key that FindElementById takes further down.
    EXPECT_NE(e->GetID(), e->GetInstanceId());
    EXPECT_EQ(e->font().family(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(e->font().pointSize(), 9);
    EXPECT_EQ(e->FontColor(), clBlack);
    EXPECT_EQ(e->BindDirItemid(), -1);
    EXPECT_EQ(e->GoodsLine(), -1);
    EXPECT_EQ(e->ClientId(), -1);
    EXPECT_TRUE(e->ShowRightQuickConfig());
    EXPECT_EQ(ElementClassName(e), QStringLiteral("TKIVOEdit"));
    EXPECT_EQ(FindElementById(e->GetID()), e);

    TPEditDesigned* d = DesignOf(e);
    // The cast hands FacesOf the TKivoBaseDesigned view of the object. The area edit below is held
    // to the same TextEntry set, so the two design classes have to offer equal faces.
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(d)), ExpectedDesignFaces(TElementFamily::TextEntry));
    EXPECT_EQ(e->GetDesign()->GetObject(), d);
    EXPECT_EQ(d->GetLinkObject(), d);
    EXPECT_EQ(d->GetFontSize(), 9);
    // The design object starts at -1 while its control starts at 0. The two numbers first agree
    // once SetDbStoreFlag has been called, as the pick button test shows with 3.
    EXPECT_EQ(d->GetDbStoreFlag(), -1);
    EXPECT_EQ(e->DbStoreFlag(), 0);
    EXPECT_EQ(d->GetBindKind(), -1);
    EXPECT_EQ(d->GetBakcGroundColor(), clWindow);
    EXPECT_EQ(d->GetBindCaption(), QStringLiteral("文字编辑框"));

    TKivoAreaEdit* area = NewAreaEdit();
    EXPECT_TRUE(area->ShowRightButton());
    EXPECT_TRUE(area->ButtonVisible());
    EXPECT_EQ(area->Color(), 0xFCCEB6);
    // The number holds blue in its high byte and red in its low one: FC is 252 blue, CE is 206
    // green and B6 is 182 red. QColor takes red first, hence 182, 206, 252.
    EXPECT_EQ(area->palette().color(QPalette::Base), QColor(182, 206, 252));
    EXPECT_EQ(DesignOf(area)->GetBakcGroundColor(), 0xFCCEB6);
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(DesignOf(area))), ExpectedDesignFaces(TElementFamily::TextEntry));
    EXPECT_NE(dynamic_cast<TPAreaEditDesigned*>(DesignOf(area)), nullptr);
    EXPECT_EQ(area->LetterId(), TKIVOLETTERID::LI_Common);

    // Both entries are children of the page and would otherwise live until the fixture ends.
    // Deleting them here lets the next check see that each one leaves the run list when it is
    // destroyed.
    delete e;
    delete area;
    EXPECT_EQ(RunElementList().Count(), 0);
}

TEST_F(EditFixture, PropertyTablesInTheirOrder) {
    EXPECT_EQ(PropertyNames(TPEditDesigned::StaticClassType()), kEditDesignProperties);
    // The three area properties have to follow the shared ones, so anything added to the common
    // design list must go before them.
    EXPECT_EQ(PropertyNames(TPAreaEditDesigned::StaticClassType()),
              kEditDesignProperties + QStringList({"ShowParaName", "ShowTown", "LetterId"}));
    const QStringList control = {"Hint",
                                 "ShowHint",
                                 "Text",
                                 "Color",
                                 "ReadOnly",
                                 "MaxLength",
                                 "TextStyle",
                                 "ID",
                                 "Link",
                                 "AutoWrapble",
                                 "LineSapce",
                                 "ForceShowEndText",
                                 "TryNum",
                                 "BoPrint",
                                 "BoPrintZero",
                                 "DbStoreFlag",
                                 "BoPrintMoney",
                                 "GoodsLine",
                                 "ClientId",
                                 "ClientName",
                                 "ClientPhone",
                                 "ClientMPhone",
                                 "ClientFax",
                                 "ClientAddr",
                                 "StarStr",
                                 "EndStr",
                                 "PaperIndex",
                                 "DefaultOnEditChange",
                                 "EnWrapble",
                                 "DefaultStr",
                                 "BindDirItemid",
                                 "ShowRightQuickConfig",
                                 "BoReadFromRegName",
                                 "PrintXOffSet",
                                 "AutoWrapblePrintYOffSet"};
    // The concrete classes add nothing.
    EXPECT_EQ(PropertyNames(TKIVOEdit::StaticClassType()), control);
    // The area edit has TPCostomAreaEdit between itself and TPCostomEdit. Matching the same list
    // shows that this middle class publishes nothing extra either.
    EXPECT_EQ(PropertyNames(TKivoAreaEdit::StaticClassType()), control);
    EXPECT_EQ(TKivoAreaEdit::StaticClassType().Parent(), &TPCostomAreaEdit::StaticClassType());
    EXPECT_EQ(TPCostomAreaEdit::StaticClassType().Parent(), &TPCostomEdit::StaticClassType());
    EXPECT_EQ(TKIVOEdit::StaticClassType().Parent(), &TPCostomEdit::StaticClassType());
    // The entry made here has the page as its parent, so it needs no delete. This property is in
    // the table but can only be read.
    EXPECT_FALSE(GetPropInfo(*NewEdit(), "DefaultOnEditChange")->IsWritable());
}

// Values are mostly written by property name on the design object and read back from the control,
// so each step covers the name lookup, the setter and the hand-over to the widget.
TEST_F(EditFixture, DesignPropertiesReachTheControl) {
    TKIVOEdit* e = NewEdit();
    TPEditDesigned* d = DesignOf(e);
    ASSERT_TRUE(SetOrdProp(*d, "Left", 7));
    ASSERT_TRUE(SetOrdProp(*d, "Top", 9));
    ASSERT_TRUE(SetOrdProp(*d, "Width", 200));
    ASSERT_TRUE(SetOrdProp(*d, "Height", 30));
    EXPECT_EQ(e->geometry(), QRect(7, 9, 200, 30));

    // The number formats: True sets one, False changes nothing.
    ASSERT_TRUE(SetEnumProp(*d, "BoOnlyFloat", "True"));
    EXPECT_EQ(e->DisplayFormat(), dfCurrency);
    ASSERT_TRUE(SetEnumProp(*d, "BoOnlyFloat", "False"));
    EXPECT_EQ(e->DisplayFormat(), dfCurrency);
    // With dfCurrency in force BoOnlyNum reads False. Once set to True it reads True, and the
    // design object then counts as numeric.
    EXPECT_EQ(GetEnumProp(*d, "BoOnlyNum"), QStringLiteral("False"));
    ASSERT_TRUE(SetEnumProp(*d, "BoOnlyNum", "True"));
    EXPECT_EQ(GetEnumProp(*d, "BoOnlyNum"), QStringLiteral("True"));
    EXPECT_TRUE(d->IsNumeric());
    ASSERT_TRUE(SetEnumProp(*d, "BoUpperCase", "True"));
    EXPECT_EQ(e->CharCase(), ecUpperCase);
    // Letter case follows the same one-way rule as the number formats: writing False to
    // BoLowerCase leaves the upper case set just before.
    ASSERT_TRUE(SetEnumProp(*d, "BoLowerCase", "False"));
    EXPECT_EQ(e->CharCase(), ecUpperCase);

    ASSERT_TRUE(SetOrdProp(*d, "MaxCharLen", 5));
    EXPECT_EQ(e->MaxLength(), 5);
    ASSERT_TRUE(SetOrdProp(*d, "SecLinePrintXOffSet", -12));
    // The names differ on the two sides: SecLinePrintXOffSet on the design object ends up in
    // PrintXOffSet of the control, just as MaxCharLen ends up in MaxLength. Negative offsets are
    // kept.
    EXPECT_EQ(e->PrintXOffSet(), -12);
    ASSERT_TRUE(SetOrdProp(*d, "BakcGroundColor", clYellow));
    EXPECT_EQ(e->Color(), clYellow);
    // The colour has to reach the palette as well as the Color value, since the Base role is what
    // Qt paints behind the text of an entry.
    EXPECT_EQ(e->palette().color(QPalette::Base), QColor(255, 255, 0));

    // A font size below 8 prints at its own size and shows at 8.
    d->SetFontSize(6);
    EXPECT_EQ(d->GetFontSize(), 6);
    EXPECT_EQ(e->font().pointSize(), 8);
    d->SetFontSize(0);
    // Zero is raised to 1 here, whereas the -3 written by property in
    // ValuesNoEntryCanTakeAreRefused leaves the old size in place.
    EXPECT_EQ(d->GetFontSize(), 1);

    // A rename empties the text; a name another element has is refused.
    e->setText(QStringLiteral("x"));
    // The text was filled first so that the emptying can be seen. The digits at the end of the new
    // name also go into the help text, so KIVOEdit3 gives the caption followed by 3.
    ASSERT_TRUE(SetStrProp(*d, "ControlName", "KIVOEdit3"));
    EXPECT_EQ(e->objectName(), QStringLiteral("KIVOEdit3"));
    EXPECT_EQ(e->text(), QString());
    EXPECT_EQ(d->GetHelpText(), QStringLiteral("通用文字编辑框3"));
    TKIVOEdit* other = NewEdit();
    other->setText(QStringLiteral("keep"));
    // The name differs from KIVOEdit3 only in letter case and still counts as taken. A refused
    // rename must also leave the text alone, which is why "keep" has to survive.
    SetStrProp(*DesignOf(other), "ControlName", "kivoedit3");
    EXPECT_EQ(other->objectName(), QString());
    EXPECT_EQ(other->text(), QStringLiteral("keep"));

    // An ID another element has is refused.
    const QString mine = e->GetID();
    SetStrProp(*d, "ControlId", other->GetID());
    EXPECT_EQ(e->GetID(), mine);
    SetStrProp(*d, "ControlId", "0123456789ABCDEF0123456789ABCDEF");
    // The ID was written as ControlId on the design object and is read here as ID on the control,
    // so both names have to lead to one value.
    EXPECT_EQ(GetStrProp(*e, "ID"), QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    EXPECT_EQ(GetOrdProp(*e, "PaperIndex"), 0);

    TKivoAreaEdit* area = NewAreaEdit();
    area->setObjectName(QStringLiteral("KivoAreaEdit12"));
    // Both closing digits are carried over, so the number is not limited to one place.
    EXPECT_EQ(DesignOf(area)->GetHelpText(), QStringLiteral("大头笔12"));
    ASSERT_TRUE(SetEnumProp(*DesignOf(area), "LetterId", "LI_ZT"));
    EXPECT_EQ(area->LetterId(), TKIVOLETTERID::LI_ZT);
}

TEST_F(EditFixture, CaptionsByClass) {
    // Classes derived from the entry that are neither of the three named ones are
    // product serials.
    struct Serial : TPCostomEdit {
        using TPCostomEdit::TPCostomEdit;
        // The function-local static gives one class record with a fixed address. Parent links are
        // compared by address, so the record must not be built anew on each call.
        static const TClassInfo& StaticClassType() {
            static const TClassInfo info("TProductSerial", "Test", &TPCostomEdit::StaticClassType(), {});
            return info;
        }
        const TClassInfo& ClassType() const override { return StaticClassType(); }
    };
    // The chain is TOpSerial, TProductSerial, TPCostomEdit, so this class also passes a test for
    // being a product serial. Its own caption has to win over the one it would get as a Serial.
    struct Operator : Serial {
        using Serial::Serial;
        static const TClassInfo& StaticClassType() {
            static const TClassInfo info("TOpSerial", "Test", &Serial::StaticClassType(), {});
            return info;
        }
        const TClassInfo& ClassType() const override { return StaticClassType(); }
    };
    // These entries live on the stack with the page as parent. They are destroyed at the end of
    // the test, before the fixture's page, and so take themselves off its child list before the
    // page could delete them.
    Serial serial(&page);
    serial.setObjectName(QStringLiteral("ProductSerial2"));
    EXPECT_EQ(DesignOf(&serial)->GetHelpText(), QStringLiteral("产品流水号2"));
    // Both types are local to this test, so the program cannot name them in a cast. It can tell
    // them apart only by what they report, such as the class record and the object name.
    Operator op(&page);
    op.setObjectName(QStringLiteral("OpSerial1"));
    EXPECT_EQ(DesignOf(&op)->GetHelpText(), QStringLiteral("操作员1"));
}

// The steps build on each other: each expectation depends on the kind, store number and button
// state left by the calls before it, so they cannot be reordered freely.
TEST_F(EditFixture, PickButtonFollowsBindingAndStoreNumber) {
    TKIVOEdit* e = NewEdit();
    TPEditDesigned* d = DesignOf(e);
    d->SetBindKind(1);
    EXPECT_TRUE(e->ShowRightButton());
    // The control keeps its own copy of the kind, which has to follow each change made on the
    // design object.
    EXPECT_EQ(e->BindKindCopy(), 1);
    d->SetBindKind(0);  // DbStoreFlag -1
    EXPECT_FALSE(e->ShowRightButton());
    // The kind is still 0 here, so it is the store number alone that brings the button back.
    d->SetDbStoreFlag(3);
    EXPECT_TRUE(e->ShowRightButton());
    EXPECT_EQ(e->DbStoreFlag(), 3);
    d->SetBindKind(2);
    EXPECT_TRUE(e->ShowRightButton());
    // A store number of 0 is tried once with the button hidden and once with it shown. It stays as
    // it was both times, so 0 neither shows nor hides it.
    d->SetShowRightBtn(false);
    d->SetDbStoreFlag(0);  // never hides it
    EXPECT_FALSE(e->ShowRightButton());
    d->SetShowRightBtn(true);
    d->SetDbStoreFlag(0);
    EXPECT_TRUE(e->ShowRightButton());

    // The source is ignored while the kind is -1.
    TPEditDesigned* fresh = DesignOf(NewEdit());
    fresh->SetBindSource(QStringLiteral("S"));
    // The ignored source is dropped, not kept for later: it has to be set again after the kind, so
    // callers must set the kind first.
    EXPECT_EQ(fresh->GetBindSource(), QString());
    fresh->SetBindKind(2);
    fresh->SetBindSource(QStringLiteral("S"));
    EXPECT_EQ(fresh->GetBindSource(), QStringLiteral("S"));
    fresh->SetBindValue(QStringLiteral("北京"));
    EXPECT_EQ(fresh->GetBindValue(), QStringLiteral("北京"));
    // SetBindValue and SetRunText both write the text of the control, so the later call replaces
    // what the earlier one put there.
    EXPECT_EQ(fresh->Control()->text(), QStringLiteral("北京"));
    fresh->SetRunText(QStringLiteral("上海"));
    EXPECT_EQ(fresh->Control()->text(), QStringLiteral("上海"));
}

TEST_F(EditFixture, StoredValueByDisplayFormat) {
    struct Case {
        const char* onlyProperty;  // nullptr: dfNone
        const char* text;
        std::int32_t kind;
        std::int32_t asInteger;
        double asFloat;
        std::int64_t currencyRaw;
        const char* asString;
    };
    // Only the field that belongs to the kind is filled. Currency counts ten-thousandths, so
    // 3.14159 becomes 31415.9 and rounds to 31416. BoOnlyFloat2 stores its text, which keeps the
    // closing zero of 7.50.
    const Case cases[] = {
        {nullptr, "12.5kg", dsvString, 0, 0, 0, "12.5kg"},
        {"BoOnlyNum", "42", dsvInteger, 42, 0, 0, ""},
        {"BoOnlyFloat", "3.14159", dsvCurrency, 0, 0, 31416, ""},
        {"BoOnlyFloat2", "7.50", dsvString, 0, 0, 0, "7.50"},
    };
    for (const Case& c : cases) {
        // Each case needs an entry of its own, because a number format set by True cannot be taken
        // back by writing False.
        TKIVOEdit* e = NewEdit();
        TPEditDesigned* d = DesignOf(e);
        if (c.onlyProperty) {
            ASSERT_TRUE(SetEnumProp(*d, c.onlyProperty, "True"));
        }
        e->setText(QString::fromUtf8(c.text));
        // A new record for each case keeps a value left from the case before from passing for a
        // stored one.
        TDataStoreValue v;
        d->GetStoreValue(v);
        EXPECT_EQ(d->GetStoreKind(), dsvString) << c.text;  // always 6; the record says what it holds
        EXPECT_EQ(v.Kind, c.kind) << c.text;
        EXPECT_EQ(v.AsInteger, c.asInteger) << c.text;
        EXPECT_EQ(v.AsCurrency.Raw, c.currencyRaw) << c.text;
        EXPECT_EQ(v.AsString, QString::fromUtf8(c.asString)) << c.text;
        // Put back by the format, whatever kind the record says.
        e->setText(QString());
        v.Kind = dsvBoolean;
        d->SetStoreValue(v);
        // Currency comes back with the four decimals it was stored with, so 31416 reads 3.1416 and
        // the fifth digit of 3.14159 is gone. The other cases return their text unchanged.
        const QString back = c.kind == dsvCurrency ? QStringLiteral("3.1416") : QString::fromUtf8(c.text);
        EXPECT_EQ(e->text(), back) << c.text;
        delete e;
    }
    // dfFloat has no property but stores a double.
    TKIVOEdit* f = NewEdit();
    f->SetDisplayFormat(dfFloat);
    f->setText(QStringLiteral("2.25"));
    TDataStoreValue v;
    DesignOf(f)->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvFloat);
    // 2.25 has an exact binary form, so a plain equality check is enough here.
    EXPECT_EQ(v.AsFloat, 2.25);
}

TEST_F(EditFixture, FormulaResultsDoNotReachFollowers) {
    TKIVOEdit* leader = NewEdit();
    TKIVOEdit* follower = NewEdit();
    // The follower is tied to the leader by ID, so the leader must exist and have its ID before
    // this call.
    DesignOf(follower)->SetDateLinkId(leader->GetID());
    TPEditDesigned* d = DesignOf(leader);
    d->SetBoOnlyFloat2(true);
    d->SetFloatValue(3.14159);
    // The result has two decimals and is padded on the left to ten characters: six spaces and the
    // four of 3.14.
    EXPECT_EQ(leader->text(), QStringLiteral("      3.14"));
    EXPECT_EQ(follower->text(), QString());
    // The value read back is the rounded one on show, not the 3.14159 that was passed in.
    EXPECT_DOUBLE_EQ(d->GetFloatValue(), 3.14);
    d->SetFloatValue(std::numeric_limits<double>::infinity());  // a division by zero
    EXPECT_EQ(leader->text(), QStringLiteral("      3.14"));
    d->SetFloatValue(-1234567.5);
    // This text has eleven characters, one more than the padded width, so it gets no spaces and is
    // not cut.
    EXPECT_EQ(leader->text(), QStringLiteral("-1234567.50"));
    // The handler is back: a typed change reaches the follower.
    leader->setText(QStringLiteral("8"));
    EXPECT_EQ(follower->text(), QStringLiteral("8"));

    TKIVOEdit* integer = NewEdit();
    DesignOf(integer)->SetBoOnlyNum(true);
    DesignOf(integer)->SetFloatValue(2.5);
    // 2.5 lies midway between 2 and 3 and goes to the even 2; by the same rule 3.5 would give 4.
    EXPECT_EQ(integer->text(), QStringLiteral("2"));  // halves to even
    EXPECT_TRUE(DesignOf(integer)->CanSetFloat());
    EXPECT_FALSE(DesignOf(NewEdit())->IsNumeric());
}

TEST_F(EditFixture, ValuesNoEntryCanTakeAreRefused) {
    TKIVOEdit* e = NewEdit();
    TPEditDesigned* d = DesignOf(e);
    // The starting values differ from what a new entry has, so a refused write that reset the
    // property would show up as clearly as one that was accepted.
    d->SetWidth(150);
    d->SetHeight(25);
    d->SetFontExtStyle(900);
    d->SetMaxCharLen(10);
    d->SetMinValue(1);
    const QString longText(100000, u'x');
    struct Case {
        const char* property;
        QVariant value;
        QVariant kept;
    };
    // GetID() is read while the table is built, before any write is tried, so the ControlId rows
    // compare with the ID the entry began with. All rows run on the same design object, one after
    // another.
    const Case cases[] = {
        {"Width", -5, 150},
        {"Height", -1, 25},
        {"Width", 100000, 150},
        {"Left", -40000, 0},
        {"FontSize", -3, 9},
        {"FontSize", 5000, 9},
        {"FontExtStyle", 3600, 900},
        {"FontExtStyle", -900, 900},
        {"MaxCharLen", -1, 10},
        {"MinValue", std::numeric_limits<double>::quiet_NaN(), 1.0},
        {"StarStr", longText, QString()},
        {"EndStr", longText, QString()},
        {"Expr", longText, QString()},
        {"FontName", longText, QStringLiteral("MS Sans Serif")},
        {"ControlName", QStringLiteral("two words"), QString()},
        {"ControlName", QStringLiteral("9lives"), QString()},
        {"ControlId", QString(), e->GetID()},
        {"ControlId", longText, e->GetID()},
        {"DateLinkId", longText, QString()},
    };
    for (const Case& c : cases) {
        // The outcome of the write is not looked at; what counts is that the value read afterwards
        // is still the kept one.
        SetPropValue(*d, QString::fromLatin1(c.property), c.value);
        EXPECT_EQ(GetPropValue(*d, QString::fromLatin1(c.property)), c.kept) << c.property;
    }
    // The LetterId setter keeps to the enumeration.
    TKivoAreaEdit* area = NewAreaEdit();
    // An unknown name is turned down by the name lookup. The cast number below goes straight to
    // the setter, so that check is tested separately.
    EXPECT_FALSE(SetEnumProp(*DesignOf(area), "LetterId", "LI_XX"));
    area->SetLetterId(static_cast<TKIVOLETTERID>(7));
    EXPECT_EQ(area->LetterId(), TKIVOLETTERID::LI_Common);
}

TEST_F(EditFixture, ProgramSetTextsAreNeverCut) {
    TKIVOEdit* e = NewEdit();
    const QString value(100000, u'8');
    // The same length is refused for StarStr, EndStr and Expr above, but a bound value has to go
    // in whole.
    DesignOf(e)->SetBindValue(value);
    EXPECT_EQ(e->text().size(), 100000);
    e->SetAutoWrapble(true);
    e->resize(400, 20);
    // The fixture makes each "8" 10 pixels wide, so 400 pixels hold 40 of them and 100000
    // characters give 2500 items, one per line.
    EXPECT_EQ(Count(e), 2500);  // 40 characters a line
}
