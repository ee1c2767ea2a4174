/*
 * Reads a worksheet out of a zipped XML workbook without holding the sheet's whole XML in memory.
 * Opening follows the relationships from the package to the workbook part, and from there to the
 * sheets, the shared strings and the styles. To read one sheet, the shared strings are streamed
 * into a list and the styles turned into date kinds first, because cells refer to both by index;
 * then the sheet part is streamed and finished rows go to the SheetTableBuilder. Both stream
 * parsers take chunks of any size, and a finish step tells a complete document from a cut-off one.
 */
#include "foundation/sheets/XlsxReader.h"

#include "foundation/sheets/SheetDates.h"
#include "foundation/sheets/ZipPackage.h"

#include <QBuffer>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>

namespace {

// Parts that are read whole besides the shared strings: workbook, relationships, styles.
constexpr qint64 kMaxSmallPartBytes = 16ll * 1024 * 1024;

QString XmlError(const QString& part, const QXmlStreamReader& xml) {
    return QStringLiteral("工作簿的部件 %1 不是有效的XML: %2 (第%3行)")
        .arg(part, xml.errorString())
        .arg(xml.lineNumber());
}

// "xl/workbook.xml" gives "xl/", with the slash. A part at the top gives an empty string, since
// lastIndexOf returns -1 and left(0) is empty.
QString FolderOfPart(const QString& part) { return part.left(part.lastIndexOf('/') + 1); }

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels", the place where the package format keeps
// the relationships of a part.
QString RelsOfPart(const QString& part) {
    return FolderOfPart(part) + QStringLiteral("_rels/") + part.mid(part.lastIndexOf('/') + 1) +
           QStringLiteral(".rels");
}

// A relationship target as a part name: relative to the source part's folder unless it
// starts with "/", with "." and ".." resolved.
QString ResolvePart(const QString& folder, const QString& target) {
    // With the folder "xl/", the target "../custom/./a.xml" becomes "custom/a.xml" and
    // "/xl/styles.xml" becomes "xl/styles.xml".
    const QString path = target.startsWith('/') ? target.mid(1) : folder + target;
    QStringList parts;
    for (const QString& segment : path.split('/', Qt::SkipEmptyParts)) {
        if (segment == QLatin1String(".")) continue;
        if (segment == QLatin1String("..")) {
            // A ".." at the top of the package is ignored, as there is no folder left to remove.
            if (!parts.isEmpty()) parts.removeLast();
            continue;
        }
        parts << segment;
    }
    return parts.join('/');
}

// "_x000D_" and the like: characters the workbook could not hold as XML text.
QString DecodeEscapes(const QString& text) {
    if (!text.contains(QLatin1String("_x"))) return text;
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The pattern is 7 characters long: "_x", four hex digits, "_". After a match i moves by 6
        // and the loop adds 1, so a decoded character is not looked at again: "_x005F_x000D_"
        // gives "_" and then the plain characters "x000D_", which together are the literal text
        // "_x000D_".
        if (text.at(i) == '_' && i + 6 < text.size() && text.at(i + 1) == 'x' && text.at(i + 6) == '_') {
            bool ok = false;
            const uint code = QStringView(text).mid(i + 2, 4).toUInt(&ok, 16);
            if (ok) {
                out += QChar(char16_t(code));
                i += 6;
                continue;
            }
        }
        out += text.at(i);
    }
    return out;
}

// The type is a whole URI, of which only the ending is compared; the part is a resolved name that
// can be looked up in the package.
struct Relationship {
    QString type;
    QString part;
};

// Fills rels by Id; of a repeated Id the last one stays. The folder is that of the part the
// relationships belong to, not of the .rels part, since targets are relative to the former. After
// a false return rels may hold the entries met before the error.
bool ParseRels(const QByteArray& bytes, const QString& relsPart, const QString& folder,
               QHash<QString, Relationship>* rels, QString* error) {
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() != QLatin1String("Relationship")) continue;
        const QXmlStreamAttributes a = xml.attributes();
        // An external target lies outside the package and must not be resolved to a part name.
        if (a.value(QLatin1String("TargetMode")).compare(QLatin1String("External"), Qt::CaseInsensitive) == 0) continue;
        rels->insert(a.value(QLatin1String("Id")).toString(),
                     {a.value(QLatin1String("Type")).toString(),
                      ResolvePart(folder, a.value(QLatin1String("Target")).toString())});
    }
    if (xml.hasError()) {
        *error = XmlError(relsPart, xml);
        return false;
    }
    return true;
}

