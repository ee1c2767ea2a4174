// The dataset's table, cursor and editing. Filtering, sorting and the remote path live
// in OrvoDataSetFilter.cpp, OrvoDataSetSort.cpp and OrvoDataSetRemote.cpp.
#include "foundation/dataset/OrvoDataSet.h"

#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoFieldValue.h"
#include "foundation/log/FileLog.h"

#include <algorithm>

namespace {

// Compares each name with those before it, ignoring case, so "Id" after "ID" is rejected. It
// throws before the caller has changed anything.
void ValidateDefs(const TOrvoFieldDefs& defs) {
    for (qsizetype i = 0; i < defs.size(); ++i) {
        if (defs[i].Name.trimmed().isEmpty()) throw TOrvoDataError(QStringLiteral("Field %1 has no name").arg(i));
        for (qsizetype j = 0; j < i; ++j)
            if (defs[j].Name.compare(defs[i].Name, Qt::CaseInsensitive) == 0)
                throw TOrvoDataError(QStringLiteral("Duplicate field name '%1'").arg(defs[i].Name));
    }
}

}  // namespace

// ---------------------------------------------------------------- lifetime

TCustomOrvoMemoryData::TCustomOrvoMemoryData(QObject* owner) : QObject(owner) {
    id_ = QUuid::createUuid();
    // The mailbox is shared, so copies of the window handle can outlive the dataset. The target is
    // set before the hook runs, because the hook may pass the handle on.
    window_.mailbox_ = std::make_shared<TRemoteWindowHandle::Mailbox>();
    window_.mailbox_->target = this;
    if (const auto& hook = OrvoSqlHooks().RegisterDataSet) {
        try {
            hook(*this, window_, id_);
        } catch (const std::exception& e) {
            // A failing service hook is logged and the dataset is still constructed.
            LogException(&e, QStringLiteral("RegisterDataSet"));
        } catch (...) {
            WriteErrorLog(QStringLiteral("RegisterDataSet: unknown exception"));
        }
    }
    eventSignalled_ = true;
}

