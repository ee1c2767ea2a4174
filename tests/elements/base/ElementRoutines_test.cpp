#include "../ElementTestDoubles.h"

#include "elements/base/ElementRoutines.h"
#include "elements/printitems/PrintItem.h"

#include <QWidget>
#include <gtest/gtest.h>

using namespace test_doubles;

namespace {

// A label of bounds (10, 20, 100 x 30) on a page of 500 x 800.
struct PageFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    FakeElement* label = nullptr;
    void SetUp() override {
        page.resize(500, 800);
        label = new FakeElement(DesignKind::Label, &page);
        label->setGeometry(10, 20, 100, 30);
    }
};

}  // namespace

TEST_F(PageFixture, PageRectTurnsWithTheRotation) {
    struct Case {
        int rotation;
        int dx, dy;
        TRect expected;
    };
    const Case cases[] = {
        {0, 0, 0, {10, 20, 110, 50}},      {0, 5, 7, {15, 27, 115, 57}},
        {900, 0, 0, {20, 390, 50, 490}},   {900, 5, 7, {27, 390, 57, 490}},    // only DY survives a quarter turn
        {1800, 0, 0, {10, 750, 110, 780}}, {1800, 5, 7, {10, 750, 110, 780}},  // no offsets for half a turn
        {2700, 0, 0, {750, 10, 780, 110}}, {2700, 5, 7, {750, 10, 780, 110}},
        {450, 5, 7, {15, 27, 115, 57}},   // 450 div 900 = 0
        {3600, 0, 0, {10, 20, 110, 50}},  // any other quarter keeps the plain rectangle
        {-900, 0, 0, {10, 20, 110, 50}},
    };
    for (const Case& c : cases) {
        label->Label()->rotation = c.rotation;
        EXPECT_EQ(ElementPageRect(label, false, c.dx, c.dy), c.expected) << c.rotation << " " << c.dx;
    }
    label->Label()->rotation = 900;
    EXPECT_EQ(ElementPageRect(label, true, 5, 7), (TRect{15, 27, 115, 57}));  // NoRotate
}

TEST_F(PageFixture, RectanglesOfControlsWithoutPageOrFaces) {
    EXPECT_EQ(ElementPageRect(nullptr, false, 0, 0), TRect{});
    FakeElement alone;
    alone.setGeometry(10, 20, 100, 30);
    EXPECT_EQ(ElementPageRect(&alone, false, 0, 0), TRect{});  // no parent
    QWidget plain(&page);                                      // not an element: no rotation face
    plain.setGeometry(1, 2, 3, 4);
    EXPECT_EQ(ElementPageRect(&plain, false, 1, 1), (TRect{2, 3, 5, 7}));
    FakeElement line(DesignKind::Line, &page);  // a design object without the font face
    line.setGeometry(1, 2, 3, 4);
    EXPECT_EQ(ElementPageRect(&line, false, 0, 0), (TRect{1, 2, 4, 6}));

    EXPECT_EQ(ElementControlRect(label), (TRect{10, 20, 110, 50}));
    EXPECT_EQ(ElementControlRect(nullptr), TRect{});
}

