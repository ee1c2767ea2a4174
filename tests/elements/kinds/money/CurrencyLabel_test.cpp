// The money label: capitals, numbers in a fixed format whatever the locale, the one-digit
// mode, prefix and suffix, amounts that cannot be written, where the text is painted
// (measured at 96 dpi), its stored value and its print item.
#include "MoneyTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/money/PCurrencyEdit.h"
#include "elements/kinds/money/PCurrencyLabel.h"
#include "elements/kinds/money/PCurrencyLabelDesigned.h"
#include "elements/reflection/Reflection.h"
#include "elements/text/ChineseNumerals.h"
#include "elements/text/TextMeasure.h"

#include <QLocale>

using namespace money_test;

namespace {

// The label sits at (10, 20) on the fixture's page, and the print item test counts on that
// position.
struct CurrencyLabelTest : MoneyPageFixture {
    TKIVOCurrencyLabel* label = nullptr;
    TPCurrencyLabelDesigned* design = nullptr;

    void SetUp() override {
        MoneyPageFixture::SetUp();
        label = new TKIVOCurrencyLabel(&page);
        label->move(10, 20);
        design = dynamic_cast<TPCurrencyLabelDesigned*>(label->DesignObject());
        // A fatal failure in SetUp keeps the test body from running, so the tests can use design
        // without checking it.
        ASSERT_NE(design, nullptr);
    }
    // The amount must be text that FromText can parse, since its result is dereferenced unchecked.
    // Settings made earlier on the label stay in force and shape the returned text.
    QString Show(const char16_t* amount) {
        label->SetMomey(*TCurrency::FromText(amount));
        return label->DisplayText();
    }
};

// Fixed widths: 10 design pixels per character.
struct FixedWidths {
    TTextWidthMeasurer previous;
    // SetTextWidthMeasurer hands back the measurer it replaces, so installing the new one also
    // fills previous. The destructor puts that one back, which keeps the fixed widths from
    // reaching later tests.
    FixedWidths()
        : previous(SetTextWidthMeasurer([](const QFont&, const QString& text) { return 10 * int(text.size()); })) {}
    ~FixedWidths() { SetTextWidthMeasurer(previous); }
};

}  // namespace

TEST_F(CurrencyLabelTest, NewLabelReadsYuanZhengAndHasItsFaces) {
    // No amount has been set, so the label reads as it does for zero: no digits, just the unit and
    // the closing word.
    EXPECT_EQ(label->DisplayText(), QStringLiteral("元整"));
    EXPECT_EQ(label->TextStyle(), 1);
    EXPECT_EQ(label->width(), 120);
    EXPECT_EQ(design->GetFontSize(), 12);
    EXPECT_TRUE(design->GetFontBold());
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::MoneyLabel));
    EXPECT_TRUE(design->CanSetTextStyle());
    EXPECT_EQ(design->GetStoreKind(), dsvString);
    EXPECT_EQ(label->GetPrintData()->GetCount(), 1);
    label->setObjectName(QStringLiteral("KIVOCurrencyLabel7"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("货币大写显示控件7"));
    EXPECT_EQ(ElementClassName(label), QStringLiteral("TKIVOCurrencyLabel"));
}

TEST_F(CurrencyLabelTest, CapitalsAreClosedByZhengUnlessTheyEndInFen) {
    struct Case {
        const char16_t* amount;
        bool forceEnd;
        bool style1;
        const char16_t* text;
    };
    // 1409.5 stops at jiao and gets 整. 6007.14 stops at fen and gets it only with ForceShowEndText
    // off, so True is the setting that leaves it out there. The two rows for 107000.12 differ in
    // one 零: BoMoneyStyle1 adds it after 万, while the one after 元 appears in both.
    const Case cases[] = {
        {u"1409.5", true, false, u"壹仟肆佰零玖元伍角整"},      {u"6007.14", true, false, u"陆仟零柒元壹角肆分"},
        {u"6007.14", false, false, u"陆仟零柒元壹角肆分整"},    {u"107000.12", true, true, u"壹拾万零柒仟元零壹角贰分"},
        {u"107000.12", true, false, u"壹拾万柒仟元零壹角贰分"}, {u"0", true, false, u"元整"},
    };
    for (const Case& c : cases) {
        // Both flags are written on each pass, because the rows share one label and a flag left
        // from the row before could change the text.
        ASSERT_TRUE(SetEnumProp(*design, "ForceShowEndText", c.forceEnd ? "True" : "False"));
        ASSERT_TRUE(SetEnumProp(*design, "BoMoneyStyle1", c.style1 ? "True" : "False"));
        EXPECT_EQ(Show(c.amount), QString::fromUtf16(c.text)) << QString::fromUtf16(c.amount).toStdString();
    }
}

