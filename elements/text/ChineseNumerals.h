#pragma once
// Chinese numerals for dates, cheque dates, digit cells and money amounts.
#include "elements/values/Currency.h"

#include <QString>

// "0".."9" give 零, 壹 .. 玖; any other text (the zero mark "_" included) gives "".
QString DigitToCapital(const QString& digit);
// Every decimal digit of the number replaced by its capital: 2023 gives 贰零贰叁.
// A minus sign stays as it is.
QString DigitsToCapitals(qint64 number);
// Every decimal digit replaced by 一 .. 九, the zero staying "0": 2023 gives 二0二三.
QString DigitsToChineseLower(qint64 number);
// 0..99 in capitals, tens first: 5 gives 零伍, 10 拾, 15 壹拾伍, 20 贰拾. "" outside 0..99.
QString TensToCapitals(int n);
// 0..99 in the form of cheque dates: 5 gives 零伍, 10 零壹拾, 15 壹拾伍, 20 零贰拾,
// 0 零. "" outside 0..99.
QString NumberToChineseTens(int n);
// 一 .. 十二 for 1..12; otherwise the fallback.
QString MonthName12(int n, const QString& fallback = QString());
// 一 .. 六十 for 1..60; otherwise the fallback.
QString NumberName60(int n, const QString& fallback = QString());
// "Jan", "Feb", "March" .. "Dec", "Thirteen" for 1..13; otherwise "Error!!!".
QString EnglishMonthAbbrev(int n);
// The capitals of the digits, units first, in front of the text: 123 with "" gives
// 叁贰壹. A minus sign is reversed with the digits.
QString ReversedCapitalDigits(qint64 number, const QString& text);
// The sign printed before a number amount.
QString YuanSign();

// The outcome of writing an amount in capitals: the text, or why it cannot be
// written (the caller shows the error instead of printing a wrong amount).
struct CnMoneyText {
    QString text;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Writes an amount in Chinese capitals as on cheques: 1409.5 gives 壹仟肆佰零玖元伍角.
// Style 0 writes no 零 after 万 for a zero ten-thousands digit (壹拾万柒仟元); style 1
// does (壹拾万零柒仟元); any other style acts as 0. Jiao and fen are written; digits
// beyond the fen are ignored. An amount of 0 gives 元 (the caller adds 整).
// Refused: negative amounts and amounts of 1,000,000,000 yuan or more.
CnMoneyText AmountToChineseCapitals(int style, TCurrency amount);
// The same, after writing a debug line "GetCnMoney-->" + the amount when it is not 0.
CnMoneyText AmountToCapitalsLogged(int style, TCurrency amount);
