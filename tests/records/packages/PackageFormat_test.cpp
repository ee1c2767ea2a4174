// The package bytes: a header written for known values compared byte for byte, the
// texts read back, and the checks of a package file's header against its bytes.
#include "records/packages/PackageReader.h"
#include "records/packages/TemplateExport.h"
#include "records/packages/TemplatePackage.h"

#include "foundation/settings/CommonState.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstring>
#include <functional>

namespace {

using namespace package_layout;

QByteArray Hex(const char* hex) { return QByteArray::fromHex(hex); }

// The export of "AB" and "C" on 2015-09-03 12:00 with known header texts.
QByteArray KnownPackage() {
    // In UTF-16 the texts take 4 and 2 bytes, so the package has 761 + 4 + 2 = 767 bytes. The
    // fixed date and texts make every run give the same bytes, which the patches and the Changed
    // cases below count on.
    return BuildExportPackage(
        QStringLiteral("AB"), QStringLiteral("C"),
        {QStringLiteral("标题"), QStringLiteral("ab"), QStringLiteral("作者"), QStringLiteral("x")},
        QDateTime(QDate(2015, 9, 3), QTime(12, 0)));
}

TEST(PackageFormat, HeaderOfKnownValuesHasEveryFieldAtItsOffset) {
    struct Patch {
        int Offset;
        const char* Hex;
    };
    // Integers are little-endian: 761 is 0x2F9 and stands as f9 02 00 00. A header text is a
    // length byte and then its GBK bytes, so the title's 04 covers two characters. CreateTime is a
    // double counting days from 1899-12-30: 3 September 2015 is day 42250, and noon adds the half.
    const Patch patches[] = {
        {0, "01000000"},                        // FormatNo
        {8, "f9020000"},                        // DataOffset 761
        {12, "04000000"},                       // XmlSize
        {16, "02000000"},                       // SettingsSize
        {20, "52000000"},                       // AppId 82
        {24, "04b1eacce2"},                     // Title "标题" in GBK
        {153, "026162"},                        // Category "ab"
        {282, "04d7f7d5df"},                    // Author "作者"
        {315, "0178"},                          // Contact "x"
        {444, "0000000050a1e440"},              // CreateTime 42250.5
        {454, "01"},                            // HasDigest
        {455, "20"},                            // Digest length, text below
        {488, "0d4b49564f5f54454d504c415445"},  // Signature "KIVO_TEMPLATE"
        {505, "0500"},                          // versions 5.0
        {761, "410042004300"},                  // the texts, UTF-16LE
    };
    // Starting from zeros makes the gaps part of the check: bytes 4 to 7, 452 and 453, and the
    // unused tail of each text field must be zero in the package too.
    QByteArray expected(767, '\0');
    for (const Patch& p : patches) {
        const QByteArray bytes = Hex(p.Hex);
        std::memcpy(expected.data() + p.Offset, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    // The digest is stored as 32 lower-case hex characters, not 16 raw bytes. Its length byte,
    // 0x20, is the patch at 455, so the characters start at 456.
    const QByteArray digest("716774b53a92b98525bba179a159cc71");
    std::memcpy(expected.data() + 456, digest.constData(), 32);

    const QByteArray package = KnownPackage();
    // Equal sizes come first, or the loop could index past the end of a short package. Comparing
    // byte by byte then names the offset of the first difference.
    ASSERT_EQ(package.size(), expected.size());
    for (int i = 0; i < expected.size(); ++i) ASSERT_EQ(package[i], expected[i]) << "offset " << i;

    const TTemplateFileHeader h = ReadPackageHeader(package);
    EXPECT_EQ(h.TitleText(), "标题");
    EXPECT_EQ(h.CategoryText(), "ab");
    EXPECT_EQ(h.AuthorText(), "作者");
    EXPECT_EQ(h.ContactText(), "x");
    EXPECT_EQ(h.CreateTime, 42250.5);
    EXPECT_EQ(h.Digest, digest);
    EXPECT_EQ(GetPackageTemplateXml(package, false), "AB");
    EXPECT_EQ(GetPackageSettingsXml(package, false), "C");
    // Writing the header read back gives the same bytes.
    QByteArray again = package;
    // The header is written over a copy that already holds the texts, so the comparison also shows
    // that the bytes from 761 on stay untouched.
    WritePackageHeader(again, h);
    EXPECT_EQ(again, package);
}

TEST(PackageFormat, SizesAndDigestOfEmptyTexts) {
    // The same text is once the page and once the settings. Both packages give one digest, so it
    // covers the bytes behind the header without marking where one text ends and the other begins.
    const QByteArray onlyPage = NewTemplatePackage(QStringLiteral("QUJD"), QString());
    // Four characters of two bytes each.
    EXPECT_EQ(onlyPage.size(), 761 + 8);
    EXPECT_EQ(ReadPackageHeader(onlyPage).SettingsSize, 0);
    // The digest of the page text alone.
    EXPECT_EQ(ReadPackageHeader(onlyPage).Digest,
              PackageTextDigest(NewTemplatePackage(QString(), QStringLiteral("QUJD"))));
    EXPECT_EQ(GetPackageSettingsXml(onlyPage, false), "");

    const QByteArray empty = NewTemplatePackage(QString(), QString());
    ASSERT_EQ(empty.size(), 761);
    const TTemplateFileHeader h = ReadPackageHeader(empty);
    EXPECT_EQ(h.XmlSize, 0);
    EXPECT_EQ(h.SettingsSize, 0);
    // The MD5 of no bytes at all: empty texts still get a digest, not an empty field.
    EXPECT_EQ(h.Digest, "d41d8cd98f00b204e9800998ecf8427e");
    // The builder fills only its own fields.
    EXPECT_EQ(h.AppId, 0);
    // The digest is filled in although its mark is 0; an export, as in KnownPackage, carries mark
    // 1 and application 82.
    EXPECT_EQ(h.HasDigest, 0);
    EXPECT_TRUE(h.Title.isEmpty());
}

TEST(PackageFormat, HeaderTextsAreCutToTheirFieldsOnCharacterBoundaries) {
    TTemplateFileHeader h;
    h.SetTitleText(QString(64, QChar(0x4E2D)));  // 64 x "中": exactly 128 bytes
    EXPECT_EQ(h.Title.size(), 128);
    // A cut at exactly 128 bytes would leave half a character at the end. One byte for "a" and 63
    // characters of two bytes make 127, and the last byte of the field stays unused.
    h.SetTitleText(QStringLiteral("a") + QString(64, QChar(0x4E2D)));  // 129 bytes: the last character goes
    EXPECT_EQ(h.Title.size(), 127);
    EXPECT_EQ(h.TitleText(), QStringLiteral("a") + QString(63, QChar(0x4E2D)));
    // The author field holds 32 bytes where the title holds 128, so each text is cut to its own
    // field's limit.
    h.SetAuthorText(QString(20, QChar(0x4E2D)));  // 40 bytes: the first 16 characters stay
    EXPECT_EQ(h.AuthorText(), QString(16, QChar(0x4E2D)));

    // A length byte above its field reads only the field.
    QByteArray block = NewTemplatePackage(QString(), QString());
    // The length byte claims 200 in a field of 32. The reader has to limit it, or it would run
    // into the fields behind.
    block[kAuthor] = static_cast<char>(200);
    std::memset(block.data() + kAuthor + 1, 'z', 32);
    // The author field ends at 282 + 32 = 314 and the contact's length byte follows at 315. Set to
    // 1, it would appear as a character other than z if even one byte too many were read.
    block[kContact] = static_cast<char>(1);  // the byte behind the author field
    EXPECT_EQ(ReadPackageHeader(block).AuthorText(), QString(32, 'z'));
}

TEST(PackageFormat, TextReadersPlainAndRaw) {
    // Eight characters, 16 bytes, with a zero at index 4 that parts the plain reading from the raw
    // one.
    const QString page = QStringLiteral("PD94") + QChar(0) + QStringLiteral("bWw");
    const QByteArray package = NewTemplatePackage(page, QStringLiteral("c2V0"));
    // Plain: up to the first zero character.
    EXPECT_EQ(GetPackageTemplateXml(package, false), "PD94");
    // The settings start at 761 + 16 = 777. They are found by the stored page size, not by the
    // zero inside the page.
    EXPECT_EQ(GetPackageSettingsXml(package, false), "c2V0");
    // Raw: as many characters as bytes, the characters first and zero behind them.
    const QString raw = GetPackageTemplateXml(package, true);
    // The raw form has one character per byte of the text: 16, of which the first 8 are the page
    // and the other 8 are zero.
    ASSERT_EQ(raw.size(), page.size() * 2);
    EXPECT_EQ(raw.left(page.size()), page);
    EXPECT_EQ(raw.mid(page.size()), QString(page.size(), QChar(0)));

    // Sizes that do not fit the block read nothing.
    QByteArray cut = package.left(package.size() - 1);
    // The missing byte belongs to the settings and the page is still whole, yet neither is
    // returned: both sizes must fit the block before either text is read.
    EXPECT_EQ(GetPackageTemplateXml(cut, false), "");
    EXPECT_EQ(GetPackageSettingsXml(cut, true), "");
    // A block that does not fit gives an empty digest, which cannot be mistaken for the MD5 of
    // empty texts.
    EXPECT_TRUE(PackageTextDigest(cut).isEmpty());
    EXPECT_EQ(GetPackageTemplateXml(QByteArray(), false), "");
}

// The exported package with one change.
QByteArray Changed(const std::function<void(QByteArray&)>& change) {
    // Each case gets a package built afresh, so no change leaks into the next one.
    QByteArray p = KnownPackage();
    change(p);
    return p;
}

void SetInt(QByteArray& p, int at, qint32 value) {
    // The shift works on the unsigned value, so negative sizes can be written as well: -2 becomes
    // fe ff ff ff.
    for (int i = 0; i < 4; ++i) p[at + i] = static_cast<char>((static_cast<quint32>(value) >> (8 * i)) & 0xFF);
}

TEST(PackageFormat, HeaderChecksAgainstTheFile) {
    struct Case {
        const char* Name;
        std::function<void(QByteArray&)> Change;
        TPackageRefusal Expected;
    };
    // What counts is that header and both sizes add up to the file length exactly: swapped sizes
    // give 761 + 2 + 4 = 767 and pass, while a page size of 6 gives 769 and fails. The limit is
    // tested before the length, so a sum of 8388609 is TooLarge although the file has 767 bytes.
    // Two sizes of 0x7FFFFFFE would wrap to -4 in 32 bits and look small, so the sum needs a wider
    // type. Format number, reserved field and title length do not lead to a refusal.
    const Case cases[] = {
        {"as exported", [](QByteArray&) {}, TPackageRefusal::None},
        {"empty file", [](QByteArray& p) { p.clear(); }, TPackageRefusal::Incomplete},
        {"header cut", [](QByteArray& p) { p.truncate(760); }, TPackageRefusal::Incomplete},
        {"text cut", [](QByteArray& p) { p.chop(1); }, TPackageRefusal::Incomplete},
        {"bytes behind the texts", [](QByteArray& p) { p.append("xx"); }, TPackageRefusal::Incomplete},
        {"signature character", [](QByteArray& p) { p[kSignature + 1] = 'k'; }, TPackageRefusal::Incomplete},
        {"signature length", [](QByteArray& p) { p[kSignature] = 12; }, TPackageRefusal::Incomplete},
        {"signature length 255", [](QByteArray& p) { p[kSignature] = char(255); }, TPackageRefusal::Incomplete},
        {"data offset 760", [](QByteArray& p) { SetInt(p, kDataOffset, 760); }, TPackageRefusal::Incomplete},
        {"data offset 0", [](QByteArray& p) { SetInt(p, kDataOffset, 0); }, TPackageRefusal::Incomplete},
        {"xml size negative", [](QByteArray& p) { SetInt(p, kXmlSize, -2); }, TPackageRefusal::Incomplete},
        {"xml size odd", [](QByteArray& p) { SetInt(p, kXmlSize, 3); }, TPackageRefusal::Incomplete},
        {"xml size beyond", [](QByteArray& p) { SetInt(p, kXmlSize, 6); }, TPackageRefusal::Incomplete},
        {"settings size negative", [](QByteArray& p) { SetInt(p, kSettingsSize, -4); }, TPackageRefusal::Incomplete},
        {"settings size odd", [](QByteArray& p) { SetInt(p, kSettingsSize, 1); }, TPackageRefusal::Incomplete},
        {"sizes swapped", [](QByteArray& p) { SetInt(p, kXmlSize, 2), SetInt(p, kSettingsSize, 4); },
         TPackageRefusal::None},
        {"sizes of 8 MiB + 1", [](QByteArray& p) { SetInt(p, kXmlSize, 8388609 - 761 - 2); },
         TPackageRefusal::TooLarge},
        {"sizes at the limit, file short", [](QByteArray& p) { SetInt(p, kXmlSize, 8388607 - 761 - 2); },
         TPackageRefusal::Incomplete},
        {"sizes wrapping round",
         [](QByteArray& p) { SetInt(p, kXmlSize, 0x7FFFFFFE), SetInt(p, kSettingsSize, 0x7FFFFFFE); },
         TPackageRefusal::TooLarge},
        {"other application", [](QByteArray& p) { SetInt(p, kAppId, 83); }, TPackageRefusal::OtherApplication},
        {"format number", [](QByteArray& p) { SetInt(p, kFormatNo, 7); }, TPackageRefusal::None},
        {"reserved", [](QByteArray& p) { SetInt(p, kReserved, -1); }, TPackageRefusal::None},
        {"title length 255", [](QByteArray& p) { p[kTitle] = char(255); }, TPackageRefusal::None},
    };
    for (const Case& c : cases) EXPECT_EQ(CheckPackageBytes(Changed(c.Change), AppId), c.Expected) << c.Name;
    // A header that passes is checked against the file's length, not only the bytes at hand.
    EXPECT_EQ(CheckPackageHeader(KnownPackage().left(761), 767, AppId), TPackageRefusal::None);
    // The header asks for 767 bytes, so a length of 766 is refused although the same 761 bytes
    // passed just above.
    EXPECT_EQ(CheckPackageHeader(KnownPackage().left(761), 766, AppId), TPackageRefusal::Incomplete);
}

TEST(PackageFormat, TheLargestPackageIsAcceptedAndOneMoreByteRefused) {
    // 761 + two even sizes is odd: 8388607 bytes is the largest package there can be.
    const QByteArray largest = NewTemplatePackage(QString((8388607 - 761) / 2, 'A'), QString());
    ASSERT_EQ(largest.size(), 8388607);
    QByteArray signedLargest = largest;
    // NewTemplatePackage leaves the application number 0, which would be refused as another
    // application's package.
    SetInt(signedLargest, kAppId, AppId);
    EXPECT_EQ(CheckPackageBytes(signedLargest, AppId), TPackageRefusal::None);
    // One character more than the largest. The number is left at 0 here, and TooLarge still comes
    // out, so the size is judged before the application.
    const QByteArray over = NewTemplatePackage(QString((8388609 - 761) / 2, 'A'), QString());
    EXPECT_EQ(CheckPackageBytes(over, AppId), TPackageRefusal::TooLarge);
}

TEST(PackageFormat, DigestTest) {
    struct Case {
        const char* Name;
        std::function<void(QByteArray&)> Change;
        bool Matches;
    };
    // Mark 0 switches the test off: changed text then passes. Any other mark, such as 7, switches
    // it on. The stored digest is compared without regard to case, but a length of 31 drops its
    // last character and fails.
    const Case cases[] = {
        {"as exported", [](QByteArray&) {}, true},
        {"text changed", [](QByteArray& p) { p[761] = 'Z'; }, false},
        {"digest character", [](QByteArray& p) { p[kDigest + 1] = p[kDigest + 1] == '0' ? '1' : '0'; }, false},
        {"digest cut", [](QByteArray& p) { p[kDigest] = 31; }, false},
        {"digest upper case",
         [](QByteArray& p) {
             // Index 0 of the field is the length byte, so the 32 characters run from 1 to 32.
             for (int i = 1; i <= 32; ++i) p[kDigest + i] = QChar(p[kDigest + i]).toUpper().toLatin1();
         },
         true},
        {"no digest mark, text changed", [](QByteArray& p) { p[761] = 'Z', p[kHasDigest] = 0; }, true},
        {"any digest mark", [](QByteArray& p) { p[kHasDigest] = 7; }, true},
    };
    for (const Case& c : cases) EXPECT_EQ(PackageDigestMatches(Changed(c.Change)), c.Matches) << c.Name;
}

TEST(PackageFormat, RefusalMessages) {
    EXPECT_EQ(PackageRefusalMessage(TPackageRefusal::Incomplete), "读取模板不完整!");
    // The message gives the limit as 8388608, which is 8 x 1024 x 1024; the largest package that
    // can exist is one byte smaller.
    EXPECT_EQ(PackageRefusalMessage(TPackageRefusal::TooLarge),
              "文件过大,无法打开\r\n能够读取最大的模板: 8M =8388608字节");
    EXPECT_EQ(PackageRefusalMessage(TPackageRefusal::OtherApplication), "不是" + AppTitle + "使用的模板");
    // The second argument is the path, set on a line of its own behind a CR LF.
    EXPECT_EQ(PackageRefusalMessage(TPackageRefusal::CannotOpen, "/x/a.KIVO"), "无法打开模板文件:\r\n/x/a.KIVO");
    // None has an empty text, so a caller can tell from the message alone that nothing was
    // refused.
    EXPECT_EQ(PackageRefusalMessage(TPackageRefusal::None), "");
}

}  // namespace
