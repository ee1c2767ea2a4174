#pragma once
// A window message posted to a dataset's message window by a remote service.
#include <QEvent>

class TRemoteMessageEvent : public QEvent {
public:
    explicit TRemoteMessageEvent(quint32 message) : QEvent(EventType()), message_(message) {}
    quint32 Message() const { return message_; }
    static QEvent::Type EventType() {
        static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
        return type;
    }

private:
    quint32 message_;
};