TEST_F(CurrencyLabelTest, NumbersHaveOneFormatWhateverTheLocale) {
    struct Case {
        bool kFlag, digits, sign;
        TKIVOCurrencyMoneyFlagType flag;
        const char16_t* amount;
        const char16_t* text;
    };
    // Grouping brings two decimals with it: 12345.6 becomes 12,345.60 and 999 becomes 999.00. With
    // both flags off, 1234.5 keeps its single decimal.
    const Case cases[] = {
        {true, false, false, CMFT_CN, u"12345.6", u"12,345.60"},
        {true, false, true, CMFT_US, u"12345.6", u"＄12,345.60"},
        {false, true, true, CMFT_UR, u"1234567.891", u"€1234567.89"},
        {false, false, true, CMFT_EN, u"1234.5", u"￡1234.5"},
        {false, false, false, CMFT_CN, u"0.05", u"0.05"},
        {true, false, false, CMFT_CN, u"999", u"999.00"},
        {true, false, false, CMFT_CN, u"1000000", u"1,000,000.00"},
        {true, false, false, CMFT_CN, u"0.125", u"0.12"},  // halves to even
    };
    const QLocale previous;
    // A formatter that followed this default would write 12.345,60 in the first row, so any use of
    // the locale fails the comparison.
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));  // "," decimals, "." groups
    for (const Case& c : cases) {
        // Each row starts with both switches off, since turning ShowKFlag on also turns ShowDigits
        // on and that would carry over into the next row.
        label->SetShowKFlag(false);
        label->SetShowDigits(false);
        ASSERT_TRUE(SetEnumProp(*design, "BoNum", "True"));
        ASSERT_TRUE(SetEnumProp(*design, "ShowKFlag", c.kFlag ? "True" : "False"));
        // Rows with grouping have digits false in the table; writing that here would overwrite
        // what ShowKFlag has just switched on.
        if (!c.kFlag) {
            ASSERT_TRUE(SetEnumProp(*design, "ShowDigits", c.digits ? "True" : "False"));
        }
        ASSERT_TRUE(SetEnumProp(*design, "ShowMoneyFlag", c.sign ? "True" : "False"));
        ASSERT_TRUE(SetEnumProp(*design, "MoneyFlagType", GetEnumName(TypeInfoTKIVOCurrencyMoneyFlagType(), c.flag)));
        EXPECT_EQ(Show(c.amount), QString::fromUtf16(c.text)) << QString::fromUtf16(c.amount).toStdString();
    }
    QLocale::setDefault(previous);
    // The last row groups and had ShowDigits cleared at its start, so only ShowKFlag can have set
    // it.
    EXPECT_TRUE(label->ShowDigits()) << "ShowKFlag switched it on";
}

