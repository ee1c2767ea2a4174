/*
 * Finds the folders of a test process and reads or writes whole files; new folders go below
 * KIVO_HOME, which must be set before they are requested.
 */
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QUuid>

namespace kivo_test {

QString Home() { return QString::fromLocal8Bit(qgetenv("KIVO_HOME")); }

QString NewFolder(const QString& name) {
    // The random id keeps folders apart when tests ask for the same name.
    const QString path = Home() + '/' + name + '_' + QUuid::createUuid().toString(QUuid::Id128);
    QDir().mkpath(path);
    return path;
}

QByteArray ReadFileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads like an empty one.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

bool WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(bytes) == bytes.size();
}

QString SourceDir() {
#ifdef KIVO_SOURCE_DIR
    return QStringLiteral(KIVO_SOURCE_DIR);
#else
    return QDir::currentPath();
#endif
}

}  // namespace kivo_test
