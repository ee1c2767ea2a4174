/*
 * Checks the Base64 codec through its forms for bytes, text, pieces and streams, which must agree
 * with one another. The whole-buffer encoder is first compared with Qt's encoder and a fixed line
 * layout, and its output then serves as the expected value for the piecewise and stream forms.
 * Decoding is checked for skipped characters, padding inside the text and cut-short groups. The
 * last cases cover the read-only pointer stream and the character replacement helper. Random data
 * comes from fixed seeds, so a failure can be repeated.
 */
#include "foundation/encoding/Base64.h"
#include "foundation/encoding/PointerStream.h"

#include <gtest/gtest.h>

#include <QBuffer>

#include <random>
#include <stdexcept>

namespace {

QByteArray Sequence(int count) {
    QByteArray b(count, Qt::Uninitialized);
    for (int i = 0; i < count; ++i) b[i] = char(i);
    return b;
}

QByteArray RandomBytes(int count, unsigned seed) {
    std::mt19937 rng(seed);
    QByteArray b(count, Qt::Uninitialized);
    for (auto& c : b) c = char(rng() & 0xFF);
    return b;
}

QByteArray WithoutLineBreaks(QByteArray text) {
    text.replace("\r\n", "");
    return text;
}

// The bytes 0 to 56 encoded: 57 bytes are 19 groups of 3, and 19 groups of 4 characters fill one
// line of 76.
const QByteArray k57 = "AAECAwQFBgcICQoLDA0ODxAREhMUFRYXGBkaGxwdHh8gISIjJCUmJygpKissLS4vMDEyMzQ1Njc4";

}  // namespace

TEST(Base64, LineBreaksAfterEvery76CharactersIncludingTheLast) {
    EXPECT_EQ(Base64EncodeBytes(QByteArray()), QByteArray());
    EXPECT_EQ(Base64DecodeBytes(QByteArray()), QByteArray());
    EXPECT_EQ(Base64EncodeBytes(Sequence(57)), k57 + "\r\n");
    // Byte 57 is 0x39, whose 8 bits spread over O and Q plus two pads. The new line holds 4
    // characters, so no break follows it.
    EXPECT_EQ(Base64EncodeBytes(Sequence(58)), k57 + "\r\nOQ==");
    // A padded group that ends a line is followed by the break as well.
    EXPECT_EQ(Base64EncodeBytes(Sequence(56)), k57.left(72) + "Njc=\r\n");
    EXPECT_EQ(Base64EncodeBytes(QByteArray("\xfb\xff", 2)), QByteArray("+/8="));

    // Every length against Qt's own encoder, and the line layout.
    for (int n = 0; n <= 250; ++n) {
        const QByteArray data = RandomBytes(n, unsigned(n));
        const QByteArray text = Base64EncodeBytes(data);
        ASSERT_EQ(WithoutLineBreaks(text), data.toBase64()) << n;
        const QList<QByteArray> lines = text.split('\n');
        // Splitting at the line feed leaves the carriage return on each full line. The last entry
        // is left out here because it is either a part line or the empty rest after a final break.
        for (qsizetype i = 0; i + 1 < lines.size(); ++i) ASSERT_EQ(lines[i].size(), 77) << n;  // 76 + CR
        // A last line of 76 characters would have been given a break and so would not be last.
        ASSERT_LT(lines.last().size(), 76) << n;
        ASSERT_FALSE(lines.last().contains('\r')) << n;
        ASSERT_EQ(Base64DecodeBytes(text), data) << n;
    }
}

TEST(Base64, DecoderSkipsEverythingOutsideTheAlphabet) {
    const QByteArray data = RandomBytes(300, 7);
    // 300 bytes divide evenly by 3, so Qt gives 400 characters with no padding and no breaks.
    const QByteArray plain = data.toBase64();
    EXPECT_EQ(Base64DecodeBytes(plain), data);

    QByteArray messy;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        messy += plain[i];
        if (i % 5 == 0) messy += "\r\n";
        if (i % 7 == 0) messy += " \t";
        // The explicit length keeps the zero byte at the end of the literal. The dash and
        // underscore belong to other alphabets and must be skipped here too.
        if (i % 11 == 0) messy += QByteArray("\x80\xff-_.*\0", 7);
    }
    EXPECT_EQ(Base64DecodeBytes(messy), data);
    EXPECT_EQ(Base64DecodeBytes(QByteArray("\r\n \t")), QByteArray());
}

