#pragma once
// The text of a cell value as the import stores it: numbers in the shortest form of up
// to 15 significant digits with "." (exponent as "1E15"), dates as yyyy-MM-dd, date and
// time as yyyy-MM-dd HH:mm:ss (a date at midnight shows the date only), times as
// HH:mm:ss, booleans as True / False.
#include <QString>
#include <QVariant>

QString SheetCellText(const QVariant& value);

// Trim as the import does it: every character up to and including the space goes from
// both ends.
QString SheetTrim(const QString& text);
