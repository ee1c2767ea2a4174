/*
 * Keeps serial counters, last dates, last integers and ticket books in a Firebird database and
 * reads dictionaries from it. The methods build their SQL and run it through Select or Execute,
 * which turn a failed call into an ESerialError carrying the text the database layer added to the
 * shared DbLastError. Counters are generators, read and stepped with gen_id and restarted with
 * ALTER SEQUENCE. Dates, integers and ticket books are table rows found by AppId, control id and a
 * number, and each is written with one merge, so the caller need not know whether the row exists.
 */
#include "elements/kinds/serial/store/SerialDbStore.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/DbSettings.h"

#include <QDateTime>
#include <QStringList>
#include <QVariant>

#include <vector>

namespace {

// What a helper of the database layer appended to DbLastError while it failed (without
// the copy hint it puts in front of a failed select).
class FailureText {
public:
    // Marks the present end of DbLastError, so the object must be made before the call that may
    // fail. Made afterwards, it would have that call's message in front of the mark, and Added
    // would return nothing.
    FailureText() : before_(DbLastError.size()) {}
    QString Added() const { return DbLastError.mid(before_).remove(QStringLiteral("Ctrl+C 拷贝此信息")).trimmed(); }

private:
    qsizetype before_;
};

// Being noreturn, it can end a catch block in a function that must return a value, as in
// ReadLastInteger. Without a reason the message is just what, with no colon left hanging.
[[noreturn]] void Fail(const QString& what, const QString& reason) {
    throw ESerialError(reason.isEmpty() ? what : what + QStringLiteral(": ") + reason);
}

// Runs a select; the query holds its rows afterwards.
std::unique_ptr<TFireBirdQuery> Select(const QString& what, const QString& sql, const QVariantList& params) {
    auto query = NewFireBirdQuery();
    const FailureText failure;
    if (!OpenSqlText(query.get(), sql, params)) Fail(what, failure.Added());
    return query;
}

// Runs a statement and commits it.
void Execute(const QString& what, const QString& sql, const QVariantList& params) {
    auto query = NewFireBirdQuery();
    const FailureText failure;
    const bool ok = ExecSqlText(query.get(), sql, true, params);
    // The query is released before the failure is raised, so success and failure both pass through
    // here.
    FreeFireBirdQuery(query);
    if (!ok) Fail(what, failure.Added());
}

// Ids are compared trimmed on both sides: the statements trim the column and this trims the
// parameter, so padding on either side does not hide a row.
QString Key(const QString& id) { return id.trimmed(); }

// The values of a select of generator steps, in the order of its columns.
std::vector<qint64> GeneratorValues(const QString& what, const QString& sql, int columns) {
    auto q = Select(what, sql, {});
    std::vector<qint64> values;
    try {
        // The column count is checked here because callers rely on it: ReadCounter takes front()
        // and ReadCounters walks the values without looking for their end.
        if (q->IsEmpty() || q->FieldCount() != columns) Fail(what, QStringLiteral("没有返回值"));
        for (int i = 0; i < columns; ++i) values.push_back(q->Field(i).AsInt64());
    } catch (const EFireBirdError& e) {
        Fail(what, e.Message());
    }
    return values;
}

}  // namespace

// ---- Counters ---------------------------------------------------------------------------

bool TSerialDbStore::Shared() { return !(DatabaseSingleClient() && IsLocalHost(DatabaseServerHost())); }

qint64 TSerialDbStore::ReadCounter(int index) {
    const QString name = SerialCounterName(index);
    // A step of 0 returns the generator's value without moving it. The generator's name must stand
    // in the text, since an identifier cannot be a parameter; it comes from SerialCounterName, not
    // from outside text.
    return GeneratorValues(QStringLiteral("读取流水号计数器 %1 失败").arg(name),
                           QStringLiteral("select gen_id(%1, 0) from rdb$database").arg(name), 1)
        .front();
}

std::map<int, qint64> TSerialDbStore::ReadCounters(const std::set<int>& indexes) {
    std::map<int, qint64> values;
    // Without an index the select below would have no columns and fail.
    if (indexes.empty()) return values;
    QStringList columns, names;
    for (const int index : indexes) {
        names << SerialCounterName(index);
        columns << QStringLiteral("gen_id(%1, 0)").arg(names.back());
    }
    const std::vector<qint64> read =
        GeneratorValues(QStringLiteral("读取流水号计数器 %1 失败").arg(names.join(QStringLiteral(", "))),
                        QStringLiteral("select %1 from rdb$database").arg(columns.join(QStringLiteral(", "))),
                        static_cast<int>(columns.size()));
    // The columns were built in the ascending order of the set, so walking the set again pairs
    // each value with its counter: for indexes 2 and 5 the first value belongs to 2 and the second
    // to 5.
    auto value = read.begin();
    for (const int index : indexes) values.emplace(index, *value++);
    return values;
}

