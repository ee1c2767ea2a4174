// The shape element: defaults and faces, property tables, what each shape code paints
// on screen and carries in its item (the two agree, a new shape included), the fill,
// and its print item (bytes, print flag).
#include "GraphicsTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/graphics/GraphicsCodes.h"
#include "elements/kinds/graphics/PShapeDesigned.h"
#include "elements/kinds/graphics/PShapePrintData.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "elements/reflection/Reflection.h"

#include <gtest/gtest.h>

#include <memory>

using namespace graphics_test;
using test_doubles::RegistryGuard;

namespace {

QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

struct ShapeFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    TKivoShape* shape = nullptr;
    TPShapeDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        shape = new TKivoShape(&page);
        design = dynamic_cast<TPShapeDesigned*>(shape->DesignObject());
        ASSERT_NE(design, nullptr);
    }
    std::unique_ptr<TPrintItem> Item(int index = 0) { return shape->GetPrintData()->GetPrintItem(index); }
};

TEST_F(ShapeFixture, NewShapeHasItsDefaultsAndFaces) {
    EXPECT_EQ(shape->size(), QSize(120, 30));
    EXPECT_EQ(shape->TextStyle(), 1);
    EXPECT_EQ(shape->PenColor(), clBlack);
    EXPECT_EQ(shape->PenStyle(), 0);
    EXPECT_EQ(shape->PenWidth(), 0);
    EXPECT_EQ(shape->ShapeType(), 0);
    EXPECT_FALSE(shape->AntiAliasing());
    EXPECT_FALSE(shape->FullFill());
    EXPECT_TRUE(shape->PrintFlag());
    EXPECT_EQ(design->DbStoreFlag(), -1);
    EXPECT_EQ(design->FontSize(), 1);
    EXPECT_EQ(shape->font().pointSize(), 9);
    EXPECT_EQ(ElementClassName(shape), QStringLiteral("TKivoShape"));

    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Shape));
    EXPECT_EQ(design->GetLinkObject(), nullptr);
    shape->setObjectName(QStringLiteral("KivoShape4"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("多边型控件4"));

    IKivoShapeDesign* face = design;
    face->SetpenColor(clRed);
    face->SetpenStyle(2);
    face->SetpenWidth(3);
    face->SetShapeType(5);
    face->SetAntiAliasing(true);
    face->SetFullFill(true);
    EXPECT_EQ(face->GetpenColor(), clRed);
    EXPECT_EQ(face->GetpenStyle(), 2);
    EXPECT_EQ(face->GetpenWidth(), 3);
    EXPECT_EQ(shape->ShapeType(), 5);
    EXPECT_TRUE(face->GetAntiAliasing());
    EXPECT_TRUE(shape->FullFill());
}

TEST_F(ShapeFixture, PropertyTablesInTheirOrder) {
    EXPECT_EQ(PropertyNames(TPShapeDesigned::StaticClassType()),
              QStringList({"TextStyle",     "FontName",  "FontSize",     "FontBold",     "FontItalic", "FontUnderLine",
                           "FontStrikeOut", "Top",       "Left",         "Height",       "Width",      "FontExtStyle",
                           "ControlName",   "ControlId", "FontColor",    "BoPrintLabel", "penColor",   "penStyle",
                           "penWidth",      "ShapeType", "AntiAliasing", "FullFill",     "DbStoreFlag"}));
    EXPECT_EQ(PropertyNames(TKivoShape::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "penColor", "penStyle", "penWidth", "ShapeType",
                           "AntiAliasing", "FullFill", "PaperIndex"}));
    ASSERT_TRUE(SetOrdProp(*shape, "ShapeType", 3));
    ASSERT_TRUE(SetOrdProp(*shape, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*design, "ShapeType"), 3);
    EXPECT_EQ(GetOrdProp(*shape, "PaperIndex"), 0);
}

// ---- Shape codes on screen and in the item -----------------------------------------------------

// Probes of a 120 x 30 shape with a one-pixel outline: 'x' inked, '.' blank, '?' either.
//   L left edge, middle row   S left edge of the centred square, middle row
//   C top left corner         Q top left corner of the centred square
//   T top edge at x 50        E top edge at x 10
struct Probe {
    char name;
    int x, y;
};
constexpr Probe kProbes[] = {{'L', 0, -1}, {'S', 45, -1}, {'C', 0, 0}, {'Q', 45, 0}, {'T', 50, 0}, {'E', 10, 0}};

// The middle row of an odd outline may fall on row 14 or 15.
bool InkedAt(const QImage& image, const Probe& p) {
    if (p.y >= 0) return Inked(image, p.x, p.y);
    return Inked(image, p.x, 14) || Inked(image, p.x, 15);
}

