/*
 * Turns the segment block into the text of a serial number and moves the counters behind it.
 * Compose builds the text through a short-lived Context, which caches counter values and rolls
 * date segments over to a new day, and keeps the result in shown_. CheckRanges and Advance then
 * work from shown_, so they judge and step the values that were composed. Steps that fail wait in
 * pending_ for RetryPending, while Reserve draws steps beforehand and makes Compose show the
 * values from reserved_.
 */
#include "elements/kinds/serial/segments/SerialEngine.h"

#include "elements/kinds/serial/segments/SerialSegmentKinds.h"

#include <exception>
#include <set>

namespace {

// When no last date is stored.
const QDate kNoLastDate(1900, 1, 1);

// Falls back to the position counted from one, so an unnamed segment at index 0 is reported as "第
// 1 部分".
QString SegmentLabel(const TSerialSegment& segment, int index) {
    const QString name = segment.SegmentName().trimmed();
    return name.isEmpty() ? QStringLiteral("第 %1 部分").arg(index + 1) : name;
}

QString ErrorLine(const TSerialSegment& segment, int index, const QString& reason) {
    return SegmentLabel(segment, index) + QStringLiteral(": ") + reason;
}

}  // namespace

// Serves one Compose call. Its counter cache makes segments on the same counter show the same
// value, and becomes the Counters of the result.
class TSerialEngine::Context : public TSerialPartContext {
public:
    Context(TSerialEngine& engine, const QDateTime& now, const QDateTime& runDate, bool designing)
        : engine_(engine), now_(now), runDate_(runDate), designing_(designing) {
        SeedReserved();
    }

    // A reserved counter shows its reserved value, never the one a read would give.
    void SeedReserved() {
        // A design view reads the counters as they stand and leaves reserved values out.
        if (designing_) return;
        for (const auto& [index, value] : engine_.reserved_) counters_[index] = value;
    }

    ISerialStore& Store() override { return SerialStore(); }

    qint64 CounterValue(int index) override {
        const auto known = counters_.find(index);
        if (known != counters_.end()) return known->second;
        const qint64 value = SerialStore().ReadCounter(index);
        counters_.emplace(index, value);
        return value;
    }

    // The counters the segments show, in one read; when that fails each segment reads
    // its own, so that the failure is put on the segment it belongs to.
    void ReadCounters() {
        std::set<int> wanted;
        for (int i = 0; i < engine_.block_.Count(); ++i) {
            const TSerialSegment s = engine_.block_.Segment(i);
            if (s.Kind() == sskCounter && IsSerialCounterIndex(s.CounterIndex()) && !counters_.count(s.CounterIndex()))
                wanted.insert(s.CounterIndex());
        }
        // A single counter gains nothing from a joint read; CounterValue fetches it when its
        // segment asks.
        if (wanted.size() < 2) return;
        try {
            // merge adds only missing entries, so values already cached, reserved ones included,
            // are kept.
            counters_.merge(SerialStore().ReadCounters(wanted));
        } catch (const std::exception&) {}
    }

    QDate DayOf(const TSerialSegment& segment) override { return (segment.ManualDate() ? runDate_ : now_).date(); }

    // Changes the named counter first and stores the day afterwards. If the change throws, nothing
    // is noted and the next composition tries both again; if only the storing throws, changedDay_
    // remembers that the change is done.
    void RollOver(int index, const TSerialSegment& segment, const QDate& day) override {
        if (designing_) return;
        ISerialStore& store = SerialStore();
        const QString id = engine_.ControlId();
        // A day this element stored itself is not read again.
        const std::pair<QString, int> key(id.trimmed(), segment.LastDateStoreNo());
        if (const auto known = engine_.storedDay_.find(key); known != engine_.storedDay_.end() && known->second == day)
            return;
        // With no stored day the fallback date differs from today, so the first composition counts
        // as a new day and changes the counter.
        const QDate last = store.ReadLastDate(id, segment.LastDateStoreNo()).value_or(kNoLastDate);
        if (last == day) {
            engine_.changedDay_.erase(index);
            engine_.storedDay_[key] = day;
            return;
        }
        const auto changed = engine_.changedDay_.find(index);
        // An entry for the same day means the change went through but its storing failed, so only
        // the storing below is repeated.
        if (changed == engine_.changedDay_.end() || changed->second != day) {
            engine_.ChangeCounter(segment.ChangeCounter());
            engine_.changedDay_[index] = day;
            // A counter this composition already read shows its new value.
            counters_.clear();
            SeedReserved();
        }
        store.StoreLastDate(id, segment.LastDateStoreNo(), day);
        engine_.changedDay_.erase(index);
        engine_.storedDay_[key] = day;
    }

