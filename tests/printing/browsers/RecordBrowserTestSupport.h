#pragma once
// A fresh embedded database per test, the session of an administrator, and the rows
// and log lines the record browser tests read.
#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"

#include "support/TestSupport.h"

#include <QDateTime>
#include <QStringList>
#include <gtest/gtest.h>

namespace browser_test {

class DatabaseSession {
public:
    void Open() {
        DbLastError.clear();
        ASSERT_NO_THROW(OpenFireBirdDb(kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"));
        wasAdmin_ = IsAdminUser;
        userName_ = CurrentUserName;
        IsAdminUser = true;
        CurrentUserName = QStringLiteral("张三");
    }
    void Close() {
        IsAdminUser = wasAdmin_;
        CurrentUserName = userName_;
        CloseFireBirdDb();
    }

private:
    bool wasAdmin_ = false;
    QString userName_;
};

inline void Exec(const QString& sql, const QVariantList& params = {}) {
    ASSERT_TRUE(RunSqlCommitted(sql, params)) << DbLastError.toStdString();
}

inline QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
    const QVariant v = q->IsEmpty() ? QVariant() : q->Field(0).Value();
    FreeFireBirdQuery(q);
    return v;
}

inline int Count(const QString& table, const QString& where = QStringLiteral("1 = 1")) {
    return Scalar("select count(*) from " + table + " where " + where).toInt();
}

// The operation-log rows as "group|operator|message", oldest first.
inline QStringList LogLines() {
    QStringList lines;
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), QStringLiteral("select iGroup, OpName, Msg from PP_Log order by ID")));
    for (q->First(); !q->Eof(); q->Next())
        lines << q->Field(0).AsString() + "|" + q->Field(1).AsString() + "|" + q->Field(2).AsString();
    FreeFireBirdQuery(q);
    return lines;
}

// Makes every later statement of the kind on the table fail.
inline void FailOn(const QString& table, const QString& event) {
    Exec(QStringLiteral("create exception E_TEST_REFUSED 'refused by the test'"));
    Exec(QStringLiteral("create trigger T_TEST_REFUSE for %1 before %2 as begin exception E_TEST_REFUSED; end")
             .arg(table, event));
}

}  // namespace browser_test