qint64 TSerialDbStore::AdvanceCounter(int index, int step) {
    const QString name = SerialCounterName(index);
    // Stepping and reading are one operation, so two clients that advance the same counter at once
    // get different numbers. The result is the value after the step: a counter at 41 advanced by 1
    // returns 42. Generators stand outside transactions, so a rollback does not take the step
    // back.
    return GeneratorValues(QStringLiteral("流水号计数器 %1 未能前进").arg(name),
                           QStringLiteral("select gen_id(%1, %2) from rdb$database").arg(name).arg(step), 1)
        .front();
}

void TSerialDbStore::RestartCounter(int index, qint64 value) {
    const QString name = SerialCounterName(index);
    // A sequence statement takes no parameters; the value is a number formatted here.
    Execute(QStringLiteral("流水号计数器 %1 未能重置为 %2").arg(name).arg(value),
            QStringLiteral("ALTER SEQUENCE %1 RESTART WITH %2").arg(name).arg(value), {});
}

// ---- Last date and last integer ----------------------------------------------------------

std::optional<QDate> TSerialDbStore::ReadLastDate(const QString& controlId, int storeNo) {
    // Should several rows match, ordering by ID makes the one with the lowest ID count at every
    // read.
    auto q = Select(QStringLiteral("读取流水号的上次日期失败"),
                    QStringLiteral("select DVALUE from PP_EXTDATA where APPID = ? and IVALUEIDX = ? and EXTID = 0 "
                                   "and trim(SVALUE) = ? order by ID"),
                    {AppId, storeNo, Key(controlId)});
    // A row whose DVALUE is null counts as no stored date, just like a missing row. A failed
    // select never gets here; it raises in Select.
    if (q->IsEmpty() || q->Field(0).IsNull()) return std::nullopt;
    return q->Field(0).AsDateTime().date();
}

void TSerialDbStore::StoreLastDate(const QString& controlId, int storeNo, const QDate& date) {
    // The parameters are cast because Firebird cannot work out the type of a bare question mark in
    // a select list. The row is matched on the same columns ReadLastDate searches. OPCODE is not
    // among them: it only records the current user, so the date is shared by all operators. The
    // day is stored as a timestamp at midnight, and reading drops the time again.
    Execute(
        QStringLiteral("保存流水号的上次日期失败"),
        QStringLiteral("merge into PP_EXTDATA t using (select cast(? as integer) as APP, cast(? as integer) as IDX, "
                       "cast(? as varchar(255)) as SV, cast(? as integer) as OP, cast(? as timestamp) as DV "
                       "from rdb$database) s "
                       "on t.APPID = s.APP and t.IVALUEIDX = s.IDX and t.EXTID = 0 and trim(t.SVALUE) = s.SV "
                       "when matched then update set OPCODE = s.OP, PRINTID = 0, ITYPE = 0, IVALUETYPE = 5, "
                       "DVALUE = s.DV, STATUS = 0 "
                       "when not matched then insert (ID, INNERID, APPID, OPCODE, EXTID, PRINTID, ITYPE, IVALUEIDX, "
                       "IVALUETYPE, DVALUE, SVALUE, STATUS) values (gen_id(GEN_PP_EXTDATA_ID, 1), "
                       "uuid_to_char(gen_uuid()), s.APP, s.OP, 0, 0, 0, s.IDX, 5, s.DV, s.SV, 0)"),
        {AppId, storeNo, Key(controlId), CurrentUserId, QDateTime(date, QTime(0, 0))});
}

std::optional<qint64> TSerialDbStore::ReadLastInteger(const TSerialValueKey& key) {
    QString sql = QStringLiteral("select IVALUE from PP_EXTDATA where APPID = ? and IVALUEIDX = ? ");
    QVariantList params{AppId, key.StoreNo};
    // With an operator id only rows of that operator count; without one the row with the lowest ID
    // is taken, whoever stored it. The placeholders are positional, so this value must be appended
    // between the store number and the control id.
    if (key.OperatorId) {
        sql += QStringLiteral("and OPCODE = ? ");
        params << *key.OperatorId;
    }
    sql += QStringLiteral("and trim(SVALUE) = ? order by ID");
    params << Key(key.ControlId);
    auto q = Select(QStringLiteral("读取上次输入的整数失败"), sql, params);
    if (q->IsEmpty() || q->Field(0).IsNull()) return std::nullopt;
    try {
        return q->Field(0).AsInt64();
    } catch (const EFireBirdError& e) {
        Fail(QStringLiteral("读取上次输入的整数失败"), e.Message());
    }
}

