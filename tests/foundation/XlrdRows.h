#pragma once
// Reads a written .xls file back with Debian's python3-xlrd: one line per row, the
// cell values joined by "|" (GB18030 text, as the files carry no code page record).
#include "foundation/sheets/SheetTestFiles.h"

#include <QString>

namespace export_test {

// The rows, or "<xlrd failed: ...>" with its output.
inline QString XlrdRows(const QString& file) {
    QByteArray out;
    const int code = sheet_test::RunPython(
        "import sys, xlrd\n"
        "s = xlrd.open_workbook(sys.argv[1], encoding_override='gb18030').sheet_by_index(0)\n"
        "for r in range(s.nrows): print('|'.join(str(v) for v in s.row_values(r)))\n",
        {file}, &out);
    const QString text = QString::fromUtf8(out).trimmed();
    return code == 0 ? text : QStringLiteral("<xlrd failed: ") + text + ">";
}

}  // namespace export_test
