#pragma once
// MD5 (RFC 1321) in the three forms whose input bytes and hex output the stored data
// depends on: the incremental object, the text rule of stored password digests and
// ids, and the byte-exact digests of buffers and UTF-16 text.
#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

using TMD5Digest = std::array<std::uint8_t, 16>;

// The incremental digest object. Final, AsString and AsGUID end a digest; use the
// object again only after Init.
class IMD5 {
public:
    virtual ~IMD5() = default;
    virtual void Init() = 0;
    // Adds the first len bytes of input.
    virtual void Update(const std::uint8_t* input, std::uint32_t len) = 0;
    // Adds all UTF-8 bytes of the text.
    virtual void Update(const QString& input) = 0;
    virtual TMD5Digest Final() = 0;
    // Final as 32 upper-case hex digits.
    virtual QString AsString() = 0;
    // Final as "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", upper case, bytes in digest order.
    virtual QString AsGUID() = 0;
};

std::unique_ptr<IMD5> NewMD5();

// The text rule: an n-character text is hashed as the n-byte message
// M[j] = B[j + 64 * floor(j / 64)] over its UTF-16LE bytes B.
void MD5TextDigest(const QString& text, TMD5Digest& digest);
// 32 lower-case hex digits.
QString MD5DigestHex(const TMD5Digest& digest);

void MD5BufferDigest(const void* buffer, std::size_t count, TMD5Digest& digest);
// All 2n bytes of the text's UTF-16LE form.
void MD5UnicodeTextDigest(const QString& text, TMD5Digest& digest);
// 32 lower-case hex digits as ANSI bytes.
QByteArray MD5DigestAnsiHex(const TMD5Digest& digest);
