/*
 * Finds out what sort of file it is given and passes it to the matching reader. Listing and
 * reading both start with Sniff, which either names the kind or leaves an error, and an error ends
 * the work before any reader is called. When reading, one SheetTableBuilder collects rows and
 * failures alike, so every path ends in its take(). Listing returns driver-style names such as
 * "Sheet1$", whereas reading expects the plain name.
 */
#include "foundation/sheets/SheetReader.h"

#include "foundation/sheets/CsvSheetReader.h"
#include "foundation/sheets/SheetTableBuilder.h"
#include "foundation/sheets/XlsReader.h"
#include "foundation/sheets/XlsxReader.h"

#include <QFile>
#include <QFileInfo>

namespace {

enum class SheetFileKind { Missing, Unreadable, Csv, Xlsx, Xls, EncryptedPackage, BareBiff, Unknown };

const QByteArray kOleSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

// An encrypted .xlsx is an OLE container holding the stream "EncryptedPackage".
bool HoldsEncryptedPackage(QFile& file) {
    // The stream name as UTF-16 little-endian, two bytes for each of its 16 characters. The
    // explicit length is needed because the text would otherwise end at its first zero byte.
    const QByteArray name = QByteArray("E\0n\0c\0r\0y\0p\0t\0e\0d\0P\0a\0c\0k\0a\0g\0e\0", 32);
    file.seek(0);
    // The directory usually sits near the start; a look at the first megabyte suffices.
    return file.read(1024 * 1024).contains(name);
}

struct Sniffed {
    SheetFileKind kind = SheetFileKind::Unknown;
    QString error;
};

// The checks run from cheap to specific: existence, then opening, then the CSV suffix, and only
// then the first bytes. The kind alone is not enough for callers: an unrecognised or encrypted
// file is reported through error, so they must test that first.
Sniffed Sniff(const QString& fileName) {
    Sniffed out;
    const QFileInfo info(fileName);
    if (!info.exists()) {
        out.kind = SheetFileKind::Missing;
        out.error = QStringLiteral("文件不存在: %1").arg(fileName);
        return out;
    }
    QFile file(fileName);
    if (info.isDir() || !file.open(QIODevice::ReadOnly)) {
        out.kind = SheetFileKind::Unreadable;
        out.error = QStringLiteral("无法读取文件: %1").arg(fileName);
        if (!info.isDir()) out.error += QStringLiteral("\r\n") + file.errorString();
        return out;
    }
    // CSV has no signature to look for, so the suffix decides, and it does so before the content
    // is examined. A workbook renamed to ".csv" is therefore read as text.
    if (info.suffix().compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0) {
        out.kind = SheetFileKind::Csv;
        return out;
    }
    const QByteArray head = file.read(8);
    if (head == kOleSignature) {
        out.kind = HoldsEncryptedPackage(file) ? SheetFileKind::EncryptedPackage : SheetFileKind::Xls;
    } else if (head.startsWith("PK\x03\x04")) {
        out.kind = SheetFileKind::Xlsx;
    } else if (IsBareBiffStream(head)) {
        out.kind = SheetFileKind::BareBiff;
    } else {
        out.error = QStringLiteral("文件不是Excel工作簿, 也不是CSV文件: %1").arg(fileName);
    }
    if (out.kind == SheetFileKind::EncryptedPackage)
        out.error = QStringLiteral("文件有密码保护, 请先在Excel中取消密码再导入");
    return out;
}

// Loads a file into memory, with *bytes valid only when the result is true. Both out pointers must
// be set, as they are written without a check.
bool ReadWhole(const QString& fileName, const SheetReadLimits& limits, QByteArray* bytes, QString* error) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("无法读取文件: %1\r\n%2").arg(fileName, file.errorString());
        return false;
    }
    // Tested before reading, so an oversized file never gets allocated. A file of exactly
    // maxFileBytes still passes.
    if (file.size() > limits.maxFileBytes) {
        *error = QStringLiteral("文件太大, 无法读取 (%1 字节)").arg(file.size());
        return false;
    }
    *bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        *error = QStringLiteral("无法读取文件: %1\r\n%2").arg(fileName, file.errorString());
        return false;
    }
    return true;
}

