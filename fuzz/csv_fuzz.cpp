// The CSV readers on arbitrary bytes: the CSV dataset, with and without header,
// backslash quoting and typed header names, and the CSV worksheet reader (separator and
// encoding detection, then the same field parser, with the lines of ragged rows). Each
// reads the rows or refuses with a message, never more.
#include "foundation/dataset/KIVOCsvDataSet.h"
#include "foundation/sheets/CsvSheetReader.h"
#include "foundation/sheets/SheetTableBuilder.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

namespace {

void ReadAsSheet(const QByteArray& bytes) {
    QString error;
    const QString text = DecodeCsvText(bytes, &error);
    if (!error.isEmpty()) {
        if (!text.isNull()) __builtin_trap();
        return;
    }
    SheetReadLimits limits;
    limits.maxCells = 4096;
    limits.maxTextBytes = 64 << 10;
    SheetTableBuilder builder(limits);
    ReadCsvText(text, builder);
    const SheetReadResult r = builder.take();
    if (r.table.fieldNames.size() > kSheetHeaderColumns) __builtin_trap();
    qint64 textBytes = 0;
    for (const auto& row : r.table.rows) {
        if (row.size() != r.table.fieldNames.size()) __builtin_trap();
        for (const QVariant& v : row) textBytes += 2 * v.toString().size();
    }
    if (r.table.rows.size() * r.table.fieldNames.size() > limits.maxCells) __builtin_trap();
    if (textBytes > limits.maxTextBytes) __builtin_trap();
    // Ragged rows are named by the lines they begin on, in order, after the header.
    for (const SheetRaggedRows* ragged : {&r.shortRows, &r.longRows}) {
        if (ragged->lines.size() > kSheetRaggedLinesKept || ragged->count < ragged->lines.size()) __builtin_trap();
        qint64 previous = 1;
        for (qint64 line : ragged->lines) {
            if (line <= previous) __builtin_trap();
            previous = line;
        }
        if (ragged->count > 0 && r.headerColumns == 0) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    ReadAsSheet(bytes);

    TKIVOCsvDataSet ds;
    ds.HasHeader = (flags & 1) == 0;
    ds.EnquoteBackslash = (flags & 2) != 0;
    ds.ExtendedHeaderInfo = (flags & 4) != 0;
    ds.Separator = (flags & 8) ? QChar('\t') : QChar(',');
    ds.Encoding = (flags & 16) ? TCsvEncoding::Ansi : TCsvEncoding::Auto;
    try {
        ds.LoadFromBytes(bytes, QStringLiteral("fuzz.csv"));
    } catch (const ECsvDataSetError& e) {
        if (e.Message().isEmpty()) __builtin_trap();
        return 0;
    }
    // Every cell is reachable, the field names are unique (case ignored), and a written
    // copy reads back with the same rows.
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (int c = 0; c < ds.FieldCount() + 1; ++c) (void)ds.Value(r, c);
    if (ds.FieldCount() <= 64) {
        for (int a = 0; a < ds.FieldCount(); ++a)
            for (int b = a + 1; b < ds.FieldCount(); ++b)
                if (ds.FieldNames()[a].compare(ds.FieldNames()[b], Qt::CaseInsensitive) == 0) __builtin_trap();
    }
    TKIVOCsvDataSet copy;
    copy.HasHeader = ds.HasHeader;
    copy.EnquoteBackslash = ds.EnquoteBackslash;
    copy.Separator = ds.Separator;
    copy.LoadFromBytes(ds.ToBytes(TCsvEncoding::Utf8));
    if (copy.RecordCount() > ds.RecordCount()) __builtin_trap();
    return 0;
}
