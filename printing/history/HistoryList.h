#pragma once
// The rows of the print-history browser's list: the columns of PP_PrintHistory without
// the page itself (that is read per row when it is shown), kept compactly so that a
// list of a hundred thousand rows costs a few megabytes, with a check mark per row for
// the reprint. A table model for the browser's grid; it holds no widgets.
#include <QAbstractTableModel>
#include <QDateTime>
#include <QSet>
#include <QString>

#include <vector>

class TFireBirdQuery;

struct THistoryRow {
    qint64 Id = 0;
    QString InnerId;  // trimmed
    QString Title;
    int IsGZip = 0;
    int OpId = 0;
    QString OpName;
    QDateTime CreateDate;
};

class THistoryList : public QAbstractTableModel {
    Q_OBJECT
public:
    // Columns of the grid.
    enum Column { ColPrint, ColId, ColTitle, ColCreateDate, ColOperator, ColGZip, ColInnerId, ColumnCount };

    explicit THistoryList(QObject* parent = nullptr);

    // Takes the rows of an open query with the columns ID, INNERID, TITLE, ISGZIP, OPID,
    // OPNAME and CREATEDATE (any order); every check mark is cleared.
    void Load(const TFireBirdQuery& query);
    void Clear();

    int Count() const { return static_cast<int>(rows_.size()); }
    const THistoryRow& Row(int row) const { return rows_.at(static_cast<size_t>(row)); }

    // Check marks for the reprint.
    bool Checked(int row) const;
    void SetChecked(int row, bool on);
    void CheckAll();
    void UncheckAll();
    // The checked rows in list order.
    std::vector<int> CheckedRows() const;
    int CheckedCount() const { return checkedCount_; }

    // Keeps only the rows whose InnerId is in keep (their check marks with them).
    void KeepOnly(const QSet<QString>& keep);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    std::vector<THistoryRow> rows_;
    std::vector<char> checked_;
    int checkedCount_ = 0;
};
