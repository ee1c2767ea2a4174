#include "elements/printitems/PrintItem.h"

#include "foundation/encoding/AnsiCodec.h"
#include "foundation/settings/CommonState.h"

#include <cmath>
#include <cstring>

namespace {

std::int32_t LoadI32(const char* p) {
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(p[i])) << (8 * i);
    return static_cast<std::int32_t>(v);
}

void SetError(QString* error, const QString& text) {
    if (error) *error = text;
}

}  // namespace

TPrintItem::TPrintItem(qsizetype payloadSize) : TByteRecord(FixedSize + (payloadSize < 0 ? 0 : payloadSize)) {
    SetI32(OffHeaderSize, static_cast<std::int32_t>(FixedSize));
    SetI32(OffDataSize, static_cast<std::int32_t>(Size() - FixedSize));
    SetI16(OffFormatMajor, 1);
}

qsizetype TPrintItem::StoredSize(const char* data, qsizetype available, QString* error) {
    if (!data || available < FixedSize) {
        SetError(error, QStringLiteral("print item: %1 bytes, fewer than the %2 of its fixed part")
                            .arg(available < 0 ? 0 : available)
                            .arg(FixedSize));
        return -1;
    }
    const std::int32_t header = LoadI32(data + OffHeaderSize);
    const std::int32_t payload = LoadI32(data + OffDataSize);
    if (header != FixedSize) {
        SetError(error, QStringLiteral("print item: header size %1, expected %2").arg(header).arg(FixedSize));
        return -1;
    }
    if (payload < 0) {
        SetError(error, QStringLiteral("print item: negative payload size %1").arg(payload));
        return -1;
    }
    if (static_cast<qint64>(payload) > static_cast<qint64>(available) - FixedSize) {
        SetError(error, QStringLiteral("print item: payload of %1 bytes runs past the %2 bytes available")
                            .arg(payload)
                            .arg(available - FixedSize));
        return -1;
    }
    return FixedSize + payload;
}

std::unique_ptr<TPrintItem> TPrintItem::FromBytes(const char* data, qsizetype available, QString* error) {
    const qsizetype size = StoredSize(data, available, error);
    if (size < 0) return nullptr;
    auto item = std::make_unique<TPrintItem>(size - FixedSize);
    item->bytes_ = QByteArray(data, size);
    return item;
}

std::unique_ptr<TPrintItem> TPrintItem::FromBytes(const QByteArray& bytes, QString* error) {
    const qsizetype size = StoredSize(bytes.constData(), bytes.size(), error);
    if (size < 0) return nullptr;
    if (size != bytes.size()) {
        SetError(error, QStringLiteral("print item: %1 bytes given for an item of %2").arg(bytes.size()).arg(size));
        return nullptr;
    }
    return FromBytes(bytes.constData(), bytes.size(), error);
}

bool TPrintItem::IsConsistent() const {
    return Size() >= FixedSize && HeaderSize() == FixedSize && DataSize() >= 0 &&
           static_cast<qint64>(DataSize()) <= static_cast<qint64>(Size()) - FixedSize;
}

QByteArray TPrintItem::StoredBytes() const {
    if (!IsConsistent()) return {};
    return bytes_.left(FixedSize + DataSize());
}

QByteArray TPrintItem::Payload() const {
    if (!IsConsistent()) return {};
    return bytes_.mid(OffPayload, DataSize());
}

void TPrintItem::ResizePayload(qsizetype size) {
    if (size < 0) size = 0;
    Resize(FixedSize + size);
    SetDataSize(static_cast<std::int32_t>(size));
}

void TPrintItem::SetBarcodeType(int codeType) {
    SetU8(OffBarcodeType, codeType >= 0 && codeType <= 22 ? static_cast<std::uint8_t>(codeType) : 255);
}

void TPrintItem::SetBarcodeChecksumMethod(int method) {
    SetU8(OffBarcodeChecksumMethod, method == 0 || method == 1 ? static_cast<std::uint8_t>(method) : 0);
}

void TPrintItem::SetLineIndex(int index) {
    SetU8(OffLineIndex, index <= 0 ? 0 : index <= 254 ? static_cast<std::uint8_t>(index) : 255);
}

int FontPointSize(const QFont& font) {
    if (font.pointSize() > 0) return font.pointSize();
    if (font.pointSizeF() > 0) return static_cast<int>(std::nearbyint(font.pointSizeF()));
    if (font.pixelSize() > 0) return static_cast<int>(std::nearbyint(font.pixelSize() * 72.0 / 96.0));
    return 0;
}

void InitPrintItemHeader(TPrintItem* item, const QFont& font, TColor& fontColor) {
    if (!item) return;
    if (item->Size() < TPrintItem::FixedSize) item->Resize(TPrintItem::FixedSize);
    item->Zero(0, TPrintItem::FixedSize);
    item->SetI32(TPrintItem::OffHeaderSize, static_cast<std::int32_t>(TPrintItem::FixedSize));
    item->SetI16(TPrintItem::OffFormatMajor, 1);
    item->SetI16(TPrintItem::OffFormatMinor, 0);
    item->SetFontName(font.family());
    item->SetFontSize(FontPointSize(font));
    item->SetFontBold(font.bold());
    item->SetFontItalic(font.italic());
    item->SetFontUnderline(font.underline());
    item->SetFontStrikeOut(font.strikeOut());
    if (fontColor == clWindowText || fontColor == 0) {
        fontColor = clBlack;
    } else {
        item->SetFontColor(fontColor);
    }
}

void SetPrintItemText(TPrintItem& item, const QString& text) {
    const qsizetype bytes = StringByteLength(text);
    item.ResizePayload(bytes);
    item.SetTextLength(static_cast<std::int32_t>(text.size()));
    if (bytes > 0) {
        QByteArray payload(bytes, '\0');
        for (qsizetype i = 0; i < text.size(); ++i) {
            const char16_t u = text.at(i).unicode();
            payload[2 * i] = static_cast<char>(u & 0xFF);
            payload[2 * i + 1] = static_cast<char>(u >> 8);
        }
        item.SetRaw(TPrintItem::OffPayload, payload);
    }
}

void SetPrintItemData(TPrintItem& item, const QByteArray& ansi) {
    item.ResizePayload(ansi.size());
    item.SetTextLength(static_cast<std::int32_t>(ansi.size()));
    item.SetRaw(TPrintItem::OffPayload, ansi);
}

QString GetPrintItemText(const TPrintItem& item) {
    const QByteArray payload = item.Payload();
    if (payload.isEmpty()) return {};
    return UnicodeBytesToString(payload.constData(), payload.size());
}

void MaskPrintItemText(TPrintItem& item) {
    if (item.Kind() != pikText || !item.IsConsistent()) return;
    const QString text = GetPrintItemText(item);
    // Counted by code points: a masked pair of surrogates must not leave half of one.
    SetPrintItemText(item, QString(QStringView(text).toUcs4().size(), QLatin1Char('*')));
}

qsizetype StrDataLength(const QByteArray& data) { return data.size(); }

QString PadLeftStr(const QString& s, int len, const QString& fill) {
    if (s.size() >= len) return s;
    QString result;
    for (qsizetype i = s.size(); i < len; ++i) result += fill;
    return result + s;
}