TEST_F(ShapeFixture, EachShapeCodeDrawsItsFigureAndPrintsTheSameCode) {
    struct Case {
        int code;
        const char* probes;  // in the order of kProbes
        TShapeOutline outline;
    };
    const Case cases[] = {
        {2, "x.xxxx", {TShapeOutline::Rectangle, false}},  {5, ".x.xx.", {TShapeOutline::Rectangle, true}},
        {261, ".x.xx.", {TShapeOutline::Rectangle, true}},  // low byte 5
        {3, "x..xxx", {TShapeOutline::RoundRect, false}},  {4, ".x..x.", {TShapeOutline::RoundRect, true}},
        {1, "x..??.", {TShapeOutline::Ellipse, false}},    {0, ".x....", {TShapeOutline::Ellipse, true}},
        {6, ".x....", {TShapeOutline::Ellipse, true}},     {9, ".x....", {TShapeOutline::Ellipse, true}},
        {-1, ".x....", {TShapeOutline::Ellipse, true}},
    };
    for (const Case& c : cases) {
        shape->SetShapeType(c.code);
        const QImage image = Painted(*shape);
        for (size_t i = 0; i < std::size(kProbes); ++i) {
            if (c.probes[i] == '?') continue;
            EXPECT_EQ(InkedAt(image, kProbes[i]), c.probes[i] == 'x')
                << "code " << c.code << " probe " << kProbes[i].name;
        }
        // The item carries the code as stored, and reads as the figure the screen drew.
        auto item = Item();
        ASSERT_NE(item, nullptr);
        const auto record = GetPrintItemShape(*item);
        ASSERT_TRUE(record.has_value());
        EXPECT_EQ(record->ShapeType, c.code);
        EXPECT_EQ(ShapeOutlineOfCode(record->ShapeType), c.outline) << c.code;
    }
}

TEST_F(ShapeFixture, NewShapeShowsTheUnfilledCircleItPrints) {
    const QImage image = Painted(*shape);
    for (const Probe& p : kProbes) EXPECT_EQ(InkedAt(image, p), p.name == 'S') << p.name;
    EXPECT_EQ(image.pixel(60, 15), QColor(Qt::white).rgb());  // not filled
    const auto record = GetPrintItemShape(*Item());
    EXPECT_EQ(ShapeOutlineOfCode(record->ShapeType), (TShapeOutline{TShapeOutline::Ellipse, true}));
    EXPECT_FALSE(record->FullFill);
    EXPECT_EQ(shape->Brush().style(), Qt::NoBrush);

    // A shape loaded with the same values paints the same.
    TKivoShape loaded(&page);
    loaded.SetShapeType(0);
    loaded.SetFullFill(false);
    loaded.SetPenColor(clBlack);
    EXPECT_EQ(Painted(loaded), image);
}

TEST_F(ShapeFixture, FillFollowsThePenColour) {
    shape->SetShapeType(2);
    shape->SetPenColor(clRed);
    shape->SetFullFill(true);
    EXPECT_EQ(Painted(*shape).pixel(60, 15), QColor(Qt::red).rgb());
    shape->SetPenColor(clBlue);
    QImage image = Painted(*shape);
    EXPECT_EQ(image.pixel(60, 15), QColor(Qt::blue).rgb());
    EXPECT_EQ(image.pixel(0, 15), QColor(Qt::blue).rgb());
    shape->SetFullFill(false);
    image = Painted(*shape);
    EXPECT_EQ(image.pixel(60, 15), QColor(Qt::white).rgb());
    EXPECT_EQ(image.pixel(0, 15), QColor(Qt::blue).rgb());  // the outline stays
    EXPECT_TRUE(GetPrintItemShape(*Item())->FullFill == false);
}

TEST_F(ShapeFixture, PenWidthsOutOfRangeAreRefused) {
    ASSERT_TRUE(shape->SetPenWidth(4));
    for (int bad : {-1, 100000}) {
        EXPECT_FALSE(shape->SetPenWidth(bad));
        design->SetpenWidth(bad);
        EXPECT_EQ(shape->PenWidth(), 4) << bad;
    }
    EXPECT_EQ(shape->Pen().width(), 4);
}

// ---- Print item --------------------------------------------------------------------------------

TEST_F(ShapeFixture, PrintItemBytes) {
    shape->setGeometry(30, 40, 60, 50);
    shape->SetTextStyle(3);
    design->SetFontSize(20);  // no text face: never printed
    shape->SetPenStyle(2);
    shape->SetShapeType(261);
    shape->SetAntiAliasing(true);
    shape->SetPenWidth(2);
    shape->SetPenColor(0x00ABCDEF);
    shape->SetFullFill(true);

    ItemBytes want(26);
    want.U8(91, 1);
    want.I32(92, 3);
    want.U8(96, 1);
    want.I32(101, pikShape);
    want.Rect(105, 30, 40, 90, 90);
    want.Rect(169, 30, 40, 90, 90);
    want.I32(213 + 0, 26);
    want.I16(213 + 4, 2);
    want.I32(213 + 8, 2);
    want.I32(213 + 12, 261);
    want.U8(213 + 16, 1);
    want.I32(213 + 17, 2);
    want.I32(213 + 21, 0x00ABCDEF);
    want.U8(213 + 25, 1);
    auto item = Item(3);  // the index is not asked
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->StoredBytes().toHex(' '), want.b.toHex(' '));
}

TEST_F(ShapeFixture, PrintFlagDecidesWhetherThereIsAnItem) {
    design->SetBoPrintLabel(false);
    EXPECT_EQ(shape->GetPrintData()->GetCount(), 0);
    EXPECT_EQ(Item(), nullptr);
}

}  // namespace

// The renderer draws pens up to 10000 wide: a wider one from a template is refused when
// it loads, not when the page fails to print.
TEST_F(ShapeFixture, PenWidthsTheRendererCannotDrawAreRefused) {
    TKivoLine line(&page);
    for (int width : {10001, 32767, -1}) {
        EXPECT_FALSE(shape->SetPenWidth(width)) << width;
        EXPECT_FALSE(line.SetPenWidth(width)) << width;
    }
    EXPECT_EQ(shape->PenWidth(), 0);
    EXPECT_EQ(line.PenWidth(), 0);
    EXPECT_TRUE(shape->SetPenWidth(10000));
    EXPECT_TRUE(line.SetPenWidth(10000));
}
