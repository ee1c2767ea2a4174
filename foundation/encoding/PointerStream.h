#pragma once
// A read-only stream over a caller's buffer, to feed a reader without copying. The
// buffer must outlive the stream.
//
// It opens itself for reading and writing only so that a write reaches it and is
// refused: the stream can neither change the caller's bytes nor grow past them, so
// write() returns -1 and errorString() is "Out of memory while expanding memory
// stream". The Base64 stream functions turn that into an exception.
#include <QIODevice>

class TPointerStream final : public QIODevice {
public:
    TPointerStream(const void* data, qint64 size, QObject* parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return size_; }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char* data, qint64 maxSize) override;

private:
    const char* data_;
    qint64 size_;
};
