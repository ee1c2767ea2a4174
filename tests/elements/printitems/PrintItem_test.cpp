/*
 * Pins down the binary layout of a print item: a fixed part of 213 bytes followed by a payload
 * whose size the fixed part states. Items are filled through the setters and compared with bytes
 * placed by hand, then read back, so a moved field fails even when setter and getter still agree
 * with each other. Further tests damage the sizes and expect the decoder and the payload readers
 * to refuse, and the last ones cover font headers, padding and the codes of pens and shapes.
 */
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PenStyles.h"
#include "elements/printitems/PrintItemRecords.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QFont>
#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Expected bytes are written by hand at the offsets of the format table.
struct Golden {
    QByteArray bytes;
    // The buffer starts as zeros, so a byte no test line sets is also checked: the item must have
    // left it zero.
    explicit Golden(int size) : bytes(size, '\0') {}
    // Writes the low byte first. Negative values come out in two's complement: -2 in four bytes is
    // fe ff ff ff, and -3 in one byte is fd. Returning the object lets the fields be chained.
    Golden& Le(int offset, qint64 value, int width) {
        for (int i = 0; i < width; ++i) bytes[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
        return *this;
    }
    Golden& Raw(int offset, const QByteArray& b) {
        for (int i = 0; i < b.size(); ++i) bytes[offset + i] = b[i];
        return *this;
    }
};

// Compared as hex text, so a failure prints both byte rows in readable form.
std::string Hex(const QByteArray& b) { return b.toHex(' ').toStdString(); }

}  // namespace

TEST(PrintItem, EveryFixedFieldSitsAtItsOffset) {
    TPrintItem item;
    item.SetFontName(QStringLiteral("Arial"));
    item.SetFontSize(12);
    item.SetFontBold(true);
    item.SetFontItalic(true);
    item.SetFontUnderline(true);
    item.SetFontStrikeOut(true);
    item.SetFontColor(0x00332211);
    item.SetHasHAlign(true);
    item.SetHAlign(3);
    item.SetRotated(true);
    item.SetAngle(2700);
    item.SetKind(pikBarcode);
    item.SetPlacedRect({1, -2, 300, 400});
    item.SetTextLength(7);
    item.SetHasVAlign(true);
    item.SetVAlign(2);
    item.SetStretch(true);
    item.SetControlRect({5, 6, 70, 80});
    item.SetBarcodeType(14);
    item.SetBarcodeChecksum(true);
    item.SetBarcodeChecksumMethod(1);
    // The value is wider than the one-byte field at 188, and what is stored and read back is 1.
    item.SetHideBarcodeText(0x101);
    item.SetLineIndex(9);
    item.SetTextMode(1);
    item.SetCharsPerLine(20);
    item.SetLineSpacing(-3);
    item.SetHighlight(true);
    item.SetSkip(true);

    Golden g(213);
    // The item opens with the size of the fixed part, the payload size, here zero, and the two
    // version numbers 1 and 0.
    g.Le(0, 213, 4).Le(4, 0, 4).Le(8, 1, 2).Le(10, 0, 2);
    // The font name is a length byte at 12 followed by the characters from 13 on.
    g.Le(12, 5, 1).Raw(13, "Arial");
    g.Le(79, 12, 4).Le(83, 1, 1).Le(84, 1, 1).Le(85, 1, 1).Le(86, 1, 1).Le(87, 0x00332211, 4);
    g.Le(91, 1, 1).Le(92, 3, 4).Le(96, 1, 1).Le(97, 2700, 4).Le(101, 3, 4);
    g.Le(105, 1, 4).Le(109, -2, 4).Le(113, 300, 4).Le(117, 400, 4);
    g.Le(121, 7, 4).Le(125, 1, 1).Le(126, 2, 4).Le(134, 1, 1);
    g.Le(169, 5, 4).Le(173, 6, 4).Le(177, 70, 4).Le(181, 80, 4);
    g.Le(185, 14, 1).Le(186, 1, 1).Le(187, 1, 1).Le(188, 1, 1).Le(189, 9, 1);
    g.Le(190, 1, 1).Le(191, 20, 1).Le(192, -3, 1).Le(193, 1, 1).Le(198, 1, 1);
    EXPECT_EQ(Hex(item.Bytes()), Hex(g.bytes));
    EXPECT_EQ(Hex(item.StoredBytes()), Hex(g.bytes));

    // Read back through the accessors.
    EXPECT_EQ(item.FontName(), "Arial");
    EXPECT_EQ(item.PlacedRect(), (TRect{1, -2, 300, 400}));
    EXPECT_EQ(item.LineSpacing(), -3);
    EXPECT_EQ(item.HideBarcodeText(), 1);
}

