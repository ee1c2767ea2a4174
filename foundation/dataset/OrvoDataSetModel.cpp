/*
 * Turns the dataset's change signals into the begin and end calls that Qt views expect, and
 * answers the views' queries from the dataset. The row and column counts are cached, so views keep
 * seeing the old size until the matching end call is due. Inserts and removals therefore work in
 * pairs: the first signal notes how many rows are coming or going, the second applies it. Reads
 * check both the cached counts and the live dataset, because the two can differ between those
 * signals.
 */
#include "foundation/dataset/OrvoDataSetModel.h"

#include "foundation/dataset/OrvoDataSet.h"

TOrvoDataSetModel::TOrvoDataSetModel(TCustomOrvoMemoryData* dataSet, QObject* parent)
    : QAbstractTableModel(parent), dataSet_(dataSet) {
    // Without a dataset nothing is connected and the model stays empty.
    if (!dataSet) return;
    Reload();
    connect(dataSet, &TCustomOrvoMemoryData::ViewAboutToReset, this, [this] {
        inReset_ = true;
        beginResetModel();
    });
    connect(dataSet, &TCustomOrvoMemoryData::ViewReset, this, [this] {
        // Has to sit between the begin and end calls: views ask for the new size as soon as
        // endResetModel runs.
        Reload();
        inReset_ = false;
        endResetModel();
    });
    connect(dataSet, &TCustomOrvoMemoryData::RowsAboutToBeInserted, this, [this](int first, int last) {
        // Both ends are inclusive, so first 4 and last 6 make 3 rows.
        pendingInsert_ = last - first + 1;
        beginInsertRows(QModelIndex(), first, last);
    });
    connect(dataSet, &TCustomOrvoMemoryData::RowsInserted, this, [this] {
        rows_ += pendingInsert_;
        pendingInsert_ = 0;
        endInsertRows();
    });
    connect(dataSet, &TCustomOrvoMemoryData::RowsAboutToBeRemoved, this, [this](int first, int last) {
        pendingRemove_ = last - first + 1;
        beginRemoveRows(QModelIndex(), first, last);
    });
    connect(dataSet, &TCustomOrvoMemoryData::RowsRemoved, this, [this] {
        rows_ -= pendingRemove_;
        pendingRemove_ = 0;
        endRemoveRows();
    });
    connect(dataSet, &TCustomOrvoMemoryData::RowsChanged, this, [this](int first, int last) {
        // Ranges outside the rows the views know of are dropped, as index() would yield invalid
        // indexes for them.
        if (columns_ == 0 || first < 0 || last >= rows_) return;
        emit dataChanged(index(first, 0), index(last, columns_ - 1));
    });
    connect(dataSet, &QObject::destroyed, this, [this] {
        // A dataset destroyed while its controls were disabled leaves a reset open.
        if (!inReset_) beginResetModel();
        inReset_ = false;
        // Zeroed directly, since the dataset's own part is already destroyed when this signal
        // arrives.
        rows_ = columns_ = 0;
        endResetModel();
    });
}

// A closed dataset still shows its columns, with no rows.
void TOrvoDataSetModel::Reload() {
    if (!dataSet_) {
        rows_ = columns_ = 0;
        return;
    }
    columns_ = dataSet_->FieldCount();
    rows_ = dataSet_->Active() ? static_cast<int>(dataSet_->VisibleRecordCount()) : 0;
}

// If the views know 10 rows but the dataset is already down to 8, rows 8 and 9 are refused instead
// of being read.
bool TOrvoDataSetModel::RowReadable(int row) const {
    return dataSet_ && row >= 0 && row < rows_ && row < dataSet_->VisibleRecordCount();
}

int TOrvoDataSetModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TOrvoDataSetModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : columns_; }

QVariant TOrvoDataSetModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !RowReadable(index.row()) || index.column() >= columns_ ||
        index.column() >= dataSet_->FieldCount())
        return {};
    switch (role) {
    case Qt::DisplayRole: return dataSet_->TextAt(index.row(), index.column());
    case Qt::EditRole: return dataSet_->ValueAt(index.row(), index.column());
    case Qt::TextAlignmentRole: {
        const TFieldStorage storage = FieldStorageOf(dataSet_->Field(index.column()).DataType());
        const bool number =
            storage == TFieldStorage::Integer || storage == TFieldStorage::Real || storage == TFieldStorage::Currency;
        // Wrapped as Qt::Alignment because the combined flags do not convert to a QVariant by
        // themselves.
        return QVariant::fromValue(Qt::Alignment((number ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter));
    }
    default: return {};
    }
}

QVariant TOrvoDataSetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || section < 0) return {};
    if (orientation == Qt::Vertical) return section < rows_ ? QVariant(section + 1) : QVariant();
    if (!dataSet_ || section >= columns_ || section >= dataSet_->FieldCount()) return {};
    return dataSet_->Field(section).DisplayLabel();
}

// Without the editable flag, views open no editor on a cell.
Qt::ItemFlags TOrvoDataSetModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