TEST(Base64, PadEndsOnlyItsOwnGroup) {
    // A character carries 6 bits, so a group needs two of them to give a byte. In "QU=D" the Q and
    // U give A and the D is passed over; in "Q===QQ==" the first group gives nothing and the
    // second gives A.
    const struct {
        QByteArray text;
        QByteArray bytes;
    } cases[] = {
        {"QQ==QkI=", "ABB"},
        {"QUJD\r\nQQ==\r\nQkJC", "ABCABBB"},
        {Base64EncodeBytes(Sequence(58)) + Base64EncodeBytes(Sequence(3)), Sequence(58) + Sequence(3)},
        // Cut-short last groups are read as if padded; one character gives nothing.
        {"QUJDQUI", "ABCAB"},
        {"QUJDQQ", "ABCA"},
        {"QUJDQ", "ABC"},
        {"QQ=", "A"},
        // Characters after the first "=" of a group carry nothing.
        {"QU=D", "A"},
        {"Q===QQ==", "A"},
        {"====", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Base64DecodeBytes(c.text), c.bytes) << c.text.constData();
}

TEST(Base64, PiecesGiveTheSameResultAsOneCall) {
    const QByteArray data = RandomBytes(1000, 3);
    const QByteArray text = Base64EncodeBytes(data);
    // The sizes lie around the 3-byte and 4-character groups, the 57-byte input line and the
    // 76-character output line. A piece of 77 characters also parts the carriage return from its
    // line feed.
    const int sizes[] = {1, 2, 3, 4, 5, 56, 57, 58, 75, 76, 77, 78, 400};
    for (int size : sizes) {
        // A fresh coder per size, because unfinished groups are carried from one Feed to the next
        // and Finish settles the rest. Both calls append to the output array.
        TBase64Encoder encoder;
        QByteArray encoded;
        // The last piece may be shorter: a size of 400 gives 400, 400 and 200 bytes.
        for (qsizetype at = 0; at < data.size(); at += size)
            encoder.Feed(data.constData() + at, qMin<qsizetype>(size, data.size() - at), encoded);
        encoder.Finish(encoded);
        EXPECT_EQ(encoded, text) << size;

        TBase64Decoder decoder;
        QByteArray decoded;
        for (qsizetype at = 0; at < text.size(); at += size)
            decoder.Feed(text.constData() + at, qMin<qsizetype>(size, text.size() - at), decoded);
        decoder.Finish(decoded);
        EXPECT_EQ(decoded, data) << size;
    }
}

TEST(Base64, SafeAlphabetReplacesOnlySlash) {
    const QString text = QStringLiteral(">>>???");
    // Three question marks are 24 one-and-zero bits ending in 111111, which is value 63 and so
    // "/". The ">" part yields a "+", which the safe form leaves alone.
    EXPECT_EQ(Base64EncodeText(text), QStringLiteral("Pj4+Pz8/"));
    EXPECT_EQ(SafeBase64EncodeText(text), QStringLiteral("Pj4+Pz8_"));
    EXPECT_EQ(SafeBase64DecodeText(QStringLiteral("Pj4+Pz8_")), text);
    // The safe decoder still reads "/"; the standard one skips "_".
    EXPECT_EQ(SafeBase64DecodeText(QStringLiteral("Pj4+Pz8/")), text);
    // With "_" skipped the last group is just "Pz8", whose 18 bits hold two whole bytes, so one
    // question mark is lost.
    EXPECT_EQ(Base64DecodeBytes(QByteArray("Pj4+Pz8_")), QByteArray(">>>??"));

    const QByteArray data = RandomBytes(500, 11);
    const QByteArray standard = Base64EncodeBytes(data);
    QByteArray safe = Base64EncodeBytes(data, TBase64Alphabet::Safe);
    EXPECT_EQ(safe, QByteArray(standard).replace('/', '_'));
    EXPECT_EQ(Base64DecodeBytes(safe, TBase64Alphabet::Safe), data);
}

TEST(Base64, TextFormsUseAnsiBytes) {
    // The two characters are the four ANSI bytes D6 D0 CE C4, so the second group holds one byte
    // and needs two pads.
    EXPECT_EQ(Base64EncodeText(QStringLiteral("中文")), QStringLiteral("1tDOxA=="));
    EXPECT_EQ(Base64DecodeText(QStringLiteral("1tDOxA==")), QStringLiteral("中文"));
    const QString mixed = QStringLiteral("标签 label 😀 ¥100");
    EXPECT_EQ(Base64DecodeText(Base64EncodeText(mixed)), mixed);
    EXPECT_EQ(SafeBase64DecodeText(SafeBase64EncodeText(mixed)), mixed);
    EXPECT_EQ(Base64EncodeText(QString()), QString());
    EXPECT_EQ(Base64DecodeText(QString()), QString());
    // A character outside ASCII is skipped whole: the 4-byte ANSI form of the emoji
    // holds the digits "9" and "6", which must not join the text.
    EXPECT_EQ(Base64DecodeText(QStringLiteral("QU😀JD")), QStringLiteral("ABC"));
    EXPECT_EQ(Base64DecodeText(QStringLiteral("QU中éJD")), QStringLiteral("ABC"));

    EXPECT_EQ(BytesToBase64("\xfb\xff", 2), QByteArray("+/8="));
    EXPECT_EQ(Base64ToBytes("+/8=\r\n"), QByteArray("\xfb\xff", 2));
    EXPECT_EQ(BytesToBase64(nullptr, 0), QByteArray());
}

TEST(Base64, StreamCoreReadsFromCurrentPositionToEnd) {
    // Larger than one read so that groups and lines cross chunk boundaries.
    const QByteArray data = RandomBytes(700001, 5);
    // The four extra bytes must not reach the output: encoding starts where seek(4) leaves the
    // stream. 700001 bytes leave a remainder of 2, so the text also ends in a padded group.
    QByteArray source = QByteArray("skip") + data;
    QBuffer in(&source);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    ASSERT_TRUE(in.seek(4));
    QByteArray encoded;
    QBuffer out(&encoded);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    Base64EncodeStream(in, out);
    EXPECT_EQ(encoded, Base64EncodeBytes(data));

    TPointerStream text(encoded.constData(), encoded.size());
    QByteArray decoded;
    QBuffer back(&decoded);
    ASSERT_TRUE(back.open(QIODevice::WriteOnly));
    Base64DecodeStream(text, back);
    EXPECT_EQ(decoded, data);
}

TEST(Base64, SafeStreamForms) {
    EXPECT_EQ(StreamToSafeBase64(nullptr), QString());
    QByteArray data(">>>???");
    QBuffer in(&data);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    in.seek(3);  // read from the start anyway
    EXPECT_EQ(StreamToSafeBase64(&in), QStringLiteral("Pj4+Pz8_"));

    QByteArray text("Pj4+Pz8_");
    QBuffer textIn(&text);
    ASSERT_TRUE(textIn.open(QIODevice::ReadOnly));
    textIn.seek(5);
    QByteArray held("xyz");
    QBuffer out(&held);
    ASSERT_TRUE(out.open(QIODevice::ReadWrite));
    // Unlike the input, the output is not rewound: writing starts at position 3 and keeps "xyz".
    out.seek(3);
    SafeBase64ToStream(&textIn, &out);
    EXPECT_EQ(held, QByteArray("xyz>>>???"));

    // A null stream on either side makes the call do nothing, so the held bytes stay as they were.
    SafeBase64ToStream(nullptr, &out);
    SafeBase64ToStream(&textIn, nullptr);
    EXPECT_EQ(held, QByteArray("xyz>>>???"));
}

TEST(Base64, PointerStreamReadsAndRefusesWrites) {
    const char bytes[] = "abcdef";
    // The length of 6 leaves out the zero that ends the literal.
    TPointerStream s(bytes, 6);
    EXPECT_EQ(s.size(), 6);
    EXPECT_EQ(s.read(4), QByteArray("abcd"));
    EXPECT_EQ(s.readAll(), QByteArray("ef"));
    EXPECT_TRUE(s.atEnd());
    ASSERT_TRUE(s.seek(1));
    EXPECT_EQ(s.read(2), QByteArray("bc"));

    EXPECT_EQ(s.write("x", 1), -1);
    EXPECT_EQ(s.errorString(), QStringLiteral("Out of memory while expanding memory stream"));
    EXPECT_EQ(QByteArray(bytes), QByteArray("abcdef"));

    // The codec passes the stream's error on as an exception.
    QByteArray text("QUJD");
    QBuffer in(&text);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    try {
        // "QUJD" decodes to three bytes, and writing them to s fails.
        Base64DecodeStream(in, s);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Out of memory while expanding memory stream");
    }
}

TEST(Base64, ReplaceAnsiCharReplacesWholeCharacters) {
    // The two lists pair up by position: "/" becomes "_" and "x" would become "y", but the text
    // has no x.
    EXPECT_EQ(ReplaceAnsiChar(QStringLiteral("a/b/c"), QStringLiteral("/x"), QStringLiteral("_y")),
              QStringLiteral("a_b_c"));
    EXPECT_EQ(ReplaceAnsiChar(QString(), QStringLiteral("/"), QStringLiteral("_")), QString());
    EXPECT_EQ(ReplaceAnsiChar(QStringLiteral("a/b"), QString(), QStringLiteral("_")), QStringLiteral("a/b"));
    // The ANSI form of 乗 is 81 5C: its second byte is a backslash, yet stays.
    EXPECT_EQ(ReplaceAnsiChar(QStringLiteral("乗\\中"), QStringLiteral("\\"), QStringLiteral("/")),
              QStringLiteral("乗/中"));
    EXPECT_EQ(ReplaceAnsiChar(QStringLiteral("中文中"), QStringLiteral("中"), QStringLiteral("X")),
              QStringLiteral("X文X"));
}
