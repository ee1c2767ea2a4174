#include "foundation/controls/standard/XDateTimePicker.h"

TXDateTimePicker::TXDateTimePicker(QWidget* parent) : QDateTimeEdit(parent) {
    setDateTime(QDateTime::currentDateTime());
    SetKind(TDateTimeKind::dtkDate);
    resize(186, 21);
}

void TXDateTimePicker::SetKind(TDateTimeKind kind) {
    kind_ = kind;
    if (kind == TDateTimeKind::dtkDate) {
        setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
        setCalendarPopup(true);
    } else {
        setCalendarPopup(false);
        setDisplayFormat(QStringLiteral("HH:mm:ss"));
    }
}

void TXDateTimePicker::Loaded() {
    if (isNow_) setDateTime(QDateTime::currentDateTime());
}
