// The product serial on a database that several seats share: the steps of a page are
// drawn before it prints, so two seats never show the same number, and nothing advances
// after the print; a single seat still reads the counter and advances it afterwards.
// A reservation no print used is traced in the error log and never shown again.
#include "../KindTemplateSupport.h"
#include "SerialTestSupport.h"

#include "elements/kinds/serial/ProductSerial.h"
#include "elements/kinds/serial/ProductSerialDesigned.h"

#include <utility>

using namespace serial_test;

namespace {

struct ReservationFixture : DbFixture {
    TProductSerial* NewSerial(const QList<TSerialSegment>& segments) {
        auto* serial = new TProductSerial(&page);
        serial->SerialDesign()->SetProductSerialSetting(BlockOf(segments).ToSafeBase64());
        return serial;
    }
    static bool Check(TCustomProductSerial* serial, QString* message = nullptr) {
        QString text;
        const bool ok = serial->SerialDesign()->CheckPrintRange(text);
        if (message) *message = text;
        return ok;
    }
    static void Printed(TCustomProductSerial* serial) { serial->SerialDesign()->NextValue(); }

    ScopedFailingStore store;
};

TEST_F(ReservationFixture, ASharedStoreDrawsBeforeThePrintAndASingleOneAfterIt) {
    struct Case {
        bool Shared;
        qint64 CounterAfterCheck;
    };
    for (const Case c : {Case{false, 10}, Case{true, 11}}) {
        SCOPED_TRACE(c.Shared ? "shared" : "single");
        SetCounter(0, 10);
        store->shared = c.Shared;
        store->advances = 0;
        TProductSerial* serial = NewSerial({CounterSegment(0, 3)});
        // The same numbers either way: the value before the step is printed.
        for (int page = 0; page < 2; ++page) {
            ASSERT_TRUE(Check(serial));
            EXPECT_EQ(serial->text(), QStringLiteral("%1").arg(10 + page, 3, 10, QChar('0')));
            EXPECT_EQ(Counter(0), c.CounterAfterCheck + page);
            Printed(serial);
            EXPECT_EQ(Counter(0), 11 + page);
            EXPECT_EQ(serial->text(), QStringLiteral("%1").arg(11 + page, 3, 10, QChar('0')));
        }
        EXPECT_EQ(store->advances, 2);
        delete serial;
    }
}

TEST_F(ReservationFixture, TwoSeatsCheckedTogetherShowDifferentNumbers) {
    SetCounter(0, 10);
    store->shared = true;
    TProductSerial* seatA = NewSerial({CounterSegment(0, 3)});
    TProductSerial* seatB = NewSerial({CounterSegment(0, 3)});
    ASSERT_TRUE(Check(seatA));
    ASSERT_TRUE(Check(seatB));
    EXPECT_EQ(seatA->text(), QStringLiteral("010"));
    EXPECT_EQ(seatB->text(), QStringLiteral("011"));
    // A number composed meanwhile (a follower asks again) keeps the reserved value.
    EXPECT_EQ(seatA->SerialDesign()->BuildValue(), QStringLiteral("010"));
    Printed(seatA);
    Printed(seatB);
    EXPECT_EQ(Counter(0), 12);
    ASSERT_TRUE(Check(seatB));
    EXPECT_EQ(seatB->text(), QStringLiteral("012"));
}

TEST_F(ReservationFixture, AReservationNoPrintUsedIsTracedAndNeverShownAgain) {
    const kind_test::DayLog log(QDate(2016, 2, 29));
    SetCounter(0, 10);
    store->shared = true;
    TProductSerial* serial = NewSerial({CounterSegment(0, 3)});
    ASSERT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("010"));
    // The page failed: no NextValue. The next page takes a new number.
    ASSERT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("011"));
    EXPECT_EQ(log.LinesWith(QStringLiteral("不再使用")).size(), 1);
    EXPECT_EQ(log.LinesWith(QStringLiteral("010")).size(), 1);
    Printed(serial);
    EXPECT_EQ(Counter(0), 12);
    EXPECT_TRUE(log.LinesWith(QStringLiteral("011")).isEmpty());

    // A template closed with a reservation outstanding leaves the trace too.
    ASSERT_TRUE(Check(serial));
    delete serial;
    EXPECT_EQ(log.LinesWith(QStringLiteral("012")).size(), 1);
    EXPECT_EQ(Counter(0), 13);
}

TEST_F(ReservationFixture, ANumberThatCannotBeReservedIsNotPrinted) {
    const kind_test::DayLog log(QDate(2016, 3, 1));
    store->shared = true;
    TSerialSegment ranged = CounterSegment(0, 3, QStringLiteral("箱号"));
    ranged.SetHasRange(true);
    ranged.SetMinValue(0);
    ranged.SetMaxValue(10);
    TProductSerial* serial = NewSerial({ranged});

    // The step is refused: nothing is reserved, nothing printed; later it works.
    SetCounter(0, 5);
    bool fail = true;
    store->beforeAdvance = [&](int) {
        if (std::exchange(fail, false)) throw ESerialError(QStringLiteral("connection lost"));
    };
    QString message;
    EXPECT_FALSE(Check(serial, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("connection lost"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("未能预留号码"))) << message.toStdString();
    EXPECT_EQ(Counter(0), 5);
    ASSERT_TRUE(Check(serial));
    EXPECT_EQ(serial->text(), QStringLiteral("005"));
    Printed(serial);

    // Another seat takes the last number of the range between the check and the step.
    SetCounter(0, 10);
    store->beforeAdvance = [](int) { SetCounter(0, 11); };
    message.clear();
    EXPECT_FALSE(Check(serial, &message));
    EXPECT_TRUE(message.contains(QStringLiteral("箱号"))) << message.toStdString();
    EXPECT_EQ(log.LinesWith(QStringLiteral("011")).size(), 1);
    EXPECT_EQ(Counter(0), 12);
    // Past the range, the check refuses without drawing again.
    store->beforeAdvance = nullptr;
    const int advances = store->advances;
    EXPECT_FALSE(Check(serial));
    EXPECT_EQ(store->advances, advances);
    EXPECT_EQ(Counter(0), 12);
}

}  // namespace
