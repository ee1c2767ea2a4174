// The remote data service path: hook call order, waiting, and filling a dataset from
// result records, including records whose counts and lengths lie.
#include "../OrvoTestData.h"
#include "../RemoteResultBytes.h"

#include "foundation/dataset/DbUiHelp.h"
#include "foundation/dataset/OrvoDataError.h"
#include "foundation/dataset/OrvoSqlHooks.h"
#include "foundation/dataset/RemoteResult.h"
#include "foundation/encoding/AnsiCodec.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QtEndian>

#include <cstring>
#include <map>
#include <thread>

using namespace orvo_test;

namespace {

// A service that answers every statement from another thread, as a real one would.
class FakeService {
public:
    // Result posts the message that a result is ready, Signal posts only the one that ends a wait,
    // and Nothing leaves the caller waiting until its timeout.
    enum class Answer { Result, Signal, Nothing };

    // The count says how many slots of the table are installed; a small one leaves later slots,
    // such as SendSql, out. The hooks capture this object, so it must outlive every dataset that
    // calls them: the tests declare the service before the dataset, and the dataset is then
    // destroyed first.
    explicit FakeService(int count = 11) {
        TOrvoSqlHookTable t;
        t.FetchResult = [this](const QUuid& id) {
            calls << "FetchResult";
            fetchedId = id;
            // Hands the result out once and leaves null behind, so a second fetch would get
            // nothing.
            return std::exchange(pending, nullptr);
        };
        t.RegisterDataSet = [this](TCustomOrvoMemoryData&, const TRemoteWindowHandle& window, const QUuid& id) {
            calls << "RegisterDataSet";
            windows[id] = window;
        };
        t.UnregisterDataSet = [this](const QUuid& id) {
            calls << "UnregisterDataSet";
            windows.erase(id);
        };
        // Records what was sent and then answers through the window registered under the same id.
        // Registration must therefore come before the first statement.
        t.SendSql = [this](QStringView text, quint32 byteLength, quint8 expectsResult, quint8 kind, quint8 reserved,
                           quint8 useDefaultDb, const QUuid& id) {
            calls << "SendSql";
            sql = text.toString();
            sqlBytes = byteLength;
            flags = {expectsResult, kind, reserved, useDefaultDb};
            const quint32 message = answer == Answer::Result   ? kRemoteResultMessage
                                    : answer == Answer::Signal ? kRemoteSignalMessage
                                                               : 0;
            if (message == 0) return;
            const TRemoteWindowHandle window = windows[id];
            // The post comes from a foreign thread, but joining it means the message is already
            // posted when SendSql returns. A wait that starts only afterwards must still notice
            // it, and the tests do not depend on thread timing.
            std::thread poster([window, message] { window.Post(message); });
            poster.join();
        };
        InstallOrvoSqlHooks(t, count);
    }
    // The installed hooks point into this object and must be gone before its members are.
    ~FakeService() { ClearOrvoSqlHooks(); }

    QStringList calls;
    std::map<QUuid, TRemoteWindowHandle> windows;
    std::shared_ptr<TRemoteResult> pending;
    Answer answer = Answer::Result;
    QString sql;
    quint32 sqlBytes = 0;
    std::array<quint8, 4> flags{};
    QUuid fetchedId;
};

// Builds the 9-byte date value: year and milliseconds as 16-bit numbers, then one byte each for
// month, day, hour, minute and second. No range is checked, so a date such as 30 February can be
// built on purpose.
QByteArray DateBytes(int y, int mo, int d, int h, int mi, int s, int ms) {
    QByteArray b;
    Put16(b, static_cast<quint16>(y));
    Put16(b, static_cast<quint16>(ms));
    for (int v : {mo, d, h, mi, s}) b.append(static_cast<char>(v));
    return b;
}

QByteArray Int64Bytes(qint64 v) {
    QByteArray b(8, '\0');
    qToLittleEndian(v, b.data());
    return b;
}

// The bits of the double are copied into an integer first, so that its bytes can be written in
// little-endian order on any machine.
QByteArray DoubleBytes(double d) {
    quint64 bits = 0;
    std::memcpy(&bits, &d, 8);
    QByteArray b(8, '\0');
    qToLittleEndian(bits, b.data());
    return b;
}

// Two fields, two rows.
RemoteResultShape TwoByTwo() {
    // A field is given by type code, size and name; the blanks around the first name are there to
    // be trimmed. Values are held by column and not by row: each column names its field index and
    // then lists one value per row.
    return {QList<RemoteFieldDesc>{{9, 0, "  ID "}, {1, 10, "NAME"}},
            QList<RemoteColumnDesc>{{0, {Int32Bytes(7), Int32Bytes(8)}}, {1, {Utf16("甲"), Utf16("乙")}}},
            std::nullopt};
}

// A dataset that already has a field and a record, so a test can tell whether a fill replaced them
// or left them alone.
std::unique_ptr<TOrvoDataSet> OldContents() { return MakeDataSet({{"OLD", ftInteger}}, {{1}}); }

}  // namespace

