#include "../PrintTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace print_test;

namespace {

std::vector<TRect> Placed(const TPrintItemList& items) {
    std::vector<TRect> rects;
    for (const auto& item : items) rects.push_back(item->PlacedRect());
    return rects;
}

std::vector<QString> Texts(const TPrintItemList& items) {
    std::vector<QString> texts;
    for (const auto& item : items) texts.push_back(GetPrintItemText(*item));
    return texts;
}

std::unique_ptr<TPrintItem> Named(std::int32_t kind, const QString& name) {
    auto item = Item(kind, {0, 0, 1, 1});
    SetPrintItemText(*item, name);  // the payload tells the items apart
    item->SetKind(kind);
    return item;
}

}  // namespace

TEST(RepeatPrintItems, AppendsShiftedCopiesAfterTheSourceWhenSourceIsTarget) {
    TPrintItemList items = List(Item(pikText, {0, 10, 5, 20}), Item(pikLine, {1, 30, 6, 40}));
    items[0]->SetControlRect({7, 7, 8, 8});
    ASSERT_TRUE(RepeatPrintItems(items, items, 2, 100));
    EXPECT_EQ(
        Placed(items),
        (std::vector<TRect>{
            {0, 10, 5, 20}, {1, 30, 6, 40}, {0, 110, 5, 120}, {1, 130, 6, 140}, {0, 210, 5, 220}, {1, 230, 6, 240}}));
    EXPECT_EQ(items[4]->ControlRect(), (TRect{7, 7, 8, 8}));
    EXPECT_EQ(items[5]->Kind(), pikLine);
}

TEST(RepeatPrintItems, NoCopiesAppendNothingAndABrokenSourceItemAppendsNothing) {
    TPrintItemList items = List(Item(pikText, {0, 0, 1, 1}));
    EXPECT_TRUE(RepeatPrintItems(items, items, 0, 10));
    EXPECT_TRUE(RepeatPrintItems(items, items, -3, 10));
    EXPECT_EQ(items.size(), 1u);

    TPrintItemList target;
    items[0]->SetDataSize(-1);
    EXPECT_FALSE(RepeatPrintItems(items, target, 2, 10));
    EXPECT_TRUE(target.empty());
}

TEST(MoveTextAndBarcodeItemsLast, MovesTextsAndBarcodesBehindInReverseOrder) {
    TPrintItemList items = List(Named(pikPicture, "P"), Named(pikText, "T1"), Named(pikLine, "L"),
                                Named(pikBarcode, "C"), Named(pikText, "T2"));
    EXPECT_TRUE(MoveTextAndBarcodeItemsLast(items));
    EXPECT_EQ(Texts(items), (std::vector<QString>{"P", "L", "T2", "C", "T1"}));
}

TEST(ScalePrintBlock, ScalesSizeFromTheTruncatedCorner) {
    auto block = Block(List(Item(pikText, {10, 10, 21, 20}), Item(pikLine, {-3, 5, 4, 7})));
    ASSERT_TRUE(ScalePrintBlock(block.get(), 1.5, 2));
    const TPrintItemList items = block->Items();
    EXPECT_EQ(items[0]->PlacedRect(), (TRect{15, 20, 31, 40}));
    // trunc(-4.5) = -4; width 7 x 1.5 = 10.5 -> -4 + 10.5 = 6.5 -> 6.
    EXPECT_EQ(items[1]->PlacedRect(), (TRect{-4, 10, 6, 14}));
}