TEST(PrintItem, ClampedFieldsAndFontNameCut) {
    TPrintItem item;
    // Pairs of value set and value expected. Types up to 22 are kept; 23, 1000 and -1 all turn
    // into 255.
    const int barcodeTypes[][2] = {{0, 0}, {22, 22}, {23, 255}, {-1, 255}, {1000, 255}};
    for (const auto& c : barcodeTypes) {
        item.SetBarcodeType(c[0]);
        EXPECT_EQ(item.BarcodeType(), c[1]) << c[0];
    }
    // Anything tried here other than 1 is stored as 0.
    const int methods[][2] = {{0, 0}, {1, 1}, {2, 0}, {-5, 0}};
    for (const auto& c : methods) {
        item.SetBarcodeChecksumMethod(c[0]);
        EXPECT_EQ(item.BarcodeChecksumMethod(), c[1]) << c[0];
    }
    // The index stops at the ends of a byte and does not wrap: 299 gives 255, not 43, and -1 gives
    // 0.
    const int lines[][2] = {{0, 0}, {9, 9}, {254, 254}, {255, 255}, {299, 255}, {-1, 0}};
    for (const auto& c : lines) {
        item.SetLineIndex(c[0]);
        EXPECT_EQ(item.LineIndex(), c[1]) << c[0];
    }

    item.SetFontName(QString(70, QLatin1Char('x')));
    EXPECT_EQ(item.FontName(), QString(64, QLatin1Char('x')));
    EXPECT_EQ(item.U8(12), 64);
    // Double-byte names are cut on a character boundary: 33 characters of 2 bytes fit
    // only 32 times into 64 bytes.
    item.SetFontName(QString(33, QChar(0x5B8B)));
    EXPECT_EQ(item.FontName(), QString(32, QChar(0x5B8B)));
    EXPECT_EQ(item.Raw(13, 2), AnsiEncode(QStringLiteral("宋")));
    // The two characters take bytes 13 to 16. The 60 bytes from 17 to 76 still held the longer
    // name set before, so they show whether a shorter name wipes them.
    item.SetFontName(QStringLiteral("宋体"));
    EXPECT_EQ(item.U8(12), 4);
    EXPECT_EQ(item.Raw(17, 60), QByteArray(60, '\0'));  // the rest of the field is cleared
}

TEST(PrintItem, TextAndAnsiPayloads) {
    TPrintItem item;
    // Empty text adds no payload at all, not even a closing zero.
    SetPrintItemText(item, QString());
    EXPECT_EQ(item.Size(), 213);
    EXPECT_EQ(item.DataSize(), 0);
    EXPECT_EQ(item.TextLength(), 0);
    EXPECT_EQ(GetPrintItemText(item), "");

    SetPrintItemText(item, QStringLiteral("A中√"));
    // Three characters of two bytes each: the payload size at 4 is 6, while the text length at 121
    // counts characters and is 3.
    Golden g(213 + 6);
    g.Le(0, 213, 4).Le(4, 6, 4).Le(8, 1, 2).Le(121, 3, 4);
    g.Le(213, 0x41, 2).Le(215, 0x4E2D, 2).Le(217, 0x221A, 2);
    EXPECT_EQ(Hex(item.Bytes()), Hex(g.bytes));
    EXPECT_EQ(GetPrintItemText(item), QStringLiteral("A中√"));

    // A zero code unit ends the text.
    item.SetU16(215, 0);
    EXPECT_EQ(GetPrintItemText(item), "A");

    // This payload has one byte per character, so text length and data size are both 13. It
    // replaces the earlier text and is not added to it.
    SetPrintItemData(item, QByteArray("6901234567892"));
    EXPECT_EQ(item.Size(), 213 + 13);
    EXPECT_EQ(item.DataSize(), 13);
    EXPECT_EQ(item.TextLength(), 13);
    EXPECT_EQ(item.Payload(), QByteArray("6901234567892"));
    EXPECT_EQ(StrDataLength(QByteArray()), 0);
    EXPECT_EQ(StrDataLength(QByteArray("abc")), 3);
}

