/*
 * Checks which faces an element and its design object answer to, and the small value types used
 * beside them: control ids, text digests, stored values, currency, dates and template node keys.
 * The face tests hold several views against each other: the typed query, the lookup by GUID text
 * and the expected set for each element family must agree. The value tests use fixed numbers and
 * bytes, because a stored form or a rounding that shifts would go unnoticed in a mere round trip.
 * Only the first test creates elements; the others work on plain values.
 */
#include "../ElementTestDoubles.h"

#include "elements/faces/FaceTable.h"
#include "elements/faces/KivoInterface.h"
#include "elements/values/ControlId.h"
#include "elements/values/DataStoreValue.h"
#include "elements/values/RPItem.h"

#include "foundation/encoding/AnsiCodec.h"

#include <QCryptographicHash>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

using namespace test_doubles;

namespace {

// GUIDs that must be turned down everywhere: they map to no face, and neither the design object
// nor the control supports them.
const char* const kUnanswered[] = {IID_Unanswered1, IID_Unanswered2, IID_IKIVOGoodsLine,
                                   IID_Unanswered4, IID_Unanswered5, IID_Unanswered6};

}  // namespace

TEST(Faces, DesignObjectsAnswerOnlyTheirFaces) {
    RegistryGuard guard;
    FakeElement label(DesignKind::Label), entry(DesignKind::Entry), line(DesignKind::Line);

    EXPECT_EQ(queryFace<IKIVODataBind>(label.GetDesign()), nullptr);
    EXPECT_NE(queryFace<IKIVODataBind>(entry.GetDesign()), nullptr);
    EXPECT_EQ(queryFace<IKIVOTextDesign>(line.GetDesign()), nullptr);
    EXPECT_NE(queryFace<IKivoLineDesign>(line.GetDesign()), nullptr);
    // A null widget gives a null face. The cast supplies the pointer type, which a bare nullptr
    // lacks.
    EXPECT_EQ(queryFace<IKIVODesign>(static_cast<QWidget*>(nullptr)), nullptr);

    // The design object is made once and owned by the control; so is the adapter.
    EXPECT_EQ(label.GetDesign(), label.GetDesign());
    EXPECT_EQ(label.GetDesign()->GetObject(), static_cast<TPersistent*>(label.DesignObject()));
    EXPECT_EQ(label.GetPrintData(), label.GetPrintData());
    EXPECT_EQ(label.GetPrintData()->GetCount(), 0);
    EXPECT_EQ(label.Reserved(), &label);

    EXPECT_EQ(FacesOf(label.DesignObject()), ExpectedDesignFaces(TElementFamily::Label));
    EXPECT_EQ(FacesOf(line.DesignObject()), ExpectedDesignFaces(TElementFamily::Line));
    // The control itself answers to the element face alone; the design faces belong to its design
    // object, so a query has to go to the right one of the two.
    EXPECT_EQ(FacesOf(static_cast<QWidget*>(&label)), FaceBit(TKivoFace::Element));

    for (const char* guid : kUnanswered) {
        EXPECT_FALSE(FaceOfGuid(guid).has_value()) << guid;
        EXPECT_FALSE(SupportsGuid(entry.DesignObject(), guid)) << guid;
        EXPECT_FALSE(SupportsGuid(static_cast<QWidget*>(&entry), guid)) << guid;
    }
    // The GUID text is matched without regard to case.
    EXPECT_TRUE(SupportsGuid(entry.DesignObject(), QString(IID_IKIVODataBind).toLower()));
    EXPECT_FALSE(SupportsGuid(label.DesignObject(), IID_IKIVODataBind));
    EXPECT_TRUE(SupportsGuid(static_cast<QWidget*>(&label), IID_IKIVOElment));
}

