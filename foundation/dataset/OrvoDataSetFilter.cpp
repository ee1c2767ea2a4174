// Filter evaluation of the in-memory dataset.
#include "foundation/dataset/OrvoDataSet.h"

#include "foundation/base/ScopeExit.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoFieldValue.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

// Rounds toward negative infinity, where plain division rounds toward zero. With b = 86400000, a =
// -1 gives quotient 0 and remainder -1, so q drops to -1: a moment just before the zero point
// belongs to day -1, not day 0.
qint64 FloorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// The cell stands on the left: operator 0 with field 5 and value 3 asks 5 > 3. A code above 5
// fails the condition instead of raising an error.
template <typename T>
bool CompareByOperator(quint8 op, const T& field, const T& value) {
    switch (op) {
    case 0: return field > value;
    case 1: return field >= value;
    case 2: return field == value;
    case 3: return field < value;
    case 4: return field <= value;
    case 5: return field != value;
    default: return false;
    }
}

// A value shorter than T yields zero and surplus bytes are ignored, so a qint32 read from two
// bytes is 0. Going through memcpy avoids a read at an address not aligned for T.
template <typename T>
T ReadLittle(const QByteArray& bytes) {
    T value{};
    if (bytes.size() >= static_cast<qsizetype>(sizeof(T))) std::memcpy(&value, bytes.constData(), sizeof(T));
    return value;
}

}  // namespace

// The conditions prepared once for a filter pass: field resolved, value decoded.
struct TCustomOrvoMemoryData::FilterProgram {
    // One entry per condition, in the same order. The type decides which value member is filled;
    // the others keep their defaults.
    struct Step {
        // Index into conditions_, where EvaluateWith writes this step's result back as Matched.
        size_t condition = 0;
        int field = -1;
        quint8 type = 0;
        quint8 op = 0;
        qint64 integer = 0;  // integer value, currency units or date-time msecs
        double real = 0;
        QString text;
        QString upperText;
    };
    std::vector<Step> steps;
    bool anyOr = false;
};

// ---------------------------------------------------------------- filtering

void TCustomOrvoMemoryData::CompileFilter(FilterProgram& program) const {
    program.steps.clear();
    program.anyOr = false;
    for (size_t i = 0; i < conditions_.size(); ++i) {
        const TFilterCondition& c = conditions_[i];
        if (c.OrFlag) program.anyOr = true;
        FilterProgram::Step step;
        step.condition = i;
        const TOrvoField* f = FindField(c.FieldName);
        step.field = f ? f->Index() : -1;
        step.type = c.FieldType;
        step.op = c.Operator;
        switch (c.FieldType) {
        case ftInteger: step.integer = ReadLittle<qint32>(c.Value); break;
        case ftFloat: step.real = ReadLittle<double>(c.Value); break;
        case ftCurrency: step.integer = ReadLittle<qint64>(c.Value); break;
        case ftDateTime: {
            const double d = ReadLittle<double>(c.Value);
            // Infinity, not-a-number and day numbers of 3000000 or more in size become 0 msecs and
            // never reach the conversion.
            step.integer = std::isfinite(d) && std::fabs(d) < 3.0e6 ? DelphiDateToMsecs(d) : 0;
            break;
        }
        case ftString:
        case ftWideString:
            step.text = c.Text;
            step.upperText = c.Text.toUpper();
            break;
        default: break;
        }
        program.steps.push_back(std::move(step));
    }
}

