#include "elements/kinds/image/PictureFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <array>

namespace {

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

QString Shown(const QString& fileName) { return QDir::toNativeSeparators(fileName); }

std::unique_ptr<TJpegImage> ReadJpegFile(const QString& fileName, QString* error) {
    QFile f(fileName);
    if (!f.open(QIODevice::ReadOnly)) {
        SetError(error, QStringLiteral("%1: %2").arg(Shown(fileName), f.errorString()));
        return nullptr;
    }
    const QByteArray bytes = f.readAll();
    std::unique_ptr<TJpegImage> jpeg = NewJpegImage();
    QString reason;
    if (!jpeg->LoadFromBytes(bytes, &reason)) {
        SetError(error, QStringLiteral("%1: %2").arg(Shown(fileName), reason));
        return nullptr;
    }
    return jpeg;
}

std::unique_ptr<TJpegImage> ReadBitmapFile(const QString& fileName, QString* error) {
    QImageReader reader(fileName, "bmp");
    reader.setDecideFormatFromContent(false);
    const QSize size = reader.size();
    if (!size.isValid() || qint64{size.width()} * size.height() > TJpegImage::MaxPixels) {
        SetError(error, size.isValid() ? QStringLiteral("%1: BMP picture of %2 x %3 pixels refused")
                                             .arg(Shown(fileName))
                                             .arg(size.width())
                                             .arg(size.height())
                                       : QStringLiteral("%1: not a BMP picture").arg(Shown(fileName)));
        return nullptr;
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        SetError(error, QStringLiteral("%1: %2").arg(Shown(fileName), reader.errorString()));
        return nullptr;
    }
    std::unique_ptr<TJpegImage> jpeg = NewJpegImage();
    jpeg->Assign(image);
    return jpeg;
}

struct TPictureReader {
    const char* Extension;  // upper case, with the dot
    std::unique_ptr<TJpegImage> (*Read)(const QString& fileName, QString* error);
};

constexpr std::array kReaders = {
    TPictureReader{".JPG", ReadJpegFile},
    TPictureReader{".BMP", ReadBitmapFile},
};

const TPictureReader* ReaderOf(const QString& fileName) {
    const QString upper = fileName.trimmed().toUpper();
    for (const TPictureReader& r : kReaders)
        if (upper.endsWith(QLatin1String(r.Extension))) return &r;
    return nullptr;
}

}  // namespace

bool IsPictureFileName(const QString& fileName) { return ReaderOf(fileName) != nullptr; }

std::unique_ptr<TJpegImage> LoadPictureFile(const QString& fileName, QString* error) {
    const TPictureReader* reader = ReaderOf(fileName);
    if (!reader) {
        SetError(error, QStringLiteral("%1: only .jpg and .bmp pictures are read").arg(Shown(fileName)));
        return nullptr;
    }
    const QFileInfo info(fileName);
    if (!info.isFile()) {
        SetError(error, QStringLiteral("%1: no such file").arg(Shown(fileName)));
        return nullptr;
    }
    if (info.size() > MaxPictureFileBytes) {
        SetError(error, QStringLiteral("%1: file of %2 bytes refused").arg(Shown(fileName)).arg(info.size()));
        return nullptr;
    }
    return reader->Read(fileName, error);
}

QImage TurnClockwise(const QImage& image, int quarterTurns) {
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (image.isNull() || turns == 0) return image;
    const QImage src = image.convertToFormat(QImage::Format_RGB32);
    const int w = src.width();
    const int h = src.height();
    // The source pixel of target pixel (x, y): sx = x0 + x * sxx + y * sxy and
    // sy = y0 + x * syx + y * syy, with x0 and y0 either 0 or the last column or row.
    struct TTurn {
        bool lastColumn, lastRow;
        int sxx, sxy, syx, syy;
    };
    static constexpr std::array<TTurn, 4> kTurns = {{
        {false, false, 1, 0, 0, 1},
        {false, true, 0, 1, -1, 0},
        {true, true, -1, 0, 0, -1},
        {true, false, 0, -1, 1, 0},
    }};
    const TTurn& t = kTurns[static_cast<std::size_t>(turns)];
    QImage dest = turns == 2 ? QImage(w, h, QImage::Format_RGB32) : QImage(h, w, QImage::Format_RGB32);
    if (dest.isNull()) return {};
    const int x0 = t.lastColumn ? w - 1 : 0;
    const int y0 = t.lastRow ? h - 1 : 0;
    for (int y = 0; y < dest.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(dest.scanLine(y));
        for (int x = 0; x < dest.width(); ++x) {
            const int sx = x0 + x * t.sxx + y * t.sxy;
            const int sy = y0 + x * t.syx + y * t.syy;
            line[x] = reinterpret_cast<const QRgb*>(src.constScanLine(sy))[sx];
        }
    }
    return dest;
}
