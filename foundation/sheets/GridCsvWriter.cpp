/*
 * Renders the table as one tab-separated text, encodes it, and saves it through a QSaveFile, so an
 * existing file is replaced only once all bytes are written. The number of titles sets the number
 * of fields on each line, whatever the length of the row.
 */
#include "foundation/sheets/GridCsvWriter.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QSaveFile>

QByteArray GridCsvBytes(const GridExportTable& table) {
    // Built as text and encoded once: one iconv call instead of one per field.
    QString text;
    text += table.titles.join('\t');
    text += QStringLiteral("\r\n");
    const qsizetype columns = table.titles.size();
    for (const QStringList& row : table.rows) {
        for (qsizetype c = 0; c < columns; ++c) {
            // Only the quoted value is skipped for a blob; its tab is still written, so later
            // columns keep their place.
            if (table.kindOf(c) != GridColumnKind::Blob) {
                QString field = c < row.size() ? row[c] : QString();
                // Doubling keeps an inner quote from ending the field: 5" wide is written as "5""
                // wide".
                field.replace('"', QStringLiteral("\"\""));
                text += '"';
                text += field;
                text += '"';
            }
            text += '\t';
        }
        text += QStringLiteral("\r\n");
    }
    return AnsiEncode(text);
}

GridWriteResult WriteGridCsvFile(const GridExportTable& table, const QString& fileName) {
    GridWriteResult result;
    const QByteArray bytes = GridCsvBytes(table);
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        result.message = QStringLiteral("无法写入文件: %1\r\n%2").arg(fileName, file.errorString());
        return result;
    }
    result.written = true;
    return result;
}
