#include "elements/xml/XmlDocument.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QByteArray>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <algorithm>
#include <optional>
#include <utility>

namespace {

// The DOCTYPE as it is kept: its name and outside ids only. The reader has already put
// the internal subset's entities into the text, and the reader hands the subset back
// with character references resolved, which need not be valid declarations any more;
// writing it again would give a document that cannot be read.
QString QuotedId(QStringView id) {
    const QChar q = id.contains(u'"') ? u'\'' : u'"';
    return q + id.toString() + q;
}

QString DoctypeText(const QXmlStreamReader& r) {
    QString text = QStringLiteral("<!DOCTYPE ") + r.dtdName().toString();
    if (!r.dtdPublicId().isEmpty())
        text += QStringLiteral(" PUBLIC ") + QuotedId(r.dtdPublicId()) + u' ' + QuotedId(r.dtdSystemId());
    else if (!r.dtdSystemId().isEmpty())
        text += QStringLiteral(" SYSTEM ") + QuotedId(r.dtdSystemId());
    return text + u'>';
}

bool IsXmlChar(char32_t c) {
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD) ||
           (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsNameStartChar(char32_t c) {
    if (c < 0x80) return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
    return (c >= 0xC0 && c <= 0xD6) || (c >= 0xD8 && c <= 0xF6) || (c >= 0xF8 && c <= 0x2FF) ||
           (c >= 0x370 && c <= 0x37D) || (c >= 0x37F && c <= 0x1FFF) || (c >= 0x200C && c <= 0x200D) ||
           (c >= 0x2070 && c <= 0x218F) || (c >= 0x2C00 && c <= 0x2FEF) || (c >= 0x3001 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFDCF) || (c >= 0xFDF0 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0xEFFFF);
}

bool IsNameChar(char32_t c) {
    if (IsNameStartChar(c)) return true;
    return c == '-' || c == '.' || (c >= '0' && c <= '9') || c == 0xB7 || (c >= 0x300 && c <= 0x36F) ||
           (c >= 0x203F && c <= 0x2040);
}

// Whether the reader takes name as an element name: the grammar above decides for ASCII
// names; other names are tried on the reader itself, whose tables are what counts when
// the text is read back.
bool ReaderTakesName(QStringView name) {
    QXmlStreamReader r(QLatin1Char('<') + name.toString() + QStringLiteral("/>"));
    r.setNamespaceProcessing(false);
    while (!r.atEnd()) r.readNext();
    return !r.hasError();
}

// Counts, before the Qt reader sees a text, what that reader handles in quadratic time:
// the attributes of one start tag (each is compared with those before it) and the
// attribute declarations of a DOCTYPE (each element is compared with every one, and
// their defaults join the element's attributes). One pass over the text, and one more
// over each quoted literal of a declaration, whose text an entity reference may bring
// into the content. The counts are upper bounds: quoted values are skipped, comments,
// CDATA and processing instructions too.
class AttributeCounter {
public:
    explicit AttributeCounter(int most) : most_(most) {}

    // False at the first start tag or declaration beyond the bound; Offset() says where.
    bool Scan(QStringView text, qsizetype base = 0) {
        const qsizetype n = text.size();
        qsizetype i = 0;
        while (i < n) {
            const qsizetype lt = text.indexOf(u'<', i);
            if (lt < 0) break;
            const QStringView rest = text.mid(lt);
            if (rest.startsWith(u"<!--")) {
                i = SkipPast(text, lt + 4, u"-->");
            } else if (rest.startsWith(u"<![CDATA[")) {
                i = SkipPast(text, lt + 9, u"]]>");
            } else if (rest.startsWith(u"<?")) {
                i = SkipPast(text, lt + 2, u"?>");
            } else if (rest.startsWith(u"<!")) {
                i = Declaration(text, lt, base);
                if (i < 0) return false;
            } else {
                i = StartTag(text, lt, base);
                if (i < 0) return false;
            }
        }
        return true;
    }
    qsizetype Offset() const { return offset_; }
    bool InDeclaration() const { return inDeclaration_; }

private:
    static qsizetype SkipPast(QStringView text, qsizetype from, QStringView end) {
        const qsizetype j = text.indexOf(end, from);
        return j < 0 ? text.size() : j + end.size();
    }
    // The position after the closing quote of the literal opening at i.
    static qsizetype LiteralEnd(QStringView text, qsizetype i) {
        const qsizetype j = text.indexOf(text[i], i + 1);
        return j < 0 ? text.size() : j + 1;
    }
    bool Refuse(qsizetype at, bool declaration) {
        offset_ = at;
        inDeclaration_ = declaration;
        return false;
    }

    // Every "=" outside quoted values names one attribute.
    qsizetype StartTag(QStringView text, qsizetype lt, qsizetype base) {
        int count = declared_;
        qsizetype i = lt + 1;
        for (; i < text.size() && text[i] != u'>'; ++i) {
            const QChar c = text[i];
            if (c == u'"' || c == u'\'') {
                i = LiteralEnd(text, i) - 1;
            } else if (c == u'=' && ++count > most_) {
                Refuse(base + lt, false);
                return -1;
            }
        }
        return i + 1;
    }

    // A declaration: its literals are scanned as text of their own; in an ATTLIST every
    // default ("#REQUIRED", "#IMPLIED", "#FIXED", a quoted value) counts a declared
    // attribute. A DOCTYPE ends at its internal subset, whose declarations follow.
    qsizetype Declaration(QStringView text, qsizetype lt, qsizetype base) {
        const QStringView rest = text.mid(lt + 2);
        const bool attlist = rest.startsWith(u"ATTLIST");
        const bool doctype = rest.startsWith(u"DOCTYPE");
        qsizetype i = lt + 2;
        for (; i < text.size() && text[i] != u'>' && !(doctype && text[i] == u'['); ++i) {
            const QChar c = text[i];
            if (c == u'"' || c == u'\'') {
                const qsizetype end = LiteralEnd(text, i);
                if (!Scan(text.mid(i + 1, std::max<qsizetype>(0, end - i - 2)), base + i + 1)) return -1;
                i = end - 1;
            }
            if (attlist && (c == u'#' || c == u'"' || c == u'\'') && ++declared_ > most_) {
                Refuse(base + lt, true);
                return -1;
            }
        }
        return i + 1;
    }

    int most_;
    int declared_ = 0;  // attribute declarations seen so far
    qsizetype offset_ = 0;
    bool inDeclaration_ = false;
};

// Line and column (from 1) of an offset.
std::pair<qint64, qint64> LineAndColumn(QStringView text, qsizetype offset) {
    const QStringView before = text.left(offset);
    const qsizetype lastBreak = before.lastIndexOf(u'\n');
    return {before.count(u'\n') + 1, offset - lastBreak};
}

// Refuses a text the reader would take too long over.
void CheckReaderLimits(QStringView text) {
    if (text.size() > TXmlDocument::MaxDocumentSize)
        throw TXmlParseError(QStringLiteral("document of %1 characters; at most %2 are read")
                                 .arg(text.size())
                                 .arg(TXmlDocument::MaxDocumentSize),
                             1, 1);
    AttributeCounter counter(TXmlDocument::MaxAttributes);
    if (counter.Scan(text)) return;
    const auto [line, column] = LineAndColumn(text, counter.Offset());
    throw TXmlParseError(
        counter.InDeclaration()
            ? QStringLiteral("DOCTYPE declaring more than %1 attributes").arg(TXmlDocument::MaxAttributes)
            : QStringLiteral("element with more than %1 attributes").arg(TXmlDocument::MaxAttributes),
        line, column);
}

void WriteNode(QXmlStreamWriter& w, const TXmlNode& node);

// Names and short values repeat all through a template (every element writes the same
// property names, "VALUE", "TYPE", "CHAR" ...): one shared string for each saves most
// of the allocations of a read. The keys view the stored strings' own data.
class StringPool {
public:
    // Names are checked once, when first seen: the reader lets some through that XML
    // does not allow. nullopt for such a name.
    std::optional<QString> Name(QStringView text) {
        if (const auto it = names_.constFind(text); it != names_.constEnd()) return it.value();
        if (!IsXmlName(text)) return std::nullopt;
        return Add(names_, text);
    }
    QString Value(QStringView text) {
        if (text.size() > kMaxPooledLength) return text.toString();
        if (const auto it = values_.constFind(text); it != values_.constEnd()) return it.value();
        return Add(values_, text);
    }

private:
    using Pool = QHash<QStringView, QString>;
    static QString Add(Pool& pool, QStringView text) {
        QString s = text.toString();
        if (pool.size() < kMaxEntries) pool.insert(QStringView(s), s);
        return s;
    }
    static constexpr qsizetype kMaxPooledLength = 40;
    static constexpr qsizetype kMaxEntries = 4096;
    Pool names_;
    Pool values_;
};

// Whitespace-only text between elements carries nothing, however it was written.
bool IsBlank(QStringView text) {
    for (QChar c : text)
        if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && c != QLatin1Char('\n') && c != QLatin1Char('\r'))
            return false;
    return true;
}

void WriteText(QXmlStreamWriter& w, const QString& text) {
    // A carriage return would read back as a line feed: keep it as a reference.
    const QString clean = XmlCharactersOnly(text);
    qsizetype from = 0;
    for (qsizetype i = clean.indexOf(QLatin1Char('\r')); i >= 0; i = clean.indexOf(QLatin1Char('\r'), from)) {
        if (i > from) w.writeCharacters(clean.mid(from, i - from));
        w.writeEntityReference(QStringLiteral("#13"));
        from = i + 1;
    }
    if (from < clean.size()) w.writeCharacters(clean.mid(from));
}

void WriteChildren(QXmlStreamWriter& w, const TXmlNode& node) {
    for (int i = 0; i < node.ChildCount(); ++i) WriteNode(w, *node.Child(i));
}

void WriteNode(QXmlStreamWriter& w, const TXmlNode& node) {
    switch (node.Kind()) {
    case TXmlNodeKind::Document: WriteChildren(w, node); break;
    case TXmlNodeKind::Element:
        if (node.ChildCount() == 0)
            w.writeEmptyElement(node.Name());
        else
            w.writeStartElement(node.Name());
        for (const TXmlAttribute& a : node.Attributes()) w.writeAttribute(a.Name, XmlCharactersOnly(a.Value));
        if (node.ChildCount() > 0) {
            WriteChildren(w, node);
            w.writeEndElement();
        }
        break;
    case TXmlNodeKind::Text: WriteText(w, node.Text()); break;
    case TXmlNodeKind::CData: w.writeCDATA(XmlCharactersOnly(node.Text())); break;
    case TXmlNodeKind::Comment: w.writeComment(XmlCharactersOnly(node.Text())); break;
    case TXmlNodeKind::ProcessingInstruction:
        w.writeProcessingInstruction(node.Name(), XmlCharactersOnly(node.Text()));
        break;
    case TXmlNodeKind::Dtd: w.writeDTD(XmlCharactersOnly(node.Text())); break;
    }
}

}  // namespace