struct SheetEntry {
    QString name;
    QString part;
};

// Holds what open learns about a workbook: where its parts are and which date system it uses. Call
// open once on a new object, since it appends to sheets_. zip() and readSmallPart need a
// successful open before them, because they use zip_ without a test.
class XlsxWorkbook {
public:
    bool open(std::unique_ptr<QIODevice> device, const SheetReadLimits& limits, QString* error);

    ZipPackage& zip() { return *zip_; }
    const QList<SheetEntry>& sheets() const { return sheets_; }
    bool date1904() const { return date1904_; }
    const QString& sharedStringsPart() const { return sharedStringsPart_; }
    const QString& stylesPart() const { return stylesPart_; }

    bool readSmallPart(const QString& part, QByteArray* out, QString* error) {
        return zip_->readPart(part, kMaxSmallPartBytes, limits_, out, error);
    }

private:
    std::unique_ptr<ZipPackage> zip_;
    SheetReadLimits limits_;
    QList<SheetEntry> sheets_;
    bool date1904_ = false;
    QString sharedStringsPart_;
    QString stylesPart_;
};

bool XlsxWorkbook::open(std::unique_ptr<QIODevice> device, const SheetReadLimits& limits, QString* error) {
    limits_ = limits;
    zip_ = ZipPackage::open(std::move(device), error);
    if (!zip_) return false;

    // The package relationships name the workbook part; xl/workbook.xml when they are missing.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    const QString packageRels = QStringLiteral("_rels/.rels");
    if (zip_->contains(packageRels)) {
        QByteArray bytes;
        QHash<QString, Relationship> rels;
        if (!readSmallPart(packageRels, &bytes, error) || !ParseRels(bytes, packageRels, QString(), &rels, error))
            return false;
        for (const Relationship& rel : std::as_const(rels)) {
            // Only the ending is compared because the beginning of the URI differs between
            // transitional and strict workbooks.
            if (rel.type.endsWith(QLatin1String("/officeDocument"))) {
                workbookPart = rel.part;
                break;
            }
        }
    }
    if (!zip_->contains(workbookPart)) {
        *error = QStringLiteral("文件不是Excel工作簿 (压缩包中没有工作簿部件)");
        return false;
    }

    // Without a relationships part this stays empty, no sheet can be matched to a part, and the
    // workbook opens with an empty sheet list.
    QHash<QString, Relationship> rels;
    const QString workbookRels = RelsOfPart(workbookPart);
    if (zip_->contains(workbookRels)) {
        QByteArray bytes;
        if (!readSmallPart(workbookRels, &bytes, error) ||
            !ParseRels(bytes, workbookRels, FolderOfPart(workbookPart), &rels, error))
            return false;
    }
    for (const Relationship& rel : std::as_const(rels)) {
        if (rel.type.endsWith(QLatin1String("/sharedStrings")))
            sharedStringsPart_ = rel.part;
        else if (rel.type.endsWith(QLatin1String("/styles")))
            stylesPart_ = rel.part;
    }

    QByteArray bytes;
    if (!readSmallPart(workbookPart, &bytes, error)) return false;
    QXmlStreamReader xml(bytes);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("workbookPr")) {
            // This flag goes along to SheetSerialToDate, which needs the date system to turn a
            // serial number into a day. A missing attribute means false.
            const QStringView v = a.value(QLatin1String("date1904"));
            date1904_ = v == QLatin1String("1") || v.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
        } else if (name == QLatin1String("sheet")) {
            QString id;
            for (const QXmlStreamAttribute& attribute : a) {
                // The relationship id is the one in a namespace, usually written r:id. The prefix
                // is the writer's choice, so the test is for a namespace and not for a prefix.
                if (attribute.name() == QLatin1String("id") && !attribute.namespaceUri().isEmpty())
                    id = attribute.value().toString();
            }
            const auto rel = rels.constFind(id);
            // Chart sheets and the like have other relationship types and hold no rows of cells;
            // they are left out, as are entries whose id leads nowhere.
            if (rel == rels.constEnd() || !rel->type.endsWith(QLatin1String("/worksheet"))) continue;
            sheets_ << SheetEntry{a.value(QLatin1String("name")).toString(), rel->part};
        }
    }
    // The loop also ends on an error, because atEnd is true then, so a broken document is told
    // from a finished one only here.
    if (xml.hasError()) {
        *error = XmlError(workbookPart, xml);
        return false;
    }
    return true;
}

