/*
 * Reads old binary Excel data in two ways, both of which hand rows to a SheetTableBuilder. A
 * workbook is first inspected with an info-only open for size, password and sheet names; only when
 * that passes is it opened fully and the chosen sheet read cell by cell through libfreexl. A bare
 * worksheet stream is walked here record by record, collected by row, and handed over at the end.
 * Failures go to the builder, or to the error string when only names are wanted.
 */
#include "foundation/sheets/XlsReader.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTime>

#include <freexl.h>

#include <cstring>
#include <map>

namespace {

// Codes that mean the same to a user share one text; the default keeps the number, so an unlisted
// code can still be looked up.
QString FreexlMessage(int code) {
    switch (code) {
    case FREEXL_FILE_NOT_FOUND: return QStringLiteral("文件不存在或无法打开");
    case FREEXL_INSUFFICIENT_MEMORY: return QStringLiteral("内存不足, 无法读取.xls文件");
    case FREEXL_INVALID_CFBF_HEADER:
    case FREEXL_CFBF_READ_ERROR:
    case FREEXL_CFBF_SEEK_ERROR:
    case FREEXL_CFBF_INVALID_SIGNATURE:
    case FREEXL_CFBF_INVALID_SECTOR_SIZE:
    case FREEXL_CFBF_EMPTY_FAT_CHAIN:
    case FREEXL_CFBF_ILLEGAL_FAT_ENTRY:
    case FREEXL_INVALID_MINI_STREAM:
    case FREEXL_CFBF_ILLEGAL_MINI_FAT_ENTRY: return QStringLiteral("文件不是有效的.xls工作簿 (文件结构损坏)");
    case FREEXL_BIFF_INVALID_BOF:
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return QStringLiteral("文件中没有Excel工作簿数据");
    case FREEXL_BIFF_INVALID_SST:
    case FREEXL_BIFF_ILLEGAL_SST_INDEX: return QStringLiteral(".xls工作簿的共享字符串表损坏");
    case FREEXL_UNSUPPORTED_CHARSET:
    case FREEXL_INVALID_CHARACTER: return QStringLiteral(".xls工作簿使用了无法识别的字符编码");
    case FREEXL_CRAFTED_FILE: return QStringLiteral(".xls工作簿已损坏");
    default: return QStringLiteral("无法读取.xls工作簿 (错误 %1)").arg(code);
    }
}

// One open freexl handle, closed on every path (also after a failed open).
class FreexlHandle {
public:
    FreexlHandle() = default;
    ~FreexlHandle() {
        if (handle_) freexl_close(handle_);
    }
    // Copying is off because two owners of one handle would both close it.
    FreexlHandle(const FreexlHandle&) = delete;
    FreexlHandle& operator=(const FreexlHandle&) = delete;

    // Call it once per object: a second open would overwrite handle_ and the first handle would
    // stay open. The path is a named local because freexl gets a bare pointer that must stay valid
    // through the call.
    int open(const QString& fileName, bool infoOnly) {
        const QByteArray path = QFile::encodeName(fileName);
        return infoOnly ? freexl_open_info(path.constData(), &handle_) : freexl_open(path.constData(), &handle_);
    }
    const void* get() const { return handle_; }

private:
    const void* handle_ = nullptr;
};

// The names count only while error is empty: the cell limit is tested after they were collected,
// so both can be filled.
struct XlsSheets {
    QStringList names;
    QString error;
};

// Names and checks common to listing and reading: the password flag and the declared
// size of every sheet, before anything is held in memory.
XlsSheets InspectXls(const QString& fileName, const SheetReadLimits& limits) {
    XlsSheets out;
    const QFileInfo info(fileName);
    // A file that does not exist has size 0 here and passes; the open below then reports it.
    if (info.size() > limits.maxFileBytes) {
        out.error = QStringLiteral("文件太大, 无法读取 (%1 字节)").arg(info.size());
        return out;
    }
    FreexlHandle xls;
    const int rc = xls.open(fileName, true);
    if (rc != FREEXL_OK) {
        out.error = FreexlMessage(rc);
        return out;
    }
    unsigned int password = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_PASSWORD, &password) == FREEXL_OK &&
        password == FREEXL_BIFF_OBFUSCATED) {
        out.error = QStringLiteral("文件有密码保护, 请先在Excel中取消密码再导入");
        return out;
    }
    unsigned int count = 0;
    if (freexl_get_info(xls.get(), FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
    qint64 cells = 0;
    // Sheet numbers are passed as unsigned short, so the loop ends at 65535; a larger i would wrap
    // in the cast and return to the first sheets.
    for (unsigned int i = 0; i < count && i <= 0xFFFF; ++i) {
        const char* name = nullptr;
        if (freexl_get_worksheet_name(xls.get(), static_cast<unsigned short>(i), &name) != FREEXL_OK || !name) continue;
        out.names << QString::fromUtf8(name);
        unsigned int rows = 0;
        unsigned short columns = 0;
        // Widened to 64 bits before multiplying: 65536 rows by 256 columns are 16777216 cells for
        // one sheet, and 256 such sheets would already overflow a 32-bit sum.
        if (freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(i)) == FREEXL_OK &&
            freexl_worksheet_dimensions(xls.get(), &rows, &columns) == FREEXL_OK)
            cells += qint64(rows) * columns;
    }
    if (cells > limits.maxXlsWorkbookCells)
        out.error =
            QStringLiteral(".xls工作簿太大: 声明了%1个单元格, 最多可读%2个").arg(cells).arg(limits.maxXlsWorkbookCells);
    return out;
}

