#include "elements/kinds/numbers/LetterSNRules.h"

#include <algorithm>
#include <array>

namespace {

constexpr qsizetype kTailLength = 6;

const std::array<TLetterSNRule, LetterSNTypeCount> kRules = {{
    {LSTStd, u"标准: 顺序+1", NextStandardWaybillNumber},
}};

}  // namespace

const TTypeInfo& TypeInfoTLetterSNType() {
    static const TTypeInfo info = TTypeInfo::Enumeration("TLetterSNType", "PLetterSN", {"LSTStd"});
    return info;
}

const TLetterSNRule& LetterSNRule(int type) {
    if (type < 0 || type >= LetterSNTypeCount) return kRules[0];
    return kRules[static_cast<size_t>(type)];
}

QString NextStandardWaybillNumber(const QString& current) {
    const qsizetype length = current.size();
    const qsizetype split = length > kTailLength ? length - kTailLength : 0;
    const QString head = current.left(split);
    const QString tail = current.mid(split);
    // Only plain digits are a number here: a sign or a hexadecimal prefix in a waybill
    // number is damage, not a count to continue.
    const bool digits =
        !tail.isEmpty() && std::all_of(tail.begin(), tail.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
    const int next = (digits ? tail.toInt() : 0) + 1;
    QString number = QString::number(next);
    while (head.size() + number.size() < length) number.prepend(QLatin1Char('0'));
    return head + number;
}
