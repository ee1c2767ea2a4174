#include "designer/inspector/JvInspectorTextConversion.h"

#include "designer/inspector/JvInspectorItem.h"

#include <cmath>

std::int64_t InspectorTextToInt64(const QString& text) {
    const QString t = text.trimmed();
    bool ok = false;
    std::int64_t v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1Char('-')) && t.mid(1).startsWith(QLatin1Char('$')))
        v = -t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok) throw EJvInspectorItem(QStringLiteral("'%1' is not a valid integer value").arg(text));
    return v;
}

double InspectorTextToFloat(const QString& text) {
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);  // QString::toDouble uses the C locale
    if (!ok || !std::isfinite(v))
        throw EJvInspectorItem(QStringLiteral("'%1' is not a valid floating point value").arg(text));
    return v;
}

QString InspectorFormatFloat(const QString& pattern, double value) {
    if (pattern.isEmpty()) return QString::number(value, 'g', 15);
    const qsizetype dot = pattern.indexOf(QLatin1Char('.'));
    int decimals = 0;
    if (dot >= 0)
        for (qsizetype i = dot + 1;
             i < pattern.size() && (pattern[i] == QLatin1Char('0') || pattern[i] == QLatin1Char('#')); ++i)
            ++decimals;
    return QString::number(value, 'f', decimals);
}
