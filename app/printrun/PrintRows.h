#pragma once
// The rows a printed page leaves in the database: the background picture in the
// picture cache (keyed by its digest, so pages stored without their picture can be
// drawn again), the print record in PP_EXT_BARCODE with the value of every element
// that has a store number, and the history row holding the whole page. The three are
// written in one transaction: a page either has all its rows or none.
// Widget-free; values are bound as parameters.
#include "printing/block/PrintPage.h"

#include <QString>
#include <QStringList>
#include <QVariantList>

#include <cstddef>
#include <stdexcept>

class TFireBirdRowSink;

// The print record of a page: "Value_n" columns with their bound values.
struct TPrintRecord {
    // An element with a store number was seen (an unchecked check box counts).
    bool HasRecord = false;
    QStringList Columns;
    QVariantList Values;
};

// The record of the active element list, walked in list order up to the first entry
// that is no control. The first element of each store number wins; numbers without a
// Value_n column of their own are left out.
TPrintRecord CollectPrintRecord();

// The picture cache of page backgrounds. Lookups answer "not found" on any error.
class TPrintCache {
public:
    bool Exists(const QString& key) const;
    // The picture text stored under key (empty when none); the last key found is kept
    // so a run of pages of one template reads the row once.
    QString Read(const QString& key);
    void Forget();

    QString LastCacheKey;
    QString LastCacheData;
};

// What the rows of one page are.
struct TPrintRowsRequest {
    // The background row; written only with a key not yet cached and a picture.
    QString CacheKey;
    QString CacheData;
    bool WriteCache = false;
    // The record row, when the page has one.
    const TPrintRecord* Record = nullptr;
    int PrintId = 0;
    // The history row, when a page is given.
    const TPrintPage* Page = nullptr;
    QString Title;
    qint64 LinkId = -1;
    // The page's history text when it was encoded already (else it is encoded here).
    const QByteArray* EncodedPage = nullptr;
};

struct TPrintRowsResult {
    bool Ok = true;
    // The message for the operator: what failed, with the database's reason.
    QString Message;
};

// What a page's rows need beyond the request: new row ids and the operator, taken on
// the caller's thread so that the rows can be written on another.
struct TPrintRowsIds {
    QString HistoryInnerId;
    QString CacheInnerId;
    int AppId = 0;
    int UserId = 0;
    QString UserName;
};
// forCache: the page brings its background into the picture cache.
TPrintRowsIds NewPrintRowsIds(bool forCache = true);

// A row that could not be written: what, then the database's reason (its what() is
// the message for the operator).
class TPrintRowsFailure : public std::runtime_error {
public:
    TPrintRowsFailure(const QString& what, const QString& reason);
    QString Message() const { return QString::fromUtf8(what()); }
    QString Reason;
};

// Writes the rows of one page through sink; raises TPrintRowsFailure.
void WritePrintRows(TFireBirdRowSink& sink, const TPrintRowsRequest& request, const TPrintRowsIds& ids);

// Writes the rows of the request in one transaction; the first failure rolls back all
// of them. A missing database is a failure too.
TPrintRowsResult StorePrintRows(const TPrintRowsRequest& request);
// The rows of several pages in one transaction, all or none.
TPrintRowsResult StorePrintRows(const TPrintRowsRequest* requests, std::size_t count);

// The statement of the print record for the columns (exposed for the tests).
QString PrintRecordSql(const QStringList& columns);