TEST(RemoteHooks, CallOrderAndTheFilledDataSet) {
    FakeService service;
    // Kept outside the block because the dataset is destroyed before the last checks, which still
    // need its id.
    QUuid id;
    {
        TOrvoDataSet ds;
        id = ds.Id();
        ds.SetUseDefaultDb(true);
        ds.SetSql({"select 1"});
        // The test keeps its own reference, since the service gives its one away when the result
        // is fetched.
        auto result = std::make_shared<TRemoteResult>(BuildRemoteResult(TwoByTwo()));
        service.pending = result;
        ASSERT_TRUE(ds.OpenSql());
        EXPECT_TRUE(result->IsConsumed());
        EXPECT_EQ(service.sql, "select 1\r\n");
        // The length counts bytes of UTF-16: 8 characters plus the line end make 10 units, or 20
        // bytes.
        EXPECT_EQ(service.sqlBytes, 20u);
        EXPECT_EQ(service.flags, (std::array<quint8, 4>{1, 1, 0, 1}));
        EXPECT_EQ(service.fetchedId, id);

        ASSERT_TRUE(ds.Active());
        EXPECT_EQ(ds.FieldDefs(), TOrvoFieldDefs({{"ID", ftInteger, 0}, {"NAME", ftWideString, 22}}))
            << "names trimmed; a wide field under 30 gets 2 x size + 2";
        EXPECT_EQ(Column(ds, 0), QStringList({"7", "8"}));
        EXPECT_EQ(Column(ds, 1), QStringList({"甲", "乙"}));
        EXPECT_EQ(ds.RecNo(), 1);

        service.answer = FakeService::Answer::Nothing;
        // Nothing is waited for, so the missing answer does no harm. The kind travels as one byte,
        // and 0x1234 arrives as 0x34.
        ds.ExecSql(false, 0x1234);
        EXPECT_EQ(service.flags, (std::array<quint8, 4>{0, 0x34, 0, 1}));
    }
    // The second SendSql has no FetchResult after it because that statement expected no result.
    // UnregisterDataSet comes from the destruction of the dataset.
    EXPECT_EQ(service.calls,
              QStringList({"RegisterDataSet", "SendSql", "FetchResult", "SendSql", "UnregisterDataSet"}));
    EXPECT_EQ(service.windows.count(id), 0u);
}

TEST(RemoteHooks, HandlersDuringAFill) {
    FakeService service;
    TOrvoDataSet ds;
    QStringList seen;
    ds.AfterInsert = [&seen](TCustomOrvoMemoryData&) { seen << "AfterInsert"; };
    ds.AfterScroll = [&seen](TCustomOrvoMemoryData&) { seen << "AfterScroll"; };
    ds.AfterOpen = [&seen](TCustomOrvoMemoryData& d) { seen << QStringLiteral("AfterOpen:%1").arg(d.RecordCount()); };
    int posts = 0;
    ds.BeforePost = [&posts](TCustomOrvoMemoryData& d) {
        // Refuses the row with ID 7 on the first post only. The exception must not end the fill.
        if (++posts == 1 && d.FieldByName("ID").AsInteger() == 7) throw TOrvoDataError("refused");
    };
    service.pending = std::make_shared<TRemoteResult>(BuildRemoteResult(TwoByTwo()));
    ASSERT_TRUE(ds.OpenSql());
    // The second AfterOpen reports 1 record, because one of the two rows was refused. AfterInsert
    // is absent although its handler is set and a row was added: it is held back during the fill,
    // while BeforePost runs.
    EXPECT_EQ(seen, QStringList({"AfterOpen:0", "AfterOpen:1", "AfterScroll"}))
        << "AfterOpen with the fields and again with the rows; one AfterScroll on the first row";
    EXPECT_EQ(Column(ds, 0), QStringList({"8"})) << "a row whose post fails is left out, the next follows";
    EXPECT_TRUE(ds.AfterInsert) << "suspended handlers are put back";
}

