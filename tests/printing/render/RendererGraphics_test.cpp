// Lines and shapes: their pixel extents follow the page they were designed for (a
// line leaves out its end point, a filled figure its right and bottom edge).
#include "../RenderTestSupport.h"

#include <gtest/gtest.h>

using namespace render_test;

namespace {

QRect Ink(const TPrintItem& item, int x = 0, int y = 0) {
    QImage img = Canvas(140, 120);
    const TRenderStatus st = Render(img, {item}, plAll, x, y);
    EXPECT_TRUE(st.Ok()) << st.ErrorText().toStdString();
    return PixelBox(img);
}

QRect Box(int l, int t, int r, int b) { return QRect(QPoint(l, t), QPoint(r, b)); }  // inclusive corners

}  // namespace

TEST(RendererGraphics, LinesLeaveOutTheirEndPoint) {
    constexpr TRect box{10, 10, 31, 50};
    // Vertical through the middle: (20, 10) to (20, 50), drawn up to row 49.
    EXPECT_EQ(Ink(Line(box, 1)), Box(20, 10, 20, 49));
    // Horizontal through the middle: (10, 30) to (31, 30), drawn up to column 30.
    EXPECT_EQ(Ink(Line(box, 0)), Box(10, 30, 30, 30));
    // The offsets move every point.
    EXPECT_EQ(Ink(Line(box, 1), 5, -3), Box(25, 7, 25, 46));
    // Diagonals: from the start corner, the end corner left out.
    QImage img = Canvas(60, 60);
    Render(img, {Line(box, 3)});
    EXPECT_TRUE(IsInk(img.pixel(10, 10)));
    EXPECT_FALSE(IsInk(img.pixel(31, 50)));
    EXPECT_EQ(PixelBox(img).top(), 10);
    EXPECT_EQ(PixelBox(img).bottom(), 49);
    img = Canvas(60, 60);
    Render(img, {Line(box, 2)});
    EXPECT_TRUE(IsInk(img.pixel(31, 10)));
    EXPECT_FALSE(IsInk(img.pixel(10, 50)));
    // Unknown directions, flat boxes and the clear pen draw nothing.
    EXPECT_TRUE(Ink(Line(box, 4)).isNull());
    EXPECT_TRUE(Ink(Line({10, 10, 10, 10}, 3)).isNull());
    EXPECT_TRUE(Ink(Line(box, 1, 1, 5)).isNull());
}

TEST(RendererGraphics, PenWidthStyleAndColour) {
    constexpr TRect box{10, 10, 31, 90};
    EXPECT_EQ(Ink(Line(box, 1, 3)), Box(19, 9, 21, 91));  // round ends reach past both points
    EXPECT_EQ(Ink(Line(box, 1, 0)), Ink(Line(box, 1, 1)));
    EXPECT_EQ(Ink(Line(box, 1, -4)), Ink(Line(box, 1, 1)));
    // Dashes of a one-unit pen: 18 on, 6 off.
    QImage img = Canvas(60, 100);
    Render(img, {Line(box, 1, 1, 1)});
    for (int y = 10; y < 28; ++y) EXPECT_TRUE(IsInk(img.pixel(20, y))) << y;
    for (int y = 28; y < 34; ++y) EXPECT_FALSE(IsInk(img.pixel(20, y))) << y;
    EXPECT_TRUE(IsInk(img.pixel(20, 34)));
    // Wider pens draw solid whatever their style.
    img = Canvas(60, 100);
    Render(img, {Line(box, 1, 3, 1)});
    EXPECT_EQ(CountPixels(img, IsInk, QRect(20, 10, 1, 80)), 80);
    img = Canvas(60, 100);
    Render(img, {Line(box, 1, 1, 0, clRed)});
    EXPECT_EQ(CountPixels(img, IsRed), 80);
}

TEST(RendererGraphics, ShapeOutlinesAndFilledFigures) {
    constexpr TRect box{10, 10, 31, 50};
    // An outline rectangle is four lines meeting at the corners: x1 .. x1 + w included.
    QImage img = Canvas(60, 60);
    Render(img, {Shape(box, 2)});
    EXPECT_EQ(PixelBox(img), Box(10, 10, 31, 50));
    EXPECT_FALSE(IsInk(img.pixel(20, 30)));
    // A filled rectangle leaves out its right and bottom edge.
    img = Canvas(60, 60);
    Render(img, {Shape(box, 2, 1, true)});
    EXPECT_EQ(PixelBox(img), Box(10, 10, 30, 49));
    EXPECT_EQ(CountPixels(img), 21 * 40);
    // A wider pen moves the figure inwards by half its width.
    EXPECT_EQ(Ink(Shape(box, 2, 3, true)), Box(10, 10, 30, 49));
    // Square in a 100 x 60 box: centred, 60 + 1 wide as an outline.
    EXPECT_EQ(Ink(Shape({10, 10, 110, 70}, 5)), Box(30, 10, 90, 70));
    // Circle in a 100 x 60 box, pen 1: an ellipse 60 x 60 centred horizontally.
    img = Canvas(140, 120);
    Render(img, {Shape({10, 10, 110, 70}, 0)});
    EXPECT_EQ(PixelBox(img), Box(30, 10, 89, 69));
    EXPECT_FALSE(IsInk(img.pixel(60, 40)));
    EXPECT_FALSE(IsInk(img.pixel(30, 10)));
    // Filled ellipse with a clear pen: one unit smaller to the right and below.
    EXPECT_EQ(Ink(Shape({10, 10, 110, 70}, 1, 1, true, 5)), Box(10, 10, 108, 68));
    // Rounded rectangle: corners cut by an ellipse of a quarter of the smaller side.
    img = Canvas(140, 120);
    Render(img, {Shape({10, 10, 110, 70}, 3, 1, true)});
    EXPECT_EQ(PixelBox(img), Box(10, 10, 109, 69));
    EXPECT_FALSE(IsInk(img.pixel(10, 10)));
    EXPECT_TRUE(IsInk(img.pixel(60, 10)));
    EXPECT_TRUE(IsInk(img.pixel(10, 40)));
    // Pen width 0 draws one unit, like pen width 1.
    EXPECT_EQ(Ink(Shape(box, 2, 0)), Box(10, 10, 31, 50));
    EXPECT_EQ(Ink(Shape(box, 2, 0, true)), Box(10, 10, 30, 49));
}
