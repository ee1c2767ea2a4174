#include "foundation/encoding/PointerStream.h"

#include <cstring>

TPointerStream::TPointerStream(const void* data, qint64 size, QObject* parent)
    : QIODevice(parent), data_(static_cast<const char*>(data)), size_(data ? size : 0) {
    if (size_ < 0) size_ = 0;
    // Unbuffered: reads copy straight from the caller's buffer.
    open(QIODevice::ReadWrite | QIODevice::Unbuffered);
}

qint64 TPointerStream::readData(char* data, qint64 maxSize) {
    const qint64 at = pos();
    if (maxSize <= 0 || at >= size_) return 0;
    const qint64 n = qMin(maxSize, size_ - at);
    std::memcpy(data, data_ + at, static_cast<std::size_t>(n));
    return n;
}

qint64 TPointerStream::writeData(const char*, qint64) {
    setErrorString(QStringLiteral("Out of memory while expanding memory stream"));
    return -1;
}
