/*
 * Loads CSV text into one buffer with two index tables, moves a cursor over the rows and writes
 * them out again. Open checks and reads the file, then hands the bytes to LoadFromBytes, which
 * decodes them, takes the fields from the parser one by one and stores them through AddCell. Value
 * finds a cell again from the tables, and row access, the cursor's field access and saving all go
 * through it. Building rows by hand fills the same tables, so both ways must keep them in step.
 */
#include "foundation/dataset/KIVOCsvDataSet.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/CsvFieldParser.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>

#include <limits>
#include <new>

namespace {

QString Shown(const QString& source) {
    return source.isEmpty() ? QStringLiteral("CSV 数据") : QStringLiteral("“") + source + QStringLiteral("”");
}

// A byte order mark outranks the requested encoding. Without one, Auto tries UTF-8 and falls back
// to the ANSI text at the first sign of invalid bytes.
QString Decode(const QByteArray& bytes, TCsvEncoding encoding) {
    if (bytes.startsWith("\xEF\xBB\xBF")) return QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
    if (bytes.startsWith("\xFF\xFE")) {
        QStringDecoder d(QStringConverter::Utf16LE);
        return d.decode(QByteArrayView(bytes).sliced(2));
    }
    if (bytes.startsWith("\xFE\xFF")) {
        QStringDecoder d(QStringConverter::Utf16BE);
        return d.decode(QByteArrayView(bytes).sliced(2));
    }
    if (encoding == TCsvEncoding::Utf8) return QString::fromUtf8(bytes);
    if (encoding == TCsvEncoding::Ansi) return AnsiDecode(bytes);
    // Stateless makes a sequence cut off at the end count as an error instead of being held for a
    // further call.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) return text;
    return AnsiDecode(bytes);
}

bool NeedsQuotes(const QString& s, QChar separator, bool backslash) {
    // Must come first, since front and back need at least one character.
    if (s.isEmpty()) return false;
    if (s.front().isSpace() || s.back().isSpace()) return true;
    for (QChar c : s)
        if (c == separator || c == '"' || c == '\r' || c == '\n' || (backslash && c == '\\')) return true;
    return false;
}

QString QuoteField(const QString& s, QChar separator, bool backslash) {
    if (!NeedsQuotes(s, separator, backslash)) return s;
    QString out;
    out.reserve(s.size() + 2);
    out += QChar('"');
    for (QChar c : s) {
        // With backslash on, a"b becomes "a\"b" and a\b becomes "a\\b"; with it off, the quote is
        // doubled to "a""b" and a backslash stays single.
        if (backslash && (c == '\\' || c == '"'))
            out += QChar('\\');
        else if (c == '"')
            out += QChar('"');
        out += c;
    }
    out += QChar('"');
    return out;
}

// The case-insensitive key of a field name: each code point case-folded, as
// QString::compare with Qt::CaseInsensitive compares them.
QString FoldedName(const QString& name) {
    QString key;
    key.reserve(name.size());
    const qsizetype n = name.size();
    for (qsizetype i = 0; i < n; ++i) {
        char32_t c = name.at(i).unicode();
        // Both halves of a surrogate pair are folded as one code point. A lone half is folded by
        // itself and does not take the next character with it.
        if (QChar::isHighSurrogate(c) && i + 1 < n && name.at(i + 1).isLowSurrogate()) {
            c = QChar::surrogateToUcs4(name.at(i), name.at(i + 1));
            ++i;
        }
        const char32_t f = QChar::toCaseFolded(c);
        if (QChar::requiresSurrogates(f)) {
            key += QChar(QChar::highSurrogate(f));
            key += QChar(QChar::lowSurrogate(f));
        } else {
            key += QChar(char16_t(f));
        }
    }
    return key;
}

// The field names of a header line: trimmed, without a type mark (with extended header
// information), "F<n>" for an empty one, and a name met before (case ignored) renamed
// "<name>_2", "<name>_3", ... with the first number not taken yet. Hashed, so that a
// header of a million columns takes no longer than a million rows.
QStringList UniqueFieldNames(const QStringList& header, bool extendedHeaderInfo) {
    // Anchored at the end, so "NAME:$80" becomes "NAME" while a colon further inside stays.
    static const QRegularExpression mark(QStringLiteral(":[$%&@!][0-9]*$"));
    QStringList names;
    names.reserve(header.size());
    QSet<QString> taken;             // folded names given so far
    QHash<QString, int> nextNumber;  // folded name -> the first number worth trying
    taken.reserve(header.size());
    for (qsizetype k = 0; k < header.size(); ++k) {
        QString name = header.at(k).trimmed();
        if (extendedHeaderInfo) name.remove(mark);
        // Numbered by column position, so an empty name in the third column is F3 even when it is
        // the only empty one.
        if (name.isEmpty()) name = QStringLiteral("F%1").arg(k + 1);
        const QString folded = FoldedName(name);
        QString unique = name;
        QString key = folded;
        if (taken.contains(key)) {
            // Names only ever join the taken set, so the numbers tried for this name
            // before stay taken: go on from the last one.
            int& dup = nextNumber[folded];
            if (dup < 2) dup = 2;
            for (;; ++dup) {
                const QString suffix = QStringLiteral("_%1").arg(dup);
                // The suffix has only an underscore and digits, which folding leaves alone, so
                // this equals the folded form of the whole new name.
                key = folded + suffix;
                if (!taken.contains(key)) {
                    unique = name + suffix;
                    ++dup;
                    break;
                }
            }
        }
        taken.insert(key);
        names << unique;
    }
    return names;
}

}  // namespace