TEST(PrintItem, LineShapeAndKeyRecords) {
    TPrintItem line;
    line.SetKind(pikLine);
    SetPrintItemLine(line, {psDashDot, 3, true, 2, 0x0000FF});
    EXPECT_EQ(line.Size(), 238);
    // The record starts with its own size, 0x19 or 25, and kind 1; the five values follow in the
    // order given, the flag as a single byte. With the fixed part that makes 213 + 25 = 238.
    EXPECT_EQ(Hex(line.Payload()), "19 00 00 00 01 00 00 00 03 00 00 00 03 00 00 00 01 02 00 00 00 ff 00 00 00");
    EXPECT_EQ(GetPrintItemLine(line).value(), (TPrintLineRecord{3, 3, true, 2, 0xFF}));

    TPrintItem shape;
    SetPrintItemShape(shape, {1, 5, false, 4, 0x00808080, true});
    EXPECT_EQ(shape.Size(), 239);
    // One flag byte more than a line, so the size is 0x1a or 26, and the kind is 2.
    EXPECT_EQ(Hex(shape.Payload()), "1a 00 00 00 02 00 00 00 01 00 00 00 05 00 00 00 00 04 00 00 00 80 80 80 00 01");
    EXPECT_EQ(GetPrintItemShape(shape).value(), (TPrintShapeRecord{1, 5, false, 4, 0x00808080, true}));
    EXPECT_FALSE(GetPrintItemLine(shape).has_value());  // its kind field says shape
    EXPECT_FALSE(GetPrintItemShape(line).has_value());  // too short, and a line

    TPrintItem key;
    const QString md5 = QStringLiteral("0cc175b9c0f1b6a831c399e269772661");
    SetPrintItemKey(key, md5);
    EXPECT_EQ(key.Size(), 264);
    EXPECT_EQ(key.DataSize(), 51);
    Golden g(51);
    // The key record is a length byte and room for 50 characters, 51 bytes in all; the 18 bytes
    // behind a 32-character key stay zero.
    g.Le(0, 32, 1).Raw(1, md5.toLatin1());
    EXPECT_EQ(Hex(key.Payload()), Hex(g.bytes));
    EXPECT_EQ(GetPrintItemKey(key).value(), md5);
    SetPrintItemKey(key, QString(60, QLatin1Char('k')));
    EXPECT_EQ(GetPrintItemKey(key).value(), QString(50, QLatin1Char('k')));

    // A record whose own size or length byte disagrees is refused.
    line.SetI32(213, 26);
    EXPECT_FALSE(GetPrintItemLine(line).has_value());
    // The length byte claims one character more than the 50 that fit.
    key.SetU8(213, 51);
    EXPECT_FALSE(GetPrintItemKey(key).has_value());
}

