/*
 * Checks the conversions between centimetres and device units and the DPI ratio of two devices,
 * using fake devices with a chosen horizontal and vertical DPI. Lengths become units as cm / 2.54
 * * DPI, and each axis must use its own DPI. Null devices and a DPI of 0 have fixed results.
 */
#include "../PrintTestSupport.h"

#include "printing/block/PrintUnits.h"

#include <gtest/gtest.h>

using print_test::FakeDevice;

TEST(PrintUnits, CentimetresRoundToTheNearestDeviceUnitHalvesToEven) {
    const FakeDevice screen(96, 96);
    EXPECT_EQ(CmToPixelsX(&screen, 2.54), 96);
    EXPECT_EQ(CmToPixelsX(&screen, 1), 38);  // 37.795
    EXPECT_EQ(CmToPixelsY(&screen, -1), -38);

    // 1.27 cm is exactly half an inch.
    const FakeDevice one(1, 3);
    EXPECT_EQ(CmToPixelsX(&one, 1.27), 0);  // 0.5 -> 0
    EXPECT_EQ(CmToPixelsY(&one, 1.27), 2);  // 1.5 -> 2
    const FakeDevice five(5, 5);
    EXPECT_EQ(CmToPixelsX(&five, 1.27), 2);  // 2.5 -> 2

    // A null device gives 0 units, and a length too large for int stops at the largest int instead
    // of overflowing.
    EXPECT_EQ(CmToPixelsX(nullptr, 10), 0);
    EXPECT_EQ(CmToPixelsX(&screen, 1e300), std::numeric_limits<int>::max());
}

TEST(PrintUnits, DeviceUnitsFollowTheAxisAndNeverDivideByZero) {
    const FakeDevice printer(600, 300);
    EXPECT_EQ(CmToDeviceUnits(&printer, AxisHorizontal, 0.5), 118);  // 5 mm: 118.1
    EXPECT_EQ(CmToDeviceUnits(&printer, AxisVertical, 0.5), 59);
    EXPECT_DOUBLE_EQ(DeviceUnitsToCm(&printer, AxisHorizontal, 600), 2.54);
    EXPECT_DOUBLE_EQ(DeviceUnitsToCm(&printer, AxisVertical, 600), 5.08);

    const FakeDevice blind(0, 0);
    // A DPI of 0 counts as 1, so 10 units are 10 inches, or 25.4 cm.
    EXPECT_DOUBLE_EQ(DeviceUnitsToCm(&blind, AxisHorizontal, 10), 25.4);
    EXPECT_DOUBLE_EQ(DeviceUnitsToCm(nullptr, AxisVertical, 1), 2.54);
}

TEST(PrintUnits, DpiRatioOfTargetToSourceWithItsFallbacks) {
    const FakeDevice screen(96, 96);
    const FakeDevice printer(600, 300);
    EXPECT_DOUBLE_EQ(DpiRatioX(&screen, &printer), 6.25);
    EXPECT_DOUBLE_EQ(DpiRatioY(&screen, &printer), 3.125);
    EXPECT_DOUBLE_EQ(DpiRatioX(nullptr, &printer), 1);
    EXPECT_DOUBLE_EQ(DpiRatioY(&screen, nullptr), 1);

    const FakeDevice blind(0, 0);
    EXPECT_DOUBLE_EQ(DpiRatioX(&blind, &printer), 1);  // a source of 0 takes the target's
    EXPECT_DOUBLE_EQ(DpiRatioX(&blind, &blind), 0);    // b / 1 with b = 0

    EXPECT_EQ(DesignReferenceDevice().logicalDpiX(), DesignDpi);
    EXPECT_EQ(DesignReferenceDevice().logicalDpiY(), DesignDpi);
}
