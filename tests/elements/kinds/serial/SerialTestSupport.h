#pragma once
// What the serial and goods number tests share: a fresh embedded database per
// test, a fixed clock, segments made field by field, direct reads of the counters, and
// a store that fails on request (for what a real database does not do on demand).
#include "../../ElementTestDoubles.h"
#include "../../TemplateTestDesigns.h"

#include "elements/kinds/serial/segments/SerialSegment.h"
#include "elements/kinds/serial/segments/SerialSegmentKinds.h"
#include "elements/kinds/serial/segments/SerialSettingBlock.h"
#include "elements/kinds/serial/store/SerialClock.h"
#include "elements/kinds/serial/store/SerialDbStore.h"
#include "elements/kinds/serial/store/SerialStore.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/log/FileLog.h"

#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QDateTime>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace serial_test {

// A fresh database for each test, the clock fixed at 2015-09-03 10:20:30 (movable), and
// an empty element registry.
class DbFixture : public ::testing::Test {
protected:
    void SetUp() override {
        DbLastError.clear();
        path_ = kivo_test::NewFolder(QStringLiteral("db")) + QStringLiteral("/KIVO_DATA3.FDB");
        ASSERT_NO_THROW(OpenFireBirdDb(path_));
        previousClock_ = SetSerialClock([this] { return now; });
        page.resize(600, 800);
    }
    void TearDown() override {
        SetSerialClock(previousClock_);
        SetSerialStore(nullptr);
        CloseFireBirdDb();
    }

    // A value read on a query of its own.
    static QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        return kivo_test::DbScalar(sql, params);
    }
    static void Exec(const QString& sql, const QVariantList& params = {}) {
        ASSERT_TRUE(RunSqlCommitted(sql, params)) << DbLastError.toStdString();
    }
    // Counter n (0 .. 9) as the database holds it.
    static qint64 Counter(int n) {
        return Scalar(QStringLiteral("select gen_id(GEN_PP_APP_ID_%1, 0) from rdb$database").arg(n + 1)).toLongLong();
    }
    static void SetCounter(int n, qint64 value) {
        Exec(QStringLiteral("ALTER SEQUENCE GEN_PP_APP_ID_%1 RESTART WITH %2").arg(n + 1).arg(value));
    }
    static int Rows(const QString& table) { return Scalar(QStringLiteral("select count(*) from ") + table).toInt(); }
    // A dictionary category with entries (title, data); returns the entries' IDs.
    static QList<qint64> AddDictionary(const QString& dirId, const QString& title,
                                       const QList<std::pair<QString, QString>>& entries) {
        Exec(QStringLiteral("insert into PP_DictDir (ID, TITLE, INNERID, DIRTYPE) values "
                            "(gen_id(GEN_PP_DICTDIR_ID, 1), ?, ?, 82)"),
             {title, dirId});
        QList<qint64> ids;
        for (const auto& [entryTitle, data] : entries) {
            const qint64 id =
                Scalar(QStringLiteral("select gen_id(GEN_PP_DICTDETAIL_ID, 1) from rdb$database")).toLongLong();
            Exec(QStringLiteral("insert into PP_DictDetail (ID, INNERID, TITLE, DICTDATA, DIRID) values "
                                "(?, uuid_to_char(gen_uuid()), ?, ?, ?)"),
                 {id, entryTitle, data, QStringLiteral("  ") + dirId + QStringLiteral(" ")});
            ids << id;
        }
        return ids;
    }

    QDateTime now{QDate(2015, 9, 3), QTime(10, 20, 30)};
    test_doubles::RegistryGuard guard;
    QWidget page;

private:
    QString path_;
    TSerialClock previousClock_;

protected:
    const QString& DbPath() const { return path_; }
};

// Segments as the designer makes them.
inline TSerialSegment CounterSegment(int counter, int displayLength, const QString& name = QStringLiteral("计数器")) {
    TSerialSegment s;
    s.SetKind(sskCounter);
    s.SetCounterIndex(counter);
    s.SetDisplayLength(displayLength);
    s.SetSegmentName(name);
    s.SetAutoIncrement(true);
    return s;
}

inline TSerialSegment DateSegment(std::uint8_t kind, int changeCounter = -1, int storeNo = 1) {
    TSerialSegment s;
    s.SetKind(kind);
    s.SetSegmentName(QStringLiteral("日期"));
    s.SetChangeCounter(changeCounter);
    s.SetLastDateStoreNo(storeNo);
    s.SetCompareLastDate(true);
    return s;
}

inline TSerialSettingBlock BlockOf(const QList<TSerialSegment>& segments) {
    TSerialSettingBlock block;
    block.Resize(static_cast<int>(segments.size()));
    for (int i = 0; i < segments.size(); ++i) block.SetSegment(i, segments[i]);
    return block;
}

// The database's store with failures on request: each hook, when set, runs before the
// operation and may raise; afterwards may raise after the operation went through.
class FailingStore : public TSerialDbStore {
public:
    std::function<void(int index)> beforeAdvance;
    std::function<void(int index)> afterAdvance;
    int advances = 0;
    // Whether the store answers as one shared by several seats.
    bool shared = false;

    bool Shared() override { return shared; }

    qint64 AdvanceCounter(int index, int step) override {
        if (beforeAdvance) beforeAdvance(index);
        const qint64 value = TSerialDbStore::AdvanceCounter(index, step);
        ++advances;
        if (afterAdvance) afterAdvance(index);
        return value;
    }
};

// Installs a FailingStore for its lifetime and gives access to it.
class ScopedFailingStore {
public:
    ScopedFailingStore() {
        auto store = std::make_unique<FailingStore>();
        store_ = store.get();
        SetSerialStore(std::move(store));
    }
    ~ScopedFailingStore() { SetSerialStore(nullptr); }
    FailingStore* operator->() { return store_; }

private:
    FailingStore* store_;
};

}  // namespace serial_test