    std::map<int, qint64> counters_;

private:
    TSerialEngine& engine_;
    QDateTime now_;
    QDateTime runDate_;
    bool designing_;
};

TSerialComposition TSerialEngine::Compose(const QDateTime& now, const QDateTime& runDate, bool designing) {
    TSerialComposition result;
    Context context(*this, now, runDate, designing);
    const int count = block_.Count();
    // Dates first: a new day may change a counter that an earlier segment shows.
    std::vector<QString> parts(static_cast<size_t>(count));
    // Each pass handles one group of segments, and the joint counter read sits between them, after
    // day changes have settled. Parts are stored by index, so the text still follows the segment
    // order.
    for (const bool dates : {true, false}) {
        if (!dates) context.ReadCounters();
        for (int i = 0; i < count; ++i) {
            const TSerialSegment segment = block_.Segment(i);
            if (IsSerialDateKind(segment.Kind()) != dates) continue;
            try {
                // A part that throws stays empty and adds an error line; the remaining segments
                // are still composed.
                parts[static_cast<size_t>(i)] = SerialKindRow(segment.Kind()).Part(context, i, segment);
            } catch (const ESerialError& e) {
                result.Errors << ErrorLine(segment, i, e.Message());
            } catch (const std::exception& e) {
                result.Errors << ErrorLine(segment, i, QString::fromUtf8(e.what()));
            }
        }
    }
    for (const QString& part : parts) result.Text += part;
    result.Counters = context.counters_;
    // A design composition leaves shown_ alone, because the range check and the advance rely on
    // the run-time values in it.
    if (!designing) shown_ = result;
    return result;
}

int TSerialEngine::CounterSegmentOf(int counter) const {
    for (int i = 0; i < block_.Count(); ++i) {
        const TSerialSegment s = block_.Segment(i);
        if (s.Kind() == sskCounter && s.CounterIndex() == counter) return i;
    }
    return -1;
}

void TSerialEngine::ChangeCounter(int counter) {
    const int at = CounterSegmentOf(counter);
    if (at < 0) return;
    ApplySerialCounterChange(SerialStore(), block_.Segment(at));
}

// The set holds each counter once, so two segments on counter 3 lead to a single step.
std::set<int> TSerialEngine::AdvancingCounters(QStringList& errors) const {
    std::set<int> counters;
    for (int i = 0; i < block_.Count(); ++i) {
        const TSerialSegment s = block_.Segment(i);
        if (s.Kind() != sskCounter || !(s.TicketMode() || s.AutoIncrement())) continue;
        if (!IsSerialCounterIndex(s.CounterIndex())) {
            errors << ErrorLine(s, i, QStringLiteral("计数器编号 %1 无效, 未能前进").arg(qint64{s.CounterIndex()} + 1));
            continue;
        }
        counters.insert(s.CounterIndex());
    }
    return counters;
}