TEST(PrintItem, DecoderRefusesItemsWhoseSizesDisagree) {
    TPrintItem item;
    SetPrintItemText(item, QStringLiteral("abc"));
    const QByteArray good = item.StoredBytes();
    QString error;
    auto back = TPrintItem::FromBytes(good, &error);
    ASSERT_TRUE(back) << error.toStdString();
    EXPECT_EQ(GetPrintItemText(*back), "abc");

    // Followed by further bytes, the walker takes just this item.
    const QByteArray two = good + good;
    // StoredSize reads only the first item's sizes, so a walker can step on by the result, while
    // FromBytes wants the buffer to end exactly where the item does.
    EXPECT_EQ(TPrintItem::StoredSize(two.constData(), two.size()), good.size());
    EXPECT_FALSE(TPrintItem::FromBytes(two));  // as a single item the sizes disagree

    struct Case {
        const char* name;
        QByteArray bytes;
    };
    // Overwrites four bytes of a copy, low byte first: offset 0 is the size of the fixed part,
    // offset 4 the payload size. The real payload is 6 bytes, so 7 is already one too many, and
    // adding 213 to 0x7FFFFFFF would not fit in 32 bits.
    auto with = [&](int offset, qint32 v) {
        QByteArray b = good;
        for (int i = 0; i < 4; ++i) b[offset + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
        return b;
    };
    const Case bad[] = {
        {"empty", QByteArray()},
        {"shorter than the fixed part", good.left(212)},
        {"payload cut short", good.left(good.size() - 1)},
        {"payload larger than the buffer", with(4, 7)},
        {"negative payload", with(4, -1)},
        {"huge payload", with(4, 0x7FFFFFFF)},
        {"header size 212", with(0, 212)},
        {"header size 214", with(0, 214)},
    };
    for (const Case& c : bad) {
        // Cleared in each round, so the message checked comes from this case.
        error.clear();
        EXPECT_FALSE(TPrintItem::FromBytes(c.bytes, &error)) << c.name;
        EXPECT_FALSE(error.isEmpty()) << c.name;
        EXPECT_EQ(TPrintItem::StoredSize(c.bytes.constData(), c.bytes.size()), -1) << c.name;
    }
    EXPECT_EQ(TPrintItem::StoredSize(nullptr, 500), -1);
}

TEST(PrintItem, ReadersOfAnInconsistentItemGiveNothing) {
    TPrintItem item;
    SetPrintItemText(item, QStringLiteral("abc"));
    // Changes only the size field; the buffer still holds 6 payload bytes.
    item.SetDataSize(100);  // larger than the buffer
    EXPECT_FALSE(item.IsConsistent());
    EXPECT_EQ(GetPrintItemText(item), "");
    EXPECT_TRUE(item.StoredBytes().isEmpty());
    EXPECT_FALSE(GetPrintItemKey(item).has_value());
    // Three bytes are left from this offset, so a four-byte read starts inside the item and would
    // end outside it.
    EXPECT_THROW(item.I32(item.Size() - 3), std::out_of_range);  // accessors never read past the end
    EXPECT_THROW(TPrintItem().SetU8(213, 1), std::out_of_range);
}

TEST(PrintItem, InitPrintItemHeaderFromAFont) {
    QFont font(QStringLiteral("黑体"));
    font.setPointSize(14);
    font.setBold(true);
    font.setStrikeOut(true);
    // Four payload bytes are asked for, the first at 213. It is marked, and a kind is set, to show
    // which part the header call clears.
    TPrintItem item(4);
    item.SetU8(213, 0x55);
    item.SetKind(pikShape);

    TColor color = clWindowText;
    // The colour is passed by reference and may come back changed: the window text colour turns
    // into black, while red further down stays red.
    InitPrintItemHeader(&item, font, color);
    EXPECT_EQ(color, clBlack);  // the font's colour becomes black
    EXPECT_EQ(item.FontColor(), 0);
    EXPECT_EQ(item.HeaderSize(), 213);
    EXPECT_EQ(item.FormatMajor(), 1);
    EXPECT_EQ(item.Kind(), 0);      // the whole fixed part was cleared
    EXPECT_EQ(item.U8(213), 0x55);  // the payload stays
    EXPECT_EQ(item.FontName(), QStringLiteral("黑体"));
    EXPECT_EQ(item.FontSize(), 14);
    EXPECT_TRUE(item.FontBold());
    EXPECT_FALSE(item.FontItalic());
    EXPECT_TRUE(item.FontStrikeOut());

    color = clRed;
    InitPrintItemHeader(&item, font, color);
    EXPECT_EQ(color, clRed);
    EXPECT_EQ(item.FontColor(), clRed);
    color = 0;
    InitPrintItemHeader(&item, font, color);
    EXPECT_EQ(item.FontColor(), 0);
    InitPrintItemHeader(nullptr, font, color);  // nothing to fill
}

TEST(PrintItem, PadLeftStr) {
    EXPECT_EQ(PadLeftStr("7", 4, "0"), "0007");
    EXPECT_EQ(PadLeftStr("12345", 4, "0"), "12345");
    EXPECT_EQ(PadLeftStr("1234", 4, "0"), "1234");
    // Two characters are missing and the filler is put in once for each, whole, so a filler of two
    // letters overshoots the width of 3.
    EXPECT_EQ(PadLeftStr("7", 3, "ab"), "abab7");
    EXPECT_EQ(PadLeftStr("", 2, "0"), "00");
}

TEST(PenStyles, CodesGiveStylesAndShapes) {
    for (int code = 0; code < 256; ++code) {
        const auto byte = static_cast<std::uint8_t>(code);
        const TPenStyle expected = code >= 1 && code <= 8 ? static_cast<TPenStyle>(code) : psSolid;
        EXPECT_EQ(PenStyleOfCode(byte), expected) << code;
        EXPECT_EQ(PenStyleOfInt(code), expected) << code;
        // PenStyleOfByte ignores the top bit: 0x81 is read as 1, a dash.
        EXPECT_EQ(PenStyleOfByte(byte), PenStyleOfCode(static_cast<std::uint8_t>(code & 0x7F))) << code;
    }
    EXPECT_EQ(PenStyleOfByte(0x81), psDash);
    EXPECT_EQ(PenStyleOfByte(9), psSolid);
    EXPECT_EQ(PenStyleOfInt(-3), psSolid);

    // The position in the array is the code. Code 6 is the circle itself, while 0 and 9 fall back
    // to it.
    const TShapeType shapes[] = {stCircle, stEllipse, stRectangle, stRoundRect, stRoundSquare, stSquare, stCircle};
    for (int code = 0; code <= 6; ++code) EXPECT_EQ(ShapeTypeOfCode(static_cast<std::uint8_t>(code)), shapes[code]);
    EXPECT_EQ(ShapeTypeOfCode(9), stCircle);

    EXPECT_EQ(QtPenStyleOf(psClear), Qt::NoPen);
    EXPECT_EQ(QtPenStyleOf(psDashDotDot), Qt::DashDotDotLine);
}
