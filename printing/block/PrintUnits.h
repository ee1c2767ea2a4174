#pragma once
// Centimetres, device units and the dots-per-inch ratio between two canvases, as the
// print engine converts offsets and scales. A "device context" is any paint device:
// its logical dots per inch are the resolution of each axis. Rounding is to the
// nearest integer with halves to the even neighbour; millimetres enter and leave
// divided or multiplied by 10 at the caller.
// DesignDpi and DesignReferenceDevice come with the text measuring of the elements.
#include "elements/text/TextMeasure.h"

class QPaintDevice;

// Axis arguments.
inline constexpr int AxisVertical = 0;
inline constexpr int AxisHorizontal = 1;

// round(dpi x cm / 2.54) along the horizontal or vertical axis; 0 for no device.
int CmToPixelsX(const QPaintDevice* dc, double cm);
int CmToPixelsY(const QPaintDevice* dc, double cm);
// The same along axis (AxisHorizontal, anything else vertical).
int CmToDeviceUnits(const QPaintDevice* dc, int axis, double cm);
// units / max(dpi, 1) x 2.54 along axis; no device counts as 1 dpi.
double DeviceUnitsToCm(const QPaintDevice* dc, int axis, double units);

// Dots per inch of target divided by those of source; a source of 0 dpi takes the
// target's (or 1); 1 when either device is missing.
double DpiRatioX(const QPaintDevice* source, const QPaintDevice* target);
double DpiRatioY(const QPaintDevice* source, const QPaintDevice* target);
