#pragma once
// A table model over an in-memory dataset for views: rows are the dataset's visible
// records, columns its fields. Cells are read straight from the dataset's storage (no
// copy), so a million records cost the model nothing. Read-only; editing goes through
// the dataset.
#include <QAbstractTableModel>
#include <QPointer>

class TCustomOrvoMemoryData;

class TOrvoDataSetModel : public QAbstractTableModel {
    Q_OBJECT

public:
    explicit TOrvoDataSetModel(TCustomOrvoMemoryData* dataSet, QObject* parent = nullptr);

    TCustomOrvoMemoryData* DataSet() const { return dataSet_; }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    // DisplayRole: the field's text; EditRole: its value; TextAlignmentRole: numbers to the
    // right, everything else to the left.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    // Horizontal: the field's display label; vertical: the record number.
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    void Reload();
    bool RowReadable(int row) const;

    QPointer<TCustomOrvoMemoryData> dataSet_;
    // What the views were last told; changes only together with the model's signals.
    int rows_ = 0;
    int columns_ = 0;
    int pendingInsert_ = 0;
    int pendingRemove_ = 0;
    bool inReset_ = false;
};
