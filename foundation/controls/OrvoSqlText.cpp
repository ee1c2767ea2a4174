/*
 * Joins the stored lines, ending each, even the last, with CRLF.
 */
#include "foundation/controls/OrvoSqlText.h"

QString TOrvoSqlText::Text() const {
    QString text;
    for (const QString& line : sql_) text += line + QStringLiteral("\r\n");
    return text;
}
