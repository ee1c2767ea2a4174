#include "foundation/text/Pinyin.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/text/PinyinTable.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

QString Syllable(int lead, int trail) {
    return QString::fromLatin1(kPinyinSyllables[kPinyinReadings[lead - kPinyinLeadFirst][trail - kPinyinTrailFirst]]);
}

}  // namespace

TEST(PinyinTable, SyllablesAreNumberedAsStored) {
    // The numbers are stored in the tables of existing databases: they must not move.
    EXPECT_STREQ(kPinyinSyllables[0], "");
    EXPECT_STREQ(kPinyinSyllables[1], "a");
    EXPECT_STREQ(kPinyinSyllables[393], "zuo");
    EXPECT_STREQ(kPinyinSyllables[394], "");
    const char* extras[] = {"ei", "m", "n", "dia", "cen", "nou", "jv", "qv", "xv", "lv", "nv"};
    for (int i = 0; i < 11; ++i) EXPECT_STREQ(kPinyinSyllables[395 + i], extras[i]) << 395 + i;
    EXPECT_EQ(kPinyinSyllableCount, 405);
    for (int i = 1; i <= 393; ++i) {
        const char* s = kPinyinSyllables[i];
        ASSERT_GT(std::strlen(s), 0u) << i;
        ASSERT_LE(std::strlen(s), 6u) << i;
        for (const char* c = s; *c; ++c) {
            ASSERT_TRUE(*c >= 'a' && *c <= 'z') << i;
        }
        if (i > 1) {
            ASSERT_LT(std::strcmp(kPinyinSyllables[i - 1], s), 0) << "order at " << i;
        }
    }
}

TEST(PinyinTable, EveryGb2312HanziHasAReading) {
    EXPECT_EQ(Syllable(0xB0, 0xA1), QStringLiteral("a"));      // 啊
    EXPECT_EQ(Syllable(0xD6, 0xD0), QStringLiteral("zhong"));  // 中
    EXPECT_EQ(Syllable(0xCE, 0xC4), QStringLiteral("wen"));    // 文
    // Both levels of GB2312 hanzi, rows 0xB0..0xF7 (row 0xD7 ends at 0xF9).
    for (int lead = 0xB0; lead <= 0xF7; ++lead)
        for (int trail = 0xA1; trail <= (lead == 0xD7 ? 0xF9 : 0xFE); ++trail)
            ASSERT_FALSE(Syllable(lead, trail).isEmpty()) << std::hex << lead << ' ' << trail;
    // Codes that are no characters have none.
    EXPECT_TRUE(Syllable(0xD7, 0xFA).isEmpty());
    EXPECT_TRUE(Syllable(0xB0, 0x7F).isEmpty());
    EXPECT_TRUE(Syllable(0xAA, 0xA1).isEmpty());  // user-defined area
}

TEST(Pinyin, InitialsOfText) {
    const struct {
        QString text;
        QString initials;
    } cases[] = {
        {QStringLiteral("中文"), QStringLiteral("ZW")},
        {QStringLiteral("abc 中文"), QStringLiteral("ABCZW")},  // the blank gives nothing
        {QStringLiteral("Ａｂ１"), QStringLiteral("Ab1")},      // full-width keeps its case
        {QString(), QString()},
        {QStringLiteral("条码标签"), QStringLiteral("TMBQ")},
        {QStringLiteral("啊文x9-"), QStringLiteral("AWX9")},
        {QStringLiteral("！＃（）"), QString()},  // full-width, not letters
        // Greek: the first letter of the transliteration, capitals and small alike.
        {QStringLiteral("ΑβΘθΨω"), QStringLiteral("ABTTPO")},
        // Enclosed numbers give their first digit; "⒛" is 20, "⑩" 10, "Ⅻ" 12.
        {QStringLiteral("ⅰ⒈⒛⑴①⑩㈠Ⅻ"), QStringLiteral("11211111")},
        // Characters without a reading give nothing: a radical (a GBK code with no
        // reading), punctuation, Kana, a character outside GBK, a lone surrogate.
        {QStringLiteral("a龴。あ😀b"), QStringLiteral("AB")},
        {QStringLiteral("x") + QChar(0xD800) + QStringLiteral("y"), QStringLiteral("XY")},
        // A character beyond the BMP that GB18030 gives a two-byte GBK code.
        {QString::fromUcs4(U"\U00020087"), QStringLiteral("Z")},
        // The euro sign has a GB18030 code in the number row, at an empty place.
        {QStringLiteral("€1"), QStringLiteral("1")},
    };
    for (const auto& c : cases) EXPECT_EQ(GetPinyinInitials(c.text), c.initials) << qPrintable(c.text);
}