TEST_F(PageFixture, HeaderFromADesignObject) {
    FakeLabelDesign* d = label->Label();
    d->fontName = QString(70, QLatin1Char('F'));
    d->fontSize = 11;
    d->bold = true;
    d->underline = true;
    d->color = clWindowText;
    TPrintItem item(10);
    item.SetKind(pikShape);
    FillPrintItemHeader(&item, label->GetDesign());
    EXPECT_EQ(item.HeaderSize(), 213);
    EXPECT_EQ(item.FormatMajor(), 1);
    EXPECT_EQ(item.Kind(), 0);
    EXPECT_EQ(item.FontName(), QString(64, QLatin1Char('F')));
    EXPECT_EQ(item.FontSize(), 11);
    EXPECT_TRUE(item.FontBold());
    EXPECT_FALSE(item.FontItalic());
    EXPECT_TRUE(item.FontUnderline());
    EXPECT_EQ(item.FontColor(), 0);
    EXPECT_EQ(d->color, clWindowText);  // the design object is not changed

    d->color = clBlue;
    FillPrintItemHeader(&item, label->GetDesign());
    EXPECT_EQ(item.FontColor(), clBlue);

    // A line design object has no text face: every font field stays 0.
    FakeElement line(DesignKind::Line, &page);
    FillPrintItemHeader(&item, line.GetDesign());
    EXPECT_EQ(item.Raw(12, 79), QByteArray(79, '\0'));
    EXPECT_EQ(item.HeaderSize(), 213);
    FillPrintItemHeader(nullptr, line.GetDesign());
}

TEST_F(PageFixture, SharedItemSteps) {
    FakeLabelDesign* d = label->Label();
    d->rotation = 900;
    d->textStyle = 2;
    d->color = clRed;
    auto item = NewElementPrintItem(label, pikText, 6);
    ASSERT_TRUE(item);
    EXPECT_TRUE(item->IsConsistent());
    EXPECT_EQ(item->DataSize(), 6);
    EXPECT_EQ(item->Kind(), pikText);
    EXPECT_TRUE(item->Rotated());
    EXPECT_EQ(item->Angle(), 900);
    EXPECT_EQ(item->ControlRect(), (TRect{10, 20, 110, 50}));
    EXPECT_EQ(item->PlacedRect(), (TRect{20, 390, 50, 490}));
    EXPECT_TRUE(item->HasHAlign());
    EXPECT_EQ(item->HAlign(), 2);
    EXPECT_EQ(item->FontColor(), clRed);
    QWidget plain;
    EXPECT_FALSE(NewElementPrintItem(&plain, pikText));
}

TEST_F(PageFixture, CaptionTakesTheNumberBehindTheClassName) {
    label->setObjectName("FakeElement12");  // class name without its leading T, then the number
    EXPECT_EQ(label->GetDesign()->GetHelpText(), QStringLiteral("文字标签控件12"));
    label->setObjectName("F");
    EXPECT_EQ(ElementCaption("c", label), "c");
    EXPECT_EQ(ElementCaption("c", nullptr), "c");
}

TEST(ElementRoutines, FontFlagsAndPaperIndexStubs) {
    QFont font;
    SetFontBoldFlag(font, true);
    SetFontItalicFlag(font, true);
    SetFontUnderlineFlag(font, true);
    SetFontStrikeOutFlag(font, true);
    EXPECT_TRUE(font.bold() && font.italic() && font.underline() && font.strikeOut());
    SetFontBoldFlag(font, false);
    SetFontStrikeOutFlag(font, false);
    EXPECT_FALSE(font.bold());
    EXPECT_FALSE(font.strikeOut());
    EXPECT_TRUE(font.italic());

    SetPaperIndexStub(nullptr, 5);
    EXPECT_EQ(GetPaperIndexStub(nullptr), 0);
}

TEST(ElementRoutines, FormatEnglishDate) {
    EXPECT_EQ(FormatEnglishDate(true, QDate(2015, 9, 3)), "2015-September-3");
    EXPECT_EQ(FormatEnglishDate(true, QDate(1999, 12, 31)), "1999-December-31");
    EXPECT_EQ(FormatEnglishDate(true, QDate(2024, 1, 1)), "2024-January-1");
    EXPECT_EQ(FormatEnglishDate(false, QDate(2015, 9, 3)), "1900-January-01");
    EXPECT_EQ(FormatEnglishDate(true, QDate()), "1900-January-01");
    EXPECT_EQ(FormatEnglishDate(true, QDateTime(QDate(2015, 9, 3), QTime(23, 59))), "2015-September-3");
    EXPECT_EQ(EnglishMonthNames().size(), 12);
}
