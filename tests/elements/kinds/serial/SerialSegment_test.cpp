// The stored records of a serial element: the 683-byte segment at its offsets, its short
// strings, and the segment block with the checks a block from a template must pass.
#include "SerialTestSupport.h"

#include "elements/values/ByteRecord.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/encoding/Base64.h"

#include <cstring>
#include <limits>

namespace {

// Expected bytes written field by field.
struct Bytes {
    QByteArray b = QByteArray(TSerialSegment::Size, '\0');
    void I32(int off, std::int32_t v) {
        for (int i = 0; i < 4; ++i) b[off + i] = char((std::uint32_t(v) >> (8 * i)) & 0xFF);
    }
    void U8(int off, std::uint8_t v) { b[off] = char(v); }
    void Str(int off, const QByteArray& ansi) {
        b[off] = char(ansi.size());
        for (int i = 0; i < ansi.size(); ++i) b[off + 1 + i] = ansi[i];
    }
};

QByteArray Head(std::uint32_t version, std::uint32_t headSize, std::uint32_t dataSize, std::uint32_t count) {
    TByteRecord head(16);
    head.SetU32(0, version);
    head.SetU32(4, headSize);
    head.SetU32(8, dataSize);
    head.SetU32(12, count);
    return head.Bytes();
}

}  // namespace

TEST(SerialSegment, EveryFieldLiesAtItsOffset) {
    TSerialSegment s;
    s.SetKind(8);
    s.SetCounterIndex(3);
    s.SetDictDirId(QStringLiteral("0123456789ABCDEF0123456789ABCDEF"));
    s.SetRunValue(-7);
    s.SetSegmentName(QStringLiteral("流水号A"));
    s.SetDisplayLength(5);
    s.SetMinValue(100);
    s.SetMaxValue(0x01020304);
    s.SetChangeAction(2);
    s.SetChangeCounter(9);
    s.SetAutoLoadLast(true);
    s.SetLastValueStoreNo(11);
    s.SetAutoIncrement(true);
    s.SetHasRange(true);
    s.SetCompareLastDate(true);
    s.SetManualDate(true);
    s.SetLastDateStoreNo(12);
    s.SetOnlyCurrentOperator(true);
    s.SetAddDays(true);
    s.SetDayCount(365);
    s.SetTicketMode(true);

    Bytes e;
    e.U8(0, 8);
    e.I32(1, 3);
    e.Str(5, "0123456789ABCDEF0123456789ABCDEF");
    e.I32(78, -7);
    e.Str(90, QByteArray("\xC1\xF7\xCB\xAE\xBA\xC5"
                         "A"));  // GB18030 of 流水号A
    e.I32(141, 5);
    e.I32(145, 100);
    e.I32(149, 0x01020304);
    e.U8(153, 2);
    e.I32(154, 9);
    e.U8(158, 1);
    e.I32(159, 11);
    e.U8(163, 1);
    e.U8(164, 1);
    e.U8(165, 1);
    e.U8(166, 1);
    e.I32(167, 12);
    e.U8(171, 1);
    e.U8(172, 1);
    e.I32(173, 365);
    e.U8(177, 1);
    ASSERT_EQ(s.Bytes().size(), 683);
    EXPECT_EQ(s.Bytes().toHex(), e.b.toHex());

    // And back, from the bytes alone.
    const std::optional<TSerialSegment> read = TSerialSegment::FromBytes(e.b);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->SegmentName(), QStringLiteral("流水号A"));
    EXPECT_EQ(read->MaxValue(), 0x01020304);
    EXPECT_EQ(read->RunValue(), -7);
    EXPECT_TRUE(read->TicketMode());
    EXPECT_FALSE(TSerialSegment::FromBytes(e.b.left(682)));
}

TEST(SerialSegment, ShortStringsStayInTheirFields) {
    TSerialSegment s;
    // 30 double-byte characters are 60 bytes: 25 fit into 50, none is split.
    s.SetSegmentName(QString(30, QChar(u'号')));
    EXPECT_EQ(std::uint8_t(s.Bytes()[90]), 50);
    EXPECT_EQ(s.SegmentName(), QString(25, QChar(u'号')));
    // An odd room: "a" and 25 double-byte characters would be 51 bytes; the last one
    // that does not fit whole is left out.
    s.SetSegmentName(QStringLiteral("a") + QString(25, QChar(u'号')));
    EXPECT_EQ(std::uint8_t(s.Bytes()[90]), 49);
    EXPECT_EQ(std::uint8_t(s.Bytes()[140]), 0);
    EXPECT_EQ(s.Bytes()[141], '\0');  // DisplayLength untouched

    // A length byte that claims more than the field holds reads only the field.
    QByteArray raw = s.Bytes();
    raw[5] = char(255);
    std::memset(raw.data() + 6, 'Z', 72);
    const std::optional<TSerialSegment> damaged = TSerialSegment::FromBytes(raw);
    ASSERT_TRUE(damaged);
    EXPECT_EQ(damaged->DictDirId(), QString(72, QChar(u'Z')));
    EXPECT_EQ(damaged->RunValue(), 0);  // the next field was not read as text
    // Bytes the record does not name come back as they went in.
    raw[200] = char(0x5A);
    EXPECT_EQ(TSerialSegment::FromBytes(raw)->Bytes(), raw);
}

