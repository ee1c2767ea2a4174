// Arbitrary bytes as an .xlsx workbook: listing the sheets and reading each of them must
// end with a table or a message, inside the bounds given (cells, part sizes, the text of
// a cell and of the whole table), whatever the zip and XML hold.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target xlsx_fuzz && build-fuzz/fuzz/xlsx_fuzz fuzz/corpus/xlsx -max_total_time=60
// The seeds are tiny workbooks: made by python3-openpyxl (openpyxl_*.xlsx) and written
// by hand with Python's zipfile, parts stored uncompressed so that mutations reach the
// XML (stored_*.xlsx).
#include "foundation/sheets/SheetCellText.h"
#include "foundation/sheets/XlsxReader.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    SheetReadLimits limits;
    limits.maxCells = 4096;
    limits.maxPartBytes = 1 << 20;
    limits.maxSheetBytes = 4 << 20;
    limits.ratioFloorBytes = 64 << 10;
    limits.maxCellChars = 256;
    limits.maxTextBytes = 16 << 10;

    QString error;
    const QStringList sheets = ListXlsxSheets(bytes, &error, limits);
    if (sheets.isEmpty() == error.isEmpty() && !sheets.isEmpty()) std::abort();  // names, or a message
    for (qsizetype i = 0; i < sheets.size() && i < 4; ++i) {
        const SheetReadResult r = ReadXlsxSheetTable(bytes, sheets[i], limits);
        if (r.table.fieldNames.size() > kSheetHeaderColumns) std::abort();
        if (r.table.rows.size() * std::max<qsizetype>(r.table.fieldNames.size(), 1) > limits.maxCells) std::abort();
        qint64 textBytes = 0;
        for (const auto& row : r.table.rows) {
            if (row.size() != r.table.fieldNames.size()) std::abort();
            for (const QVariant& v : row) {
                (void)SheetCellText(v);
                if (v.typeId() != QMetaType::QString) continue;
                const qsizetype chars = v.toString().size();
                if (chars > limits.maxCellChars) std::abort();  // Excel's cell limit, here lowered
                textBytes += 2 * chars;
            }
        }
        for (const QString& name : r.table.fieldNames)
            if (name.size() > limits.maxCellChars) std::abort();
        if (textBytes > limits.maxTextBytes) std::abort();
    }
    (void)ReadXlsxSheetTable(bytes, QStringLiteral("Sheet1"), limits);
    return 0;
}