// QXmlStreamReader hands a text (or a tag, a comment...) over only once it has met its
// end, and holds it meanwhile. Over what it has been fed since it last handed anything
// over, this many bytes are refused, so that one endless text cannot fill the memory.
// Excel's longest cell text, written with character references, stays far below.
constexpr qint64 kMaxPendingXmlBytes = 16ll * 1024 * 1024;

// A cell text as the XML holds it may be this many times the characters it stands
// for: "_x000D_" is one character.
constexpr qint64 kEscapedCharsPerChar = 7;

class PendingXml {
public:
    // After a chunk of size bytes was parsed; tokens says whether any came out of it.
    // False when too much is held.
    bool fed(qsizetype size, bool tokens) {
        // When tokens came out, the whole chunk still counts as held, since its tail may belong to
        // an unfinished text. With chunks of 64 KB and no token, the 256th brings the sum to
        // exactly 16 MB and passes; the 257th is refused.
        pending_ = tokens ? qint64(size) : pending_ + qint64(size);
        return pending_ <= kMaxPendingXmlBytes;
    }

private:
    qint64 pending_ = 0;
};

QString PendingTooLong(const QString& part) {
    return QStringLiteral("工作簿的部件 %1 中有一段超过%2的数据没有结束 (文件已损坏或不是Excel保存的)")
        .arg(part, SheetSizeText(kMaxPendingXmlBytes));
}

// A text value without spare capacity: the collecting buffer is reused, and a value
// that shared it would keep the buffer's whole size alive.
QString Compact(const QString& text) {
    QString out = text;
    out.squeeze();
    return out;
}

// Reads the shared strings part as it arrives: one text per <si>, phonetic runs left
// out, each at most maxCellChars characters, all of them at most maxTextBytes.
class SharedStringsParser {
public:
    SharedStringsParser(const QString& part, const SheetReadLimits& limits, QStringList* strings)
        : part_(part), limits_(limits), strings_(strings) {}

    // False once an error was met (see error()).
    bool feed(const char* data, qsizetype size);
    // After the last chunk.
    bool finish();
    const QString& error() const { return error_; }

private:
    bool fail(const QString& message) {
        error_ = message;
        return false;
    }
    // The item in question is not in the list yet, so its number, counted from 1, is the size plus
    // 1.
    bool itemTooLong() {
        return fail(QStringLiteral("工作簿的第%1个共享字符串超过了%2个字符 (Excel单元格文字的上限)")
                        .arg(strings_->size() + 1)
                        .arg(limits_.maxCellChars));
    }
    bool endItem();

    // The part name, the limits and the list are not owned and must outlive the parser.
    const QString& part_;
    const SheetReadLimits& limits_;
    QStringList* strings_;
    QXmlStreamReader xml_;
    PendingXml pending_;
    QString current_;
    qint64 textBytes_ = 0;
    int phoneticDepth_ = 0;  // inside <rPh>: reading aids, not cell text
    bool inItem_ = false;
    bool inText_ = false;
    bool ended_ = false;
    QString error_;
};

// Runs at the end of every si element, an empty one included: its empty text is appended as well,
// because cells refer to strings by position and a gap would shift all that follow.
bool SharedStringsParser::endItem() {
    if (strings_->size() >= limits_.maxCells)
        return fail(QStringLiteral("工作簿的共享字符串太多 (超过%1个)").arg(limits_.maxCells));
    const QString text = Compact(DecodeEscapes(current_));
    // While collecting, seven raw characters are allowed for each final one, so the exact limit
    // can be tested only here, after decoding.
    if (text.size() > limits_.maxCellChars) return itemTooLong();
    // QString holds two bytes per UTF-16 unit, so a text of 10 adds 20.
    textBytes_ += 2 * qint64(text.size());
    if (textBytes_ > limits_.maxTextBytes)
        return fail(QStringLiteral("工作簿的共享字符串超过了%1的上限").arg(SheetSizeText(limits_.maxTextBytes)));
    strings_->append(text);
    inItem_ = false;
    return true;
}

