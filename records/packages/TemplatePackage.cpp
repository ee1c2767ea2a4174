/*
 * Converts between a package's byte block and its values: the header fields and the two texts
 * behind them. Small helpers read and write integers, doubles and short strings at given offsets,
 * and the header functions apply them field by field. TextSpan is the one place that locates a
 * text, and both the text getters and the digest go through it, so a block with unfitting sizes
 * gives them an empty result. NewTemplatePackage runs the other way and relies on a fixed order:
 * texts, header, then digest.
 */
#include "records/packages/TemplatePackage.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/encoding/Md5.h"

#include <algorithm>
#include <cstring>

using namespace package_layout;

const QByteArray kPackageSignature = QByteArrayLiteral("KIVO_TEMPLATE");

namespace {

// Built from the highest byte down, so the result does not depend on the machine's byte order. The
// bytes F9 02 00 00 give 0x2F9 = 761. The unsigned cast keeps a byte above 7F from spreading its
// sign into the higher bits.
std::int32_t ReadInt32(const QByteArray& b, int at) {
    std::uint32_t v = 0;
    for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return static_cast<std::int32_t>(v);
}

void WriteInt32(QByteArray& b, int at, std::int32_t value) {
    // Shifted as unsigned so that negative values keep their bit pattern: -1 is written as four FF
    // bytes.
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

double ReadDouble(const QByteArray& b, int at) {
    std::uint64_t bits = 0;
    for (int i = 7; i >= 0; --i) bits = (bits << 8) | static_cast<std::uint8_t>(b[at + i]);
    double value;
    // The bit pattern is copied, not converted, which needs an 8-byte double.
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteDouble(QByteArray& b, int at, double value) {
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
}

// A short string is a length byte followed by room for maxBytes bytes. The length is capped, so a
// length byte of 200 in the 32-byte author field reads 32 bytes and does not run into the contact
// field.
QByteArray ReadShortString(const QByteArray& b, int at, int maxBytes) {
    const int length = std::min<int>(static_cast<std::uint8_t>(b[at]), maxBytes);
    return b.mid(at + 1, length);
}

void WriteShortString(QByteArray& b, int at, int maxBytes, const QByteArray& text) {
    const int length = static_cast<int>(std::min<qsizetype>(text.size(), maxBytes));
    b[at] = static_cast<char>(length);
    std::memcpy(b.data() + at + 1, text.constData(), static_cast<size_t>(length));
    // The unused room is zeroed so that nothing of a longer earlier text remains. The field takes
    // maxBytes + 1 bytes in all: the title at 24 ends just before the category at 24 + 129 = 153.
    std::memset(b.data() + at + 1 + length, 0, static_cast<size_t>(maxBytes - length));
}

// Offset and length of the text of a package whose sizes fit its block; false otherwise.
bool TextSpan(const QByteArray& block, bool settings, qsizetype& at, qsizetype& size) {
    if (block.size() < kHeaderSize) return false;
    // Held in 64 bits so that the sum below cannot overflow. With sizes 10 and 4 the settings text
    // starts at 771 and the block needs at least 775 bytes; a longer block is accepted here.
    const qint64 xml = ReadInt32(block, kXmlSize);
    const qint64 rest = ReadInt32(block, kSettingsSize);
    if (xml < 0 || rest < 0 || kHeaderSize + xml + rest > block.size()) return false;
    at = kHeaderSize + (settings ? xml : 0);
    size = settings ? rest : xml;
    return true;
}

QString PackageText(const QByteArray& package, bool settings, bool raw) {
    qsizetype at = 0, size = 0;
    if (!TextSpan(package, settings, at, size)) return {};
    const char* bytes = package.constData() + at;
    if (raw) {
        // The text has size characters, thus twice as many bytes as are copied. Six bytes holding
        // "abc" give a, b, c and three zero characters, and no cut at the first zero follows.
        QString text(size, QChar(0));
        std::memcpy(text.data(), bytes, static_cast<size_t>(size));
        return text;
    }
    QString text(size / 2, Qt::Uninitialized);
    // Only whole characters are copied: of 7 bytes the first 6 make 3 characters, and the seventh
    // is handled below. Unlike the header integers, the characters are taken in the machine's own
    // byte order, so this relies on a little-endian one.
    std::memcpy(text.data(), bytes, static_cast<size_t>(size / 2 * 2));
    // A zero character ends the text, and then an odd last byte is ignored as well since it lies
    // beyond that end.
    const qsizetype zero = text.indexOf(QChar(0));
    if (zero >= 0) text.truncate(zero);
    // An odd last byte is a character of its own with a zero high byte.
    if (zero < 0 && size % 2 == 1) {
        const auto low = static_cast<std::uint8_t>(bytes[size - 1]);
        if (low != 0) text += QChar(low);
    }
    return text;
}

}  // namespace

QString TTemplateFileHeader::TitleText() const { return AnsiDecode(Title); }
QString TTemplateFileHeader::CategoryText() const { return AnsiDecode(Category); }
QString TTemplateFileHeader::AuthorText() const { return AnsiDecode(Author); }
QString TTemplateFileHeader::ContactText() const { return AnsiDecode(Contact); }
// The setters cut to the field's size in bytes, not characters, so a text of characters that take
// two bytes each fits only 64 of them in the title.
void TTemplateFileHeader::SetTitleText(const QString& text) { Title = AnsiEncodeCut(text, kTitleBytes); }
void TTemplateFileHeader::SetCategoryText(const QString& text) { Category = AnsiEncodeCut(text, kCategoryBytes); }
void TTemplateFileHeader::SetAuthorText(const QString& text) { Author = AnsiEncodeCut(text, kAuthorBytes); }
void TTemplateFileHeader::SetContactText(const QString& text) { Contact = AnsiEncodeCut(text, kContactBytes); }

TTemplateFileHeader ReadPackageHeader(const QByteArray& block) {
    TTemplateFileHeader h;
    // This test covers all the reads below, which index the block without checking its length.
    if (block.size() < kHeaderSize) return h;
    h.FormatNo = ReadInt32(block, kFormatNo);
    h.Reserved = ReadInt32(block, kReserved);
    h.DataOffset = ReadInt32(block, kDataOffset);
    h.XmlSize = ReadInt32(block, kXmlSize);
    h.SettingsSize = ReadInt32(block, kSettingsSize);
    h.AppId = ReadInt32(block, kAppId);
    h.Title = ReadShortString(block, kTitle, kTitleBytes);
    h.Category = ReadShortString(block, kCategory, kCategoryBytes);
    h.Author = ReadShortString(block, kAuthor, kAuthorBytes);
    h.Contact = ReadShortString(block, kContact, kContactBytes);
    h.CreateTime = ReadDouble(block, kCreateTime);
    h.HasDigest = static_cast<std::uint8_t>(block[kHasDigest]);
    h.Digest = ReadShortString(block, kDigest, kDigestBytes);
    h.Signature = ReadShortString(block, kSignature, kSignatureBytes);
    h.MajorVersion = static_cast<std::uint8_t>(block[kMajorVersion]);
    h.MinorVersion = static_cast<std::uint8_t>(block[kMinorVersion]);
    return h;
}

void WritePackageHeader(QByteArray& block, const TTemplateFileHeader& h) {
    if (block.size() < kHeaderSize) return;
    // Clears the gaps at 452 to 453 and from 507 to 760 too. Since the whole header is replaced, a
    // caller that wants to change one field must start from ReadPackageHeader.
    std::memset(block.data(), 0, kHeaderSize);
    WriteInt32(block, kFormatNo, h.FormatNo);
    WriteInt32(block, kReserved, h.Reserved);
    WriteInt32(block, kDataOffset, h.DataOffset);
    WriteInt32(block, kXmlSize, h.XmlSize);
    WriteInt32(block, kSettingsSize, h.SettingsSize);
    WriteInt32(block, kAppId, h.AppId);
    WriteShortString(block, kTitle, kTitleBytes, h.Title);
    WriteShortString(block, kCategory, kCategoryBytes, h.Category);
    WriteShortString(block, kAuthor, kAuthorBytes, h.Author);
    WriteShortString(block, kContact, kContactBytes, h.Contact);
    WriteDouble(block, kCreateTime, h.CreateTime);
    block[kHasDigest] = static_cast<char>(h.HasDigest);
    WriteShortString(block, kDigest, kDigestBytes, h.Digest);
    WriteShortString(block, kSignature, kSignatureBytes, h.Signature);
    block[kMajorVersion] = static_cast<char>(h.MajorVersion);
    block[kMinorVersion] = static_cast<char>(h.MinorVersion);
}

QByteArray NewTemplatePackage(const QString& templateText, const QString& settingsText) {
    // Each QChar takes two bytes, so both sizes come out even, as CheckPackageHeader demands. "ab"
    // and "c" give 4 and 2 bytes and a block of 767.
    const qsizetype xmlSize = templateText.size() * 2;
    const qsizetype settingsSize = settingsText.size() * 2;
    QByteArray block(kHeaderSize + xmlSize + settingsSize, '\0');
    std::memcpy(block.data() + kHeaderSize, templateText.constData(), static_cast<size_t>(xmlSize));
    std::memcpy(block.data() + kHeaderSize + xmlSize, settingsText.constData(), static_cast<size_t>(settingsSize));
    TTemplateFileHeader h;
    h.XmlSize = static_cast<std::int32_t>(xmlSize);
    h.SettingsSize = static_cast<std::int32_t>(settingsSize);
    h.Signature = kPackageSignature;
    WritePackageHeader(block, h);
    // The digest can be computed only now, because PackageTextDigest takes the sizes from the
    // header in the block. Only its field is then written, and HasDigest stays 0 until a caller
    // sets it.
    h.Digest = PackageTextDigest(block);
    WriteShortString(block, kDigest, kDigestBytes, h.Digest);
    return block;
}

QByteArray PackageTextDigest(const QByteArray& block) {
    qsizetype at = 0, xml = 0, rest = 0;
    // Both calls are made for the lengths; the offset is not needed, as the two texts lie back to
    // back from kHeaderSize and are hashed as one run.
    if (!TextSpan(block, false, at, xml) || !TextSpan(block, true, at, rest)) return {};
    TMD5Digest digest;
    MD5BufferDigest(block.constData() + kHeaderSize, static_cast<size_t>(xml + rest), digest);
    return MD5DigestAnsiHex(digest);
}

QString GetPackageTemplateXml(const QByteArray& package, bool raw) { return PackageText(package, false, raw); }
QString GetPackageSettingsXml(const QByteArray& package, bool raw) { return PackageText(package, true, raw); }
