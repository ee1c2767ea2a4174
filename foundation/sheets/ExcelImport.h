#pragma once
// The import of a worksheet or a CSV file as text records: what a memory dataset is
// filled with (string fields named after the first row, one record per row with data).
#include "foundation/sheets/SheetTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// The worksheet name the import opens: for a ".csv" file its base name (the given name
// does not matter); otherwise the name without surrounding single quotes and without a
// trailing "$" ("'Sheet1$'" opens "Sheet1").
QString ImportSheetName(const QString& fileName, const QString& sheet);

// The text a field receives from a cell: its text as the import shows it, after the
// round trip through the ANSI code page, with the question marks that trip brought in
// (characters the code page lacks) removed.
QString SheetImportText(const QVariant& cell);

struct SheetImport {
    QStringList fieldNames;
    // One text per field name.
    QList<QStringList> rows;
    // Empty when the sheet was read whole; otherwise the text of the error box:
    // the message, "文件:" and the file, "工作区:" and the sheet, on separate lines.
    // The rows read before the failure are kept.
    QString error;
};

// Reads the sheet for the import. The dataset form (fields, then the caller's extra
// fields such as BoPrint, posting the records) is a thin layer over this.
SheetImport ImportExcelSheetTable(const QString& fileName, const QString& sheet, const SheetReadLimits& limits = {});
