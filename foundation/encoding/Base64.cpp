#include "foundation/encoding/Base64.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QIODevice>

#include <array>
#include <cstdint>
#include <cstring>
#include <stdexcept>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace {

constexpr char kStandardAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char kSafeAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+_";

constexpr int kGroupsPerLine = 19;  // 76 characters
constexpr std::uint8_t kPad = 64;
constexpr std::uint8_t kSkip = 255;

// Two output characters for every 12-bit value: a group of three bytes is two lookups.
using PairTable = std::array<char, 4096 * 2>;

constexpr PairTable MakePairs(const char* alphabet) {
    PairTable t{};
    for (int v = 0; v < 4096; ++v) {
        t[2 * v] = alphabet[v >> 6];
        t[2 * v + 1] = alphabet[v & 63];
    }
    return t;
}

constexpr PairTable kStandardPairs = MakePairs(kStandardAlphabet);
constexpr PairTable kSafePairs = MakePairs(kSafeAlphabet);

using ValueTable = std::array<std::uint8_t, 256>;

constexpr ValueTable MakeValues(bool safe) {
    ValueTable t{};
    for (auto& v : t) v = kSkip;
    for (int i = 0; i < 64; ++i) t[static_cast<std::uint8_t>(kStandardAlphabet[i])] = std::uint8_t(i);
    if (safe) t['_'] = 63;  // the safe text is decoded as "_" turned back into "/"
    t['='] = kPad;
    return t;
}

constexpr ValueTable kStandardValues = MakeValues(false);
constexpr ValueTable kSafeValues = MakeValues(true);

// The fast decoding path: each character's six bits already in place, every
// character that is not an alphabet letter (including "=") flagged in the top byte.
using ShiftTable = std::array<std::uint32_t, 256>;
constexpr std::uint32_t kSlow = 0xFF000000u;

constexpr ShiftTable MakeShifted(const ValueTable& values, int shift) {
    ShiftTable t{};
    for (int c = 0; c < 256; ++c) t[c] = values[c] < 64 ? std::uint32_t(values[c]) << shift : kSlow;
    return t;
}

struct ShiftTables {
    ShiftTable s0, s1, s2, s3;
};

constexpr ShiftTables MakeShiftTables(const ValueTable& values) {
    return {MakeShifted(values, 18), MakeShifted(values, 12), MakeShifted(values, 6), MakeShifted(values, 0)};
}

constexpr ShiftTables kStandardShifts = MakeShiftTables(kStandardValues);
constexpr ShiftTables kSafeShifts = MakeShiftTables(kSafeValues);

const PairTable& PairsOf(const char* alphabet) { return alphabet == kSafeAlphabet ? kSafePairs : kStandardPairs; }

const ShiftTables& ShiftsOf(const std::uint8_t* values) {
    return values == kSafeValues.data() ? kSafeShifts : kStandardShifts;
}

inline char* PutGroup(const PairTable& pairs, std::uint32_t v, char* out) {
    std::memcpy(out, &pairs[2 * (v >> 12)], 2);
    std::memcpy(out + 2, &pairs[2 * (v & 0xFFF)], 2);
    return out + 4;
}

// Reserves room for a large result. Above a few MiB, filling fresh 4 KiB pages one
// fault at a time costs more than the coding itself, so the kernel is asked for huge
// pages over the inner, 2 MiB-aligned part of the block.
void ReserveLarge(QByteArray& out, qsizetype size) {
    out.reserve(size);
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    constexpr std::uintptr_t kHuge = std::uintptr_t(2) << 20;
    if (size < qsizetype(8) << 20) return;
    const auto begin = reinterpret_cast<std::uintptr_t>(out.data());
    const std::uintptr_t first = (begin + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t last = (begin + std::uintptr_t(size)) & ~(kHuge - 1);
    if (last > first) madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
#endif
}

// Grows `out` by at most `extra` bytes for a writer and hands back where to write.
char* Reserve(QByteArray& out, qsizetype extra, qsizetype& oldSize) {
    oldSize = out.size();
    out.resize(oldSize + extra);
    return out.data() + oldSize;
}

void Commit(QByteArray& out, const char* begin, const char* end, qsizetype oldSize) {
    out.resize(oldSize + (end - begin));
}

[[noreturn]] void ThrowDeviceError(const QIODevice& device, const char* what) {
    QString text = device.errorString();
    if (text.isEmpty()) text = QString::fromLatin1(what);
    throw std::runtime_error(text.toStdString());
}

void WriteAll(QIODevice& output, const QByteArray& bytes) {
    if (bytes.isEmpty()) return;
    if (output.write(bytes) != bytes.size()) ThrowDeviceError(output, "Stream write error");
}

// Reads are a multiple of a line's 57 bytes so that the encoder runs whole lines.
constexpr qint64 kEncodeChunk = 57 * 4096;
constexpr qint64 kDecodeChunk = 256 * 1024;

QString FirstCharacter(const QString& s) {
    if (s.size() >= 2 && s[0].isHighSurrogate() && s[1].isLowSurrogate()) return s.left(2);
    return s.left(1);
}

}  // namespace

