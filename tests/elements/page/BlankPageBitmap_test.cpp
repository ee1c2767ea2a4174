// The blank page picture: sides from millimetres at 96 dpi, cut to whole pixels and
// held to 10..2048, painted white.
#include "elements/page/BlankPageBitmap.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(BlankPageBitmap, SidesFromMillimetres) {
    struct Case {
        int mm;
        int pixels;
    };
    const Case cases[] = {
        {100, 378},      // 3779.53 tenths round to 3780
        {50, 189},       // 1889.76 -> 1890
        {1, 10},         // 38 tenths give 3, raised to 10
        {0, 10},         // no size at all
        {-5, 10},        // a negative size as well
        {2, 10},         // 75.59 -> 76 -> 7
        {3, 11},         // 113.39 -> 113 -> 11, the first side above the floor
        {541, 2044},     // 20447.2 -> 2044
        {542, 2048},     // 20485.0 -> 2048, the bound itself
        {1000, 2048},    // far above the bound
        {INT_MAX, 2048}  // no overflow on the way
    };
    for (const Case& c : cases) EXPECT_EQ(BlankPageSide(c.mm), c.pixels) << c.mm << " mm";
}

TEST(BlankPageBitmap, WhitePictureOfBothSides) {
    const QImage image = NewBlankPageBitmap(100, 50);
    ASSERT_EQ(image.size(), QSize(378, 189));
    for (const QPoint p : {QPoint(0, 0), QPoint(377, 188), QPoint(200, 100)})
        EXPECT_EQ(image.pixel(p), qRgb(255, 255, 255));
}

}  // namespace
