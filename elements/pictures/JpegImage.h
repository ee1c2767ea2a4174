#pragma once
// A JPEG picture: the encoded bytes and the picture they show. Pictures of elements and
// page backgrounds are kept and stored as JPEG; encoding and decoding go through
// libjpeg(-turbo).
#include <QByteArray>
#include <QImage>
#include <QString>

#include <memory>

class TJpegImage {
public:
    // Largest picture decoded, in pixels: guards against files that claim huge sizes.
    static constexpr qint64 MaxPixels = qint64{64} * 1024 * 1024;

    // 1..100; applies to the next encoding.
    int CompressionQuality() const { return quality_; }
    void SetCompressionQuality(int quality);

    bool Empty() const { return image_.isNull(); }
    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    // The picture (RGB32); null when empty.
    const QImage& Image() const { return image_; }

    // Takes a picture; it is encoded when the bytes are next asked for.
    void Assign(const QImage& image);
    void Clear();

    // The JPEG bytes of the picture; empty when the picture is empty or encoding failed
    // (the reason in error).
    QByteArray SaveToBytes(QString* error = nullptr);
    // Decodes JPEG bytes. On failure (with the reason in error) the picture stays as it
    // was.
    bool LoadFromBytes(const QByteArray& jpeg, QString* error = nullptr);

private:
    int quality_ = 75;
    QImage image_;
    QByteArray encoded_;  // the bytes of image_ when they are current
    int encodedQuality_ = 0;
};

// A new empty JPEG picture with compression quality 100; the caller owns it.
std::unique_ptr<TJpegImage> NewJpegImage();

// The libjpeg codec on its own.
QByteArray EncodeJpeg(const QImage& image, int quality, QString* error = nullptr);
QImage DecodeJpeg(const QByteArray& jpeg, QString* error = nullptr);
