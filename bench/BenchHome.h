#pragma once
// The program folder of a benchmark: a temporary folder of its own named in KIVO_HOME,
// made before the application object so that nothing reads or writes a real one.
#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <cstdlib>

class TBenchHome {
public:
    TBenchHome() : dir_(QDir::tempPath() + QStringLiteral("/kivo-bench-XXXXXX")) {
        if (dir_.isValid()) setenv("KIVO_HOME", dir_.path().toLocal8Bit().constData(), 1);
    }
    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};
