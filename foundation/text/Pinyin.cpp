#include "foundation/text/Pinyin.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/PinyinTable.h"

#include <cstdint>

namespace {

// Row 0xA2, trail 0xA1..0xFE: small Roman numerals, numbers with a full stop, bracketed
// numbers, circled numbers, bracketed hanzi numbers, Roman numerals.
constexpr const char* kNumberTexts[94] = {
    "1", "2",  "3", "4", "5", "6", "7",  "8",  "9",  "10", "",   "",   "",   "",   "",   "",   "1",  "2",  "3",
    "4", "5",  "6", "7", "8", "9", "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "1",  "2",
    "3", "4",  "5", "6", "7", "8", "9",  "10", "11", "12", "13", "14", "15", "16", "17", "18", "19", "20", "1",
    "2", "3",  "4", "5", "6", "7", "8",  "9",  "10", "",   "",   "1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",
    "9", "10", "",  "",  "1", "2", "3",  "4",  "5",  "6",  "7",  "8",  "9",  "10", "11", "12", "",   "",
};

// Row 0xA6: the Greek alphabet at trail 0xA1..0xB8 (capitals) and 0xC1..0xD8 (small).
constexpr const char* kGreekTexts[24] = {
    "a", "b", "g", "d", "e", "z", "e", "th", "i",  "k",  "l",  "m",
    "n", "x", "o", "p", "r", "s", "t", "u",  "ph", "kh", "ps", "o",
};

enum class Kind : std::uint8_t {
    Nothing,  // an ASCII or full-width character that is not a letter or digit
    Letter,   // `letter` is the answer, in its final case
    Text,     // `text`: a syllable, a number or a Greek transliteration, lower case
    Unknown,  // a double-byte code without a reading
};

struct CharPinyin {
    int size = 1;  // bytes the character takes
    Kind kind = Kind::Nothing;
    char letter = 0;
    const char* text = nullptr;
};

constexpr bool IsLetter(unsigned c) { return (c | 0x20) >= 'a' && (c | 0x20) <= 'z'; }
constexpr bool IsDigit(unsigned c) { return c >= '0' && c <= '9'; }
constexpr bool IsAlnum(unsigned c) { return IsLetter(c) || IsDigit(c); }
constexpr char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 0x20) : c; }

// A double-byte code whose answer is text; an empty text is no reading.
CharPinyin Text(const char* text) {
    CharPinyin r;
    r.size = 2;
    r.kind = *text ? Kind::Text : Kind::Unknown;
    r.text = text;
    return r;
}

// The character that starts at p (n > 0 bytes left).
CharPinyin ReadChar(const unsigned char* p, qsizetype n) {
    CharPinyin r;
    const unsigned b0 = p[0];
    if (b0 < 0x80) {
        if (IsLetter(b0)) {
            r.kind = Kind::Letter;
            r.letter = Upper(static_cast<char>(b0));
        } else if (IsDigit(b0)) {
            r.kind = Kind::Letter;
            r.letter = static_cast<char>(b0);
        }
        return r;
    }
    // 0x80, 0xFF, a lead byte at the end or one without a proper trail: one stray byte,
    // read like the "?" a character outside the code page would have become.
    if (b0 == 0x80 || b0 == 0xFF || n < 2) return r;
    const unsigned b1 = p[1];
    if (b1 < 0x40) {
        // A four-byte GB18030 character lies outside GBK and has no reading.
        if (b1 >= 0x30 && b1 <= 0x39 && n >= 4 && p[2] >= 0x81 && p[2] <= 0xFE && p[3] >= 0x30 && p[3] <= 0x39)
            r.size = 4;
        return r;
    }
    if (b1 == 0x7F || b1 == 0xFF) return r;

    switch (b0) {
    case 0xA2: return b1 >= 0xA1 ? Text(kNumberTexts[b1 - 0xA1]) : Text("");
    case 0xA3:
        r.size = 2;
        if (b1 >= 0xA1 && IsAlnum(b1 - 0x80)) {
            r.kind = Kind::Letter;
            r.letter = static_cast<char>(b1 - 0x80);  // full-width letters keep their case
        } else {
            r.kind = b1 >= 0xA1 ? Kind::Nothing : Kind::Unknown;
        }
        return r;
    case 0xA6:
        if (b1 >= 0xA1 && b1 <= 0xB8) return Text(kGreekTexts[b1 - 0xA1]);
        if (b1 >= 0xC1 && b1 <= 0xD8) return Text(kGreekTexts[b1 - 0xC1]);
        return Text("");
    default: return Text(kPinyinSyllables[kPinyinReadings[b0 - kPinyinLeadFirst][b1 - kPinyinTrailFirst]]);
    }
}

// The initial of a character, or 0.
char InitialOf(const CharPinyin& c) {
    if (c.kind == Kind::Letter) return c.letter;
    if (c.kind == Kind::Text) return Upper(c.text[0]);
    return 0;
}

}  // namespace

QString GetPinyinInitials(const QString& text) {
    QString out;
    qsizetype count = 0;
    try {
        const QByteArray ansi = AnsiEncode(text);
        const auto* p = reinterpret_cast<const unsigned char*>(ansi.constData());
        const qsizetype n = ansi.size();
        // At most one initial per character; written in place, no append per character.
        out.resize(text.size());
        QChar* dst = out.data();
        for (qsizetype i = 0; i < n;) {
            const CharPinyin c = ReadChar(p + i, n - i);
            if (const char initial = InitialOf(c)) {
                if (count == out.size()) break;  // cannot happen: one initial per character
                dst[count++] = QLatin1Char(initial);
            }
            i += c.size;
        }
    } catch (...) {
        // What was collected so far stands.
    }
    out.truncate(count);
    return out;
}

QString PinyinOfAnsiText(const QByteArray& ansi, int flags, int maxLength) {
    QString out;
    if (flags < 0 || maxLength <= 0) return out;
    const bool whole = flags & PinyinWholeSyllables;
    const bool markUnknown = flags & PinyinMarkUnknown;
    const bool keepOthers = flags & PinyinKeepOthers;
    try {
        const auto* p = reinterpret_cast<const unsigned char*>(ansi.constData());
        const qsizetype n = ansi.size();
        for (qsizetype i = 0; i < n && out.size() < maxLength;) {
            const CharPinyin c = ReadChar(p + i, n - i);
            switch (c.kind) {
            case Kind::Letter: out.append(QLatin1Char(c.letter)); break;
            case Kind::Text:
                if (whole) {
                    for (const char* t = c.text; *t; ++t) out.append(QLatin1Char(Upper(*t)));
                } else {
                    out.append(QLatin1Char(Upper(c.text[0])));
                }
                break;
            case Kind::Unknown:
                if (markUnknown) out.append(QLatin1Char('?'));
                break;
            case Kind::Nothing:
                if (keepOthers) {
                    // An ASCII or full-width character as it is; a stray byte or a
                    // character outside GBK as the "?" the code page made of it.
                    if (p[i] < 0x80)
                        out.append(QLatin1Char(static_cast<char>(p[i])));
                    else if (c.size == 2)
                        out.append(AnsiDecode(reinterpret_cast<const char*>(p + i), 2));
                    else
                        out.append(QLatin1Char('?'));
                }
                break;
            }
            i += c.size;
        }
    } catch (...) {
        // What was collected so far stands.
    }
    out.truncate(maxLength);
    return out;
}