// Takes tokens until the reader runs dry. The pieces of a rich text, each in its own t element,
// are joined in current_ until the item ends. All state is in members, so an element may begin in
// one chunk and end in a later one.
bool SharedStringsParser::feed(const char* data, qsizetype size) {
    if (!error_.isEmpty()) return false;
    if (ended_) return true;  // what follows the document does not matter
    xml_.addData(QByteArray(data, size));
    bool tokens = false;
    for (;;) {
        const auto token = xml_.readNext();
        if (token == QXmlStreamReader::Invalid) {
            // This error only says that the data so far ends inside the document; QXmlStreamReader
            // goes on after the next addData. Any other error is final.
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) break;  // wants more
            return fail(XmlError(part_, xml_));
        }
        tokens = true;
        switch (token) {
        case QXmlStreamReader::StartElement: {
            const QStringView name = xml_.name();
            if (name == u"si") {
                inItem_ = true;
                current_.truncate(0);  // keeps the buffer
            } else if (name == u"rPh") {
                ++phoneticDepth_;
            } else if (name == u"t" && inItem_ && phoneticDepth_ == 0) {
                inText_ = true;
            }
            break;
        }
        case QXmlStreamReader::EndElement: {
            const QStringView name = xml_.name();
            if (name == u"si") {
                if (!endItem()) return false;
            } else if (name == u"rPh") {
                if (phoneticDepth_ > 0) --phoneticDepth_;
            } else if (name == u"t") {
                inText_ = false;
            }
            break;
        }
        case QXmlStreamReader::Characters:
            if (inText_) {
                // Tested before appending, so current_ stays within the bound however many pieces
                // the text comes in. With a limit of 32767 characters, up to 229369 raw ones are
                // collected.
                if (qint64(current_.size()) + xml_.text().size() > kEscapedCharsPerChar * limits_.maxCellChars)
                    return itemTooLong();
                current_ += xml_.text();
            }
            break;
        case QXmlStreamReader::EndDocument: ended_ = true; return true;
        default: break;
        }
    }
    // Inside a t element the held data is string text, so the message can name the item; elsewhere
    // it can only name the part.
    if (!pending_.fed(size, tokens)) return inText_ ? itemTooLong() : fail(PendingTooLong(part_));
    return true;
}

// Returns false for an earlier feed error too, so a caller whose streaming was stopped learns of
// it here. The test of ended_ keeps a cut-off part from passing as a shorter list.
bool SharedStringsParser::finish() {
    if (!error_.isEmpty()) return false;
    if (!ended_) return fail(QStringLiteral("工作簿的部件 %1 的数据不完整, 文件可能已损坏").arg(part_));
    return true;
}

// The date kind of every cell format (the "s" index of a cell).
bool ParseStyles(const QByteArray& bytes, const QString& part, QList<SheetDateKind>* kinds, QString* error) {
    QXmlStreamReader xml(bytes);
    // Formats are looked up only after the whole part was read, so a numFmt may stand after the xf
    // that uses it. A format defined in the workbook goes before a builtin one with the same id.
    QHash<int, SheetDateKind> custom;
    QList<int> formatIds;
    bool inCellXfs = false;
    while (!xml.atEnd()) {
        const auto token = xml.readNext();
        // Other lists, such as cellStyleXfs, hold xf elements too. Only those in cellXfs may be
        // counted, because a cell's s attribute is a position in that list.
        if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("cellXfs")) inCellXfs = false;
        if (token != QXmlStreamReader::StartElement) continue;
        const QStringView name = xml.name();
        const QXmlStreamAttributes a = xml.attributes();
        if (name == QLatin1String("numFmt")) {
            custom.insert(a.value(QLatin1String("numFmtId")).toInt(),
                          DateKindOfFormatCode(a.value(QLatin1String("formatCode")).toString()));
        } else if (name == QLatin1String("cellXfs")) {
            inCellXfs = true;
        } else if (name == QLatin1String("xf") && inCellXfs) {
            formatIds << a.value(QLatin1String("numFmtId")).toInt();
        }
    }
    if (xml.hasError()) {
        *error = XmlError(part, xml);
        return false;
    }
    kinds->reserve(formatIds.size());
    for (int id : std::as_const(formatIds))
        kinds->append(custom.contains(id) ? custom.value(id) : DateKindOfBuiltinFormat(id));
    return true;
}

// "BC" -> 54 (columns from 1); 0 when ref starts with no letters or names a column past XFD.
int ColumnOfRef(QStringView ref) {
    int column = 0;
    qsizetype i = 0;
    for (; i < ref.size(); ++i) {
        const char16_t c = ref.at(i).unicode();
        int digit;
        if (c >= 'A' && c <= 'Z')
            digit = c - 'A' + 1;
        else if (c >= 'a' && c <= 'z')
            digit = c - 'a' + 1;
        else
            break;
        // A fourth letter cannot name a column, and stopping here keeps a long run of letters from
        // overflowing the int.
        if (i >= 3) return 0;
        // This is base 26 without a zero digit: "XFD" gives 24, then 24 * 26 + 6 = 630, then 630 *
        // 26 + 4 = 16384.
        column = column * 26 + digit;
    }
    // The digits after the letters are not read; the row number comes from the row element alone.
    return column <= kSheetMaxColumns ? column : 0;
}

