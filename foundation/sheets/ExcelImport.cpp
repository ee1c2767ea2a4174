/*
 * Turns one worksheet into rows of text. The sheet name is normalised first, ReadSheetTable then
 * delivers typed values, and each value becomes a text reduced to what the ANSI code page can
 * hold. A reading error does not discard anything: the rows read so far and the message are
 * returned together.
 */
#include "foundation/sheets/ExcelImport.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/sheets/SheetCellText.h"
#include "foundation/sheets/SheetReader.h"

#include <QFileInfo>

QString ImportSheetName(const QString& fileName, const QString& sheet) {
    const QFileInfo info(fileName);
    if (info.suffix().toUpper() == QLatin1String("CSV")) return info.completeBaseName();
    QString name = sheet;
    // The quotes must go before the "$": "'Sheet1$'" becomes "Sheet1$" and then "Sheet1". In the
    // other order the closing quote would hide the "$".
    if (name.size() >= 2 && name.startsWith('\'') && name.endsWith('\'')) name = name.mid(1, name.size() - 2);
    if (name.endsWith('$')) name.chop(1);
    return name;
}

QString SheetImportText(const QVariant& cell) {
    const QString text = SheetCellText(cell);
    const QString back = AnsiDecode(AnsiEncode(text));
    if (back == text) return text;
    // Each character the code page cannot hold came back as one "?" in its place.
    if (back.size() == text.size()) {
        QString out;
        out.reserve(back.size());
        for (qsizetype i = 0; i < back.size(); ++i)
            if (back.at(i) != '?' || text.at(i) == '?') out += back.at(i);
        return out;
    }
    // With different lengths the positions no longer match. If the source had no "?", every one
    // came from the round trip and can go; otherwise they cannot be told apart and all stay.
    if (!text.contains('?')) return QString(back).remove('?');
    return back;
}

SheetImport ImportExcelSheetTable(const QString& fileName, const QString& sheet, const SheetReadLimits& limits) {
    const QString name = ImportSheetName(fileName, sheet);
    SheetReadResult read = ReadSheetTable(fileName, name, limits);
    SheetImport out;
    out.fieldNames = std::move(read.table.fieldNames);
    out.rows.reserve(read.table.rows.size());
    for (QList<QVariant>& row : read.table.rows) {
        QStringList texts;
        texts.reserve(row.size());
        for (const QVariant& cell : std::as_const(row)) texts << SheetImportText(cell);
        out.rows << std::move(texts);
        row = {};  // the values go as their texts come: the table is not held twice
    }
    if (!read.error.isEmpty())
        out.error = read.error + QStringLiteral("\r\n文件:") + fileName + QStringLiteral("\r\n工作区:") + name;
    return out;
}
