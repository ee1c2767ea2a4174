/*
 * Makes random GUIDs and turns a GUID's text into an MD5 hex id, or an empty string when the
 * digest throws.
 */
#include "foundation/base/GuidUtils.h"

#include "foundation/encoding/Md5.h"

#include <exception>

void NewGuid(QUuid& guid) {
    guid = QUuid();
    guid = QUuid::createUuid();
}

// Letter case matters: GuidDigestId hashes this very text.
QString GuidToText(const QUuid& guid) { return guid.toString(QUuid::WithBraces).toUpper(); }

QString GuidDigestId(const QUuid& guid) {
    try {
        TMD5Digest digest{};
        MD5UnicodeTextDigest(GuidToText(guid), digest);
        return QString::fromLatin1(MD5DigestAnsiHex(digest));
    } catch (const std::exception&) {
        return {};
    }
}

QString NewGuidDigestId() {
    QUuid guid;
    NewGuid(guid);
    return GuidDigestId(guid);
}
