/*
 * Turns pictures and raw bytes into Base64 text of the safe alphabet and back, and compares the
 * decoded bytes with what went in. The picture tests build their input from images of a single
 * colour, and one of them feeds text without a picture into a JPEG that already holds one. Nothing
 * is shared between the tests but that small helper.
 */
#include "elements/pictures/PictureBase64.h"

#include "elements/pictures/JpegImage.h"
#include "foundation/encoding/Base64.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

QImage Picture(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

TEST(PictureBase64Test, JpegTravelsAsItsOwnBytesInTheSafeAlphabet) {
    auto jpeg = NewJpegImage();
    jpeg->SetCompressionQuality(30);
    jpeg->Assign(Picture(40, 20, qRgb(200, 10, 10)));
    const QString text = GraphicToBase64Text(jpeg.get());
    EXPECT_EQ(Base64TextToMemory(text), jpeg->SaveToBytes());  // quality 30 kept
    EXPECT_FALSE(text.contains('/'));
    // Lines hold 76 characters and end with CR LF.
    EXPECT_EQ(text.section("\r\n", 0, 0).size(), 76);

    auto loaded = NewJpegImage();
    Base64ToGraphic(loaded.get(), text);
    EXPECT_EQ(loaded->Width(), 40);
    EXPECT_EQ(loaded->Height(), 20);

    const QImage plain = Picture(8, 8, qRgb(0, 0, 255));
    // A plain image has no quality of its own and is encoded at 100.
    EXPECT_EQ(Base64TextToMemory(GraphicToBase64Text(plain)), EncodeJpeg(plain, 100));
    EXPECT_EQ(GraphicToBase64Text(QImage()), "");
    EXPECT_EQ(GraphicToBase64Text(NewJpegImage().get()), "");
    EXPECT_EQ(GraphicToBase64Text(static_cast<TJpegImage*>(nullptr)), "");
}

TEST(PictureBase64Test, TooFewOrForeignBytesLeaveThePicture) {
    auto jpeg = NewJpegImage();
    jpeg->Assign(Picture(3, 5, qRgb(1, 2, 3)));
    // Well-formed Base64 of sixteen bytes that are no JPEG, so the text decodes and the picture
    // reader has to refuse it.
    const QString notJpeg =
        QString::fromLatin1(Base64EncodeBytes(QByteArray("0123456789abcdef"), TBase64Alphabet::Safe));
    for (const QString& text : {QString("QUJDREVG"), QString(), QString("@@@@"), notJpeg}) {
        Base64ToGraphic(jpeg.get(), text);
        EXPECT_EQ(jpeg->Width(), 3) << text.toStdString();
        EXPECT_EQ(jpeg->Height(), 5);
    }
    Base64ToGraphic(nullptr, notJpeg);
}

TEST(PictureBase64Test, MemoryBlocksRoundTrip) {
    QByteArray block;
    // All 256 byte values occur, which brings up the character that replaces the slash.
    for (int i = 0; i < 256; ++i) block.append(static_cast<char>(i));
    const QString text = MemoryToBase64Text(block.constData(), block.size());
    EXPECT_TRUE(text.contains('_'));
    EXPECT_FALSE(text.contains('/'));
    EXPECT_EQ(Base64TextToMemory(text), block);
    // Foreign characters are passed over; the four left carry 24 bits, or three bytes.
    EXPECT_EQ(Base64TextToMemory(QString("中") + text.left(4) + "中"), block.left(3));
    EXPECT_EQ(MemoryToBase64Text(block.constData(), 0), "");
    EXPECT_EQ(MemoryToBase64Text(nullptr, 5), "");
    EXPECT_TRUE(Base64TextToMemory("").isEmpty());
}

}  // namespace
