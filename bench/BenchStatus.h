#pragma once
// What the benchmarks read of their own process: a field of /proc/self/status (VmHWM,
// the peak resident memory, and VmRSS), in kB.
#include <QByteArray>
#include <QFile>

namespace bench_status {

// The field's value in kB; -1 when it cannot be read.
inline double StatusKb(const char* field) {
    QFile file(QStringLiteral("/proc/self/status"));
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QByteArray key = QByteArray(field) + ':';
    for (const QByteArray& line : file.readAll().split('\n'))
        if (line.startsWith(key)) return line.mid(key.size()).trimmed().split(' ').value(0).toDouble();
    return -1;
}

}  // namespace bench_status