TEST(Faces, GuidTextsNameTheirFacesOneToOne) {
    for (int i = 0; i < KivoFaceCount; ++i) {
        const auto face = static_cast<TKivoFace>(i);
        // Going there and back proves the mapping is one to one: if two faces shared a text, the
        // lookup could return only one of them and the other would fail here.
        EXPECT_EQ(FaceOfGuid(GuidOfFace(face)), face) << i;
        // 32 hex digits, 4 hyphens and 2 braces.
        EXPECT_EQ(QString(GuidOfFace(face)).size(), 38);
    }
    EXPECT_FALSE(FaceOfGuid("F920C985-8823-4E6C-B236-139428B0AEC7").has_value());  // braces required
    EXPECT_STREQ(RPNULL, "RPNULL");

    // A few rows of the family table.
    using F = TKivoFace;
    EXPECT_EQ(ExpectedDesignFaces(TElementFamily::Frame), FaceBit(F::Design));
    EXPECT_EQ(ExpectedDesignFaces(TElementFamily::NoFaces), 0u);
    const TFaceSet product = ExpectedDesignFaces(TElementFamily::ProductSerial);
    // A subset test: masking with the text entry's set gives that set back only if the product
    // serial has every one of its bits.
    EXPECT_EQ(product & ExpectedDesignFaces(TElementFamily::TextEntry), ExpectedDesignFaces(TElementFamily::TextEntry));
    EXPECT_TRUE(product & FaceBit(F::QueryPrintInfo));
    // Despite the family's name, this bit is not in its set.
    EXPECT_FALSE(ExpectedDesignFaces(TElementFamily::OperatorSerial) & FaceBit(F::SerialDesign));
    EXPECT_TRUE(ExpectedDesignFaces(TElementFamily::MoneyCellEntry) & FaceBit(F::ExprFloatValue));
    EXPECT_FALSE(ExpectedDesignFaces(TElementFamily::CellEntry) & FaceBit(F::Event));
    // The money entry checks its amount before printing; the other cell entries do not.
    EXPECT_EQ(ExpectedDesignFaces(TElementFamily::MoneyCellEntry),
              ExpectedDesignFaces(TElementFamily::CellEntry) |
                  (FaceBit(F::ExprFloatValue) | FaceBit(F::Event) | FaceBit(F::QueryPrintInfo)));
    EXPECT_FALSE(ExpectedDesignFaces(TElementFamily::CellEntry) & FaceBit(F::QueryPrintInfo));
    EXPECT_FALSE(ExpectedDesignFaces(TElementFamily::MoneyLabel) & FaceBit(F::QueryPrintInfo));
}

TEST(ControlIds, NewIdsAreDistinctUpperHex) {
    // Exactly 32 digits with no braces or hyphens, unlike the GUID texts of the faces.
    static const QRegularExpression re(QStringLiteral("^[0-9A-F]{32}$"));
    const QString a = NewControlId();
    const QString b = NewControlId();
    EXPECT_TRUE(re.match(a).hasMatch()) << a.toStdString();
    EXPECT_TRUE(re.match(b).hasMatch()) << b.toStdString();
    EXPECT_NE(a, b);
}

TEST(ControlIds, TextDigestTakesAsManyAnsiBytesAsCharacters) {
    // In plain ASCII each character is one byte, so the whole text is digested and the result is
    // the usual MD5.
    EXPECT_EQ(MD5HexOfText("abc"), "900150983cd24fb0d6963f7d28e17f72");
    // Empty text gives the digest of zero bytes, not an empty string.
    EXPECT_EQ(MD5HexOfText(""), "d41d8cd98f00b204e9800998ecf8427e");
    // Two Chinese characters: four GBK bytes, of which the first two are digested.
    const QString text = QStringLiteral("中文");
    const QByteArray ansi = AnsiEncode(text);
    ASSERT_EQ(ansi.size(), 4);
    EXPECT_EQ(MD5HexOfText(text), QCryptographicHash::hash(ansi.left(2), QCryptographicHash::Md5).toHex());
    // Two characters but three bytes: the digest covers the "a" and only the first byte of the
    // Chinese character.
    EXPECT_EQ(MD5HexOfText("a中"),
              QCryptographicHash::hash(QByteArray("a") + ansi.left(1), QCryptographicHash::Md5).toHex());
}

// Every field gets a value of its own, so a field written to the wrong place shows up in the dump.
// Numbers are stored low byte first: 12.345 is held as 123450, hex 1E23A, and appears as 3a e2 01.
TEST(ValueRecords, DataStoreValueImage) {
    TDataStoreValue v;
    v.Kind = dsvCurrency;
    v.AsBoolean = true;
    v.AsInteger = -2;
    v.AsCurrency = TCurrency::FromDouble(12.345);
    v.AsFloat = 1.5;
    v.AsDate = 42249.5;
    v.AsString = "not in the image";
    v.NoString = true;
    const QByteArray b = v.ToBytes();
    // Each 8-byte number starts at a multiple of 8, so four zero bytes follow AsInteger, and
    // NoString is padded until the total is 56.
    ASSERT_EQ(b.size(), 56);
    EXPECT_EQ(b.toHex(' ').toStdString(),
              "03 00 00 00 01 00 00 00 fe ff ff ff 00 00 00 00 "  // Kind, AsBoolean, AsInteger
              "3a e2 01 00 00 00 00 00 "                          // AsCurrency 123450
              "00 00 00 00 00 00 f8 3f "                          // AsFloat 1.5
              "00 00 00 00 30 a1 e4 40 "                          // AsDate 42249.5
              "00 00 00 00 00 00 00 00 "                          // the string slot
              "01 00 00 00 00 00 00 00");                         // NoString
    auto back = TDataStoreValue::FromBytes(b);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Kind, dsvCurrency);
    EXPECT_EQ(back->AsCurrency.Raw, 123450);
    EXPECT_EQ(back->AsInteger, -2);
    EXPECT_DOUBLE_EQ(back->AsDate, 42249.5);
    EXPECT_TRUE(back->NoString);
    // The text is never written, only an empty slot for it, so it is lost on the way back.
    EXPECT_TRUE(back->AsString.isEmpty());

    // One byte short is refused outright, not read in part.
    EXPECT_FALSE(TDataStoreValue::FromBytes(b.left(55)));
    QByteArray withReference = b;
    // Offset 40 is the first byte of the string slot; an image with anything but zeros there is
    // refused.
    withReference[40] = 1;
    EXPECT_FALSE(TDataStoreValue::FromBytes(withReference));

    // After Clear the image is all zeros, so Kind and NoString are reset along with the values.
    v.Clear();
    EXPECT_EQ(v.ToBytes(), QByteArray(56, '\0'));
}

