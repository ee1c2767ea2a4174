#pragma once
// The run-time settings of a product serial, on the panel the main window gives: per
// segment, from the top,
// - a date chosen at run time: a month calendar; a click makes its day the run date;
// - a dictionary segment: a note and one radio button per entry of its category; a
//   choice becomes the segment's value;
// - an entered integer: its name and a spin edit (limited to MinValue .. MaxValue unless
//   both are equal), showing the last value entered (per operator when the segment says
//   so); a committed value becomes the segment's value and is kept for next time;
// - a counter: a button "重设计数器[<name>]" that restarts the counter (ticket mode:
//   asks for the number range of a new book).
// Each change shows the new number at once. A changed dictionary choice or integer also
// makes the change of the counter the segment names, once; the choice made for the
// user (a category with one entry, or the stored choice) changes no counter.
//
// The controls are children of the panel and call back into the element's property
// object only while this object lives.
#include <QDate>
#include <QList>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QObject;
class QPushButton;
class QWidget;
class TProductSerialDesigned;

class TSerialRunSettings {
public:
    explicit TSerialRunSettings(TProductSerialDesigned& design);
    ~TSerialRunSettings();
    TSerialRunSettings(const TSerialRunSettings&) = delete;
    TSerialRunSettings& operator=(const TSerialRunSettings&) = delete;

    // Creates the controls on parent; the widget holding parent gets their height.
    void Build(QWidget* parent);

    // The counter buttons, in segment order (Tag = segment index).
    QList<QPushButton*> ResetButtons() const;
    // Marks the buttons of those segments as out of range (dynamic property
    // "RangeExhausted", red text) and clears the mark of the others.
    void MarkExhausted(const std::vector<int>& segments);

    // What the controls do.
    void ChooseDate(const QDate& day);
    void ChooseEntry(int segment, qint64 entryId, bool byUser);
    void ChangeInteger(int segment, int value);
    void ResetCounter(int segment);

private:
    void ResetTicketCounter(int segment);
    void ResetPlainCounter(int segment);

    TProductSerialDesigned& design_;
    // The context of every connection: they end with this object.
    std::unique_ptr<QObject> context_;
    QList<QPointer<QPushButton>> resetButtons_;
};