// Tells whether a name can stand without quotes. Letters are Unicode letters, so "库存" is plain,
// while "库存 表", "2024" and an empty name are not.
bool IsPlainName(const QString& name) {
    if (name.isEmpty() || name.at(0).isDigit()) return false;
    for (QChar c : name)
        if (!c.isLetterOrNumber() && c != '_') return false;
    return true;
}

}  // namespace

// The "$" goes inside the quotes: "库存 表" gives "'库存 表$'". The test uses the name without "$",
// since that character would make every name need quotes.
QString DriverSheetName(const QString& sheetName) {
    const QString name = sheetName + '$';
    return IsPlainName(sheetName) ? name : '\'' + name + '\'';
}

QStringList ListSheetNames(const QString& fileName, QString* error) {
    const Sniffed sniffed = Sniff(fileName);
    QString message = sniffed.error;
    QStringList plain;
    if (message.isEmpty()) {
        switch (sniffed.kind) {
        case SheetFileKind::Csv: {
            if (error) error->clear();
            // Returned directly, since a CSV name gets neither "$" nor quotes. Every dot is
            // replaced: "a.b.csv" becomes "a#b#csv".
            return {QFileInfo(fileName).fileName().replace('.', '#')};
        }
        case SheetFileKind::Xlsx: plain = ListXlsxSheets(std::make_unique<QFile>(fileName), &message); break;
        case SheetFileKind::Xls: plain = ListXlsSheets(fileName, &message); break;
        // A bare stream is listed under a name made from the file: "stock.xls" gives "stock", and
        // "stock$" after the step below.
        case SheetFileKind::BareBiff: plain << QFileInfo(fileName).completeBaseName(); break;
        default: break;
        }
    }
    if (error) *error = message;
    // Any message empties the result, so callers never get a partial list along with an error.
    if (!message.isEmpty()) return {};
    QStringList names;
    for (const QString& name : std::as_const(plain)) names << DriverSheetName(name);
    return names;
}

SheetReadResult ReadSheetTable(const QString& fileName, const QString& sheet, const SheetReadLimits& limits) {
    SheetTableBuilder builder(limits);
    const Sniffed sniffed = Sniff(fileName);
    // A failed check still goes through the builder, so the caller gets an empty table with the
    // message in the usual form.
    if (!sniffed.error.isEmpty()) {
        builder.fail(sniffed.error);
        return builder.take();
    }
    QByteArray bytes;
    QString error;
    switch (sniffed.kind) {
    case SheetFileKind::Csv: {
        if (!ReadWhole(fileName, limits, &bytes, &error)) {
            builder.fail(error);
            break;
        }
        const QString text = DecodeCsvText(bytes, &error);
        // The raw bytes are released before parsing, so they are not held next to the growing
        // table.
        bytes.clear();
        if (!error.isEmpty())
            builder.fail(error);
        else
            ReadCsvText(text, builder);
        break;
    }
    case SheetFileKind::Xlsx: ReadXlsxSheet(std::make_unique<QFile>(fileName), sheet, builder, limits); break;
    case SheetFileKind::Xls: ReadXlsSheet(fileName, sheet, builder, limits); break;
    case SheetFileKind::BareBiff: {
        // The file name stands in for the sheet name here and must match the name that listing
        // gives, apart from case. Any other name fails as a missing sheet.
        if (sheet.compare(QFileInfo(fileName).completeBaseName(), Qt::CaseInsensitive) != 0) {
            builder.fail(QStringLiteral("工作簿中没有名为 %1 的工作表").arg(sheet));
            break;
        }
        if (!ReadWhole(fileName, limits, &bytes, &error))
            builder.fail(error);
        else
            ReadBareBiffSheet(bytes, builder, limits);
        break;
    }
    default: builder.fail(QStringLiteral("无法读取文件: %1").arg(fileName)); break;
    }
    // Reached after failures as well, so rows gathered before an error are returned with it.
    return builder.take();
}
