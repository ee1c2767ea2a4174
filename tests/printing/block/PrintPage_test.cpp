/*
 * Checks the byte layout of a print page: a fixed head, then the block that follows it. The
 * writing tests fill a head or page through its setters and compare the result with expected bytes
 * laid out offset by offset; the reading tests feed bytes to TPrintPage::FromBytes and ask for the
 * same values and the same bytes back. Two head sizes are covered, 314 bytes and the older 158,
 * and damaged copies of a good page must be refused with an error text.
 */
#include "../PrintTestSupport.h"

#include "foundation/encoding/AnsiCodec.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <functional>

using namespace print_test;

TEST(PrintPageHead, EveryFieldSitsAtItsOffset) {
    TPrintPageHead head;
    head.SetTitle(QStringLiteral("顺丰运单"));
    head.SetScaleX(1.25f);
    head.SetScaleY(0.5f);
    head.SetOffsetXPx(-12);
    head.SetOffsetYPx(300);
    head.SetOffsetXMm(5.5);
    head.SetOffsetYMm(-2.25);
    head.SetPaperWidthMm(100.05);
    head.SetPaperHeightMm(180);
    head.SetDesignWidthPx(800);
    head.SetDesignHeightPx(600);

    // The byte at 77 counts encoded bytes, not characters, so the expected length comes from the
    // encoded title; the text itself starts at 78.
    const QByteArray title = AnsiEncode(QStringLiteral("顺丰运单"));
    Golden golden(314);
    golden.Le(0, 314, 4).Le(4, 1, 2).Le(6, 1, 2);
    golden.Le(77, title.size(), 1).Raw(78, title);
    golden.Le(142, std::bit_cast<std::uint32_t>(1.25f), 4).Le(146, std::bit_cast<std::uint32_t>(0.5f), 4);
    golden.Le(150, -12, 2).Le(152, 300, 2);
    golden.Le(154, std::bit_cast<qint64>(5.5), 8).Le(162, std::bit_cast<qint64>(-2.25), 8);
    // The height is written as 180.0 because bit_cast needs a source as wide as its result; a
    // plain int 180 would not compile against qint64.
    golden.Le(170, std::bit_cast<qint64>(100.05), 8).Le(178, std::bit_cast<qint64>(180.0), 8);
    golden.Le(186, 800, 4).Le(190, 600, 4);
    EXPECT_EQ(Hex(head.Bytes()), Hex(golden.bytes));
    EXPECT_FALSE(head.IsLegacy());
}

TEST(PrintPageHead, TheTitleIsCutTo64BytesOnACharacterBoundary) {
    TPrintPageHead head;
    head.SetTitle(QString(40, QChar(0x8FD0)));  // 80 bytes in GB18030
    // Forty two-byte characters need 80 bytes, but the field runs from 78 up to the scale at 142,
    // which leaves 64: 32 whole characters.
    EXPECT_EQ(head.U8(TPrintPageHead::OffTitle), 64);
    EXPECT_EQ(head.Title(), QString(32, QChar(0x8FD0)));
    EXPECT_EQ(head.U8(TPrintPageHead::OffScaleX), 0);  // nothing spilled past the field
}

TEST(PrintPage, BytesAreTheHeadThenTheBlockAndReadBack) {
    const auto block = Block(List(Text(QStringLiteral("abc"), {1, 2, 3, 4})));
    TPrintPage page = Page(*block);
    page.Head().SetPaperWidthMm(100);
    const QByteArray bytes = page.Bytes();
    ASSERT_EQ(bytes.size(), 314 + block->TotalSize());
    EXPECT_EQ(bytes.mid(314), block->Bytes());

    const auto read = TPrintPage::FromBytes(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->BlockOffset(), 314);
    EXPECT_EQ(read->Bytes(), bytes);
    EXPECT_EQ(read->Head().Title(), QStringLiteral("运单"));
    EXPECT_DOUBLE_EQ(read->Head().PaperWidthMm(), 100);
}