namespace {

// A cell read as a number for a numeric condition; false when its text is no number.
bool CellInteger(const TOrvoColumn& col, size_t slot, qint64& out) {
    switch (col.Storage()) {
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean: out = col.RawInteger(slot); return true;
    // Stored as ten-thousandths and rounded to a whole number. In the default rounding mode a half
    // goes to the even neighbour: 25000 (2.5) reads as 2, 35000 (3.5) as 4.
    case TFieldStorage::Currency:
        out = static_cast<qint64>(std::nearbyint(static_cast<double>(col.RawInteger(slot)) / 10000.0));
        return true;
    case TFieldStorage::Real: out = static_cast<qint64>(std::nearbyint(col.RawReal(slot))); return true;
    default:
        // A null counts as 0 here, so a condition "equal to 0" accepts it and "greater than 0"
        // does not.
        if (col.IsNull(slot)) {
            out = 0;
            return true;
        }
        try {
            out = NormalizeFieldValue(ftLargeint, col.Get(slot)).toLongLong();
            return true;
        } catch (const TOrvoDataError&) {
            return false;
        }
    }
}

// Like CellInteger but keeps the fraction. A false return fails the condition whatever its
// operator, so text that is no number does not satisfy "not equal" either.
bool CellReal(const TOrvoColumn& col, size_t slot, double& out) {
    switch (col.Storage()) {
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean: out = static_cast<double>(col.RawInteger(slot)); return true;
    case TFieldStorage::Currency: out = static_cast<double>(col.RawInteger(slot)) / 10000.0; return true;
    case TFieldStorage::Real: out = col.RawReal(slot); return true;
    // A date-time read as a number is its Delphi day number with the time as fraction.
    case TFieldStorage::DateTime: out = col.IsNull(slot) ? 0 : MsecsToDelphiDate(col.RawInteger(slot)); return true;
    default:
        if (col.IsNull(slot)) {
            out = 0;
            return true;
        }
        try {
            out = NormalizeFieldValue(ftFloat, col.Get(slot)).toDouble();
            return true;
        } catch (const TOrvoDataError&) {
            return false;
        }
    }
}

bool CellMsecs(const TOrvoColumn& col, size_t slot, qint64& out) {
    if (col.Storage() == TFieldStorage::DateTime || col.IsNull(slot)) {
        out = col.Storage() == TFieldStorage::DateTime ? col.RawInteger(slot) : 0;
        return true;
    }
    try {
        const QDateTime dt = NormalizeFieldValue(ftDateTime, col.Get(slot)).toDateTime();
        out = DateTimeToMsecs(dt.date(), dt.time());
        return true;
    } catch (const TOrvoDataError&) {
        return false;
    }
}

}  // namespace

bool TCustomOrvoMemoryData::EvaluateWith(const FilterProgram& program, int slot) {
    // evalSlot_ names the record under test for the length of this call, OnFilter included. The
    // old value comes back on every exit, exceptions too, so evaluations can nest.
    const int previous = evalSlot_;
    evalSlot_ = slot;
    ScopeExit restore([&] { evalSlot_ = previous; });
    const auto s = static_cast<size_t>(slot);

    // Carried from step to step: a condition of unknown type takes over the result of the step
    // evaluated before it, or true if there was none.
    bool accept = true;
    for (const FilterProgram::Step& step : program.steps) {
        if (step.field < 0) continue;  // keeps its previous Matched
        const TOrvoColumn& col = columns_[static_cast<size_t>(step.field)];
        switch (step.type) {
        case ftString:
        case ftWideString:
            // Text conditions ignore the operator and test for containment, with case respected;
            // the initials get a second try when the text itself does not match.
            if (col.Storage() == TFieldStorage::Text)
                accept = col.RawText(s).contains(step.text);
            else
                accept = col.Text(s).contains(step.text);
            if (!accept) accept = col.Initials(s).contains(step.upperText);
            break;
        case ftInteger: {
            qint64 v = 0;
            accept = CellInteger(col, s, v) && CompareByOperator(step.op, v, step.integer);
            break;
        }
        case ftFloat: {
            double v = 0;
            accept = CellReal(col, s, v) && CompareByOperator(step.op, v, step.real);
            break;
        }
        case ftCurrency: {
            // Scaled back to ten-thousandths so that columns of other storages compare too: a real
            // 12.5 becomes 125000. Rounding before the cast stops a product slightly below the
            // whole number from losing a unit.
            double v = 0;
            accept = CellReal(col, s, v) &&
                     CompareByOperator(step.op, static_cast<qint64>(std::nearbyint(v * 10000.0)), step.integer);
            break;
        }
        case ftDateTime: {
            qint64 v = 0;
            if (!CellMsecs(col, s, v)) {
                accept = false;
                break;
            }
            // The time of day is dropped on both sides. A cell on day 3 at 18:00 (324000000) and a
            // value on day 3 at 09:00 (291600000) are both day 3, so "greater" fails while
            // "greater or equal" and "equal" hold.
            const qint64 fieldDay = FloorDiv(v, kMsecsPerDay);
            const qint64 valueDay = FloorDiv(step.integer, kMsecsPerDay);
            if (step.op == 2 || step.op == 5) {
                const qint64 start = valueDay * kMsecsPerDay;
                const bool onDay = v >= start && v < start + kMsecsPerDay;
                accept = step.op == 2 ? onDay : !onDay;
            } else {
                accept = CompareByOperator(step.op, fieldDay, valueDay);
            }
            break;
        }
        default: break;  // unknown type: accept unchanged
        }
        // RunFilter compiles once but fires OnFilter after each record, so a handler may have
        // shortened the list since; the check keeps the index in range.
        if (step.condition < conditions_.size()) conditions_[step.condition].Matched = accept;
    }

    // Every And condition must have matched; when there are Or conditions, they alone
    // decide: one matched Or condition accepts the record.
    accept = true;
    for (const TFilterCondition& c : conditions_)
        if (!c.OrFlag && !c.Matched) {
            accept = false;
            break;
        }
    if (program.anyOr) {
        accept = false;
        for (const TFilterCondition& c : conditions_)
            if (c.OrFlag && c.Matched) {
                accept = true;
                break;
            }
    }
    // The verdict is already fixed: a handler can read each condition's Matched for this record,
    // but changing it does not alter the result returned here.
    Fire(OnFilter);
    return accept;
}

