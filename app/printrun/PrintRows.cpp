/*
 * Gathers what one printed page leaves in the database and writes it as up to three rows:
 * background picture, print record, then history. Everything read from the live elements and the
 * program's state is collected first, by CollectPrintRecord and NewPrintRowsIds, so that the
 * writing works on plain data. WritePrintRows only sends statements through a sink and never ends
 * a transaction; its caller does. StorePrintRows is such a caller: it runs the statements on a
 * query of its own, commits once, and turns a TPrintRowsFailure into a result with a message.
 */
#include "app/printrun/PrintRows.h"

#include "elements/base/ElementRegistry.h"
#include "elements/base/ElementRoutines.h"
#include "elements/values/ControlId.h"
#include "elements/values/DataStoreValue.h"
#include "elements/values/DelphiValues.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdQuery.h"
#include "foundation/db/FireBirdRowWriter.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/SqlText.h"
#include "printing/block/StoredPageCodec.h"

#include <QSet>

#include <exception>

namespace {

// The highest store number with a column of its own (VALUE_0 .. VALUE_60).
constexpr int kLastValueColumn = 60;
// The width of the history title column.
constexpr int kTitleColumnWidth = 255;

// The value of one stored element as the record keeps it.
QVariant RecordValue(const TDataStoreValue& value) {
    // Every kind becomes text: a true boolean is stored as "1" and a float of 12.5 as "12.50".
    switch (value.Kind) {
    case dsvBoolean: return QString::number(value.AsBoolean ? 1 : 0);
    case dsvInteger: return QString::number(value.AsInteger);
    case dsvCurrency: return QString::asprintf("%.2f", value.AsCurrency.ToDouble());
    case dsvFloat: return QString::asprintf("%.2f", value.AsFloat);
    case dsvDate: return SqlSafeValue(FormatEnglishDate(true, QDateTimeOfDateTime(value.AsDate)));
    case dsvString: {
        QString text = value.AsString;
        // A limit of zero or less switches the cut off. The cut comes before SqlSafeValue, so the
        // limit counts the raw text.
        if (MaxValueLength > 0 && text.size() >= MaxValueLength) text = text.left(MaxValueLength);
        return SqlSafeValue(text);
    }
    // The invalid variant tells CollectPrintRecord to leave this column out of the record.
    default: return {};
    }
}

// At most width UTF-16 units, never half a surrogate pair.
QString CutOnCharacter(const QString& text, int width) {
    if (text.size() <= width) return text;
    // With a width of 255, a high surrogate at index 254 would lose its partner, so the cut moves
    // to 254 and the whole pair is dropped.
    int end = width;
    if (end > 0 && text.at(end - 1).isHighSurrogate()) --end;
    return text.left(end);
}

}  // namespace

TPrintRecord CollectPrintRecord() {
    TPrintRecord record;
    QSet<int> used;
    TElementList& list = ActiveElementList();
    for (int i = 0; i < list.Count(); ++i) {
        QWidget* control = list.Item(i);
        if (!control) break;
        auto* element = dynamic_cast<IKIVOElment*>(control);
        if (!element) continue;
        IKIVODBStore* store = queryFace<IKIVODBStore>(element->GetDesign());
        if (!store) continue;
        const int n = store->GetDbStoreFlag();
        if (n < 0) continue;
        TDataStoreValue value;
        store->GetStoreValue(value);
        // The store's own kind replaces whatever GetStoreValue left there, since RecordValue picks
        // the text format by it.
        value.Kind = store->GetStoreKind();
        record.HasRecord = true;
        // HasRecord is set by now, so an element without a value still gives the page a record
        // row. It does not claim its number, though: a later element with the same number can
        // still fill the column.
        if (!store->HasStoreValue(0) || used.contains(n)) continue;
        used.insert(n);
        // A number such as 61 has no column. It still counted for HasRecord, so the row may be
        // written without a single Value_n column.
        if (n > kLastValueColumn) continue;
        const QVariant v = RecordValue(value);
        if (!v.isValid()) continue;
        record.Columns << QStringLiteral("Value_%1").arg(n);
        record.Values << v;
    }
    return record;
}

// An error answers false, which makes the caller treat the picture as not cached and write it with
// the page.
bool TPrintCache::Exists(const QString& key) const {
    if (!TemplateReadQuery) return false;
    try {
        if (!OpenSqlText(TemplateReadQuery.get(), QStringLiteral("select Md5 from PP_PrintDataChache where md5 = ?"),
                         {key}))
            return false;
        return !TemplateReadQuery->IsEmpty();
    } catch (const std::exception&) {
        return false;
    }
}