// Element and attribute names are short: a length check and a few characters beat the
// library's general comparison, which shows in a profile of million-cell sheets.
inline bool Is(QStringView name, QStringView literal) {
    // std::equal takes as many characters from literal as name has, so the sizes must be compared
    // first.
    return name.size() == literal.size() && std::equal(name.begin(), name.end(), literal.begin());
}

// Reads worksheet XML as it arrives and hands finished rows to the builder.
class SheetStreamParser {
public:
    SheetStreamParser(const QString& part, const QStringList& strings, const QList<SheetDateKind>& styles,
                      bool date1904, const SheetReadLimits& limits, SheetTableBuilder& builder)
        : part_(part), strings_(strings), styles_(styles), date1904_(date1904), limits_(limits), builder_(builder) {}

    // False once nothing more is wanted (an error or the builder had enough).
    bool feed(const char* data, qsizetype size);
    // After the last chunk: an unfinished document is an error.
    void finish();

private:
    void startElement();
    void endElement();
    void endCell();
    // The error goes to the builder, and stopped_ ends the loop in feed before the next token and
    // makes finish add nothing.
    void fail(const QString& message) {
        builder_.fail(message);
        stopped_ = true;
    }
    void cellTooLong() {
        fail(QStringLiteral("工作表第%1行第%2列的单元格文字超过了%3个字符 (Excel单元格文字的上限)")
                 .arg(row_)
                 .arg(column_)
                 .arg(limits_.maxCellChars));
    }

    // The references point to data of the caller that must outlive the parser. The strings and
    // styles must be complete before the first chunk, since endCell looks them up while the sheet
    // is still arriving.
    const QString& part_;
    const QStringList& strings_;
    const QList<SheetDateKind>& styles_;
    const bool date1904_;
    const SheetReadLimits& limits_;
    SheetTableBuilder& builder_;
    QXmlStreamReader xml_;
    PendingXml pending_;

    bool stopped_ = false;
    bool inSheetData_ = false;
    bool inRow_ = false;
    qint64 row_ = 0;         // current row number, from 1
    int nextColumn_ = 1;     // column of a cell that gives no reference
    QList<QVariant> cells_;  // first kSheetHeaderColumns cells of the current row

    bool inCell_ = false;
    bool keepCell_ = false;  // the cell lies within the columns that matter
    int column_ = 0;
    // startElement sets the type, the style and the text anew only for a kept cell. For a cell
    // further right the old values remain, which does no harm because endCell is not called for
    // it.
    enum class CellType { Number, Shared, Text, Bool, IsoDate } type_ = CellType::Number;
    int style_ = -1;
    QString text_;
    // Set once characters have arrived. Without it endCell leaves the cell empty, so an empty v
    // element becomes neither 0 nor false nor an empty string.
    bool hasText_ = false;
    // Says which element's characters go into text_. While it is None, the text of a formula and
    // the whitespace between elements are passed over.
    enum class Collect { None, Value, InlineText } collect_ = Collect::None;
    bool inInline_ = false;
    int phoneticDepth_ = 0;
};

// The one case that returns true is a reader that wants more data. An error, the end of sheetData
// or of the document, and a builder that has enough all set stopped_, after which further calls
// return at once.
bool SheetStreamParser::feed(const char* data, qsizetype size) {
    if (stopped_) return false;
    xml_.addData(QByteArray(data, size));  // a copy: the caller reuses its buffer
    bool tokens = false;
    while (!stopped_) {
        const auto token = xml_.readNext();
        if (token != QXmlStreamReader::Invalid) tokens = true;
        switch (token) {
        case QXmlStreamReader::StartElement: startElement(); break;
        case QXmlStreamReader::EndElement: endElement(); break;
        case QXmlStreamReader::Characters:
            if (collect_ != Collect::None && phoneticDepth_ == 0) {
                // This bound is for raw text, in which an escape takes seven characters; endCell
                // tests the decoded length.
                if (qint64(text_.size()) + xml_.text().size() > kEscapedCharsPerChar * limits_.maxCellChars) {
                    cellTooLong();
                    return false;
                }
                text_ += xml_.text();
                hasText_ = true;
            }
            break;
        case QXmlStreamReader::Invalid:
            if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError) {  // wants more
                if (pending_.fed(size, tokens)) return true;
                // If the data that does not end is the text of a kept cell, the message can give
                // its row and column.
                if (collect_ != Collect::None && inCell_ && keepCell_)
                    cellTooLong();
                else
                    fail(PendingTooLong(part_));
                return false;
            }
            fail(XmlError(part_, xml_));
            return false;
        case QXmlStreamReader::EndDocument: stopped_ = true; return false;
        default: break;
        }
    }
    return false;
}

