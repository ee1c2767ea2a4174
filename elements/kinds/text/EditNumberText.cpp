#include "elements/kinds/text/EditNumberText.h"

#include <QLocale>

#include <cmath>

namespace {

bool IsNumberChar(QChar c) { return c == u'.' || (c >= u'0' && c <= u'9'); }

}  // namespace

QString ExtractNumberText(const QString& text) {
    qsizetype start = 0;
    while (start < text.size() && !IsNumberChar(text.at(start))) ++start;
    qsizetype end = start;
    while (end < text.size() && IsNumberChar(text.at(end))) ++end;
    if (end == start) return text;
    bool ok = false;
    const double value = QStringView(text).mid(start, end - start).toDouble(&ok);  // the C locale
    if (!ok || !std::isfinite(value)) return text;
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}
