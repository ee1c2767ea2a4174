#pragma once
// The CSV text of an export, in GB18030: the titles joined by tabs, then one line per
// row with each field in double quotes (inner quotes doubled) followed by a tab. Blob
// fields are left empty. Lines end with CR LF.
#include "foundation/sheets/GridExportTable.h"

#include <QByteArray>

QByteArray GridCsvBytes(const GridExportTable& table);

// Creates or overwrites fileName with GridCsvBytes(table).
GridWriteResult WriteGridCsvFile(const GridExportTable& table, const QString& fileName);
