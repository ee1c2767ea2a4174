#pragma once
// Reads worksheets of .xlsx, .xls and .csv files into tables, choosing the reader by
// the file's content (a CSV file by its extension).
#include "foundation/sheets/SheetTable.h"

#include <QString>
#include <QStringList>

// The tables of a file under the names the Excel drivers give them: a worksheet
// "Sheet1" is "Sheet1$", one whose name holds other characters than letters, digits
// and "_" (or starts with a digit) is quoted: "'库存 表$'"; a CSV file "data.csv" is
// "data#csv". Empty with *error set when the file cannot be read.
QStringList ListSheetNames(const QString& fileName, QString* error = nullptr);

// The driver's name for a worksheet name, as above.
QString DriverSheetName(const QString& sheetName);

// The worksheet called sheet (its plain name, "Sheet1"; ignored for a CSV file) as a
// table: row 1 gives the fields, each later row with data a record, ending after ten
// empty rows in a row. A missing, unreadable or malformed file gives a message.
SheetReadResult ReadSheetTable(const QString& fileName, const QString& sheet, const SheetReadLimits& limits = {});
