/*
 * Checks the MD5 functions and the MD5 object against known digests. The same input goes through
 * the buffer form, two text forms that pick different bytes from a string, and the object fed in
 * one or many pieces. The free functions write lower-case hex and the object upper-case, so
 * expected values are converted before they are compared. An object needs Init before it takes a
 * new message.
 */
#include "foundation/encoding/Md5.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <vector>

namespace {

QByteArray BufferHex(const QByteArray& bytes) {
    TMD5Digest d;
    MD5BufferDigest(bytes.constData(), static_cast<std::size_t>(bytes.size()), d);
    return MD5DigestAnsiHex(d);
}

QString TextHex(const QString& text) {
    TMD5Digest d;
    MD5TextDigest(text, d);
    return MD5DigestHex(d);
}

QString UnicodeHex(const QString& text) {
    TMD5Digest d;
    MD5UnicodeTextDigest(text, d);
    return MD5DigestHex(d);
}

// The letters repeat after 26, so Letters('A', 64) ends in the twelfth letter, L.
QString Letters(char first, int count) {
    QString s;
    for (int i = 0; i < count; ++i) s += QLatin1Char(char(first + i % 26));
    return s;
}

const char kEmptyDigest[] = "d41d8cd98f00b204e9800998ecf8427e";

}  // namespace

