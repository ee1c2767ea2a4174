/*
 * Lays a list of grid columns over the rows of a source model. A row number means the same row in
 * both, while a column number goes through sourceColumns_, which Resolve fills by matching field
 * names. SetDataSet or SetSourceModel chooses the source and Attach listens to it: row inserts,
 * row removals and data changes are passed on as such, other structural changes become a reset
 * followed by a new Resolve. Cell values are fetched from the source at each data call, so nothing
 * here has to be kept in step with them.
 */
#include "foundation/grid/OrvoGridModel.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/dataset/OrvoDataSetModel.h"

#include <algorithm>

// Decides by storage kind rather than by type, so every type stored as an integer, real or
// currency goes right without being named here.
TAlignment DefaultFieldAlignment(TFieldType type) {
    switch (FieldStorageOf(type)) {
    case TFieldStorage::Integer:
    case TFieldStorage::Real:
    case TFieldStorage::Currency: return taRightJustify;
    default: return taLeftJustify;
    }
}

namespace {

// Characters a field shows by default; wide (CJK) characters of a label count twice.
int DisplayChars(const TOrvoFieldDef& def) {
    switch (def.DataType) {
    case ftSmallint:
    case ftShortint:
    case ftByte:
    case ftWord: return 6;
    case ftLargeint: return 15;
    case ftBoolean: return 5;
    case ftDate: return 10;
    case ftTime: return 8;
    case ftDateTime:
    case ftTimeStamp: return 19;
    default: break;
    }
    // A text field takes its size within 4 to 40: size 1 gives 4, size 200 gives 40. Memo types
    // skip this and get 10, like the types not named above.
    if (IsTextFieldType(def.DataType) && def.DataType != ftMemo && def.DataType != ftWideMemo &&
        def.DataType != ftFmtMemo)
        return std::clamp(def.Size, 4, 40);
    return 10;
}

// Counts UTF-16 units, so "ID" gives 2 and three Chinese characters give 6. A character stored as
// a surrogate pair counts 4, as both halves lie above the limit.
int LabelChars(const QString& label) {
    int n = 0;
    for (QChar c : label) n += c.unicode() >= 0x2E80 ? 2 : 1;
    return n;
}

// Pixels allowed per character in default widths; a fixed estimate, not measured from the grid's
// font.
constexpr int kCharWidth = 7;

}  // namespace

TOrvoGridModel::TOrvoGridModel(QObject* parent) : QAbstractTableModel(parent) {}

// Must disconnect here: ownModel_ is destroyed after this body, when columns_ is already gone, and
// its destroyed signal would otherwise still run the handler set in Attach.
TOrvoGridModel::~TOrvoGridModel() { Detach(); }

void TOrvoGridModel::Detach() {
    for (const QMetaObject::Connection& c : connections_) disconnect(c);
    connections_.clear();
}

void TOrvoGridModel::SetDataSet(TCustomOrvoMemoryData* dataSet) {
    beginResetModel();
    // Disconnecting before ownModel_ is replaced keeps the old model's destroyed signal from
    // starting a second reset inside this one.
    Detach();
    dataSet_ = dataSet;
    ownModel_ = dataSet ? std::make_unique<TOrvoDataSetModel>(dataSet) : nullptr;
    source_ = ownModel_.get();
    if (source_) Attach(source_);
    Resolve();
    endResetModel();
}

void TOrvoGridModel::SetSourceModel(QAbstractItemModel* model) {
    beginResetModel();
    Detach();
    // Cleared before Resolve, which would otherwise have a dataset to consider; with it null the
    // names come from the model's headers.
    dataSet_ = nullptr;
    source_ = model;
    if (model) Attach(model);
    Resolve();
    endResetModel();
    // The former dataset model is freed only after the reset has ended, when source_ no longer
    // points to it and the views have let go of its rows.
    ownModel_.reset();
}