TCustomOrvoMemoryData::~TCustomOrvoMemoryData() {
    // Exceptions must be stopped here, since one that leaves a destructor ends the program.
    if (const auto& hook = OrvoSqlHooks().UnregisterDataSet) {
        try {
            hook(id_);
        } catch (const std::exception& e) {
            LogException(&e, QStringLiteral("UnregisterDataSet"));
        } catch (...) {
            WriteErrorLog(QStringLiteral("UnregisterDataSet: unknown exception"));
        }
    }
    // Clearing the target under the mailbox's mutex means that a holder of the same mutex sees
    // either a live dataset or null.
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

void TCustomOrvoMemoryData::SetFieldDefs(const TOrvoFieldDefs& defs) {
    RequireClosed();
    // Validation comes before the old fields are cleared, so a bad definition leaves the structure
    // as it was.
    ValidateDefs(defs);
    NoteResetBegin();
    fields_.clear();
    columns_.clear();
    fields_.reserve(static_cast<size_t>(defs.size()));
    columns_.reserve(static_cast<size_t>(defs.size()));
    for (qsizetype i = 0; i < defs.size(); ++i) {
        // Fields and columns are built in step and share one index. The old field objects are
        // destroyed, so pointers and references obtained from Field or FindField earlier are dead
        // after this.
        fields_.push_back(std::make_unique<TOrvoField>(*this, static_cast<int>(i), defs[i]));
        columns_.emplace_back(defs[i].DataType);
    }
    NoteResetEnd();
}

void TCustomOrvoMemoryData::AddFieldDef(const TOrvoFieldDef& def) {
    // Rebuilds the whole structure through SetFieldDefs, so adding one field also replaces the
    // existing field objects.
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

bool TCustomOrvoMemoryData::FieldExists(const QString& name) const {
    // Unlike FindField, this answers false on a closed dataset even though its fields are still
    // defined.
    if (!Active()) return false;
    const QString wanted = name.trimmed().toUpper();
    for (const auto& f : fields_)
        if (f->FieldName().trimmed().toUpper() == wanted) return true;
    return false;
}

// ---------------------------------------------------------------- table

int TCustomOrvoMemoryData::NewSlot() {
    // A slot is one index into slotAlive_, accepted_ and every column, so these must grow
    // together. The caller still has to put the slot into order_ and, when visible, into view_.
    const size_t slot = slotAlive_.size();
    slotAlive_.push_back(1);
    accepted_.push_back(1);
    for (auto& c : columns_) c.Grow(slot + 1);
    return static_cast<int>(slot);
}

void TCustomOrvoMemoryData::ReleaseSlot(int slot) {
    // The slot must already be out of order_ and view_; this marks it dead and empties its cells.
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
    // Slot numbers start again at 0 after a reset, so without a new generation an old bookmark
    // could match an unrelated record.
    ++generation_;
    cur_ = -1;
    bof_ = eof_ = true;
}

void TCustomOrvoMemoryData::RebuildView() {
    // Derives the visible slots from the table order: with order_ 0, 1, 2 and accepted_ 1, 0, 1, a
    // filtered view is 0, 2. The cursor and the view signals are left to the caller.
    view_.clear();
    view_.reserve(order_.size());
    for (int32_t slot : order_)
        if (!filtered_ || accepted_[static_cast<size_t>(slot)]) view_.push_back(slot);
    slotToViewDirty_ = true;
}

int TCustomOrvoMemoryData::ViewIndexOfSlot(int slot) const {
    // Builds the inverse of view_ on first use after a change: a view_ of 4, 2 over five slots
    // gives -1, -1, 1, -1, 0. Code that changes view_ must set slotToViewDirty_, or lookups return
    // outdated rows.
    if (slotToViewDirty_) {
        slotToView_.assign(slotAlive_.size(), -1);
        for (size_t i = 0; i < view_.size(); ++i) slotToView_[static_cast<size_t>(view_[i])] = static_cast<int32_t>(i);
        slotToViewDirty_ = false;
    }
    if (slot < 0 || static_cast<size_t>(slot) >= slotToView_.size()) return -1;
    return slotToView_[static_cast<size_t>(slot)];
}

int TCustomOrvoMemoryData::OrderIndexOfSlot(int slot) const {
    // A linear search. Callers that pass a slot taken from view_ use the result unchecked, because
    // visible slots are also in order_.
    const auto it = std::find(order_.begin(), order_.end(), slot);
    return it == order_.end() ? -1 : static_cast<int>(it - order_.begin());
}

qsizetype TCustomOrvoMemoryData::RecordCount() const {
    const auto n = static_cast<qsizetype>(order_.size());
    // The record being inserted is already in order_, so it is subtracted until Post: with three
    // records and an open insert, order_ holds 4 and the answer is 3.
    return state_ == TDataSetState::dsInsert ? n - 1 : n;
}

int TCustomOrvoMemoryData::CurrentSlot() const {
    // During filter evaluation the evaluated record stands in for the cursor's, so field reads in
    // the filter see the right record without moving the cursor.
    if (evalSlot_ >= 0) return evalSlot_;
    return cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
}

QVariant TCustomOrvoMemoryData::CurrentValue(int field) const {
    // The edit buffer belongs to the cursor's record, so it is bypassed while a filter evaluates a
    // slot.
    if (evalSlot_ < 0 && InEditState() && cur_ >= 0) return editBuffer_[static_cast<size_t>(field)];
    const int slot = CurrentSlot();
    if (slot < 0) return {};
    return columns_[static_cast<size_t>(field)].Get(static_cast<size_t>(slot));
}

void TCustomOrvoMemoryData::SetCurrentValue(int field, const QVariant& value) {
    if (!InEditState() || cur_ < 0) throw TOrvoDataError(QStringLiteral("Dataset not in edit or insert mode"));
    // If the conversion throws, the buffer keeps its old value and modified_ is not set.
    editBuffer_[static_cast<size_t>(field)] =
        NormalizeFieldValue(fields_[static_cast<size_t>(field)]->DataType(), value);
    modified_ = true;
    NoteChanged(cur_);
}

void TCustomOrvoMemoryData::Fire(const TDataSetNotifyEvent& handler) {
    // An unset handler is skipped. An exception from a handler passes through to the caller, which
    // is how a Before event stops an operation.
    if (handler) handler(*this);
}

// ---------------------------------------------------------------- open / close

void TCustomOrvoMemoryData::Open() {
    if (Active()) return;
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
    // The table was just emptied, so this fires only when an AfterOpen handler has added records.
    if (!IsEmpty()) Fire(AfterScroll);
}

void TCustomOrvoMemoryData::DoAfterOpen() {
    Fire(AfterOpen);
    // Records appended by AfterOpen handlers may have raised the counter, so it is zeroed again
    // after them.
    filteredCount_ = 0;
}

void TCustomOrvoMemoryData::Close() {
    if (!Active()) return;
    Fire(BeforeClose);
    NoteResetBegin();
    // An open edit is dropped here without being posted and without the cancel handlers.
    state_ = TDataSetState::dsInactive;
    editBuffer_.clear();
    modified_ = false;
    ResetTable();
    NoteResetEnd();
    NoteCursor();
    Fire(AfterClose);
}

void TCustomOrvoMemoryData::EmptyTable() {
    if (!Active()) return;
    NoteResetBegin();
    // Leaves the dataset open and discards an unfinished edit or insert along with the records.
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    ResetTable();
    filteredCount_ = 0;
    NoteResetEnd();
    NoteCursor();
}

void TCustomOrvoMemoryData::AppendRow(const QVariantList& values) {
    RequireActive();
    if (InEditState()) throw TOrvoDataError(QStringLiteral("Cannot append a row while a record is edited"));
    if (values.size() > FieldCount())
        throw TOrvoDataError(QStringLiteral("%1 values for %2 fields").arg(values.size()).arg(FieldCount()));
    // Converts all values before taking a slot, so a value that fails leaves the table unchanged.
    // With two values for three fields, the third cell stays null as Grow made it.
    std::vector<QVariant> normalized(static_cast<size_t>(values.size()));
    for (qsizetype i = 0; i < values.size(); ++i)
        normalized[static_cast<size_t>(i)] =
            NormalizeFieldValue(fields_[static_cast<size_t>(i)]->DataType(), values[i]);
    const int slot = NewSlot();
    for (size_t i = 0; i < normalized.size(); ++i) columns_[i].Set(static_cast<size_t>(slot), normalized[i]);
    order_.push_back(slot);
    bool visible = true;
    if (filtered_) {
        // A rejected record stays in order_ and counts in RecordCount, but does not enter view_.
        visible = EvaluateSlot(slot);
        if (visible) ++filteredCount_;
    }
    if (visible) {
        const int row = static_cast<int>(view_.size());
        // Views must hear of the row before view_ changes and again afterwards, as Qt item models
        // require.
        NoteInsertBegin(row);
        view_.push_back(slot);
        slotToViewDirty_ = true;
        NoteInsertEnd();
        // The first visible record becomes current, so a loop that runs until Eof can start
        // without First.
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

void TCustomOrvoMemoryData::MoveTo(int row) {
    Fire(BeforeScroll);
    bof_ = eof_ = false;
    SetCursor(row);
    Fire(AfterScroll);
}

void TCustomOrvoMemoryData::First() {
    RequireActive();
    // Settling the edit comes first because it can remove rows from view_, and the code below
    // depends on its final size.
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
    // On an empty view this gives -1, the value for no current record.
    SetCursor(static_cast<int>(view_.size()) - 1);
    Fire(AfterScroll);
}

void TCustomOrvoMemoryData::Next() { MoveBy(1); }
void TCustomOrvoMemoryData::Prior() { MoveBy(-1); }

int TCustomOrvoMemoryData::MoveBy(int distance) {
    RequireActive();
    CheckBrowseMode();
    Fire(BeforeScroll);
    // BeforeScroll has already fired here, so it can run without a move following.
    if (view_.empty() || distance == 0) return 0;
    if ((distance > 0 && eof_) || (distance < 0 && bof_)) return 0;
    bof_ = eof_ = false;
    const qint64 last = static_cast<qint64>(view_.size()) - 1;
    // The sum is 64-bit so that a huge distance cannot overflow. With 5 records and cur_ at 3,
    // MoveBy(3) aims at 6, is held at 4, sets Eof and returns 1. Landing exactly on the last
    // record leaves Eof false; one more Next sets it and returns 0.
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

void TCustomOrvoMemoryData::SetRecNo(int recNo) {
    RequireActive();
    CheckBrowseMode();
    // An out-of-range number or the current one is ignored without scroll events, though a pending
    // edit has already been settled.
    if (recNo < 1 || recNo > static_cast<int>(view_.size()) || recNo - 1 == cur_) return;
    MoveTo(recNo - 1);
}

TOrvoBookmark TCustomOrvoMemoryData::GetBookmark() const {
    // Uses the cursor directly, so the bookmark names the cursor's record even while a filter
    // evaluates another one.
    const int slot = cur_ >= 0 ? view_[static_cast<size_t>(cur_)] : -1;
    if (slot < 0) return {};
    return {generation_, slot};
}

bool TCustomOrvoMemoryData::BookmarkValid(const TOrvoBookmark& bookmark) const {
    if (!Active() || bookmark.IsNull() || bookmark.Generation != generation_) return false;
    const auto s = static_cast<size_t>(bookmark.Slot);
    if (s >= slotAlive_.size() || !slotAlive_[s]) return false;
    // A record hidden by the filter still exists, but its bookmark counts as invalid until it is
    // visible again.
    return ViewIndexOfSlot(bookmark.Slot) >= 0;
}

bool TCustomOrvoMemoryData::GotoBookmark(const TOrvoBookmark& bookmark) {
    RequireActive();
    // Must precede the validity test: settling the edit can remove the very record the bookmark
    // names, for example an untouched insert.
    CheckBrowseMode();
    if (!BookmarkValid(bookmark)) return false;
    MoveTo(ViewIndexOfSlot(bookmark.Slot));
    return true;
}

bool TCustomOrvoMemoryData::Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options) {
    RequireActive();
    CheckBrowseMode();
    std::vector<int> keys;
    for (const QString& name : keyFields.split(u';', Qt::SkipEmptyParts))
        keys.push_back(FieldByName(name.trimmed()).Index());
    if (keys.empty()) throw TOrvoDataError(QStringLiteral("No key fields given"));
    QVariantList values;
    // A single key accepts a bare value or a one-element list; several keys need a list of
    // matching length.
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
                // Conversion can turn a given value into null, and the key then matches null
                // cells.
                k.null = k.value.isNull();
            }
        }
        prepared.push_back(std::move(k));
    }
    // Both options affect text keys alone. Locate("ID;NAME", {7, "an"}, loPartialKey) needs ID
    // equal to 7 and NAME starting with "an".
    const Qt::CaseSensitivity cs = (options & loCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    const bool partial = (options & loPartialKey) != 0;

    Fire(BeforeScroll);
    for (size_t row = 0; row < view_.size(); ++row) {
        const auto slot = static_cast<size_t>(view_[row]);
        bool match = true;
        for (const Key& k : prepared) {
            const TOrvoColumn& col = columns_[static_cast<size_t>(k.field)];
            // Null is settled before values are compared, because a null cell reads as 0 or empty
            // text in raw form and would otherwise match such a key.
            if (k.null) {
                match = col.IsNull(slot);
            } else if (col.IsNull(slot)) {
                match = false;
            } else if (k.text) {
                const QString& cell = col.RawText(slot);
                match = partial ? cell.startsWith(k.textValue, cs) : cell.compare(k.textValue, cs) == 0;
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
    // Without a match the cursor and the Bof and Eof flags stay as they were, and AfterScroll does
    // not fire.
    return false;
}

// ---------------------------------------------------------------- editing

void TCustomOrvoMemoryData::CheckBrowseMode() {
    RequireActive();
    if (!InEditState()) return;
    // Post can throw, for example on a missing required value; the navigation that called this
    // then stops with the edit still open.
    if (modified_)
        Post();
    else
        Cancel();
}

void TCustomOrvoMemoryData::Edit() {
    RequireActive();
    if (InEditState()) return;
    if (view_.empty()) {
        Insert();
        return;
    }
    Fire(BeforeEdit);
    // Relies on cur_ being a valid row whenever view_ is not empty.
    const auto slot = static_cast<size_t>(view_[static_cast<size_t>(cur_)]);
    editBuffer_.assign(fields_.size(), QVariant());
    // Edits work on this copy and the columns stay untouched until Post, so cancelling an edit
    // only has to drop the buffer.
    for (size_t f = 0; f < fields_.size(); ++f) editBuffer_[f] = columns_[f].Get(slot);
    state_ = TDataSetState::dsEdit;
    modified_ = false;
    Fire(AfterEdit);
}

void TCustomOrvoMemoryData::Insert() { BeginInsertAt(false); }
void TCustomOrvoMemoryData::Append() { BeginInsertAt(true); }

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
        // Row and table position differ under a filter. With order_ 0, 1, 2, view_ 0, 2 and the
        // cursor on slot 2, new slot 3 gives order_ 0, 1, 3, 2 and view_ 0, 3, 2.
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
        modified_ = false;
        // The record is already in the table, so a failing OnNewRecord has to take it out again
        // before the exception goes on.
        Cancel();
        throw;
    }
    // Defaults set by OnNewRecord do not count as changes, so moving away from an otherwise
    // untouched new record cancels it.
    modified_ = false;
    Fire(AfterInsert);
    Fire(AfterScroll);
}

void TCustomOrvoMemoryData::Post() {
    RequireActive();
    if (!InEditState()) throw TOrvoDataError(QStringLiteral("Dataset not in edit or insert mode"));
    Fire(BeforePost);
    // Checked after BeforePost, so that handler can still supply values. A failure leaves the
    // dataset in edit state with its buffer intact.
    for (size_t f = 0; f < fields_.size(); ++f)
        if (fields_[f]->Required() && editBuffer_[f].isNull())
            throw TOrvoDataError(QStringLiteral("Field '%1' must have a value").arg(fields_[f]->FieldName()));
    const int slot = view_[static_cast<size_t>(cur_)];
    for (size_t f = 0; f < fields_.size(); ++f) columns_[f].Set(static_cast<size_t>(slot), editBuffer_[f]);
    const bool wasInsert = state_ == TDataSetState::dsInsert;
    // Leaving the edit state before the notifications makes views read the stored cells instead of
    // the buffer.
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    if (filtered_) {
        // A new slot starts with accepted_ set to 1 but was not counted yet, so an insert is
        // treated as not accepted before. An accepted insert adds 1; an edit that makes an
        // accepted record fail subtracts 1.
        const bool wasAccepted = !wasInsert && accepted_[static_cast<size_t>(slot)];
        const bool accepted = EvaluateSlot(slot);
        filteredCount_ += (accepted ? 1 : 0) - (wasAccepted ? 1 : 0);
        if (!accepted) {
            // The filter hides the record now: it leaves the view, the cursor stays put.
            const int row = cur_;
            NoteRemoveBegin(row);
            // The slot stays in order_, so the record still exists and can return when the filter
            // changes.
            view_.erase(view_.begin() + row);
            slotToViewDirty_ = true;
            NoteRemoveEnd();
            if (view_.empty()) bof_ = eof_ = true;
            // The cursor lands on the record that followed, on the new last one if there was none,
            // or on -1 when the view is empty.
            SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
        } else {
            NoteChanged(cur_);
        }
    } else {
        NoteChanged(cur_);
    }
    Fire(AfterPost);
}

void TCustomOrvoMemoryData::Cancel() {
    if (!InEditState()) return;
    Fire(BeforeCancel);
    const bool wasInsert = state_ == TDataSetState::dsInsert;
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    // An unposted record is removed altogether. The filter counter needs no correction, because
    // only Post counts an inserted record.
    if (wasInsert) {
        const int row = cur_;
        const int slot = view_[static_cast<size_t>(row)];
        NoteRemoveBegin(row);
        view_.erase(view_.begin() + row);
        order_.erase(order_.begin() + OrderIndexOfSlot(slot));
        slotToViewDirty_ = true;
        ReleaseSlot(slot);
        NoteRemoveEnd();
        if (view_.empty()) bof_ = eof_ = true;
        SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
    } else {
        NoteChanged(cur_);
    }
    Fire(AfterCancel);
}

void TCustomOrvoMemoryData::Delete() {
    RequireActive();
    if (state_ == TDataSetState::dsInsert) {
        // Deleting an unposted record runs the cancel handlers, not the delete ones.
        Cancel();
        return;
    }
    if (view_.empty()) throw TOrvoDataError(QStringLiteral("Cannot perform this operation on an empty dataset"));
    Fire(BeforeDelete);
    Fire(BeforeScroll);
    // An open edit of the record is discarded without the cancel handlers, since the record itself
    // goes.
    state_ = TDataSetState::dsBrowse;
    editBuffer_.clear();
    modified_ = false;
    const int row = cur_;
    const int slot = view_[static_cast<size_t>(row)];
    if (filtered_ && accepted_[static_cast<size_t>(slot)] && filteredCount_ > 0) --filteredCount_;
    NoteRemoveBegin(row);
    view_.erase(view_.begin() + row);
    // The position is looked up while the slot is still in order_; ReleaseSlot follows once both
    // lists have let go of it.
    order_.erase(order_.begin() + OrderIndexOfSlot(slot));
    slotToViewDirty_ = true;
    ReleaseSlot(slot);
    NoteRemoveEnd();
    bof_ = eof_ = view_.empty();
    SetCursor(std::min(row, static_cast<int>(view_.size()) - 1));
    Fire(AfterDelete);
    Fire(AfterScroll);
}

// ---------------------------------------------------------------- reading by row

QVariant TCustomOrvoMemoryData::ValueAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount()) return {};
    // The row being edited shows its unposted values, so views follow the typing before Post.
    if (InEditState() && row == cur_) return editBuffer_[static_cast<size_t>(field)];
    return columns_[static_cast<size_t>(field)].Get(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

QString TCustomOrvoMemoryData::TextAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount()) return {};
    if (InEditState() && row == cur_)
        return FieldValueText(fields_[static_cast<size_t>(field)]->DataType(), editBuffer_[static_cast<size_t>(field)]);
    return columns_[static_cast<size_t>(field)].Text(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

bool TCustomOrvoMemoryData::IsNullAt(int row, int field) const {
    if (row < 0 || static_cast<size_t>(row) >= view_.size() || field < 0 || field >= FieldCount()) return true;
    if (InEditState() && row == cur_) return editBuffer_[static_cast<size_t>(field)].isNull();
    return columns_[static_cast<size_t>(field)].IsNull(static_cast<size_t>(view_[static_cast<size_t>(row)]));
}

void TCustomOrvoMemoryData::VisitSourceRows(const std::function<bool(const QVariantList&)>& visit) const {
    // Walks the visible rows, so filtered-out records are skipped and an open edit contributes its
    // buffer. One list is reused for all rows, so a visitor must copy what it wants to keep.
    // Returning false ends the walk.
    QVariantList row;
    for (size_t r = 0; r < view_.size(); ++r) {
        row.clear();
        for (int f = 0; f < FieldCount(); ++f) row.append(ValueAt(static_cast<int>(r), f));
        if (!visit(row)) return;
    }
}

// ---------------------------------------------------------------- controls / views

void TCustomOrvoMemoryData::DisableControls() { ++controlsDisabled_; }

void TCustomOrvoMemoryData::EnableControls() {
    // An extra call is ignored, so the counter cannot go negative. With nested locks the outermost
    // release sends the signals.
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
        if (!resetPending_) {
            // The announcement goes out at the first change, before the data moves, and its
            // matching ViewReset waits for EnableControls. Three AppendRow calls under one lock
            // therefore give one ViewAboutToReset and one ViewReset.
            resetPending_ = true;
            emit ViewAboutToReset();
        }
        return;
    }
    emit ViewAboutToReset();
}

void TCustomOrvoMemoryData::NoteResetEnd() {
    if (controlsDisabled_ == 0) emit ViewReset();
}

void TCustomOrvoMemoryData::NoteInsertBegin(int row) {
    // While controls are disabled a single row change is folded into the pending reset, and the
    // matching end call stays silent.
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

void TCustomOrvoMemoryData::NoteChanged(int row) {
    if (row < 0) return;
    if (controlsDisabled_ > 0)
        NoteResetBegin();
    else
        emit RowsChanged(row, row);
}

void TCustomOrvoMemoryData::NoteCursor() {
    // Repeated calls for the same row send nothing. notifiedRow_ starts at -2, so even a first
    // cursor of -1 is reported.
    if (controlsDisabled_ > 0 || notifiedRow_ == cur_) return;
    notifiedRow_ = cur_;
    emit CurrentRowChanged(cur_);
}

// ---------------------------------------------------------------- search

QString TCustomOrvoMemoryData::SearchFieldName() const {
    // The stored name survives a change of fields and is reported again once a field with exactly
    // that name exists.
    for (const auto& f : fields_)
        if (f->FieldName() == searchFieldName_) return searchFieldName_;
    return {};
}
