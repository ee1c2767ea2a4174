#include "printing/block/PrintUnits.h"

#include <QPaintDevice>

#include <cmath>
#include <limits>

namespace {

int RoundToInt(double v) {
    if (std::isnan(v)) return 0;
    const double r = std::nearbyint(v);
    if (r >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int Dpi(const QPaintDevice* dc, int axis) {
    if (!dc) return 0;
    return axis == AxisHorizontal ? dc->logicalDpiX() : dc->logicalDpiY();
}

double Ratio(int a, int b) {
    if (a == 0) a = b != 0 ? b : 1;
    return static_cast<double>(b) / a;
}

}  // namespace

int CmToPixelsX(const QPaintDevice* dc, double cm) { return CmToDeviceUnits(dc, AxisHorizontal, cm); }

int CmToPixelsY(const QPaintDevice* dc, double cm) { return CmToDeviceUnits(dc, AxisVertical, cm); }

int CmToDeviceUnits(const QPaintDevice* dc, int axis, double cm) { return RoundToInt(Dpi(dc, axis) * cm / 2.54); }

double DeviceUnitsToCm(const QPaintDevice* dc, int axis, double units) {
    const int dpi = Dpi(dc, axis);
    return units / (dpi < 1 ? 1 : dpi) * 2.54;
}

double DpiRatioX(const QPaintDevice* source, const QPaintDevice* target) {
    if (!source || !target) return 1.0;
    return Ratio(source->logicalDpiX(), target->logicalDpiX());
}

double DpiRatioY(const QPaintDevice* source, const QPaintDevice* target) {
    if (!source || !target) return 1.0;
    return Ratio(source->logicalDpiY(), target->logicalDpiY());
}