QStringList TSerialEngine::Reserve() {
    QStringList errors;
    const std::set<int> counters = AdvancingCounters(errors);
    // An invalid counter number stops the reservation before any step is drawn, whereas Advance
    // reports it and still moves the valid counters.
    if (!errors.isEmpty()) return errors;
    ISerialStore& store = SerialStore();
    for (const int counter : counters) {
        if (reserved_.count(counter)) continue;
        try {
            // AdvanceCounter returns the value after the step: if it gives 58, the page shows 57.
            // The right side is evaluated first, so a throw leaves no entry in reserved_.
            reserved_[counter] = store.AdvanceCounter(counter, 1) - 1;
        } catch (const ESerialError& e) {
            // A step whose answer was lost may have been drawn: it is skipped, never
            // shown again.
            errors << e.Message();
            // Counters drawn before the failure stay in reserved_, and a repeated Reserve skips
            // them.
            break;
        }
    }
    return errors;
}

QStringList TSerialEngine::Advance() {
    QStringList errors;
    const std::set<int> counters = AdvancingCounters(errors);
    for (const int counter : counters) {
        Pending& p = pending_[counter];
        ++p.Steps;
        const auto shown = shown_.Counters.find(counter);
        // Printed keeps the value of the first page still waiting, because Steps counts from
        // there. If pages showing 41 fail to advance twice, Printed is 41 and Steps is 2.
        if (!p.Printed && shown != shown_.Counters.end()) p.Printed = shown->second;
    }
    errors << RetryPending();
    return errors;
}

QStringList TSerialEngine::RetryPending() {
    QStringList errors;
    ISerialStore& store = SerialStore();
    for (auto it = pending_.begin(); it != pending_.end();) {
        const int counter = it->first;
        Pending& p = it->second;
        try {
            int step = p.Steps;
            if (p.Tried && p.Printed) {
                // The failed step may have reached the database: a counter already past
                // the printed value (or restarted below it) needs no more.
                const qint64 target = *p.Printed + p.Steps;
                const qint64 now = store.ReadCounter(counter);
                // With Printed 41 and Steps 2 the target is 43. A counter at 43 or more is done,
                // and one below 41 was restarted; in both cases the entry is dropped. A counter at
                // 42 gets the one missing step.
                if (now >= target || now < *p.Printed) {
                    it = pending_.erase(it);
                    continue;
                }
                step = static_cast<int>(target - now);
            }
            // Set before the call, so that a throw leaves the entry marked and the next retry
            // reads the counter first.
            p.Tried = true;
            store.AdvanceCounter(counter, step);
            it = pending_.erase(it);
        } catch (const ESerialError& e) {
            // The entry stays pending and the loop goes on, so one failing counter does not hold
            // up the others.
            errors << e.Message();
            ++it;
        }
    }
    return errors;
}

bool TSerialEngine::CheckRanges(QString& lines, std::vector<int>& failed) {
    bool ok = true;
    ISerialStore& store = SerialStore();
    for (int i = 0; i < block_.Count(); ++i) {
        const TSerialSegment s = block_.Segment(i);
        if (s.Kind() != sskCounter || !s.HasRange()) continue;
        QString reason;
        bool inRange = false;
        try {
            const auto shown = shown_.Counters.find(s.CounterIndex());
            // The composed value is preferred, since the stored counter may have moved on since,
            // as it does after Reserve.
            const qint64 value = shown != shown_.Counters.end() ? shown->second : store.ReadCounter(s.CounterIndex());
            if (s.TicketMode()) {
                const TSerialTicketBook book = store.ReadTicketBook(ControlId(), i).value_or(TSerialTicketBook{});
                // The end number is excluded: in a book from 100 to 200, 199 passes and 200 fails.
                // The plain range below includes both its ends.
                inRange = value >= book.First && value < book.End;
            } else {
                inRange = value >= s.MinValue() && value <= s.MaxValue();
            }
        } catch (const ESerialError& e) {
            // inRange is still false here, so a range that cannot be read counts as failed and its
            // reason joins the line.
            reason = e.Message();
        }
        if (inRange) continue;
        ok = false;
        lines += QStringLiteral("\r\n") + s.SegmentName();
        if (!reason.isEmpty()) lines += QStringLiteral(": ") + reason;
        failed.push_back(i);
    }
    return ok;
}
