#pragma once
// The import of a worksheet (.xlsx, .xls) or a CSV file into an in-memory dataset
// (ImportExcelSheet): one text field per column of the sheet's first row,
// then the extra fields of the caller's (the bound data passes one integer field
// "BoPrint"), one record per later row with data. The reading itself is
// ImportExcelSheetTable's.
#include "foundation/dataset/OrvoFieldType.h"

#include <QList>
#include <QString>
#include <QStringList>

class TCustomOrvoMemoryData;

// Closes dataSet and makes its fields anew: first an ftString field of size 512 per
// sheet column, in order, then one per extra name with the matching extra type (an
// integer field of size 0, any other type of size 256); opens it and appends the rows
// (the extra fields null), ending on the first record. For a ".csv" file the sheet name is ignored.
// A missing file changes nothing. Any failure (unreadable file, missing sheet, a sheet
// column named like an extra field, unequal extra lists) is shown in the error box with
// the copy hint: the message, "文件:" and the file, "工作区:" and the sheet; the rows
// read until then stay in the dataset. Never throws.
void ImportExcelSheet(const QString& fileName, const QString& sheet, TCustomOrvoMemoryData& dataSet,
                      const QStringList& extraNames = {}, const QList<TFieldType>& extraTypes = {});