TEST_F(CurrencyLabelTest, OneDigitModeShowsTheDigitOfItsPosition) {
    struct Case {
        int index;
        const char16_t* amount;
        const char16_t* text;
    };
    // Positions from 0 upwards count left from the yuan digit, so 3 is the thousands digit of
    // 1234.56. The decimals run the other way from what one might expect: -1 is fen (6) and -2 is
    // jiao (5). A position beyond the leading digit gives a blank, but a zero inside the amount
    // gives 零.
    const Case cases[] = {
        {2, u"1234.56", u"贰"},  {0, u"1234.56", u"肆"},  {3, u"1234.56", u"壹"},
        {5, u"1234.56", u" "},   {-1, u"1234.56", u"陆"}, {-2, u"1234.56", u"伍"},
        {-2, u"1234.05", u"零"}, {-1, u"1234.05", u"伍"}, {1, u"1204", u"零"},
    };
    ASSERT_TRUE(SetEnumProp(*design, "BoShowSub", "True"));
    for (const Case& c : cases) {
        ASSERT_TRUE(SetOrdProp(*design, "SubIndex", c.index));
        EXPECT_EQ(Show(c.amount), QString::fromUtf16(c.text)) << c.index;
    }
    // Changing the position shows the new digit at once.
    ASSERT_TRUE(SetOrdProp(*design, "SubIndex", 3));
    // The amount is still 1204 from the last row, whose thousands digit is 1.
    EXPECT_EQ(label->DisplayText(), QStringLiteral("壹"));
    // Below -2 there is no position: refused.
    ASSERT_TRUE(SetOrdProp(*design, "SubIndex", -3));
    // The property write reports success even though the value is refused, so only the unchanged
    // index shows the refusal.
    EXPECT_EQ(label->SubIndex(), 3);
}

TEST_F(CurrencyLabelTest, PrefixAndSuffixShowAtOnce) {
    Show(u"100");
    design->SetStarStr(QStringLiteral("人民币"));
    EXPECT_EQ(label->DisplayText(), QStringLiteral("人民币壹佰元整"));
    design->SetEndStr(QStringLiteral("(大写)"));
    EXPECT_EQ(label->DisplayText(), QStringLiteral("人民币壹佰元整(大写)"));
    ASSERT_TRUE(SetEnumProp(*design, "BoMoneyStyle1", "True"));
    EXPECT_EQ(Show(u"107000"), QStringLiteral("人民币壹拾万零柒仟元整(大写)"));
}

TEST_F(CurrencyLabelTest, AmountWithoutCapitalsShowsTheReasonAndPrintsNothing) {
    // A negative amount and one of ten digits before the decimal point have no capitals here.
    for (const char16_t* amount : {u"-123.45", u"1000000000"}) {
        const QString text = Show(amount);
        EXPECT_FALSE(label->CapitalsProblem().isEmpty());
        EXPECT_EQ(text, label->CapitalsProblem());
        EXPECT_EQ(label->GetPrintData()->GetPrintItem(0), nullptr);
    }
    // The loop left 1000000000 in the label; this call puts -123.45 back, which the number check
    // below relies on.
    EXPECT_EQ(Show(u"-123.45"), AmountToChineseCapitals(0, *TCurrency::FromText(u"-123.45")).error);
    // As a number it can be shown and printed.
    label->SetBoNum(true);
    EXPECT_EQ(label->DisplayText(), QStringLiteral("-123.45"));
    EXPECT_NE(label->GetPrintData()->GetPrintItem(0), nullptr);
}

TEST_F(CurrencyLabelTest, TextIsPlacedByWidthsAtTheDesignReference) {
    FixedWidths widths;
    label->resize(200, 40);
    Show(u"100");  // 壹佰元整: 40 pixels wide
    // The text stands on the bottom edge of the 40 pixel high label; the lower bound of 0 covers a
    // font taller than that.
    const int y = std::max(40 - DesignTextHeight(label->font()), 0);
    EXPECT_EQ(label->TextOrigin(), QPoint(0, y));
    design->SetTextStyle(2);
    // Style 2 centres the text: (200 - 40) / 2 = 80.
    EXPECT_EQ(label->TextOrigin(), QPoint(80, y));
    design->SetTextStyle(3);
    // Style 3 aligns right with a gap of 2 pixels, giving 158.
    EXPECT_EQ(label->TextOrigin(), QPoint(200 - 40 - 2, y));
    label->SetDisplayText(QString());
    EXPECT_EQ(label->PaintedText(), QStringLiteral("￥"));
    EXPECT_EQ(label->TextOrigin(), QPoint(200 - 10 - 2, y));
}

