#pragma once
// The buffered two-way dataset behind every list, grid and lookup box.
//
// Structure: fields are defined while the dataset is closed (SetFieldDefs / AddFieldDef);
// Open makes an empty table of them; Close discards the records and keeps the fields.
// Filling from another source:
//
//     ds.SetFieldDefs({{"ID", ftInteger}, {"NAME", ftWideString, 40}});
//     ds.Open();
//     TOrvoControlsLock lock(ds);          // one view reset instead of one per row
//     for (...) ds.AppendRow({id, name});  // values converted to the field types
//     ds.First();
//
// Cursor rules: First and Last always fire BeforeScroll and AfterScroll; Next on the last
// record (and Prior on the first) sets Eof (Bof) and fires no AfterScroll; a move to
// another record fires both. Navigation posts a modified edit first and drops an
// unmodified one. Handlers run while controls are disabled; only the model signals wait.
//
// Record counts: RecordCount is the number of records in the table, as a memory table
// reports it, whether or not a filter hides some (a record being inserted counts once
// posted); VisibleRecordCount is what the cursor and the views walk, the record being
// inserted included; FilteredRecordCount is the number the applied filter accepted.
//
// Remote path: Sql, ExecSql, OpenSql and the fill from a result record serve a remote
// data service installed through OrvoSqlHooks. Without one, SQL goes nowhere.
#include "foundation/dataset/OrvoColumn.h"
#include "foundation/dataset/OrvoField.h"
#include "foundation/dataset/OrvoFilter.h"
#include "foundation/dataset/OrvoSort.h"
#include "foundation/dataset/OrvoSqlHooks.h"
#include "foundation/dataset/RowSource.h"

#include <QObject>
#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <functional>
#include <memory>
#include <vector>

class QEventLoop;
class TRemoteResult;
struct TRemoteResultData;

enum class TDataSetState { dsInactive, dsBrowse, dsEdit, dsInsert };

enum TLocateOption { loCaseInsensitive = 1, loPartialKey = 2 };
using TLocateOptions = int;

// Identifies a record while it exists; stale once the record is deleted or the table
// emptied, closed or refilled.
struct TOrvoBookmark {
    quint64 Generation = 0;
    qint32 Slot = -1;
    bool IsNull() const { return Slot < 0; }
    bool operator==(const TOrvoBookmark&) const = default;
};

// One key of a multi-field sort.
struct TOrvoSortKey {
    QString FieldName;
    bool Descending = false;
};

class TCustomOrvoMemoryData;
using TDataSetNotifyEvent = std::function<void(TCustomOrvoMemoryData& dataSet)>;

class TCustomOrvoMemoryData : public QObject, public IRowSource, public IOrvoFieldValues {
    Q_OBJECT

public:
    explicit TCustomOrvoMemoryData(QObject* owner = nullptr);
    ~TCustomOrvoMemoryData() override;

    // ---- events (Delphi order: Before* may raise to stop the operation) ----
    TDataSetNotifyEvent BeforeOpen, AfterOpen, BeforeClose, AfterClose;
    TDataSetNotifyEvent BeforeInsert, AfterInsert, BeforeEdit, AfterEdit;
    TDataSetNotifyEvent BeforePost, AfterPost, BeforeCancel, AfterCancel;
    TDataSetNotifyEvent BeforeDelete, AfterDelete, BeforeScroll, AfterScroll;
    // After a record is created by Insert/Append, before AfterInsert; may set values.
    TDataSetNotifyEvent OnNewRecord;
    // After every record evaluation of the filter; the evaluated record is current.
    TDataSetNotifyEvent OnFilter;

    // ---- structure ----
    // Replaces the fields; only while closed. Names must be unique (case-insensitive)
    // and not empty.
    void SetFieldDefs(const TOrvoFieldDefs& defs);
    void AddFieldDef(const TOrvoFieldDef& def);
    void ClearFields();
    TOrvoFieldDefs FieldDefs() const;
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    TOrvoField& Field(int index) const;
    // Case-insensitive; null when absent.
    TOrvoField* FindField(const QString& name) const;
    // Raises TOrvoDataError "Field 'X' not found".
    TOrvoField& FieldByName(const QString& name) const;
    // False while closed; else true when a field's trimmed, upper-cased name equals the
    // trimmed, upper-cased argument.
    bool FieldExists(const QString& name) const;

