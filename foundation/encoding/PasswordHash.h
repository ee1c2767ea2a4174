#pragma once
// Stored user passwords. New and changed passwords are stored as salted Argon2id
// hashes in the encoded form "$argon2id$v=19$m=...,t=...,p=...$salt$hash" (at most
// 128 characters); digests of the legacy form (32 hexadecimal digits of
// MD5DigestHex(MD5TextDigest(password))) are still accepted, so that existing rows
// keep working until their next successful login stores the new form.
#include <QString>

// A new Argon2id hash of the password (its UTF-8 bytes) with a fresh random salt.
// Raises std::runtime_error when the library fails.
QString HashPassword(const QString& password);

// Whether the password matches the stored text, in either form. An empty or
// malformed stored text matches nothing.
bool VerifyPassword(const QString& password, const QString& stored);

// True for a stored text of the legacy digest form, which should be replaced by
// HashPassword after a successful login.
bool IsLegacyPasswordDigest(const QString& stored);