TBase64Encoder::TBase64Encoder(TBase64Alphabet alphabet)
    : alphabet_(alphabet == TBase64Alphabet::Safe ? kSafeAlphabet : kStandardAlphabet) {}

char* TBase64Encoder::EncodeGroups(const std::uint8_t* in, qsizetype groups, char* out) {
    const PairTable& pairs = PairsOf(alphabet_);
    while (groups > 0) {
        qsizetype n = kGroupsPerLine - column_;
        if (n > groups) n = groups;
        groups -= n;
        column_ += static_cast<int>(n);
        for (const std::uint8_t* stop = in + 3 * n; in != stop; in += 3)
            out = PutGroup(pairs, std::uint32_t(in[0]) << 16 | std::uint32_t(in[1]) << 8 | in[2], out);
        if (column_ == kGroupsPerLine) {
            *out++ = '\r';
            *out++ = '\n';
            column_ = 0;
        }
    }
    return out;
}

void TBase64Encoder::Feed(const char* data, qsizetype count, QByteArray& out) {
    if (count <= 0) return;
    auto in = reinterpret_cast<const std::uint8_t*>(data);
    const qsizetype total = carryCount_ + count;
    const qsizetype groups = total / 3;
    if (groups == 0) {
        for (qsizetype i = 0; i < count; ++i) carry_[carryCount_++] = in[i];
        return;
    }
    qsizetype oldSize;
    char* begin = Reserve(out, 4 * groups + 2 * ((column_ + groups) / kGroupsPerLine), oldSize);
    char* o = begin;
    if (carryCount_ > 0) {
        std::uint8_t first[3];
        int k = 0;
        for (; k < carryCount_; ++k) first[k] = carry_[k];
        const int taken = 3 - carryCount_;
        for (int i = 0; i < taken; ++i) first[k++] = in[i];
        in += taken;
        count -= taken;
        carryCount_ = 0;
        o = EncodeGroups(first, 1, o);
        o = EncodeGroups(in, groups - 1, o);
        in += 3 * (groups - 1);
        count -= 3 * (groups - 1);
    } else {
        o = EncodeGroups(in, groups, o);
        in += 3 * groups;
        count -= 3 * groups;
    }
    for (qsizetype i = 0; i < count; ++i) carry_[carryCount_++] = in[i];
    Commit(out, begin, o, oldSize);
}

void TBase64Encoder::Finish(QByteArray& out) {
    if (carryCount_ == 0) return;
    const std::uint32_t v = std::uint32_t(carry_[0]) << 16 | (carryCount_ == 2 ? std::uint32_t(carry_[1]) << 8 : 0u);
    char group[4];
    PutGroup(PairsOf(alphabet_), v, group);
    group[3] = '=';
    if (carryCount_ == 1) group[2] = '=';
    out.append(group, 4);
    if (++column_ == kGroupsPerLine) {
        out.append("\r\n", 2);
        column_ = 0;
    }
    carryCount_ = 0;
}

TBase64Decoder::TBase64Decoder(TBase64Alphabet alphabet)
    : values_(alphabet == TBase64Alphabet::Safe ? kSafeValues.data() : kStandardValues.data()) {}

char* TBase64Decoder::EmitGroup(char* out) {
    int k = 0;
    while (k < 4 && group_[k] != kPad) ++k;
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = v << 6 | (i < k ? group_[i] : 0u);
    if (k >= 2) *out++ = char(v >> 16);
    if (k >= 3) *out++ = char(v >> 8);
    if (k == 4) *out++ = char(v);
    return out;
}

void TBase64Decoder::Feed(const char* data, qsizetype count, QByteArray& out) {
    if (count <= 0) return;
    const ShiftTables& t = ShiftsOf(values_);
    auto p = reinterpret_cast<const std::uint8_t*>(data);
    const std::uint8_t* const end = p + count;
    qsizetype oldSize;
    char* begin = Reserve(out, (groupCount_ + count) / 4 * 3, oldSize);
    char* o = begin;
    while (p != end) {
        if (groupCount_ == 0) {
            // Whole groups of four letters, the bulk of any text.
            while (end - p >= 4) {
                const std::uint32_t v = t.s0[p[0]] | t.s1[p[1]] | t.s2[p[2]] | t.s3[p[3]];
                if (v & kSlow) break;
                o[0] = char(v >> 16);
                o[1] = char(v >> 8);
                o[2] = char(v);
                o += 3;
                p += 4;
            }
            if (p == end) break;
        }
        // One byte at a time around line breaks, other skipped bytes and "=".
        const std::uint8_t v = values_[*p++];
        if (v == kSkip) continue;
        group_[groupCount_++] = v;
        if (groupCount_ == 4) {
            o = EmitGroup(o);
            groupCount_ = 0;
        }
    }
    Commit(out, begin, o, oldSize);
}

