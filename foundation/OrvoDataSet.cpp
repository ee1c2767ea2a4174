/*
 * Keeps a table in memory, one column store per field, with a cursor, editing, filtering, sorting
 * and filling from a server reply. A record is a slot number: order_ lists the slots in table
 * order, view_ the shown ones, and cur_ is a row of view_. Edits collect in editBuffer_ and reach
 * the columns in Post. Changes to the view are framed by Note...Begin and Note...End calls, which
 * tell the attached views. OpenSql sends text through a hook and waits in a local event loop until
 * a reply event has replaced fields and rows.
 */
#include "foundation/OrvoDataSet.h"

#include "foundation/FileLog.h"
#include "foundation/OrvoDataError.h"
#include "foundation/OrvoFieldValue.h"
#include "foundation/RemoteMessageEvent.h"
#include "foundation/RemoteResult.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QCursor>
#include <QGuiApplication>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace {

constexpr qint64 kMsecsPerDay = 86400000;

// Runs a callable when the scope ends, also on the way out of an exception.
template <typename F>
class ScopeExit {
public:
    // The callable runs from a destructor, so an exception leaving it would end the program.
    // Guards in one function run in reverse order of declaration, which WaitForRemoteData counts
    // on.
    explicit ScopeExit(F f) : f_(std::move(f)) {}
    ~ScopeExit() { f_(); }
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;

private:
    F f_;
};

// Rounds towards minus infinity, where plain division rounds towards zero. For -1 / 86400000 the
// quotient is 0 with a remainder and unlike signs, so the result is -1: a moment just before day 0
// belongs to day -1.
qint64 FloorDiv(qint64 a, qint64 b) {
    qint64 q = a / b;
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

// Reads as field, operator, value: op 0 with field 7 and value 5 tests 7 > 5. A code above 5 is
// false for every pair of values.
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

// Uses memcpy because the bytes need not be aligned for T. Too few bytes give zero, surplus bytes
// are ignored. They are taken in host order, so the little-endian reading holds on little-endian
// machines.
template <typename T>
T ReadLittle(const QByteArray& bytes) {
    T value{};
    if (bytes.size() >= static_cast<qsizetype>(sizeof(T)))
        std::memcpy(&value, bytes.constData(), sizeof(T));
    return value;
}

// Names must differ by more than case because FindField ignores case and returns the first hit: of
// "Id" and "ID" the second could not be reached by name.
void ValidateDefs(const TOrvoFieldDefs& defs) {
    for (qsizetype i = 0; i < defs.size(); ++i) {
        if (defs[i].Name.trimmed().isEmpty())
            throw TOrvoDataError(QStringLiteral("Field %1 has no name").arg(i));
        for (qsizetype j = 0; j < i; ++j)
            if (defs[j].Name.compare(defs[i].Name, Qt::CaseInsensitive) == 0)
                throw TOrvoDataError(QStringLiteral("Duplicate field name '%1'").arg(defs[i].Name));
    }
}

}  // namespace

// The conditions prepared once for a filter pass: field resolved, value decoded.
struct TCustomOrvoMemoryData::FilterProgram {
    // condition is the index into conditions_ where the outcome is stored; field is the resolved
    // column, or -1 when no field has that name. Just the operand that fits type is filled in.
    struct Step {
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
    // Set when at least one condition carries OrFlag; the result of the And conditions is then set
    // aside.
    bool anyOr = false;
};

// ---------------------------------------------------------------- lifetime

TCustomOrvoMemoryData::TCustomOrvoMemoryData(QObject* owner) : QObject(owner) {
    // The id and the mailbox target are set before the hook runs, since the hook receives both. A
    // failing hook is logged and the object is still constructed.
    id_ = QUuid::createUuid();
    window_.mailbox_ = std::make_shared<TRemoteWindowHandle::Mailbox>();
    window_.mailbox_->target = this;
    if (const auto& hook = OrvoSqlHooks().RegisterDataSet) {
        try {
            hook(*this, window_, id_);
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("RegisterDataSet"));
        } catch (...) {
            WriteErrorLog(QStringLiteral("RegisterDataSet: unknown exception"));
        }
    }
    // WaitForRemoteData clears this flag before it waits, so the starting value does not cut a
    // first wait short.
    eventSignalled_ = true;
}

TCustomOrvoMemoryData::~TCustomOrvoMemoryData() {
    if (const auto& hook = OrvoSqlHooks().UnregisterDataSet) {
        try {
            hook(id_);
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("UnregisterDataSet"));
        } catch (...) {
            WriteErrorLog(QStringLiteral("UnregisterDataSet: unknown exception"));
        }
    }
    // The mailbox is shared and can outlive the dataset. Clearing target under the mutex lets a
    // later user of the mailbox find null in place of a dangling pointer.
    std::lock_guard lock(window_.mailbox_->mutex);
    window_.mailbox_->target = nullptr;
}

// ---------------------------------------------------------------- structure

void TCustomOrvoMemoryData::RequireActive() const {
    if (!Active()) throw TOrvoDataError(QStringLiteral("Cannot perform this operation on a closed dataset"));
}

void TCustomOrvoMemoryData::RequireClosed() const {
    if (Active()) throw TOrvoDataError(QStringLiteral("Cannot perform this operation on an open dataset"));
}

// The definitions are checked before the reset starts, so a bad list throws with the old fields
// intact. fields_ and columns_ stay parallel: index i names the same field in both. The field
// objects are made anew, which invalidates TOrvoField pointers and references handed out earlier.
void TCustomOrvoMemoryData::SetFieldDefs(const TOrvoFieldDefs& defs) {
    RequireClosed();
    ValidateDefs(defs);
    NoteResetBegin();
    fields_.clear();
    columns_.clear();
    fields_.reserve(static_cast<size_t>(defs.size()));
    columns_.reserve(static_cast<size_t>(defs.size()));
    for (qsizetype i = 0; i < defs.size(); ++i) {
        fields_.push_back(std::make_unique<TOrvoField>(*this, static_cast<int>(i), defs[i]));
        columns_.emplace_back(defs[i].DataType);
    }
    NoteResetEnd();
}

// Goes through SetFieldDefs with the whole list, so the existing field objects are replaced too
// and the dataset must be closed.
void TCustomOrvoMemoryData::AddFieldDef(const TOrvoFieldDef& def) {
    TOrvoFieldDefs defs = FieldDefs();
    defs.append(def);
    SetFieldDefs(defs);
}

void TCustomOrvoMemoryData::ClearFields() { SetFieldDefs({}); }

TOrvoFieldDefs TCustomOrvoMemoryData::FieldDefs() const {
    TOrvoFieldDefs defs;
    defs.reserve(static_cast<qsizetype>(fields_.size()));
    for (const auto& f : fields_) defs.append(f->Def());
    return defs;
}

TOrvoField& TCustomOrvoMemoryData::Field(int index) const {
    if (index < 0 || index >= FieldCount())
        throw TOrvoDataError(QStringLiteral("Field index %1 out of range").arg(index));
    return *fields_[static_cast<size_t>(index)];
}

// Ignores case but not surrounding blanks. The dataset owns the returned field, which lasts until
// the next SetFieldDefs.
TOrvoField* TCustomOrvoMemoryData::FindField(const QString& name) const {
    for (const auto& f : fields_)
        if (f->FieldName().compare(name, Qt::CaseInsensitive) == 0) return f.get();
    return nullptr;
}

