/*
 * Runs outside programs to build and inspect test databases. An old database comes from a Python
 * script fed with the current schema file, and inspection goes through isql-fb, whose printed rows
 * are cut down to a list of strings. UpgradedObjects is one fixed script passed to RunIsql, so two
 * databases can be compared as plain text. Failures come back as text in the result, not as
 * exceptions.
 */
#include "UpgradeTestDb.h"

#include "support/TestSupport.h"

#include <QProcess>

namespace upgrade_test {

QString NewDbPath(const QString& name) { return kivo_test::NewFolder(name) + "/KIVO_DATA3.FDB"; }

QString MakeOldDatabase(const QString& path) {
    QProcess p;
    p.start("python3", {kivo_test::SourceDir() + "/tests/app/upgrade/make_old_schema.py",
                        kivo_test::SourceDir() + "/resources/files/schema.sql", path});
    // A python3 that cannot be started ends here too, since waitForFinished then returns false.
    if (!p.waitForFinished(120000)) return "make_old_schema.py did not finish";
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError() + p.readAllStandardOutput());
    return {};
}

QStringList RunIsql(const QString& db, const QString& script) {
    const QString file = kivo_test::NewFolder("isql") + "/check.sql";
    kivo_test::WriteFileBytes(file, ("set list on;\n" + script).toUtf8());
    QProcess p;
    p.start("isql-fb", {"-user", "SYSDBA", "-q", "-ch", "UTF8", "-i", file, db});
    if (!p.waitForFinished(60000)) return {"isql-fb did not finish"};
    QStringList values;
    for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n')) {
        const QString l = line.trimmed();
        // With "set list on" each column prints as its name and value on one line, so "N
        // MARK18=1" yields "MARK18=1". Queries must therefore name their column n; an empty value
        // is trimmed to a bare "N" and skipped.
        if (l.startsWith("N ")) values << l.mid(2).trimmed();
    }
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    if (!err.isEmpty()) values << "ERROR: " + err;
    return values;
}

// Columns without a named domain show type, length, scale and subtype, because generated RDB$
// names can differ between databases. gen_id with step 0 reads a generator without moving it.
QStringList UpgradedObjects(const QString& db) {
    return RunIsql(db, R"(
select trim(r.rdb$relation_name) || '.' || trim(r.rdb$field_name) || ':'
       || case when f.rdb$field_name starting 'RDB$'
               then f.rdb$field_type || '/' || coalesce(f.rdb$field_length, 0) || '/' || coalesce(f.rdb$field_scale, 0)
                    || '/' || coalesce(f.rdb$field_sub_type, 0)
               else trim(f.rdb$field_name) end as n
  from rdb$relation_fields r join rdb$fields f on f.rdb$field_name = r.rdb$field_source
 where r.rdb$relation_name in ('PP_PRINTHISTORY', 'PP_LOG') order by 1;
select trim(i.rdb$index_name) || ':' || trim(i.rdb$relation_name) || ':' || s.rdb$field_position || ':'
       || trim(s.rdb$field_name) || ':' || coalesce(i.rdb$index_type, 0) as n
  from rdb$indices i join rdb$index_segments s on s.rdb$index_name = i.rdb$index_name
 where i.rdb$relation_name in ('PP_PRINTHISTORY', 'PP_LOG') and i.rdb$index_name not starting 'RDB$'
 order by 1;
select 'GEN:' || trim(rdb$generator_name) as n from rdb$generators where coalesce(rdb$system_flag, 0) = 0 order by 1;
select 'GEN_PP_LOG=' || gen_id(GEN_PP_LOG, 0) as n from rdb$database;
select 'GEN_PP_COUNTY=' || gen_id(GEN_PP_COUNTY, 0) as n from rdb$database;
select 'GEN_PP_CITY=' || gen_id(GEN_PP_CITY, 0) as n from rdb$database;
select 'MARK' || configid || '=' || config_ivalue as n from pp_config where configid in (18, 28, 30) order by configid;
)");
}

}  // namespace upgrade_test
