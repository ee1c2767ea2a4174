// The print items of the text entries: bytes of one item of each class, when nothing is
// printed, and where the lines of a wrapped entry go.
#include "EditTestSupport.h"

#include "elements/reflection/Reflection.h"

#include <limits>

using namespace edit_test;

TEST_F(EditFixture, EditItemBytes) {
    TKIVOEdit* e = NewEdit();
    e->setGeometry(10, 20, 200, 30);
    e->SetTextStyle(2);
    e->SetStarStr(QStringLiteral("No."));
    e->SetEndStr(QStringLiteral("号"));
    e->setText(QStringLiteral("12"));
    ASSERT_EQ(Count(e), 1);

    const QString text = QStringLiteral("No.12号");
    ItemBytes want(Utf16(text));
    want.I32(0, 213);
    want.I32(4, 12);
    want.I16(8, 1);
    want.Str(12, "MS Sans Serif");
    want.I32(79, 9);
    want.U8(91, 1);
    want.I32(92, 2);
    want.U8(96, 1);
    want.Rect(105, 10, 20, 210, 50);
    want.I32(121, 6);
    want.Rect(169, 10, 20, 210, 50);
    auto item = Item(e);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));
    EXPECT_EQ(Item(e, 1), nullptr);
}

TEST_F(EditFixture, AreaEditWrappedLineBytes) {
    TKivoAreaEdit* a = NewAreaEdit();
    a->setGeometry(30, 40, 100, 20);
    TPEditDesigned* d = DesignOf(a);
    d->SetFontBold(true);
    d->SetFontSize(12);
    d->SetFontColor(clRed);
    a->SetAutoWrapble(true);
    a->SetLineSapce(4);
    a->SetAutoWrapblePrintYOffSet(-2);
    a->SetPrintXOffSet(5);
    a->setText(QStringLiteral("ABCDEFGHIJKLMN"));
    // 100 pixels take ten characters; the second line may run 5 wider.
    ASSERT_EQ(Count(a), 2);

    ItemBytes want(Utf16(QStringLiteral("KLMN")));
    want.I32(0, 213);
    want.I32(4, 8);
    want.I16(8, 1);
    want.Str(12, "MS Sans Serif");
    want.I32(79, 12);
    want.U8(83, 1);
    want.I32(87, clRed);
    want.U8(91, 1);
    want.U8(96, 1);
    want.Rect(105, 35, 62, 135, 82);  // 24 x 1 - 2 below, 5 to the right
    want.I32(121, 4);
    want.Rect(169, 35, 40, 135, 60);
    want.U8(189, 1);
    auto item = Item(a, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));

    auto first = Item(a, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(GetPrintItemText(*first), QStringLiteral("ABCDEFGHIJ"));
    EXPECT_EQ(first->PlacedRect(), (TRect{30, 38, 130, 58}));
    EXPECT_EQ(first->ControlRect(), (TRect{30, 40, 130, 60}));
    EXPECT_EQ(first->LineIndex(), 0);
    EXPECT_EQ(Item(a, 2), nullptr);
}

TEST_F(EditFixture, WhenNothingIsPrinted) {
    struct Case {
        const char* name;
        TJvValidateEditDisplayFormat format;
        const char* text;
        bool printZero;
        bool wrap;
        bool print;
        int count;
    };
    const Case cases[] = {
        {"not printed", dfNone, "abc", false, false, false, 0},
        {"integer 0", dfInteger, "0", false, false, true, 0},
        {"currency 0", dfCurrency, "0.00", false, false, true, 0},
        {"two decimals 0", dfDecimal, "", false, false, true, 0},
        {"integer 0 printed when asked", dfInteger, "0", true, false, true, 1},
        {"integer 5", dfInteger, "5", false, false, true, 1},
        {"free text 0", dfNone, "0", false, false, true, 1},
        {"float 0 is no number format", dfFloat, "0", false, false, true, 1},
        {"empty unwrapped", dfNone, "", false, false, true, 1},
        {"blank unwrapped", dfNone, "   ", false, false, true, 1},
        {"blank wrapped", dfNone, "   ", false, true, true, 0},
    };
    for (const Case& c : cases) {
        TKIVOEdit* e = NewEdit();
        e->SetDisplayFormat(c.format);
        e->setText(QString::fromLatin1(c.text));
        e->SetBoPrintZero(c.printZero);
        e->SetAutoWrapble(c.wrap);
        e->SetBoPrint(c.print);
        EXPECT_EQ(Count(e), c.count) << c.name;
        if (!c.print) {
            EXPECT_EQ(Item(e), nullptr) << c.name;
        }
        delete e;
    }
    // An empty entry prints one item with no text.
    TKIVOEdit* e = NewEdit();
    auto item = Item(e);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->DataSize(), 0);
    EXPECT_EQ(item->Kind(), pikText);
}

