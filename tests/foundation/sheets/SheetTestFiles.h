#pragma once
// Helpers of the sheet tests: zip packages built from parts, and the outside Python
// programs (Debian's python3 with xlrd and openpyxl) that check our files or make theirs.
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace sheet_test {

using Parts = QList<QPair<QString, QByteArray>>;

// A zip package of the parts, deflated at level (0 stores them).
QByteArray MakeZip(const Parts& parts, int level = 6);

// A one-sheet .xlsx named "Sheet1" around the given worksheet XML body (the content of
// <sheetData>), with optional shared strings (<si> elements) and styles parts.
QByteArray MinimalXlsx(const QByteArray& sheetData, const QByteArray& sharedItems = {}, const QByteArray& styles = {},
                       int level = 6);

// Debian's python3 (the modules of python3-xlrd / python3-openpyxl live there).
QString Python();

// Runs a Python script with arguments; the exit code, and its output in *out.
int RunPython(const QString& script, const QStringList& args, QByteArray* out);

}  // namespace sheet_test
