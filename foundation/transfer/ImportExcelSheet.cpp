/*
 * Reads a sheet completely into memory, rebuilds the dataset's fields from its column names and
 * the caller's extra fields, and appends the rows. Errors from the reader and from exceptions are
 * collected in one string and shown once at the end.
 */
#include "foundation/transfer/ImportExcelSheet.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/sheets/ExcelImport.h"

#include <QFileInfo>

#include <exception>

namespace {

TOrvoFieldDefs ImportFieldDefs(const QStringList& sheetFields, const QStringList& extraNames,
                               const QList<TFieldType>& extraTypes) {
    if (extraNames.size() != extraTypes.size()) throw TOrvoDataError(QStringLiteral("附加字段的名称与类型个数不一致"));
    TOrvoFieldDefs defs;
    for (const QString& name : sheetFields) {
        // The comparison ignores case, so a sheet column "boprint" clashes with an extra field
        // "BoPrint" and stops the import.
        for (const QString& extra : extraNames)
            if (extra.compare(name, Qt::CaseInsensitive) == 0)
                throw TOrvoDataError(QStringLiteral("表中的列名[%1]与附加字段重复").arg(name));
        defs << TOrvoFieldDef{name, ftString, 512};
    }
    // The caller's extra fields follow the sheet's columns.
    for (qsizetype i = 0; i < extraNames.size(); ++i)
        defs << TOrvoFieldDef{extraNames[i], extraTypes[i], extraTypes[i] == ftInteger ? 0 : 256};
    return defs;
}

}  // namespace

void ImportExcelSheet(const QString& fileName, const QString& sheet, TCustomOrvoMemoryData& dataSet,
                      const QStringList& extraNames, const QList<TFieldType>& extraTypes) {
    // Serves the error text only; the reader is given the sheet argument unchanged.
    const QString sheetName = ImportSheetName(fileName, sheet);
    if (!QFileInfo(fileName).isFile()) return;
    QString error;
    try {
        SheetImport read = ImportExcelSheetTable(fileName, sheet);
        // An error reported by the reader does not stop the import: the rows it returned are still
        // loaded, and the error is shown afterwards.
        error = read.error;
        dataSet.Close();
        dataSet.SetFieldDefs(ImportFieldDefs(read.fieldNames, extraNames, extraTypes));
        dataSet.Open();
        {
            TOrvoControlsLock lock(dataSet);
            const qsizetype extras = extraNames.size();
            QVariantList values;
            for (QStringList& row : read.rows) {
                values.clear();
                values.reserve(row.size() + extras);
                for (const QString& text : std::as_const(row)) values << text;
                // The nulls fill the extra fields, which come last in the field list: a row of 3
                // texts with 1 extra field gives 4 values.
                for (qsizetype i = 0; i < extras; ++i) values << QVariant();
                dataSet.AppendRow(values);
                // Lets go of each read row once it is appended, so the sheet's copy shrinks while
                // the dataset grows.
                row = {};
            }
        }
        dataSet.First();
    } catch (const std::exception& e) {
        // Replaces an error the reader may have left, so the box shows the exception's message.
        error = QString::fromUtf8(e.what()) + QStringLiteral("\r\n文件:") + fileName + QStringLiteral("\r\n工作区:") +
                sheetName;
    }
    if (!error.isEmpty()) ShowErrorBox(error, true, true);
}
