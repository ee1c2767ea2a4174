// Several seats on one database through a Firebird server on loopback: two processes
// of this test program draw serial counters and store print rows at the same time, and
// afterwards every counter value was drawn once and every row is there; a seat whose
// server stops is told so and goes on when it is back; the server creates nothing.
#include "SeatDatabase.h"

#include "app/printrun/PrintRows.h"
#include "elements/kinds/serial/store/SerialDbStore.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "elements/printitems/PrintItem.h"
#include "elements/printitems/PrintItemRecords.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/settings/DbSettings.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/block/PrintPage.h"
#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

namespace {

using seat_test::UseEmbedded;
using seat_test::UseServer;
using seat_test::WaitForFile;

// What a seat process is told, through its environment.
const char* const kSeatName = "KIVO_SEAT_NAME";
const char* const kSeatDb = "KIVO_SEAT_DB";
const char* const kSeatPort = "KIVO_SEAT_PORT";
const char* const kSeatPassword = "KIVO_SEAT_PASSWORD";
const char* const kSeatCount = "KIVO_SEAT_COUNT";
const char* const kSeatOut = "KIVO_SEAT_OUT";
const char* const kSeatGate = "KIVO_SEAT_GATE";

const char* const kSeatTest = "SeatWorker.DrawsCountersAndStoresRows";

QString Env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// One drawn pair of counter values of a seat.
struct Drawn {
    QString Seat;
    qint64 Serial = 0;  // counter 0, through the serial elements' store
    qint64 AppId = 0;   // counter 1, through NextAppId
};

std::vector<Drawn> ReadDrawn(const QString& path, const QString& seat) {
    std::vector<Drawn> drawn;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return drawn;
    for (const QByteArray& line : f.readAll().split('\n')) {
        const QList<QByteArray> parts = line.trimmed().split(' ');
        if (parts.size() == 2) drawn.push_back({seat, parts[0].toLongLong(), parts[1].toLongLong()});
    }
    return drawn;
}

// A page as the print run keeps it, with one text item.
TPrintPage TextPage(const QString& text) {
    auto item = std::make_unique<TPrintItem>(0);
    item->SetKind(pikText);
    item->SetPlacedRect({0, 0, 100, 20});
    SetPrintItemText(*item, text);
    TPrintItemList items;
    items.push_back(std::move(item));
    return TPrintPage(TPrintPageHead(), *PackPrintBlock(items));
}

}  // namespace

// The seat itself: runs only in a process started by the tests below.
TEST(SeatWorker, DrawsCountersAndStoresRows) {
    if (Env(kSeatName).isEmpty()) GTEST_SKIP() << "runs as a seat of SharedDatabase tests only";
    const QString seat = Env(kSeatName);
    const int count = Env(kSeatCount).toInt();
    UseServer(Env(kSeatPort).toInt(), Env(kSeatPassword));
    ASSERT_NO_THROW(OpenFireBirdDb(Env(kSeatDb)));
    QFile out(Env(kSeatOut));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(kivo_test::WriteFileBytes(Env(kSeatOut) + ".ready", "1"));
    // Both seats start drawing together.
    ASSERT_TRUE(WaitForFile(Env(kSeatGate), 60000));

    TSerialDbStore store;
    const TPrintPage page = TextPage(QStringLiteral("seat"));
    for (int i = 0; i < count; ++i) {
        Drawn d;
        ASSERT_NO_THROW(d.Serial = store.AdvanceCounter(0, 1));
        ASSERT_NO_THROW(d.AppId = NextAppId(1, 1));
        TPrintRecord record;
        record.HasRecord = true;
        record.Columns << QStringLiteral("Value_1");
        record.Values << QString::number(d.Serial);
        TPrintRowsRequest request;
        request.Record = &record;
        request.Page = &page;
        request.Title = seat + QChar('-') + QString::number(d.Serial);
        const TPrintRowsResult result = StorePrintRows(request);
        ASSERT_TRUE(result.Ok) << result.Message.toStdString();
        out.write(QByteArray::number(d.Serial) + ' ' + QByteArray::number(d.AppId) + '\n');
        out.flush();
    }
    CloseFireBirdDb();
}

