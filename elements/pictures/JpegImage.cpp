#include "elements/pictures/JpegImage.h"

#include <QPainter>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

namespace {

// libjpeg reports fatal errors through error_exit, which must not return. It jumps
// back to the setjmp of the routine below that is running; those routines hold only
// plain data, so the jump skips no destructor.
struct ErrorMgr {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void OnJpegError(j_common_ptr cinfo) {
    auto* err = reinterpret_cast<ErrorMgr*>(cinfo->err);
    (*cinfo->err->format_message)(cinfo, err->message);
    std::longjmp(err->jump, 1);
}

void OnJpegMessage(j_common_ptr) {}  // warnings (such as a cut-short file) stay silent

void InitErrors(ErrorMgr& err) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = OnJpegError;
    err.pub.output_message = OnJpegMessage;
    err.message[0] = '\0';
}

bool CompressRows(const unsigned char* rgb, int width, int height, int stride, int quality, unsigned char** out,
                  unsigned long* outSize, char* message) {
    jpeg_compress_struct cinfo;
    ErrorMgr err;
    InitErrors(err);
    cinfo.err = &err.pub;
    if (setjmp(err.jump)) {
        jpeg_destroy_compress(&cinfo);
        std::memcpy(message, err.message, JMSG_LENGTH_MAX);
        return false;
    }
    jpeg_create_compress(&cinfo);
    jpeg_mem_dest(&cinfo, out, outSize);
    cinfo.image_width = static_cast<JDIMENSION>(width);
    cinfo.image_height = static_cast<JDIMENSION>(height);
    cinfo.input_components = 3;
    cinfo.in_color_space = JCS_RGB;
    jpeg_set_defaults(&cinfo);
    jpeg_set_quality(&cinfo, quality, TRUE);
    jpeg_start_compress(&cinfo, TRUE);
    while (cinfo.next_scanline < cinfo.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(rgb + static_cast<std::size_t>(cinfo.next_scanline) * stride);
        jpeg_write_scanlines(&cinfo, &row, 1);
    }
    jpeg_finish_compress(&cinfo);
    jpeg_destroy_compress(&cinfo);
    return true;
}

struct DecodeState {
    jpeg_decompress_struct cinfo;
    ErrorMgr err;
};

// Reads the header and chooses the output colours: RGB, or CMYK for CMYK and YCCK
// files (converted afterwards). On failure the state is already destroyed.
bool ReadHeader(DecodeState& s, const unsigned char* data, unsigned long size) {
    InitErrors(s.err);
    s.cinfo.err = &s.err.pub;
    if (setjmp(s.err.jump)) {
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    jpeg_create_decompress(&s.cinfo);
    jpeg_mem_src(&s.cinfo, data, size);
    jpeg_read_header(&s.cinfo, TRUE);
    const bool cmyk = s.cinfo.jpeg_color_space == JCS_CMYK || s.cinfo.jpeg_color_space == JCS_YCCK;
    s.cinfo.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
    return true;
}

// Decodes every row into dest (stride bytes a row, 3 or 4 bytes a pixel as the header
// chose). Destroys the state on every path.
bool ReadRows(DecodeState& s, unsigned char* dest, std::size_t stride) {
    if (setjmp(s.err.jump)) {
        jpeg_destroy_decompress(&s.cinfo);
        return false;
    }
    jpeg_start_decompress(&s.cinfo);
    while (s.cinfo.output_scanline < s.cinfo.output_height) {
        JSAMPROW row = dest + static_cast<std::size_t>(s.cinfo.output_scanline) * stride;
        jpeg_read_scanlines(&s.cinfo, &row, 1);
    }
    jpeg_finish_decompress(&s.cinfo);
    jpeg_destroy_decompress(&s.cinfo);
    return true;
}

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

QByteArray EncodeJpeg(const QImage& image, int quality, QString* error) {
    if (image.isNull()) {
        SetError(error, QStringLiteral("no picture to encode"));
        return {};
    }
    QImage rgb;
    if (image.hasAlphaChannel()) {  // transparent parts become white, as on paper
        rgb = QImage(image.size(), QImage::Format_RGB888);
        rgb.fill(Qt::white);
        QPainter p(&rgb);
        p.drawImage(0, 0, image);
    } else {
        rgb = image.convertToFormat(QImage::Format_RGB888);
    }
    unsigned char* out = nullptr;
    unsigned long outSize = 0;
    char message[JMSG_LENGTH_MAX] = {0};
    const bool ok = CompressRows(rgb.constBits(), rgb.width(), rgb.height(), static_cast<int>(rgb.bytesPerLine()),
                                 quality < 1     ? 1
                                 : quality > 100 ? 100
                                                 : quality,
                                 &out, &outSize, message);
    QByteArray bytes;
    if (ok && out) bytes = QByteArray(reinterpret_cast<const char*>(out), static_cast<qsizetype>(outSize));
    std::free(out);
    if (!ok) SetError(error, QStringLiteral("JPEG encoding failed: %1").arg(QString::fromLocal8Bit(message)));
    return bytes;
}

QImage DecodeJpeg(const QByteArray& jpeg, QString* error) {
    if (jpeg.isEmpty()) {
        SetError(error, QStringLiteral("no JPEG data"));
        return {};
    }
    auto state = std::make_unique<DecodeState>();
    if (!ReadHeader(*state, reinterpret_cast<const unsigned char*>(jpeg.constData()),
                    static_cast<unsigned long>(jpeg.size()))) {
        SetError(error, QStringLiteral("not a JPEG picture: %1").arg(QString::fromLocal8Bit(state->err.message)));
        return {};
    }
    const qint64 width = state->cinfo.image_width;
    const qint64 height = state->cinfo.image_height;
    if (width <= 0 || height <= 0 || width * height > TJpegImage::MaxPixels) {
        jpeg_destroy_decompress(&state->cinfo);
        SetError(error, QStringLiteral("JPEG picture of %1 x %2 pixels refused").arg(width).arg(height));
        return {};
    }
    const bool cmyk = state->cinfo.out_color_space == JCS_CMYK;
    QImage result;
    if (!cmyk) {
        QImage rgb(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB888);
        if (rgb.isNull() || !ReadRows(*state, rgb.bits(), static_cast<std::size_t>(rgb.bytesPerLine()))) {
            if (rgb.isNull()) jpeg_destroy_decompress(&state->cinfo);
            SetError(error, QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(state->err.message)));
            return {};
        }
        result = rgb.convertToFormat(QImage::Format_RGB32);
    } else {
        QByteArray rows(static_cast<qsizetype>(width * height * 4), '\0');
        if (!ReadRows(*state, reinterpret_cast<unsigned char*>(rows.data()), static_cast<std::size_t>(width * 4))) {
            SetError(error, QStringLiteral("JPEG decoding failed: %1").arg(QString::fromLocal8Bit(state->err.message)));
            return {};
        }
        // CMYK files written by Adobe programs hold inverted values: c' = 255 - c.
        result = QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_RGB32);
        const auto* p = reinterpret_cast<const unsigned char*>(rows.constData());
        for (int y = 0; y < result.height(); ++y) {
            auto* line = reinterpret_cast<QRgb*>(result.scanLine(y));
            for (int x = 0; x < result.width(); ++x, p += 4)
                line[x] = qRgb(p[0] * p[3] / 255, p[1] * p[3] / 255, p[2] * p[3] / 255);
        }
    }
    return result;
}