// An invalid QVariant stands for an empty cell, which ReadXlsSheet leaves out. Integers become
// double, so whole numbers and fractions reach the builder as one type.
QVariant FreexlValue(const FreeXL_CellValue& v) {
    switch (v.type) {
    case FREEXL_CELL_INT: return double(v.value.int_value);
    case FREEXL_CELL_DOUBLE: return v.value.double_value;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT: {
        const QString text = v.value.text_value ? QString::fromUtf8(v.value.text_value) : QString();
        return text.isEmpty() ? QVariant() : QVariant(text);
    }
    case FREEXL_CELL_DATE: {
        const QDate d = QDate::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("yyyy-MM-dd"));
        return d.isValid() ? QVariant(d) : QVariant();
    }
    // In a text such as "2024-03-05 14:30:00" the first 10 characters are the date and the time
    // starts at index 11. Midnight yields a plain date; other times are labelled UTC, so no local
    // zone or daylight saving change can shift the hour.
    case FREEXL_CELL_DATETIME: {
        const QString t = QString::fromLatin1(v.value.text_value);
        const QDate d = QDate::fromString(t.left(10), QStringLiteral("yyyy-MM-dd"));
        const QTime tm = QTime::fromString(t.mid(11), QStringLiteral("HH:mm:ss"));
        if (!d.isValid() || !tm.isValid()) return {};
        if (tm == QTime(0, 0)) return d;
        return QDateTime(d, tm, Qt::UTC);
    }
    case FREEXL_CELL_TIME: {
        const QTime tm = QTime::fromString(QString::fromLatin1(v.value.text_value), QStringLiteral("HH:mm:ss"));
        return tm.isValid() ? QVariant(tm) : QVariant();
    }
    default: return {};
    }
}

// Built byte by byte, low byte first, so the address need not be aligned; the quint8 casts keep a
// char above 0x7F from being sign-extended. The caller must have checked that two bytes are there,
// or four for DWord.
quint16 Word(const char* p) { return quint16(quint8(p[0]) | (quint8(p[1]) << 8)); }
quint32 DWord(const char* p) { return quint32(Word(p)) | (quint32(Word(p + 2)) << 16); }

// Bit 1 chooses between a signed integer in the upper 30 bits and the top 30 bits of a double
// whose rest is zero; bit 0 divides by 100. For example 49383 is 12345 * 4 + 3, so both bits are
// set: shifted right by 2 it is 12345, and the result is 123.45.
double RkValue(quint32 rk) {
    double value;
    if (rk & 0x02) {
        value = double(qint32(rk) >> 2);
    } else {
        const quint64 bits = quint64(rk & 0xFFFFFFFCu) << 32;
        std::memcpy(&value, &bits, sizeof value);
    }
    return (rk & 0x01) ? value / 100 : value;
}

}  // namespace

QStringList ListXlsSheets(const QString& fileName, QString* error, const SheetReadLimits& limits) {
    XlsSheets sheets = InspectXls(fileName, limits);
    if (error) *error = sheets.error;
    return sheets.error.isEmpty() ? sheets.names : QStringList();
}

void ReadXlsSheet(const QString& fileName, const QString& sheet, SheetTableBuilder& builder,
                  const SheetReadLimits& limits) {
    const XlsSheets sheets = InspectXls(fileName, limits);
    if (!sheets.error.isEmpty()) return builder.fail(sheets.error);
    qsizetype index = -1;
    for (qsizetype i = 0; i < sheets.names.size(); ++i) {
        // When names differ only in case, the first one wins.
        if (sheets.names[i].compare(sheet, Qt::CaseInsensitive) == 0) {
            index = i;
            break;
        }
    }
    if (index < 0) return builder.fail(QStringLiteral("工作簿中没有名为 %1 的工作表").arg(sheet));

    // The info-only handle was closed when InspectXls returned. This open loads the cells, which
    // is why the limits are tested before it.
    FreexlHandle xls;
    const int rc = xls.open(fileName, false);
    if (rc != FREEXL_OK) return builder.fail(FreexlMessage(rc));
    unsigned int rows = 0;
    unsigned short columns = 0;
    if (freexl_select_active_worksheet(xls.get(), static_cast<unsigned short>(index)) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.get(), &rows, &columns) != FREEXL_OK)
        return builder.fail(QStringLiteral("无法读取工作表 %1").arg(sheet));
    const unsigned short used = std::min<unsigned short>(columns, kSheetHeaderColumns);
    QList<QVariant> cells;
    for (unsigned int r = 0; r < rows && !builder.done(); ++r) {
        cells.clear();
        for (unsigned short c = 0; c < used; ++c) {
            FreeXL_CellValue value;
            if (freexl_get_cell_value(xls.get(), r, c, &value) != FREEXL_OK) continue;
            QVariant v = FreexlValue(value);
            if (!v.isValid()) continue;
            // The list reaches only to the last filled column; columns skipped on the way stay
            // invalid, that is, empty.
            if (cells.size() <= c) cells.resize(c + 1);
            cells[c] = std::move(v);
        }
        // Rows without a value are not passed on; the builder sees them as a gap in the row
        // numbers, which count from 1 while freexl counts from 0.
        if (!cells.isEmpty() && !builder.addRow(qint64(r) + 1, cells)) break;
    }
}

