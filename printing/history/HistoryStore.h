#pragma once
// The data side of the print-history browser: the list of PP_PrintHistory rows (without
// their pages), the filter runs, the page of one row read by its key when it is shown
// (its picture kept for a while, so that going back to a row draws nothing again), the
// deletes with their operation-log rows, and the search for a text in the pages.
// Everything is bound as parameters; no widget is involved.
#include "printing/history/HistoryFilter.h"
#include "printing/history/HistoryList.h"
#include "printing/history/HistoryPageView.h"
#include "printing/render/BlockPainter.h"

#include <QHash>
#include <QString>

#include <list>
#include <memory>

class TFireBirdQuery;

class THistoryStore {
public:
    // listQuery holds the list statement (the shared HistoryQuery; null when there is
    // no database: the store stays empty). The page reads and the deletes run on a
    // query of the store's own.
    explicit THistoryStore(TFireBirdQuery* listQuery);
    ~THistoryStore();
    THistoryStore(const THistoryStore&) = delete;
    THistoryStore& operator=(const THistoryStore&) = delete;

    bool Available() const { return listQuery_ != nullptr; }
    THistoryList& List() { return list_; }
    const THistoryList& List() const { return list_; }

    // The list statement, newest first, with condition (none when empty).
    static QString ListSql(const QString& condition);

    // Fill the list; false with LastError set when the statement fails (the list is
    // then empty).
    bool OpenAll();
    bool OpenFiltered(const THistoryFilter& filter);
    // Runs the last statement again.
    bool Reopen();
    // The database's message of the last failure.
    const QString& LastError() const { return lastError_; }

    enum class TPageRead { Ok, NoRow, Failed };
    // The stored text of the row's page (its newest row with the same key).
    TPageRead ReadPageText(int row, QString& text);

    // What to show for the row. A row the decoder refuses is not shown (with the
    // reason); so is a row whose page could not be read (not kept: it is read again).
    const THistoryPageView& PageView(int row);
    // The renderer used for the pictures (empty: the installed one).
    void SetPainter(TBlockPainter painter);

    struct TDeleteResult {
        bool Ok = false;
        int Deleted = 0;
        QString Error;
    };
    // Deletes the row (by its key) in one committed transaction; a row gone writes
    // operation-log group 4 "删除单条数据 编号:<ID>". The list is not reloaded.
    TDeleteResult DeleteRow(int row);
    // The number of all rows and of those the filter covers; false with LastError.
    bool CountRows(const THistoryFilter& filter, int& all, int& matching);
    // Deletes every row the filter covers in one committed transaction; rows gone write
    // one operation-log row of group 5 with HistoryDeleteLogText.
    TDeleteResult DeleteMatching(const THistoryFilter& filter);

    // Keeps in the list only the rows whose page holds text (trimmed). False, the list
    // left as it was, when a row's page could not be read; a page the decoder refuses
    // holds nothing.
    bool SearchPageText(const QString& text);

private:
    bool Open(const THistoryCondition& condition);
    QString TakeDbError(const QString& before) const;
    void Forget();

    TFireBirdQuery* listQuery_;
    std::unique_ptr<TFireBirdQuery> pageQuery_;
    THistoryList list_;
    THistoryCondition condition_;
    QString lastError_;
    TBlockPainter painter_;

    // Pictures by key, the most recent first, within a memory budget.
    struct TCached {
        QString Key;
        THistoryPageView View;
    };
    std::list<TCached> cache_;
    QHash<QString, std::list<TCached>::iterator> cacheIndex_;
    qsizetype cacheBytes_ = 0;
    THistoryPageView transient_;
};
