#pragma once
// Shared helpers of the test programs.
#include <QByteArray>
#include <QString>

namespace kivo_test {

// The program folder of this test process: a fresh temporary folder, set as KIVO_HOME
// before any test runs, removed when the process ends.
QString Home();

// A new empty folder below Home().
QString NewFolder(const QString& name);

QByteArray ReadFileBytes(const QString& path);
bool WriteFileBytes(const QString& path, const QByteArray& bytes);

// The folder of the source tree (for fixtures kept in the repository).
QString SourceDir();

}  // namespace kivo_test