TXmlParseError::TXmlParseError(const QString& message, qint64 line, qint64 column)
    : std::runtime_error(
          QStringLiteral("XML 格式错误（第 %1 行，第 %2 列）：%3").arg(line).arg(column).arg(message).toStdString()),
      message_(message),
      line_(line),
      column_(column) {}

// ---- TXmlNode ----------------------------------------------------------------------

TXmlNode::TXmlNode(TXmlNodeKind kind, QString name, QString text)
    : kind_(kind), name_(std::move(name)), text_(std::move(text)) {}

bool TXmlNode::HasAttribute(QStringView name) const {
    for (const TXmlAttribute& a : attributes_)
        if (a.Name == name) return true;
    return false;
}

QString TXmlNode::Attribute(QStringView name) const {
    for (const TXmlAttribute& a : attributes_)
        if (a.Name == name) return a.Value;
    return {};
}

void TXmlNode::SetAttribute(const QString& name, const QString& value) {
    for (TXmlAttribute& a : attributes_) {
        if (a.Name == name) {
            a.Value = value;
            return;
        }
    }
    attributes_.append(TXmlAttribute{name, value});
}

TXmlNode* TXmlNode::Child(int index) const {
    if (index < 0 || index >= ChildCount()) return nullptr;
    return children_[static_cast<std::size_t>(index)].get();
}

