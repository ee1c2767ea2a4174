#pragma once
// Texts that enter SQL statements. Values from users, files, templates or rows are
// bound as parameters; these routines give them the visible form the program has
// always stored (SqlSafeValue), or quote what must still be written into a text.
#include <QString>

// The text trimmed, with every "%", ";" and "," replaced by the full-width
// "％", "；" and "，". This is the value to bind where SqlSafeText was used.
QString SqlSafeValue(const QString& text);

// SqlSafeValue with its single quotes doubled; with quote set, wrapped in single
// quotes as well, giving an SQL string literal.
QString SqlSafeText(const QString& text, bool quote);

// The text without every single quote, double quote, "{", "}", ";" and "/*",
// wrapped in single quotes.
QString SqlStrippedLiteral(const QString& text);

// The text as an SQL string literal: single quotes doubled, wrapped in single quotes.
QString SqlQuotedStr(const QString& text);

// True for a name that may be written into a statement as it is: one or more of
// A-Z, a-z, 0-9 and "_" (generator, table and column names).
bool IsSqlIdentifier(const QString& name);
