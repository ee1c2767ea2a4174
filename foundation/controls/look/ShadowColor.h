#pragma once
// Colours as the grids paint them: TColor values (0x00BBGGRR, negative for a system
// colour) turned into painting colours, and the lighter or darker shades of a colour
// by a luminance step on the 0..240 hue-luminance-saturation scale of Windows.
#include <QColor>
#include <QPalette>

// Plain values give their red, green and blue bytes; the system colours the grids use
// (window, window text, highlight, highlight text, button face, button text) take the
// palette's roles; other system colours give the palette's window colour.
QColor GridColorOf(int color, const QPalette& palette = QPalette());

// The colour with its luminance moved by the step (clamped to the scale), hue and
// saturation kept.
QColor GetShadowColor(const QColor& color, int luminance);