TEST(PrintPage, AnOlderPageHasA158ByteHeadAndItsBlockAt158) {
    const auto block = Block(List(Text(QStringLiteral("old"), {1, 2, 3, 4})));
    Golden head(158);
    head.Le(0, 158, 4);  // flags at 4 and 6 stay 0
    head.Le(77, 3, 1).Raw(78, "OLD");
    head.Le(142, std::bit_cast<std::uint32_t>(2.0f), 4).Le(146, std::bit_cast<std::uint32_t>(3.0f), 4);
    head.Le(150, 7, 2).Le(152, 8, 2);
    const QByteArray bytes = head.bytes + block->Bytes();

    const auto page = TPrintPage::FromBytes(bytes);
    ASSERT_TRUE(page);
    EXPECT_TRUE(page->Head().IsLegacy());
    EXPECT_EQ(page->BlockOffset(), 158);
    EXPECT_EQ(page->Block().Bytes(), block->Bytes());
    EXPECT_EQ(page->Head().Title(), QStringLiteral("OLD"));
    EXPECT_EQ(page->Head().ScaleX(), 2.0f);
    EXPECT_EQ(page->Head().ScaleY(), 3.0f);
    EXPECT_EQ(page->Head().OffsetXPx(), 7);
    // In the full layout this double covers bytes 154 to 161, which here would run into the first
    // four bytes of the block at 158. An older head therefore reports 0 for it, as for the paper
    // and design sizes further on.
    EXPECT_EQ(page->Head().OffsetXMm(), 0.0);
    EXPECT_EQ(page->Head().PaperHeightMm(), 0.0);
    EXPECT_EQ(page->Head().DesignWidthPx(), 0);
    EXPECT_EQ(page->Bytes(), bytes);

    // Either flag set makes it a full head, whose block then starts at 314.
    QByteArray flagged = bytes;
    flagged[6] = 1;
    EXPECT_FALSE(TPrintPage::FromBytes(flagged));
    EXPECT_EQ(TPrintPageHead::StoredSize(flagged.constData(), flagged.size()), -1);  // HeaderSize is 158, not 314
}

TEST(PrintPage, RefusesPagesThatDisagreeWithThemselves) {
    const auto block = Block(List(Text(QStringLiteral("abc"), {1, 2, 3, 4})));
    const QByteArray good = Page(*block).Bytes();
    // Both helpers take the array by value, so good stays whole for the other cases; they write
    // the number low byte first, as the page stores it.
    auto setF64 = [](QByteArray b, qsizetype at, double v) {
        const auto bits = std::bit_cast<quint64>(v);
        for (int i = 0; i < 8; ++i) b[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return b;
    };
    auto setF32 = [](QByteArray b, qsizetype at, float v) {
        const auto bits = std::bit_cast<quint32>(v);
        for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((bits >> (8 * i)) & 0xFF);
        return b;
    };
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    // Each damaged page is made only when its case runs. 157 is one byte under the older head, 300
    // passes that size but not 314, and 314 leaves no block at all.
    const std::vector<Case> cases = {
        {"empty", [] { return QByteArray(); }},
        {"shorter than the older head", [&] { return good.left(157); }},
        {"full head cut short", [&] { return good.left(300); }},
        {"head without a block", [&] { return good.left(314); }},
        {"block cut short", [&] { return good.left(good.size() - 1); }},
        {"bytes after the block", [&] { return good + QByteArray(1, 'x'); }},
        {"wrong head size",
         [&] {
             QByteArray b = good;
             // 314 is 0x13A, stored as 3A 01; this makes it 0x13B, or 315, which fits neither head
             // size.
             b[0] = 0x3B;
             return b;
         }},
        {"scale not a number", [&] { return setF32(good, 142, std::nanf("")); }},
        {"infinite paper", [&] { return setF64(good, 170, INFINITY); }},
        {"offset not a number", [&] { return setF64(good, 162, std::nan("")); }},
        {"broken block",
         [&] {
             QByteArray b = good;
             b[314 + 16] = 9;
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(TPrintPage::FromBytes(c.make(), &error));
        EXPECT_FALSE(error.isEmpty());
    }
}