TEST(ScalePrintBlock, AZeroOrNonFiniteFactorLeavesTheBlockAsItIs) {
    auto block = Block(List(Item(pikText, {10, 10, 21, 20})));
    const QByteArray before = block->Bytes();
    EXPECT_TRUE(ScalePrintBlock(block.get(), 0, 2));
    EXPECT_TRUE(ScalePrintBlock(block.get(), 3, 0));
    EXPECT_FALSE(ScalePrintBlock(block.get(), std::numeric_limits<double>::quiet_NaN(), 1));
    EXPECT_FALSE(ScalePrintBlock(block.get(), 1, std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ScalePrintBlock(nullptr, 1, 1));
    EXPECT_EQ(block->Bytes(), before);
}

TEST(ScalePrintBlock, AHugeFactorStaysInsideTheStoredRange) {
    auto block = Block(List(Item(pikText, {-10, 10, 21, 20})));
    ASSERT_TRUE(ScalePrintBlock(block.get(), 1e300, 1e300));
    const TRect r = block->Items()[0]->PlacedRect();
    EXPECT_EQ(r.Left, std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(r.Top, std::numeric_limits<std::int32_t>::max());
}

TEST(PrintBlockHasItems, TestsEachClassOnlyOnItsOwnKind) {
    auto colouredPicture = Item(pikPicture, {0, 0, 1, 1});
    colouredPicture->SetFontColor(0xFF);
    auto blackText = Item(pikText, {0, 0, 1, 1});
    auto turnedButUnrotated = Item(pikText, {0, 0, 1, 1});
    turnedButUnrotated->SetAngle(900);  // Rotated not set
    auto stretchedText = Item(pikText, {0, 0, 1, 1});
    stretchedText->SetStretch(true);
    const auto plain = Block(List(std::move(colouredPicture), std::move(blackText), std::move(turnedButUnrotated),
                                  std::move(stretchedText)));
    for (int test : {pbtColouredText, pbtRotatedText, pbtStretchedPicture, 3, -1}) {
        SCOPED_TRACE(test);
        EXPECT_FALSE(PrintBlockHasItems(plain.get(), test));
    }

    auto red = Item(pikText, {0, 0, 1, 1});
    red->SetFontColor(0x0000FF);
    auto rotated = Item(pikText, {0, 0, 1, 1});
    rotated->SetRotated(true);
    rotated->SetAngle(2700);
    auto stretched = Item(pikPicture, {0, 0, 1, 1});
    stretched->SetStretch(true);
    const auto hits = Block(List(std::move(red), std::move(rotated), std::move(stretched)));
    for (int test : {pbtColouredText, pbtRotatedText, pbtStretchedPicture}) {
        SCOPED_TRACE(test);
        EXPECT_TRUE(PrintBlockHasItems(hits.get(), test));
    }
    EXPECT_FALSE(PrintBlockHasItems(nullptr, pbtColouredText));
}

TEST(PrintBlockContainsText, FindsCaseSensitiveSubstringsInTextItemsOnly) {
    auto barcode = Item(pikBarcode, {0, 0, 1, 1});
    SetPrintItemText(*barcode, QStringLiteral("QQQ"));
    barcode->SetKind(pikBarcode);
    const auto block = Block(List(Text(QStringLiteral("xxABCxx")), std::move(barcode)));
    EXPECT_TRUE(PrintBlockContainsText(block.get(), QStringLiteral("ABC")));
    EXPECT_FALSE(PrintBlockContainsText(block.get(), QStringLiteral("abc")));
    EXPECT_FALSE(PrintBlockContainsText(block.get(), QStringLiteral("QQQ")));
    EXPECT_FALSE(PrintBlockContainsText(block.get(), QString()));
    EXPECT_FALSE(PrintBlockContainsText(nullptr, QStringLiteral("ABC")));
}

TEST(PrepareBlockForView, ResetsQuarterTurnsShiftsWrappedLinesAndMarksTexts) {
    struct Case {
        std::int32_t angle;
        int lineIndex;
        TRect expected;
        std::int32_t expectedAngle;
    };
    const TRect placed{100, 100, 150, 120};
    const TRect control{10, 20, 60, 40};
    const std::vector<Case> cases = {
        {0, 0, control, 0},
        {2700, 0, control, 0},
        {-899, 0, control, 0},    // -899 div 900 is 0
        {-900, 0, placed, -900},  // q = -1
        {3600, 0, placed, 3600},  // q = 4 keeps both
        {900, 2, {10, 70, 60, 90}, 0},
        {3600, 1, {100, 125, 150, 145}, 3600},
    };
    TPrintItemList items;
    for (const Case& c : cases) {
        auto item = Text(QStringLiteral("t"), placed);
        item->SetControlRect(control);
        item->SetAngle(c.angle);
        item->SetLineIndex(c.lineIndex);
        items.push_back(std::move(item));
    }
    auto picture = Item(pikPicture, placed);
    picture->SetControlRect(control);
    picture->SetLineIndex(3);
    items.push_back(std::move(picture));

    auto block = Block(items);
    ASSERT_TRUE(PrepareBlockForView(block.get(), true, QStringLiteral("运单")));
    const TPrintItemList out = block->Items();
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].angle);
        EXPECT_EQ(out[i]->PlacedRect(), cases[i].expected);
        EXPECT_EQ(out[i]->Angle(), cases[i].expectedAngle);
        EXPECT_TRUE(out[i]->Highlight());
        EXPECT_EQ(out[i]->I32(TPrintItem::OffHighlightText), 0);  // the word never enters the bytes
    }
    EXPECT_EQ(out.back()->PlacedRect(), placed);
    EXPECT_FALSE(out.back()->Highlight());
    EXPECT_EQ(block->HighlightWord(), QStringLiteral("运单"));
}

TEST(PrepareBlockForView, WithoutHighlightNoItemIsMarked) {
    auto block = Block(List(Text(QStringLiteral("t"))));
    ASSERT_TRUE(PrepareBlockForView(block.get(), false, QStringLiteral("t")));
    EXPECT_FALSE(block->Items()[0]->Highlight());
    EXPECT_TRUE(block->HighlightWord().isEmpty());
}
