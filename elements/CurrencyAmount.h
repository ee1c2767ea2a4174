#pragma once
// A money amount held exactly like Delphi's Currency: a signed 64-bit count of
// ten-thousandths. Amounts are converted once at the edge (from a double or a text)
// and all digit work afterwards is integer arithmetic.
#include <QString>
#include <QStringView>

#include <optional>

class CurrencyAmount {
public:
    static constexpr qint64 kScale = 10000;

    constexpr CurrencyAmount() = default;
    static constexpr CurrencyAmount fromUnits(qint64 tenThousandths) {
        CurrencyAmount a;
        a.units_ = tenThousandths;
        return a;
    }
    // Rounds to the nearest ten-thousandth, halves to even. Empty for NaN, infinity
    // and values outside the 64-bit range.
    static std::optional<CurrencyAmount> fromDouble(double value);
    // Exact decimal text: optional sign, digits, optional "." or "," and fraction
    // digits; surrounding blanks allowed. Fraction digits beyond four are rounded,
    // halves to even. Empty for anything else or an amount out of range.
    static std::optional<CurrencyAmount> fromText(QStringView text);

    constexpr qint64 units() const { return units_; }
    // The decimal text in C locale, without trailing zeros: "1409.5", "0.05", "-3".
    QString toText() const;

    friend constexpr bool operator==(CurrencyAmount, CurrencyAmount) = default;

private:
    qint64 units_ = 0;
};
