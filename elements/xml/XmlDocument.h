#pragma once
// A small XML document tree for the template and settings texts: read with
// QXmlStreamReader, changed in place, written back with QXmlStreamWriter.
//
// - Reading works on text: bytes are decoded as ANSI (GB18030) by the caller or by
//   ParseBytes, whatever the declaration names; the declaration's words are kept only
//   to be written back.
// - Whitespace-only text is dropped on reading (however it was written), so that child
//   positions count elements, comments and real text only; writing indents again.
// - Reading is stricter than the Qt reader where that one is lenient: element and
//   attribute names must be XML names, and a DOCTYPE may stand only before the root.
// - Written text has CR LF after every line, the last one included. Characters that
//   XML cannot hold (control characters other than tab, line feed and carriage return,
//   lone surrogates, U+FFFE, U+FFFF) are left out; line breaks and tabs in attribute
//   values are written as character references, so they read back unchanged.
#include <QList>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <memory>
#include <stdexcept>
#include <vector>

class QByteArray;

// Text that is not well-formed XML, has no root element, or goes beyond the reader's
// limits (nesting, attributes, size).
class TXmlParseError : public std::runtime_error {
public:
    TXmlParseError(const QString& message, qint64 line, qint64 column);
    const QString& Message() const { return message_; }
    qint64 Line() const { return line_; }
    qint64 Column() const { return column_; }

private:
    QString message_;
    qint64 line_;
    qint64 column_;
};

// A change the tree refuses (an element name that is not an XML name).
class TXmlError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TXmlNodeKind { Document, Element, Text, CData, Comment, ProcessingInstruction, Dtd };

struct TXmlAttribute {
    QString Name;
    QString Value;
};

class TXmlNode {
public:
    TXmlNode(TXmlNodeKind kind, QString name, QString text = {});
    TXmlNode(const TXmlNode&) = delete;
    TXmlNode& operator=(const TXmlNode&) = delete;

    TXmlNodeKind Kind() const { return kind_; }
    bool IsElement() const { return kind_ == TXmlNodeKind::Element; }
    // Element name or processing-instruction target.
    const QString& Name() const { return name_; }
    // Character data, comment text, processing-instruction data, DTD text.
    const QString& Text() const { return text_; }
    void SetText(const QString& text) { text_ = text; }
    TXmlNode* Parent() const { return parent_; }

    // Attributes in document order; names are compared exactly.
    using AttributeList = QVarLengthArray<TXmlAttribute, 2>;
    const AttributeList& Attributes() const { return attributes_; }
    bool HasAttribute(QStringView name) const;
    // The value; empty text when the attribute is absent.
    QString Attribute(QStringView name) const;
    // Changes the value in place, or appends the attribute.
    void SetAttribute(const QString& name, const QString& value);

    int ChildCount() const { return static_cast<int>(children_.size()); }
    // nullptr outside 0 .. ChildCount() - 1.
    TXmlNode* Child(int index) const;
    // The first child element whose name equals name, letter case ignored.
    TXmlNode* FindChildElement(QStringView name) const;
    // A new last child element; throws TXmlError when name is not an XML name.
    TXmlNode* AppendElement(const QString& name);
    TXmlNode* AppendChild(std::unique_ptr<TXmlNode> child);

private:
    friend class TXmlDocument;
    TXmlNodeKind kind_;
    QString name_;
    QString text_;
    TXmlNode* parent_ = nullptr;
    AttributeList attributes_;
    std::vector<std::unique_ptr<TXmlNode>> children_;
};

class TXmlDocument {
public:
    // Deepest element nesting read; deeper text is refused.
    static constexpr int MaxDepth = 256;
    // Most attributes of one element, the defaults a DOCTYPE declares included, and
    // most attribute declarations of a DOCTYPE. The Qt reader's work grows with their
    // square, so a text beyond is refused before it is read; a template element has two.
    static constexpr int MaxAttributes = 256;
    // Largest text read: characters of a text, bytes of a byte text.
    static constexpr qsizetype MaxDocumentSize = 64 * 1024 * 1024;

    // A document with a declaration of version 1.0 and no root yet.
    TXmlDocument();
    TXmlDocument(const TXmlDocument&) = delete;
    TXmlDocument& operator=(const TXmlDocument&) = delete;

    // Throws TXmlParseError.
    static std::unique_ptr<TXmlDocument> Parse(const QString& text);
    // The bytes decoded as ANSI (GB18030) whatever the declaration says; a leading
    // UTF-8 byte-order mark selects UTF-8 instead. Throws TXmlParseError.
    static std::unique_ptr<TXmlDocument> ParseBytes(const QByteArray& bytes);

    // The root element; nullptr while there is none.
    TXmlNode* DocumentElement() const;
    // The top level: the root and the comments, processing instructions and DTD around it.
    TXmlNode& Top() { return top_; }
    const TXmlNode& Top() const { return top_; }

    bool HasDeclaration() const { return hasDeclaration_; }
    const QString& Version() const { return version_; }
    const QString& Encoding() const { return encoding_; }
    void SetDeclaration(const QString& version, const QString& encoding, bool standalone = false);

    // The document as text, CR LF line ends.
    QString XmlText() const;

private:
    TXmlNode top_;
    bool hasDeclaration_ = true;
    bool standalone_ = false;
    QString version_ = QStringLiteral("1.0");
    QString encoding_;
};

// True when name is an XML name (letters, digits, "_", ":", ".", "-" and the other
// name characters of XML 1.0, not starting with a digit, ".", or "-").
bool IsXmlName(QStringView name);

// The text without the characters XML cannot hold.
QString XmlCharactersOnly(const QString& text);
