// Placeholder until the digest core lands.
#include "foundation/Md5.h"
std::unique_ptr<IMD5> NewMD5() { return nullptr; }
void MD5TextDigest(const QString&, TMD5Digest& d) { d.fill(0); }
// Gives 32 characters, the length of a 16-byte MD5 digest in hex; MD5DigestAnsiHex gives the same
// text as bytes.
QString MD5DigestHex(const TMD5Digest&) { return QString(32, '0'); }
void MD5BufferDigest(const void*, std::size_t, TMD5Digest& d) { d.fill(0); }
void MD5UnicodeTextDigest(const QString&, TMD5Digest& d) { d.fill(0); }
QByteArray MD5DigestAnsiHex(const TMD5Digest&) { return QByteArray(32, '0'); }
