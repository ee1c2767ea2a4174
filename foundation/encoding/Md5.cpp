#include "foundation/encoding/Md5.h"

#include <bit>
#include <cstring>
#include <string.h>  // explicit_bzero

namespace {

// The running state of one digest: A, B, C, D, the number of bytes hashed so far and
// the bytes of an unfinished block. A 64-bit byte count is the same as the two 32-bit
// bit-count words with their carry, for every length that fits in memory.
struct Md5Context {
    std::uint32_t state[4];
    std::uint64_t bytes;
    std::uint8_t buffer[64];
};

inline std::uint32_t LoadLe32(const std::uint8_t* p) {
    std::uint32_t v;
    std::memcpy(&v, p, 4);
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    return v;
}

inline void StoreLe32(std::uint8_t* p, std::uint32_t v) {
    if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap32(v);
    std::memcpy(p, &v, 4);
}

// The four rounds, one step per message word. Written out in full so that the
// compiler keeps everything in registers. Each step adds the message word and the
// constant first, as they do not wait for b, the result of the step before; round two
// likewise adds (c & ~d) before (b & d).
#define MD5_F(a, b, c, d, x, k, s)  \
    a += (x) + (k);                 \
    a += (((c) ^ (d)) & (b)) ^ (d); \
    a = std::rotl(a, s) + (b)
#define MD5_G(a, b, c, d, x, k, s) \
    a += (x) + (k);                \
    a += (c) & ~(d);               \
    a += (b) & (d);                \
    a = std::rotl(a, s) + (b)
#define MD5_H(a, b, c, d, x, k, s) \
    a += (x) + (k);                \
    a += (b) ^ (c) ^ (d);          \
    a = std::rotl(a, s) + (b)
#define MD5_I(a, b, c, d, x, k, s) \
    a += (x) + (k);                \
    a += (c) ^ ((b) | ~(d));       \
    a = std::rotl(a, s) + (b)

// Compresses `blocks` consecutive 64-byte blocks into state.
void Md5Blocks(std::uint32_t state[4], const std::uint8_t* p, std::size_t blocks) {
    std::uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; blocks != 0; --blocks, p += 64) {
        const std::uint32_t x0 = LoadLe32(p), x1 = LoadLe32(p + 4), x2 = LoadLe32(p + 8), x3 = LoadLe32(p + 12),
                            x4 = LoadLe32(p + 16), x5 = LoadLe32(p + 20), x6 = LoadLe32(p + 24), x7 = LoadLe32(p + 28),
                            x8 = LoadLe32(p + 32), x9 = LoadLe32(p + 36), x10 = LoadLe32(p + 40),
                            x11 = LoadLe32(p + 44), x12 = LoadLe32(p + 48), x13 = LoadLe32(p + 52),
                            x14 = LoadLe32(p + 56), x15 = LoadLe32(p + 60);
        const std::uint32_t a0 = a, b0 = b, c0 = c, d0 = d;

        MD5_F(a, b, c, d, x0, 0xd76aa478u, 7);
        MD5_F(d, a, b, c, x1, 0xe8c7b756u, 12);
        MD5_F(c, d, a, b, x2, 0x242070dbu, 17);
        MD5_F(b, c, d, a, x3, 0xc1bdceeeu, 22);
        MD5_F(a, b, c, d, x4, 0xf57c0fafu, 7);
        MD5_F(d, a, b, c, x5, 0x4787c62au, 12);
        MD5_F(c, d, a, b, x6, 0xa8304613u, 17);
        MD5_F(b, c, d, a, x7, 0xfd469501u, 22);
        MD5_F(a, b, c, d, x8, 0x698098d8u, 7);
        MD5_F(d, a, b, c, x9, 0x8b44f7afu, 12);
        MD5_F(c, d, a, b, x10, 0xffff5bb1u, 17);
        MD5_F(b, c, d, a, x11, 0x895cd7beu, 22);
        MD5_F(a, b, c, d, x12, 0x6b901122u, 7);
        MD5_F(d, a, b, c, x13, 0xfd987193u, 12);
        MD5_F(c, d, a, b, x14, 0xa679438eu, 17);
        MD5_F(b, c, d, a, x15, 0x49b40821u, 22);

        MD5_G(a, b, c, d, x1, 0xf61e2562u, 5);
        MD5_G(d, a, b, c, x6, 0xc040b340u, 9);
        MD5_G(c, d, a, b, x11, 0x265e5a51u, 14);
        MD5_G(b, c, d, a, x0, 0xe9b6c7aau, 20);
        MD5_G(a, b, c, d, x5, 0xd62f105du, 5);
        MD5_G(d, a, b, c, x10, 0x02441453u, 9);
        MD5_G(c, d, a, b, x15, 0xd8a1e681u, 14);
        MD5_G(b, c, d, a, x4, 0xe7d3fbc8u, 20);
        MD5_G(a, b, c, d, x9, 0x21e1cde6u, 5);
        MD5_G(d, a, b, c, x14, 0xc33707d6u, 9);
        MD5_G(c, d, a, b, x3, 0xf4d50d87u, 14);
        MD5_G(b, c, d, a, x8, 0x455a14edu, 20);
        MD5_G(a, b, c, d, x13, 0xa9e3e905u, 5);
        MD5_G(d, a, b, c, x2, 0xfcefa3f8u, 9);
        MD5_G(c, d, a, b, x7, 0x676f02d9u, 14);
        MD5_G(b, c, d, a, x12, 0x8d2a4c8au, 20);

        MD5_H(a, b, c, d, x5, 0xfffa3942u, 4);
        MD5_H(d, a, b, c, x8, 0x8771f681u, 11);
        MD5_H(c, d, a, b, x11, 0x6d9d6122u, 16);
        MD5_H(b, c, d, a, x14, 0xfde5380cu, 23);
        MD5_H(a, b, c, d, x1, 0xa4beea44u, 4);
        MD5_H(d, a, b, c, x4, 0x4bdecfa9u, 11);
        MD5_H(c, d, a, b, x7, 0xf6bb4b60u, 16);
        MD5_H(b, c, d, a, x10, 0xbebfbc70u, 23);
        MD5_H(a, b, c, d, x13, 0x289b7ec6u, 4);
        MD5_H(d, a, b, c, x0, 0xeaa127fau, 11);
        MD5_H(c, d, a, b, x3, 0xd4ef3085u, 16);
        MD5_H(b, c, d, a, x6, 0x04881d05u, 23);
        MD5_H(a, b, c, d, x9, 0xd9d4d039u, 4);
        MD5_H(d, a, b, c, x12, 0xe6db99e5u, 11);
        MD5_H(c, d, a, b, x15, 0x1fa27cf8u, 16);
        MD5_H(b, c, d, a, x2, 0xc4ac5665u, 23);

        MD5_I(a, b, c, d, x0, 0xf4292244u, 6);
        MD5_I(d, a, b, c, x7, 0x432aff97u, 10);
        MD5_I(c, d, a, b, x14, 0xab9423a7u, 15);
        MD5_I(b, c, d, a, x5, 0xfc93a039u, 21);
        MD5_I(a, b, c, d, x12, 0x655b59c3u, 6);
        MD5_I(d, a, b, c, x3, 0x8f0ccc92u, 10);
        MD5_I(c, d, a, b, x10, 0xffeff47du, 15);
        MD5_I(b, c, d, a, x1, 0x85845dd1u, 21);
        MD5_I(a, b, c, d, x8, 0x6fa87e4fu, 6);
        MD5_I(d, a, b, c, x15, 0xfe2ce6e0u, 10);
        MD5_I(c, d, a, b, x6, 0xa3014314u, 15);
        MD5_I(b, c, d, a, x13, 0x4e0811a1u, 21);
        MD5_I(a, b, c, d, x4, 0xf7537e82u, 6);
        MD5_I(d, a, b, c, x11, 0xbd3af235u, 10);
        MD5_I(c, d, a, b, x2, 0x2ad7d2bbu, 15);
        MD5_I(b, c, d, a, x9, 0xeb86d391u, 21);

        a += a0;
        b += b0;
        c += c0;
        d += d0;
    }
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
}

