#pragma once
// Reads .xlsx workbooks (Office Open XML spreadsheets) directly: the worksheet list of
// the workbook and the cells of one worksheet, streamed into a SheetTableBuilder.
#include "foundation/sheets/SheetTable.h"
#include "foundation/sheets/SheetTableBuilder.h"

#include <QByteArray>
#include <QIODevice>
#include <QStringList>

#include <memory>

// The worksheet names in workbook order (chart sheets are left out). Empty with *error
// set when the data is not a readable workbook.
QStringList ListXlsxSheets(std::unique_ptr<QIODevice> device, QString* error, const SheetReadLimits& limits = {});
QStringList ListXlsxSheets(const QByteArray& bytes, QString* error, const SheetReadLimits& limits = {});

// The rows of the worksheet named sheet (case ignored) into builder; a failure goes to
// builder.fail().
void ReadXlsxSheet(std::unique_ptr<QIODevice> device, const QString& sheet, SheetTableBuilder& builder,
                   const SheetReadLimits& limits = {});
SheetReadResult ReadXlsxSheetTable(const QByteArray& bytes, const QString& sheet, const SheetReadLimits& limits = {});