TEST(ValueRecords, CurrencyAndDateTimeConversions) {
    // Amounts are kept as ten-thousandths: 0.00025 becomes 2.5 and goes to 2, while 0.00035
    // becomes 3.5 and goes to 4. Anything not exactly halfway rounds to the nearest, as 123456.7
    // does to 123457.
    EXPECT_EQ(TCurrency::FromDouble(0.00025).Raw, 2);  // halves to even
    EXPECT_EQ(TCurrency::FromDouble(0.00035).Raw, 4);
    EXPECT_EQ(TCurrency::FromDouble(0.12345).Raw, 1234);
    EXPECT_EQ(TCurrency::FromDouble(12.34567).Raw, 123457);
    EXPECT_EQ(TCurrency::FromDouble(-1.5).Raw, -15000);
    // Too large for a 64-bit count of ten-thousandths; like NaN it becomes 0 and raises no error.
    EXPECT_EQ(TCurrency::FromDouble(1e300).Raw, 0);
    EXPECT_EQ(TCurrency::FromDouble(NAN).Raw, 0);
    EXPECT_DOUBLE_EQ(TCurrency{123456}.ToDouble(), 12.3456);

    // Day 0 is 30 December 1899; the whole part counts days from there and the fraction is the
    // time of day.
    EXPECT_DOUBLE_EQ(DateTimeOfQDate(QDate(1899, 12, 30)), 0);
    EXPECT_DOUBLE_EQ(DateTimeOfQDate(QDate(2015, 9, 3)), 42250);
    EXPECT_DOUBLE_EQ(DateTimeOfQDateTime(QDateTime(QDate(2015, 9, 3), QTime(18, 0))), 42250.75);
    // Before day 0 the fraction still counts forward from midnight: one day back at 06:00 is -1
    // with .25 attached, so -1.25 and not -0.75. Plain addition of days and time would get this
    // wrong.
    EXPECT_DOUBLE_EQ(DateTimeOfQDateTime(QDateTime(QDate(1899, 12, 29), QTime(6, 0))), -1.25);
    EXPECT_EQ(QDateTimeOfDateTime(42250.75), QDateTime(QDate(2015, 9, 3), QTime(18, 0)));
    EXPECT_EQ(QDateTimeOfDateTime(-1.25), QDateTime(QDate(1899, 12, 29), QTime(6, 0)));
    // Less than a microsecond short of midnight, so rounding has to carry into the next day
    // instead of giving an impossible 24:00.
    EXPECT_EQ(QDateTimeOfDateTime(0.99999999999), QDateTime(QDate(1899, 12, 31), QTime(0, 0)));
    EXPECT_FALSE(QDateTimeOfDateTime(NAN).isValid());
    // Both NaN and a day count far out of range give an invalid QDateTime, which callers can test
    // for.
    EXPECT_FALSE(QDateTimeOfDateTime(1e12).isValid());
}

TEST(ValueRecords, TemplateTreeNode) {
    TRPItem item;
    EXPECT_EQ(item.Kind, 0);
    EXPECT_TRUE(item.InnerID.isEmpty());
    // The limit is 72 bytes, not characters: 80 letters are cut to 72.
    EXPECT_EQ(TRPItem::Key(QString(80, QLatin1Char('a'))).size(), 72);
    // The same limit with two-byte characters: 40 of them need 80 bytes, and 36 fill the 72
    // exactly.
    EXPECT_EQ(TRPItem::Key(QString(40, QChar(0x4E2D))).size(), 36);
}
