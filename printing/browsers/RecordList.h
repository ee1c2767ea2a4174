#pragma once
// The list of a record browser: the browser's own query and the in-memory copy of its
// rows that the grid shows. Every open copies the rows again and places the copy on the
// query's row, so that the grid, the current record and the statements agree.
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <memory>

class TFireBirdQuery;
class TOrvoMemoryDataSet;

class TRecordList {
public:
    TRecordList();
    ~TRecordList();
    TRecordList(const TRecordList&) = delete;
    TRecordList& operator=(const TRecordList&) = delete;

    TFireBirdQuery* ListQuery() const { return query_.get(); }
    TOrvoMemoryDataSet* DataSet() const { return dataSet_.get(); }

    // Opens the statement. False when it failed: the message is the part DbLastError
    // gained (LastError) and the list is empty.
    bool Open(const QString& sql, const QVariantList& params = {});
    // Reopens with the current statement and goes to the record with the id, or to the
    // last record when it is gone.
    bool ReopenOn(qint64 id);
    const QString& LastError() const { return lastError_; }

    bool IsOpen() const;
    bool HasRows() const;
    int RecordCount() const;
    QStringList FieldNames() const;

    // The current record (as the grid shows it): its ID (-1 without one) and a field's
    // text (empty without a record or field).
    qint64 CurrentId() const;
    QString CurrentText(const QString& field) const;
    // Moves to the record with the id; false (staying) when there is none.
    bool MoveToId(qint64 id);
    void First();
    // Moves to the next record; false at the last one.
    bool Next();
    // The ID of the record after the current one; -1 at the last one. Stays.
    qint64 NextId();

private:
    bool Copy(bool opened);

    std::unique_ptr<TFireBirdQuery> query_;
    std::unique_ptr<TOrvoMemoryDataSet> dataSet_;
    QString lastError_;
};