void TOrvoGridModel::Attach(QAbstractItemModel* m) {
    // Rows pass through one to one; anything that moves columns or rows about becomes
    // a reset, after which the columns are looked up again.
    auto begin = [this] {
        // Several announcements in a row open just one reset, since beginResetModel must be
        // matched by one endResetModel.
        if (inReset_) return;
        inReset_ = true;
        beginResetModel();
    };
    auto end = [this] {
        Resolve();
        // A change reported without its announcement still reaches the views as a complete begin
        // and end pair.
        if (!inReset_) beginResetModel();
        inReset_ = false;
        endResetModel();
    };
    connections_.push_back(connect(m, &QAbstractItemModel::modelAboutToBeReset, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::modelReset, this, end));
    connections_.push_back(connect(m, &QAbstractItemModel::layoutAboutToBeChanged, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::layoutChanged, this, end));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsAboutToBeInserted, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsInserted, this, end));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsAboutToBeRemoved, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsRemoved, this, end));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsAboutToBeMoved, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::columnsMoved, this, end));
    connections_.push_back(connect(m, &QAbstractItemModel::rowsAboutToBeMoved, this, begin));
    connections_.push_back(connect(m, &QAbstractItemModel::rowsMoved, this, end));
    // Only top-level rows are passed on, because this model is flat. The begin and end handlers
    // test the same parent, so their calls stay paired.
    connections_.push_back(connect(m, &QAbstractItemModel::rowsAboutToBeInserted, this,
                                   [this](const QModelIndex& parent, int first, int last) {
                                       if (!parent.isValid()) beginInsertRows(QModelIndex(), first, last);
                                   }));
    connections_.push_back(connect(m, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (!parent.isValid()) endInsertRows();
    }));
    connections_.push_back(connect(m, &QAbstractItemModel::rowsAboutToBeRemoved, this,
                                   [this](const QModelIndex& parent, int first, int last) {
                                       if (!parent.isValid()) beginRemoveRows(QModelIndex(), first, last);
                                   }));
    connections_.push_back(connect(m, &QAbstractItemModel::rowsRemoved, this, [this](const QModelIndex& parent) {
        if (!parent.isValid()) endRemoveRows();
    }));
    connections_.push_back(connect(
        m, &QAbstractItemModel::dataChanged, this, [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
            if (columns_.isEmpty() || !topLeft.isValid() || !bottomRight.isValid()) return;
            // Widened to whole rows, since a source column may be shown at another position,
            // several times or not at all. With 3 grid columns, a change in source column 5 of
            // rows 10 to 12 is sent as columns 0 to 2 of those rows.
            emit dataChanged(index(topLeft.row(), 0), index(bottomRight.row(), static_cast<int>(columns_.size()) - 1));
        }));
    connections_.push_back(connect(m, &QObject::destroyed, this, [this] {
        // The other model is gone (an own model goes only with the dataset's model
        // reset before it, or with this model).
        beginResetModel();
        Detach();
        source_ = nullptr;
        // Without a source the default columns disappear; custom ones stay but resolve to -1 and
        // show empty cells.
        Resolve();
        inReset_ = false;
        endResetModel();
    }));
}

// The position in the list is the source column number that Resolve stores, so a column with an
// empty name must still keep its place.
QStringList TOrvoGridModel::SourceFieldNames() const {
    QStringList names;
    if (dataSet_ && source_ == ownModel_.get()) {
        for (int f = 0; f < dataSet_->FieldCount(); ++f) names << dataSet_->Field(f).FieldName();
    } else if (source_) {
        for (int c = 0; c < source_->columnCount(); ++c) {
            const QVariant key = source_->headerData(c, Qt::Horizontal, Qt::UserRole);
            names << (key.isValid() ? key.toString()
                                    : source_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString());
        }
    }
    return names;
}

// Identifies the field set by names, order and, for a dataset, types. The separators keep fields
// apart: without them "A1" of type 2 and "A" of type 12 would both read "A12". Labels, sizes and
// visibility are left out, so changing those does not rebuild the columns until RefreshColumns is
// called.
QString TOrvoGridModel::FieldSignature() const {
    QString s;
    if (dataSet_ && source_ == ownModel_.get()) {
        for (int f = 0; f < dataSet_->FieldCount(); ++f)
            s += dataSet_->Field(f).FieldName() + QChar(1) + QString::number(dataSet_->Field(f).DataType()) + QChar(2);
    } else {
        s = SourceFieldNames().join(QChar(2));
    }
    return s;
}

QList<TOrvoGridColumn> TOrvoGridModel::DefaultColumns() const {
    QList<TOrvoGridColumn> columns;
    if (dataSet_ && source_ == ownModel_.get()) {
        // Hidden fields get a column too, only not visible, so default column numbers equal field
        // numbers.
        for (int f = 0; f < dataSet_->FieldCount(); ++f) {
            const TOrvoField& field = dataSet_->Field(f);
            TOrvoGridColumn c;
            c.FieldName = field.FieldName();
            c.Title = field.DisplayLabel();
            c.Visible = field.Visible();
            c.Alignment = DefaultFieldAlignment(field.DataType());
            // The wider of content and title counts: a text field of size 20 titled "Name" gets 20
            // * 7 + 4 = 144 pixels.
            c.Width = std::max(DisplayChars(field.Def()), LabelChars(c.Title)) * kCharWidth + 4;
            columns << c;
        }
    } else if (source_) {
        const QStringList names = SourceFieldNames();
        for (int c = 0; c < names.size(); ++c) {
            TOrvoGridColumn col;
            col.FieldName = names[c];
            col.Title = source_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
            col.Width = std::max(10, LabelChars(col.Title)) * kCharWidth + 4;
            columns << col;
        }
    }
    return columns;
}

