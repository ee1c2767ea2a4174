// The frame element: defaults and faces, property tables, the borders it paints, and
// that it prints nothing.
#include "GraphicsTestSupport.h"

#include "elements/faces/FaceTable.h"
#include "elements/kinds/graphics/PGridDesigned.h"
#include "elements/kinds/graphics/PGridPrintData.h"
#include "elements/reflection/Reflection.h"

#include <gtest/gtest.h>

using namespace graphics_test;
using test_doubles::RegistryGuard;

namespace {

// Builds a fresh 40 x 20 frame on its own page for each test and checks it through the control,
// its design object and its print data. Borders are switched on through the design object, the
// control is painted into an image, and a small model in the test decides which pixels must be
// black. PropertyNames keeps the order of the property table, so the lists compared with it fix
// the order as well as the names.
QStringList PropertyNames(const TClassInfo& cls) {
    QStringList names;
    for (const TPropInfo* p : cls.Properties()) names << p->Name();
    return names;
}

// The page is the frame's parent and deletes it, so the raw pointers are not freed here. Members
// are destroyed in reverse order, so page and frame go while guard still exists.
struct GridFixture : ::testing::Test {
    RegistryGuard guard;
    QWidget page;
    TKIVOGrid* grid = nullptr;
    TPGridDesigned* design = nullptr;

    void SetUp() override {
        page.resize(500, 800);
        grid = new TKIVOGrid(&page);
        grid->resize(40, 20);
        design = dynamic_cast<TPGridDesigned*>(grid->DesignObject());
        ASSERT_NE(design, nullptr);
    }
};

TEST_F(GridFixture, NewFrameHasItsDefaultsAndFaces) {
    EXPECT_FALSE(design->BoLeft() || design->BoTop() || design->BoRight() || design->BoBottom());
    EXPECT_EQ(grid->TextStyle(), 0);
    EXPECT_EQ(ElementClassName(grid), QStringLiteral("TKIVOGrid"));
    EXPECT_EQ(FindElementById(grid->GetID()), grid);
    EXPECT_EQ(FacesOf(static_cast<TKivoBaseDesigned*>(design)), ExpectedDesignFaces(TElementFamily::Frame));
    EXPECT_EQ(design->GetLinkObject(), design);
    grid->setObjectName(QStringLiteral("KIVOGrid7"));
    EXPECT_EQ(design->GetHelpText(), QStringLiteral("表格7"));

    EXPECT_EQ(PropertyNames(TPGridDesigned::StaticClassType()),
              QStringList({"Top", "Left", "Height", "Width", "BoLeft", "BoTop", "BoRight", "BoBottom", "ControlName",
                           "ControlId"}));
    EXPECT_EQ(PropertyNames(TKIVOGrid::StaticClassType()),
              QStringList({"Hint", "ShowHint", "TextStyle", "ID", "PaperIndex"}));
    // The write is accepted but the value is dropped: 3 goes in and 0 is read back.
    ASSERT_TRUE(SetOrdProp(*grid, "PaperIndex", 3));
    EXPECT_EQ(GetOrdProp(*grid, "PaperIndex"), 0);
}

TEST_F(GridFixture, PaintsItsAreaAndExactlyTheChosenBorders) {
    // Which pixels of a 40 x 20 frame each border inks.
    auto border = [](char which, int x, int y) {
        switch (which) {
        case 'L': return x == 0;
        case 'T': return y == 0;
        case 'R': return x == 39;
        case 'B': return y == 19 && x <= 38;  // its end point is left out
        default: return false;
        }
    };
    struct Case {
        bool left, top, right, bottom;
        const char* borders;
    };
    // LB is the case that shows the bottom border's open end: pixel (39, 19) must stay white. In
    // TR and LTRB the right border inks that pixel.
    const Case cases[] = {
        {false, false, false, false, ""},
        {true, false, false, true, "LB"},
        {false, true, true, false, "TR"},
        {true, true, true, true, "LTRB"},
    };
    for (const Case& c : cases) {
        // One frame serves every case, so all four flags are set each time and nothing carries
        // over from the case before.
        design->SetBoLeft(c.left);
        design->SetBoTop(c.top);
        design->SetBoRight(c.right);
        design->SetBoBottom(c.bottom);
        const QImage image = Painted(*grid);
        int wrong = 0;
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 40; ++x) {
                bool want = false;
                for (const char* b = c.borders; *b; ++b) want = want || border(*b, x, y);
                // Not inked is the brush: the frame's white.
                const QRgb expected = want ? QColor(Qt::black).rgb() : QColor(Qt::white).rgb();
                // Mismatches are added up, so a wrong border gives one failure per case instead of
                // up to 800.
                wrong += image.pixel(x, y) != expected ? 1 : 0;
            }
        EXPECT_EQ(wrong, 0) << c.borders;
    }
    // The fill covers what lies below.
    QImage below(grid->size(), QImage::Format_RGB32);
    below.fill(Qt::red);
    // Without DrawWindowBackground among the flags Qt does not fill the background itself, so the
    // white pixel has to come from the frame's own painting.
    grid->render(&below, QPoint(), QRegion(), QWidget::RenderFlags());
    EXPECT_EQ(below.pixel(20, 10), QColor(Qt::white).rgb());
}

TEST_F(GridFixture, AFramePrintsNothing) {
    IKIVOPrintData* print = grid->GetPrintData();
    // The count is 4 although each item is null, so a loop up to GetCount has to test what it
    // gets.
    EXPECT_EQ(print->GetCount(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(print->GetPrintItem(i), nullptr) << i;
}

}  // namespace