TEST(SerialSettingBlock, OnlyABlockWhoseHeadAgreesWithItsLengthIsUsed) {
    const QByteArray one = serial_test::CounterSegment(3, 5).Bytes();
    const QByteArray data1000 = one.repeated(1000);
    struct Case {
        const char* what;
        QByteArray bytes;
        bool used;
    };
    const Case cases[] = {
        {"one segment", Head(1, 16, 683, 1) + one, true},
        {"two segments", Head(1, 16, 1366, 2) + one + one, true},
        {"999 segments", Head(1, 16, 999 * 683, 999) + data1000.left(999 * 683), true},
        {"nothing", QByteArray(), false},
        {"part of a head", Head(1, 16, 683, 1).left(15), false},
        {"version 2", Head(2, 16, 683, 1) + one, false},
        {"head of 20 bytes", Head(1, 20, 683, 1) + one, false},
        {"no segments", Head(1, 16, 0, 0), false},
        {"data size not count x 683", Head(1, 16, 600, 1) + one, false},
        {"a byte too many", Head(1, 16, 683, 1) + one + "x", false},
        {"a segment missing", Head(1, 16, 1366, 2) + one, false},
        {"1000 segments", Head(1, 16, 1000 * 683, 1000) + data1000, false},
        // 0x80000001 x 683 wraps to a small 32-bit size.
        {"count that wraps", Head(1, 16, std::uint32_t(0x80000001u * 683u), 0x80000001u) + one, false},
    };
    for (const Case& c : cases) {
        QString why;
        const std::optional<TSerialSettingBlock> block = TSerialSettingBlock::FromBytes(c.bytes, &why);
        EXPECT_EQ(block.has_value(), c.used) << c.what;
        if (block) {
            EXPECT_EQ(block->Bytes(), c.bytes) << c.what;
            EXPECT_EQ(block->Segment(block->Count() - 1), serial_test::CounterSegment(3, 5)) << c.what;
        } else {
            EXPECT_FALSE(why.isEmpty()) << c.what;
        }
    }
    // The stored text of a block reads back to the same block; a text that is no block
    // is refused, an empty one is simply none.
    const QByteArray two = Head(1, 16, 1366, 2) + one + one;
    const QString text = QString::fromLatin1(Base64EncodeBytes(two, TBase64Alphabet::Safe));
    ASSERT_TRUE(TSerialSettingBlock::FromSafeBase64(text));
    EXPECT_EQ(TSerialSettingBlock::FromSafeBase64(text)->ToSafeBase64(), text);
    QString why = QStringLiteral("x");
    EXPECT_FALSE(TSerialSettingBlock::FromSafeBase64(QStringLiteral("  "), &why));
    EXPECT_TRUE(why.isEmpty());
    EXPECT_FALSE(TSerialSettingBlock::FromSafeBase64(QStringLiteral("AAAA"), &why));
    EXPECT_FALSE(why.isEmpty());
}

TEST(SerialSettingBlock, ResizingKeepsTheFirstSegments) {
    TSerialSettingBlock block;
    EXPECT_EQ(block.Count(), 0);
    ASSERT_TRUE(block.Resize(3));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(block.SetSegment(i, serial_test::CounterSegment(i, i + 1)));
    EXPECT_FALSE(block.SetSegment(3, serial_test::CounterSegment(0, 1)));
    EXPECT_FALSE(block.SetSegment(-1, serial_test::CounterSegment(0, 1)));

    ASSERT_TRUE(block.Resize(5));
    EXPECT_EQ(block.Bytes().left(16), Head(1, 16, 5 * 683, 5));
    EXPECT_EQ(block.Segment(2), serial_test::CounterSegment(2, 3));
    EXPECT_EQ(block.Segment(4), TSerialSegment());
    EXPECT_EQ(block.Segment(5), TSerialSegment());  // outside: a zero segment

    ASSERT_TRUE(block.Resize(2));
    EXPECT_EQ(block.Bytes().size(), 16 + 2 * 683);
    EXPECT_EQ(block.Segment(1), serial_test::CounterSegment(1, 2));
    EXPECT_FALSE(block.Resize(TSerialSettingBlock::MaxCount + 1));
    EXPECT_EQ(block.Count(), 2);
    ASSERT_TRUE(block.Resize(0));
    EXPECT_TRUE(block.Bytes().isEmpty());
    EXPECT_TRUE(block.ToSafeBase64().isEmpty());
}

TEST(SerialSegmentKinds, NumbersArePaddedBehindTheirSign) {
    struct Case {
        qint64 value;
        int width;
        const char* text;
    } const cases[] = {
        {11, 5, "00011"},
        {123456, 3, "123456"},
        {7, 3, "007"},
        {0, 0, "0"},
        {-11, 5, "-00011"},
        {-5, 0, "-5"},
        {std::numeric_limits<qint64>::min(), 20, "-09223372036854775808"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZeroPaddedNumber(c.value, c.width), QString::fromLatin1(c.text)) << c.value << " " << c.width;
    // Unknown kinds and actions fall back to "nothing".
    EXPECT_EQ(SerialKindRow(5).Kind, sskNone);
    EXPECT_EQ(SerialKindRow(200).Kind, sskNone);
    EXPECT_EQ(SerialChangeRow(3).Action, scaNone);
    EXPECT_STREQ(SerialKindRow(sskDate).DateFormat, "yyMMdd");
}
