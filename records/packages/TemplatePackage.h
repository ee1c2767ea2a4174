#pragma once
// The template package: one template's stored page text and stored settings text
// behind a fixed 761-byte header (title, category, author, contact, export time, the
// exporting program's id and version, an MD5 digest of the texts and the program's
// signature). Little-endian, every field at its fixed offset; the texts follow the
// header as UTF-16LE without terminators. A package in memory is one byte block of
// exactly the file's bytes.
#include <QByteArray>
#include <QString>

#include <cstdint>

namespace package_layout {
inline constexpr int kFormatNo = 0;
inline constexpr int kReserved = 4;
inline constexpr int kDataOffset = 8;
inline constexpr int kXmlSize = 12;
inline constexpr int kSettingsSize = 16;
inline constexpr int kAppId = 20;
inline constexpr int kTitle = 24;      // short string of 128 bytes
inline constexpr int kCategory = 153;  // short string of 128 bytes
inline constexpr int kAuthor = 282;    // short string of 32 bytes
inline constexpr int kContact = 315;   // short string of 128 bytes
inline constexpr int kCreateTime = 444;
inline constexpr int kHasDigest = 454;
inline constexpr int kDigest = 455;     // short string of 32 bytes
inline constexpr int kSignature = 488;  // short string of 16 bytes
inline constexpr int kMajorVersion = 505;
inline constexpr int kMinorVersion = 506;
inline constexpr int kHeaderSize = 761;

inline constexpr int kTitleBytes = 128;
inline constexpr int kCategoryBytes = 128;
inline constexpr int kAuthorBytes = 32;
inline constexpr int kContactBytes = 128;
inline constexpr int kDigestBytes = 32;
inline constexpr int kSignatureBytes = 16;
}  // namespace package_layout

// The signature every package of this program carries, compared with its length.
extern const QByteArray kPackageSignature;

// The header as values. Texts are the raw ANSI bytes of the short strings (at most
// the field's size); TitleText() and the others decode them.
struct TTemplateFileHeader {
    std::int32_t FormatNo = 1;
    std::int32_t Reserved = 0;
    std::int32_t DataOffset = package_layout::kHeaderSize;
    std::int32_t XmlSize = 0;
    std::int32_t SettingsSize = 0;
    std::int32_t AppId = 0;
    QByteArray Title;
    QByteArray Category;
    QByteArray Author;
    QByteArray Contact;
    double CreateTime = 0;  // days since 1899-12-30, the fraction the time of day
    std::uint8_t HasDigest = 0;
    QByteArray Digest;
    QByteArray Signature;
    std::uint8_t MajorVersion = 0;
    std::uint8_t MinorVersion = 0;

    QString TitleText() const;
    QString CategoryText() const;
    QString AuthorText() const;
    QString ContactText() const;
    // The texts in the ANSI code page, each cut to its field without splitting a character.
    void SetTitleText(const QString& text);
    void SetCategoryText(const QString& text);
    void SetAuthorText(const QString& text);
    void SetContactText(const QString& text);
};

// Reads the header from the first 761 bytes of block; a shorter block gives a
// default header. A length byte above its field's size is read as the field's size.
TTemplateFileHeader ReadPackageHeader(const QByteArray& block);
// Writes every header field at its offset into the first 761 bytes of block (which
// must be that long); the gaps become zero, texts longer than their field are cut.
void WritePackageHeader(QByteArray& block, const TTemplateFileHeader& header);

// A new package of the two texts: FormatNo 1, Reserved 0, DataOffset 761, the two
// sizes, the signature and the digest filled, every other header byte 0.
QByteArray NewTemplatePackage(const QString& templateText, const QString& settingsText);

// The lower-case hex MD5 of the XmlSize + SettingsSize bytes from offset 761; empty
// when the header's sizes do not fit the block.
QByteArray PackageTextDigest(const QByteArray& block);

// The two texts of a package whose sizes fit the block (see CheckPackageBytes): without
// raw the UTF-16 text up to its first zero character; with raw a text of as many
// characters as the text has bytes, its first half the characters and the rest zero.
// A block whose sizes do not fit gives an empty text.
QString GetPackageTemplateXml(const QByteArray& package, bool raw);
QString GetPackageSettingsXml(const QByteArray& package, bool raw);
