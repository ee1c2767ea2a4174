#pragma once
// The numbering rules of the waybill number element, one row per TLetterSNType value:
// the caption the element shows for it and how the next number follows from the
// current one.
#include "elements/reflection/TypeInfo.h"

#include <QString>

enum TLetterSNType { LSTStd };
inline constexpr int LetterSNTypeCount = 1;

const TTypeInfo& TypeInfoTLetterSNType();

struct TLetterSNRule {
    TLetterSNType Type;
    const char16_t* Caption;
    QString (*Next)(const QString& current);
};

// The row of a type; the row of LSTStd for a value outside the enumeration.
const TLetterSNRule& LetterSNRule(int type);

// The standard rule: the last six characters (all of a shorter number) are the tail,
// the characters before them the head. The tail read as a decimal number plus one,
// written with leading zeros so that head and number keep at least the old length,
// follows the head: SF1000000099 gives SF1000000100, 999999 gives 1000000, 0099 gives
// 0100, the empty text 1. A tail that is not all digits counts as 0, so AB12A456
// gives AB000001.
QString NextStandardWaybillNumber(const QString& current);