TEST_F(CurrencyLabelTest, StoredValueIsTheDisplayTextAndCannotReplaceIt) {
    Show(u"8.5");
    TDataStoreValue v;
    design->GetStoreValue(v);
    EXPECT_EQ(v.Kind, dsvString);
    EXPECT_EQ(v.AsString, QStringLiteral("捌元伍角整"));
    TDataStoreValue given;
    given.Kind = dsvString;
    given.AsString = QStringLiteral("别的");
    // The given value has the label's own kind, so it is not a mismatched kind that keeps the text
    // unchanged.
    design->SetStoreValue(given);
    EXPECT_EQ(label->DisplayText(), QStringLiteral("捌元伍角整"));
}

TEST_F(CurrencyLabelTest, FollowsOnlyLiveMoneyEntries) {
    auto* edit = new TKIVOCurrencyEdit(&page);
    ASSERT_TRUE(edit->SetAmount(*TCurrency::FromText(u"30")));
    // The lower-case ID shows that the lookup ignores case; DateLinkId then reads back the entry's
    // own spelling.
    design->SetDateLinkId(edit->GetID().toLower());
    EXPECT_EQ(label->Link(), edit);
    EXPECT_EQ(design->DateLinkId(), edit->GetID());
    EXPECT_EQ(label->DisplayText(), QStringLiteral("叁拾元整")) << "takes the entry's amount when it links";

    // Another kind of element, itself, an unknown id, the empty text: no link, and the
    // previous entry no longer feeds the label.
    for (const QString& id : {QStringLiteral("0123456789ABCDEF0123456789ABCDEF"), label->GetID(), QString()}) {
        // Linking to the entry again gives each ID in the list a working link to break, so the
        // empty subscriber list proves something on every pass.
        design->SetDateLinkId(edit->GetID());
        design->SetDateLinkId(id);
        EXPECT_EQ(label->Link(), nullptr);
        EXPECT_EQ(design->DateLinkId(), QString());
        EXPECT_TRUE(edit->Subscribers().isEmpty());
    }
    auto* other = new TKIVOCurrencyLabel(&page);
    design->SetDateLinkId(other->GetID());
    EXPECT_EQ(label->Link(), nullptr);
}

TEST_F(CurrencyLabelTest, PrintItemBytes) {
    Show(u"6007.14");
    design->SetTextStyle(2);
    design->SetFontSize(5);  // stored as given, the font itself takes 8
    design->SetFontColor(clRed);

    // The expected bytes start from the text alone, and each call below writes one field at its
    // byte offset.
    TextItemBytes want(QStringLiteral("陆仟零柒元壹角肆分"));
    want.Str(12, "MS Sans Serif");
    want.I32(79, 5);
    want.U8(83, 1);  // bold
    want.I32(87, clRed);
    want.U8(91, 1);  // aligned
    want.I32(92, 2);
    want.U8(96, 1);  // rotated
    // The rectangle follows from the label: 10 + 120 wide gives 130, and 20 + 17 high gives 37. It
    // is stored twice, at both offsets.
    want.Rect(105, 10, 20, 130, 37);
    want.Rect(169, 10, 20, 130, 37);
    const std::unique_ptr<TPrintItem> item = label->GetPrintData()->GetPrintItem(0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));
    EXPECT_EQ(label->font().pointSize(), 8);

    // Turned with the page.
    design->SetFontExtStyle(1800);
    const std::unique_ptr<TPrintItem> turned = label->GetPrintData()->GetPrintItem(3);
    ASSERT_NE(turned, nullptr);
    EXPECT_EQ(turned->Angle(), 1800);
    // The vertical span is mirrored within 400: the bottom edge 37 becomes 363 and the top edge 20
    // becomes 380, while the horizontal span stays.
    EXPECT_EQ(turned->PlacedRect(), (TRect{10, 400 - 20 - 17, 130, 400 - 20}));
}
