#pragma once
// The table model a DB grid shows: its columns over the rows of an in-memory dataset
// (read in place through TOrvoDataSetModel, never copied) or of any other table model.
//
// Without columns of its own the model has one column per field, made again whenever
// the dataset's fields change (another dataset, or one reopened with other fields) but
// kept through sorting, filtering and edits. Columns set with SetColumns stay as they
// are; each shows the field of its name (trimmed, ignoring case), or nothing when the
// data has no such field. Over another model, a column's field name is the model's
// horizontal header text (Qt::UserRole when the model gives one, else the display text).
#include "foundation/grid/OrvoGridColumn.h"

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QStringList>

#include <memory>
#include <vector>

class TCustomOrvoMemoryData;
class TOrvoDataSetModel;

class TOrvoGridModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TOrvoGridModel(QObject* parent = nullptr);
    ~TOrvoGridModel() override;

    // Shows the dataset (null: nothing).
    void SetDataSet(TCustomOrvoMemoryData* dataSet);
    // Shows another model (not owned; null: nothing).
    void SetSourceModel(QAbstractItemModel* model);
    TCustomOrvoMemoryData* DataSet() const { return dataSet_; }
    QAbstractItemModel* SourceModel() const { return source_; }

    const QList<TOrvoGridColumn>& Columns() const { return columns_; }
    bool CustomColumns() const { return custom_; }
    // Fixed columns of the caller's own.
    void SetColumns(const QList<TOrvoGridColumn>& columns);
    // Back to one column per field.
    void ResetColumns();
    // Changes one column in place (no reset: the views repaint its title and cells).
    void SetColumn(int column, const TOrvoGridColumn& value);
    // Makes the default columns again from the fields as they are now (labels,
    // visibility); custom columns only look their fields up again.
    void RefreshColumns();
    // The source column (field index) the column shows; -1 for none.
    int SourceColumn(int column) const;
    // The column showing the field (trimmed, ignoring case); -1 when none does.
    int ColumnOfField(const QString& fieldName) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // The source's data; TextAlignmentRole gives the column's alignment.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Horizontal: the column's title and title alignment.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    // A column changed in place (title, width, visibility, alignment).
    void ColumnChanged(int column);

private:
    void Attach(QAbstractItemModel* model);
    void Detach();
    // Called inside a reset of this model.
    void Resolve();
    QList<TOrvoGridColumn> DefaultColumns() const;
    QStringList SourceFieldNames() const;
    QString FieldSignature() const;

    QPointer<TCustomOrvoMemoryData> dataSet_;
    std::unique_ptr<TOrvoDataSetModel> ownModel_;
    QPointer<QAbstractItemModel> source_;
    std::vector<QMetaObject::Connection> connections_;
    QList<TOrvoGridColumn> columns_;
    std::vector<int> sourceColumns_;
    bool custom_ = false;
    QString signature_;  // the fields the default columns were made from
    bool inReset_ = false;
};