void TKIVOCsvDataSet::Open() {
    if (!LoadsFromFile) throw ECsvDataSetError(QStringLiteral("CSV 数据集没有设置为从文件读取"));
    QFile f(FileName);
    const QFileInfo info(FileName);
    if (!info.exists()) throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：文件不存在").arg(Shown(FileName)));
    if (!info.isFile())
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：这不是一个文件").arg(Shown(FileName)));
    // Checked before reading, so that an oversized file is not loaded into memory first.
    // LoadFromBytes repeats the check for bytes that come from a caller.
    if (info.size() > MaxFileBytes)
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：文件过大（%2 字节，最多 %3 字节）")
                                   .arg(Shown(FileName))
                                   .arg(info.size())
                                   .arg(MaxFileBytes));
    if (!f.open(QIODevice::ReadOnly))
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：%2").arg(Shown(FileName), f.errorString()));
    QByteArray bytes;
    try {
        bytes = f.readAll();
    } catch (const std::bad_alloc&) {
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：内存不足").arg(Shown(FileName)));
    }
    // readAll has no failure result of its own: a read that broke off shows up only here.
    if (f.error() != QFileDevice::NoError)
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：%2").arg(Shown(FileName), f.errorString()));
    LoadFromBytes(bytes, FileName);
}

// Drops the contents and the cursor but leaves the public settings, so the same object can be
// opened again.
void TKIVOCsvDataSet::Close() {
    active_ = false;
    fieldNames_.clear();
    text_.clear();
    cellEnd_.clear();
    rowStart_.clear();
    row_ = -1;
    eof_ = true;
}

void TKIVOCsvDataSet::AddCell(const QString& text) {
    // Cell ends are 32-bit offsets, so the buffer may not grow past 4294967295 characters. The
    // check comes before the append, and LoadFromBytes reports the exception as lack of memory.
    if (static_cast<quint64>(text_.size()) + static_cast<quint64>(text.size()) > std::numeric_limits<uint32_t>::max())
        throw std::bad_alloc();
    text_ += text;
    cellEnd_.push_back(static_cast<uint32_t>(text_.size()));
}

