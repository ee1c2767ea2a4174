#include "elements/values/ColorValue.h"

namespace {

QPalette::ColorRole RoleOfSystemColor(int index, QPalette::ColorGroup& group) {
    group = QPalette::Active;
    switch (index) {
    case 1:
    case 12: return QPalette::Window;  // desktop, MDI work space
    case 2:
    case 13:
    case 27:
    case 29: return QPalette::Highlight;
    case 3:
    case 28: group = QPalette::Inactive; return QPalette::Highlight;
    case 4:
    case 30:
    case 15: return QPalette::Button;  // menu, menu bar, button face
    case 5: return QPalette::Base;     // window background
    case 6:
    case 21: return QPalette::Shadow;
    case 7: return QPalette::WindowText;
    case 8: return QPalette::Text;             // window text
    case 9: return QPalette::HighlightedText;  // caption text
    case 10:
    case 11:
    case 22: return QPalette::Midlight;  // borders, 3D light
    case 14: return QPalette::HighlightedText;
    case 16: return QPalette::Dark;  // button shadow
    case 17: group = QPalette::Disabled; return QPalette::Text;
    case 18: return QPalette::ButtonText;
    case 19: group = QPalette::Inactive; return QPalette::HighlightedText;
    case 20: return QPalette::Light;  // button highlight
    case 23: return QPalette::ToolTipText;
    case 24: return QPalette::ToolTipBase;
    case 26: return QPalette::Link;    // hot-tracked items
    default: return QPalette::Button;  // scroll bar and the rest
    }
}

}  // namespace

const QList<TIdentMapEntry>& ColorIdentMap() {
    static const QList<TIdentMapEntry> map = {
        {clBlack, "clBlack"},
        {clMaroon, "clMaroon"},
        {clGreen, "clGreen"},
        {clOlive, "clOlive"},
        {clNavy, "clNavy"},
        {clPurple, "clPurple"},
        {clTeal, "clTeal"},
        {clGray, "clGray"},
        {clSilver, "clSilver"},
        {clRed, "clRed"},
        {clLime, "clLime"},
        {clYellow, "clYellow"},
        {clBlue, "clBlue"},
        {clFuchsia, "clFuchsia"},
        {clAqua, "clAqua"},
        {clWhite, "clWhite"},
        {clMoneyGreen, "clMoneyGreen"},
        {clSkyBlue, "clSkyBlue"},
        {clCream, "clCream"},
        {clMedGray, "clMedGray"},
        {clActiveBorder, "clActiveBorder"},
        {clActiveCaption, "clActiveCaption"},
        {clAppWorkSpace, "clAppWorkSpace"},
        {clBackground, "clBackground"},
        {clBtnFace, "clBtnFace"},
        {clBtnHighlight, "clBtnHighlight"},
        {clBtnShadow, "clBtnShadow"},
        {clBtnText, "clBtnText"},
        {clCaptionText, "clCaptionText"},
        {clDefault, "clDefault"},
        {clGradientActiveCaption, "clGradientActiveCaption"},
        {clGradientInactiveCaption, "clGradientInactiveCaption"},
        {clGrayText, "clGrayText"},
        {clHighlight, "clHighlight"},
        {clHighlightText, "clHighlightText"},
        {clHotLight, "clHotLight"},
        {clInactiveBorder, "clInactiveBorder"},
        {clInactiveCaption, "clInactiveCaption"},
        {clInactiveCaptionText, "clInactiveCaptionText"},
        {clInfoBk, "clInfoBk"},
        {clInfoText, "clInfoText"},
        {clMenu, "clMenu"},
        {clMenuBar, "clMenuBar"},
        {clMenuHighlight, "clMenuHighlight"},
        {clMenuText, "clMenuText"},
        {clNone, "clNone"},
        {clScrollBar, "clScrollBar"},
        {cl3DDkShadow, "cl3DDkShadow"},
        {cl3DLight, "cl3DLight"},
        {clWindow, "clWindow"},
        {clWindowFrame, "clWindowFrame"},
        {clWindowText, "clWindowText"},
    };
    return map;
}

std::optional<QString> ColorToIdent(TColor color) {
    for (const TIdentMapEntry& e : ColorIdentMap())
        if (e.Value == color) return QString::fromLatin1(e.Name);
    return std::nullopt;
}

std::optional<TColor> IdentToColor(const QString& ident) {
    for (const TIdentMapEntry& e : ColorIdentMap())
        if (ident.compare(QLatin1String(e.Name), Qt::CaseInsensitive) == 0) return e.Value;
    return std::nullopt;
}

QString ColorToString(TColor color) {
    if (auto ident = ColorToIdent(color)) return *ident;
    return QStringLiteral("$%1").arg(static_cast<std::uint32_t>(color), 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<TColor> StringToColor(const QString& text) {
    if (auto value = IdentToColor(text.trimmed())) return value;
    QString s = text.trimmed();
    bool negative = false;
    if (s.startsWith(QLatin1Char('-')) || s.startsWith(QLatin1Char('+'))) {
        negative = s.startsWith(QLatin1Char('-'));
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty()) return std::nullopt;
    bool ok = false;
    const qulonglong magnitude = s.toULongLong(&ok, base);
    if (!ok) return std::nullopt;
    // Hex texts name the 32 bits (so "$FF000008" is clWindowText); decimals keep the
    // signed range.
    if (base == 16) {
        if (magnitude > 0xFFFFFFFFull) return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(magnitude);
        return static_cast<TColor>(negative ? 0u - bits : bits);
    }
    const qlonglong value = negative ? -static_cast<qlonglong>(magnitude) : static_cast<qlonglong>(magnitude);
    if (magnitude > 0x80000000ull || value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<TColor>(value);
}

QColor QColorOfColor(TColor color, const QPalette& palette, const QColor& fallback) {
    if (color == clNone) return QColor(Qt::transparent);
    if (color == clDefault) return fallback;
    if (color < 0) {
        QPalette::ColorGroup group = QPalette::Active;
        const QPalette::ColorRole role = RoleOfSystemColor(color & 0xFF, group);
        return palette.color(group, role);
    }
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

TColor ColorOfQColor(const QColor& color) {
    const QColor rgb = color.toRgb();
    return static_cast<TColor>(rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16));
}
