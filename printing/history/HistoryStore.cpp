/*
 * Runs the browser's database work: listing, reading single pages, counting, deleting and
 * searching. Open fills list_ through the list query, and the other methods address rows by their
 * position in that list, using a second query. PageView keeps drawn pages in a cache ordered by
 * last use and keyed by InnerId, which deletes and a new painter empty. Deletes leave list_
 * unchanged, so Reopen is needed to show their effect.
 */
#include "printing/history/HistoryStore.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/StoredPageCodec.h"

#include <QSet>

namespace {

// Enough for a few hundred label pictures, or a dozen of the largest.
constexpr qsizetype kCacheBudget = qsizetype(96) << 20;
// Bounds the views without a picture, which the byte budget hardly notices at 256 bytes each.
constexpr int kCacheEntries = 256;

// When several rows share an INNERID, the newest one supplies the page.
const QString kPageSql =
    QStringLiteral("select first 1 PRINTDATA from PP_PrintHistory where INNERID = ? order by CREATEDATE desc");

QString Where(const QString& condition) {
    return condition.isEmpty() ? QString() : QStringLiteral(" where ") + condition;
}

}  // namespace

THistoryStore::THistoryStore(TFireBirdQuery* listQuery) : listQuery_(listQuery) {
    // Pages are read through a query of their own. Without a list query there is none, and the
    // methods that need it return early.
    if (listQuery_) pageQuery_ = NewFireBirdQuery();
}

THistoryStore::~THistoryStore() {
    if (pageQuery_) FreeFireBirdQuery(pageQuery_);
}

QString THistoryStore::ListSql(const QString& condition) {
    return QStringLiteral(
               "select ID, INNERID, TITLE, ISGZIP, OPID, OPNAME, CREATEDATE from PP_PrintHistory%1 order by "
               "CREATEDATE desc")
        .arg(Where(condition));
}

// Returns what was added to DbLastError since the caller's snapshot: with "A" before and "A B"
// now, the result is "B". If the text no longer starts with the snapshot, all of it is taken.
QString THistoryStore::TakeDbError(const QString& before) const {
    const QString added = DbLastError.startsWith(before) ? DbLastError.mid(before.size()) : DbLastError;
    return added.trimmed();
}

bool THistoryStore::Open(const THistoryCondition& condition) {
    // Stored before the query runs, so Reopen repeats this condition even after a failure.
    condition_ = condition;
    lastError_.clear();
    if (!listQuery_) {
        list_.Clear();
        return false;
    }
    // The snapshot must be taken before the statement runs, or TakeDbError could not tell the new
    // message from older ones.
    const QString before = DbLastError;
    if (!OpenSqlText(listQuery_, ListSql(condition.Sql), condition.Params)) {
        lastError_ = TakeDbError(before);
        list_.Clear();
        return false;
    }
    list_.Load(*listQuery_);
    // The list keeps its own compact copy; the query's rows would only double it.
    listQuery_->CloseQuery();
    return true;
}

bool THistoryStore::OpenAll() { return Open({}); }

bool THistoryStore::OpenFiltered(const THistoryFilter& filter) { return Open(HistoryCondition(filter)); }

bool THistoryStore::Reopen() { return Open(condition_); }

// Separates a failed read, which sets lastError_, from a row that is no longer there.
// SearchPageText stops at the first and skips the second.
THistoryStore::TPageRead THistoryStore::ReadPageText(int row, QString& text) {
    text.clear();
    if (!pageQuery_ || row < 0 || row >= list_.Count()) return TPageRead::NoRow;
    const QString before = DbLastError;
    if (!OpenSqlText(pageQuery_.get(), kPageSql, {list_.Row(row).InnerId})) {
        lastError_ = TakeDbError(before);
        return TPageRead::Failed;
    }
    // Emptiness and text are both taken before CloseQuery.
    const bool found = !pageQuery_->IsEmpty();
    if (found) text = pageQuery_->Field(0).AsString();
    pageQuery_->CloseQuery();
    return found ? TPageRead::Ok : TPageRead::NoRow;
}

void THistoryStore::SetPainter(TBlockPainter painter) {
    painter_ = std::move(painter);
    // Cached pictures were drawn by the previous painter and would otherwise still be shown.
    Forget();
}

void THistoryStore::Forget() {
    cache_.clear();
    cacheIndex_.clear();
    cacheBytes_ = 0;
}

