/*
 * Splits text into lines and joins lines into text for the string list classes, which publish no
 * properties of their own.
 */
#include "elements/reflection/Strings.h"

QStringList SplitTextLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('\r') && c != QLatin1Char('\n')) continue;
        lines.append(text.mid(start, i - start));
        // Steps over the second half of "\r\n"; otherwise the pair would add an empty line.
        if (c == QLatin1Char('\r') && i + 1 < n && text.at(i + 1) == QLatin1Char('\n')) ++i;
        start = i + 1;
    }
    // After a final break start equals n, so just an unfinished last line is added.
    if (start < n) lines.append(text.mid(start));
    return lines;
}

QString TStrings::Text() const {
    QString text;
    for (const QString& line : lines_) {
        text += line;
        text += QLatin1Char('\n');
    }
    return text;
}

const TClassInfo& TStrings::StaticClassType() {
    static const TClassInfo info("TStrings", "Classes", nullptr, {});
    return info;
}

const TClassInfo& TStringList::StaticClassType() {
    static const TClassInfo info("TStringList", "Classes", &TStrings::StaticClassType(), {});
    return info;
}
