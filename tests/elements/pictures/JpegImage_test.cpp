#include "elements/pictures/JpegImage.h"

#include <QBuffer>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <gtest/gtest.h>

#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace {

QImage Sample() {
    QImage image(40, 24, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.fillRect(0, 0, 20, 12, QColor(200, 30, 40));
    p.fillRect(20, 12, 20, 12, QColor(20, 90, 220));
    return image;
}

// Compared inside the four colour fields, away from the edges that chroma subsampling
// blurs.
int MaxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y : {4, 7, 16, 19})
        for (int x : {5, 14, 25, 34}) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max(
                {worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)), std::abs(qBlue(p) - qBlue(q))});
        }
    return worst;
}

struct QuantProbe {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
};

void ProbeError(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<QuantProbe*>(cinfo->err)->jump, 1); }

// The largest entry of the file's first quantisation table, read with libjpeg itself:
// 1 for quality 100. -1 when the file does not parse.
int LargestQuantValue(const QByteArray& jpeg) {
    jpeg_decompress_struct cinfo;
    QuantProbe err;
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = ProbeError;
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return -1;
    }
    jpeg_create_decompress(&cinfo);
    jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                 static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&cinfo, TRUE);
    int largest = 0;
    if (JQUANT_TBL* t = cinfo.quant_tbl_ptrs[0])
        for (int i = 0; i < DCTSIZE2; ++i) largest = std::max<int>(largest, t->quantval[i]);
    jpeg_destroy_decompress(&cinfo);
    return largest;
}

}  // namespace

TEST(JpegImage, NewPicturesEncodeAtQuality100AndDecodeBack) {
    auto jpeg = NewJpegImage();
    EXPECT_EQ(jpeg->CompressionQuality(), 100);
    EXPECT_TRUE(jpeg->Empty());
    EXPECT_TRUE(jpeg->SaveToBytes().isEmpty());

    jpeg->Assign(Sample());
    QString error;
    const QByteArray bytes = jpeg->SaveToBytes(&error);
    ASSERT_FALSE(bytes.isEmpty()) << error.toStdString();
    EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 0xD8);
    EXPECT_EQ(LargestQuantValue(bytes), 1);

    // Our decoder and Qt's own plugin both read it back, close to the original.
    TJpegImage back;
    ASSERT_TRUE(back.LoadFromBytes(bytes, &error)) << error.toStdString();
    EXPECT_EQ(back.Width(), 40);
    EXPECT_EQ(back.Height(), 24);
    EXPECT_LE(MaxChannelDifference(back.Image(), Sample()), 4);
    const QImage viaQt = QImage::fromData(bytes, "JPEG");
    ASSERT_FALSE(viaQt.isNull());
    EXPECT_LE(MaxChannelDifference(viaQt.convertToFormat(QImage::Format_RGB32), Sample()), 4);
    EXPECT_EQ(back.SaveToBytes(), bytes);  // the loaded bytes are kept as they are

    jpeg->SetCompressionQuality(10);
    EXPECT_GT(LargestQuantValue(jpeg->SaveToBytes()), 1);
}

TEST(JpegImage, ReadsPicturesOfOtherWritersAndRefusesGarbage) {
    // A grey picture written by Qt's plugin.
    QImage grey(16, 16, QImage::Format_Grayscale8);
    grey.fill(128);
    QByteArray greyBytes;
    QBuffer buffer(&greyBytes);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(grey.save(&buffer, "JPEG", 90));
    TJpegImage jpeg;
    ASSERT_TRUE(jpeg.LoadFromBytes(greyBytes));
    EXPECT_NEAR(qRed(jpeg.Image().pixel(8, 8)), 128, 3);

    QString error;
    const QByteArray good = jpeg.SaveToBytes();
    EXPECT_FALSE(jpeg.LoadFromBytes(QByteArray("not a picture"), &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(jpeg.LoadFromBytes(QByteArray()));
    EXPECT_FALSE(jpeg.LoadFromBytes(good.left(20)));
    EXPECT_EQ(jpeg.Width(), 16);  // a failed load keeps the picture

    // A header that claims a huge picture is refused before any pixel is made.
    QByteArray huge = good;
    const int sof = huge.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    huge[sof + 5] = static_cast<char>(0xFF);  // height 0xFF10
    huge[sof + 6] = 0x10;
    huge[sof + 7] = static_cast<char>(0xFF);  // width 0xFF10
    huge[sof + 8] = 0x10;
    EXPECT_FALSE(jpeg.LoadFromBytes(huge, &error));
    EXPECT_TRUE(error.contains("refused")) << error.toStdString();
}
