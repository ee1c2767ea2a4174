/*
 * Turns a style number into a row of layout and text rules, and a row into list widths in pixels.
 * The rows are a fixed table that callers read through a reference, so what varies by style is
 * data and function pointers. Arrays inside a row are indexed year, month, day, wherever the lists
 * stand on screen.
 */
#include "elements/kinds/date/DateStyles.h"

#include "elements/text/ChineseNumerals.h"
#include "elements/text/TextMeasure.h"

#include <QFont>

namespace {

QString Decimal(int n) { return QString::number(n); }
QString TwoDigits(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
QString Capitals(int n) { return DigitsToCapitals(n); }
QString LowerChinese(int n) { return DigitsToChineseLower(n); }
QString Month12(int n) { return MonthName12(n); }
QString Number60(int n) { return NumberName60(n); }
QString EnglishMonth(int n) { return EnglishMonthAbbrev(n); }

constexpr std::array<const char16_t*, DatePartCount> kChineseUnits = {u"年", u"月", u"日"};
constexpr std::array<const char16_t*, DatePartCount> kEnglishUnits = {u"Y", u"M", u"D"};
constexpr std::array<int, DatePartCount> kYearFirst = {0, 33, 66};
// Month first, then day, then year.
constexpr std::array<int, DatePartCount> kMonthFirst = {66, 0, 33};
constexpr std::array<int, DatePartCount> kDigitWidths = {4, 2, 2};
constexpr std::array<int, DatePartCount> kChineseWidths = {4, 3, 3};

// Rows stand in the order of the enumeration because DateStyleRow uses the style's number as the
// index; a new style needs its row at the matching place and a higher KivoDateStyleCount.
const std::array<TDateStyleRow, KivoDateStyleCount> kRows = {{
    {DSCNNum, kYearFirst, kChineseUnits, {Decimal, TwoDigits, TwoDigits}, false, kDigitWidths},
    {DSCNChar, kYearFirst, kChineseUnits, {Capitals, TensToCapitals, NumberToChineseTens}, true, kChineseWidths},
    {DSENNum, kMonthFirst, kEnglishUnits, {Decimal, Decimal, Decimal}, false, kDigitWidths},
    {DSENChar, kMonthFirst, kEnglishUnits, {Decimal, EnglishMonth, Decimal}, false, kDigitWidths},
    {DSCNSTDChar, kYearFirst, kChineseUnits, {LowerChinese, Month12, Number60}, true, kChineseWidths},
}};

constexpr int kButtonAllowance = 25;

}  // namespace

const TTypeInfo& TypeInfoTKIVODS() {
    static const TTypeInfo info =
        TTypeInfo::Enumeration("TKIVODS", "PDateEdit", {"DSCNNum", "DSCNChar", "DSENNum", "DSENChar", "DSCNSTDChar"});
    return info;
}

const TTypeInfo& TypeInfoTKIVODELink() {
    static const TTypeInfo info = TTypeInfo::Enumeration("TKIVODELink", "PDateEdit", {"DENone", "DEOne"});
    return info;
}

const TDateStyleRow& DateStyleRow(int style) {
    if (style < 0 || style >= KivoDateStyleCount) return kRows[0];
    return kRows[static_cast<size_t>(style)];
}

int DateListWidth(const TDateStyleRow& row, TDatePart part, const QFont& font) {
    // Both divisions drop the remainder. If the ten digits measure 63 pixels, a unit is 63 / 9 =
    // 7, and a four-unit year list becomes 4 * 7 + 25 = 53 pixels wide.
    const int unit = row.ChineseWidths ? DesignTextWidth(font, QStringLiteral("阊羼")) / 2
                                       : DesignTextWidth(font, QStringLiteral("1234567890")) / 9;
    return row.WidthUnits[static_cast<size_t>(PartIndex(part))] * unit + kButtonAllowance;
}
