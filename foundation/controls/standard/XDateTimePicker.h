#pragma once
// A date or time picker shown in the program's fixed formats (yyyy-MM-dd, HH:mm:ss),
// which can take the current moment when a form has been loaded.
#include <QDateTimeEdit>

enum class TDateTimeKind { dtkDate, dtkTime };

class TXDateTimePicker : public QDateTimeEdit {
    Q_OBJECT
public:
    explicit TXDateTimePicker(QWidget* parent = nullptr);

    TDateTimeKind Kind() const { return kind_; }
    void SetKind(TDateTimeKind kind);

    QDateTime DateTime() const { return dateTime(); }
    void SetDateTime(const QDateTime& value) { setDateTime(value); }

    bool ISNow() const { return isNow_; }
    void SetISNow(bool on) { isNow_ = on; }

    // The step after a form has set the properties: with ISNow the picker shows the
    // current date and time.
    void Loaded();

private:
    TDateTimeKind kind_ = TDateTimeKind::dtkDate;
    bool isNow_ = false;
};