TXmlNode* TXmlNode::FindChildElement(QStringView name) const {
    for (const auto& c : children_)
        if (c->IsElement() && c->name_.compare(name, Qt::CaseInsensitive) == 0) return c.get();
    return nullptr;
}

TXmlNode* TXmlNode::AppendElement(const QString& name) {
    if (!IsXmlName(name)) throw TXmlError("not an XML element name: " + name.toStdString());
    return AppendChild(std::make_unique<TXmlNode>(TXmlNodeKind::Element, name));
}

TXmlNode* TXmlNode::AppendChild(std::unique_ptr<TXmlNode> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
    return children_.back().get();
}

// ---- TXmlDocument ------------------------------------------------------------------

TXmlDocument::TXmlDocument() : top_(TXmlNodeKind::Document, QString()) {}

std::unique_ptr<TXmlDocument> TXmlDocument::Parse(const QString& text) {
    CheckReaderLimits(text);
    auto doc = std::make_unique<TXmlDocument>();
    doc->hasDeclaration_ = false;
    // A text given as characters: the reader ignores the encoding the declaration names.
    QXmlStreamReader r(text);
    r.setNamespaceProcessing(false);
    TXmlNode* current = &doc->top_;
    int depth = 0;
    StringPool pool;
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartDocument:
            doc->hasDeclaration_ = true;
            doc->version_ = r.documentVersion().toString();
            doc->encoding_ = r.documentEncoding().toString();
            doc->standalone_ = r.isStandaloneDocument();
            break;
        case QXmlStreamReader::StartElement: {
            if (++depth > MaxDepth) {
                r.raiseError(QStringLiteral("elements nested deeper than %1 levels").arg(MaxDepth));
                break;
            }
            const std::optional<QString> name = pool.Name(r.qualifiedName());
            if (!name) {
                r.raiseError(QStringLiteral("not an element name: %1").arg(r.qualifiedName()));
                break;
            }
            auto node = std::make_unique<TXmlNode>(TXmlNodeKind::Element, *name);
            const QXmlStreamAttributes attrs = r.attributes();
            for (const QXmlStreamAttribute& a : attrs) {
                const std::optional<QString> attrName = pool.Name(a.qualifiedName());
                if (!attrName) {
                    r.raiseError(QStringLiteral("not an attribute name: %1").arg(a.qualifiedName()));
                    break;
                }
                node->attributes_.append(TXmlAttribute{*attrName, pool.Value(a.value())});
            }
            current = current->AppendChild(std::move(node));
            break;
        }
        case QXmlStreamReader::EndElement:
            --depth;
            if (current->parent_) current = current->parent_;
            break;
        case QXmlStreamReader::Characters: {
            if (!r.isCDATA() && IsBlank(r.text())) break;
            const TXmlNodeKind kind = r.isCDATA() ? TXmlNodeKind::CData : TXmlNodeKind::Text;
            if (kind == TXmlNodeKind::Text && current->ChildCount() > 0 &&
                current->children_.back()->kind_ == TXmlNodeKind::Text) {
                current->children_.back()->text_ += r.text();
            } else {
                current->AppendChild(std::make_unique<TXmlNode>(kind, QString(), r.text().toString()));
            }
            break;
        }
        case QXmlStreamReader::Comment:
            current->AppendChild(std::make_unique<TXmlNode>(TXmlNodeKind::Comment, QString(), r.text().toString()));
            break;
        case QXmlStreamReader::ProcessingInstruction:
            current->AppendChild(std::make_unique<TXmlNode>(TXmlNodeKind::ProcessingInstruction,
                                                            r.processingInstructionTarget().toString(),
                                                            r.processingInstructionData().toString()));
            break;
        case QXmlStreamReader::DTD:
            // The reader lets a DOCTYPE through anywhere; XML has it only before the root.
            if (current != &doc->top_ || doc->DocumentElement()) {
                r.raiseError(QStringLiteral("DOCTYPE after the start of the root element"));
                break;
            }
            current->AppendChild(std::make_unique<TXmlNode>(TXmlNodeKind::Dtd, QString(), DoctypeText(r)));
            break;
        default: break;
        }
    }
    if (r.hasError()) throw TXmlParseError(r.errorString(), r.lineNumber(), r.columnNumber());
    if (!doc->DocumentElement())
        throw TXmlParseError(QStringLiteral("no root element"), r.lineNumber(), r.columnNumber());
    return doc;
}

