/*
 * Turns text into forms for use in SQL statements, each function working on its own copy of the
 * argument. SqlSafeText builds on SqlSafeValue, so it trims and widens characters before it
 * doubles quotes.
 */
#include "foundation/text/SqlText.h"

QString SqlSafeValue(const QString& text) {
    QString s = text.trimmed();
    s.replace(QChar('%'), QChar(0xFF05));
    s.replace(QChar(';'), QChar(0xFF1B));
    s.replace(QChar(','), QChar(0xFF0C));
    return s;
}

// The quotes are doubled before the outer pair is added, otherwise the outer pair would be doubled
// too. With quote set, " a'b;" becomes 'a''b；' and an empty text becomes ''.
QString SqlSafeText(const QString& text, bool quote) {
    QString s = SqlSafeValue(text);
    s.replace(QChar('\''), QStringLiteral("''"));
    if (quote) s = QChar('\'') + s + QChar('\'');
    return s;
}

QString SqlStrippedLiteral(const QString& text) {
    QString s = text;
    s.remove(QStringLiteral("/*"));
    for (QChar c : {QChar('\''), QChar('"'), QChar('{'), QChar('}'), QChar(';')}) s.remove(c);
    // Removing characters can join "/" and "*" into a new pair.
    while (s.contains(QStringLiteral("/*"))) s.remove(QStringLiteral("/*"));
    return QChar('\'') + s + QChar('\'');
}

QString SqlQuotedStr(const QString& text) {
    QString s = text;
    s.replace(QChar('\''), QStringLiteral("''"));
    return QChar('\'') + s + QChar('\'');
}

// The explicit ASCII ranges refuse Chinese and full-width letters, which QChar::isLetter would
// accept.
bool IsSqlIdentifier(const QString& name) {
    if (name.isEmpty()) return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        const bool ok = (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == '_';
        if (!ok) return false;
    }
    return true;
}
