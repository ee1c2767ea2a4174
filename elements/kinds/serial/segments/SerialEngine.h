#pragma once
// The counters behind one serial element: composing its number from the segment block,
// the counter changes its run-time choices make, the range check before a print and
// the advance after it. Widget-free; the element's property object owns one.
//
// Counters advance exactly once per printed page. Advance() adds one step per distinct
// counter (two segments on one counter move it once) and keeps the steps it could not
// make: they are made first thing in the next Advance() or RetryPending(), and until
// then the element may not print, so that no number is printed twice. When a failed
// step may have reached the database after all, the counter is read first: a counter
// already past the printed value is not moved again.
//
// Date segments at run time: the first composition on a new day changes the counter
// the segment names and stores the day. A change that went through is not made again
// for that day when storing the day failed; only the storing is tried again.
//
// Several seats on one database: a number composed from the counters as they stand
// may be shown by two seats at once. Reserve() instead draws the steps of the next
// page before it prints, which the generators hand out to one seat only; the number
// shows the value each counter had before its step, as a single seat would print it.
// A reserved step is never drawn again: after the print nothing more advances, and
// a page that did not print leaves a gap, not a repeat.
#include "elements/kinds/serial/segments/SerialSettingBlock.h"
#include "elements/kinds/serial/store/SerialStore.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <optional>
#include <set>
#include <utility>
#include <vector>

struct TSerialComposition {
    QString Text;
    // One line per segment that could not be composed: "<segment name>: <reason>".
    QStringList Errors;
    // The counter values the text shows.
    std::map<int, qint64> Counters;
    bool Ok() const { return Errors.isEmpty(); }
};

class TSerialEngine {
public:
    // The block and the ID are read at every call (both change while a template
    // loads).
    TSerialEngine(const TSerialSettingBlock& block, std::function<QString()> controlId)
        : block_(block), controlId_(std::move(controlId)) {}

    // The number as the segments make it now. Designing: only reads, no day is rolled
    // over. Never raises: what failed is in Errors.
    TSerialComposition Compose(const QDateTime& now, const QDateTime& runDate, bool designing);
    // The last composition at run time (what the element shows and would print).
    const TSerialComposition& Shown() const { return shown_; }

    // The change a data change of a segment makes: on the first counter segment whose
    // CounterIndex equals counter. Nothing when there is none. Raises ESerialError.
    void ChangeCounter(int counter);
    // The first counter segment of that counter, or -1.
    int CounterSegmentOf(int counter) const;

    // After a printed page; the failures, empty when every counter moved.
    QStringList Advance();
    // Makes the steps an earlier Advance() could not make; the failures.
    QStringList RetryPending();
    bool HasPending() const { return !pending_.empty(); }

    // Draws one step of every counter that advances after a print (once per counter);
    // from now on Compose() shows the values before those steps. The failures; the
    // steps drawn before a failure stay reserved.
    QStringList Reserve();
    bool HasReservation() const { return !reserved_.empty(); }
    // The reserved values, counter -> value shown; forgotten afterwards.
    std::map<int, qint64> TakeReservation() { return std::exchange(reserved_, {}); }

    // Whether every ranged counter lies in its range (a ticket book holds numbers from
    // its first number to before its end number), with the counter values of the last
    // composition. A line "\r\n" + segment name per segment out of range, with the
    // reason when its range could not be read, is appended to lines; the indexes of
    // those segments go to failed.
    bool CheckRanges(QString& lines, std::vector<int>& failed);

private:
    class Context;
    friend class Context;

    struct Pending {
        int Steps = 0;
        // The value the printed number showed; nothing when it is not known.
        std::optional<qint64> Printed;
        bool Tried = false;
    };

    QString ControlId() const { return controlId_(); }
    // The counters that advance after a print; an invalid counter number is a failure.
    std::set<int> AdvancingCounters(QStringList& errors) const;

    const TSerialSettingBlock& block_;
    std::function<QString()> controlId_;
    TSerialComposition shown_;
    std::map<int, Pending> pending_;
    // Counter -> the value the next printed page shows, its step already drawn.
    std::map<int, qint64> reserved_;
    // Segment index -> the day whose counter change went through but is not yet stored.
    std::map<int, QDate> changedDay_;
    // (element ID, store number) -> the last day this engine found or stored there.
    std::map<std::pair<QString, int>, QDate> storedDay_;
};