    // ---- open / close ----
    void Open();
    void Close();
    void SetActive(bool active) { active ? Open() : Close(); }
    bool Active() const { return state_ != TDataSetState::dsInactive; }
    TDataSetState State() const { return state_; }
    // Removes every record (the fields stay); no handlers run.
    void EmptyTable();

    // ---- filling ----
    // Appends a record at the end of the table, values in field order, converted to the
    // field types (fewer values leave the rest null). No handlers run and the cursor
    // stays, except that an empty dataset moves onto its first record. Raises
    // TOrvoDataError when closed, editing, given too many values or a value that does
    // not convert; the table is then unchanged.
    void AppendRow(const QVariantList& values);

    // ---- cursor ----
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves by distance records; answers how far it moved.
    int MoveBy(int distance);
    bool Eof() const { return eof_; }
    bool Bof() const { return bof_; }
    bool IsEmpty() const { return view_.empty(); }
    qsizetype RecordCount() const;
    qsizetype VisibleRecordCount() const { return static_cast<qsizetype>(view_.size()); }
    // 1-based position among the visible records; 0 when there is none.
    int RecNo() const { return cur_ + 1; }
    void SetRecNo(int recNo);
    // The current record's position among the visible records, -1 when there is none.
    int CurrentRow() const { return cur_; }

    TOrvoBookmark GetBookmark() const;
    bool BookmarkValid(const TOrvoBookmark& bookmark) const;
    // Moves to the bookmarked record when it still exists and is visible; false (no move,
    // no handlers) otherwise.
    bool GotoBookmark(const TOrvoBookmark& bookmark);

    // Moves to the first visible record whose fields (names separated by ";") equal the
    // values (one value, or a QVariantList with one per field). Texts compare with the
    // options; other values after conversion to the field's type; null matches null.
    bool Locate(const QString& keyFields, const QVariant& keyValues, TLocateOptions options = 0);

    // ---- editing ----
    // Edit on an empty dataset inserts.
    void Edit();
    void Insert();  // before the current record
    void Append();  // at the end
    void Post();
    void Cancel();
    void Delete();
    // Posts a modified edit, cancels an unmodified one.
    void CheckBrowseMode();
    bool Modified() const { return modified_; }

    // ---- reading by row, for views (no cursor move) ----
    QVariant ValueAt(int row, int field) const;
    QString TextAt(int row, int field) const;
    bool IsNullAt(int row, int field) const;

    // ---- data-aware controls ----
    // While disabled (nested), views hear of changes once, as a reset, when the last
    // EnableControls runs.
    void DisableControls();
    void EnableControls();
    bool ControlsDisabled() const { return controlsDisabled_ > 0; }

    // ---- filtering ----
    bool Filtered() const { return filtered_; }
    // Turning the filter on or off re-evaluates every record once and goes to the first.
    void SetFiltered(bool filtered);
    // Re-applies the conditions while filtered (after the conditions changed).
    void Refilter();
    std::vector<TFilterCondition>& FilterConditions() { return conditions_; }
    const std::vector<TFilterCondition>& FilterConditions() const { return conditions_; }
    // Records accepted by the applied filter; 0 after Open and ClearFilterConditions.
    qint32 FilteredRecordCount() const { return filteredCount_; }
    void ResetFilteredRecordCount() { filteredCount_ = 0; }
    // Evaluates the conditions for the current record (the record under evaluation while
    // a filter runs), updating each condition's Matched, and fires OnFilter. Answers
    // whether the record is accepted.
    bool FilterRecord();

