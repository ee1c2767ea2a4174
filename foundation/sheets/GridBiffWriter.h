#pragma once
// The minimal BIFF worksheet an export writes without Excel: BOF, one LABEL record per
// cell (titles in row 0, data from row 1), EOF. Every value is text in GB18030.
#include "foundation/sheets/GridExportTable.h"

#include <QByteArray>

// The most data rows one file holds: row numbers are 16-bit and row 0 holds the titles.
inline constexpr qsizetype kBiffMaxDataRows = 65535;
// The most bytes of one cell text: 8 + n must fit the record's 16-bit length.
inline constexpr qsizetype kBiffMaxTextBytes = 65527;

// The file's bytes. Rows beyond kBiffMaxDataRows (and columns beyond 65536) are left out
// rather than written under wrapped numbers; *message then says so. Texts longer than
// kBiffMaxTextBytes are cut on a character boundary.
QByteArray GridBiffBytes(const GridExportTable& table, QString* message = nullptr);

// Creates or overwrites fileName with GridBiffBytes(table).
GridWriteResult WriteGridBiffFile(const GridExportTable& table, const QString& fileName);
