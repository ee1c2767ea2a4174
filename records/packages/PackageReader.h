#pragma once
// Reading a package file from outside: every header value that says where the texts
// lie is checked against the file before a text is read, so a damaged or foreign
// package is refused with its message and nothing of it is used.
#include "records/packages/TemplatePackage.h"

#include <QByteArray>
#include <QString>

// The largest package accepted, header included.
inline constexpr qint64 kMaxPackageBytes = 8388608;

enum class TPackageRefusal {
    None,
    CannotOpen,        // the file cannot be opened or read
    Incomplete,        // short, wrong signature, or offsets and sizes that do not fit the file
    TooLarge,          // DataOffset + XmlSize + SettingsSize above kMaxPackageBytes
    OtherApplication,  // written by a program of another application id
};

// The message shown for a refusal (empty for None); the file name goes into the
// message for a file that cannot be opened.
QString PackageRefusalMessage(TPackageRefusal refusal, const QString& fileName = QString());

// Checks the header (the file's first bytes, at least 761 of them for a package) of a
// file of fileSize bytes, in this order: the header's length and signature; DataOffset
// 761 and both sizes non-negative and even; the total size; the application id; the
// total size equal to the file's.
TPackageRefusal CheckPackageHeader(const QByteArray& head, qint64 fileSize, int appId);
// The same check of a whole file held in memory.
inline TPackageRefusal CheckPackageBytes(const QByteArray& file, int appId) {
    return CheckPackageHeader(file, file.size(), appId);
}

// True when the header carries no digest, or when its digest (trimmed, either case)
// is the MD5 of the package's texts. The package must have passed CheckPackageBytes.
bool PackageDigestMatches(const QByteArray& package);

// Reads and checks a package file: the header first, the rest only when the header
// fits. package is set only when the answer is None.
TPackageRefusal ReadPackageFile(const QString& fileName, int appId, QByteArray& package);
