#include "foundation/sheets/CsvSheetReader.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/CsvFieldParser.h"

#include <QStringDecoder>

namespace {

QString Decode(QStringDecoder::Encoding encoding, QByteArrayView bytes, bool* ok) {
    QStringDecoder decoder(encoding, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    *ok = !decoder.hasError();
    return text;
}

// The separator the first line uses most outside quotes; comma when it uses none.
QChar Separator(const QString& text) {
    int tabs = 0, commas = 0, semicolons = 0;
    bool quoted = false;
    for (QChar c : text) {
        if (c == '"')
            quoted = !quoted;
        else if (quoted)
            continue;
        else if (c == '\n' || c == '\r')
            break;
        else if (c == '\t')
            ++tabs;
        else if (c == ',')
            ++commas;
        else if (c == ';')
            ++semicolons;
    }
    if (tabs > 0 && tabs >= commas && tabs >= semicolons) return '\t';
    if (semicolons > commas) return ';';
    return ',';
}

// Blank as SheetTrim sees it: nothing above the space.
bool IsBlank(QStringView text) {
    for (QChar c : text)
        if (c > QChar(' ')) return false;
    return true;
}

}  // namespace

QString DecodeCsvText(const QByteArray& bytes, QString* error) {
    auto fail = [&](const QString& message) {
        if (error) *error = message;
        return QString();
    };
    if (error) error->clear();
    if (bytes.isEmpty()) return QString(QLatin1String(""));
    bool ok = false;
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QString text = Decode(QStringDecoder::Utf8, QByteArrayView(bytes).sliced(3), &ok);
        return ok ? text : fail(QStringLiteral("文件标明为UTF-8编码, 但其中有无效的字节"));
    }
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        const auto encoding = bytes.startsWith("\xFF\xFE") ? QStringDecoder::Utf16LE : QStringDecoder::Utf16BE;
        QString text = Decode(encoding, QByteArrayView(bytes).sliced(2), &ok);
        return ok ? text : fail(QStringLiteral("文件标明为UTF-16编码, 但其中有无效的字节"));
    }
    if (bytes.contains('\0')) return fail(QStringLiteral("文件不是文本文件, 无法按CSV读取"));
    QString text = Decode(QStringDecoder::Utf8, bytes, &ok);
    if (ok) return text;
    text = AnsiDecode(bytes);
    if (text.contains(QChar(0xFFFD)))
        return fail(QStringLiteral("无法识别文件的字符编码 (不是UTF-8或GB18030/GBK文本)"));
    return text;
}

void ReadCsvText(const QString& text, SheetTableBuilder& builder) {
    CsvFieldParser parser(text, Separator(text));
    QList<QVariant> cells;
    QString field;
    qint64 row = 1;
    qint64 line = 1;         // where the parser stands
    qint64 recordLine = 1;   // where the current record began
    int headerColumns = -1;  // known after the first record
    int values = 0;          // of the current record
    int lastValue = 0;       // the column (from 1) of its last non-blank value
    // Once the builder has stopped at its run of empty rows, the rest is only looked
    // through: data there would otherwise be left out without a word.
    bool stopped = false;
    for (;;) {
        if (!stopped && builder.done()) {
            if (builder.failed()) return;
            stopped = true;
        }
        const CsvFieldParser::Step step = parser.next(&field);
        switch (step) {
        case CsvFieldParser::Step::End: return;
        case CsvFieldParser::Step::UnclosedQuote:
            if (stopped)
                builder.noteUnreadData(parser.errorLine());
            else
                builder.fail(QStringLiteral("无法读取CSV文件: ") + CsvUnclosedQuoteText(parser.errorLine()));
            return;
        case CsvFieldParser::Step::BlankLine:
            if (headerColumns < 0) builder.setHeaderColumns(headerColumns = 0);
            if (!stopped) builder.addRow(row++, {});
            recordLine = ++line;
            break;
        case CsvFieldParser::Step::Field:
        case CsvFieldParser::Step::LastField:
            // Quoted fields may hold line breaks; they count as the parser counts them.
            for (qsizetype i = 0; i < field.size(); ++i)
                if (field[i] == '\n' || (field[i] == '\r' && !(i + 1 < field.size() && field[i + 1] == '\n'))) ++line;
            ++values;
            if (!IsBlank(field)) {
                if (stopped) {
                    builder.noteUnreadData(recordLine);
                    return;
                }
                lastValue = values;
            }
            // Only the columns a sheet's fields can come from are kept.
            if (!stopped && cells.size() < kSheetHeaderColumns)
                cells << (field.isEmpty() ? QVariant() : QVariant(field));
            if (step == CsvFieldParser::Step::LastField) {
                // Trailing empty values (an exporter's closing separator) are no extra
                // columns; rows without data are no short rows.
                if (headerColumns < 0)
                    builder.setHeaderColumns(headerColumns = lastValue);
                else if (lastValue > 0 && headerColumns > 0) {
                    if (lastValue > headerColumns)
                        builder.noteLongRow(recordLine);
                    else if (values < headerColumns)
                        builder.noteShortRow(recordLine);
                }
                if (!stopped) builder.addRow(row++, cells);
                cells.clear();
                values = lastValue = 0;
                recordLine = ++line;
            }
            break;
        }
    }
}
