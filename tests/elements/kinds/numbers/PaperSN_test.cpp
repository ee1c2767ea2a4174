// The page number element: defaults, faces and property tables, the page text, its print
// item (bytes, appended date and time, switched off).
#include "NumberTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/numbers/PPaperSN.h"
#include "elements/kinds/numbers/PPaperSNDesigned.h"
#include "elements/kinds/numbers/PPaperSNPrintData.h"
#include "elements/reflection/Reflection.h"

using namespace number_test;

namespace {

// Keeps the order in which Properties() yields the entries. QStringList comparison is ordered, so
// the expectations built on this check the sequence of the property table as well as its contents.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// Installs a clock and a random source for one test and restores the system's.
struct FixedMoment {
    QList<int> bounds;
    FixedMoment(const QDateTime& now, int random) {
        // The lambda takes its own copy of now. The moment passed in below is a temporary, so a
        // reference would dangle by the time the clock is asked.
        SetPaperSNPrintClock([now] { return now; });
        // This lambda holds the address of the object, so the object must stay where it is until
        // the destructor has replaced the hook.
        SetPaperSNPrintRandom([this, random](int bound) {
            bounds << bound;
            return random;
        });
    }
    // Empty functions hand both hooks back to the system's. As a destructor it also runs when a
    // fatal assertion leaves the test early, so a fixed moment cannot leak into the next test.
    ~FixedMoment() {
        SetPaperSNPrintClock({});
        SetPaperSNPrintRandom({});
    }
};

struct PaperSNFixture : NumberPageFixture {
    TKivoPaperSN* sn = nullptr;
    TPPaperSNDesigned* design = nullptr;
    void SetUp() override {
        NumberPageFixture::SetUp();
        sn = new TKivoPaperSN(&page);
        // The cast gives null when the design object is of another class. A fatal failure in SetUp
        // makes GoogleTest skip the test body, so the tests can use design without checking it.
        design = dynamic_cast<TPPaperSNDesigned*>(sn->DesignObject());
        ASSERT_NE(design, nullptr);
    }
    // Asks the element for its print data on each call, so changes made just before are seen. The
    // caller owns the result, which is null when there is nothing to print.
    std::unique_ptr<TPrintItem> Item() { return sn->GetPrintData()->GetPrintItem(0); }
};

TEST_F(PaperSNFixture, NewPageNumberHasItsDefaultsAndFaces) {
    EXPECT_EQ(sn->Caption(), QStringLiteral("标签"));
    EXPECT_EQ(sn->size(), QSize(120, 30));
    EXPECT_FALSE(sn->AutoSize());
    EXPECT_TRUE(sn->Transparent());
    EXPECT_EQ(sn->alignment(), Qt::AlignLeft | Qt::AlignVCenter);
    EXPECT_TRUE(sn->PrintFlag());
    EXPECT_EQ(design->GetFontName(), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(design->GetFontSize(), 9);
    EXPECT_EQ(design->GetFontColor(), clBlack);
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    EXPECT_EQ(ElementClassName(sn), QStringLiteral("TKivoPaperSN"));
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Label));
    // The help text joins the kind's own name with the number at the end of the object name:
    // KivoPaperSN5 gives 5.
    sn->setObjectName(QStringLiteral("KivoPaperSN5"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("页码5"));
    EXPECT_EQ(sn->GetPrintData()->GetCount(), 1);

    EXPECT_EQ(PropertyNames(TPPaperSNDesigned::StaticClassType()),
              QStringList({"TextStyle", "FontName", "FontSize", "FontBold", "FontItalic", "FontUnderLine",
                           "FontStrikeOut", "Top", "Left", "Height", "Width", "FontExtStyle", "ControlName",
                           "ControlId", "FontColor", "LableCaption", "BoPrintLabel"}));
    EXPECT_EQ(PropertyNames(TKivoPaperSN::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "BoAppendDate", "BoAppendTime", "AppendTimeSec",
                           "RandAppendTimeSec", "PaperIndex", "PaperCount"}));
}