void SheetStreamParser::finish() {
    // Nothing to add: the parse was complete, was ended by the builder, or has already reported
    // its error.
    if (stopped_) return;
    if (xml_.error() == QXmlStreamReader::PrematureEndOfDocumentError || !xml_.atEnd())
        fail(QStringLiteral("工作表 %1 的数据不完整, 文件可能已损坏").arg(part_));
}

void SheetStreamParser::startElement() {
    const QStringView name = xml_.name();
    // Element names such as c and row mean cells only inside sheetData, so everything before it is
    // passed over.
    if (!inSheetData_) {
        if (Is(name, u"sheetData")) inSheetData_ = true;
        return;
    }
    if (Is(name, u"c") && inRow_) {
        inCell_ = true;
        const QXmlStreamAttributes a = xml_.attributes();
        QStringView ref, t, s;
        for (const QXmlStreamAttribute& attribute : a) {
            // The qualified name includes a prefix, so an attribute of another namespace whose
            // local name is r, t or s is not taken for the cell's own.
            const QStringView n = attribute.qualifiedName();
            if (Is(n, u"r"))
                ref = attribute.value();
            else if (Is(n, u"t"))
                t = attribute.value();
            else if (Is(n, u"s"))
                s = attribute.value();
        }
        // A cell may come without a reference and then follows the one before it: after "B3"
        // nextColumn_ is 3, so the next cell is in column C.
        if (ref.isEmpty()) {
            column_ = nextColumn_;
        } else {
            column_ = ColumnOfRef(ref);
            if (column_ == 0) return fail(QStringLiteral("工作表中的单元格位置无效: %1").arg(ref));
        }
        // Only a cell without a reference can have too large a number here, since ColumnOfRef
        // returns 0 for a column past the end.
        if (column_ > kSheetMaxColumns)
            return fail(QStringLiteral("工作表中的单元格超出了最后一列 (第%1行)").arg(row_));
        nextColumn_ = column_ + 1;
        keepCell_ = column_ <= kSheetHeaderColumns;
        // Comes after nextColumn_ was set, so that a cell without a reference gets the right
        // column even when the one before it is not kept.
        if (!keepCell_) return;
        if (t.isEmpty() || Is(t, u"n"))
            type_ = CellType::Number;
        else if (Is(t, u"s"))
            type_ = CellType::Shared;
        else if (Is(t, u"b"))
            type_ = CellType::Bool;
        else if (Is(t, u"d"))
            type_ = CellType::IsoDate;
        else
            type_ = CellType::Text;  // inlineStr, str (a formula's text), e (an error value)
        // The value -1 lies outside the list of styles, so endCell uses SheetDateKind::None for
        // such a cell.
        style_ = s.isEmpty() ? -1 : s.toInt();
        text_.truncate(0);  // keeps the buffer
        hasText_ = false;
        inInline_ = false;
        phoneticDepth_ = 0;
    } else if (Is(name, u"row")) {
        const QStringView r = xml_.attributes().value(QLatin1String("r"));
        // A row without a number follows the previous one: after row 5 comes row 6, and the first
        // is row 1 because row_ starts at 0.
        if (r.isEmpty()) {
            row_ += 1;
        } else {
            bool ok = false;
            const qint64 n = r.toLongLong(&ok);
            if (!ok || n < 1) return fail(QStringLiteral("工作表中的行号无效: %1").arg(r));
            row_ = n;
        }
        inRow_ = true;
        nextColumn_ = 1;
        cells_.clear();
    } else if (inCell_ && keepCell_) {
        if (Is(name, u"v")) {
            collect_ = Collect::Value;
            // A v element replaces what an inline text may have left in the buffer. A t element
            // does not clear it, because the runs of one inline text are joined.
            text_.truncate(0);  // keeps the buffer
            hasText_ = false;
        } else if (Is(name, u"is")) {
            inInline_ = true;
        } else if (Is(name, u"rPh")) {
            ++phoneticDepth_;
        } else if (Is(name, u"t") && inInline_) {
            collect_ = Collect::InlineText;
        }
    }
}

