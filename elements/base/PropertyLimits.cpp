#include "elements/base/PropertyLimits.h"

#include "foundation/log/FileLog.h"

namespace property_limits {

bool Refused(const QString& owner, const char* property, const QString& value) {
    constexpr qsizetype kShown = 40;
    const QString shown = value.size() <= kShown ? value : value.left(kShown) + QStringLiteral("…");
    WriteErrorLog(QStringLiteral("%1 属性值无效，保留原值：%2=%3").arg(owner, QString::fromLatin1(property), shown));
    return false;
}

}  // namespace property_limits
