/*
 * Builds one text from the stored lines; no lines give an empty text.
 */
#include "foundation/controls/edits/OrvoSqlText.h"

QString TOrvoSqlText::Text() const {
    QString text;
    for (const QString& line : sql_) text += line + QStringLiteral("\r\n");
    return text;
}