TEST(RemoteHooks, WaitingEndsBySignalOrTimeout) {
    FakeService service;
    TOrvoDataSet ds;
    // A short timeout lets the cases without an answer end quickly.
    ds.SetRemoteWaitTimeout(30);
    ds.SetSql({"update t"});

    // A signal brings no result, yet it is enough to end the wait without an error.
    service.answer = FakeService::Answer::Signal;
    EXPECT_NO_THROW(ds.ExecSql(true, 1));

    service.answer = FakeService::Answer::Nothing;
    try {
        ds.ExecSql(true, 1);
        ADD_FAILURE() << "a wait without answer must fail";
    } catch (const TOrvoDataError& e) {
        EXPECT_EQ(e.Message(), "等待服务端数据超时");
    }
    // ExecSql throws on a timeout, while OpenSql reports it by returning false.
    EXPECT_FALSE(ds.OpenSql()) << "a timed-out open is no success";

    // The error text is shared by all callers and stays until it is cleared, so it is emptied to
    // be sure that the text below comes from this open.
    UiLastError().clear();
    EXPECT_FALSE(OpenOrvoSql(&ds, "select 2"));
    EXPECT_EQ(UiLastError(), "\r\nCtrl+C 拷贝此信息\r\n等待服务端数据超时");
    EXPECT_FALSE(ExecAndReopenOrvoSql(&ds, "delete from t", "select 2"));
}

TEST(RemoteHooks, ResultWithoutFieldsClosesAndSignalsNothing) {
    FakeService service;
    auto ds = OldContents();
    ds->SetRemoteWaitTimeout(30);
    // An answer does arrive here, but it describes no fields. The old contents are closed rather
    // than kept, and the result still counts as consumed.
    auto result = std::make_shared<TRemoteResult>(BuildRemoteResult({}));
    service.pending = result;
    EXPECT_FALSE(ds->OpenSql());
    EXPECT_FALSE(ds->Active());
    EXPECT_TRUE(result->IsConsumed());
}

TEST(RemoteHooks, PartialInstallAndGoneWindows) {
    // Outlives the dataset on purpose, to see what a handle does once its target is gone.
    TRemoteWindowHandle window;
    {
        FakeService service(3);  // no SendSql slot
        TOrvoDataSet ds;
        // Only one dataset is registered, so the first entry of the map is its window.
        window = service.windows.begin()->second;
        EXPECT_TRUE(window.IsValid());
        EXPECT_TRUE(ds.OpenSql()) << "without SendSql nothing is sent";
        EXPECT_EQ(service.calls, QStringList({"RegisterDataSet"}));
    }
    EXPECT_FALSE(window.IsValid());
    EXPECT_FALSE(window.Post(kRemoteResultMessage)) << "posting to a destroyed dataset does nothing";
    EXPECT_FALSE(TRemoteWindowHandle().Post(kRemoteSignalMessage));
}

TEST(RemoteFill, ColumnsOfDifferentLengthsLeaveAnOpenEmptyDataSet) {
    FakeService service;
    TOrvoDataSet ds;
    // A has three values and B has four. The fill takes none of them rather than cutting to the
    // shorter column; the fields were already created by then, so the dataset is left open and
    // empty.
    service.pending = std::make_shared<TRemoteResult>(
        BuildRemoteResult({QList<RemoteFieldDesc>{{9, 0, "A"}, {9, 0, "B"}},
                           QList<RemoteColumnDesc>{{0, {Int32Bytes(1), Int32Bytes(2), Int32Bytes(3)}},
                                                   {1, {Int32Bytes(1), Int32Bytes(2), Int32Bytes(3), Int32Bytes(4)}}},
                           std::nullopt}));
    UiLastError().clear();
    EXPECT_FALSE(OpenOrvoSql(&ds, "select a, b from t"));
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FieldCount(), 2);
    EXPECT_EQ(UiLastError(), "\r\nCtrl+C 拷贝此信息\r\nFillDataSet column lengths differ");
}

TEST(RemoteFill, AFieldNoColumnNamesEmptiesAndIsLoggedOnce) {
    FakeService service;
    TOrvoDataSet ds;
    // The columns name the fields 0 and 2, so field 1 gets no values. The whole result is refused,
    // not just that field.
    service.pending = std::make_shared<TRemoteResult>(
        BuildRemoteResult({QList<RemoteFieldDesc>{{9, 0, "A"}, {9, 0, "B"}, {9, 0, "C"}},
                           QList<RemoteColumnDesc>{{0, {Int32Bytes(1)}}, {2, {Int32Bytes(2)}}}, std::nullopt}));
    EXPECT_FALSE(ds.OpenSql());
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_EQ(ds.FillErrors(), QStringList({"FillDataSet Not Find Field Index:1"}));
}

