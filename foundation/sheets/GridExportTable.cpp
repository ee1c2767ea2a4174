/*
 * Fits a file name to the export format by replacing or adding its extension.
 */
#include "foundation/sheets/GridExportTable.h"

namespace {

// Where the extension of fileName starts (its dot), or -1 when it has none.
qsizetype ExtensionStart(const QString& fileName) {
    const qsizetype dot = fileName.lastIndexOf('.');
    const qsizetype sep = std::max(fileName.lastIndexOf('/'), fileName.lastIndexOf('\\'));
    // A dot before the last separator belongs to a folder name: "a.b/c" has its dot at 1 and its
    // separator at 3, so it has no extension.
    return dot > sep ? dot : -1;
}

}  // namespace

QString GridExportFileName(int way, const QString& fileName, bool* changed) {
    const QString wanted = way == 2 ? QStringLiteral(".csv") : QStringLiteral(".xls");
    const qsizetype dot = ExtensionStart(fileName);
    const QString current = dot < 0 ? QString() : fileName.mid(dot);
    // Case is ignored, so "A.XLS" is returned unchanged.
    const bool differs = current.toUpper() != wanted.toUpper();
    if (changed) *changed = differs;
    if (!differs) return fileName;
    return (dot < 0 ? fileName : fileName.left(dot)) + wanted;
}
