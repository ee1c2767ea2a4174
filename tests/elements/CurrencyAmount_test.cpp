#include "elements/CurrencyAmount.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(CurrencyAmount, ReadsDecimalTextExactly) {
    struct Case {
        const char* text;
        qint64 units;
    };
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
        const auto a = CurrencyAmount::fromText(QString::fromLatin1(c.text));
        ASSERT_TRUE(a.has_value()) << c.text;
        EXPECT_EQ(a->units(), c.units) << c.text;
    }
    for (const char* bad : {"", "-", ".", "1.2.3", "1e5", "12a", "922337203685477.5808",
                            "-922337203685477.58086", "99999999999999999999"})
        EXPECT_FALSE(CurrencyAmount::fromText(QString::fromLatin1(bad)).has_value()) << bad;
}

TEST(CurrencyAmount, FromDoubleRoundsToTheNearestUnitAndRefusesNonNumbers) {
    EXPECT_EQ(CurrencyAmount::fromDouble(1409.5)->units(), 14095000);
    EXPECT_EQ(CurrencyAmount::fromDouble(0.1)->units(), 1000);     // not 999
    EXPECT_EQ(CurrencyAmount::fromDouble(-123.45)->units(), -1234500);
    EXPECT_EQ(CurrencyAmount::fromDouble(0.0003)->units(), 3);
    EXPECT_FALSE(CurrencyAmount::fromDouble(std::nan("")).has_value());
    EXPECT_FALSE(CurrencyAmount::fromDouble(INFINITY).has_value());
    EXPECT_FALSE(CurrencyAmount::fromDouble(1e16).has_value());
}

TEST(CurrencyAmount, WritesShortestDecimalText) {
    EXPECT_EQ(CurrencyAmount::fromUnits(14095000).toText(), "1409.5");
    EXPECT_EQ(CurrencyAmount::fromUnits(500).toText(), "0.05");
    EXPECT_EQ(CurrencyAmount::fromUnits(-1).toText(), "-0.0001");
    EXPECT_EQ(CurrencyAmount::fromUnits(1000000000000).toText(), "100000000");
    EXPECT_EQ(CurrencyAmount::fromUnits(std::numeric_limits<qint64>::min()).toText(),
              "-922337203685477.5808");
}

}  // namespace