TEST(RemoteFill, ResultWithFieldsAndNoRowsIsAnEmptySuccess) {
    FakeService service;
    TOrvoDataSet ds;
    // The missing column block means no rows. This counts as success, unlike a result that has no
    // fields.
    service.pending = std::make_shared<TRemoteResult>(
        BuildRemoteResult({QList<RemoteFieldDesc>{{9, 0, "A"}}, std::nullopt, std::nullopt}));
    EXPECT_TRUE(ds.OpenSql());
    EXPECT_TRUE(ds.Active());
    EXPECT_TRUE(ds.IsEmpty());
    EXPECT_TRUE(ds.FillErrors().isEmpty());
}

TEST(RemoteFill, ValueEncodingsByFieldType) {
    struct Case {
        quint8 code;
        QByteArray bytes;
        QVariant expected;  // null: the field stays empty
    };
    // Day 0 of the date type. Date bytes that are too short or name an impossible day give this
    // value and not null.
    const QDateTime dayZero(QDate(1899, 12, 30), QTime(0, 0), Qt::UTC);
    // A value of the wrong length gives null for code 9, but zero, false or an empty text for the
    // other assigned codes tried. Code 13 takes the first byte only, 0x34 = 52, while code 12
    // needs both bytes, low byte first, for 0x1234. Code 14 counts ten-thousandths: 12345 becomes
    // 1.2345.
    const Case cases[] = {
        {9, Int32Bytes(-5), -5},
        {9, QByteArray("\x01\x02", 2), QVariant()},  // an integer of 2 bytes stays null
        {13, QByteArray("\x34\x12", 2), 52},         // small integers read one byte
        {13, QByteArray(), 0},
        {12, QByteArray("\x34\x12", 2), 0x1234},
        {12, QByteArray("\x34", 1), 0},
        {8, QByteArray("\x02", 1), true},
        {8, QByteArray(), false},
        {5, DoubleBytes(2.25), 2.25},
        {5, QByteArray(7, 'x'), 0.0},
        {23, DoubleBytes(-1.5), -1.5},
        {14, Int64Bytes(12345), 1.2345},
        {21, QByteArray(3, 'x'), 0.0},
        {10, Int64Bytes(-(qint64(1) << 40)), QVariant(-(qlonglong(1) << 40))},
        {10, QByteArray(4, 'x'), QVariant(qlonglong(0))},
        {4, DateBytes(2015, 9, 3, 12, 34, 56, 789), QDateTime(QDate(2015, 9, 3), QTime(12, 34, 56, 789), Qt::UTC)},
        {4, DateBytes(2015, 2, 30, 0, 0, 0, 0), dayZero},  // invalid date
        {4, QByteArray(8, '\1'), dayZero},
        {3, DateBytes(2015, 9, 3, 0, 0, 0, 0), QDate(2015, 9, 3)},
        {1, Utf16("宽字"), QString("宽字")},
        {1, QByteArray(), QString("")},
        {0, AnsiEncode("条码"), QString("条码")},
        {7, QByteArray("\0\1\2", 3), QByteArray("\0\1\2", 3)},
        {19, QByteArray("guid"), QVariant()},  // not assigned
        {99, QByteArray("x"), QVariant()},     // unknown type: not assigned
    };
    for (const Case& c : cases) {
        FakeService service;
        TOrvoDataSet ds;
        service.pending = std::make_shared<TRemoteResult>(BuildRemoteResult(
            {QList<RemoteFieldDesc>{{c.code, 40, "V"}}, QList<RemoteColumnDesc>{{0, {c.bytes}}}, std::nullopt}));
        ASSERT_TRUE(ds.OpenSql()) << int(c.code);
        // The row is added even when its value cannot be assigned; the field is then null.
        ASSERT_EQ(ds.RecordCount(), 1) << int(c.code);
        EXPECT_EQ(ds.FieldByName("V").Value(), c.expected) << "type code " << int(c.code);
    }
    EXPECT_EQ(RemoteFieldType(99), ftUnknown);
    // The limit is 30: 10 becomes 2 x 10 + 2 = 22, while 30 is taken as it is. Text that is not
    // wide keeps its size.
    EXPECT_EQ(RemoteFieldSize(ftWideString, 10), 22);
    EXPECT_EQ(RemoteFieldSize(ftWideString, 30), 30);
    EXPECT_EQ(RemoteFieldSize(ftString, 10), 10);
}