void SheetStreamParser::endElement() {
    if (!inSheetData_) return;
    const QStringView name = xml_.name();
    if (Is(name, u"c")) {
        if (inCell_ && keepCell_) endCell();
        inCell_ = false;
        collect_ = Collect::None;
    } else if (Is(name, u"row")) {
        inRow_ = false;
        // A row without cells is passed on too, with an empty list. When the builder answers
        // false, the rest of the sheet is not parsed.
        if (!builder_.addRow(row_, cells_)) stopped_ = true;
    } else if (Is(name, u"sheetData")) {
        inSheetData_ = false;
        stopped_ = true;  // nothing after the cells matters
    } else if (Is(name, u"v") || Is(name, u"t")) {
        // Stops collecting between the runs of an inline text; text_ is kept so that the next t
        // element can add to it.
        collect_ = Collect::None;
    } else if (Is(name, u"is")) {
        inInline_ = false;
    } else if (Is(name, u"rPh")) {
        // In a cell that is not kept the opening rPh was not counted, so without this test its end
        // could take the depth below zero.
        if (phoneticDepth_ > 0) --phoneticDepth_;
    }
}

// Turns the collected text into a value by the type of the cell and puts it into cells_. The
// builder gets it only with the whole row, at the end of the row element.
void SheetStreamParser::endCell() {
    QVariant value;
    if (type_ == CellType::Shared) {
        if (hasText_) {
            bool ok = false;
            const qint64 index = QStringView(text_).trimmed().toLongLong(&ok);
            // This also catches a shared cell in a workbook without shared strings, where the list
            // is empty. The message quotes at most 32 characters of the index, as the text may be
            // long.
            if (!ok || index < 0 || index >= strings_.size())
                return fail(QStringLiteral("工作簿的共享字符串索引无效: 第%1行第%2列引用了第%3项, 共有%4项")
                                .arg(row_)
                                .arg(column_)
                                .arg(QStringView(text_).trimmed().left(32))
                                .arg(strings_.size()));
            // The string was decoded in endItem and must not be decoded again: a literal "_x000D_"
            // would turn into a carriage return.
            value = strings_.at(index);
        }
    } else if (type_ == CellType::Text) {
        if (hasText_) value = DecodeEscapes(text_);
    } else if (type_ == CellType::Bool) {
        if (hasText_)
            value = QStringView(text_).trimmed() == QLatin1String("1") ||
                    QStringView(text_).trimmed().compare(u"true", Qt::CaseInsensitive) == 0;
    } else if (type_ == CellType::IsoDate) {
        if (hasText_) {
            const QString t = text_.trimmed();
            const QDateTime dt = QDateTime::fromString(t, Qt::ISODateWithMs);
            if (dt.isValid()) {
                // Date and time are taken as written and only relabelled UTC, so
                // "2024-03-05T14:30:00+08:00" stays 14:30. Midnight becomes a plain date.
                const QDateTime wall(dt.date(), dt.time(), Qt::UTC);
                value = wall.time() == QTime(0, 0) ? QVariant(wall.date()) : QVariant(wall);
            } else if (const QDate d = QDate::fromString(t, Qt::ISODate); d.isValid()) {
                value = d;
            } else if (const QTime tm = QTime::fromString(t, Qt::ISODateWithMs); tm.isValid()) {
                value = tm;
            } else {
                // The text is neither a date with a time, nor a date, nor a time, so it is kept as
                // text rather than lost.
                value = t;
            }
        }
    } else if (hasText_) {  // a number
        bool ok = false;
        const double number = QStringView(text_).trimmed().toDouble(&ok);
        if (!ok) {
            // A number cell whose content does not parse keeps its raw text.
            value = text_;
        } else {
            // Whether a number is meant as a date shows only in the format of its cell. If
            // SheetSerialToDate gives an invalid result, the plain number is stored.
            const SheetDateKind kind =
                style_ >= 0 && style_ < styles_.size() ? styles_.at(style_) : SheetDateKind::None;
            const QVariant date = SheetSerialToDate(number, date1904_, kind);
            value = date.isValid() ? date : QVariant(number);
        }
    }
    if (!value.isValid()) return;
    if (value.typeId() == QMetaType::QString) {
        // Points into value and so avoids a copy. Compact finishes its result before the
        // assignment below replaces what the pointer refers to; do not use the pointer after that.
        const QString* text = static_cast<const QString*>(value.constData());
        if (text->size() > limits_.maxCellChars) return cellTooLong();
        if (text->capacity() > text->size()) value = Compact(*text);
    }
    // Columns without a cell are filled with invalid values: with two entries there and column_ at
    // 5, the list grows to 5 and index 4 is set. startElement has made sure that column_ is at
    // least 1.
    if (cells_.size() < column_) cells_.resize(column_);
    cells_[column_ - 1] = std::move(value);
}

