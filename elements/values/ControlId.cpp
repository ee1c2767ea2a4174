#include "elements/values/ControlId.h"

#include "foundation/base/GuidUtils.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/encoding/Md5.h"

#include <algorithm>
#include <exception>

namespace {

QString DigestOfBytes(const QByteArray& bytes, qsizetype count) {
    auto md5 = NewMD5();
    md5->Update(reinterpret_cast<const std::uint8_t*>(bytes.constData()), static_cast<std::uint32_t>(count));
    return md5->AsString();
}

}  // namespace

QString NewControlId() {
    try {
        QUuid guid;
        NewGuid(guid);
        if (guid.isNull()) return {};
        const QByteArray text = AnsiEncode(GuidToText(guid));
        return DigestOfBytes(text, text.size());
    } catch (const std::exception&) {
        return {};
    }
}

QString MD5HexOfText(const QString& text) {
    try {
        const QByteArray ansi = AnsiEncode(text);
        const qsizetype count = std::min(text.size(), ansi.size());
        return DigestOfBytes(ansi, count).toLower();
    } catch (const std::exception&) {
        return {};
    }
}
