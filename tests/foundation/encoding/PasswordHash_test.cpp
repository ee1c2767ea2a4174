/*
 * Checks that new passwords become salted Argon2id strings and that VerifyPassword accepts both
 * these and the older MD5 digests.
 */
#include "foundation/encoding/PasswordHash.h"

#include "foundation/encoding/Md5.h"

#include <gtest/gtest.h>

TEST(PasswordHash, HashesAreSaltedArgon2idAndVerify) {
    const QString a = HashPassword("063027");
    const QString b = HashPassword("063027");
    EXPECT_TRUE(a.startsWith("$argon2id$v=19$"));
    EXPECT_LE(a.size(), 128);
    // The salt makes equal passwords give different strings, so a stored hash can be checked only
    // through VerifyPassword and not by comparing strings.
    EXPECT_NE(a, b);
    EXPECT_TRUE(VerifyPassword("063027", a));
    EXPECT_TRUE(VerifyPassword("063027", b));
    EXPECT_FALSE(VerifyPassword("063028", a));
    EXPECT_TRUE(VerifyPassword("密码", HashPassword("密码")));
    EXPECT_FALSE(IsLegacyPasswordDigest(a));
}

TEST(PasswordHash, LegacyDigestsStillVerify) {
    TMD5Digest d{};
    MD5TextDigest("063027", d);
    const QString legacy = MD5DigestHex(d);
    EXPECT_TRUE(IsLegacyPasswordDigest(legacy));
    EXPECT_TRUE(VerifyPassword("063027", legacy));
    EXPECT_TRUE(VerifyPassword("063027", legacy.toUpper()));
    TMD5Digest other{};
    MD5TextDigest("x", other);
    if (MD5DigestHex(other) != legacy) {
        EXPECT_FALSE(VerifyPassword("x", legacy));
    }
    // A stored value in neither format is refused, even when it equals the password letter for
    // letter.
    for (const char* bad : {"", "plain", "$argon2id$broken", "0123"}) EXPECT_FALSE(VerifyPassword("plain", bad)) << bad;
}