    // ---- sorting ----
    std::vector<TFieldInfoExt>& SortList() { return sortList_; }
    const std::vector<TFieldInfoExt>& SortList() const { return sortList_; }
    bool Sorting() const { return sorting_; }
    // Stable sort of the table by the keys in order. Text fields compare by the pinyin
    // initials of their text, case-blind, then by the text itself, case-blind; nulls come
    // first; other types by value. The current record stays current.
    void SortOnFields(const QList<TOrvoSortKey>& keys);
    // The comparison the sort uses, for the field's values in two visible rows: negative,
    // 0 or positive. Rows out of range compare as null.
    int CompareFields(int fieldIndex, int rowA, int rowB) const;

    // ---- search ----
    // The stored name while a field of exactly that name (case-sensitive) exists, else "".
    QString SearchFieldName() const;
    void SetSearchFieldName(const QString& name) { searchFieldName_ = name; }
    // Computes ahead the pinyin initials that searching and sorting use for up to count
    // records of the field, from position first in table order (every record, whether
    // or not a filter hides it), so that an idle moment can prepare the next search.
    // Answers the position after the last one prepared, the end of the table once all
    // are; a closed dataset or a field out of range answers the end at once.
    qsizetype PrepareSearchInitials(int field, qsizetype first, qsizetype count) const;

    // ---- remote path ----
    QUuid Id() const { return id_; }
    bool UseDefaultDb() const { return useDefaultDb_; }
    void SetUseDefaultDb(bool value) { useDefaultDb_ = value; }
    const QStringList& Sql() const { return sql_; }
    void SetSql(const QStringList& lines) { sql_ = lines; }
    // The lines, each ended by CR LF.
    QString SqlText() const;
    TRemoteWindowHandle WindowHandle() const { return window_; }

    // Hands Sql to the service (ExpectsResult 0, the kind's low byte); with wait, then
    // waits and raises TOrvoDataError "等待服务端数据超时" when no answer came in time.
    // Without a SendSql hook it does nothing.
    void ExecSql(bool wait, int kind);
    // Without a SendSql hook: true at once, nothing else. Otherwise hands Sql to the
    // service (ExpectsResult 1, Kind 1) and waits: true when the result arrived and was
    // filled, false when the wait timed out or the result could not be read.
    bool OpenSql();
    // Processes events until the service signals this dataset (message 1036 or a
    // finished fill) or the timeout passes: true when signalled, false on timeout.
    bool WaitForRemoteData();
    // 15000 ms unless set.
    void SetRemoteWaitTimeout(int milliseconds) { waitTimeoutMs_ = milliseconds; }
    int RemoteWaitTimeout() const { return waitTimeoutMs_; }
    // The window procedure of the message window: 1035 fills from the service's result,
    // 1036 signals the wait. Never raises (faults go to the error log).
    void WndProc(quint32 message);
    // Fetches this dataset's result from the service and fills the dataset from it.
    void FillDataSet();
    // Fills the dataset from a result record (what FillDataSet does once it has one) and
    // marks the record consumed. A record whose header or fields cannot be read leaves
    // the dataset untouched; unreadable columns leave it open and empty. Either way the
    // faults are logged and a waiting OpenSql answers false.
    void FillFromRemoteResult(TRemoteResult& result);
    // The error messages the last fill wrote to the error log.
    const QStringList& FillErrors() const { return fillErrors_; }

    // ---- IRowSource ----
    bool SourceIsOpen() const override { return Active(); }
    TOrvoFieldDefs SourceFields() const override { return FieldDefs(); }
    qsizetype SourceRecordCount() const override { return RecordCount(); }
    void VisitSourceRows(const std::function<bool(const QVariantList&)>& visit) const override;

signals:
    // For views: the visible rows are about to change wholesale / have changed.
    void ViewAboutToReset();
    void ViewReset();
    void RowsAboutToBeInserted(int first, int last);
    void RowsInserted();
    void RowsAboutToBeRemoved(int first, int last);
    void RowsRemoved();
    void RowsChanged(int first, int last);
    void CurrentRowChanged(int row);

protected:
    void customEvent(QEvent* event) override;
    // Runs AfterOpen, then sets the filtered record counter to 0.
    virtual void DoAfterOpen();

private:
    struct FilterProgram;