void TSerialDbStore::StoreLastInteger(const TSerialValueKey& key, qint64 value) {
    const bool own = key.OperatorId.has_value();
    // With an operator id OPCODE joins the match, so operators 7 and 8 each keep their own value;
    // without one OPCODE merely records the current user. EXTID notes which case it was, 1 or 0.
    const QString match = own ? QStringLiteral("and t.OPCODE = s.OP ") : QString();
    Execute(
        QStringLiteral("保存输入的整数失败"),
        QStringLiteral("merge into PP_EXTDATA t using (select cast(? as integer) as APP, cast(? as integer) as IDX, "
                       "cast(? as varchar(255)) as SV, cast(? as integer) as OP, cast(? as integer) as EXT, "
                       "cast(? as bigint) as IV from rdb$database) s "
                       "on t.APPID = s.APP and t.IVALUEIDX = s.IDX and trim(t.SVALUE) = s.SV %1"
                       "when matched then update set OPCODE = s.OP, EXTID = s.EXT, PRINTID = 0, ITYPE = 0, "
                       "IVALUETYPE = 2, IVALUE = s.IV, STATUS = 0 "
                       "when not matched then insert (ID, INNERID, APPID, OPCODE, EXTID, PRINTID, ITYPE, IVALUEIDX, "
                       "IVALUETYPE, IVALUE, SVALUE, STATUS) values (gen_id(GEN_PP_EXTDATA_ID, 1), "
                       "uuid_to_char(gen_uuid()), s.APP, s.OP, s.EXT, 0, 0, s.IDX, 2, s.IV, s.SV, 0)")
            .arg(match),
        {AppId, key.StoreNo, Key(key.ControlId), own ? *key.OperatorId : CurrentUserId, own ? 1 : 0, value});
}

// ---- Ticket books ------------------------------------------------------------------------

std::optional<TSerialTicketBook> TSerialDbStore::ReadTicketBook(const QString& controlId, int segment) {
    // The segment number is part of the key, so two ticket segments of one control have separate
    // books.
    auto q = Select(QStringLiteral("读取票据号范围失败"),
                    QStringLiteral("select IVALUE1, IVALUE2 from PP_EXT_INVIOCESERIAL where trim(CONTROLID) = ? "
                                   "and APPID = ? and SERIALID = ? order by ID"),
                    {Key(controlId), AppId, segment});
    // No row means that no book has been stored yet; a failed read raises instead, so the caller
    // can tell the two apart.
    if (q->IsEmpty()) return std::nullopt;
    try {
        return TSerialTicketBook{q->Field(0).AsInt64(), q->Field(1).AsInt64()};
    } catch (const EFireBirdError& e) {
        Fail(QStringLiteral("读取票据号范围失败"), e.Message());
    }
}

void TSerialDbStore::StoreTicketBook(const QString& controlId, int segment, const TSerialTicketBook& book) {
    // First goes to IVALUE1 and End to IVALUE2, the order in which ReadTicketBook fills the
    // structure; the two statements must change together.
    Execute(QStringLiteral("保存票据号范围失败"),
            QStringLiteral("merge into PP_EXT_INVIOCESERIAL t using (select cast(? as varchar(72)) as CID, "
                           "cast(? as integer) as APP, cast(? as integer) as SID, cast(? as bigint) as V1, "
                           "cast(? as bigint) as V2 from rdb$database) s "
                           "on trim(t.CONTROLID) = s.CID and t.APPID = s.APP and t.SERIALID = s.SID "
                           "when matched then update set IVALUE1 = s.V1, IVALUE2 = s.V2, IVALUE3 = 0 "
                           "when not matched then insert (ID, INNERID, APPID, CONTROLID, SERIALID, IVALUE1, IVALUE2, "
                           "IVALUE3) values (gen_id(GEN_PP_EXT_INVIOCESERIAL_ID, 1), uuid_to_char(gen_uuid()), s.APP, "
                           "s.CID, s.SID, s.V1, s.V2, 0)"),
            {Key(controlId), AppId, segment, book.First, book.End});
}

// ---- Dictionaries --------------------------------------------------------------------------

std::optional<QString> TSerialDbStore::ReadDictionaryData(const QString& dirId, qint64 entryId) {
    // The category is matched as well as the ID, so an entry ID that belongs to another category
    // finds nothing. DictionaryPart turns that missing result into an empty text.
    auto q = Select(QStringLiteral("读取数据字典失败"),
                    QStringLiteral("select DICTDATA from PP_DictDetail where trim(DIRID) = ? and ID = ?"),
                    {Key(dirId), entryId});
    if (q->IsEmpty()) return std::nullopt;
    return q->Field(0).AsString();
}

QList<TSerialDictEntry> TSerialDbStore::ReadDictionaryEntries(const QString& dirId) {
    auto q = Select(QStringLiteral("读取数据字典失败"),
                    QStringLiteral("select ID, TITLE, DICTDATA from PP_DictDetail where trim(DIRID) = ? order by ID"),
                    {Key(dirId)});
    QList<TSerialDictEntry> entries;
    try {
        // An error on one entry raises and drops those already read, so a caller never takes a
        // partial list for the whole category.
        for (q->First(); !q->Eof(); q->Next())
            entries.push_back({q->Field(0).AsInt64(), q->Field(1).AsString(), q->Field(2).AsString()});
    } catch (const EFireBirdError& e) {
        Fail(QStringLiteral("读取数据字典失败"), e.Message());
    }
    return entries;
}

QString TSerialDbStore::ReadDictionaryTitle(const QString& dirId) {
    auto q = Select(QStringLiteral("读取数据字典分类失败"),
                    QStringLiteral("select TITLE from PP_DictDir where trim(INNERID) = ? order by ID"), {Key(dirId)});
    // A missing category and one with a blank title both come back as an empty string.
    return q->IsEmpty() ? QString() : q->Field(0).AsString().trimmed();
}
