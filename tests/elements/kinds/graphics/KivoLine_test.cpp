// The line element: defaults and faces, property tables, the font-size rule, what it
// paints for each lineType and pen, and its print item (bytes, codes carried unchanged,
// print flag).
#include "GraphicsTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/graphics/PLineDesigned.h"
#include "elements/kinds/graphics/PLinePrintData.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "elements/reflection/Reflection.h"

#include <gtest/gtest.h>

#include <memory>

using namespace graphics_test;
using test_doubles::RegistryGuard;

namespace {

// Builds a new 120 x 30 line on its own page for each test and drives it through two objects that
// share one state: the control and its design object. Values set on either side are read back on
// the other, painted into an image and compared with the print item. Screen and print differ on
// purpose: painting interprets the lineType and pen style codes, while the item carries them as
// stored. Each test therefore changes a value first and then takes a new image or a new item.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The page owns the line as its parent. It is declared after guard, so both are destroyed while
// guard still exists.
struct LineFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    TKivoLine* line = nullptr;
    TPLineDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        line = new TKivoLine(&page);
        design = dynamic_cast<TPLineDesigned*>(line->DesignObject());
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null design pointer.
        ASSERT_NE(design, nullptr);
    }
    // The caller owns the item. In an expression such as GetPrintItemLine(*Item())->LineType the
    // temporary lives until the full expression ends, so the field has to be read there and no
    // pointer into the item kept.
    std::unique_ptr<TPrintItem> Item(int index = 0) { return line->GetPrintData()->GetPrintItem(index); }
};

TEST_F(LineFixture, NewLineHasItsDefaultsAndFaces) {
    EXPECT_EQ(line->size(), QSize(120, 30));
    EXPECT_TRUE(line->Caption().isEmpty());
    EXPECT_EQ(line->TextStyle(), 1);
    EXPECT_EQ(line->PenColor(), clBlack);
    EXPECT_EQ(line->PenStyle(), 0);
    EXPECT_EQ(line->PenWidth(), 0);
    EXPECT_EQ(line->LineType(), 0);
    EXPECT_FALSE(line->AntiAliasing());
    EXPECT_TRUE(line->PrintFlag());
    EXPECT_TRUE(line->Transparent());
    EXPECT_EQ(design->DbStoreFlag(), -1);
    EXPECT_EQ(design->FontName(), QStringLiteral("MS Sans Serif"));
    // The 9 points are the control's own default and do not come from the stored size: a size of 1
    // that had been set would show as 8.
    EXPECT_EQ(line->font().pointSize(), 9);
    EXPECT_EQ(design->FontSize(), 1);  // nothing stored yet
    EXPECT_EQ(line->GetID().size(), 32);
    EXPECT_EQ(FindElementById(line->GetID()), line);
    EXPECT_EQ(ElementClassName(line), QStringLiteral("TKivoLine"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Line));
    EXPECT_EQ(line->GetDesign()->GetObject(), design);
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    line->setObjectName(QStringLiteral("KivoLine12"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("直线控件12"));

    // The line face passes straight to the control.
    IKivoLineDesign* face = design;
    // Some values are read back from the face and others from the control, which shows that a
    // write through the face reaches the control.
    face->SetPenColor(clRed);
    face->SetPenStyle(3);
    face->SetPenWidth(2);
    face->SetlineType(1);
    face->SetAntiAliasing(true);
    EXPECT_EQ(face->GetPenColor(), clRed);
    EXPECT_EQ(line->PenStyle(), 3);
    EXPECT_EQ(face->GetPenWidth(), 2);
    EXPECT_EQ(line->LineType(), 1);
    EXPECT_TRUE(face->GetAntiAliasing());
}

TEST_F(LineFixture, PropertyTablesInTheirOrder) {
    EXPECT_EQ(PropertyNames(TPLineDesigned::StaticClassType()),
              QStringList({"TextStyle",     "FontName",  "FontSize",     "FontBold",     "FontItalic", "FontUnderLine",
                           "FontStrikeOut", "Top",       "Left",         "Height",       "Width",      "FontExtStyle",
                           "ControlName",   "ControlId", "FontColor",    "BoPrintLabel", "PenColor",   "PenStyle",
                           "PenWidth",      "lineType",  "AntiAliasing", "DbStoreFlag"}));
    EXPECT_EQ(PropertyNames(TKivoLine::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "PenColor", "PenStyle", "PenWidth", "lineType",
                           "AntiAliasing", "PaperIndex"}));
    // Written by name on the control and read by name on the design object, so both tables lead to
    // the same value.
    ASSERT_TRUE(SetOrdProp(*line, "lineType", 2));
    ASSERT_TRUE(SetOrdProp(*line, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*design, "lineType"), 2);
    EXPECT_EQ(GetOrdProp(*line, "PaperIndex"), 0);
}

TEST_F(LineFixture, FontSizeIsStoredAtLeastOneAndShownAtLeastEight) {
    struct Case {
        int set, stored, shown;
    };
    // 5 is kept as 5 but shown as 8; 0 breaks both limits, so it is stored as 1 and shown as 8; 14
    // passes both unchanged.
    for (const Case& c : {Case{5, 5, 8}, Case{0, 1, 8}, Case{14, 14, 14}}) {
        design->SetFontSize(c.set);
        EXPECT_EQ(design->FontSize(), c.stored) << c.set;
        EXPECT_EQ(line->font().pointSize(), c.shown) << c.set;
    }
}

// ---- Painting ----------------------------------------------------------------------------------

