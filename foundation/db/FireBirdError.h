#pragma once
// The exception of the database layer: a failed open, statement, commit or script.
#include <QString>

#include <stdexcept>

class EFireBirdError : public std::runtime_error {
public:
    explicit EFireBirdError(const QString& message) : std::runtime_error(message.toStdString()), message_(message) {}
    const QString& Message() const { return message_; }

private:
    QString message_;
};
