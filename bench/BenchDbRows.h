/*
 * Makes sure the benchmark table exists and holds exactly the expected number of rows. It creates
 * the table when the system tables do not name it, then counts the rows and refills them when the
 * count differs, so a half-filled table is rebuilt and a full one is left alone. A failing
 * statement throws EFireBirdError with the last database error.
 */
#pragma once
// The table the database benchmarks read: BENCH_ROWS with 100,000 rows of 10 columns
// (integers, floats, a NUMERIC, texts with Chinese characters, a timestamp), made once
// per database file.
#include "foundation/db/FireBirdDb.h"

namespace bench_db {

constexpr int kRows = 100000;
constexpr int kColumns = 10;

inline void FillRows() {
    auto q = NewFireBirdQuery();
    if (!OpenSqlText(q.get(), "select count(*) from rdb$relations where rdb$relation_name = 'BENCH_ROWS'"))
        throw EFireBirdError(DbLastError);
    if (q->Field(0).AsInteger() == 0) {
        if (!ExecSqlText(
                q.get(),
                "create table BENCH_ROWS (ID bigint, I1 integer, I2 integer, D1 double precision, "
                "N1 numeric(18,2), S1 varchar(40), S2 varchar(40), S3 varchar(80), T1 timestamp, S4 varchar(20))",
                true))
            throw EFireBirdError(DbLastError);
    }
    if (!OpenSqlText(q.get(), "select count(*) from BENCH_ROWS")) throw EFireBirdError(DbLastError);
    if (q->Field(0).AsInteger() != kRows) {
        // Old rows go first, so the ids 0 to 99999 occur once each. Row 1234 gets I1 = 234 and I2
        // = 3702. The 100000 in the block must equal kRows, or every call would refill the table.
        const bool ok =
            ExecSqlText(q.get(), "delete from BENCH_ROWS", true) &&
            ExecSqlText(q.get(),
                        "execute block as declare i integer = 0; begin while (i < 100000) do begin "
                        "insert into BENCH_ROWS values (:i, mod(:i, 1000), :i * 3, :i / 7.0, :i / 100.0, "
                        "'商品名称' || :i, 'item-' || :i, '北京市海淀区中关村大街' || :i || '号', "
                        "dateadd(:i second to timestamp '2015-06-27 00:00:00'), 'SN' || :i); i = i + 1; end end",
                        true);
        if (!ok) throw EFireBirdError(DbLastError);
    }
    FreeFireBirdQuery(q);
}

}  // namespace bench_db