void TKIVOCsvDataSet::LoadFromBytes(const QByteArray& bytes, const QString& sourceName) {
    // The old contents go first: after a failed load the dataset is closed, not left with the
    // previous rows.
    Close();
    if (bytes.size() > MaxFileBytes)
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：文件过大").arg(Shown(sourceName)));
    try {
        const QString text = Decode(bytes, Encoding);
        CsvFieldParser parser(text, Separator, EnquoteBackslash);
        QStringList header;
        // Without a header line the first line is stored as a row like the others.
        bool headerDone = !HasHeader;
        int widest = 0;
        int cellsInRow = 0;
        QString field;
        for (;;) {
            const CsvFieldParser::Step step = parser.next(&field);
            if (step == CsvFieldParser::Step::End) break;
            if (step == CsvFieldParser::Step::UnclosedQuote)
                throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：%2")
                                           .arg(Shown(sourceName), CsvUnclosedQuoteText(parser.errorLine())));
            if (step == CsvFieldParser::Step::BlankLine) continue;  // blank lines are skipped
            if (!headerDone) {
                header << field;
            } else {
                // A row starts at the index its first cell is about to get. The rows "a,b" and "c"
                // give the text "abc", the cell ends 1, 2, 3 and the row starts 0, 2.
                if (cellsInRow == 0) rowStart_.push_back(static_cast<uint32_t>(cellEnd_.size()));
                AddCell(field);
            }
            ++cellsInRow;
            if (step == CsvFieldParser::Step::LastField) {
                // The header line does not count towards the widest row, which serves to name the
                // fields when there is no header.
                if (!headerDone)
                    headerDone = true;
                else
                    widest = std::max(widest, cellsInRow);
                cellsInRow = 0;
            }
        }

        if (HasHeader)
            fieldNames_ = UniqueFieldNames(header, ExtendedHeaderInfo);
        else
            for (int k = 0; k < widest; ++k) fieldNames_ << QStringLiteral("F%1").arg(k + 1);
    } catch (const std::bad_alloc&) {
        Close();
        throw ECsvDataSetError(QStringLiteral("无法读取 CSV 文件 %1：内存不足").arg(Shown(sourceName)));
    } catch (...) {
        // Rows stored before the error are dropped, so a file is loaded whole or not at all.
        Close();
        throw;
    }
    active_ = true;
    First();
}

int TKIVOCsvDataSet::FieldIndex(const QString& name) const {
    const QString n = name.trimmed();
    // The first match wins. Loaded names differ from each other, but names given through
    // SetFieldNames are not checked for repeats.
    for (int i = 0; i < fieldNames_.size(); ++i)
        if (fieldNames_.at(i).compare(n, Qt::CaseInsensitive) == 0) return i;
    return -1;
}

QString TKIVOCsvDataSet::Value(int row, int column) const {
    if (row < 0 || row >= RecordCount() || column < 0) return {};
    const size_t first = rowStart_[static_cast<size_t>(row)];
    // A row ends where the next one starts, the last row at the end of all cells.
    const size_t last = row + 1 < RecordCount() ? rowStart_[static_cast<size_t>(row) + 1] : cellEnd_.size();
    const size_t cell = first + static_cast<size_t>(column);
    if (cell >= last) return {};
    // A cell begins where the one before it ends. With the rows "a,b" and "c", row 1 column 0 is
    // cell 2, which runs from 2 to 3 and gives "c"; row 0 column 2 would also be cell 2, but that
    // is past the row's end, so the answer is empty.
    const uint32_t begin = cell == 0 ? 0 : cellEnd_[cell - 1];
    return text_.mid(begin, cellEnd_[cell] - begin);
}

QStringList TKIVOCsvDataSet::Row(int row) const {
    QStringList values;
    for (int c = 0; c < FieldCount(); ++c) values << Value(row, c);
    return values;
}

void TKIVOCsvDataSet::First() {
    // An empty dataset has the row -1 and is at its end at once, so a loop that tests Eof before
    // each row does not run.
    row_ = RecordCount() > 0 ? 0 : -1;
    eof_ = RecordCount() == 0;
}

void TKIVOCsvDataSet::Next() {
    if (row_ + 1 < RecordCount())
        ++row_;
    else
        eof_ = true;
}