    // Current slot for field access: the record under filter evaluation, else the
    // cursor's record; -1 when none.
    int CurrentSlot() const;
    bool InEditState() const { return state_ == TDataSetState::dsEdit || state_ == TDataSetState::dsInsert; }
    QVariant CurrentValue(int field) const override;
    void SetCurrentValue(int field, const QVariant& value) override;
    void RequireActive() const;
    void RequireClosed() const;

    int NewSlot();
    void ReleaseSlot(int slot);
    void ResetTable();
    void RebuildView();
    int ViewIndexOfSlot(int slot) const;
    int OrderIndexOfSlot(int slot) const;
    void CompileFilter(FilterProgram& program) const;
    bool EvaluateWith(const FilterProgram& program, int slot);
    bool EvaluateSlot(int slot);
    void RunFilter();
    void Fire(const TDataSetNotifyEvent& handler);
    void MoveTo(int row);  // to a visible row with both scroll handlers
    void SetCursor(int row);
    void BeginInsertAt(bool append);

    // View notifications, coalesced into one reset while controls are disabled.
    void NoteResetBegin();
    void NoteResetEnd();
    void NoteInsertBegin(int row);
    void NoteInsertEnd();
    void NoteRemoveBegin(int row);
    void NoteRemoveEnd();
    void NoteChanged(int row);
    void NoteCursor();

    void SignalRemoteEvent(bool fillFailed);
    void ReportFillError(const QString& message);
    void FillRows(const TRemoteResultData& data);

    std::vector<std::unique_ptr<TOrvoField>> fields_;
    std::vector<TOrvoColumn> columns_;
    std::vector<uint8_t> slotAlive_;
    std::vector<int32_t> order_;     // table order of the live slots
    std::vector<int32_t> view_;      // the visible slots, in table order
    std::vector<uint8_t> accepted_;  // per slot: passed the applied filter
    mutable std::vector<int32_t> slotToView_;
    mutable bool slotToViewDirty_ = true;
    quint64 generation_ = 1;

    TDataSetState state_ = TDataSetState::dsInactive;
    int cur_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    std::vector<QVariant> editBuffer_;
    bool modified_ = false;
    int evalSlot_ = -1;

    int controlsDisabled_ = 0;
    bool resetPending_ = false;
    int notifiedRow_ = -2;

    bool filtered_ = false;
    std::vector<TFilterCondition> conditions_;
    qint32 filteredCount_ = 0;

    std::vector<TFieldInfoExt> sortList_;
    bool sorting_ = false;

    QString searchFieldName_;
    QUuid id_;
    TRemoteWindowHandle window_;
    QStringList sql_;
    bool useDefaultDb_ = false;
    bool eventSignalled_ = false;
    bool fillFailed_ = false;
    QEventLoop* waitLoop_ = nullptr;
    int waitTimeoutMs_ = 15000;
    QStringList fillErrors_;
};

// Used inside lookup boxes and for copies.
class TOrvoMemoryDataSet : public TCustomOrvoMemoryData {
    Q_OBJECT
public:
    using TCustomOrvoMemoryData::TCustomOrvoMemoryData;
};

// The dataset placed on forms.
class TOrvoDataSet : public TOrvoMemoryDataSet {
    Q_OBJECT
public:
    using TOrvoMemoryDataSet::TOrvoMemoryDataSet;
};

// DisableControls for the lifetime of the lock.
class TOrvoControlsLock {
public:
    explicit TOrvoControlsLock(TCustomOrvoMemoryData& dataSet) : dataSet_(dataSet) { dataSet_.DisableControls(); }
    ~TOrvoControlsLock() { dataSet_.EnableControls(); }
    TOrvoControlsLock(const TOrvoControlsLock&) = delete;
    TOrvoControlsLock& operator=(const TOrvoControlsLock&) = delete;

private:
    TCustomOrvoMemoryData& dataSet_;
};
