#include "printing/render/RendererPicture.h"

#include "printing/render/PictureCache.h"

#include "elements/base/ElementHooks.h"
#include "elements/printitems/PrintItemRecords.h"
#include "foundation/encoding/Base64.h"

#include <QPainter>

#include <exception>

bool LoadGraphicFromBase64(TJpegImage& graphic, const QString& text, QString* error) {
    graphic.Clear();
    // Base64 digits are ASCII; anything else becomes a byte outside the alphabet, which
    // the decoder skips.
    const QByteArray bytes = Base64DecodeBytes(text.toLatin1(), TBase64Alphabet::Safe);
    if (bytes.isEmpty()) {
        if (error) *error = QStringLiteral("no picture data");
        return false;
    }
    QString reason;
    if (!graphic.LoadFromBytes(bytes, &reason)) {
        graphic.Clear();
        if (error) *error = reason;
        return false;
    }
    return true;
}

void DrawGraphicForItem(QPainter& painter, const TPrintItem& item, const QImage& picture, int xOffset, int yOffset) {
    if (picture.isNull()) return;
    const TRect r = item.PlacedRect();
    if (item.Stretch()) {
        const QRectF target(double(r.Left) + xOffset, double(r.Top) + yOffset, double(r.Right) - r.Left,
                            double(r.Bottom) - r.Top);
        if (target.width() <= 0 || target.height() <= 0) return;
        painter.drawImage(target, picture);
    } else {
        painter.drawImage(QPointF(double(r.Left) + xOffset, double(r.Top) + yOffset), picture);
    }
}

TItemStatus DrawPictureItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset) {
    if (item.DataSize() == 0) return {};  // an empty picture draws nothing
    QString error;
    const QImage picture = RendererPictureCache().Picture(GetPrintItemText(item), &error);
    if (picture.isNull())
        return TItemStatus::Fail(TRenderError::BadPicture, QStringLiteral("picture not drawn: %1").arg(error));
    DrawGraphicForItem(painter, item, picture, xOffset, yOffset);
    return {};
}

TItemStatus DrawCachedPictureItem(QPainter& painter, const TPrintItem& item, int xOffset, int yOffset) {
    if (!CachedImageProvider) return {};
    const std::optional<QString> key = GetPrintItemKey(item);
    if (!key) return TItemStatus::Fail(TRenderError::BadItem, QStringLiteral("damaged picture key"));
    QString base64;
    try {
        base64 = CachedImageProvider(*key);
    } catch (const std::exception& e) {
        return TItemStatus::Fail(TRenderError::DrawFailed,
                                 QStringLiteral("picture cache failed: %1").arg(QString::fromLocal8Bit(e.what())));
    }
    if (base64.trimmed().isEmpty()) return {};
    QString error;
    const QImage picture = RendererPictureCache().Picture(base64, &error);
    if (picture.isNull())
        return TItemStatus::Fail(TRenderError::BadPicture,
                                 QStringLiteral("cached picture %1 not drawn: %2").arg(*key, error));
    DrawGraphicForItem(painter, item, picture, xOffset, yOffset);
    return {};
}
