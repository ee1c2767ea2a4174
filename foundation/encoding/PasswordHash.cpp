#include "foundation/encoding/PasswordHash.h"

#include "foundation/encoding/Md5.h"

#include <QByteArray>
#include <QRandomGenerator>

#include <argon2.h>

#include <array>
#include <stdexcept>

namespace {

// Costs of the stored hashes: 19 MiB, two passes, one lane.
constexpr uint32_t kTimeCost = 2;
constexpr uint32_t kMemoryKiB = 19 * 1024;
constexpr uint32_t kLanes = 1;
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;

bool IsHex32(const QString& s) {
    if (s.size() != 32) return false;
    for (QChar c : s) {
        const char16_t u = c.unicode();
        if (!((u >= '0' && u <= '9') || (u >= 'a' && u <= 'f') || (u >= 'A' && u <= 'F'))) return false;
    }
    return true;
}

}  // namespace

QString HashPassword(const QString& password) {
    const QByteArray pwd = password.toUtf8();
    std::array<quint32, kSaltBytes / 4> salt{};
    QRandomGenerator::system()->fillRange(salt.data(), static_cast<qsizetype>(salt.size()));
    const size_t length = argon2_encodedlen(kTimeCost, kMemoryKiB, kLanes, kSaltBytes, kHashBytes, Argon2_id);
    QByteArray encoded(static_cast<qsizetype>(length), '\0');
    const int rc =
        argon2id_hash_encoded(kTimeCost, kMemoryKiB, kLanes, pwd.constData(), static_cast<size_t>(pwd.size()),
                              salt.data(), kSaltBytes, kHashBytes, encoded.data(), length);
    if (rc != ARGON2_OK) throw std::runtime_error(argon2_error_message(rc));
    return QString::fromLatin1(encoded.constData());
}

bool IsLegacyPasswordDigest(const QString& stored) { return IsHex32(stored.trimmed()); }

bool VerifyPassword(const QString& password, const QString& stored) {
    const QString s = stored.trimmed();
    if (s.startsWith(QLatin1String("$argon2id$"))) {
        const QByteArray encoded = s.toLatin1();
        const QByteArray pwd = password.toUtf8();
        return argon2id_verify(encoded.constData(), pwd.constData(), static_cast<size_t>(pwd.size())) == ARGON2_OK;
    }
    if (!IsHex32(s)) return false;
    TMD5Digest digest{};
    MD5TextDigest(password, digest);
    return MD5DigestHex(digest).compare(s, Qt::CaseInsensitive) == 0;
}