TEST_F(EditFixture, WrappedLinesPlacement) {
    TKIVOEdit* e = NewEdit();
    e->setGeometry(50, 60, 10, 20);  // one character a line
    e->SetAutoWrapble(true);
    e->SetLineSapce(4);
    e->SetAutoWrapblePrintYOffSet(3);
    e->SetPrintXOffSet(-7);
    e->setText(QString(301, u'A'));
    ASSERT_EQ(Count(e), 301);

    struct Case {
        int index;
        TRect placed;
        TRect control;
        int lineIndex;
    };
    const Case cases[] = {
        {0, {50, 63, 60, 83}, {50, 60, 60, 80}, 0},
        {2, {43, 111, 53, 131}, {43, 60, 53, 80}, 2},
        {254, {43, 6159, 53, 6179}, {43, 60, 53, 80}, 254},
        {300, {43, 7263, 53, 7283}, {43, 60, 53, 80}, 255},
    };
    for (const Case& c : cases) {
        auto item = Item(e, c.index);
        ASSERT_NE(item, nullptr) << c.index;
        EXPECT_EQ(item->PlacedRect(), c.placed) << c.index;
        EXPECT_EQ(item->ControlRect(), c.control) << c.index;
        EXPECT_EQ(item->LineIndex(), c.lineIndex) << c.index;
    }

    // Turned a quarter, the lines go sideways across the turned rectangle.
    DesignOf(e)->SetFontExtStyle(900);
    auto turned = Item(e, 1);
    ASSERT_NE(turned, nullptr);
    // Turned: (Top, page width - Left - Width, Top + Height, + Width), moved 24 + 3, then -7.
    EXPECT_EQ(turned->PlacedRect(), (TRect{60 + 27 - 7, 540, 80 + 27 - 7, 550}));
    EXPECT_EQ(turned->Angle(), 900);
}

TEST_F(EditFixture, ItemsAreBuiltFromTheCurrentText) {
    TKIVOEdit* e = NewEdit();
    e->resize(50, 20);
    e->SetAutoWrapble(true);
    e->setText(QStringLiteral("ABCDEFGHIJ"));
    ASSERT_EQ(Count(e), 2);
    e->setText(QStringLiteral("XYZ"));  // changed after the count
    auto item = Item(e, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(GetPrintItemText(*item), QStringLiteral("XYZ"));
    EXPECT_EQ(Item(e, 1), nullptr);
}

TEST_F(EditFixture, HugeOffsetsStopAtTheEdgeOfTheRange) {
    TKIVOEdit* e = NewEdit();
    e->resize(10, 20);
    e->SetAutoWrapble(true);
    e->SetLineSapce(std::numeric_limits<int>::max());
    e->SetPrintXOffSet(std::numeric_limits<int>::min());
    e->setText(QStringLiteral("ABC"));
    ASSERT_EQ(Count(e), 2);  // the second line may run as wide as it likes
    auto item = Item(e, 1);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->PlacedRect().Top, std::numeric_limits<int>::max());
    EXPECT_EQ(item->PlacedRect().Left, std::numeric_limits<int>::min());
}