void ReadSheet(XlsxWorkbook& book, const QString& sheet, SheetTableBuilder& builder, const SheetReadLimits& limits) {
    const SheetEntry* entry = nullptr;
    for (const SheetEntry& e : book.sheets()) {
        if (e.name.compare(sheet, Qt::CaseInsensitive) == 0) {
            entry = &e;
            break;
        }
    }
    if (!entry) return builder.fail(QStringLiteral("工作簿中没有名为 %1 的工作表").arg(sheet));

    QString error;
    QStringList strings;
    // A workbook may lack this part; that becomes an error only when a kept cell refers to a
    // shared string.
    if (!book.sharedStringsPart().isEmpty() && book.zip().contains(book.sharedStringsPart())) {
        SharedStringsParser items(book.sharedStringsPart(), limits, &strings);
        if (!book.zip().streamPart(
                book.sharedStringsPart(), limits.maxPartBytes, limits,
                [&](const char* data, qsizetype size) { return items.feed(data, size); }, &error))
            return builder.fail(error);
        if (!items.finish()) return builder.fail(items.error());
    }
    // Stays empty when there is no styles part, and numbers are then handled with
    // SheetDateKind::None.
    QList<SheetDateKind> styles;
    if (!book.stylesPart().isEmpty() && book.zip().contains(book.stylesPart())) {
        QByteArray bytes;
        if (!book.readSmallPart(book.stylesPart(), &bytes, &error) ||
            !ParseStyles(bytes, book.stylesPart(), &styles, &error))
            return builder.fail(error);
    }

    SheetStreamParser parser(entry->part, strings, styles, book.date1904(), limits, builder);
    // Holds the last answer of feed. After false the parser is complete or has reported its error;
    // finish is needed only when the data ran out while more was wanted. Starting with true lets a
    // part without any data reach finish as well.
    bool more = true;
    const bool read = book.zip().streamPart(
        entry->part, limits.maxSheetBytes, limits,
        [&](const char* data, qsizetype size) { return more = parser.feed(data, size); }, &error);
    if (!read) return builder.fail(error);
    if (more) parser.finish();
}

// The buffer holds its own reference to the shared bytes, so it stays readable even if the
// caller's QByteArray goes away first.
std::unique_ptr<QIODevice> BufferOf(const QByteArray& bytes) {
    auto buffer = std::make_unique<QBuffer>();
    buffer->setData(bytes);
    buffer->open(QIODevice::ReadOnly);
    return buffer;
}

}  // namespace

QStringList ListXlsxSheets(std::unique_ptr<QIODevice> device, QString* error, const SheetReadLimits& limits) {
    XlsxWorkbook book;
    // XlsxWorkbook::open writes through its error pointer without a null test, so it gets a local
    // string; the caller's pointer may be null.
    QString message;
    QStringList names;
    if (book.open(std::move(device), limits, &message)) {
        for (const SheetEntry& e : book.sheets()) names << e.name;
    }
    if (error) *error = message;
    return names;
}

QStringList ListXlsxSheets(const QByteArray& bytes, QString* error, const SheetReadLimits& limits) {
    return ListXlsxSheets(BufferOf(bytes), error, limits);
}

void ReadXlsxSheet(std::unique_ptr<QIODevice> device, const QString& sheet, SheetTableBuilder& builder,
                   const SheetReadLimits& limits) {
    XlsxWorkbook book;
    QString error;
    if (!book.open(std::move(device), limits, &error)) return builder.fail(error);
    ReadSheet(book, sheet, builder, limits);
}

SheetReadResult ReadXlsxSheetTable(const QByteArray& bytes, const QString& sheet, const SheetReadLimits& limits) {
    SheetTableBuilder builder(limits);
    // Nothing is tested here because a failure is already recorded in the builder, whose result is
    // taken either way.
    ReadXlsxSheet(BufferOf(bytes), sheet, builder, limits);
    return builder.take();
}
