#pragma once
// Money as Delphi's Currency: a signed 64-bit count of ten-thousandths. Amounts are
// converted once at the edge (from a double or a text); all digit work afterwards is
// integer arithmetic.
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

struct TCurrency {
    static constexpr std::int64_t kScale = 10000;

    std::int64_t Raw = 0;  // value x 10000

    static constexpr TCurrency FromRaw(std::int64_t tenThousandths) { return TCurrency{tenThousandths}; }
    // Rounds to the nearest ten-thousandth, halves to even. Empty for NaN, infinity
    // and values outside the 64-bit range.
    static std::optional<TCurrency> TryFromDouble(double value);
    // As TryFromDouble, with 0 for what does not fit.
    static TCurrency FromDouble(double value) { return TryFromDouble(value).value_or(TCurrency{}); }
    // Exact decimal text: optional sign, digits, optional "." or "," and fraction
    // digits; surrounding blanks allowed. Fraction digits beyond four are rounded,
    // halves to even. Empty for anything else or an amount out of range.
    static std::optional<TCurrency> FromText(QStringView text);

    double ToDouble() const { return static_cast<double>(Raw) / double(kScale); }
    // The decimal text in C locale, without trailing zeros: "1409.5", "0.05", "-3".
    QString ToText() const;

    friend constexpr bool operator==(TCurrency, TCurrency) = default;
};
