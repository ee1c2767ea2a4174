#include "printing/block/StoredPageCodec.h"

#include "foundation/encoding/Base64.h"

#include <zlib.h>

#include <algorithm>
#include <limits>

namespace {

bool SetStatus(TStoredPageStatus* status, TStoredPageError error, const QString& message) {
    if (status) {
        status->Error = error;
        status->Message = message;
    }
    return error == TStoredPageError::None;
}

bool IsBlank(char c) { return c == '\r' || c == '\n' || c == ' ' || c == '\t'; }

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/' ||
           c == '_';
}

// Checks the text and counts the characters that carry bits.
bool CheckBase64(const QByteArray& text, qsizetype& carriers, QString* error) {
    carriers = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (IsBase64Char(c)) {
            ++carriers;
        } else if (c != '=' && !IsBlank(c)) {
            if (error)
                *error = QStringLiteral("Base64 text: byte 0x%1 at position %2 is not Base64")
                             .arg(static_cast<unsigned>(static_cast<unsigned char>(c)), 2, 16, QLatin1Char('0'))
                             .arg(i);
            return false;
        }
    }
    return true;
}

bool ToAscii(const QString& text, QByteArray& out, QString* error) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7F) {
            if (error)
                *error = QStringLiteral("Base64 text: character U+%1 at position %2 is not Base64")
                             .arg(text[i].unicode(), 4, 16, QLatin1Char('0'))
                             .arg(i);
            return false;
        }
    }
    out = text.toLatin1();
    return true;
}

QByteArray DecodeChecked(const QByteArray& text, qsizetype limit, TStoredPageStatus* status) {
    QString error;
    qsizetype carriers = 0;
    if (!CheckBase64(text, carriers, &error)) {
        SetStatus(status, TStoredPageError::BadBase64, error);
        return {};
    }
    // Four characters carry three bytes; refuse before decoding what cannot fit.
    if (carriers / 4 * 3 + (carriers % 4) * 3 / 4 > limit) {
        SetStatus(status, TStoredPageError::TooLarge,
                  QStringLiteral("stored page: its text holds more than %1 bytes").arg(limit));
        return {};
    }
    QByteArray bytes = Base64DecodeBytes(text, TBase64Alphabet::Safe);
    if (bytes.isEmpty()) SetStatus(status, TStoredPageError::NoData, QStringLiteral("stored page: no data"));
    return bytes;
}

}  // namespace

QByteArray Base64ToBuffer(const QString& text, QString* error) {
    QByteArray ascii;
    if (!ToAscii(text, ascii, error)) return {};
    qsizetype carriers = 0;
    if (!CheckBase64(ascii, carriers, error)) return {};
    return Base64DecodeBytes(ascii, TBase64Alphabet::Safe);
}

bool InflateBuffer(const QByteArray& input, qsizetype limit, QByteArray& output, TStoredPageStatus* status) {
    output.clear();
    if (input.isEmpty()) return SetStatus(status, TStoredPageError::NoData, QStringLiteral("compressed page: no data"));
    z_stream zs{};
    // 15 + 32: zlib or gzip, told by the stream's own header.
    if (inflateInit2(&zs, 15 + 32) != Z_OK)
        return SetStatus(status, TStoredPageError::BadCompressedData,
                         QStringLiteral("compressed page: zlib failed to start"));
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.constData()));
    qsizetype inLeft = input.size();

    QByteArray out;
    qsizetype produced = 0;
    int rc = Z_OK;
    while (rc != Z_STREAM_END) {
        if (produced > limit) break;
        if (produced == out.size()) {
            // Grow geometrically, never past one byte beyond the limit.
            const qsizetype want =
                std::min<qsizetype>(std::max<qsizetype>(out.size() * 2, input.size() * 4 + 1024), limit + 1);
            if (want <= out.size()) break;
            out.resize(want);
        }
        if (zs.avail_in == 0 && inLeft > 0) {
            const auto chunk = static_cast<uInt>(std::min<qsizetype>(inLeft, std::numeric_limits<uInt>::max()));
            zs.avail_in = chunk;
            inLeft -= chunk;
        }
        zs.next_out = reinterpret_cast<Bytef*>(out.data() + produced);
        zs.avail_out = static_cast<uInt>(std::min<qsizetype>(out.size() - produced, std::numeric_limits<uInt>::max()));
        const uInt before = zs.avail_out;
        rc = inflate(&zs, Z_NO_FLUSH);
        produced += before - zs.avail_out;
        if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR) break;
        if (rc == Z_BUF_ERROR && zs.avail_in == 0 && inLeft == 0) break;  // cut short
    }
    const qsizetype trailing = static_cast<qsizetype>(zs.avail_in) + inLeft;
    const char* message = zs.msg;
    inflateEnd(&zs);

    if (produced > limit)
        return SetStatus(status, TStoredPageError::TooLarge,
                         QStringLiteral("compressed page: inflates past the limit of %1 bytes").arg(limit));
    if (rc != Z_STREAM_END)
        return SetStatus(status, TStoredPageError::BadCompressedData,
                         QStringLiteral("compressed page: %1")
                             .arg(message ? QString::fromLatin1(message) : QStringLiteral("the stream is cut short")));
    if (trailing != 0)
        return SetStatus(status, TStoredPageError::BadCompressedData,
                         QStringLiteral("compressed page: %1 bytes follow the end of the stream").arg(trailing));
    out.resize(produced);
    output = std::move(out);
    if (output.isEmpty())
        return SetStatus(status, TStoredPageError::NoData, QStringLiteral("compressed page: no data"));
    return SetStatus(status, TStoredPageError::None, {});
}

std::unique_ptr<TPrintPage> DecodeStoredPage(bool isGZip, const QString& data, TStoredPageStatus* status,
                                             qsizetype limit) {
    QByteArray ascii;
    QString error;
    if (!ToAscii(data, ascii, &error)) {
        SetStatus(status, TStoredPageError::BadBase64, error);
        return nullptr;
    }
    return DecodeStoredPage(isGZip, ascii, status, limit);
}

std::unique_ptr<TPrintPage> DecodeStoredPage(bool isGZip, const QByteArray& data, TStoredPageStatus* status,
                                             qsizetype limit) {
    SetStatus(status, TStoredPageError::None, {});
    // The compressed text is bounded by the limit as well: zlib never grows data by much.
    QByteArray bytes = DecodeChecked(data, limit, status);
    if (bytes.isEmpty()) return nullptr;
    if (isGZip) {
        QByteArray inflated;
        if (!InflateBuffer(bytes, limit, inflated, status)) return nullptr;
        bytes = std::move(inflated);
    }
    QString error;
    auto page = TPrintPage::FromBytes(bytes, &error);
    if (!page) {
        SetStatus(status, TStoredPageError::BadPage, error);
        return nullptr;
    }
    return page;
}

QByteArray EncodeStoredPage(const TPrintPage& page, bool compress, QString* error) {
    const QByteArray bytes = page.StoredBytes(error);
    if (bytes.isEmpty()) return {};
    if (!compress) return Base64EncodeBytes(bytes);
    uLongf size = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(size), Qt::Uninitialized);
    const int rc =
        compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(bytes.constData()),
                  static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION);
    if (rc != Z_OK) {
        if (error) *error = QStringLiteral("stored page: zlib compression failed (%1)").arg(rc);
        return {};
    }
    packed.resize(static_cast<qsizetype>(size));
    return Base64EncodeBytes(packed);
}
