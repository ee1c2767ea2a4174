#pragma once
// TColor: the colour value of models, template XML and byte records, an int32
// 0x00BBGGRR. Negative values are system colours (0xFF000000 | index); clNone and
// clDefault are two positive markers. System colours stay symbolic everywhere and are
// mapped to palette roles only when something is painted (QColorOfColor).
#include <QColor>
#include <QList>
#include <QPalette>
#include <QString>

#include <cstdint>
#include <optional>

using TColor = std::int32_t;

// One entry of an identifier map: an integer value with its identifier.
struct TIdentMapEntry {
    std::int32_t Value;
    const char* Name;
};

inline constexpr TColor clSystemColor = static_cast<TColor>(0xFF000000u);

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clOlive = 0x008080;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clPurple = 0x800080;
inline constexpr TColor clTeal = 0x808000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clFuchsia = 0xFF00FF;
inline constexpr TColor clAqua = 0xFFFF00;
inline constexpr TColor clLtGray = 0xC0C0C0;
inline constexpr TColor clDkGray = 0x808080;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clMoneyGreen = 0xC0DCC0;
inline constexpr TColor clSkyBlue = 0xF0CAA6;
inline constexpr TColor clCream = 0xF0FBFF;
inline constexpr TColor clMedGray = 0xA4A0A0;
inline constexpr TColor clNone = 0x1FFFFFFF;
inline constexpr TColor clDefault = 0x20000000;

inline constexpr TColor clScrollBar = clSystemColor | 0;
inline constexpr TColor clBackground = clSystemColor | 1;
inline constexpr TColor clActiveCaption = clSystemColor | 2;
inline constexpr TColor clInactiveCaption = clSystemColor | 3;
inline constexpr TColor clMenu = clSystemColor | 4;
inline constexpr TColor clWindow = clSystemColor | 5;
inline constexpr TColor clWindowFrame = clSystemColor | 6;
inline constexpr TColor clMenuText = clSystemColor | 7;
inline constexpr TColor clWindowText = clSystemColor | 8;
inline constexpr TColor clCaptionText = clSystemColor | 9;
inline constexpr TColor clActiveBorder = clSystemColor | 10;
inline constexpr TColor clInactiveBorder = clSystemColor | 11;
inline constexpr TColor clAppWorkSpace = clSystemColor | 12;
inline constexpr TColor clHighlight = clSystemColor | 13;
inline constexpr TColor clHighlightText = clSystemColor | 14;
inline constexpr TColor clBtnFace = clSystemColor | 15;
inline constexpr TColor clBtnShadow = clSystemColor | 16;
inline constexpr TColor clGrayText = clSystemColor | 17;
inline constexpr TColor clBtnText = clSystemColor | 18;
inline constexpr TColor clInactiveCaptionText = clSystemColor | 19;
inline constexpr TColor clBtnHighlight = clSystemColor | 20;
inline constexpr TColor cl3DDkShadow = clSystemColor | 21;
inline constexpr TColor cl3DLight = clSystemColor | 22;
inline constexpr TColor clInfoText = clSystemColor | 23;
inline constexpr TColor clInfoBk = clSystemColor | 24;
inline constexpr TColor clHotLight = clSystemColor | 26;
inline constexpr TColor clGradientActiveCaption = clSystemColor | 27;
inline constexpr TColor clGradientInactiveCaption = clSystemColor | 28;
inline constexpr TColor clMenuHighlight = clSystemColor | 29;
inline constexpr TColor clMenuBar = clSystemColor | 30;

// The colour identifiers in the order the colour lists show them (clBlack ...
// clWindowText); the identifier map of the TColor type descriptor.
const QList<TIdentMapEntry>& ColorIdentMap();

// Identifier of a colour value ("clRed"); nothing when the value has none.
std::optional<QString> ColorToIdent(TColor color);
// Value of a colour identifier, ignoring letter case; nothing for an unknown one.
std::optional<TColor> IdentToColor(const QString& ident);

// The identifier, else "$" and eight upper-case hex digits ("$00123456").
QString ColorToString(TColor color);
// An identifier, or a number: decimal, "$hex" or "0xhex" (a sign allowed); nothing
// for anything else.
std::optional<TColor> StringToColor(const QString& text);

// The colour to paint with. Plain values give their red, green and blue bytes; system
// colours take the matching role of the palette; clNone is transparent; clDefault
// gives fallback.
QColor QColorOfColor(TColor color, const QPalette& palette = QPalette(), const QColor& fallback = Qt::black);
// A painted colour back as a plain TColor (alpha dropped).
TColor ColorOfQColor(const QColor& color);