std::unique_ptr<TXmlDocument> TXmlDocument::ParseBytes(const QByteArray& bytes) {
    if (bytes.size() > MaxDocumentSize)
        throw TXmlParseError(
            QStringLiteral("document of %1 bytes; at most %2 are read").arg(bytes.size()).arg(MaxDocumentSize), 1, 1);
    if (bytes.startsWith("\xEF\xBB\xBF")) return Parse(QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3));
    return Parse(AnsiDecode(bytes));
}

TXmlNode* TXmlDocument::DocumentElement() const {
    for (int i = 0; i < top_.ChildCount(); ++i)
        if (top_.Child(i)->IsElement()) return top_.Child(i);
    return nullptr;
}

void TXmlDocument::SetDeclaration(const QString& version, const QString& encoding, bool standalone) {
    hasDeclaration_ = true;
    version_ = version;
    encoding_ = encoding;
    standalone_ = standalone;
}

QString TXmlDocument::XmlText() const {
    QString out;
    {
        QXmlStreamWriter w(&out);
        w.setAutoFormatting(true);
        w.setAutoFormattingIndent(2);
        if (hasDeclaration_) {
            QString decl = QStringLiteral("version=\"%1\"").arg(version_.isEmpty() ? QStringLiteral("1.0") : version_);
            if (!encoding_.isEmpty()) decl += QStringLiteral(" encoding=\"%1\"").arg(encoding_);
            if (standalone_) decl += QStringLiteral(" standalone=\"yes\"");
            w.writeProcessingInstruction(QStringLiteral("xml"), decl);
        }
        WriteNode(w, top_);
        w.writeEndDocument();
    }
    // The writer opens every node after the first on a new line, the first one too when
    // it is a processing instruction.
    if (out.startsWith(QLatin1Char('\n'))) out.remove(0, 1);
    while (out.endsWith(QLatin1Char('\n'))) out.chop(1);
    out += QLatin1Char('\n');
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

// ---- names and characters ------------------------------------------------------------

bool IsXmlName(QStringView name) {
    if (name.isEmpty()) return false;
    bool ascii = true;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        if (c >= 0x80) {
            ascii = false;
            break;
        }
        if (i == 0 ? !IsNameStartChar(c) : !IsNameChar(c)) return false;
    }
    if (ascii) return true;
    bool first = true;
    for (char32_t c : name.toUcs4()) {
        if (first ? !IsNameStartChar(c) : !IsNameChar(c)) return false;
        first = false;
    }
    return ReaderTakesName(name);
}

QString XmlCharactersOnly(const QString& text) {
    const qsizetype n = text.size();
    const QChar* p = text.constData();
    qsizetype i = 0;
    // Fast path: most texts hold nothing to remove.
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (c >= 0x20 && c < 0xD800) continue;
        if (c == 0x9 || c == 0xA || c == 0xD) continue;
        if (c >= 0xE000 && c <= 0xFFFD) continue;
        if (QChar::isHighSurrogate(c) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            ++i;
            continue;
        }
        break;
    }
    if (i == n) return text;
    QString out;
    out.reserve(n);
    out.append(p, i);
    for (; i < n; ++i) {
        const char16_t c = p[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
                out.append(p[i]);
                out.append(p[i + 1]);
                ++i;
            }
            continue;
        }
        if (QChar::isLowSurrogate(c)) continue;
        if (IsXmlChar(c)) out.append(p[i]);
    }
    return out;
}
