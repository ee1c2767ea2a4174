/*
 * Logs refused property values and applies the four bounds of a control under a range check. Each
 * bounds setter passes its value through Accepted, which calls Refused only when the check fails,
 * and touches the control only on true.
 */
#include "elements/base/PropertyLimits.h"

#include "foundation/log/FileLog.h"

#include <QWidget>

namespace property_limits {

bool Refused(const QString& owner, const char* property, const QString& value) {
    constexpr qsizetype kShown = 40;
    // A value of exactly 40 characters is shown whole; one of 41 loses its last character to the
    // ellipsis.
    const QString shown = value.size() <= kShown ? value : value.left(kShown) + QStringLiteral("…");
    WriteErrorLog(QStringLiteral("%1 属性值无效，保留原值：%2=%3").arg(owner, QString::fromLatin1(property), shown));
    return false;
}

void SetCheckedTop(QWidget& control, const QString& owner, int value) {
    if (Accepted(FitsCoordinate(value), owner, "Top", value)) control.move(control.x(), value);
}

void SetCheckedLeft(QWidget& control, const QString& owner, int value) {
    if (Accepted(FitsCoordinate(value), owner, "Left", value)) control.move(value, control.y());
}

void SetCheckedHeight(QWidget& control, const QString& owner, int value) {
    // Height 0 passes, while -1 is refused and the control keeps its old height.
    if (Accepted(FitsExtent(value), owner, "Height", value)) control.resize(control.width(), value);
}

void SetCheckedWidth(QWidget& control, const QString& owner, int value) {
    if (Accepted(FitsExtent(value), owner, "Width", value)) control.resize(value, control.height());
}

}  // namespace property_limits