void TOrvoGridModel::Resolve() {
    if (!custom_) {
        const QString signature = FieldSignature();
        // An unchanged signature keeps the present columns, and with them any width or title set
        // through SetColumn.
        if (signature != signature_ || columns_.isEmpty()) {
            columns_ = DefaultColumns();
            signature_ = signature;
        }
    }
    // Done for custom columns as well, because their fields may have moved to other positions in
    // the source.
    const QStringList names = SourceFieldNames();
    sourceColumns_.assign(static_cast<size_t>(columns_.size()), -1);
    for (qsizetype c = 0; c < columns_.size(); ++c) {
        const QString wanted = columns_[c].FieldName.trimmed();
        // The first match wins when the source repeats a name; " id " finds "ID". Two grid columns
        // may show the same field.
        for (qsizetype f = 0; f < names.size(); ++f)
            if (names[f].trimmed().compare(wanted, Qt::CaseInsensitive) == 0) {
                sourceColumns_[static_cast<size_t>(c)] = static_cast<int>(f);
                break;
            }
    }
}

void TOrvoGridModel::SetColumns(const QList<TOrvoGridColumn>& columns) {
    beginResetModel();
    // Set before Resolve, which would otherwise be free to replace the list with default columns.
    // An empty list is kept too and leaves the grid without columns.
    custom_ = true;
    columns_ = columns;
    Resolve();
    endResetModel();
}

void TOrvoGridModel::ResetColumns() {
    beginResetModel();
    custom_ = false;
    columns_.clear();
    // An empty list and signature make Resolve build the default columns afresh.
    signature_.clear();
    Resolve();
    endResetModel();
}

void TOrvoGridModel::RefreshColumns() {
    beginResetModel();
    // Forgetting the signature forces a rebuild, which also discards widths and titles changed in
    // place on default columns.
    if (!custom_) signature_.clear();
    Resolve();
    endResetModel();
}

void TOrvoGridModel::SetColumn(int column, const TOrvoGridColumn& value) {
    if (column < 0 || column >= columns_.size()) return;
    // An exact comparison: changing "id" to "ID" counts as another field and makes the whole
    // layout custom, although the lookup would find the same one.
    const bool fieldChanged = columns_[column].FieldName != value.FieldName;
    if (fieldChanged) {
        // Another field: the column is part of the caller's own layout from now on.
        beginResetModel();
        custom_ = true;
        columns_[column] = value;
        Resolve();
        endResetModel();
        return;
    }
    // The field name is the same, so the entry in sourceColumns_ stays valid and no Resolve is
    // needed.
    columns_[column] = value;
    emit headerDataChanged(Qt::Horizontal, column, column);
    emit ColumnChanged(column);
    const int rows = rowCount();
    // Without rows there is no valid bottom index to report, hence the test.
    if (rows > 0) emit dataChanged(index(0, column), index(rows - 1, column), {Qt::TextAlignmentRole});
}

int TOrvoGridModel::SourceColumn(int column) const {
    // Tested against sourceColumns_, the vector read here, as its length differs from columns_
    // until Resolve has run.
    if (column < 0 || static_cast<size_t>(column) >= sourceColumns_.size()) return -1;
    return sourceColumns_[static_cast<size_t>(column)];
}

int TOrvoGridModel::ColumnOfField(const QString& fieldName) const {
    const QString wanted = fieldName.trimmed();
    for (qsizetype c = 0; c < columns_.size(); ++c)
        if (columns_[c].FieldName.trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return static_cast<int>(c);
    return -1;
}

int TOrvoGridModel::rowCount(const QModelIndex& parent) const {
    if (parent.isValid() || !source_) return 0;
    return source_->rowCount();
}

int TOrvoGridModel::columnCount(const QModelIndex& parent) const {
    // Does not depend on a source, so custom columns keep their titles while no data is shown.
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TOrvoGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || !source_) return {};
    const int column = index.column();
    if (column >= columns_.size()) return {};
    // Answered before the field lookup, so a column without a field still has an alignment. Every
    // other role goes to the source unchanged.
    if (role == Qt::TextAlignmentRole) {
        const TAlignment a = columns_[column].Alignment;
        const Qt::Alignment h = a == taRightJustify ? Qt::AlignRight : a == taCenter ? Qt::AlignHCenter : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    const int sourceColumn = SourceColumn(column);
    if (sourceColumn < 0) return {};
    return source_->data(source_->index(index.row(), sourceColumn), role);
}

QVariant TOrvoGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || section < 0 || section >= columns_.size()) return {};
    const TOrvoGridColumn& c = columns_[section];
    switch (role) {
    case Qt::DisplayRole: return c.Title;
    // The same role SourceFieldNames asks for first, so field names can be read back from this
    // model's header as well.
    case Qt::UserRole: return c.FieldName;
    case Qt::TextAlignmentRole: {
        const Qt::Alignment h = c.TitleAlignment == taRightJustify ? Qt::AlignRight
                                : c.TitleAlignment == taCenter     ? Qt::AlignHCenter
                                                                   : Qt::AlignLeft;
        return QVariant::fromValue(h | Qt::AlignVCenter);
    }
    default: return {};
    }
}

Qt::ItemFlags TOrvoGridModel::flags(const QModelIndex& index) const {
    if (!index.isValid()) return Qt::NoItemFlags;
    // The source's own flags are not consulted, and without the editable flag a view opens no
    // editor on these cells.
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
}
