/*
 * Turns integers and money amounts into Chinese numeral text through tables indexed by digit.
 * Digit-by-digit forms go through MapDigits, while values up to 99 are split into tens and units.
 * An amount is split into yuan, jiao and fen: YuanCapitals spells the whole yuan, then
 * AmountToChineseCapitals adds 元 and the fraction and decides where a 零 joins them. The functions
 * keep no state between calls.
 */
#include "elements/text/ChineseNumerals.h"

#include "foundation/log/FileLog.h"

namespace {

constexpr const char16_t* kCapitalDigits[10] = {u"零", u"壹", u"贰", u"叁", u"肆", u"伍", u"陆", u"柒", u"捌", u"玖"};
// The zero of this form stays a Latin digit.
constexpr const char16_t* kLowerDigits[10] = {u"0", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};
constexpr const char16_t* kLowerUnits[10] = {u"", u"一", u"二", u"三", u"四", u"五", u"六", u"七", u"八", u"九"};
constexpr const char16_t* kEnglishMonths[13] = {u"Jan",    u"Feb", u"March", u"Apr", u"May", u"Jun",     u"Jul",
                                                u"August", u"Sep", u"Oct",   u"Nov", u"Dec", u"Thirteen"};
// Units of the positions inside a group of four digits, units first.
constexpr const char16_t* kGroupPlaceUnits[4] = {u"", u"拾", u"佰", u"仟"};

// Indexes the table unchecked, so d has to be 0..9; callers must have bounded it first.
QString Capital(int d) { return QString::fromUtf16(kCapitalDigits[d]); }

// Maps each character of the number's decimal text; non-digits stay as they are.
template <typename Map>
QString MapDigits(qint64 number, Map map) {
    QString out;
    for (QChar c : QString::number(number)) {
        if (c >= u'0' && c <= u'9')
            out += map(c.unicode() - u'0');
        else
            out += c;
    }
    return out;
}

// 一 .. 九十九 in everyday lower-case form: 十, 十一, 二十, 二十一.
QString LowerName(int n) {
    const int tens = n / 10;
    const int units = n % 10;
    QString out;
    // A ten count of 1 is left out, so 12 gives 十二 while 32 gives 三十二. The empty entry 0 of
    // kLowerUnits lets 30 end at 十.
    if (tens > 1) out += QString::fromUtf16(kLowerUnits[tens]);
    if (tens > 0) out += QStringLiteral("十");
    out += QString::fromUtf16(kLowerUnits[units]);
    return out;
}

// The integer yuan (1 .. 999,999,999) in capitals, without the final 元. One 零
// stands for any run of zeros between written digits; a group of four zeros writes no
// 万. Style 1 also writes 零 after 万 when the ten-thousands digit is zero.
QString YuanCapitals(qint64 yuan, bool style1) {
    // Nine places hold the largest allowed value, 999,999,999. The caller refuses larger ones,
    // whose upper digits would be lost here.
    int digits[9];
    int highest = 0;
    for (int p = 0; p < 9; ++p) {
        digits[p] = int(yuan % 10);
        yuan /= 10;
        if (digits[p] != 0) highest = p;
    }
    // 100,000,005 has zeros in places 4 to 7, so no 万 is written and the text is 壹亿零伍.
    const bool tenThousandsGroup = digits[4] || digits[5] || digits[6] || digits[7];
    QString out;
    bool written = false;
    bool pendingZero = false;
    for (int p = highest; p >= 0; --p) {
        const int d = digits[p];
        if (d != 0) {
            // A zero is only noted when met and written before the next non-zero digit: 1005 gives
            // 壹仟零伍, and the trailing zeros of 1500 leave nothing.
            if (pendingZero) out += QStringLiteral("零");
            pendingZero = false;
            out += Capital(d) + QString::fromUtf16(kGroupPlaceUnits[p % 4]);
            written = true;
        } else if (written) {
            pendingZero = true;
        }
        if (p == 8) out += QStringLiteral("亿");
        if (p == 4 && tenThousandsGroup) {
            out += QStringLiteral("万");
            // Style 0 forgets a zero met above 万: 107,000 gives 壹拾万柒仟. A zero in the thousands
            // place sets the flag again, so 100,700 gives 壹拾万零柒佰 in both styles.
            if (!style1) pendingZero = false;
        }
    }
    return out;
}

}  // namespace

