#pragma once
// The error raised by the in-memory datasets: a wrong state, a missing field, a value
// that does not fit its field.
#include <QString>

#include <stdexcept>

class TOrvoDataError : public std::runtime_error {
public:
    explicit TOrvoDataError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};
