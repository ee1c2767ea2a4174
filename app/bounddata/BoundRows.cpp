/*
 * Checks, unchecks, finds and lists the bound rows through the dataset's check column. The
 * functions that change or search rows work on the dataset's cursor, while the two queries read by
 * position and leave it alone. Cursor numbers count from 1 and positions from 0, so a found
 * position is raised by one before it is selected. Closed data or a missing column makes the calls
 * do nothing or answer false, -1 or an empty list.
 */
#include "app/bounddata/BoundRows.h"

#include "app/bounddata/BoundDataSource.h"
#include "foundation/dataset/OrvoDataSet.h"

#include <QList>

namespace {

// FindField gives a pointer and no index, so the index is found by comparing addresses with the
// dataset's own fields.
int FieldIndex(const TCustomOrvoMemoryData& data, const QString& name) {
    const TOrvoField* f = data.FindField(name);
    if (!f) return -1;
    for (int i = 0; i < data.FieldCount(); ++i)
        if (&data.Field(i) == f) return i;
    return -1;
}

int CheckIndex(const TCustomOrvoMemoryData& data) {
    return data.Active() ? FieldIndex(data, QString::fromLatin1(kBoundCheckField)) : -1;
}

// Moves through the rows without the scroll handler (it fills the elements) and puts
// the handler and the current row back afterwards.
class TQuietWalk {
public:
    // The current row is noted before the lock is taken and before the caller moves the cursor.
    // Swapping with the empty handler_ leaves the dataset without a scroll handler during the
    // walk.
    explicit TQuietWalk(TCustomOrvoMemoryData& data) : data_(data), row_(data.RecNo()), lock_(data) {
        handler_.swap(data_.AfterScroll);
    }
    // The handler comes back first: the row selected again fills the elements.
    ~TQuietWalk() {
        handler_.swap(data_.AfterScroll);
        // A number of 0 or less means there was no current row to return to. The controls lock is
        // still held here, as members are destroyed after this body.
        if (row_ > 0) data_.SetRecNo(row_);
    }

private:
    TCustomOrvoMemoryData& data_;
    int row_;
    TOrvoControlsLock lock_;
    TDataSetNotifyEvent handler_;
};

void SetAllRows(TCustomOrvoMemoryData& data, int value) {
    const int check = CheckIndex(data);
    if (check < 0 || data.IsEmpty()) return;
    data.CheckBrowseMode();
    TQuietWalk walk(data);
    for (data.First(); !data.Eof(); data.Next()) {
        // Rows that already hold the value are not edited. Null is tested separately, so a null
        // check value is also written as 0 when all rows are cleared.
        if (data.Field(check).AsInteger() == value && !data.Field(check).IsNull()) continue;
        data.Edit();
        data.Field(check).SetValue(value);
        data.Post();
    }
}

}  // namespace

void SelectAllRows(TCustomOrvoMemoryData& data) { SetAllRows(data, 1); }
void ClearAllRows(TCustomOrvoMemoryData& data) { SetAllRows(data, 0); }

void ToggleRowChecked(TCustomOrvoMemoryData& data) {
    const int check = CheckIndex(data);
    if (check < 0 || data.IsEmpty()) return;
    // Anything but 1 counts as unchecked: 1 becomes 0, while 0, 2 or null becomes 1.
    const bool on = data.Field(check).AsInteger() == 1;
    data.Edit();
    data.Field(check).SetValue(on ? 0 : 1);
    data.Post();
}

bool IsRowChecked(const TCustomOrvoMemoryData& data, int row) {
    const int check = CheckIndex(data);
    return check >= 0 && data.ValueAt(row, check).toInt() == 1;
}

bool FindBoundRow(TCustomOrvoMemoryData& data, const QString& column, const QString& text) {
    const int field = data.Active() ? FieldIndex(data, column) : -1;
    if (field < 0) return false;
    const QString wanted = text.trimmed().toUpper();
    const int count = static_cast<int>(data.VisibleRecordCount());
    for (int row = 0; row < count; ++row) {
        const QString value = data.TextAt(row, field).trimmed().toUpper();
        // A text contains the empty text by definition, so without the isEmpty test an empty
        // search would stop at the first row whatever it holds. A search for "ab" matches the
        // value " xAB1 ".
        if (value == wanted || (!wanted.isEmpty() && value.contains(wanted))) {
            data.SetRecNo(row + 1);  // the row found becomes current, with its scroll handler
            return true;
        }
    }
    return false;
}

QList<int> CheckedRows(const TCustomOrvoMemoryData& data) {
    QList<int> rows;
    const int check = CheckIndex(data);
    if (check < 0) return rows;
    const int count = static_cast<int>(data.VisibleRecordCount());
    for (int row = 0; row < count; ++row)
        if (data.ValueAt(row, check).toInt() == 1) rows << row;
    return rows;
}
