// Rows written on a connection and thread of their own: kept only when committed, the
// first failure rolling back everything since the last commit, the statements prepared
// once and run with each row's own values.
#include "foundation/db/FireBirdRowWriter.h"

#include "foundation/db/FireBirdConnect.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdQuery.h"

#include "support/TestSupport.h"

#include <gtest/gtest.h>

namespace {

const QString kInsert = QStringLiteral("insert into T_ROWS (ID, NAME, DATA) values (:Id, :Name, :Data)");

class FireBirdRowWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("rows") + "/KIVO_DATA3.FDB"));
        ASSERT_TRUE(RunSqlCommitted(
            "create table T_ROWS (ID integer not null primary key, NAME varchar(40), DATA blob sub_type text)"))
            << DbLastError.toStdString();
    }
    void TearDown() override { CloseFireBirdDb(); }

    static void PostRow(TFireBirdRowWriter& writer, int id) {
        writer.Post([id](TFireBirdRowSink& sink) {
            sink.Exec(kInsert, [id](TFireBirdQuery& q) {
                q.SetParam("Id", id);
                q.SetParam("Name", QStringLiteral("行%1").arg(id));
                q.SetParam("Data", QByteArray(id % 7 * 1000, char('a' + id % 26)));
            });
        });
    }
    // Read on the program's own connection, in a transaction begun after the writer's
    // commit.
    static QVariant Scalar(const QString& sql) {
        if (FBTransaction->InTransaction()) FBTransaction->Commit();
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), sql)) << DbLastError.toStdString();
        const QVariant v = q->IsEmpty() ? QVariant() : q->Field(0).Value();
        FreeFireBirdQuery(q);
        return v;
    }
};

TEST_F(FireBirdRowWriterTest, RowsAreKeptOnlyOnceCommittedEachWithItsOwnValues) {
    QString error;
    auto writer = TFireBirdRowWriter::Start(&error);
    ASSERT_TRUE(writer) << error.toStdString();
    // More rows than the writer queues, so that posting waits for room.
    const int rows = int(TFireBirdRowWriter::maxQueued) * 3;
    for (int id = 1; id <= rows; ++id) PostRow(*writer, id);
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), 0);
    ASSERT_TRUE(writer->Commit(&error)) << error.toStdString();
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), rows);
    EXPECT_EQ(Scalar("select sum(ID) from T_ROWS").toLongLong(), qint64(rows) * (rows + 1) / 2);
    EXPECT_EQ(Scalar("select NAME from T_ROWS where ID = 500").toString(), QStringLiteral("行500"));
    EXPECT_EQ(Scalar("select char_length(DATA) from T_ROWS where ID = 500").toInt(), 500 % 7 * 1000);

    // The next batch is a transaction of its own; a rollback drops only it.
    PostRow(*writer, rows + 1);
    writer->Rollback();
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), rows);
}

TEST_F(FireBirdRowWriterTest, AFailureSkipsTheRestAndUndoesTheWholeBatch) {
    auto writer = TFireBirdRowWriter::Start();
    ASSERT_TRUE(writer);
    int ran = 0;
    for (int id : {1, 2, 2, 3}) {
        writer->Post([id, &ran](TFireBirdRowSink& sink) {
            ++ran;
            sink.Exec(kInsert, [id](TFireBirdQuery& q) {
                q.SetParam("Id", id);
                q.SetParam("Name", QString());
                q.SetParam("Data", QByteArray("x"));
            });
        });
    }
    QString error;
    EXPECT_FALSE(writer->Commit(&error));
    EXPECT_TRUE(error.contains("T_ROWS", Qt::CaseInsensitive) || error.contains("PRIMARY", Qt::CaseInsensitive))
        << error.toStdString();
    EXPECT_EQ(ran, 3);  // the row after the failure was not tried
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), 0);

    // The writer goes on with the next batch.
    PostRow(*writer, 7);
    EXPECT_TRUE(writer->Commit(&error)) << error.toStdString();
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), 1);
}

TEST_F(FireBirdRowWriterTest, WhatIsNotCommittedGoesWithTheWriter) {
    {
        auto writer = TFireBirdRowWriter::Start();
        ASSERT_TRUE(writer);
        for (int id = 1; id <= 10; ++id) PostRow(*writer, id);
    }
    EXPECT_EQ(Scalar("select count(*) from T_ROWS").toInt(), 0);
}

TEST(FireBirdRowWriter, WithoutADatabaseThereIsNoWriter) {
    CloseFireBirdDb();
    QString error;
    EXPECT_EQ(TFireBirdRowWriter::Start(&error), nullptr);
    EXPECT_FALSE(error.isEmpty());
}

}  // namespace
