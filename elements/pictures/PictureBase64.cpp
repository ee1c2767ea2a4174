#include "elements/pictures/PictureBase64.h"

#include "elements/pictures/JpegImage.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"

#include <QImage>

namespace {

QString SafeText(const QByteArray& bytes) {
    if (bytes.isEmpty()) return {};
    return QString::fromLatin1(Base64EncodeBytes(bytes, TBase64Alphabet::Safe));
}

}  // namespace

QString GraphicToBase64Text(TJpegImage* graphic) {
    if (!graphic || graphic->Empty()) return {};
    return SafeText(graphic->SaveToBytes());
}

QString GraphicToBase64Text(const QImage& image) {
    if (image.isNull()) return {};
    std::unique_ptr<TJpegImage> jpeg = NewJpegImage();
    jpeg->Assign(image);
    return SafeText(jpeg->SaveToBytes());
}

void Base64ToGraphic(TJpegImage* graphic, const QString& text) {
    if (!graphic) return;
    TraceStep(QStringLiteral("Base64ToGraphic"));
    const QByteArray bytes = Base64TextToMemory(text);
    if (bytes.size() < 8) return;
    QString error;
    if (!graphic->LoadFromBytes(bytes, &error)) WriteErrorLog(QStringLiteral("Base64 图片无法读取：%1").arg(error));
}

QString MemoryToBase64Text(const void* data, qsizetype size) {
    if (!data || size < 1) return {};
    return QString::fromLatin1(Base64EncodeBytes(data, size, TBase64Alphabet::Safe));
}

QByteArray Base64TextToMemory(const QString& text) {
    // Characters outside Latin-1 become "?", which the decoder skips like any other
    // character outside the alphabet.
    return Base64DecodeBytes(text.toLatin1(), TBase64Alphabet::Safe);
}
