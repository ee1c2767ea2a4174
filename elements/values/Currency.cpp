#include "elements/values/Currency.h"

#include <cmath>
#include <limits>

std::optional<TCurrency> TCurrency::TryFromDouble(double value) {
    if (!std::isfinite(value)) return std::nullopt;
    const double scaled = std::nearbyint(value * double(kScale));
    // 2^63 is exactly representable; anything at or beyond it does not fit.
    constexpr double kLimit = 9223372036854775808.0;
    if (scaled >= kLimit || scaled < -kLimit) return std::nullopt;
    return FromRaw(qint64(scaled));
}

std::optional<TCurrency> TCurrency::FromText(QStringView text) {
    text = text.trimmed();
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'-' || text.front() == u'+')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    // The magnitude is accumulated as a negative number so that the most negative
    // amount still fits.
    constexpr qint64 kMin = std::numeric_limits<qint64>::min();
    qint64 acc = 0;
    int fractionDigits = 0;
    bool sawPoint = false;
    bool sawDigit = false;
    int roundDigit = -1;         // the fifth fraction digit
    bool beyondNonZero = false;  // any non-zero digit after the fifth
    for (QChar c : text) {
        if (c == u'.' || c == u',') {
            if (sawPoint) return std::nullopt;
            sawPoint = true;
            continue;
        }
        if (c < u'0' || c > u'9') return std::nullopt;
        sawDigit = true;
        const int d = c.unicode() - u'0';
        if (sawPoint && fractionDigits >= 4) {
            if (roundDigit < 0)
                roundDigit = d;
            else if (d != 0)
                beyondNonZero = true;
            continue;
        }
        if (acc < (kMin + d) / 10) return std::nullopt;
        acc = acc * 10 - d;
        if (sawPoint) ++fractionDigits;
    }
    if (!sawDigit) return std::nullopt;
    for (; fractionDigits < 4; ++fractionDigits) {
        if (acc < kMin / 10) return std::nullopt;
        acc *= 10;
    }
    // Halves to even on the magnitude (acc holds its negation).
    const bool odd = (acc % 2) != 0;
    if (roundDigit > 5 || (roundDigit == 5 && (beyondNonZero || odd))) {
        if (acc == kMin) return std::nullopt;
        --acc;
    }
    if (negative) return FromRaw(acc);
    if (acc == kMin) return std::nullopt;
    return FromRaw(-acc);
}

QString TCurrency::ToText() const {
    const bool negative = Raw < 0;
    // Work on the magnitude as unsigned so that the most negative amount is exact.
    const quint64 magnitude = negative ? quint64(0) - quint64(Raw) : quint64(Raw);
    QString text = QString::number(magnitude / quint64(kScale));
    quint64 fraction = magnitude % quint64(kScale);
    if (fraction != 0) {
        QString digits = QString::number(fraction).rightJustified(4, u'0');
        while (digits.endsWith(u'0')) digits.chop(1);
        text += u'.' + digits;
    }
    return negative ? u'-' + text : text;
}