TOrvoField& TCustomOrvoMemoryData::FieldByName(const QString& name) const {
    TOrvoField* f = FindField(name);
    if (!f) throw TOrvoDataError(QStringLiteral("Field '%1' not found").arg(name));
    return *f;
}

// False on a closed dataset even when fields are defined. Both names are trimmed here, so " id "
// can exist by this test and still give nullptr from FindField.
bool TCustomOrvoMemoryData::FieldExists(const QString& name) const {
    if (!Active()) return false;
    const QString wanted = name.trimmed().toUpper();
    for (const auto& f : fields_)
        if (f->FieldName().trimmed().toUpper() == wanted) return true;
    return false;
}

// ---------------------------------------------------------------- table

int TCustomOrvoMemoryData::NewSlot() {
    const size_t slot = slotAlive_.size();
    // slotAlive_, accepted_ and the columns grow together, so a slot number is a valid index into
    // each. The slot starts as accepted although no filter has tested it, which Post has to allow
    // for.
    slotAlive_.push_back(1);
    accepted_.push_back(1);
    for (auto& c : columns_) c.Grow(slot + 1);
    return static_cast<int>(slot);
}

// The caller takes the slot out of view_ and order_ itself. The cells become null but the slot
// keeps its place, so the arrays grow with each insert, cancelled ones included, until ResetTable.
void TCustomOrvoMemoryData::ReleaseSlot(int slot) {
    const auto s = static_cast<size_t>(slot);
    slotAlive_[s] = 0;
    accepted_[s] = 0;
    // Slots are not reused, so that a stale bookmark can never find another record.
    for (auto& c : columns_) c.Set(s, QVariant());
}

void TCustomOrvoMemoryData::ResetTable() {
    for (auto& c : columns_) c.Clear();
    slotAlive_ = {};
    accepted_ = {};
    order_ = {};
    view_ = {};
    slotToViewDirty_ = true;
    // Slot numbers start at 0 again after this; the new generation is what tells a bookmark to the
    // old slot 3 from one to the new slot 3.
    ++generation_;
    cur_ = -1;
    bof_ = eof_ = true;
}

// Hidden records stay in order_, so switching the filter off brings them back in their places.
// cur_ is not adjusted; the caller must set it, as its row may now hold another record.
void TCustomOrvoMemoryData::RebuildView() {
    view_.clear();
    view_.reserve(order_.size());
    for (int32_t slot : order_)
        if (!filtered_ || accepted_[static_cast<size_t>(slot)]) view_.push_back(slot);
    slotToViewDirty_ = true;
}

int TCustomOrvoMemoryData::ViewIndexOfSlot(int slot) const {
    // The reverse map is built at the first lookup after view_ changed, so a run of lookups costs
    // one pass. Hidden and released slots give -1.
    if (slotToViewDirty_) {
        slotToView_.assign(slotAlive_.size(), -1);
        for (size_t i = 0; i < view_.size(); ++i)
            slotToView_[static_cast<size_t>(view_[i])] = static_cast<int32_t>(i);
        slotToViewDirty_ = false;
    }
    // The upper bound is needed: AppendRow can add a hidden slot without marking the map dirty,
    // which leaves the map shorter than the slot list.
    if (slot < 0 || static_cast<size_t>(slot) >= slotToView_.size()) return -1;
    return slotToView_[static_cast<size_t>(slot)];
}

