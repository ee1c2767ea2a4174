/*
 * Writes one error log line per refused value, cutting longer ones to 40 characters plus an
 * ellipsis to keep the line short.
 */
#include "elements/kinds/money/shared/MoneyPropertyLimits.h"

#include "foundation/log/FileLog.h"

namespace money_limits {

bool Refused(const char* property, const QString& value) {
    constexpr qsizetype kShown = 40;
    const QString shown = value.size() <= kShown ? value : value.left(kShown) + QStringLiteral("…");
    WriteErrorLog(QStringLiteral("金额组件属性值无效，保留原值：%1=%2").arg(QString::fromLatin1(property), shown));
    return false;
}

}  // namespace money_limits
