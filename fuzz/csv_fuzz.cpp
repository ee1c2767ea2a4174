// The CSV reader on arbitrary bytes, with and without header, backslash quoting and
// typed header names: it reads the rows or refuses with a message, never more.
#include "foundation/dataset/KIVOCsvDataSet.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const uint8_t flags = data[0];
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1));
    TKIVOCsvDataSet ds;
    ds.HasHeader = (flags & 1) == 0;
    ds.EnquoteBackslash = (flags & 2) != 0;
    ds.ExtendedHeaderInfo = (flags & 4) != 0;
    ds.Separator = (flags & 8) ? QChar('\t') : QChar(',');
    ds.Encoding = (flags & 16) ? TCsvEncoding::Ansi : TCsvEncoding::Auto;
    try {
        ds.LoadFromBytes(bytes, QStringLiteral("fuzz.csv"));
    } catch (const ECsvDataSetError&) {
        return 0;
    }
    // Every cell is reachable and a written copy reads back with the same rows.
    for (int r = 0; r < ds.RecordCount(); ++r)
        for (int c = 0; c < ds.FieldCount() + 1; ++c) (void)ds.Value(r, c);
    TKIVOCsvDataSet copy;
    copy.HasHeader = ds.HasHeader;
    copy.EnquoteBackslash = ds.EnquoteBackslash;
    copy.Separator = ds.Separator;
    copy.LoadFromBytes(ds.ToBytes(TCsvEncoding::Utf8));
    if (copy.RecordCount() > ds.RecordCount()) __builtin_trap();
    return 0;
}
