/*
 * Builds a whole worksheet stream in memory, one text record per cell between a start and an end
 * record, and then writes it in one go. The table is first cut to the rows and columns that 16-bit
 * numbers can address. Such a cut is not a failure: the file is written, and the message tells the
 * user what was left out.
 */
#include "foundation/sheets/GridBiffWriter.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QSaveFile>

namespace {

constexpr qsizetype kBiffMaxColumns = 65536;

// Low byte first. Higher bits are dropped, so 65536 would come out as 0; callers must keep their
// values within 16 bits.
void PutWord(QByteArray& out, quint32 value) {
    out.append(char(value & 0xFF));
    out.append(char((value >> 8) & 0xFF));
}

void PutLabel(QByteArray& out, quint32 row, quint32 column, const QString& text) {
    const QByteArray bytes = AnsiEncodeCut(text, kBiffMaxTextBytes);
    PutWord(out, 0x0204);
    // The 8 bytes are the four words between this length and the text. A text of 65527 bytes gives
    // 65535, the largest length a word holds.
    PutWord(out, quint32(8 + bytes.size()));
    PutWord(out, row);
    PutWord(out, column);
    PutWord(out, 0);  // format index
    PutWord(out, quint32(bytes.size()));
    out.append(bytes);
}

}  // namespace

QByteArray GridBiffBytes(const GridExportTable& table, QString* message) {
    QStringList notes;
    qsizetype columns = table.titles.size();
    if (columns > kBiffMaxColumns) {
        columns = kBiffMaxColumns;
        notes << QStringLiteral("Excel文件最多%1列, 其余的列没有导出").arg(kBiffMaxColumns);
    }
    qsizetype rows = table.rows.size();
    if (rows > kBiffMaxDataRows) {
        rows = kBiffMaxDataRows;
        notes << QStringLiteral("Excel文件最多%1行数据, 第%2行起的%3行没有导出")
                     .arg(kBiffMaxDataRows)
                     .arg(kBiffMaxDataRows + 1)
                     .arg(table.rows.size() - kBiffMaxDataRows);
    }

    QByteArray out;
    // Only a size estimate: each cell takes 12 bytes ahead of its text, which leaves about 12 for
    // the text itself.
    out.reserve(16 + (rows + 1) * columns * 24);
    out.append("\x09\x08\x08\x00\x00\x00\x10\x00\x00\x00\x00\x00", 12);
    for (qsizetype c = 0; c < columns; ++c) PutLabel(out, 0, quint32(c), table.titles[c]);
    for (qsizetype r = 0; r < rows; ++r) {
        const QStringList& row = table.rows[r];
        // The titles set the width: values beyond them are dropped, and a short row gets empty
        // labels.
        for (qsizetype c = 0; c < columns; ++c)
            PutLabel(out, quint32(r + 1), quint32(c), c < row.size() ? row[c] : QString());
    }
    out.append("\x0A\x00\x00\x00", 4);
    if (message) *message = notes.join(QStringLiteral("\r\n"));
    return out;
}

GridWriteResult WriteGridBiffFile(const GridExportTable& table, const QString& fileName) {
    GridWriteResult result;
    const QByteArray bytes = GridBiffBytes(table, &result.message);
    QSaveFile file(fileName);
    // QSaveFile replaces the target only on commit, so a failed open or a short write leaves an
    // existing file as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        result.message = QStringLiteral("无法写入文件: %1\r\n%2").arg(fileName, file.errorString());
        return result;
    }
    result.written = true;
    return result;
}