class SharedDatabaseTest : public seat_test::ServerDatabaseTest {
protected:
    void TearDown() override {
        for (auto& p : seats_) {
            if (p->state() != QProcess::NotRunning) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
        seat_test::ServerDatabaseTest::TearDown();
    }

    QProcess* StartSeat(const QString& name, int count, const QString& gate) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kSeatName, name);
        env.insert(kSeatDb, db_);
        env.insert(kSeatPort, QString::number(server_.Port()));
        env.insert(kSeatPassword, kPassword);
        env.insert(kSeatCount, QString::number(count));
        env.insert(kSeatOut, OutFile(name));
        env.insert(kSeatGate, gate);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        p->start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + kSeatTest});
        seats_.push_back(std::move(p));
        return seats_.back().get();
    }
    QString OutFile(const QString& name) const { return server_.DataFolder() + "/" + name + ".out"; }

    std::vector<std::unique_ptr<QProcess>> seats_;
};

TEST_F(SharedDatabaseTest, TwoSeatsDrawEachValueOnceAndLoseNoRow) {
    constexpr int kCount = 150;
    const QString gate = server_.DataFolder() + "/go";
    const QStringList names = {QStringLiteral("seatA"), QStringLiteral("seatB")};
    for (const QString& n : names) StartSeat(n, kCount, gate);
    for (const QString& n : names) ASSERT_TRUE(WaitForFile(OutFile(n) + ".ready", 60000)) << n.toStdString();
    ASSERT_TRUE(kivo_test::WriteFileBytes(gate, "go"));
    for (auto& p : seats_) {
        ASSERT_TRUE(p->waitForFinished(240000));
        const QString output = QString::fromLocal8Bit(p->readAll());
        EXPECT_EQ(p->exitCode(), 0) << output.toStdString();
        EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
    }

    std::vector<Drawn> all;
    std::map<QString, qint64> lastOfSeat;
    bool interleaved = false;
    for (const QString& n : names) {
        const std::vector<Drawn> drawn = ReadDrawn(OutFile(n), n);
        EXPECT_EQ(drawn.size(), static_cast<size_t>(kCount)) << n.toStdString();
        for (size_t i = 1; i < drawn.size(); ++i) {
            // A seat's own values rise; a gap means the other seat drew in between.
            EXPECT_GT(drawn[i].Serial, drawn[i - 1].Serial);
            if (drawn[i].Serial > drawn[i - 1].Serial + 1) interleaved = true;
        }
        all.insert(all.end(), drawn.begin(), drawn.end());
    }
    EXPECT_TRUE(interleaved) << "the seats did not draw at the same time";

    QSet<qint64> serials;
    QSet<qint64> appIds;
    for (const Drawn& d : all) {
        EXPECT_FALSE(serials.contains(d.Serial)) << "serial value drawn twice: " << d.Serial;
        EXPECT_FALSE(appIds.contains(d.AppId)) << "application id drawn twice: " << d.AppId;
        serials.insert(d.Serial);
        appIds.insert(d.AppId);
    }
    // No value skipped either: the two seats share one run of numbers.
    ASSERT_EQ(serials.size(), 2 * kCount);
    EXPECT_EQ(*std::max_element(serials.begin(), serials.end()) - *std::min_element(serials.begin(), serials.end()),
              2 * kCount - 1);

    // The rows, read through the server as a third seat.
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_PrintHistory").toInt(), 2 * kCount);
    EXPECT_EQ(kivo_test::DbScalar("select count(distinct ID) from PP_PrintHistory").toInt(), 2 * kCount);
    EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_EXT_BARCODE").toInt(), 2 * kCount);
    auto q = NewFireBirdQuery();
    ASSERT_TRUE(OpenSqlText(q.get(), "select VALUE_1 from PP_EXT_BARCODE")) << DbLastError.toStdString();
    QSet<qint64> stored;
    for (q->First(); !q->Eof(); q->Next()) stored.insert(q->Field(0).AsString().toLongLong());
    EXPECT_EQ(stored, serials);
    QSet<QString> titles;
    ASSERT_TRUE(OpenSqlText(q.get(), "select TITLE from PP_PrintHistory")) << DbLastError.toStdString();
    for (q->First(); !q->Eof(); q->Next()) titles.insert(q->Field(0).AsString());
    for (const Drawn& d : all)
        EXPECT_TRUE(titles.contains(d.Seat + "-" + QString::number(d.Serial))) << d.Seat.toStdString() << d.Serial;
    FreeFireBirdQuery(q);
}