// Eight bytes make sure that ReadBareBiffSheet can read the version word at offset 4. The range
// for the length field rejects data that only happens to begin with one of the type values.
bool IsBareBiffStream(const QByteArray& bytes) {
    if (bytes.size() < 8) return false;
    const quint16 type = Word(bytes.constData());
    const quint16 length = Word(bytes.constData() + 2);
    return (type == 0x0809 || type == 0x0409 || type == 0x0209 || type == 0x0009) && length >= 4 && length <= 32;
}

void ReadBareBiffSheet(const QByteArray& bytes, SheetTableBuilder& builder, const SheetReadLimits& limits) {
    if (!IsBareBiffStream(bytes)) return builder.fail(QStringLiteral("文件不是Excel工作表"));
    const char* data = bytes.constData();
    const qsizetype size = bytes.size();
    const bool unicode = Word(data + 4) == 0x0600;  // BIFF8 labels carry an option byte
    // Ordered by row because records may come in any order while addRow needs growing numbers. A
    // later record for the same cell replaces the earlier one.
    std::map<quint16, QList<QVariant>> rows;
    qint64 cells = 0;
    qsizetype pos = 0;
    bool ended = false;
    // A record is a 4-byte head (type, length) and then length bytes of body. One that would run
    // past the end stops the walk with ended still false, which leads to the error at the bottom.
    while (pos + 4 <= size) {
        const quint16 type = Word(data + pos);
        const quint16 length = Word(data + pos + 2);
        const char* body = data + pos + 4;
        if (pos + 4 + length > size) break;
        pos += 4 + length;
        if (type == 0x000A) {
            ended = true;
            break;
        }
        if (length < 6 || (type != 0x0204 && type != 0x0203 && type != 0x027E)) continue;
        const quint16 row = Word(body);
        const quint16 column = Word(body + 2);
        QVariant value;
        if (type == 0x0204 && length >= 8) {
            const quint16 n = Word(body + 6);
            if (unicode && length >= 9) {
                const bool wide = quint8(body[8]) & 0x01;
                const qsizetype bytesNeeded = wide ? qsizetype(n) * 2 : n;
                // A text that claims more characters than its record holds is skipped: 3 wide
                // characters need 9 + 6 = 15 bytes.
                if (9 + bytesNeeded > length) continue;
                if (wide) {
                    QString text(n, Qt::Uninitialized);
                    for (quint16 i = 0; i < n; ++i) text[i] = QChar(Word(body + 9 + 2 * i));
                    value = text;
                } else {
                    value = QString::fromLatin1(body + 9, n);
                }
            } else {
                if (8 + n > length) continue;
                value = AnsiDecode(body + 8, n);
            }
            if (value.toString().isEmpty()) continue;
        } else if (type == 0x0203 && length >= 14) {
            double number;
            // Copied with memcpy because body + 6 need not be aligned for a double.
            std::memcpy(&number, body + 6, sizeof number);
            value = number;
        } else if (type == 0x027E && length >= 10) {
            value = RkValue(DWord(body + 6));
        } else {
            continue;
        }
        // Tested before counting, so cells in columns that are not kept do not use up the cell
        // limit.
        if (column >= kSheetHeaderColumns) continue;
        if (++cells > limits.maxCells)
            return builder.fail(QStringLiteral("工作表太大: 超过%1个单元格").arg(limits.maxCells));
        QList<QVariant>& cellsOfRow = rows[row];
        if (cellsOfRow.size() <= column) cellsOfRow.resize(column + 1);
        cellsOfRow[column] = std::move(value);
    }
    // The rows go out before a missing end is reported, so a cut-off stream still yields what was
    // readable. When the builder wants no more rows, the missing end no longer matters.
    for (const auto& [row, cellsOfRow] : rows) {
        if (!builder.addRow(qint64(row) + 1, cellsOfRow)) return;
    }
    if (!ended) builder.fail(QStringLiteral("工作表数据不完整, 文件可能已损坏"));
}
