#pragma once
// A query on a Firebird connection and transaction. Opening fetches every row into
// the query, so that a result set stays readable after its transaction commits; the
// rows are then walked like a dataset (first, next, bookmarks, fields by name).
//
// Values enter through parameters: "?" marks take AddParam values in order, ":name"
// marks take SetParam values. Without parameters the text goes to the server as it
// stands (procedure bodies may use ":variable" freely).
//
// OpenQuery, ExecQuery and CloseQuery raise EFireBirdError; after a failed statement
// the engine has undone that statement and the transaction is usable.
//
// An open query is a row source (IRowSource), so that CopyDataSetToMemory copies its
// rows into an in-memory dataset: the columns take the field types of OrvoFieldDefOf
// and text blobs arrive as text.
#include "foundation/dataset/OrvoField.h"
#include "foundation/dataset/RowSource.h"

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <vector>

class QSqlQuery;

class TFireBirdConnect;
class TFireBirdTransaction;
class TFireBirdQuery;

enum class TFireBirdFieldKind { Integer, Int64, Float, Text, FixedText, Blob, DateTime, Date, Time, Boolean, Other };

struct TFireBirdFieldDef {
    QString Name;  // as the server names the column (upper case unless quoted)
    TFireBirdFieldKind Kind = TFireBirdFieldKind::Other;
    int Size = 0;  // characters of a text column, else the driver's length
    int Precision = 0;
    int Scale = 0;    // decimals of a NUMERIC column
    int SubType = 0;  // of a blob: 1 for a text blob (UTF-8), 0 for bytes
};

// The in-memory field that holds a query column: SMALLINT ftSmallint, INTEGER ftInteger,
// BIGINT ftLargeint, NUMERIC and DECIMAL with up to 4 decimals ftBCD (exact, size = the
// decimals) and with more ftFMTBcd, FLOAT and DOUBLE PRECISION ftFloat, CHAR and VARCHAR
// ftWideString (size = characters), text blobs ftWideMemo, other blobs ftBlob, DATE
// ftDate, TIME ftTime, TIMESTAMP ftDateTime, BOOLEAN ftBoolean, anything else ftVariant.
TOrvoFieldDef OrvoFieldDefOf(const TFireBirdFieldDef& def);

// One column of the current row of a query.
class TFireBirdField {
public:
    TFireBirdField(const TFireBirdQuery* query, int column) : query_(query), column_(column) {}
    const QString& FieldName() const;
    const TFireBirdFieldDef& Def() const;
    bool IsNull() const;
    QVariant Value() const;
    // Text in the C locale; a text blob is decoded as UTF-8; null gives "".
    QString AsString() const;
    // Raise EFireBirdError when the value is not a number; null gives 0.
    int AsInteger() const;
    qint64 AsInt64() const;
    double AsFloat() const;
    bool AsBoolean() const;
    QDateTime AsDateTime() const;
    QByteArray AsBytes() const;

private:
    const TFireBirdQuery* query_;
    int column_;
};

class TFireBirdQuery : public IRowSource {
public:
    using TBookmark = int;

    TFireBirdQuery(TFireBirdConnect* database, TFireBirdTransaction* transaction);
    ~TFireBirdQuery() override;
    TFireBirdQuery(const TFireBirdQuery&) = delete;
    TFireBirdQuery& operator=(const TFireBirdQuery&) = delete;

    TFireBirdConnect* Database() const { return database_; }
    TFireBirdTransaction* Transaction() const { return transaction_; }

    // Setting a new text clears the parameters.
    void SetSql(const QString& text);
    const QString& Sql() const { return sql_; }
    void ClearSql() { SetSql(QString()); }

    void ClearParams();
    void AddParam(const QVariant& value);
    void AddParams(const QVariantList& values);
    void SetParam(const QString& name, const QVariant& value);
    void SetParams(const QVariantMap& values);
    bool HasParams() const { return !positional_.isEmpty() || !named_.isEmpty(); }
    // Keeps a statement with parameters prepared between runs of the same text, for
    // many rows written by one statement. The driver ties a prepared statement to the
    // transaction it was prepared in: turn this off (which frees the statement) before
    // that transaction ends.
    void SetKeepPrepared(bool keep);

    // Runs the text and keeps its rows; answers true. Fires AfterOpen, then AfterScroll.
    bool OpenQuery();
    // Runs the text as a statement; no commit. A select fetches its first row only.
    void ExecQuery();
    void CloseQuery();
    void Close() { CloseQuery(); }
    bool Active() const { return active_; }
    // Every result set may be edited (through statements).
    bool CanModify() const { return true; }
    int RowsAffected() const { return rowsAffected_; }

    // Rows of the open result set.
    int RecordCount() const { return rowCount_; }
    bool IsEmpty() const { return rowCount_ == 0; }
    int RecNo() const { return row_; }  // 0-based; -1 with no rows
    bool Bof() const { return bof_; }
    bool Eof() const { return eof_; }
    void First();
    void Last();
    void Next();
    void Prior();
    // Moves to a row (clamped to the rows); answers whether the row exists.
    bool MoveTo(int row);
    TBookmark Bookmark() const { return row_; }
    bool BookmarkValid(TBookmark bookmark) const { return bookmark >= 0 && bookmark < rowCount_; }
    void GotoBookmark(TBookmark bookmark);

    // Columns of the open result set.
    int FieldCount() const { return static_cast<int>(fields_.size()); }
    const TFireBirdFieldDef& FieldDef(int column) const { return fields_.at(static_cast<size_t>(column)); }
    QStringList FieldNames() const;
    // Case-insensitive; -1 when there is none.
    int FieldIndex(const QString& name) const;
    TFireBirdField Field(int column) const;
    // Raises EFireBirdError when the column does not exist.
    TFireBirdField FieldByName(const QString& name) const;
    QVariant Value(int row, int column) const;

    // ---- IRowSource: the open result set, read by row (the current row stays) ----
    bool SourceIsOpen() const override { return active_; }
    TOrvoFieldDefs SourceFields() const override;
    qsizetype SourceRecordCount() const override { return rowCount_; }
    // Values as the fields of SourceFields hold them: text blobs decoded as UTF-8.
    void VisitSourceRows(const std::function<bool(const QVariantList& row)>& visit) const override;

    // Events: fired after an open, before a close and after every move.
    std::function<void(TFireBirdQuery&)> AfterOpen;
    std::function<void(TFireBirdQuery&)> AfterClose;
    std::function<void(TFireBirdQuery&)> AfterScroll;
    // While disabled, moves fire no AfterScroll (counted, like nested calls).
    void DisableControls() { ++disabled_; }
    void EnableControls() {
        if (disabled_ > 0) --disabled_;
    }
    bool ControlsDisabled() const { return disabled_ > 0; }

private:
    void Run(bool keepRows);
    bool keepPrepared_ = false;
    std::unique_ptr<QSqlQuery> kept_;
    QString keptText_;
    void Scrolled();

    TFireBirdConnect* database_;
    TFireBirdTransaction* transaction_;
    QString sql_;
    QVariantList positional_;
    QVariantMap named_;
    bool active_ = false;
    int rowsAffected_ = -1;
    std::vector<TFireBirdFieldDef> fields_;
    std::vector<QVariant> cells_;
    int rowCount_ = 0;
    int row_ = -1;
    bool bof_ = true;
    bool eof_ = true;
    int disabled_ = 0;
};