QString DigitToCapital(const QString& digit) {
    if (digit.size() != 1 || digit[0] < u'0' || digit[0] > u'9') return QString();
    return Capital(digit[0].unicode() - u'0');
}

QString DigitsToCapitals(qint64 number) {
    return MapDigits(number, [](int d) { return Capital(d); });
}

QString DigitsToChineseLower(qint64 number) {
    return MapDigits(number, [](int d) { return QString::fromUtf16(kLowerDigits[d]); });
}

QString TensToCapitals(int n) {
    if (n < 0 || n > 99) return QString();
    const int tens = n / 10;
    const int units = n % 10;
    QString out;
    if (tens == 0)
        out = QStringLiteral("零");
    else if (n == 10)
        out = QStringLiteral("拾");
    else
        out = Capital(tens) + QStringLiteral("拾");
    if (units > 0) out += Capital(units);
    return out;
}

QString NumberToChineseTens(int n) {
    if (n < 0 || n > 99) return QString();
    const int tens = n / 10;
    const int units = n % 10;
    QString out;
    if (tens == 0) {
        out = QStringLiteral("零");
    } else {
        if (units == 0) out = QStringLiteral("零");
        out += Capital(tens) + QStringLiteral("拾");
    }
    if (units > 0) out += Capital(units);
    return out;
}

QString MonthName12(int n, const QString& fallback) { return n >= 1 && n <= 12 ? LowerName(n) : fallback; }

QString NumberName60(int n, const QString& fallback) { return n >= 1 && n <= 60 ? LowerName(n) : fallback; }

QString EnglishMonthAbbrev(int n) {
    if (n < 1 || n > 13) return QStringLiteral("Error!!!");
    return QString::fromUtf16(kEnglishMonths[n - 1]);
}

QString ReversedCapitalDigits(qint64 number, const QString& text) {
    const QString forward = DigitsToCapitals(number);
    QString out;
    out.reserve(forward.size() + text.size());
    // Reversing by QChar keeps characters whole because each numeral is a single UTF-16 unit; -12
    // gives 贰壹-.
    for (qsizetype i = forward.size(); i > 0; --i) out += forward[i - 1];
    return out + text;
}

QString YuanSign() { return QStringLiteral("￥"); }

CnMoneyText AmountToChineseCapitals(int style, TCurrency amount) {
    const qint64 units = amount.Raw;
    if (units < 0) return {QString(), QStringLiteral("负数金额不能转换为大写金额")};
    const qint64 yuan = units / TCurrency::kScale;
    if (yuan >= 1000000000) {
        return {QString(), QStringLiteral("金额超出范围：大写金额须小于壹拾亿元")};
    }
    // Division cuts and never rounds: 1.2399 leaves 2399 here, hence jiao 2 and fen 3, and 0.0099
    // ends up as a plain 元.
    const int fraction = int(units % TCurrency::kScale);
    const int jiao = fraction / 1000;
    const int fen = fraction / 100 % 10;

    QString out;
    if (yuan == 0) {
        // No 元 before a bare jiao or fen; nothing at all still reads 元.
        if (jiao == 0 && fen == 0) return {QStringLiteral("元"), QString()};
        if (jiao > 0) out += Capital(jiao) + QStringLiteral("角");
        if (fen > 0) out += Capital(fen) + QStringLiteral("分");
        return {out, QString()};
    }
    out = YuanCapitals(yuan, style == 1) + QStringLiteral("元");
    const bool unitsZero = yuan % 10 == 0;
    // A zero units digit before a fraction is marked after 元: 10.5 gives 壹拾元零伍角.
    if (unitsZero && (jiao > 0 || fen > 0)) out += QStringLiteral("零");
    if (jiao > 0) out += Capital(jiao) + QStringLiteral("角");
    if (fen > 0) {
        // With no jiao the gap before the fen is marked: 1.05 gives 壹元零伍分. For 10.05 the 零 after 元
        // is already written, so it is not repeated.
        if (jiao == 0 && !unitsZero) out += QStringLiteral("零");
        out += Capital(fen) + QStringLiteral("分");
    }
    return {out, QString()};
}

CnMoneyText AmountToCapitalsLogged(int style, TCurrency amount) {
    // Logged before the conversion, so an amount that is then refused still leaves a line.
    if (amount.Raw != 0) WriteDebugLog(QStringLiteral("GetCnMoney-->") + amount.ToText());
    return AmountToChineseCapitals(style, amount);
}