void TJpegImage::SetCompressionQuality(int quality) { quality_ = quality < 1 ? 1 : quality > 100 ? 100 : quality; }

void TJpegImage::Assign(const QImage& image) {
    image_ = image.isNull() ? QImage() : image.convertToFormat(QImage::Format_RGB32);
    encoded_.clear();
    encodedQuality_ = 0;
}

void TJpegImage::Clear() { Assign(QImage()); }

QByteArray TJpegImage::SaveToBytes(QString* error) {
    if (image_.isNull()) {
        SetError(error, QStringLiteral("empty picture"));
        return {};
    }
    if (encoded_.isEmpty() || encodedQuality_ != quality_) {
        encoded_ = EncodeJpeg(image_, quality_, error);
        encodedQuality_ = encoded_.isEmpty() ? 0 : quality_;
    }
    return encoded_;
}

bool TJpegImage::LoadFromBytes(const QByteArray& jpeg, QString* error) {
    QImage decoded = DecodeJpeg(jpeg, error);
    if (decoded.isNull()) return false;
    image_ = std::move(decoded);
    encoded_ = jpeg;
    encodedQuality_ = quality_;
    return true;
}

std::unique_ptr<TJpegImage> NewJpegImage() {
    auto jpeg = std::make_unique<TJpegImage>();
    jpeg->SetCompressionQuality(100);
    return jpeg;
}