// A server of this machine never gets a database made by the program: a missing file
// is the server's refusal, shown with the name the program asked for; a server that
// does not answer is named as such.
TEST_F(SharedDatabaseTest, WhatTheServerRefusesIsReportedAndNothingIsCreated) {
    const QString missing = server_.DataFolder() + "/MISSING.FDB";
    const QString name = DatabaseConnectionName(missing);
    ASSERT_EQ(name, QStringLiteral("127.0.0.1/%1:").arg(server_.Port()) + missing);
    try {
        OpenFireBirdDb(missing);
        ADD_FAILURE() << "opened a database that does not exist";
    } catch (const EFireBirdError& e) {
        EXPECT_TRUE(e.Message().contains(name)) << e.Message().toStdString();
        EXPECT_FALSE(IsServerConnectionLost(e.Message())) << e.Message().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(missing));
    EXPECT_FALSE(FBConnect);

    server_.Stop();
    try {
        OpenFireBirdDb(db_);
        ADD_FAILURE() << "opened a database on a stopped server";
    } catch (const EFireBirdError& e) {
        EXPECT_TRUE(e.Message().startsWith(ServerConnectionLostText(DatabaseConnectionName(db_), QString())))
            << e.Message().toStdString();
        EXPECT_FALSE(e.Message().contains(kPassword));
    }
    EXPECT_FALSE(FBConnect);
}

// A seat whose server goes away is told so at each step, keeps what it committed, and
// goes on with the same counters once the server is back.
TEST_F(SharedDatabaseTest, ASeatThatLosesTheServerIsToldAndGoesOnWhenItReturns) {
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    TSerialDbStore store;
    const TPrintPage page = TextPage(QStringLiteral("seat"));
    auto storeRow = [&page](qint64 serial) {
        TPrintRowsRequest request;
        request.Page = &page;
        request.Title = QStringLiteral("seat-") + QString::number(serial);
        return StorePrintRows(request);
    };
    const qint64 first = store.AdvanceCounter(0, 1);
    ASSERT_TRUE(storeRow(first).Ok) << DbLastError.toStdString();

    server_.Stop();
    try {
        store.AdvanceCounter(0, 1);
        ADD_FAILURE() << "drew a serial value without a server";
    } catch (const ESerialError& e) {
        EXPECT_TRUE(IsServerConnectionLost(e.Message())) << e.Message().toStdString();
    }
    try {
        NextAppId(1, 1);
        ADD_FAILURE() << "drew an application id without a server";
    } catch (const EFireBirdError& e) {
        EXPECT_TRUE(IsServerConnectionLost(e.Message())) << e.Message().toStdString();
    }
    const TPrintRowsResult lost = storeRow(0);
    EXPECT_FALSE(lost.Ok);
    EXPECT_TRUE(IsServerConnectionLost(lost.Message)) << lost.Message.toStdString();
    QString error;
    EXPECT_FALSE(ReconnectFireBirdDb(&error));
    EXPECT_TRUE(error.startsWith(ServerConnectionLostText(DatabaseConnectionName(db_), QString())))
        << error.toStdString();
    EXPECT_FALSE(error.contains(kPassword));

    ASSERT_TRUE(server_.Restart()) << server_.Error().toStdString();
    ASSERT_TRUE(ReconnectFireBirdDb(&error)) << error.toStdString();
    const qint64 next = store.AdvanceCounter(0, 1);
    EXPECT_EQ(next, first + 1);
    ASSERT_TRUE(storeRow(next).Ok) << DbLastError.toStdString();
    EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_PrintHistory").toInt(), 2);
    EXPECT_EQ(kivo_test::DbScalar("select count(*) from PP_PrintHistory where TITLE = ?", {"seat-0"}).toInt(), 0);
}

// The password is the setting's: another one is refused by the server.
TEST_F(SharedDatabaseTest, TheServerTakesThePasswordOfTheSetting) {
    GetConfigIni().WriteString("db", "Password", "wrong");
    EXPECT_THROW(OpenFireBirdDb(db_), EFireBirdError);
    GetConfigIni().WriteString("db", "Password", kPassword);
    ASSERT_NO_THROW(OpenFireBirdDb(db_));
    EXPECT_EQ(FBConnect->DatabaseName(), QStringLiteral("127.0.0.1/%1:").arg(server_.Port()) + db_);
}