void TBase64Decoder::Finish(QByteArray& out) {
    if (groupCount_ == 0) return;
    for (int i = groupCount_; i < 4; ++i) group_[i] = kPad;
    char bytes[3];
    const char* stop = EmitGroup(bytes);
    out.append(bytes, stop - bytes);
    groupCount_ = 0;
}

QByteArray Base64EncodeBytes(const void* data, qsizetype count, TBase64Alphabet alphabet) {
    QByteArray out;
    if (count <= 0) return out;
    const qsizetype chars = (count + 2) / 3 * 4;
    ReserveLarge(out, chars + chars / 76 * 2);
    TBase64Encoder encoder(alphabet);
    encoder.Feed(static_cast<const char*>(data), count, out);
    encoder.Finish(out);
    return out;
}

QByteArray Base64DecodeBytes(const void* data, qsizetype count, TBase64Alphabet alphabet) {
    QByteArray out;
    ReserveLarge(out, count / 4 * 3 + 3);
    TBase64Decoder decoder(alphabet);
    decoder.Feed(static_cast<const char*>(data), count, out);
    decoder.Finish(out);
    return out;
}

void Base64EncodeStream(QIODevice& input, QIODevice& output, TBase64Alphabet alphabet) {
    TBase64Encoder encoder(alphabet);
    QByteArray chunk(kEncodeChunk, Qt::Uninitialized);
    QByteArray text;
    for (;;) {
        const qint64 n = input.read(chunk.data(), kEncodeChunk);
        if (n < 0) ThrowDeviceError(input, "Stream read error");
        if (n == 0) break;
        encoder.Feed(chunk.constData(), n, text);
        WriteAll(output, text);
        text.resize(0);
    }
    encoder.Finish(text);
    WriteAll(output, text);
}

void Base64DecodeStream(QIODevice& input, QIODevice& output, TBase64Alphabet alphabet) {
    TBase64Decoder decoder(alphabet);
    QByteArray chunk(kDecodeChunk, Qt::Uninitialized);
    QByteArray bytes;
    for (;;) {
        const qint64 n = input.read(chunk.data(), kDecodeChunk);
        if (n < 0) ThrowDeviceError(input, "Stream read error");
        if (n == 0) break;
        decoder.Feed(chunk.constData(), n, bytes);
        WriteAll(output, bytes);
        bytes.resize(0);
    }
    decoder.Finish(bytes);
    WriteAll(output, bytes);
}

QString Base64EncodeText(const QString& text) { return QString::fromLatin1(Base64EncodeBytes(AnsiEncode(text))); }

QString Base64DecodeText(const QString& text) {
    // toLatin1 turns every character outside ASCII into one byte outside the alphabet.
    return AnsiDecode(Base64DecodeBytes(text.toLatin1()));
}

QString SafeBase64EncodeText(const QString& text) {
    return QString::fromLatin1(Base64EncodeBytes(AnsiEncode(text), TBase64Alphabet::Safe));
}

QString SafeBase64DecodeText(const QString& text) {
    return AnsiDecode(Base64DecodeBytes(text.toLatin1(), TBase64Alphabet::Safe));
}

QByteArray Base64ToBytes(const QByteArray& text) { return Base64DecodeBytes(text); }

QByteArray BytesToBase64(const void* data, qsizetype count) { return Base64EncodeBytes(data, count); }

QString StreamToSafeBase64(QIODevice* stream) {
    if (!stream) return QString();
    if (!stream->seek(0)) ThrowDeviceError(*stream, "Stream seek error");
    QByteArray text;
    TBase64Encoder encoder(TBase64Alphabet::Safe);
    QByteArray chunk(kEncodeChunk, Qt::Uninitialized);
    for (;;) {
        const qint64 n = stream->read(chunk.data(), kEncodeChunk);
        if (n < 0) ThrowDeviceError(*stream, "Stream read error");
        if (n == 0) break;
        encoder.Feed(chunk.constData(), n, text);
    }
    encoder.Finish(text);
    return QString::fromLatin1(text);
}

void SafeBase64ToStream(QIODevice* input, QIODevice* output) {
    if (!input || !output) return;
    if (!input->seek(0)) ThrowDeviceError(*input, "Stream seek error");
    Base64DecodeStream(*input, *output, TBase64Alphabet::Safe);
}

QString ReplaceAnsiChar(const QString& text, const QString& from, const QString& to) {
    if (text.isEmpty() || from.isEmpty() || to.isEmpty()) return text;
    QString result = AnsiDecode(AnsiEncode(text));
    result.replace(FirstCharacter(AnsiDecode(AnsiEncode(from))), FirstCharacter(AnsiDecode(AnsiEncode(to))));
    return result;
}