#undef MD5_F
#undef MD5_G
#undef MD5_H
#undef MD5_I

void Md5Init(Md5Context& ctx) {
    ctx.state[0] = 0x67452301u;
    ctx.state[1] = 0xefcdab89u;
    ctx.state[2] = 0x98badcfeu;
    ctx.state[3] = 0x10325476u;
    ctx.bytes = 0;
    std::memset(ctx.buffer, 0, sizeof ctx.buffer);
}

void Md5Update(Md5Context& ctx, const std::uint8_t* input, std::size_t n) {
    if (n == 0) return;
    std::size_t index = static_cast<std::size_t>(ctx.bytes & 63);
    ctx.bytes += n;
    if (index != 0) {
        const std::size_t part = 64 - index;
        if (n < part) {
            std::memcpy(ctx.buffer + index, input, n);
            return;
        }
        std::memcpy(ctx.buffer + index, input, part);
        Md5Blocks(ctx.state, ctx.buffer, 1);
        input += part;
        n -= part;
    }
    const std::size_t blocks = n / 64;
    if (blocks != 0) Md5Blocks(ctx.state, input, blocks);
    std::memcpy(ctx.buffer, input + blocks * 64, n - blocks * 64);
}

TMD5Digest Md5Final(Md5Context& ctx) {
    std::uint8_t count[8];
    const std::uint64_t bits = ctx.bytes << 3;
    StoreLe32(count, static_cast<std::uint32_t>(bits));
    StoreLe32(count + 4, static_cast<std::uint32_t>(bits >> 32));
    static const std::uint8_t padding[64] = {0x80};
    const std::size_t index = static_cast<std::size_t>(ctx.bytes & 63);
    Md5Update(ctx, padding, index < 56 ? 56 - index : 120 - index);
    Md5Update(ctx, count, 8);
    TMD5Digest digest;
    for (int i = 0; i < 4; ++i) StoreLe32(digest.data() + 4 * i, ctx.state[i]);
    return digest;
}