QString TPrintCache::Read(const QString& key) {
    // After Forget the kept key is empty, so an empty key must go on to the query instead of
    // matching it.
    if (key == LastCacheKey && !LastCacheKey.isEmpty()) return LastCacheData;
    if (!TemplateReadQuery) return {};
    try {
        if (!OpenSqlText(TemplateReadQuery.get(),
                         QStringLiteral("select ChacheData from PP_PrintDataChache where md5 = ?"), {key}))
            return {};
        // A key without a row also drops the kept picture, while a statement that fails leaves the
        // kept pair as it was.
        if (TemplateReadQuery->IsEmpty()) {
            Forget();
            return {};
        }
        LastCacheKey = key;
        LastCacheData = TemplateReadQuery->Field(0).AsString();
        return LastCacheData;
    } catch (const std::exception&) {
        return {};
    }
}

void TPrintCache::Forget() {
    LastCacheKey.clear();
    LastCacheData.clear();
}

// Builds names and marks side by side, each with a trailing comma that the fixed columns continue.
// Value_3 and Value_7 give " Value_3, Value_7," and " ?, ?,"; no columns at all still gives a
// complete statement. The marks are positional: the values come first, then AppId, OpCode and
// PrintID, and the filling code must add them in this order. Names go into the text unescaped, so
// they must be column names made by the program.
QString PrintRecordSql(const QStringList& columns) {
    QString names;
    QString marks;
    for (const QString& c : columns) {
        names += QStringLiteral(" ") + c + QStringLiteral(",");
        marks += QStringLiteral(" ?,");
    }
    return QStringLiteral("insert into PP_Ext_BarCode (") + names +
           QStringLiteral(" ID, InnerID, AppId, OpCode, PrintID, ExtId, iType, CreateDateTime, Status ) Values (") +
           marks +
           QStringLiteral(
               " Gen_Id(GEN_PP_EXTDATA_ID, 1), UUID_TO_CHAR(GEN_UUID()), ?, ?, ?, 2, 0, "
               "Current_timestamp, 0)");
}

// Reads the program's globals, hence the call on the thread that owns them. A request with
// WriteCache needs ids made with forCache, or its background row would get an empty innerid.
TPrintRowsIds NewPrintRowsIds(bool forCache) {
    TPrintRowsIds ids;
    ids.HistoryInnerId = NewControlId();
    if (forCache) ids.CacheInnerId = NewControlId();
    ids.AppId = AppId;
    ids.UserId = CurrentUserId;
    ids.UserName = SqlSafeValue(CurrentUserName);
    return ids;
}

// The reason goes on a line of its own when there is one. It is also kept apart, so that
// StorePrintRows can add just the database's words to DbLastError.
TPrintRowsFailure::TPrintRowsFailure(const QString& what, const QString& reason)
    : std::runtime_error((reason.isEmpty() ? what : what + QStringLiteral("\r\n") + reason).toStdString()),
      Reason(reason) {}

