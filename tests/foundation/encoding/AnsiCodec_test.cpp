/*
 * Checks the conversion between QString and ANSI bytes: known GBK bytes, round trips, replacement
 * of bad input, and cutting by a byte limit without splitting a character.
 */
#include "foundation/encoding/AnsiCodec.h"

#include <gtest/gtest.h>

TEST(AnsiCodec, EncodesGbkBytesForGbkCharacters) {
    EXPECT_EQ(AnsiEncode(QStringLiteral("啊中文")), QByteArray("\xB0\xA1\xD6\xD0\xCE\xC4"));
    EXPECT_EQ(AnsiEncode(QStringLiteral("abc")), QByteArray("abc"));
    EXPECT_EQ(AnsiEncode(QString()), QByteArray());
}

TEST(AnsiCodec, RoundTripsCharactersOutsideGbk) {
    const QString text = QStringLiteral("€ 😀 ∮ 丂");
    EXPECT_EQ(AnsiDecode(AnsiEncode(text)), text);
}

TEST(AnsiCodec, LoneSurrogateBecomesQuestionMark) {
    QString text = QStringLiteral("a");
    text += QChar(0xD800);
    text += QLatin1Char('b');
    EXPECT_EQ(AnsiEncode(text), QByteArray("a?b"));
}

TEST(AnsiCodec, BadBytesDecodeToReplacementAndGoOn) {
    const QString s =
        AnsiDecode(QByteArray("a\xFF"
                              "b"));
    ASSERT_EQ(s.size(), 3);
    EXPECT_EQ(s[0], QLatin1Char('a'));
    EXPECT_EQ(s[1].unicode(), 0xFFFD);
    EXPECT_EQ(s[2], QLatin1Char('b'));
    // A lead byte cut off at the end.
    EXPECT_EQ(AnsiDecode(QByteArray("x\xD6")).size(), 2);
}

TEST(AnsiCodec, CutsOnCharacterBoundary) {
    const QString text = QStringLiteral("ab中文c");
    // a and b take a byte each and 中 takes two, so a limit of 3 stops after 2 bytes and a limit of
    // 4 fits exactly.
    EXPECT_EQ(AnsiEncodeCut(text, 3), QByteArray("ab"));
    EXPECT_EQ(AnsiEncodeCut(text, 4), QByteArray("ab\xD6\xD0"));
    EXPECT_EQ(AnsiCut(text, 5), QStringLiteral("ab中"));
    EXPECT_EQ(AnsiCut(text, 100), text);
    EXPECT_EQ(AnsiCut(text, 0), QString());
}

TEST(AnsiCodec, StringByteLengthCountsUtf16NotAnsiBytes) {
    EXPECT_EQ(StringByteLength(QString()), 0);
    // Three UTF-16 units of 2 bytes give 6, where the ANSI form would take 4.
    EXPECT_EQ(StringByteLength(QStringLiteral("ab中")), 6);
    EXPECT_EQ(StringByteLength(QStringLiteral("𠀀")), 4);  // a surrogate pair
}
