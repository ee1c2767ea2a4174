// The print items of the cell edits: one text item per cell where the cell sits (bytes
// of one item per class), the quarter turns, the money rules, and the secret mark of the
// password's items.
#include "CellTestSupport.h"

#include <gtest/gtest.h>

using namespace cells_test;

namespace {

struct CellPrintTest : CellPageFixture {
    std::unique_ptr<TPrintItem> Item(TPCustomZipCodeEdit& edit, int index) {
        return edit.GetPrintData()->GetPrintItem(index);
    }
    static std::string Hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }
};

TEST_F(CellPrintTest, APostcodeCellPrintsWhereItSits) {
    TKIVOZipCodeEdit edit(&page);
    edit.move(10, 20);
    edit.SetZipCodeStr(QStringLiteral("100083"));
    DesignOf(edit)->SetPrintCellOffSetX(3);

    TextItemBytes want(QStringLiteral("0"));
    want.Str(12, "MS Sans Serif");
    want.I32(79, 8);
    want.U8(96, 1);                            // Rotated; no alignment of its own
    want.Rect(105, 10 + 97 + 3, 26, 294, 50);  // the panel's page rectangle from the cell on
    want.Rect(169, 10 + 97, 26, 294, 50);      // the control rectangle from the cell on
    auto item = Item(edit, 2);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Hex(item->StoredBytes()), Hex(want.b));
    EXPECT_FALSE(item->IsSecret());

    // Every cell has its item, the empty ones too; none outside the cells.
    edit.SetZipCodeStr(QStringLiteral("10"));
    EXPECT_EQ(edit.GetPrintData()->GetCount(), 6);
    EXPECT_EQ(ItemText(Item(edit, 1)), QStringLiteral("0"));
    EXPECT_EQ(ItemText(Item(edit, 5)), QString());
    EXPECT_EQ(Item(edit, 6), nullptr);
    EXPECT_EQ(Item(edit, -1), nullptr);
}

TEST_F(CellPrintTest, TheCheckDigitOfAnIdNumberTurnedAQuarterRunsDownThePage) {
    TPersonCardCodeEdit edit(&page);
    edit.move(10, 20);
    edit.SetZipCodeStr(QStringLiteral("11010519491231002X"));
    TPZipCodeEditDesigned* design = DesignOf(edit);
    design->SetFontName(QStringLiteral("SimSun"));
    design->SetFontSize(12);
    design->SetFontBold(true);
    design->SetFontColor(clRed);
    design->SetFontExtStyle(900);
    ASSERT_EQ(edit.GetCell(17)->x(), 269);  // Trunc(17 x 281 / 18) + 4

    TextItemBytes want(QStringLiteral("X"));
    want.Str(12, "SimSun");
    want.I32(79, 12);
    want.U8(83, 1);
    want.I32(87, clRed);
    want.U8(96, 1);
    want.I32(97, 900);
    // The page rectangle of the turned panel is (20, 306, 50, 590); the cell's top is its
    // bottom less the cell's left, its height the cell's width.
    want.Rect(105, 20, 590 - 269, 50, 590 - 269 + 12);
    want.Rect(169, 10 + 269, 26, 294, 50);
    auto item = Item(edit, 17);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Hex(item->StoredBytes()), Hex(want.b));
}

TEST_F(CellPrintTest, APasswordsItemsCarryItsCharactersAndAreMarkedSecret) {
    TPassWordEdit edit(&page);
    edit.SetEditLen(6);
    edit.SetZipCodeStr(QStringLiteral("806713"));

    TextItemBytes want(QStringLiteral("8"));
    want.Str(12, "MS Sans Serif");
    want.I32(79, 8);
    want.U8(96, 1);
    want.Rect(105, 4, 6, 284, 30);
    want.Rect(169, 4, 6, 284, 30);
    auto item = Item(edit, 0);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(Hex(item->StoredBytes()), Hex(want.b));

    QString printed;
    for (int i = 0; i < edit.GetPrintData()->GetCount(); ++i) {
        auto cell = Item(edit, i);
        ASSERT_NE(cell, nullptr);
        EXPECT_TRUE(cell->IsSecret()) << i;
        printed += GetPrintItemText(*cell);
    }
    EXPECT_EQ(printed, QStringLiteral("806713"));
}

TEST_F(CellPrintTest, QuarterTurnsPlaceTheCellOnTheTurnedPage) {
    TKIVOZipCodeEdit edit(&page);  // on a 600 x 400 page
    edit.move(10, 20);
    DesignOf(edit)->SetPrintCellOffSetX(3);
    struct Case {
        int tenths;
        TRect placed;
    };
    // Cell 1: left 50, top 6, 12 wide.
    const Case cases[] = {
        {0, {10 + 50 + 3, 26, 294, 50}},
        {900, {20, 590 - 50 + 3, 50, 590 - 50 + 3 + 12}},
        {1800, {10 + 50 + 3, 350 + 6, 294, 380}},
        {2700, {350, 294 - 50 + 3, 380, 294 - 50 + 3 + 12}},
    };
    for (const Case& c : cases) {
        DesignOf(edit)->SetFontExtStyle(c.tenths);
        auto item = Item(edit, 1);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->PlacedRect(), c.placed) << c.tenths;
        EXPECT_EQ(item->Angle(), c.tenths);
        EXPECT_EQ(item->ControlRect(), (TRect{60, 26, 294, 50})) << c.tenths;
    }
}

TEST_F(CellPrintTest, TheMoneyRulesChangeWhatTheCellsPrint) {
    TKIVOZipCodeEdit edit(&page);  // six cells; the dot follows the fourth
    struct Case {
        const char* cells;
        bool dot, zero, sign;
        QStringList printed;
    };
    const Case cases[] = {
        {"001234", false, false, false, {"0", "0", "1", "2", "3", "4"}},
        {"001234", true, false, false, {"0", "0", "1", "2.", "3", "4"}},
        {"  1 x4", true, false, false, {" ", " ", "1", " ", "0", "4"}},
        {"  1 x4", false, true, false, {" ", " ", "1", " ", "x", "0"}},
        {"  1234", false, false, true, {" ", "￥ ", "1", "2", "3", "4"}},
        {"001234", true, true, true, {"0", "￥0", "1", "2.", "3", "4"}},
        {"000000", true, true, true, {"0", "0", "0", "0.", "0", "0"}},
    };
    for (const Case& c : cases) {
        edit.SetZipCodeStr(QString::fromLatin1(c.cells));
        edit.SetPrintDot(c.dot);
        edit.SetPrintZero(c.zero);
        edit.SetPrintSign(c.sign);
        QStringList printed;
        for (int i = 0; i < 6; ++i) printed << ItemText(Item(edit, i));
        EXPECT_EQ(printed, c.printed) << c.cells << c.dot << c.zero << c.sign;
    }
}

}  // namespace