TEST(Md5, Rfc1321SuiteInBufferAndObjectForms) {
    const struct {
        const char* input;
        const char* hex;
    } cases[] = {
        {"", kEmptyDigest},
        {"a", "0cc175b9c0f1b6a831c399e269772661"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "d174ab98d277d9f5a5611c2c9f419d9f"},
        {"1234567890123456789012345678901234567890"
         "1234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
    };
    for (const auto& c : cases) {
        const QByteArray input(c.input);
        EXPECT_EQ(BufferHex(input), QByteArray(c.hex)) << c.input;
        auto md5 = NewMD5();
        // The object takes its length as 32 bits, while MD5BufferDigest takes a size_t.
        md5->Update(reinterpret_cast<const std::uint8_t*>(input.constData()), static_cast<std::uint32_t>(input.size()));
        EXPECT_EQ(md5->AsString(), QString::fromLatin1(c.hex).toUpper()) << c.input;
    }
    // A million bytes are exactly 15625 blocks of 64, so the padding falls into a block of its
    // own.
    EXPECT_EQ(BufferHex(QByteArray(1000000, 'a')), QByteArray("7707d6ae4e027c70eea2a935c2296f21"));
}

// The byte count equals the character count although UTF-16 takes twice as much. For 100
// characters the digest covers 64 + 36 = 100 bytes, and the second block starts at byte 128
// instead of 64. Stored digests depend on this rule, so it cannot be swapped for the Unicode form
// below.
TEST(Md5, TextRuleTakesOneBytePerCharacter) {
    // Expected values computed independently (python3 hashlib over the selected bytes).
    EXPECT_EQ(TextHex(QStringLiteral("abc")), QStringLiteral("70350f6027bce3713f6b76473084309b"));
    EXPECT_EQ(TextHex(QString()), QLatin1String(kEmptyDigest));
    // 64 characters: buffer bytes 0-63, one whole block.
    EXPECT_EQ(TextHex(Letters('A', 64)), QStringLiteral("14b67399c464b558a4e1616458f720f8"));
    // 100 characters: buffer bytes 0-63, then 128-163.
    EXPECT_EQ(TextHex(Letters('a', 100)), QStringLiteral("227a680a9d370db67454f371cae44eeb"));
    QString cjk;
    for (int i = 0; i < 200; ++i) cjk += QChar(char16_t(0x4E00 + i));
    EXPECT_EQ(TextHex(cjk), QStringLiteral("a09299634316257acbd8ff5284afdf19"));
    EXPECT_EQ(TextHex(QStringLiteral("中文abc")), QStringLiteral("1515c38d5839e64eee2b0499b5d94c58"));
}

TEST(Md5, UnicodeFormHashesAllUtf16Bytes) {
    EXPECT_EQ(UnicodeHex(QString()), QLatin1String(kEmptyDigest));
    // Here the three letters count as six bytes, so the digest differs from both the buffer form
    // and the text rule.
    EXPECT_EQ(UnicodeHex(QStringLiteral("abc")), QStringLiteral("ce1473cf80c6b3fda8e3dfc006adc315"));
    EXPECT_EQ(UnicodeHex(QStringLiteral("中文abc")), QStringLiteral("6b5801c39c52070d98fa45907bb1d010"));
}

TEST(Md5, StringUpdateHashesUtf8AndEmptyAddsNothing) {
    auto md5 = NewMD5();
    md5->Update(QString());
    // UTF-8 makes 9 bytes of this text: 3 for each Chinese character and 1 for each letter. The
    // empty updates around it must not change the digest.
    md5->Update(QStringLiteral("中文abc"));
    md5->Update(QString());
    EXPECT_EQ(md5->AsString(), QStringLiteral("28251344F0303F110929E0BAE4D2BD03"));

    md5->Init();
    md5->Update(QString());
    EXPECT_EQ(md5->AsString(), QString::fromLatin1(kEmptyDigest).toUpper());
}

TEST(Md5, PiecesGiveTheSameDigestAsOneCall) {
    QByteArray data(1000, Qt::Uninitialized);
    // The factor 7 is odd, so the values run through all 256 bytes before they repeat.
    // Neighbouring blocks therefore differ, and a block that is skipped or hashed twice shows up
    // in the digest.
    for (int i = 0; i < data.size(); ++i) data[i] = char((i * 7 + 3) & 0xFF);
    const QString whole = QString::fromLatin1(BufferHex(data)).toUpper();

    // Piece sizes around the block boundaries: within one block, exactly filling it,
    // spanning several blocks from a part-filled buffer.
    const std::vector<std::vector<int>> splits = {
        {1, 62, 1, 64, 872}, {63, 1, 65, 128, 743}, {64, 64, 872}, {999, 1}, {0, 500, 0, 500}};
    // In the first split, 1 and 62 bytes leave the block one short and the next byte fills it. In
    // the second, 65 bytes after a full block leave one over, so the following 128 start from a
    // part-filled buffer.
    for (const auto& split : splits) {
        auto md5 = NewMD5();
        int at = 0;
        for (int n : split) {
            md5->Update(reinterpret_cast<const std::uint8_t*>(data.constData()) + at, static_cast<std::uint32_t>(n));
            at += n;
        }
        ASSERT_EQ(at, data.size());
        EXPECT_EQ(md5->AsString(), whole);
    }
    // Byte by byte, and a reused object after Init.
    auto md5 = NewMD5();
    // Leaves used state behind, so that Init has to clear the old bytes, length and digest.
    md5->Update(reinterpret_cast<const std::uint8_t*>("junk"), 4);
    (void)md5->Final();
    md5->Init();
    for (char c : data) md5->Update(reinterpret_cast<const std::uint8_t*>(&c), 1);
    EXPECT_EQ(md5->AsString(), whole);
}

TEST(Md5, OutputForms) {
    auto md5 = NewMD5();
    md5->Update(QStringLiteral("abc"));
    // The hex digits keep the order of the digest bytes; the first three GUID fields are not
    // byte-swapped.
    const QString guid = md5->AsGUID();
    EXPECT_EQ(guid, QStringLiteral("{90015098-3CD2-4FB0-D696-3F7D28E17F72}"));
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^\\{[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}\\}$"))
            .match(guid)
            .hasMatch());

    md5->Init();
    md5->Update(QStringLiteral("abc"));
    const QString upper = md5->AsString();
    TMD5Digest d;
    MD5BufferDigest("abc", 3, d);
    EXPECT_EQ(upper, QStringLiteral("900150983CD24FB0D6963F7D28E17F72"));
    EXPECT_EQ(MD5DigestHex(d), upper.toLower());
    EXPECT_EQ(MD5DigestAnsiHex(d), upper.toLower().toLatin1());
}