TEST_F(PaperSNFixture, PageValuesWriteThePageText) {
    struct Case {
        int index, count;
        const char* text;
    };
    // The index counts from 0 and the text from 1, so index 2 of 3 reads (3/3). A count of 0
    // empties the text whatever the index. Index 2147483646 is the highest whose successor still
    // fits an int.
    for (const Case& c : {Case{0, 3, "(1/3)页"}, Case{2, 3, "(3/3)页"}, Case{5, 0, ""}, Case{0, 1, "(1/1)页"},
                          Case{2147483646, 2147483647, "(2147483647/2147483647)页"}}) {
        ASSERT_TRUE(SetOrdProp(*sn, "PaperIndex", c.index));
        ASSERT_TRUE(SetOrdProp(*sn, "PaperCount", c.count));
        EXPECT_EQ(sn->Caption(), QString::fromUtf8(c.text)) << c.index << "/" << c.count;
        // The property gives back the index as written, not the number shown, even for index 5
        // with a count of 0.
        EXPECT_EQ(GetOrdProp(*sn, "PaperIndex"), c.index);
    }
    // Negative page values are refused and the text stays.
    sn->SetPaperIndex(1);
    sn->SetPaperCount(4);
    // Both setters report the refusal through their result. The text still shows the accepted
    // pair, index 1 and count 4, as (2/4).
    EXPECT_FALSE(sn->SetPaperIndex(-1));
    EXPECT_FALSE(sn->SetPaperCount(-4));
    EXPECT_EQ(sn->Caption(), QStringLiteral("(2/4)页"));

    // A caption written after the page values stands until the next page value.
    ASSERT_TRUE(SetStrProp(*design, "LableCaption", QStringLiteral("第二联")));
    EXPECT_EQ(sn->Caption(), QStringLiteral("第二联"));
    // Only the count is set here. The text is rebuilt from it and the index 1 that was kept, which
    // replaces the caption written by hand.
    sn->SetPaperCount(5);
    EXPECT_EQ(sn->Caption(), QStringLiteral("(2/5)页"));
}

TEST_F(PaperSNFixture, PrintItemBytes) {
    sn->setGeometry(10, 20, 120, 30);
    sn->SetPaperIndex(1);
    sn->SetPaperCount(3);
    // Style 3 shows up twice below: as the value at offset 92 of the item and as the right
    // alignment of the element.
    design->SetTextStyle(3);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(11);
    design->SetFontUnderLine(true);
    design->SetFontColor(clBlue);

    // The expected item is built by hand: each call below names a byte offset and the value wanted
    // there. Changing the layout of the stored item therefore has to change these offsets too.
    TextItemBytes want(QStringLiteral("(2/3)页"));
    want.Str(12, "SimSun");
    want.I32(79, 11);
    want.U8(85, 1);
    want.I32(87, clBlue);
    want.U8(91, 1);
    want.I32(92, 3);
    want.U8(96, 1);
    want.I32(101, pikText);
    // The rectangle is left, top, right, bottom, not a width and height: 10 + 120 = 130 and 20 +
    // 30 = 50. Without a turn both stored rectangles are the same.
    want.Rect(105, 10, 20, 130, 50);
    want.Rect(169, 10, 20, 130, 50);
    auto item = Item();
    ASSERT_NE(item, nullptr);
    // Compared as spaced hex so that a mismatch shows which bytes differ.
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));
    EXPECT_EQ(sn->alignment(), Qt::AlignRight | Qt::AlignVCenter);

    // A half turn: the page rectangle turns with the page.
    design->SetFontExtStyle(1800);
    item = Item();
    EXPECT_EQ(item->Angle(), 1800);
    // The angle is in tenths of a degree. Top and bottom are now measured from 800, giving 750 and
    // 780, while left 10 and right 130 stay.
    EXPECT_EQ(item->PlacedRect(), (TRect{10, 800 - 20 - 30, 130, 800 - 20}));
}

TEST_F(PaperSNFixture, AppendedDateAndTimeFollowTheShiftedMomentInFixedForms) {
    // The index is left at its default 0, which is why each text below starts with (1/2).
    sn->SetPaperCount(2);
    struct Case {
        bool date, time;
        int shift, bound, random;
        const char* text;
    };
    // With both flags off the shift has no effect. 23:30:05 plus 3600 seconds passes midnight into
    // the leap day, so the date must come from the shifted moment. In the last row 60 + 7 = 67
    // seconds give 23:31:12.
    const Case cases[] = {
        {false, false, 3600, 10, 7, "(1/2)页"},
        {true, false, 0, 0, 0, "(1/2)页 2024-02-28"},
        {true, true, 3600, 0, 0, "(1/2)页 2024-02-29 00:30:05"},
        {false, true, 60, 10, 7, "(1/2)页 23:31:12"},
    };
    for (const Case& c : cases) {
        // Made inside the loop so that each row gets its own random value and the hooks are
        // dropped before the next row sets them again.
        FixedMoment moment(QDateTime(QDate(2024, 2, 28), QTime(23, 30, 5)), c.random);
        sn->SetBoAppendDate(c.date);
        sn->SetBoAppendTime(c.time);
        sn->SetAppendTimeSec(c.shift);
        ASSERT_TRUE(sn->SetRandAppendTimeSec(c.bound));
        EXPECT_EQ(ItemText(Item()), QString::fromUtf8(c.text));
    }
    EXPECT_FALSE(sn->SetRandAppendTimeSec(-1));
}

TEST_F(PaperSNFixture, SwitchedOffItPrintsNothing) {
    // Goes through the property table by name, the way a stored value would arrive, rather than
    // through a setter.
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintLabel", "False"));
    EXPECT_EQ(sn->GetPrintData()->GetCount(), 0);
    // Asking for item 0 while the count is 0 gives null, so a caller that skips the count must
    // still test the pointer.
    EXPECT_EQ(Item(), nullptr);
}

}  // namespace
