// The browser's data side on a real embedded database: listing and filtering with
// bound values, the page of a row read by its key, deletes with their log rows, and
// the search in the pages.
#include "HistoryTestDb.h"

#include "printing/history/HistoryStore.h"

#include <gtest/gtest.h>

using namespace history_test;

namespace {

class HistoryStoreTest : public HistoryDbTest {
protected:
    QList<qint64> Ids() const {
        QList<qint64> ids;
        for (int r = 0; r < store->List().Count(); ++r) ids << store->List().Row(r).Id;
        return ids;
    }
    void SetUp() override {
        HistoryDbTest::SetUp();
        store = std::make_unique<THistoryStore>(HistoryQuery.get());
    }
    void TearDown() override {
        store.reset();
        HistoryDbTest::TearDown();
    }
    std::unique_ptr<THistoryStore> store;
};

TEST_F(HistoryStoreTest, ListsNewestFirstWithoutThePages) {
    InsertPage(1, "a", QDateTime(QDate(2015, 6, 1), QTime(8, 0)));
    InsertPage(2, "b", QDateTime(QDate(2015, 6, 3), QTime(8, 0)));
    InsertPage(3, "c", QDateTime(QDate(2015, 6, 2), QTime(8, 0)));
    ASSERT_TRUE(store->OpenAll()) << store->LastError().toStdString();
    EXPECT_EQ(Ids(), (QList<qint64>{2, 3, 1}));
    EXPECT_FALSE(THistoryStore::ListSql({}).contains(QStringLiteral("PRINTDATA")));
    const THistoryRow& r = store->List().Row(0);
    EXPECT_EQ(r.InnerId, QStringLiteral("KEY2"));
    EXPECT_EQ(r.Title, QStringLiteral("运单2"));
    EXPECT_EQ(r.IsGZip, 1);
    EXPECT_EQ(r.OpName, QStringLiteral("admin"));
    EXPECT_EQ(store->List().index(0, THistoryList::ColOperator).data().toString(), QStringLiteral("1 / admin"));
    // The list keeps its own copy: the shared query does not hold the rows as well.
    EXPECT_FALSE(HistoryQuery->Active());
}

TEST_F(HistoryStoreTest, TheDateFilterCoversBothWholeDays) {
    const QDate from(2015, 6, 10), to(2015, 6, 12);
    InsertPage(1, "before", QDateTime(from.addDays(-1), QTime(23, 59, 59)));
    InsertPage(2, "first", QDateTime(from, QTime(0, 0)));
    InsertPage(3, "last", QDateTime(to, QTime(23, 59, 59, 900)));
    InsertPage(4, "after", QDateTime(to.addDays(1), QTime(0, 0)));
    THistoryFilter f;
    f.ByDate = true;
    // The pickers' times of day do not narrow the days.
    f.From = QDateTime(from, QTime(18, 0));
    f.To = QDateTime(to, QTime(6, 0));
    ASSERT_TRUE(store->OpenFiltered(f)) << store->LastError().toStdString();
    EXPECT_EQ(Ids(), (QList<qint64>{3, 2}));
}

TEST_F(HistoryStoreTest, TitleAndNumberFiltersMatchTheTextAsItIs) {
    struct TitleRow {
        qint64 id;
        QString title;
    };
    const TitleRow rows[] = {{1, "O'Brien's 运单"}, {2, "Brien"}, {3, "x' or '1'='1"}, {4, "100% 标签"}};
    for (const TitleRow& r : rows) Insert({r.id, QStringLiteral("K%1").arg(r.id), r.title, QStringLiteral("AA==")});
    struct Case {
        QString text;
        QList<qint64> ids;
    };
    const Case cases[] = {{"O'Brien", {1}}, {"'", {1, 3}}, {"' or '1'='1", {3}}, {"Brien", {1, 2}}, {"标签", {4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        THistoryFilter f;
        f.ByTitle = true;
        f.Title = c.text;
        ASSERT_TRUE(store->OpenFiltered(f)) << store->LastError().toStdString();
        QList<qint64> ids = Ids();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.ids);
    }
    THistoryFilter f;
    f.ByNumber = true;
    f.NumberFrom = 2;
    f.NumberTo = 3;
    ASSERT_TRUE(store->OpenFiltered(f));
    QList<qint64> ids = Ids();
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(ids, (QList<qint64>{2, 3}));
}

TEST_F(HistoryStoreTest, APageIsDrawnOncePerRowAndCorruptRowsAreShownAsSuch) {
    InsertPage(1, "第一", QDateTime(QDate(2015, 6, 3), QTime(8, 0)));
    Insert({2, "BOMB", "炸弹", ZlibBombText(), 1, QDateTime(QDate(2015, 6, 2), QTime(8, 0))});
    Insert({3, "GARBAGE", "乱码", "@@不是Base64@@", 0, QDateTime(QDate(2015, 6, 1), QTime(8, 0))});
    CountingPainter painter;
    store->SetPainter(painter.Painter());
    ASSERT_TRUE(store->OpenAll());
    EXPECT_TRUE(store->PageView(0).Shown);
    for (int row : {1, 2}) {
        const THistoryPageView& v = store->PageView(row);
        EXPECT_FALSE(v.Shown) << row;
        EXPECT_FALSE(v.Error.isEmpty()) << row;
    }
    // Back to the first row: nothing is read or drawn again.
    EXPECT_TRUE(store->PageView(0).Shown);
    EXPECT_EQ(*painter.drawn, QStringList{QStringLiteral("第一")});
    EXPECT_EQ(HistoryCount(), 3);
}

TEST_F(HistoryStoreTest, ThePageOfARowIsItsNewestRowWithTheSameKey) {
    PageLayout older, newer;
    older.Text = "旧";
    newer.Text = "新";
    Insert({1, "SAME", "a", RowText(FullPage(older), true), 1, QDateTime(QDate(2015, 1, 1), QTime(0, 0))});
    Insert({2, "SAME", "b", RowText(FullPage(newer), true), 1, QDateTime(QDate(2015, 2, 1), QTime(0, 0))});
    CountingPainter painter;
    store->SetPainter(painter.Painter());
    ASSERT_TRUE(store->OpenAll());
    QString text;
    ASSERT_EQ(store->ReadPageText(1, text), THistoryStore::TPageRead::Ok);
    EXPECT_EQ(text, RowText(FullPage(newer), true));
    EXPECT_TRUE(store->PageView(1).Shown);
    EXPECT_EQ(*painter.drawn, QStringList{QStringLiteral("新")});
}

TEST_F(HistoryStoreTest, ASingleDeleteRemovesTheRowAndLogsIt) {
    InsertPage(7, "a");
    InsertPage(8, "b", QDateTime(QDate(2016, 1, 1), QTime(0, 0)));
    ASSERT_TRUE(store->OpenAll());
    ASSERT_EQ(store->List().Row(1).Id, 7);
    const auto result = store->DeleteRow(1);
    EXPECT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Deleted, 1);
    EXPECT_EQ(Count("select count(*) from PP_PrintHistory where ID = 7"), 0);
    EXPECT_EQ(HistoryCount(), 1);
    EXPECT_EQ(LogMessages(4), QStringList{QStringLiteral("删除单条数据 编号:7")});
}

TEST_F(HistoryStoreTest, AFailedDeleteIsReportedAndLogsNothing) {
    InsertPage(1, "a");
    InsertPage(2, "b");
    LockHistory();
    ASSERT_TRUE(store->OpenAll());
    const auto one = store->DeleteRow(0);
    EXPECT_FALSE(one.Ok);
    EXPECT_TRUE(one.Error.contains(QStringLiteral("history is locked"))) << one.Error.toStdString();
    THistoryFilter f;
    f.ByNumber = true;
    f.NumberTo = 10;
    const auto batch = store->DeleteMatching(f);
    EXPECT_FALSE(batch.Ok);
    EXPECT_FALSE(batch.Error.isEmpty());
    EXPECT_EQ(HistoryCount(), 2);
    EXPECT_TRUE(LogMessages(4).isEmpty());
    EXPECT_TRUE(LogMessages(5).isEmpty());
    // The transaction was ended: later work commits normally.
    EXPECT_TRUE(RunSqlCommitted("update PP_PrintHistory set TITLE = 'x' where ID = 1"));
}

TEST_F(HistoryStoreTest, BatchDeleteCountsThenDeletesWhatTheFilterCovers) {
    for (qint64 id = 1; id <= 5; ++id) InsertPage(id, "p");
    THistoryFilter f;
    f.ByNumber = true;
    f.NumberFrom = 2;
    f.NumberTo = 4;
    int all = 0, matching = 0;
    ASSERT_TRUE(store->CountRows(f, all, matching)) << store->LastError().toStdString();
    EXPECT_EQ(all, 5);
    EXPECT_EQ(matching, 3);
    const auto result = store->DeleteMatching(f);
    ASSERT_TRUE(result.Ok) << result.Error.toStdString();
    EXPECT_EQ(result.Deleted, 3);
    EXPECT_EQ(HistoryCount(), 2);
    EXPECT_EQ(LogMessages(5), QStringList{QStringLiteral("删除历史记录: 编号 从  2 到  4")});
    // Nothing left to delete: nothing happened, nothing is logged.
    EXPECT_EQ(store->DeleteMatching(f).Deleted, 0);
    EXPECT_EQ(LogMessages(5).size(), 1);
    // Without a filter item nothing is deleted at all.
    EXPECT_FALSE(store->DeleteMatching(THistoryFilter()).Ok);
    EXPECT_EQ(HistoryCount(), 2);
}

TEST_F(HistoryStoreTest, SearchKeepsTheRowsWhosePageHoldsTheText) {
    InsertPage(1, "收件人 张三");
    InsertPage(2, "收件人 李四");
    Insert({3, "BAD", "坏", "@@", 0});
    ASSERT_TRUE(store->OpenAll());
    store->List().CheckAll();
    ASSERT_TRUE(store->SearchPageText(QStringLiteral("  张三 ")));
    ASSERT_EQ(store->List().Count(), 1);
    EXPECT_EQ(store->List().Row(0).Id, 1);
    EXPECT_TRUE(store->List().Checked(0));
    EXPECT_EQ(store->List().CheckedCount(), 1);
}

TEST_F(HistoryStoreTest, CheckMarksAreClearedByEveryReload) {
    InsertPage(1, "a");
    InsertPage(2, "b");
    ASSERT_TRUE(store->OpenAll());
    store->List().SetChecked(1, true);
    EXPECT_EQ(store->List().CheckedRows(), std::vector<int>{1});
    THistoryFilter f;
    f.ByNumber = true;
    f.NumberTo = 5;
    ASSERT_TRUE(store->OpenFiltered(f));
    EXPECT_EQ(store->List().CheckedCount(), 0);
    EXPECT_TRUE(store->List().CheckedRows().empty());
}

TEST(HistoryStoreNoDbTest, WithoutADatabaseTheStoreStaysEmpty) {
    THistoryStore store(nullptr);
    EXPECT_FALSE(store.Available());
    EXPECT_FALSE(store.OpenAll());
    EXPECT_EQ(store.List().Count(), 0);
    EXPECT_FALSE(store.PageView(0).Shown);
    EXPECT_FALSE(store.DeleteRow(0).Ok);
}

}  // namespace