// The reference points into the cache or at transient_, so use it before the next PageView, Forget
// or delete. Refused pages are cached like drawn ones, while read errors go to transient_ and are
// tried again on the next call.
const THistoryPageView& THistoryStore::PageView(int row) {
    transient_ = THistoryPageView();
    if (row < 0 || row >= list_.Count()) {
        transient_.Error = QStringLiteral("没有记录");
        return transient_;
    }
    const QString key = list_.Row(row).InnerId;
    if (auto hit = cacheIndex_.find(key); hit != cacheIndex_.end()) {
        // Moves the entry to the front as the most recently used. Splicing keeps list iterators
        // valid, so cacheIndex_ needs no update.
        cache_.splice(cache_.begin(), cache_, hit.value());
        return cache_.front().View;
    }
    QString text;
    switch (ReadPageText(row, text)) {
    case TPageRead::Failed: transient_.Error = QStringLiteral("读取打印记录失败: ") + lastError_; return transient_;
    case TPageRead::NoRow: transient_.Error = QStringLiteral("打印记录已不存在"); return transient_;
    case TPageRead::Ok: break;
    }
    THistoryPageView view = ViewStoredHistoryPage(list_.Row(row).IsGZip != 0, text, painter_);
    // Measured before the view is moved away. Eviction subtracts by the same formula; if the two
    // differed, cacheBytes_ would drift from the real content.
    const qsizetype bytes = view.Picture.sizeInBytes() + 256;
    // Drops the least recently used views from the back until the new one fits. A picture is at
    // most 2048 x 2048 x 4 bytes, 16 MiB, so it fits in an emptied cache.
    while (!cache_.empty() && (cacheBytes_ + bytes > kCacheBudget || int(cache_.size()) >= kCacheEntries)) {
        cacheBytes_ -= cache_.back().View.Picture.sizeInBytes() + 256;
        cacheIndex_.remove(cache_.back().Key);
        cache_.pop_back();
    }
    cache_.push_front({key, std::move(view)});
    cacheIndex_.insert(key, cache_.begin());
    cacheBytes_ += bytes;
    return cache_.front().View;
}

// Deletes by InnerId, so rows sharing the id go together. Ok with Deleted 0 means that the
// statement ran but found nothing.
THistoryStore::TDeleteResult THistoryStore::DeleteRow(int row) {
    TDeleteResult result;
    if (!pageQuery_ || row < 0 || row >= list_.Count()) {
        result.Error = QStringLiteral("没有选择记录");
        return result;
    }
    const THistoryRow& r = list_.Row(row);
    const qint64 id = r.Id;
    const QString before = DbLastError;
    if (!ExecSqlText(pageQuery_.get(), QStringLiteral("delete from PP_PrintHistory where INNERID = ?"), true,
                     {r.InnerId})) {
        result.Error = TakeDbError(before);
        return result;
    }
    result.Ok = true;
    // A negative count from the query is reported as 0, which also keeps the log entry from being
    // written.
    result.Deleted = std::max(pageQuery_->RowsAffected(), 0);
    Forget();
    if (result.Deleted > 0)
        WriteOpLog(AppId, 4, CurrentUserName, QStringLiteral("删除单条数据 编号:") + QString::number(id));
    return result;
}

// Fetches both counts in one statement; RDB$DATABASE holds exactly one row, so the result has one
// row too. With an empty filter both counts are equal.
bool THistoryStore::CountRows(const THistoryFilter& filter, int& all, int& matching) {
    all = matching = 0;
    if (!pageQuery_) return false;
    const THistoryCondition c = HistoryCondition(filter);
    const QString before = DbLastError;
    const QString sql = QStringLiteral(
                            "select (select count(*) from PP_PrintHistory) as C1, (select count(*) from "
                            "PP_PrintHistory%1) as C2 from RDB$DATABASE")
                            .arg(Where(c.Sql));
    if (!OpenSqlText(pageQuery_.get(), sql, c.Params)) {
        lastError_ = TakeDbError(before);
        return false;
    }
    all = pageQuery_->FieldByName(QStringLiteral("C1")).AsInteger();
    matching = pageQuery_->FieldByName(QStringLiteral("C2")).AsInteger();
    pageQuery_->CloseQuery();
    return true;
}

THistoryStore::TDeleteResult THistoryStore::DeleteMatching(const THistoryFilter& filter) {
    TDeleteResult result;
    if (!pageQuery_) return result;
    // Without a checked item the condition is empty and the statement would delete the whole
    // table.
    if (!filter.Any()) {
        result.Error = QStringLiteral("请选择至少一个查询项");
        return result;
    }
    const THistoryCondition c = HistoryCondition(filter);
    const QString before = DbLastError;
    if (!ExecSqlText(pageQuery_.get(), QStringLiteral("delete from PP_PrintHistory") + Where(c.Sql), true, c.Params)) {
        result.Error = TakeDbError(before);
        return result;
    }
    result.Ok = true;
    result.Deleted = std::max(pageQuery_->RowsAffected(), 0);
    // The cache is not searched for the deleted pages; it is emptied whole, so none of them can
    // still be shown.
    Forget();
    if (result.Deleted > 0) WriteOpLog(AppId, 5, CurrentUserName, HistoryDeleteLogText(filter));
    return result;
}

// Reads and decodes each listed page in turn, so the time grows with the list. Rows that are gone
// or cannot be decoded count as not containing the text and drop out.
bool THistoryStore::SearchPageText(const QString& text) {
    const QString word = text.trimmed();
    QSet<QString> found;
    for (int row = 0; row < list_.Count(); ++row) {
        QString data;
        const TPageRead read = ReadPageText(row, data);
        // Returns before KeepOnly, so a failed read leaves the list and its check marks untouched.
        if (read == TPageRead::Failed) return false;
        if (read == TPageRead::NoRow) continue;
        const auto page = DecodeStoredPage(list_.Row(row).IsGZip != 0, data);
        if (page && PrintBlockContainsText(&page->Block(), word)) found.insert(list_.Row(row).InnerId);
    }
    list_.KeepOnly(found);
    return true;
}