TEST_F(LineFixture, EachLineTypePaintsItsLineAndOthersNothing) {
    struct Case {
        int lineType;
        QPoint inked[2];
        QPoint blank[2];
    };
    // With h = 30 and w = 120 the middles are row 15 and column 60, and the blank probes one pixel
    // to each side hold the line to one pixel. The diagonals move about four columns per row, so a
    // point just inside a corner is still on the line. Types 2 and 3 use each other's inked points
    // as blanks, so swapping them fails.
    const Case cases[] = {
        {0, {{0, 15}, {119, 15}}, {{60, 14}, {60, 16}}},  // through y = h div 2
        {1, {{60, 0}, {60, 29}}, {{59, 15}, {61, 15}}},   // through x = w div 2
        {2, {{118, 0}, {2, 29}}, {{1, 0}, {118, 29}}},    // top right to bottom left
        {3, {{1, 0}, {118, 29}}, {{118, 0}, {2, 29}}},    // top left to bottom right
    };
    for (const Case& c : cases) {
        line->SetLineType(c.lineType);
        const QImage image = Painted(*line);
        for (QPoint p : c.inked)
            EXPECT_TRUE(Inked(image, p.x(), p.y())) << c.lineType << " at " << p.x() << "," << p.y();
        for (QPoint p : c.blank)
            EXPECT_FALSE(Inked(image, p.x(), p.y())) << c.lineType << " at " << p.x() << "," << p.y();
    }
    // The new line's one-pixel horizontal line: exactly row 15, the whole width.
    line->SetLineType(0);
    EXPECT_EQ(InkedCount(Painted(*line)), 120);

    // There is no fallback figure here, unlike the shape element, which draws a circle for codes
    // it does not know.
    for (int other : {4, -1, 1000}) {
        line->SetLineType(other);
        EXPECT_EQ(InkedCount(Painted(*line)), 0) << other;
        EXPECT_EQ(GetPrintItemLine(*Item())->LineType, other);  // printed as stored
    }
}

TEST_F(LineFixture, PenStyleCodesPaintByTheirLowByte) {
    struct Case {
        int code;
        int inkedPixels;  // on row 15 of the 120-pixel line; 120 is solid
        bool dashed;
    };
    // 257 is 0x101, so its low byte 1 gives a dash, and 256 has low byte 0 and is solid. 9 matches
    // no other style and also falls back to solid. The count given for the dashed rows is not
    // used.
    const Case cases[] = {
        {0, 120, false}, {9, 120, false}, {256, 120, false},  // solid
        {1, 0, true},    {257, 0, true},                      // dash, by the low byte
        {5, 0, false},                                        // clear
    };
    for (const Case& c : cases) {
        line->SetPenStyle(c.code);
        const int inked = InkedCount(Painted(*line));
        // The wide limits leave the exact dash pattern to Qt, yet a blank line (0) or a solid one
        // (120) still fails.
        if (c.dashed)
            EXPECT_TRUE(inked > 20 && inked < 110) << c.code << ": " << inked;
        else
            EXPECT_EQ(inked, c.inkedPixels) << c.code;
        EXPECT_EQ(GetPrintItemLine(*Item())->PenStyle, c.code);  // printed unchanged
    }
    // A wide pen draws solid whatever its style, in its colour and width.
    line->SetPenStyle(1);
    line->SetPenWidth(5);
    line->SetPenColor(clBlue);
    const QImage wide = Painted(*line);
    // Five rows centred on row 15 are 13 to 17.
    for (int y = 13; y <= 17; ++y) EXPECT_EQ(wide.pixel(60, y), QColor(Qt::blue).rgb()) << y;
    EXPECT_EQ(wide.pixel(60, 10), QColor(Qt::white).rgb());
    line->SetPenStyle(0);
    // Only column 60 was probed above; equality with the image of the solid style covers the rest
    // and shows that the dash had no effect.
    EXPECT_EQ(Painted(*line), wide);
}

// ---- Print item --------------------------------------------------------------------------------

TEST_F(LineFixture, PrintItemBytes) {
    // The rectangles below hold left, top, left + width and top + height: 10 + 200 = 210 and 20 +
    // 4 = 24, one more than QRect::right() and bottom() would give.
    line->setGeometry(10, 20, 200, 4);
    line->SetTextStyle(2);
    design->SetFontName(QStringLiteral("SimSun"));  // no text face: never printed
    design->SetFontSize(12);
    design->SetFontExtStyle(900);  // stored only
    line->SetPenStyle(258);
    line->SetLineType(3);
    line->SetAntiAliasing(true);
    line->SetPenWidth(3);
    line->SetPenColor(0x00123456);

    // The record at 213 is 25 bytes long: its last field starts at 21 and takes 4. Fields are
    // packed, so the integer after the one-byte flag at 16 starts at 17. The whole item is
    // compared, so a stray font value in a byte not set here fails too.
    ItemBytes want(25);
    want.U8(91, 1);
    want.I32(92, 2);
    want.U8(96, 1);
    want.I32(101, pikLine);
    want.Rect(105, 10, 20, 210, 24);
    want.Rect(169, 10, 20, 210, 24);
    want.I32(213 + 0, 25);
    want.I16(213 + 4, 1);
    want.I32(213 + 8, 258);
    want.I32(213 + 12, 3);
    want.U8(213 + 16, 1);
    want.I32(213 + 17, 3);
    want.I32(213 + 21, 0x00123456);
    auto item = Item(9);  // the index is not asked
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));
}

TEST_F(LineFixture, PrintFlagDecidesWhetherThereIsAnItem) {
    // Count and item have to agree: with the flag off the count is 0 and GetPrintItem gives null,
    // even for index 0.
    ASSERT_TRUE(SetEnumProp(*design, "BoPrintLabel", "False"));
    EXPECT_EQ(line->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
    design->SetBoPrintLabel(true);
    EXPECT_EQ(line->GetPrintData()->GetCount(), 1);
}

}  // namespace