bool TCustomOrvoMemoryData::FilterRecord() {
    const int slot = CurrentSlot();
    if (slot < 0) return false;
    FilterProgram program;
    CompileFilter(program);
    return EvaluateWith(program, slot);
}

// Records the verdict for one slot, which must already have an entry in accepted_; filteredCount_
// and the view stay as they are.
bool TCustomOrvoMemoryData::EvaluateSlot(int slot) {
    FilterProgram program;
    CompileFilter(program);
    const bool accepted = EvaluateWith(program, slot);
    accepted_[static_cast<size_t>(slot)] = accepted ? 1 : 0;
    return accepted;
}

// Walks all of order_, not just the visible records, since a record rejected earlier may now pass.
void TCustomOrvoMemoryData::RunFilter() {
    FilterProgram program;
    CompileFilter(program);
    qint32 count = 0;
    for (int32_t slot : order_) {
        const bool accepted = EvaluateWith(program, slot);
        accepted_[static_cast<size_t>(slot)] = accepted ? 1 : 0;
        if (accepted) ++count;
    }
    filteredCount_ = count;
}

void TCustomOrvoMemoryData::SetFiltered(bool filtered) {
    if (!Active()) {
        filtered_ = filtered;
        return;
    }
    CheckBrowseMode();
    if (filtered_ == filtered) return;
    filtered_ = filtered;
    {
        NoteResetBegin();
        // Runs when the block ends, after RunFilter has refreshed accepted_, and also if RunFilter
        // throws, so the reset begun above is closed either way. A cursor of -1 stands for an
        // empty view.
        ScopeExit end([this] {
            RebuildView();
            cur_ = view_.empty() ? -1 : 0;
            NoteResetEnd();
        });
        if (filtered) RunFilter();
    }
    // Placed after the block so that the view is rebuilt and the reset closed before the cursor
    // moves.
    First();
}

void TCustomOrvoMemoryData::Refilter() {
    if (!Active() || !filtered_) return;
    CheckBrowseMode();
    {
        NoteResetBegin();
        ScopeExit end([this] {
            RebuildView();
            cur_ = view_.empty() ? -1 : 0;
            NoteResetEnd();
        });
        RunFilter();
    }
    First();
}

// Works in slices over positions in order_ and returns where the next slice starts. With 1000
// records, first 900 and count 500 it covers 900 to 999 and returns 1000. An unusable field or
// closed dataset also returns the total, which ends a caller's loop.
qsizetype TCustomOrvoMemoryData::PrepareSearchInitials(int field, qsizetype first, qsizetype count) const {
    const auto total = static_cast<qsizetype>(order_.size());
    if (!Active() || field < 0 || field >= FieldCount()) return total;
    const TOrvoColumn& col = columns_[static_cast<size_t>(field)];
    const qsizetype begin = std::clamp<qsizetype>(first, 0, total);
    const qsizetype end = std::min(total, begin + std::max<qsizetype>(count, 0));
    for (qsizetype i = begin; i < end; ++i) col.Initials(static_cast<size_t>(order_[static_cast<size_t>(i)]));
    return end;
}