// The one-call forms leave no trace of the hashed data on the stack.
void Md5Wipe(Md5Context& ctx) { explicit_bzero(&ctx, sizeof ctx); }

template <typename Out>
void WriteHex(const TMD5Digest& digest, const char* table, Out* out) {
    for (std::size_t i = 0; i < digest.size(); ++i) {
        out[2 * i] = Out(char16_t(table[digest[i] >> 4]));
        out[2 * i + 1] = Out(char16_t(table[digest[i] & 15]));
    }
}

const char kUpperHex[] = "0123456789ABCDEF";
const char kLowerHex[] = "0123456789abcdef";

QString UpperHex(const TMD5Digest& digest) {
    QString s(32, Qt::Uninitialized);
    WriteHex(digest, kUpperHex, s.data());
    return s;
}

// The UTF-16LE bytes of a text: the string's own buffer on little-endian machines.
class Utf16LeBytes {
public:
    explicit Utf16LeBytes(const QString& text) {
        if constexpr (std::endian::native == std::endian::little) {
            data_ = reinterpret_cast<const std::uint8_t*>(text.utf16());
        } else {
            copy_.resize(text.size() * 2);
            for (qsizetype i = 0; i < text.size(); ++i) {
                const char16_t u = text[i].unicode();
                copy_[2 * i] = char(u & 0xFF);
                copy_[2 * i + 1] = char(u >> 8);
            }
            data_ = reinterpret_cast<const std::uint8_t*>(copy_.constData());
        }
    }
    const std::uint8_t* data() const { return data_; }

private:
    QByteArray copy_;
    const std::uint8_t* data_ = nullptr;
};

}  // namespace

class TMD5 final : public IMD5 {
public:
    TMD5() { Init(); }
    void Init() override { Md5Init(ctx_); }
    void Update(const std::uint8_t* input, std::uint32_t len) override { Md5Update(ctx_, input, len); }
    void Update(const QString& input) override {
        const QByteArray utf8 = input.toUtf8();
        Md5Update(ctx_, reinterpret_cast<const std::uint8_t*>(utf8.constData()), static_cast<std::size_t>(utf8.size()));
    }
    TMD5Digest Final() override { return Md5Final(ctx_); }
    QString AsString() override { return UpperHex(Final()); }
    QString AsGUID() override {
        const QString hex = UpperHex(Final());
        return QLatin1Char('{') + hex.mid(0, 8) + QLatin1Char('-') + hex.mid(8, 4) + QLatin1Char('-') + hex.mid(12, 4) +
               QLatin1Char('-') + hex.mid(16, 4) + QLatin1Char('-') + hex.mid(20, 12) + QLatin1Char('}');
    }

private:
    Md5Context ctx_;
};

std::unique_ptr<IMD5> NewMD5() { return std::make_unique<TMD5>(); }

void MD5TextDigest(const QString& text, TMD5Digest& digest) {
    // Message group g (64 bytes, the last one shorter) lies at buffer offset 128 g, so
    // every byte read is inside the 2n-byte buffer.
    const std::size_t n = static_cast<std::size_t>(text.size());
    const Utf16LeBytes bytes(text);
    Md5Context ctx;
    Md5Init(ctx);
    for (std::size_t offset = 0; offset < n; offset += 64) {
        const std::size_t count = n - offset < 64 ? n - offset : 64;
        Md5Update(ctx, bytes.data() + 2 * offset, count);
    }
    digest = Md5Final(ctx);
    Md5Wipe(ctx);
}

QString MD5DigestHex(const TMD5Digest& digest) {
    QString s(32, Qt::Uninitialized);
    WriteHex(digest, kLowerHex, s.data());
    return s;
}

void MD5BufferDigest(const void* buffer, std::size_t count, TMD5Digest& digest) {
    Md5Context ctx;
    Md5Init(ctx);
    Md5Update(ctx, static_cast<const std::uint8_t*>(buffer), count);
    digest = Md5Final(ctx);
    Md5Wipe(ctx);
}

void MD5UnicodeTextDigest(const QString& text, TMD5Digest& digest) {
    const Utf16LeBytes bytes(text);
    MD5BufferDigest(bytes.data(), static_cast<std::size_t>(text.size()) * 2, digest);
}

QByteArray MD5DigestAnsiHex(const TMD5Digest& digest) {
    QByteArray s(32, Qt::Uninitialized);
    WriteHex(digest, kLowerHex, s.data());
    return s;
}