// A row outside the range leaves the cursor where it was. A valid one also clears Eof.
bool TKIVOCsvDataSet::MoveTo(int row) {
    if (row < 0 || row >= RecordCount()) return false;
    row_ = row;
    eof_ = false;
    return true;
}

QString TKIVOCsvDataSet::FieldValue(const QString& name) const {
    const int c = FieldIndex(name);
    // An unknown field raises an error, while a short row or a dataset without a current row gives
    // empty text.
    if (c < 0) throw ECsvDataSetError(QStringLiteral("字段 '%1' 不存在").arg(name));
    return Value(row_, c);
}

void TKIVOCsvDataSet::CheckWritable() const {
    if (ReadOnly) throw ECsvDataSetError(QStringLiteral("CSV 数据集是只读的"));
}

void TKIVOCsvDataSet::SetFieldNames(const QStringList& names) {
    CheckWritable();
    // Taken as given, without the trimming and renaming done for a header line. Existing rows
    // stay.
    fieldNames_ = names;
    active_ = true;
}

void TKIVOCsvDataSet::AppendRow(const QStringList& values) {
    CheckWritable();
    // Noted before the cells are added, because the current cell count is the index of the new
    // row's first cell. An empty list makes a row without cells.
    rowStart_.push_back(static_cast<uint32_t>(cellEnd_.size()));
    for (const QString& v : values) AddCell(v);
    active_ = true;
    // The first row added to an empty dataset becomes current; later ones do not move the cursor.
    if (row_ < 0) First();
}

void TKIVOCsvDataSet::ClearRows() {
    CheckWritable();
    text_.clear();
    cellEnd_.clear();
    rowStart_.clear();
    // With no rows left this puts the cursor at -1 and sets Eof. The field names and the active
    // state stay.
    First();
}

QByteArray TKIVOCsvDataSet::ToBytes(TCsvEncoding encoding) const {
    QString out;
    auto writeLine = [&](const QStringList& cells) {
        for (int i = 0; i < cells.size(); ++i) {
            if (i > 0) out += Separator;
            out += QuoteField(cells.at(i), Separator, EnquoteBackslash);
        }
        out += QStringLiteral("\r\n");
    };
    if (HasHeader) writeLine(fieldNames_);
    for (int r = 0; r < RecordCount(); ++r) {
        QStringList cells;
        const size_t last = r + 1 < RecordCount() ? rowStart_[static_cast<size_t>(r) + 1] : cellEnd_.size();
        const int count = static_cast<int>(last - rowStart_[static_cast<size_t>(r)]);
        // Short rows are filled up with empty cells and long ones written whole: with 3 fields, a
        // row of 1 cell gets two more and a row of 5 keeps all 5.
        for (int c = 0; c < std::max(count, FieldCount()); ++c) cells << Value(r, c);
        writeLine(cells);
    }
    if (encoding == TCsvEncoding::Utf8) return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
    // Auto ends up here as well, so only an explicit Utf8 writes UTF-8.
    return AnsiEncode(out);
}

void TKIVOCsvDataSet::SaveToFile(const QString& path, TCsvEncoding encoding) const {
    // Encoded before the file is opened, since opening empties it.
    const QByteArray bytes = ToBytes(encoding);
    QFile f(path);
    // QFile buffers its writes, so an error such as a full disk may show only at the flush.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size() || !f.flush())
        throw ECsvDataSetError(QStringLiteral("无法写入 CSV 文件 %1：%2").arg(Shown(path), f.errorString()));
}

// Set up for reading files: SetFieldNames, AppendRow and ClearRows raise an error until ReadOnly
// is switched off, while loading does not look at it.
std::unique_ptr<TKIVOCsvDataSet> NewCsvDataSet() {
    auto ds = std::make_unique<TKIVOCsvDataSet>();
    ds->EnquoteBackslash = true;
    ds->ExtendedHeaderInfo = true;
    ds->LoadsFromFile = true;
    ds->ReadOnly = true;
    return ds;
}

void FreeCsvDataSet(std::unique_ptr<TKIVOCsvDataSet>& dataSet) { dataSet.reset(); }