// A linear search. BeginInsertAt, Cancel and Delete add the result to begin(), which works because
// a slot in view_ is also in order_.
int TCustomOrvoMemoryData::OrderIndexOfSlot(int slot) const {
    const auto it = std::find(order_.begin(), order_.end(), slot);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

// Records hidden by the filter are counted too. A row being inserted is already in order_ but is
// no record yet: with 5 stored, order_ holds 6 and the count stays 5.
qsizetype TCustomOrvoMemoryData::RecordCount() const {
    const auto n = static_cast<qsizetype>(order_.size());
    return state_ == TDataSetState::dsInsert ? n - 1 : n;
}

int TCustomOrvoMemoryData::CurrentSlot() const {
    // Set while EvaluateWith tests a slot, so that an OnFilter handler reading the current record
    // gets the tested one and not the cursor's.
    if (evalSlot_ >= 0) return evalSlot_;
    return cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
}

// During an edit the current record is read from the buffer. A filter test reads the stored cells
// instead, as the buffer belongs to the cursor's record and not to the tested slot.
QVariant TCustomOrvoMemoryData::CurrentValue(int field) const {
    if (evalSlot_ < 0 && InEditState() && cur_ >= 0)
        return editBuffer_[static_cast<size_t>(field)];
    const int slot = CurrentSlot();
    if (slot < 0) return {};
    return columns_[static_cast<size_t>(field)].Get(static_cast<size_t>(slot));
}

void TCustomOrvoMemoryData::SetCurrentValue(int field, const QVariant& value) {
    if (!InEditState() || cur_ < 0)
        throw TOrvoDataError(QStringLiteral("Dataset not in edit or insert mode"));
    // A value the field type cannot take throws here, before modified_ is set, and the buffer
    // keeps its old value. modified_ later decides whether CheckBrowseMode posts or cancels.
    editBuffer_[static_cast<size_t>(field)] =
        NormalizeFieldValue(fields_[static_cast<size_t>(field)]->DataType(), value);
    modified_ = true;
    NoteChanged(cur_);
}

// Exceptions from a handler pass through. That gives the Before events a veto, since they are
// fired ahead of the change they announce.
void TCustomOrvoMemoryData::Fire(const TDataSetNotifyEvent& handler) {
    if (handler) handler(*this);
}

// ---------------------------------------------------------------- open / close

void TCustomOrvoMemoryData::Open() {
    if (Active()) return;
    // Fired while the dataset is still closed, so a throwing handler leaves it closed.
    Fire(BeforeOpen);
    NoteResetBegin();
    ResetTable();
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    filteredCount_ = 0;
    NoteResetEnd();
    NoteCursor();
    DoAfterOpen();
    // The table starts empty, so this fires just when rows were added during DoAfterOpen, for
    // instance by an AfterOpen handler.
    if (!IsEmpty()) Fire(AfterScroll);
}

void TCustomOrvoMemoryData::DoAfterOpen() {
    Fire(AfterOpen);
    filteredCount_ = 0;
}

// A pending edit is dropped, not posted. The state turns inactive before NoteResetEnd, so views
// that read again see a closed dataset. The fields stay for the next Open.
void TCustomOrvoMemoryData::Close() {
    if (!Active()) return;
    Fire(BeforeClose);
    NoteResetBegin();
    state_ = TDataSetState::dsInactive;
    editBuffer_.clear();
    modified_ = false;
    ResetTable();
    NoteResetEnd();
    NoteCursor();
    Fire(AfterClose);
}

// Drops the rows and a pending edit but stays open, and fires none of the dataset's own events.
// Bookmarks to the old rows stop working.
void TCustomOrvoMemoryData::EmptyTable() {
    if (!Active()) return;
    NoteResetBegin();
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    ResetTable();
    filteredCount_ = 0;
    NoteResetEnd();
    NoteCursor();
}

// Adds a finished row without the edit state, the insert and post events or the check for required
// fields. The cursor stays where it is unless there was no current row.
void TCustomOrvoMemoryData::AppendRow(const QVariantList& values) {
    RequireActive();
    if (InEditState())
        throw TOrvoDataError(QStringLiteral("Cannot append a row while a record is edited"));
    if (values.size() > FieldCount())
        throw TOrvoDataError(QStringLiteral("%1 values for %2 fields").arg(values.size()).arg(FieldCount()));
    // The whole list is converted before a slot is taken, so one bad value throws with the table
    // unchanged.
    std::vector<QVariant> normalized(static_cast<size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        normalized[static_cast<size_t>(i)] =
            NormalizeFieldValue(fields_[static_cast<size_t>(i)]->DataType(), values[i]);
    const int slot = NewSlot();
    for (size_t i = 0; i < normalized.size(); ++i)
        columns_[i].Set(static_cast<size_t>(slot), normalized[i]);
    order_.push_back(slot);
    bool visible = true;
    // A row that the filter rejects is still kept in order_, and shows up once the filter is
    // switched off.
    if (filtered_) {
        visible = EvaluateSlot(slot);
        if (visible) ++filteredCount_;
    }
    if (visible) {
        const int row = static_cast<int>(view_.size());
        // Views hear of the row before view_ grows and again afterwards. The row number is the old
        // size: with 4 rows shown, the new one is row 4.
        NoteInsertBegin(row);
        view_.push_back(slot);
        slotToViewDirty_ = true;
        NoteInsertEnd();
        if (cur_ < 0) {
            cur_ = 0;
            bof_ = true;
            eof_ = false;
            NoteCursor();
        }
    }
}

// ---------------------------------------------------------------- cursor

void TCustomOrvoMemoryData::SetCursor(int row) {
    cur_ = row;
    NoteCursor();
}

// Expects a valid row of view_. Both end flags are cleared, so landing on the first row this way
// does not set bof_, as First does.
void TCustomOrvoMemoryData::MoveTo(int row) {
    Fire(BeforeScroll);
    bof_ = eof_ = false;
    SetCursor(row);
    Fire(AfterScroll);
}

// CheckBrowseMode comes before view_ is looked at because posting or cancelling can take a row out
// of it.
void TCustomOrvoMemoryData::First() {
    RequireActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    bof_ = true;
    eof_ = view_.empty();
    SetCursor(view_.empty() ? -1 : 0);
    Fire(AfterScroll);
}

void TCustomOrvoMemoryData::Last() {
    RequireActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    eof_ = true;
    bof_ = view_.empty();
    // An empty view gives 0 - 1 = -1, the value for no current row.
    SetCursor(static_cast<int>(view_.size()) - 1);
    Fire(AfterScroll);
}

void TCustomOrvoMemoryData::Next() { MoveBy(1); }
void TCustomOrvoMemoryData::Prior() { MoveBy(-1); }

// Returns the rows really moved. An end flag is set when a move would run past the end, not on
// reaching it: with 5 rows and cur_ 3, a distance of 3 aims at 6, stops at row 4, sets eof_ and
// returns 1. Next on the last row returns 0 and sets eof_, which is what ends a loop over the
// records. BeforeScroll fires even when nothing moves.
int TCustomOrvoMemoryData::MoveBy(int distance) {
    RequireActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    if (view_.empty() || distance == 0) return 0;
    if ((distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    bof_ = eof_ = false;
    const qint64 last = static_cast<qint64>(view_.size()) - 1;
    // Added in 64 bits, since cur_ plus a large distance could overflow an int.
    qint64 target = static_cast<qint64>(cur_) + distance;
    if (target > last) {
        target = last;
        eof_ = true;
    } else if (target < 0) {
        target = 0;
        bof_ = true;
    }
    const int moved = static_cast<int>(target - cur_);
    SetCursor(static_cast<int>(target));
    if (moved != 0) Fire(AfterScroll);
    return moved;
}

// Record numbers count from 1 within the view. A number out of range or equal to the current one
// is ignored without an error, though a pending edit has been ended by then.
void TCustomOrvoMemoryData::SetRecNo(int recNo) {
    RequireActive();
    CheckBrowseMode();
    if (recNo < 1 || recNo > static_cast<int>(view_.size()) || recNo - 1 == cur_) return;
    MoveTo(recNo - 1);
}

// Names the slot and not the row, so the bookmark still finds its record after sorting, inserting
// or filtering.
TOrvoBookmark TCustomOrvoMemoryData::GetBookmark() const {
    const int slot = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    if (slot < 0) return {};
    return {generation_, slot};
}

// A hidden record fails the last test; the same bookmark works again once the filter shows the
// record.
bool TCustomOrvoMemoryData::BookmarkValid(const TOrvoBookmark& bookmark) const {
    if (!Active() || bookmark.IsNull() || bookmark.Generation != generation_) return false;
    const auto s = static_cast<size_t>(bookmark.Slot);
    if (s >= slotAlive_.size() || !slotAlive_[s]) return false;
    return ViewIndexOfSlot(bookmark.Slot) >= 0;
}

// The edit is ended before the test, as that can release or hide the very record that is asked
// for.
bool TCustomOrvoMemoryData::GotoBookmark(const TOrvoBookmark& bookmark) {
    RequireActive();
    CheckBrowseMode();
    if (!BookmarkValid(bookmark)) return false;
    MoveTo(ViewIndexOfSlot(bookmark.Slot));
    return true;
}

// Searches the shown rows from the top, wherever the cursor is. Without a hit the cursor stays,
// and BeforeScroll has fired without an AfterScroll. Unknown field names and a wrong number of
// values throw.
bool TCustomOrvoMemoryData::Locate(const QString& keyFields, const QVariant& keyValues,
                                   TLocateOptions options) {
    RequireActive();
    CheckBrowseMode();
    std::vector<int> keys;
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        keys.push_back(FieldByName(name.trimmed()).Index());
    if (keys.empty()) throw TOrvoDataError(QStringLiteral("No key fields given"));
    QVariantList values;
    // One key may be given as a bare value; several need a list in the order of keyFields, such as
    // {7, "ab"} for "Id;Name".
    if (keys.size() == 1 && keyValues.metaType().id() != QMetaType::QVariantList)
        values.append(keyValues);
    else
        values = keyValues.toList();
    if (values.size() != static_cast<qsizetype>(keys.size()))
        throw TOrvoDataError(QStringLiteral("%1 key values for %2 key fields").arg(values.size()).arg(keys.size()));

    // Keys prepared once: texts as given, other values converted to the field type.
    struct Key {
        int field;
        bool null;
        bool text;
        QString textValue;
        QVariant value;
    };
    std::vector<Key> prepared;
    for (size_t i = 0; i < keys.size(); ++i) {
        const QVariant& v = values[static_cast<qsizetype>(i)];
        const TFieldType type = fields_[static_cast<size_t>(keys[i])]->DataType();
        // A null key looks for null cells; it is not a wildcard.
        Key k{keys[i], !v.isValid() || v.isNull(), IsTextFieldType(type), {}, {}};
        if (!k.null) {
            if (k.text) {
                k.textValue = v.toString();
            } else {
                try {
                    k.value = NormalizeFieldValue(type, v);
                } catch (const TOrvoDataError&) {
                    Fire(BeforeScroll);
                    return false;  // a value the field cannot hold matches no record
                }
                // The conversion may itself yield null, and the key then matches null cells like
                // one given as null.
                k.null = k.value.isNull();
            }
        }
        prepared.push_back(std::move(k));
    }
    const Qt::CaseSensitivity cs =
        (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = (options & loPartialKey) != 0;

    Fire(BeforeScroll);
    for (size_t row = 0; row < view_.size(); ++row) {
        const auto slot = static_cast<size_t>(view_[row]);
        bool match = true;
        for (const Key& k : prepared) {
            const TOrvoColumn& col = columns_[static_cast<size_t>(k.field)];
            if (k.null) {
                match = col.IsNull(slot);
            } else if (col.IsNull(slot)) {
                match = false;
            } else if (k.text) {
                // loPartialKey applies to text fields alone: "ab" finds "abc". Other types need
                // equality with the converted value.
                const QString& cell = col.RawText(slot);
                match = partial ? cell.startsWith(k.textValue, cs)
                                : cell.compare(k.textValue, cs) == 0;
            } else {
                match = col.Get(slot) == k.value;
            }
            if (!match) break;
        }
        if (match) {
            bof_ = eof_ = false;
            SetCursor(static_cast<int>(row));
            Fire(AfterScroll);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- editing

void TCustomOrvoMemoryData::CheckBrowseMode() {
    RequireActive();
    if (!InEditState()) return;
    // An untouched edit or insert is thrown away, a changed one is posted. Post can throw, for
    // example when a required field is null, and the calling move then stops with the record still
    // being edited.
    if (modified_)
        Post();
    else
        Cancel();
}

// Copies the record into editBuffer_; the columns keep the old values until Post, so Cancel has no
// cells to restore. With no rows shown it starts an insert instead.
void TCustomOrvoMemoryData::Edit() {
    RequireActive();
    if (InEditState()) return;
    if (view_.empty()) {
        Insert();
        return;
    }
    Fire(BeforeEdit);
    const auto slot = static_cast<size_t>(view_[static_cast<size_t>(cur_)]);
    editBuffer_.assign(fields_.size(), QVariant());
    for (size_t f = 0; f < fields_.size(); ++f) editBuffer_[f] = columns_[f].Get(slot);
    state_ = TDataSetState::dsEdit;
    modified_ = false;
    Fire(AfterEdit);
}

void TCustomOrvoMemoryData::Insert() { BeginInsertAt(false); }
void TCustomOrvoMemoryData::Append() { BeginInsertAt(true); }

// Insert goes before the current row, Append to the end; without a current row both append. The
// slot is taken after the Before events, so a throwing handler leaves no row behind.
void TCustomOrvoMemoryData::BeginInsertAt(bool append) {
    RequireActive();
    CheckBrowseMode();
    Fire(BeforeInsert);
    Fire(BeforeScroll);
    const int slot = NewSlot();
    int row = static_cast<int>(view_.size());
    if (append || cur_ < 0) {
        order_.push_back(slot);
    } else {
        row = cur_;
        // The place in order_ is found through the slot, as hidden rows make the two lists differ.
        // With order_ {4, 7, 9}, slot 4 hidden and cur_ 0 on slot 7, a new slot 10 gives order_
        // {4, 10, 7, 9} and view_ {10, 7, 9}.
        const int at = OrderIndexOfSlot(view_[static_cast<size_t>(cur_)]);
        order_.insert(order_.begin() + at, slot);
    }
    NoteInsertBegin(row);
    view_.insert(view_.begin() + row, slot);
    slotToViewDirty_ = true;
    editBuffer_.assign(fields_.size(), QVariant());
    state_ = TDataSetState::dsInsert;
    NoteInsertEnd();
    bof_ = eof_ = false;
    SetCursor(row);
    try {
        Fire(OnNewRecord);
    } catch (...) {
        // The state is already dsInsert, so Cancel takes the new row out again before the
        // exception goes on.
        modified_ = false;
        Cancel();
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes: moving away from a record that was not
    // touched afterwards cancels it.
    modified_ = false;
    Fire(AfterInsert);
    Fire(AfterScroll);
}

// The order matters: BeforePost may still fill in values, required fields are checked next, and
// the columns are written after that. A failure before the writing leaves the record in edit with
// its buffer intact.
void TCustomOrvoMemoryData::Post() {
    RequireActive();
    if (!InEditState()) throw TOrvoDataError(QStringLiteral("Dataset not in edit or insert mode"));
    Fire(BeforePost);
    for (size_t f = 0; f < fields_.size(); ++f)
        if (fields_[f]->Required() && editBuffer_[f].isNull())
            throw TOrvoDataError(QStringLiteral("Field '%1' must have a value").arg(fields_[f]->FieldName()));
    const int slot = view_[static_cast<size_t>(cur_)];
    for (size_t f = 0; f < fields_.size(); ++f) columns_[f].Set(static_cast<size_t>(slot), editBuffer_[f]);
    const bool wasInsert = state_ == TDataSetState::dsInsert;
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    if (filtered_) {
        // A new slot carries the accepted mark from NewSlot but was not counted, hence the test
        // for wasInsert. The count moves by the difference: an edited record that drops out gives
        // 0 - 1 = -1, an accepted insert 1 - 0 = 1.
        const bool wasAccepted = !wasInsert && accepted_[static_cast<size_t>(slot)];
        const bool accepted = EvaluateSlot(slot);
        filteredCount_ += (accepted ? 1 : 0) - (wasAccepted ? 1 : 0);
        if (!accepted) {
            // The filter hides the record now: it leaves the view, the cursor stays put.
            const int row = cur_;
            NoteRemoveBegin(row);
            view_.erase(view_.begin() + row);
            slotToViewDirty_ = true;
            NoteRemoveEnd();
            if (view_.empty()) bof_ = eof_ = true;
            // When the last of 4 rows leaves, min(3, 2) gives row 2; when a sole row leaves,
            // min(0, -1) gives -1, no current row.
            SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
        } else {
            NoteChanged(cur_);
        }
    } else {
        NoteChanged(cur_);
    }
    Fire(AfterPost);
}

// An insert is undone by removing its row. An edit has changed just the buffer, so it is enough to
// tell the views to read the row again.
void TCustomOrvoMemoryData::Cancel() {
    if (!InEditState()) return;
    Fire(BeforeCancel);
    const bool wasInsert = state_ == TDataSetState::dsInsert;
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    if (wasInsert) {
        const int row = cur_;
        const int slot = view_[static_cast<size_t>(row)];
        NoteRemoveBegin(row);
        view_.erase(view_.begin() + row);
        order_.erase(order_.begin() + OrderIndexOfSlot(slot));
        slotToViewDirty_ = true;
        // Released after the slot has left both lists, so neither of them names a dead slot.
        ReleaseSlot(slot);
        NoteRemoveEnd();
        if (view_.empty()) bof_ = eof_ = true;
        SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
    } else {
        NoteChanged(cur_);
    }
    Fire(AfterCancel);
}

// An insert in progress is merely cancelled. An edit in progress is dropped and the stored record
// deleted.
void TCustomOrvoMemoryData::Delete() {
    RequireActive();
    if (state_ == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    if (view_.empty())
        throw TOrvoDataError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    const int row = cur_;
    const int slot = view_[static_cast<size_t>(row)];
    // Has to come before ReleaseSlot, which clears accepted_.
    if (filtered_ && accepted_[static_cast<size_t>(slot)] && filteredCount_ > 0) --filteredCount_;
    NoteRemoveBegin(row);
    view_.erase(view_.begin() + row);
    order_.erase(order_.begin() + OrderIndexOfSlot(slot));
    slotToViewDirty_ = true;
    ReleaseSlot(slot);
    NoteRemoveEnd();
    bof_ = eof_ = view_.empty();
    // The record after the deleted one moves up and becomes current: of 3 rows, deleting row 1
    // gives min(1, 1). Deleting the last row makes the new last one current.
    SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
    Fire(AfterDelete);
    Fire(AfterScroll);
}

// ---------------------------------------------------------------- reading by row

QVariant TCustomOrvoMemoryData::ValueAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount())
        return {};
    // row counts within the view and is not a slot. The row under edit is read from the buffer, so
    // views show changed values before Post.
    if (InEditState() && row == cur_) return editBuffer_[static_cast<size_t>(field)];
    return columns_[static_cast<size_t>(field)].Get(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

QString TCustomOrvoMemoryData::TextAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount())
        return {};
    if (InEditState() && row == cur_)
        return FieldValueText(fields_[static_cast<size_t>(field)]->DataType(),
                              editBuffer_[static_cast<size_t>(field)]);
    return columns_[static_cast<size_t>(field)].Text(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

// A cell outside the table counts as null, in line with the invalid value that ValueAt gives for
// it.
bool TCustomOrvoMemoryData::IsNullAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount())
        return true;
    if (InEditState() && row == cur_) return editBuffer_[static_cast<size_t>(field)].isNull();
    return columns_[static_cast<size_t>(field)].IsNull(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

// Passes the shown rows in view order, with the unposted values of an edited row, until visit
// returns false. One list is refilled for each row, so a callback that keeps rows has to copy
// them.
void TCustomOrvoMemoryData::VisitSourceRows(const std::function<bool(const QVariantList&)>& visit) const {
    QVariantList row;
    for (size_t r = 0; r < view_.size(); ++r) {
        row.clear();
        for (int f = 0; f < FieldCount(); ++f) row.append(ValueAt(static_cast<int>(r), f));
        if (!visit(row)) return;
    }
}

// ---------------------------------------------------------------- controls / views

void TCustomOrvoMemoryData::DisableControls() { ++controlsDisabled_; }

// Calls nest and the last one releases. Changes made meanwhile come out as one ViewReset, the
// partner of the ViewAboutToReset sent at the first of them. Surplus calls do nothing.
void TCustomOrvoMemoryData::EnableControls() {
    if (controlsDisabled_ == 0) return;
    if (--controlsDisabled_ > 0) return;
    if (resetPending_) {
        resetPending_ = false;
        emit ViewReset();
    }
    NoteCursor();
}

void TCustomOrvoMemoryData::NoteResetBegin() {
    if (controlsDisabled_ > 0) {
        // While controls are disabled, the first change announces a reset and later ones stay
        // silent. The announcement cannot wait for EnableControls, because views must hear it
        // before the data changes.
        if (!resetPending_) {
            resetPending_ = true;
            emit ViewAboutToReset();
        }
        return;
    }
    emit ViewAboutToReset();
}

// A Begin and its End must see the same controls state: a DisableControls between them would leave
// an announced reset without its ViewReset.
void TCustomOrvoMemoryData::NoteResetEnd() {
    if (controlsDisabled_ == 0) emit ViewReset();
}

void TCustomOrvoMemoryData::NoteInsertBegin(int row) {
    if (controlsDisabled_ > 0)
        NoteResetBegin();
    else
        emit RowsAboutToBeInserted(row, row);
}

void TCustomOrvoMemoryData::NoteInsertEnd() {
    if (controlsDisabled_ == 0) emit RowsInserted();
}

void TCustomOrvoMemoryData::NoteRemoveBegin(int row) {
    if (controlsDisabled_ > 0)
        NoteResetBegin();
    else
        emit RowsAboutToBeRemoved(row, row);
}

void TCustomOrvoMemoryData::NoteRemoveEnd() {
    if (controlsDisabled_ == 0) emit RowsRemoved();
}

// A row below 0 means there is no current record to report. With controls disabled the change is
// folded into the pending reset.
void TCustomOrvoMemoryData::NoteChanged(int row) {
    if (row < 0) return;
    if (controlsDisabled_ > 0)
        NoteResetBegin();
    else
        emit RowsChanged(row, row);
}

void TCustomOrvoMemoryData::NoteCursor() {
    // notifiedRow_ is left alone while controls are disabled, so EnableControls can tell that the
    // row has changed. Row numbers are compared, so a deletion that puts another record on the
    // same row emits no CurrentRowChanged.
    if (controlsDisabled_ > 0 || notifiedRow_ == cur_) return;
    notifiedRow_ = cur_;
    emit CurrentRowChanged(cur_);
}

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
        // The type comes from the condition and not from the column, so a text column can be
        // tested as a number or a date.
        step.type = c.FieldType;
        step.op = c.Operator;
        switch (c.FieldType) {
        case ftInteger:
            step.integer = ReadLittle<qint32>(c.Value);
            break;
        case ftFloat:
            step.real = ReadLittle<double>(c.Value);
            break;
        case ftCurrency:
            step.integer = ReadLittle<qint64>(c.Value);
            break;
        case ftDateTime: {
            const double d = ReadLittle<double>(c.Value);
            // Day numbers that are not finite or are very large become 0, which keeps the
            // conversion to whole milliseconds in range.
            step.integer = std::isfinite(d) && std::fabs(d) < 3.0e6 ? DelphiDateToMsecs(d) : 0;
            break;
        }
        case ftString:
        case ftWideString:
            step.text = c.Text;
            // Upper-cased once here, because EvaluateWith matches it against Initials with regard
            // to case.
            step.upperText = c.Text.toUpper();
            break;
        default:
            break;
        }
        program.steps.push_back(std::move(step));
    }
}

namespace {

// A cell read as a number for a numeric condition; false when its text is no number.
bool CellInteger(const TOrvoColumn& col, size_t slot, qint64& out) {
    switch (col.Storage()) {
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean:
        out = col.RawInteger(slot);
        return true;
    case TFieldStorage::Currency:
        // Currency is held in units of 1/10000 and rounded to a whole number here: 12345 is 1.2345
        // and gives 1. In the default rounding mode a half goes to the even neighbour, so 25000,
        // which is 2.5, gives 2.
        out = static_cast<qint64>(std::nearbyint(static_cast<double>(col.RawInteger(slot)) / 10000.0));
        return true;
    case TFieldStorage::Real:
        out = static_cast<qint64>(std::nearbyint(col.RawReal(slot)));
        return true;
    default:
        // A null cell of the remaining storages counts as 0, so "equal to 0" accepts it. Text that
        // is no number returns false, and the condition then fails for every operator, "not equal"
        // included.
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

// Works like CellInteger without the rounding: a currency cell of 12345 gives 1.2345.
bool CellReal(const TOrvoColumn& col, size_t slot, double& out) {
    switch (col.Storage()) {
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean:
        out = static_cast<double>(col.RawInteger(slot));
        return true;
    case TFieldStorage::Currency:
        out = static_cast<double>(col.RawInteger(slot)) / 10000.0;
        return true;
    case TFieldStorage::Real:
        out = col.RawReal(slot);
        return true;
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

// Stored dates are read directly, a null cell of another storage gives 0, and other cells are
// converted to a date-time first. False means that the conversion failed.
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
    // The former value is put back, even when a handler throws; otherwise reads of the current
    // record would stay tied to this slot.
    const int previous = evalSlot_;
    evalSlot_ = slot;
    ScopeExit restore([&] { evalSlot_ = previous; });
    const auto s = static_cast<size_t>(slot);

    // Carried from step to step: a condition of a type not handled below takes the result of the
    // step before it, or true when it is the first.
    bool accept = true;
    for (const FilterProgram::Step& step : program.steps) {
        if (step.field < 0) continue;  // keeps its previous Matched
        const TOrvoColumn& col = columns_[static_cast<size_t>(step.field)];
        switch (step.type) {
        case ftString:
        case ftWideString:
            if (col.Storage() == TFieldStorage::Text)
                accept = col.RawText(s).contains(step.text);
            else
                accept = col.Text(s).contains(step.text);
            // A text that does not contain the search text can still match by its initials.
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
            double v = 0;
            // Compared in whole units of 1/10000, so 12.34 becomes 123400 and binary fractions do
            // not upset a test for equality.
            accept = CellReal(col, s, v) &&
                     CompareByOperator(step.op, static_cast<qint64>(std::nearbyint(v * 10000.0)),
                                       step.integer);
            break;
        }
        case ftDateTime: {
            qint64 v = 0;
            if (!CellMsecs(col, s, v)) {
                accept = false;
                break;
            }
            // Dates compare by day. With the value at 09:00 and the cell at 14:00 of the same day,
            // "greater" is false and "equal" is true. Rounding down keeps times before day 0 in
            // their own day: -3600000 falls in day -1.
            const qint64 fieldDay = FloorDiv(v, kMsecsPerDay);
            const qint64 valueDay = FloorDiv(step.integer, kMsecsPerDay);
            if (step.op == 2 || step.op == 5) {
                // The day is a half-open range, so the midnight at its end belongs to the next
                // day.
                const qint64 start = valueDay * kMsecsPerDay;
                const bool onDay = v >= start && v < start + kMsecsPerDay;
                accept = step.op == 2 ? onDay : !onDay;
            } else {
                accept = CompareByOperator(step.op, fieldDay, valueDay);
            }
            break;
        }
        default:
            break;  // unknown type: accept unchanged
        }
        // The index dates from when the program was compiled; the test prevents a write past the
        // end if the list has become shorter since.
        if (step.condition < conditions_.size()) conditions_[step.condition].Matched = accept;
    }

    // Every And condition must have matched; when there are Or conditions, they alone
    // decide: one matched Or condition accepts the record.
    accept = true;
    // The flags are read from conditions_ itself, so a skipped condition takes part with the flag
    // it last had. Without conditions the record is accepted.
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
    // Runs while evalSlot_ is still set, so the handler reads the tested record. The result to
    // return is already fixed at this point.
    Fire(OnFilter);
    return accept;
}

// Tests the current record and refreshes the Matched flags, but does not store the outcome in
// accepted_, so the view stays as it is.
bool TCustomOrvoMemoryData::FilterRecord() {
    const int slot = CurrentSlot();
    if (slot < 0) return false;
    FilterProgram program;
    CompileFilter(program);
    return EvaluateWith(program, slot);
}

// Compiles the conditions for a single record, as AppendRow and Post need it; RunFilter compiles
// once for the whole table.
bool TCustomOrvoMemoryData::EvaluateSlot(int slot) {
    FilterProgram program;
    CompileFilter(program);
    const bool accepted = EvaluateWith(program, slot);
    accepted_[static_cast<size_t>(slot)] = accepted ? 1 : 0;
    return accepted;
}

// Walks order_ and not view_, so records hidden so far are tested again. The caller has to rebuild
// view_ afterwards. The count is stored at the end, so a pass cut short by an exception leaves the
// old one.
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
    // On a closed dataset the flag is just remembered; it applies to rows as they are added later.
    if (!Active()) {
        filtered_ = filtered;
        return;
    }
    CheckBrowseMode();
    if (filtered_ == filtered) return;
    filtered_ = filtered;
    {
        NoteResetBegin();
        // Runs even when an OnFilter handler throws, so the reset that was begun is closed and
        // view_ is rebuilt. cur_ is set before NoteResetEnd because views may read the table at
        // that signal.
        ScopeExit end([this] {
            RebuildView();
            cur_ = view_.empty() ? -1 : 0;
            NoteResetEnd();
        });
        if (filtered) RunFilter();
    }
    // Sets the end flags and fires the scroll events, which the direct change of cur_ above left
    // out.
    First();
}

// Applies the present conditions to the whole table again; does nothing while the dataset is
// closed or the filter is off.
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

// ---------------------------------------------------------------- sorting

int TCustomOrvoMemoryData::CompareFields(int fieldIndex, int slotA, int slotB) const {
    const TOrvoColumn& col = columns_[static_cast<size_t>(fieldIndex)];
    const auto a = static_cast<size_t>(slotA);
    const auto b = static_cast<size_t>(slotB);
    const bool na = col.IsNull(a), nb = col.IsNull(b);
    // Null sorts before a value and equals another null. SortOnFields repeats these rules in
    // compareKey, so a change has to be made in both to keep them alike.
    if (na || nb) return na == nb ? 0 : (na ? -1 : 1);
    auto sign = [](auto x, auto y) { return x < y ? -1 : (y < x ? 1 : 0); };
    switch (col.Storage()) {
    case TFieldStorage::Text: {
        // Text goes by its initials first; the text itself decides a tie.
        const int c = col.Initials(a).compare(col.Initials(b), Qt::CaseInsensitive);
        if (c != 0) return c < 0 ? -1 : 1;
        const int t = col.RawText(a).compare(col.RawText(b), Qt::CaseInsensitive);
        return t < 0 ? -1 : (t > 0 ? 1 : 0);
    }
    case TFieldStorage::Integer:
    case TFieldStorage::Boolean:
    case TFieldStorage::Currency:
    case TFieldStorage::DateTime:
        return sign(col.RawInteger(a), col.RawInteger(b));
    case TFieldStorage::Real:
        return sign(col.RawReal(a), col.RawReal(b));
    case TFieldStorage::Bytes:
        return sign(col.Get(a).toByteArray(), col.Get(b).toByteArray());
    case TFieldStorage::Other: {
        const int t = col.Text(a).compare(col.Text(b));
        return t < 0 ? -1 : (t > 0 ? 1 : 0);
    }
    }
    return 0;
}

void TCustomOrvoMemoryData::SortOnFields(const QList<TOrvoSortKey>& keys) {
    RequireActive();
    if (sorting_) return;
    CheckBrowseMode();
    std::vector<std::pair<int, bool>> fields;
    // Names are resolved before the order is touched, so an unknown one throws with the order
    // unchanged.
    for (const TOrvoSortKey& k : keys) fields.emplace_back(FieldByName(k.FieldName).Index(), k.Descending);
    if (fields.empty()) return;
    // Stays set while the signals below go out, so a sort requested in answer to them is ignored
    // instead of recursing.
    sorting_ = true;
    ScopeExit guard([this] { sorting_ = false; });

    // Keys are taken out of the columns once, so that the comparisons touch flat arrays.
    const size_t n = order_.size();
    // The arrays are indexed by position in order_, not by slot; those that do not fit the storage
    // stay empty.
    struct KeyColumn {
        TFieldStorage storage;
        bool descending;
        std::vector<uint8_t> nulls;
        std::vector<qint64> integers;
        std::vector<double> reals;
        std::vector<QString> initials;
        std::vector<QString> folded;
        std::vector<QByteArray> bytes;
    };
    std::vector<KeyColumn> keyColumns;
    for (const auto& [field, descending] : fields) {
        const TOrvoColumn& col = columns_[static_cast<size_t>(field)];
        KeyColumn k{col.Storage(), descending, {}, {}, {}, {}, {}, {}};
        k.nulls.resize(n);
        for (size_t i = 0; i < n; ++i) k.nulls[i] = col.IsNull(static_cast<size_t>(order_[i]));
        switch (k.storage) {
        case TFieldStorage::Text:
            k.initials.resize(n);
            k.folded.resize(n);
            for (size_t i = 0; i < n; ++i) {
                const auto slot = static_cast<size_t>(order_[i]);
                // Folded once here, so that the plain comparison in compareKey ignores case.
                k.initials[i] = col.Initials(slot).toCaseFolded();
                k.folded[i] = col.RawText(slot).toCaseFolded();
            }
            break;
        case TFieldStorage::Real:
            k.reals.resize(n);
            for (size_t i = 0; i < n; ++i) k.reals[i] = col.RawReal(static_cast<size_t>(order_[i]));
            break;
        case TFieldStorage::Bytes:
            k.bytes.resize(n);
            for (size_t i = 0; i < n; ++i) k.bytes[i] = col.Get(static_cast<size_t>(order_[i])).toByteArray();
            break;
        case TFieldStorage::Other:
            k.folded.resize(n);
            for (size_t i = 0; i < n; ++i) k.folded[i] = col.Text(static_cast<size_t>(order_[i]));
            break;
        default:
            k.integers.resize(n);
            for (size_t i = 0; i < n; ++i) k.integers[i] = col.RawInteger(static_cast<size_t>(order_[i]));
            break;
        }
        keyColumns.push_back(std::move(k));
    }
    auto compareKey = [](const KeyColumn& k, size_t a, size_t b) -> int {
        if (k.nulls[a] || k.nulls[b]) return k.nulls[a] == k.nulls[b] ? 0 : (k.nulls[a] ? -1 : 1);
        auto sign = [](const auto& x, const auto& y) { return x < y ? -1 : (y < x ? 1 : 0); };
        switch (k.storage) {
        case TFieldStorage::Text: {
            const int c = sign(k.initials[a], k.initials[b]);
            return c != 0 ? c : sign(k.folded[a], k.folded[b]);
        }
        case TFieldStorage::Real:
            return sign(k.reals[a], k.reals[b]);
        case TFieldStorage::Bytes:
            return sign(k.bytes[a], k.bytes[b]);
        case TFieldStorage::Other:
            return sign(k.folded[a], k.folded[b]);
        default:
            return sign(k.integers[a], k.integers[b]);
        }
    };
    std::vector<int32_t> positions(n);
    // Positions are sorted, since the key arrays are indexed by them, and turned into slots
    // afterwards: order_ {5, 8, 9} with sorted positions {2, 0, 1} becomes {9, 5, 8}.
    for (size_t i = 0; i < n; ++i) positions[i] = static_cast<int32_t>(i);
    // The sort is stable, so records with equal keys keep their former order: sorting by name and
    // then by city leaves the names in order within a city.
    std::stable_sort(positions.begin(), positions.end(), [&](int32_t a, int32_t b) {
        for (const KeyColumn& k : keyColumns) {
            const int c = compareKey(k, static_cast<size_t>(a), static_cast<size_t>(b));
            // Descending turns the whole comparison round, nulls included, so they come last.
            // Equal keys go on to the next key.
            if (c != 0) return k.descending ? c > 0 : c < 0;
        }
        return false;
    });

    // The slot is noted before the order changes, so that the cursor can follow its record to the
    // new row. No scroll events fire for that.
    const int currentSlot = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    NoteResetBegin();
    std::vector<int32_t> sorted(n);
    for (size_t i = 0; i < n; ++i) sorted[i] = order_[static_cast<size_t>(positions[i])];
    order_ = std::move(sorted);
    RebuildView();
    cur_ = currentSlot >= 0 ? ViewIndexOfSlot(currentSlot) : -1;
    NoteResetEnd();
    NoteCursor();
}

// ---------------------------------------------------------------- search

QString TCustomOrvoMemoryData::SearchFieldName() const {
    // The stored name counts while a field has exactly that name, case included; otherwise the
    // result is empty.
    for (const auto& f : fields_)
        if (f->FieldName() == searchFieldName_) return searchFieldName_;
    return {};
}

// ---------------------------------------------------------------- remote path

QString TCustomOrvoMemoryData::SqlText() const {
    // The last line gets a line break as well: a single line "select 1" becomes 10 characters.
    QString text;
    for (const QString& line : sql_) text += line + QStringLiteral("\r\n");
    return text;
}

// Without a send hook this returns quietly, even when wait is set. With wait, a timeout becomes an
// exception.
void TCustomOrvoMemoryData::ExecSql(bool wait, int kind) {
    const auto& send = OrvoSqlHooks().SendSql;
    if (!send) return;
    const QString text = SqlText();
    // The length is in bytes, two for each UTF-16 unit: 10 characters give 20. The view points
    // into the local text and is valid no longer than this call.
    send(QStringView(text), static_cast<quint32>(text.size() * 2), 0,
         static_cast<quint8>(kind & 0xFF), 0, useDefaultDb_ ? 1 : 0, id_);
    if (wait && !WaitForRemoteData()) throw TOrvoDataError(QStringLiteral("等待服务端数据超时"));
}

// True means that a signal came in time and no failed fill was reported; without a send hook it is
// true at once.
bool TCustomOrvoMemoryData::OpenSql() {
    const auto& send = OrvoSqlHooks().SendSql;
    if (!send) return true;
    // Cleared before sending because a plain signal message ends the wait without touching it, and
    // an earlier failure would be reported again.
    fillFailed_ = false;
    const QString text = SqlText();
    send(QStringView(text), static_cast<quint32>(text.size() * 2), 1, 1, 0, useDefaultDb_ ? 1 : 0, id_);
    const bool arrived = WaitForRemoteData();
    return arrived && !fillFailed_;
}

// Holds up the caller but keeps events running, which it must, as the reply reaches this object as
// an event. Other events are handled meanwhile too, so handlers can run and even start a second
// wait.
bool TCustomOrvoMemoryData::WaitForRemoteData() {
    // The override cursor needs a GUI application; under a plain QCoreApplication it is skipped.
    const bool cursorShown = qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr;
    if (cursorShown) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ScopeExit restoreCursor([cursorShown] {
        if (cursorShown) QGuiApplication::restoreOverrideCursor();
    });
    // Drops a signal left over from before, so the wait ends on one that arrives after this point.
    eventSignalled_ = false;
    if (!QCoreApplication::instance()) return false;

    QEventLoop loop;
    // A nested wait replaces the outer loop and puts it back at the end. The guard is declared
    // after loop, so it runs before loop is destroyed and waitLoop_ does not dangle.
    QEventLoop* const outer = waitLoop_;
    waitLoop_ = &loop;
    ScopeExit restoreLoop([this, outer] { waitLoop_ = outer; });
    QTimer timer;
    timer.setSingleShot(true);
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QElapsedTimer elapsed;
    elapsed.start();
    while (!eventSignalled_) {
        // A timer may fire a little early, and other quits may end the loop: re-arm it
        // for what is left each time round.
        const qint64 remaining = waitTimeoutMs_ - elapsed.elapsed();
        // With a timeout of 5000 ms and an unrelated quit after 1200, the timer starts again with
        // 3800.
        if (remaining <= 0) break;
        timer.start(static_cast<int>(remaining));
        loop.exec();
    }
    const bool signalled = eventSignalled_;
    eventSignalled_ = false;  // the wait takes the signal, as an auto-reset event does
    return signalled;
}

// The flags are set before quit() so that WaitForRemoteData finds them when its loop returns.
void TCustomOrvoMemoryData::SignalRemoteEvent(bool fillFailed) {
    fillFailed_ = fillFailed;
    eventSignalled_ = true;
    if (waitLoop_) waitLoop_->quit();
}

void TCustomOrvoMemoryData::customEvent(QEvent* event) {
    if (event->type() == TRemoteMessageEvent::EventType()) {
        WndProc(static_cast<TRemoteMessageEvent*>(event)->Message());
        return;
    }
    QObject::customEvent(event);
}

// Exceptions are stopped here because Qt does not support letting them pass through its event
// loop.
void TCustomOrvoMemoryData::WndProc(quint32 message) {
    try {
        if (message == kRemoteResultMessage) {
            FillDataSet();
        } else if (message == kRemoteSignalMessage) {
            eventSignalled_ = true;
            if (waitLoop_) waitLoop_->quit();
        }
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("WndProc"));
    } catch (...) {
        WriteErrorLog(QStringLiteral("WndProc: unknown exception"));
    }
}

void TCustomOrvoMemoryData::FillDataSet() {
    const auto& fetch = OrvoSqlHooks().FetchResult;
    if (!fetch) return;
    // The shared pointer keeps the reply alive while it is read.
    const std::shared_ptr<TRemoteResult> result = fetch(id_);
    if (!result) return;
    FillFromRemoteResult(*result);
}

void TCustomOrvoMemoryData::ReportFillError(const QString& message) {
    fillErrors_.append(message);
    // LogException takes an exception, so the message is wrapped in one that is not thrown.
    const std::runtime_error error(message.toStdString());
    LogException(&error, QStringLiteral("FillDataSet->Result"));
}

void TCustomOrvoMemoryData::FillFromRemoteResult(TRemoteResult& result) {
    // Runs on every way out, early returns and exceptions included, so the reply is marked whether
    // or not it could be used.
    ScopeExit consumed([&result] { result.MarkConsumed(); });
    fillErrors_.clear();

    TRemoteResultData data;
    const TRemoteDecodeResult decoded = DecodeRemoteResult(QByteArrayView(result.Bytes()), data);
    if (decoded.Status == TRemoteDecodeStatus::BadHeader ||
        decoded.Status == TRemoteDecodeStatus::BadFields) {
        // Nothing of the dataset is touched; the wait ends with the failure.
        ReportFillError(decoded.Error);
        SignalRemoteEvent(true);
        return;
    }

    const TDataSetNotifyEvent savedAfterScroll = AfterScroll, savedAfterOpen = AfterOpen,
                              savedAfterPost = AfterPost, savedBeforePost = BeforePost,
                              savedAfterInsert = AfterInsert;
    ScopeExit restoreHandlers([&] {
        AfterScroll = savedAfterScroll;
        AfterOpen = savedAfterOpen;
        AfterPost = savedAfterPost;
        BeforePost = savedBeforePost;
        AfterInsert = savedAfterInsert;
    });
    // FillRows adds rows with Append, which would call these two handlers for each row. The guard
    // above restores them if an exception cuts the fill short.
    AfterScroll = nullptr;
    AfterInsert = nullptr;

    if (!data.HasFields) {
        Close();
        return;
    }

    // The bookmark of the old rows names no record of the new ones, so the fill ends on
    // the first record.
    EmptyTable();
    // SetFieldDefs throws on an open dataset, so it has to be closed first.
    Close();
    TOrvoFieldDefs defs;
    for (const TRemoteFieldEntry& e : data.Fields) defs.append({e.Name, e.Type, e.Size, false});
    SetFieldDefs(defs);
    Open();
    // Comes after Open, so the reset made there is complete, and the rows that follow reach the
    // views as one further reset.
    DisableControls();
    ScopeExit enable([this] { EnableControls(); });

    bool failed = false;
    // The new fields stay here, without rows, whereas the header and field errors above leave the
    // old table standing.
    if (decoded.Status == TRemoteDecodeStatus::BadColumns) {
        ReportFillError(decoded.Error);
        EmptyTable();
        failed = true;
    } else if (data.HasColumns) {
        FillRows(data);
        // FillRows has added no rows when the lengths differ; this test reports it as a failure.
        if (!std::all_of(data.Columns.begin(), data.Columns.end(), [&](const TRemoteColumn& c) {
                return c.Values.size() == data.Columns.front().Values.size();
            })) {
            ReportFillError(QStringLiteral("FillDataSet column lengths differ"));
            failed = true;
        }
        // A field for which the reply brings no column empties the table and fails the fill: with
        // 3 fields and columns for 0 and 2, field 1 is reported.
        for (size_t i = 0; i < data.Fields.size(); ++i) {
            const bool named = std::any_of(data.Columns.begin(), data.Columns.end(),
                                           [i](const TRemoteColumn& c) { return c.FieldIndex == i; });
            if (!named) {
                EmptyTable();
                ReportFillError(QStringLiteral("FillDataSet Not Find Field Index:%1").arg(i));
                failed = true;
            }
        }
    }

    // Put back before First, so that the program gets its AfterScroll on the finished table.
    AfterScroll = savedAfterScroll;
    AfterOpen = savedAfterOpen;
    if (AfterOpen && Active()) AfterOpen(*this);
    First();
    // Comes last so that the waiting call finds the table filled. quit() just marks the loop,
    // which returns after this function has ended and its guards have enabled the controls again.
    SignalRemoteEvent(failed);
}

void TCustomOrvoMemoryData::FillRows(const TRemoteResultData& data) {
    const size_t rows = data.Columns.front().Values.size();
    // Checked before a row is added, since the loop below reads the other columns by the row count
    // of the first.
    for (const TRemoteColumn& c : data.Columns)
        if (c.Values.size() != rows) {
            EmptyTable();
            return;
        }
    for (size_t r = 0; r < rows; ++r) {
        try {
            Append();
            for (size_t k = 0; k < data.Columns.size(); ++k) {
                const QVariant v = DecodeRemoteValue(fields_[k]->DataType(), data.Columns[k].Values[r]);
                // Nulls are not written: Append starts with an empty buffer, and a default set by
                // OnNewRecord stays where the reply has null.
                if (!v.isNull()) SetCurrentValue(static_cast<int>(k), v);
            }
            // Posted explicitly so that a row of nulls is kept too; the next Append would cancel
            // an unmodified one through CheckBrowseMode.
            Post();
        } catch (...) {
            // A row that cannot be posted is left out; the next one follows.
            try {
                // Does nothing when no insert is open. Its own exceptions are swallowed so that
                // the loop goes on.
                Cancel();
            } catch (...) {
            }
        }
    }
}
