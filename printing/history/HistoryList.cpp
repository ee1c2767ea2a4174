/*
 * Holds the loaded history rows and their check marks as a flat table model. rows_ and checked_
 * are parallel vectors, and checkedCount_ equals the number of set marks; each method that changes
 * one keeps the others in step. Replacing or thinning the rows goes through a model reset, while
 * changing marks only emits dataChanged for the check column.
 */
#include "printing/history/HistoryList.h"

#include "foundation/db/FireBirdQuery.h"

THistoryList::THistoryList(QObject* parent) : QAbstractTableModel(parent) {}

// Copies the values out of the query, so the caller may close it afterwards. A query that is not
// active leaves the list empty.
void THistoryList::Load(const TFireBirdQuery& query) {
    beginResetModel();
    rows_.clear();
    checked_.clear();
    checkedCount_ = 0;
    if (query.Active()) {
        const int id = query.FieldIndex(QStringLiteral("ID"));
        const int inner = query.FieldIndex(QStringLiteral("INNERID"));
        const int title = query.FieldIndex(QStringLiteral("TITLE"));
        const int gzip = query.FieldIndex(QStringLiteral("ISGZIP"));
        const int opId = query.FieldIndex(QStringLiteral("OPID"));
        const int opName = query.FieldIndex(QStringLiteral("OPNAME"));
        const int date = query.FieldIndex(QStringLiteral("CREATEDATE"));
        const int n = query.RecordCount();
        rows_.resize(static_cast<size_t>(n));
        // A column the query lacks gives an invalid QVariant, which converts to 0, an empty string
        // or a null date instead of failing.
        auto cell = [&](int r, int c) { return c < 0 ? QVariant() : query.Value(r, c); };
        for (int r = 0; r < n; ++r) {
            THistoryRow& row = rows_[static_cast<size_t>(r)];
            row.Id = cell(r, id).toLongLong();
            // The trimmed form is the key that KeepOnly compares, so sets passed to it must hold
            // trimmed ids too.
            row.InnerId = cell(r, inner).toString().trimmed();
            row.Title = cell(r, title).toString();
            row.IsGZip = cell(r, gzip).toInt();
            row.OpId = cell(r, opId).toInt();
            row.OpName = cell(r, opName).toString();
            row.CreateDate = cell(r, date).toDateTime();
        }
        checked_.assign(rows_.size(), 0);
    }
    endResetModel();
}

void THistoryList::Clear() {
    beginResetModel();
    rows_.clear();
    checked_.clear();
    checkedCount_ = 0;
    endResetModel();
}

// A row outside the list counts as unchecked.
bool THistoryList::Checked(int row) const {
    return row >= 0 && row < Count() && checked_[static_cast<size_t>(row)] != 0;
}

void THistoryList::SetChecked(int row, bool on) {
    // Leaving when the state is unchanged keeps checkedCount_ right: checking a checked row again
    // must not count it twice.
    if (row < 0 || row >= Count() || Checked(row) == on) return;
    checked_[static_cast<size_t>(row)] = on ? 1 : 0;
    checkedCount_ += on ? 1 : -1;
    const QModelIndex cell = index(row, ColPrint);
    emit dataChanged(cell, cell, {Qt::CheckStateRole});
}

void THistoryList::CheckAll() {
    // With no rows, Count() - 1 would be -1 and dataChanged would carry invalid indexes.
    if (rows_.empty()) return;
    checked_.assign(rows_.size(), 1);
    checkedCount_ = Count();
    emit dataChanged(index(0, ColPrint), index(Count() - 1, ColPrint), {Qt::CheckStateRole});
}

void THistoryList::UncheckAll() {
    if (rows_.empty()) return;
    checked_.assign(rows_.size(), 0);
    checkedCount_ = 0;
    emit dataChanged(index(0, ColPrint), index(Count() - 1, ColPrint), {Qt::CheckStateRole});
}

std::vector<int> THistoryList::CheckedRows() const {
    std::vector<int> out;
    out.reserve(static_cast<size_t>(checkedCount_));
    for (int r = 0; r < Count(); ++r)
        if (checked_[static_cast<size_t>(r)]) out.push_back(r);
    return out;
}

// Rebuilds both vectors in one pass, keeping the list order and recounting the marks. Rows that
// share an InnerId stay or go together, and an empty set empties the list.
void THistoryList::KeepOnly(const QSet<QString>& keep) {
    beginResetModel();
    std::vector<THistoryRow> rows;
    std::vector<char> checked;
    checkedCount_ = 0;
    for (size_t r = 0; r < rows_.size(); ++r) {
        if (!keep.contains(rows_[r].InnerId)) continue;
        // The id is tested before this move, since the old row's strings are not to be relied on
        // after it.
        rows.push_back(std::move(rows_[r]));
        checked.push_back(checked_[r]);
        checkedCount_ += checked_[r] ? 1 : 0;
    }
    rows_ = std::move(rows);
    checked_ = std::move(checked);
    endResetModel();
}

// A valid parent means a cell, and cells of a table have no children; the view expects 0 there.
int THistoryList::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Count(); }

int THistoryList::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : ColumnCount; }

QVariant THistoryList::data(const QModelIndex& index, int role) const {
    // Row() uses at(), which throws past the end, so a stale index is turned away here first.
    if (!index.isValid() || index.row() >= Count()) return {};
    const THistoryRow& row = Row(index.row());
    if (index.column() == ColPrint) {
        // The check column answers this role alone, so it shows a box and no text.
        if (role == Qt::CheckStateRole) return Checked(index.row()) ? Qt::Checked : Qt::Unchecked;
        return {};
    }
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case ColId: return row.Id;
    case ColTitle: return row.Title;
    case ColCreateDate: return row.CreateDate.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    // Operator 7 named admin shows as "7 / admin".
    case ColOperator: return QStringLiteral("%1 / %2").arg(row.OpId).arg(row.OpName);
    case ColGZip: return row.IsGZip;
    case ColInnerId: return row.InnerId;
    default: return {};
    }
}

bool THistoryList::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || index.column() != ColPrint || role != Qt::CheckStateRole) return false;
    // Only the full Checked state sets the mark; PartiallyChecked clears it. SetChecked sends the
    // change signal, so none is emitted here.
    SetChecked(index.row(), value.toInt() == Qt::Checked);
    return true;
}

QVariant THistoryList::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    static const char* const titles[ColumnCount] = {"打印", "编号", "标题", "打印时间", "操作员", "压缩", "内部编号"};
    return section >= 0 && section < ColumnCount ? QString::fromUtf8(titles[section]) : QVariant();
}

Qt::ItemFlags THistoryList::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    // Without this flag the view would draw the box but not let the user toggle it.
    if (index.column() == ColPrint) f |= Qt::ItemIsUserCheckable;
    return f;
}
