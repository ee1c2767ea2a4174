/*
 * Checks the text form in which a printed page is kept: page bytes, compressed or not, then
 * Base64. Pages go out through EncodeStoredPage and come back through DecodeStoredPage, and the
 * bytes must match at the end, except for secret texts, which are stored masked. Bad rows must
 * fail with the error of the stage that meets the damage, so Base64, inflating, size and page
 * errors are told apart. The local Deflate calls zlib directly, which gives streams that do not
 * depend on the codec under test.
 */
#include "../PrintTestSupport.h"

#include "foundation/encoding/Base64.h"
#include "printing/block/StoredPageCodec.h"

#include <gtest/gtest.h>
#include <zlib.h>

using namespace print_test;

namespace {

QByteArray PageBytes() {
    const auto block = Block(List(Text(QStringLiteral("收件人 张三"), {1, 2, 3, 4}),
                                  BackgroundKey(QStringLiteral("0123456789abcdef0123456789abcdef"), {0, 0, 640, 480})));
    return Page(*block).Bytes();
}

// A zlib (windowBits 15) or gzip (31) stream of bytes.
QByteArray Deflate(const QByteArray& bytes, int windowBits = 15) {
    // The zeroed struct leaves the allocator hooks null, so zlib uses its own.
    z_stream zs{};
    deflateInit2(&zs, 9, Z_DEFLATED, windowBits, 8, Z_DEFAULT_STRATEGY);
    // deflateBound gives room for the worst case, so a single deflate call with Z_FINISH can end
    // the stream; the array is then cut to total_out.
    QByteArray out(static_cast<qsizetype>(deflateBound(&zs, static_cast<uLong>(bytes.size()))), '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.constData()));
    zs.avail_in = static_cast<uInt>(bytes.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(static_cast<qsizetype>(zs.total_out));
    deflateEnd(&zs);
    return out;
}

QString Text64(const QByteArray& bytes) { return QString::fromLatin1(Base64EncodeBytes(bytes)); }

// Also checks what holds for each decode made through it: the page is null exactly when the status
// is not Ok, and a failure carries a message.
TStoredPageError ErrorOf(bool gzip, const QString& text, qsizetype limit = MaxStoredPageSize) {
    TStoredPageStatus status;
    const auto page = DecodeStoredPage(gzip, text, &status, limit);
    EXPECT_EQ(page == nullptr, !status.Ok());
    if (!status.Ok()) {
        EXPECT_FALSE(status.Message.isEmpty());
    }
    return status.Error;
}

}  // namespace

TEST(StoredPageCodec, CompressedAndPlainRowsDecodeToTheSamePage) {
    const QByteArray bytes = PageBytes();
    const auto page = TPrintPage::FromBytes(bytes);
    ASSERT_TRUE(page);

    QString error;
    const QByteArray compressed = EncodeStoredPage(*page, true, &error);
    ASSERT_FALSE(compressed.isEmpty()) << error.toStdString();
    EXPECT_TRUE(compressed.contains("\r\n"));
    // What the history stores is zlib at its best level, as any zlib reads it.
    EXPECT_EQ(Base64DecodeBytes(compressed), Deflate(bytes));

    TStoredPageStatus status;
    const auto fromCompressed = DecodeStoredPage(true, QString::fromLatin1(compressed), &status);
    ASSERT_TRUE(fromCompressed) << status.Message.toStdString();
    EXPECT_EQ(fromCompressed->Bytes(), bytes);

    const auto fromPlain = DecodeStoredPage(false, QString::fromLatin1(EncodeStoredPage(*page, false)), &status);
    ASSERT_TRUE(fromPlain) << status.Message.toStdString();
    EXPECT_EQ(fromPlain->Bytes(), bytes);
}

TEST(StoredPageCodec, EitherAlphabetAndGzipStreamsAreRead) {
    const QByteArray bytes = PageBytes();
    for (const bool gzip : {false, true}) {
        SCOPED_TRACE(gzip);
        const QByteArray raw = gzip ? Deflate(bytes) : bytes;
        const QString safe = QString::fromLatin1(Base64EncodeBytes(raw, TBase64Alphabet::Safe));
        // If the standard text has a '/', the safe one must have an '_' for it. When there is no
        // '/', nothing needs replacing and the check passes.
        ASSERT_TRUE(safe.contains('_') || !Text64(raw).contains('/'));
        const auto page = DecodeStoredPage(gzip, safe);
        ASSERT_TRUE(page);
        EXPECT_EQ(page->Bytes(), bytes);
    }
    // 31 is 15 plus 16, which makes zlib write a gzip wrapper; the same compressed flag must read
    // both kinds.
    const auto fromGzip = DecodeStoredPage(true, Text64(Deflate(bytes, 31)));
    ASSERT_TRUE(fromGzip);
    EXPECT_EQ(fromGzip->Bytes(), bytes);
}

TEST(StoredPageCodec, RefusesBadRowsWithTheReason) {
    const QByteArray bytes = PageBytes();
    const QString plain = Text64(bytes);
    const QByteArray packed = Deflate(bytes);
    const QString compressed = Text64(packed);

    EXPECT_EQ(ErrorOf(false, QString()), TStoredPageError::NoData);
    EXPECT_EQ(ErrorOf(true, QStringLiteral("\r\n  \r\n")), TStoredPageError::NoData);
    EXPECT_EQ(ErrorOf(false, plain.left(40) + "*" + plain.mid(40)), TStoredPageError::BadBase64);
    EXPECT_EQ(ErrorOf(true, compressed.left(10) + QChar(0x4E2D) + compressed.mid(10)), TStoredPageError::BadBase64);
    // Half the text is still readable Base64, so the error comes only when the shortened page is
    // parsed.
    EXPECT_EQ(ErrorOf(false, plain.left(plain.size() / 2)), TStoredPageError::BadPage);
    EXPECT_EQ(ErrorOf(false, Text64(bytes + "junk")), TStoredPageError::BadPage);
    // The flag and the data disagree.
    EXPECT_EQ(ErrorOf(true, plain), TStoredPageError::BadCompressedData);
    // Five bytes take away the four-byte checksum of the zlib stream and one byte before it, so
    // the stream never reaches its end.
    EXPECT_EQ(ErrorOf(true, Text64(packed.left(packed.size() - 5))), TStoredPageError::BadCompressedData);
    EXPECT_EQ(ErrorOf(true, Text64(packed + "tail")), TStoredPageError::BadCompressedData);
    // A sound stream of something that is not a page.
    EXPECT_EQ(ErrorOf(true, Text64(Deflate(QByteArray(400, 'x')))), TStoredPageError::BadPage);
}

TEST(StoredPageCodec, NothingLargerThanTheLimitIsBuilt) {
    // Sixteen megabytes of zeros compress to a few kilobytes.
    const QByteArray bomb = Deflate(QByteArray(16 << 20, '\0'));
    ASSERT_LT(bomb.size(), 64 << 10);
    EXPECT_EQ(ErrorOf(true, Text64(bomb), 1 << 20), TStoredPageError::TooLarge);

    QByteArray out;
    TStoredPageStatus status;
    // The limit is on the inflated size and is inclusive: 16 MiB fails against 1 MiB with out left
    // empty, yet passes against exactly 16 MiB.
    EXPECT_FALSE(InflateBuffer(bomb, 1 << 20, out, &status));
    EXPECT_EQ(status.Error, TStoredPageError::TooLarge);
    EXPECT_TRUE(out.isEmpty());
    EXPECT_TRUE(InflateBuffer(bomb, 16 << 20, out, &status));
    EXPECT_EQ(out.size(), 16 << 20);

    const QByteArray bytes = PageBytes();
    // Plain rows have the same limit, counted in decoded bytes: one byte less than the page
    // refuses it, the exact size accepts it.
    EXPECT_EQ(ErrorOf(false, Text64(bytes), bytes.size() - 1), TStoredPageError::TooLarge);
    EXPECT_EQ(ErrorOf(false, Text64(bytes), bytes.size()), TStoredPageError::None);
}

TEST(StoredPageCodec, TheHistoryKeepsAStarForEachCharacterOfASecretText) {
    auto password = Text(QStringLiteral("123456"), {10, 20, 30, 40});
    password->SetSecret(true);
    const auto block = Block(List(Text(QStringLiteral("收件人"), {1, 2, 3, 4}), std::move(password)));
    const TPrintPage page = Page(*block);
    // Items count from 0, so the password, second in the list, is 1.
    ASSERT_EQ(page.Block().SecretItems(), (std::vector<int>{1}));

    // The stored page: the same 314-byte head, the block with the password masked.
    const auto masked =
        Block(List(Text(QStringLiteral("收件人"), {1, 2, 3, 4}), Text(QStringLiteral("******"), {10, 20, 30, 40})));
    const QByteArray want = Page(*masked).Bytes();
    EXPECT_EQ(Hex(page.StoredBytes()), Hex(want));
    EXPECT_EQ(page.StoredBytes().left(TPrintPageHead::FullSize), page.Head().Bytes());
    for (const bool compress : {true, false}) {
        SCOPED_TRACE(compress);
        const QByteArray row = EncodeStoredPage(page, compress);
        const auto stored = DecodeStoredPage(compress, row);
        ASSERT_TRUE(stored);
        EXPECT_EQ(Hex(stored->Bytes()), Hex(want));
        EXPECT_FALSE(PrintBlockContainsText(&stored->Block(), QStringLiteral("123")));
    }
    // What prints is untouched.
    EXPECT_TRUE(PrintBlockContainsText(&page.Block(), QStringLiteral("123456")));
}

TEST(StoredPageCodec, Base64ToBufferTakesBothAlphabetsAndRefusesOtherCharacters) {
    // '_' and '/' both stand for 63 and '8' for 60, which gives 111111 111111 111100; the '='
    // drops the last two bits and leaves FF FF.
    EXPECT_EQ(Base64ToBuffer(QStringLiteral("_/8=")), QByteArray("\xFF\xFF", 2));
    EXPECT_EQ(Base64ToBuffer(QStringLiteral("YW\r\nJj")), QByteArray("abc"));
    QString error;
    EXPECT_TRUE(Base64ToBuffer(QStringLiteral("YW-Jj"), &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
    // An empty result alone does not mean failure, since empty text gives it too; the error text
    // tells the two apart.
    EXPECT_TRUE(Base64ToBuffer(QString()).isEmpty());
}