// Sends the rows in a fixed order and stops at the first failure. Rows sent before it stay pending
// in the transaction, so the caller must roll back.
void WritePrintRows(TFireBirdRowSink& sink, const TPrintRowsRequest& request, const TPrintRowsIds& ids) {
    // Gives each statement its own operator text: whatever is thrown while binding or executing
    // becomes a TPrintRowsFailure with that text in front.
    auto run = [&](const QString& what, const QString& sql, const std::function<void(TFireBirdQuery&)>& fill) {
        try {
            sink.Exec(sql, fill);
        } catch (const std::exception& e) {
            throw TPrintRowsFailure(what, QString::fromUtf8(e.what()).trimmed());
        }
    };
    if (request.WriteCache && !request.CacheData.isEmpty()) {
        const QString sql = QStringLiteral(
            "insert into PP_PrintDataChache (ID, innerid, md5, ChacheData) "
            "Values(GEN_ID(GEN_PP_PRINTDATACHACHE_ID, 1), :InnerId, :Md5, :Blob)");
        run(QStringLiteral("保存打印历史纪录失败:!\r\n") + sql, sql, [&](TFireBirdQuery& q) {
            q.SetParam(QStringLiteral("InnerId"), ids.CacheInnerId);
            q.SetParam(QStringLiteral("Md5"), request.CacheKey);
            // The database's text blobs are UTF8; the bytes go in as they are.
            q.SetParam(QStringLiteral("Blob"), request.CacheData.toUtf8());
        });
    }
    if (request.Record && request.Record->HasRecord) {
        run(QStringLiteral("保存打印记录错误:"), PrintRecordSql(request.Record->Columns), [&](TFireBirdQuery& q) {
            // The order of these calls matches the question marks of PrintRecordSql.
            q.AddParams(request.Record->Values);
            q.AddParam(ids.AppId);
            q.AddParam(ids.UserId);
            q.AddParam(request.PrintId);
        });
    }
    if (request.Page) {
        QString error;
        // A text encoded beforehand is used as it is; Page then only says that a history row is
        // wanted.
        const QByteArray text =
            request.EncodedPage ? *request.EncodedPage : EncodeStoredPage(*request.Page, true, &error);
        // Empty text means that the encoding failed. The reason stays empty because the database
        // had no part in it.
        if (text.isEmpty()) throw TPrintRowsFailure(QStringLiteral("保存打印历史纪录失败:!\r\n") + error, QString());
        run(QStringLiteral("保存打印历史纪录失败:! PP_PrintHistory"),
            QStringLiteral("insert into PP_PrintHistory (ID, innerid, Title, PrintData, isGZip, OPID, OPNAME, "
                           "CREATEDATE, LinkId) Values(Gen_Id(GEN_PP_PRINTHISTORY_ID, 1), :InnerId, :Title, :Blob, "
                           "1, :OpId, :OpName, Current_timestamp, :LinkId)"),
            [&](TFireBirdQuery& q) {
                q.SetParam(QStringLiteral("InnerId"), ids.HistoryInnerId);
                q.SetParam(QStringLiteral("Title"), CutOnCharacter(request.Title, kTitleColumnWidth));
                q.SetParam(QStringLiteral("OpId"), ids.UserId);
                q.SetParam(QStringLiteral("OpName"), ids.UserName);
                q.SetParam(QStringLiteral("LinkId"), request.LinkId);
                q.SetParam(QStringLiteral("Blob"), text);
            });
    }
}

namespace {

// The statements of StorePrintRows on its own query.
class TQuerySink : public TFireBirdRowSink {
public:
    explicit TQuerySink(TFireBirdQuery* query) : query_(query) {}
    void Exec(const QString& sql, const std::function<void(TFireBirdQuery&)>& fill) override {
        // One query serves all statements of all pages, so the previous one is closed before its
        // text is replaced.
        query_->CloseQuery();
        query_->SetSql(sql);
        if (fill) fill(*query_);
        query_->ExecQuery();
    }

private:
    // Borrowed from StorePrintRows, which frees it only after the last statement.
    TFireBirdQuery* query_;
};

}  // namespace

TPrintRowsResult StorePrintRows(const TPrintRowsRequest& request) { return StorePrintRows(&request, 1); }

// All pages share one transaction, so a failure on the third of five also undoes the first two.
// Ids are taken here page by page, unlike the job's writer, which brings ids taken when the page
// was drawn.
TPrintRowsResult StorePrintRows(const TPrintRowsRequest* requests, std::size_t count) {
    TPrintRowsResult result;
    auto query = NewFireBirdQuery();
    if (!query || !query->Transaction()) {
        result.Ok = false;
        result.Message = QStringLiteral("保存打印历史纪录失败:!\r\n数据库未打开");
        return result;
    }
    TQuerySink sink(query.get());
    try {
        for (std::size_t i = 0; i < count; ++i)
            WritePrintRows(sink, requests[i], NewPrintRowsIds(requests[i].WriteCache));
    } catch (const TPrintRowsFailure& e) {
        if (!e.Reason.isEmpty()) DbLastError += QStringLiteral("\r\n") + e.Reason;
        result.Ok = false;
        result.Message = e.Message();
    }

    TFireBirdTransaction* transaction = query->Transaction();
    try {
        // Without a statement there may be no transaction to commit, and that counts as success.
        if (result.Ok && transaction->InTransaction()) transaction->Commit();
    } catch (const std::exception& e) {
        const QString reason = QString::fromUtf8(e.what());
        DbLastError += QStringLiteral("\r\n") + reason;
        result.Ok = false;
        result.Message = QStringLiteral("保存打印历史纪录失败:!\r\n") + reason.trimmed();
    }
    // Reached after a failed statement and after a failed commit. An error of the rollback itself
    // is only noted in DbLastError; the message keeps the first cause.
    if (!result.Ok) {
        try {
            if (transaction->InTransaction()) transaction->Rollback();
        } catch (const std::exception& e) {
            DbLastError += QStringLiteral("\r\n") + QString::fromUtf8(e.what());
        }
    }
    FreeFireBirdQuery(query);
    return result;
}
