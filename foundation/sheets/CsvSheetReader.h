#pragma once
// Reads a CSV text file as a worksheet: UTF-8 (with or without a byte order mark),
// UTF-16 with a byte order mark, or else GB18030; fields split at the separator that the
// first line uses most (tab, comma or semicolon) by the program's one CSV field parser
// (CsvFieldParser, which the CSV dataset uses as well): double quotes around a field
// with doubled inner quotes, line breaks inside quotes kept. Every value is text.
#include "foundation/sheets/SheetTable.h"
#include "foundation/sheets/SheetTableBuilder.h"

#include <QByteArray>
#include <QString>

// The text of a CSV file's bytes; a null text with *error set when the bytes are not
// text in one of the encodings above.
QString DecodeCsvText(const QByteArray& bytes, QString* error);

// The rows of the CSV text into builder, until the builder has enough. A quoted field
// left open fails the builder with the line it began on (the rows before it are kept).
void ReadCsvText(const QString& text, SheetTableBuilder& builder);
