#pragma once
// Reading the program's open database from tests.
#include "foundation/db/FireBirdDb.h"

#include <QVariant>
#include <QVariantList>
#include <gtest/gtest.h>

namespace kivo_test {

// The first column of the first row of the select (null when it has no row); a select
// that fails is a test failure.
inline QVariant DbScalar(const QString& sql, const QVariantList& params = {}) {
    auto q = NewFireBirdQuery();
    EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
    const QVariant v = q && q->Active() && !q->IsEmpty() ? q->Field(0).Value() : QVariant();
    FreeFireBirdQuery(q);
    return v;
}

}  // namespace kivo_test