TEST(RemoteFill, LyingRecordsAreRefusedWithoutReadingPastTheBuffer) {
    const QByteArray good = BuildRemoteResult(TwoByTwo());
    // The header is 44 bytes long and the field block starts right behind it.
    const qsizetype fieldBlock = 44;
    // The place of the column block depends on the length of the field block, so it is read from
    // the header at offset 32.
    const qsizetype columns = qFromLittleEndian<quint32>(good.constData() + 32);
    // Overwrites one 32-bit number in a copy, so each case differs from the valid record in a
    // single place.
    auto with32 = [&good](qsizetype at, quint32 v) {
        QByteArray b = good;
        Set32(b, at, v);
        return b;
    };
    struct Case {
        const char* name;
        QByteArray bytes;
        bool fieldsKept;  // true: the dataset gets the new (empty) structure
    };
    // In the header, 8 and 32 hold the offsets of the field and column blocks and 40 the number of
    // columns. The field block starts with its count. Numbers close to 2^32 are tried because
    // adding an offset to them in 32 bits would wrap to a small value and pass a simple bounds
    // check.
    const Case cases[] = {
        {"shorter than the header", good.left(43), false},
        {"field block offset outside", with32(8, static_cast<quint32>(good.size())), false},
        {"huge field count", with32(fieldBlock, 0x7fffffff), false},
        {"field count one too many", with32(fieldBlock, 3), false},
        {"name length beyond the record", with32(fieldBlock + 4 + 10, 0xfffffff0u), false},
        {"odd name length", with32(fieldBlock + 4 + 10, 5), false},
        {"more column blocks than fields", with32(40, 3), true},
        {"column offset outside", with32(32, 0xffffff00u), true},
        {"value count beyond its block", with32(columns + 2, 1000), true},
        {"data size beyond the record", with32(columns + 6, 0x7fffffff), true},
        {"value length beyond its block", with32(columns + 14, 9), true},
        {"huge value length", with32(columns + 14, 0xffffffffu), true},
    };
    for (const Case& c : cases) {
        auto ds = OldContents();
        TRemoteResult result(c.bytes);
        ds->FillFromRemoteResult(result);
        // A refused record is used up just like a good one.
        EXPECT_TRUE(result.IsConsumed()) << c.name;
        EXPECT_FALSE(ds->FillErrors().isEmpty()) << c.name;
        // The field block is checked before the dataset is touched, so damage there leaves OLD and
        // its record in place. Damage in the columns shows up after the new fields have replaced
        // the old ones, which leaves an open dataset without rows.
        if (c.fieldsKept) {
            EXPECT_TRUE(ds->Active()) << c.name;
            EXPECT_TRUE(ds->IsEmpty()) << c.name;
            EXPECT_EQ(ds->FieldCount(), 2) << c.name;
        } else {
            EXPECT_EQ(ds->FieldDefs(), TOrvoFieldDefs({{"OLD", ftInteger, 0}})) << c.name << ": untouched";
            EXPECT_EQ(ds->RecordCount(), 1) << c.name;
        }
    }

    // Every cut of a valid record is refused; extra bytes behind it are ignored.
    for (qsizetype n = 0; n < good.size(); ++n) {
        TRemoteResultData data;
        // The view shares the whole buffer and only its length is cut. The missing bytes are still
        // in memory, so the decoder has to go by the length it is given.
        EXPECT_NE(DecodeRemoteResult(QByteArrayView(good.constData(), n), data).Status, TRemoteDecodeStatus::Ok)
            << "cut at " << n;
    }
    TRemoteResultData data;
    EXPECT_EQ(DecodeRemoteResult(good + QByteArray(100, '\xff'), data).Status, TRemoteDecodeStatus::Ok);
    EXPECT_EQ(data.Columns.size(), 2u);

    // A negative column count means no rows.
    auto ds = OldContents();
    // 0xffffffff is read as a signed number, -1. The value 3 at the same offset is refused above
    // because it exceeds the number of fields.
    TRemoteResult negative(with32(40, 0xffffffffu));
    ds->FillFromRemoteResult(negative);
    EXPECT_TRUE(ds->Active());
    EXPECT_TRUE(ds->IsEmpty());
    EXPECT_TRUE(ds->FillErrors().isEmpty());
}

TEST(RemoteFill, DuplicateOrBlankNamesAreRefused) {
    // Names are compared after trimming and without regard to case, so "A" and " a " collide, and
    // a name made of blanks ends up empty.
    for (const QList<RemoteFieldDesc>& fields :
         {QList<RemoteFieldDesc>{{9, 0, "A"}, {9, 0, " a "}}, QList<RemoteFieldDesc>{{9, 0, "   "}}}) {
        TRemoteResultData data;
        EXPECT_EQ(DecodeRemoteResult(BuildRemoteResult({fields, std::nullopt, std::nullopt}), data).Status,
                  TRemoteDecodeStatus::BadFields);
    }
}
