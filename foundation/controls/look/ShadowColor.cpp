/*
 * Maps TColor values to painting colours and shifts a colour's luminance in integer arithmetic.
 * GetShadowColor converts to hue, luminance and saturation, moves and clamps the luminance, then
 * rebuilds each channel through HueToRgb. Pure red moved by 60 goes from luminance 120 to 180 and
 * becomes (255, 128, 128).
 */
#include "foundation/controls/look/ShadowColor.h"

#include <algorithm>

namespace {

constexpr int kHlsMax = 240;
constexpr int kRgbMax = 255;
constexpr int kUndefinedHue = kHlsMax * 2 / 3;

struct Hls {
    int h, l, s;
};

Hls RgbToHls(int r, int g, int b) {
    const int cMax = std::max({r, g, b});
    const int cMin = std::min({r, g, b});
    Hls out{kUndefinedHue, ((cMax + cMin) * kHlsMax + kRgbMax) / (2 * kRgbMax), 0};
    // Greys leave here, black and white included, which keeps the divisions by delta and sum below
    // from meeting zero.
    if (cMax == cMin) return out;
    const int sum = cMax + cMin;
    const int delta = cMax - cMin;
    if (out.l <= kHlsMax / 2)
        out.s = (delta * kHlsMax + sum / 2) / sum;
    else
        out.s = (delta * kHlsMax + (2 * kRgbMax - sum) / 2) / (2 * kRgbMax - sum);
    const int rd = ((cMax - r) * (kHlsMax / 6) + delta / 2) / delta;
    const int gd = ((cMax - g) * (kHlsMax / 6) + delta / 2) / delta;
    const int bd = ((cMax - b) * (kHlsMax / 6) + delta / 2) / delta;
    if (r == cMax)
        out.h = bd - gd;
    else if (g == cMax)
        out.h = kHlsMax / 3 + rd - bd;
    else
        out.h = 2 * kHlsMax / 3 + gd - rd;
    if (out.h < 0) out.h += kHlsMax;
    if (out.h > kHlsMax) out.h -= kHlsMax;
    return out;
}

// Callers pass the hue shifted by a third of the circle, so it is wrapped first. The result rises
// from n1 to n2 over 0..40, stays there up to 120, falls back by 160 and then remains n1.
int HueToRgb(int n1, int n2, int hue) {
    if (hue < 0) hue += kHlsMax;
    if (hue > kHlsMax) hue -= kHlsMax;
    if (hue < kHlsMax / 6) return n1 + ((n2 - n1) * hue + kHlsMax / 12) / (kHlsMax / 6);
    if (hue < kHlsMax / 2) return n2;
    if (hue < kHlsMax * 2 / 3) return n1 + ((n2 - n1) * (kHlsMax * 2 / 3 - hue) + kHlsMax / 12) / (kHlsMax / 6);
    return n1;
}

int Channel(int v) { return std::clamp(v, 0, kRgbMax); }

}  // namespace

QColor GridColorOf(int color, const QPalette& palette) {
    // Red is the lowest byte: 13226196 gives red 212, green 208, blue 201.
    if (color >= 0) return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
    // Only the low byte selects the system colour; the sign bit is masked off.
    switch (color & 0xFF) {
    case 5: return palette.color(QPalette::Base);
    case 8: return palette.color(QPalette::Text);
    case 13: return palette.color(QPalette::Highlight);
    case 14: return palette.color(QPalette::HighlightedText);
    case 15: return palette.color(QPalette::Button);
    case 18: return palette.color(QPalette::ButtonText);
    default: return palette.color(QPalette::Window);
    }
}

QColor GetShadowColor(const QColor& color, int luminance) {
    const Hls hls = RgbToHls(color.red(), color.green(), color.blue());
    const int l = std::clamp(hls.l + luminance, 0, kHlsMax);
    // Without saturation the hue means nothing, so all channels get the scaled luminance: 120
    // gives 127.
    if (hls.s == 0) {
        const int v = Channel(l * kRgbMax / kHlsMax);
        return QColor(v, v, v);
    }
    const int m2 = l <= kHlsMax / 2 ? (l * (kHlsMax + hls.s) + kHlsMax / 2) / kHlsMax
                                    : l + hls.s - (l * hls.s + kHlsMax / 2) / kHlsMax;
    const int m1 = 2 * l - m2;
    return QColor(Channel((HueToRgb(m1, m2, hls.h + kHlsMax / 3) * kRgbMax + kHlsMax / 2) / kHlsMax),
                  Channel((HueToRgb(m1, m2, hls.h) * kRgbMax + kHlsMax / 2) / kHlsMax),
                  Channel((HueToRgb(m1, m2, hls.h - kHlsMax / 3) * kRgbMax + kHlsMax / 2) / kHlsMax));
}
