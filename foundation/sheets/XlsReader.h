#pragma once
// Reads Excel 97-2003 (.xls) workbooks through libfreexl, and the bare BIFF worksheet
// streams that older programs and this program's own export write (no OLE container).
#include "foundation/sheets/SheetTable.h"
#include "foundation/sheets/SheetTableBuilder.h"

#include <QByteArray>
#include <QStringList>

// The worksheet names of an .xls file in workbook order; empty with *error set on failure.
QStringList ListXlsSheets(const QString& fileName, QString* error, const SheetReadLimits& limits = {});

// The rows of the named worksheet (case ignored) into builder.
void ReadXlsSheet(const QString& fileName, const QString& sheet, SheetTableBuilder& builder,
                  const SheetReadLimits& limits = {});

// Whether bytes begin like a bare BIFF worksheet stream (a BOF record).
bool IsBareBiffStream(const QByteArray& bytes);

// A bare stream holds one worksheet, named after the file (its base name). Labels are
// GB18030 text; NUMBER and RK cells are numbers.
void ReadBareBiffSheet(const QByteArray& bytes, SheetTableBuilder& builder, const SheetReadLimits& limits = {});
