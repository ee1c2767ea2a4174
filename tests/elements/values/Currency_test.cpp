/*
 * Checks a money type that stores its amount in Raw as a 64-bit count of ten-thousandths, so
 * 1409.5 is 14095000. Text and doubles are compared by that count and raw counts by the text they
 * give, with the ends of the range tested in both directions.
 */
#include "elements/values/Currency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TCurrency, ReadsDecimalTextExactly) {
    struct Case {
        const char* text;
        qint64 units;
    };
    // A comma is accepted as the decimal mark, and the digits on one side of it may be missing.
    const Case cases[] = {
        {"0", 0},
        {"102030.40", 1020304000},
        {"0.05", 500},
        {"1409,5", 14095000},
        {" -123.45 ", -1234500},
        {"+7", 70000},
        {".5", 5000},
        {"3.", 30000},
        // Beyond four places: halves to even, anything above a half up.
        {"0.00005", 0},
        {"0.00015", 2},
        {"0.000051", 1},
        {"-0.00015", -2},
        {"922337203685477.5807", std::numeric_limits<qint64>::max()},
        {"-922337203685477.5808", std::numeric_limits<qint64>::min()},
    };
    for (const Case& c : cases) {
        const auto a = TCurrency::FromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(a.has_value()) << c.text;
        EXPECT_EQ(a->Raw, c.units) << c.text;
    }
    // The range is checked after rounding: the last digits of -922337203685477.58086 round to
    // 5809, one unit below the minimum.
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "12a", "922337203685477.5808", "-922337203685477.58086",
                            "99999999999999999999"})
        EXPECT_FALSE(TCurrency::FromText(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(TCurrency, FromDoubleRoundsToTheNearestUnitAndRefusesNonNumbers) {
    EXPECT_EQ(TCurrency::TryFromDouble(1409.5)->Raw, 14095000);
    EXPECT_EQ(TCurrency::TryFromDouble(0.1)->Raw, 1000);  // not 999
    EXPECT_EQ(TCurrency::TryFromDouble(-123.45)->Raw, -1234500);
    EXPECT_EQ(TCurrency::TryFromDouble(0.0003)->Raw, 3);
    EXPECT_FALSE(TCurrency::TryFromDouble(std::nan("")).has_value());
    EXPECT_FALSE(TCurrency::TryFromDouble(INFINITY).has_value());
    // Finite, but 1e20 units are far beyond the 64-bit limit of about 9.2e18.
    EXPECT_FALSE(TCurrency::TryFromDouble(1e16).has_value());
}

TEST(TCurrency, WritesShortestDecimalText) {
    EXPECT_EQ(TCurrency::FromRaw(14095000).ToText(), "1409.5");
    EXPECT_EQ(TCurrency::FromRaw(500).ToText(), "0.05");
    // The minus sign must survive although the whole part is zero.
    EXPECT_EQ(TCurrency::FromRaw(-1).ToText(), "-0.0001");
    EXPECT_EQ(TCurrency::FromRaw(1000000000000).ToText(), "100000000");
    EXPECT_EQ(TCurrency::FromRaw(std::numeric_limits<qint64>::min()).ToText(), "-922337203685477.5808");
}

}  // namespace