TEST(Pinyin, InitialsAgreeWithTheOneCharacterForm) {
    // Every character gives the first letter of its whole-syllable form, and a text gives
    // the initials of its characters in order, whatever their byte lengths.
    QString all;
    QString expected;
    for (char32_t u = 1; u < 0x10000; ++u) {
        if (u >= 0xD800 && u <= 0xDFFF) continue;
        const QString ch = QString::fromUcs4(&u, 1);
        const QString one = PinyinOfAnsiText(AnsiEncode(ch), PinyinWholeSyllables, 30).left(1);
        ASSERT_EQ(GetPinyinInitials(ch), one) << std::hex << static_cast<unsigned>(u);
        all += ch;
        expected += one;
    }
    EXPECT_EQ(GetPinyinInitials(all), expected);
    EXPECT_GT(expected.size(), 20000);
}

TEST(Pinyin, PinyinOfAnsiTextFlags) {
    const struct {
        QString text;
        int flags;
        int maxLength;
        QString result;
    } cases[] = {
        {QStringLiteral("中文 ab1"), 0, 30, QStringLiteral("ZWAB1")},
        {QStringLiteral("中文 ab1"), PinyinWholeSyllables, 30, QStringLiteral("ZHONGWENAB1")},
        {QStringLiteral("中文 ab1"), PinyinWholeSyllables, 4, QStringLiteral("ZHON")},
        {QStringLiteral("中文 ab1"), PinyinKeepOthers, 30, QStringLiteral("ZW AB1")},
        {QStringLiteral("Ａ！b-"), PinyinKeepOthers, 30, QStringLiteral("A！B-")},
        {QStringLiteral("Ａ！b-"), PinyinMarkUnknown, 30, QStringLiteral("AB")},
        {QStringLiteral("⑩⒛θψ"), PinyinWholeSyllables, 30, QStringLiteral("1020THPS")},
        {QStringLiteral("⑩⒛θψ"), 0, 30, QStringLiteral("12TP")},
        // "?" for double-byte codes without a reading, but not for characters outside GBK.
        {QStringLiteral("a龴。€😀"), PinyinMarkUnknown, 30, QStringLiteral("A???")},
        // Kept, a character outside GBK is the "?" the code page would have made of it.
        {QStringLiteral("a龴😀"), PinyinKeepOthers, 30, QStringLiteral("A?")},
        {QStringLiteral("a龴😀"), PinyinMarkUnknown | PinyinKeepOthers, 30, QStringLiteral("A??")},
        {QStringLiteral("中文"), -1, 30, QString()},
        {QStringLiteral("中文"), 0, 0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PinyinOfAnsiText(AnsiEncode(c.text), c.flags, c.maxLength), c.result)
            << qPrintable(c.text) << " flags " << c.flags;
}

TEST(Pinyin, MalformedBytesGiveNothingAndGoOn) {
    const struct {
        QByteArray bytes;
        QString plain;
        QString kept;
    } cases[] = {
        {QByteArray("a\xD6"), QStringLiteral("A"), QStringLiteral("A?")},  // cut lead
        {QByteArray("\x81"
                    "1z"),
         QStringLiteral("1Z"), QStringLiteral("?1Z")},                             // lead + digit
        {QByteArray("\x81\x30\x81"), QStringLiteral("0"), QStringLiteral("?0?")},  // cut four-byte
        {QByteArray("\xD6\x7F"
                    "a"),
         QStringLiteral("A"),
         QStringLiteral("?\x7F"
                        "A")},
        {QByteArray("\x80\xFF\xD6\xFF"
                    "b"),
         QStringLiteral("B"), QStringLiteral("????B")},
        {QByteArray("\xD6\xD0\x81\x30\x81\x30\xCE\xC4"), QStringLiteral("ZW"), QStringLiteral("Z?W")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PinyinOfAnsiText(c.bytes, 0, 30), c.plain) << c.bytes.toHex().constData();
        EXPECT_EQ(PinyinOfAnsiText(c.bytes, PinyinKeepOthers, 30), c.kept) << c.bytes.toHex().constData();
    }
}
