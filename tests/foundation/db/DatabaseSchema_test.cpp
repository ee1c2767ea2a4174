// The database the program creates from its schema script, checked from outside with
// isql-fb, and the refusal of files that are not a usable database of the program.
#include "foundation/db/DatabaseSchema.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/db/FireBirdEngine.h"
#include "foundation/encoding/PasswordHash.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <unistd.h>

namespace {

// Only the folder is created; the file does not exist yet, so the first open has to create the
// database.
QString NewDbPath() { return kivo_test::NewFolder("db") + "/KIVO_DATA3.FDB"; }

// Runs isql-fb on the file with the script; the value lines of "set list on" output.
QStringList RunIsql(const QString& db, const QString& script) {
    const QString file = kivo_test::NewFolder("isql") + "/check.sql";
    // With "set list on" isql prints each column on a line of its own, name first and then value.
    // This is why the queries give their column the alias n, which comes out as N.
    kivo_test::WriteFileBytes(file, ("set list on;\n" + script).toUtf8());
    QProcess p;
    p.start("isql-fb", {"-user", "SYSDBA", "-q", "-ch", "UTF8", "-i", file, db});
    // The text returned on a timeout is no value that a test expects, so the test fails with a
    // readable reason.
    if (!p.waitForFinished(60000)) return {"isql-fb did not finish"};
    QStringList values;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    for (const QString& line : out.split('\n')) {
        const QString l = line.trimmed();
        // Keeps only the lines of the column N and drops the padding between name and value. Other
        // output, such as a column with another name, is ignored.
        if (l.startsWith("N ")) values << l.mid(2).trimmed();
    }
    const QString err = QString::fromUtf8(p.readAllStandardError()).trimmed();
    // Errors join the values, so a caller that compares lists or expects an empty one fails on
    // them as well.
    if (!err.isEmpty()) values << "ERROR: " + err;
    return values;
}

// The connection is shared by the whole program. It is closed here so that another process, or a
// test that reads or changes the file, finds it free.
void CreateAndClose(const QString& path) {
    OpenFireBirdDb(path);
    CloseFireBirdDb();
}

// Both ends are included: from 0 to 60 gives 61 names.
QStringList Range(const QString& prefix, int from, int to) {
    QStringList names;
    for (int i = from; i <= to; ++i) names << prefix + QString::number(i);
    return names;
}

// Columns that the program's statements read or write, by table.
const QList<QPair<QString, QStringList>>& ExpectedColumns() {
    // Built once, on the first call, so the returned reference stays valid. The names must be
    // spelled exactly as in the database, odd spellings included, because they are compared as
    // text.
    static const QList<QPair<QString, QStringList>> columns = {
        {"PP_CONFIG", {"ID", "CONFIGID", "CONFIG_CVALUE", "CONFIG_IVALUE"}},
        {"PP_LOG", {"ID", "APPID", "OPNAME", "DT", "IGROUP", "MSG"}},
        {"PP_USER",
         {"INNERID", "SID", "USERNAME", "USERPASSWORD", "GROUPID", "USERID", "USERSTATUS", "ISADMIN", "USERPRINTID"}},
        {"PP_LIST", {"ID", "INNERID", "PARAID", "TITLE", "APPID"}},
        {"PP_ITEMS",
         {"ID", "MD5", "INNERID", "PARAID", "PYM", "TITLE", "ITEMTYPE", "APPID", "MODIFTYDATE", "CREATEDATE",
          "RPDATA"}},
        {"PP_CUSTOMDATA", {"ID", "INNERID", "CUSTOMDATA"}},
        {"PP_PRINTHISTORY",
         {"ID", "INNERID", "TITLE", "PRINTDATA", "ISGZIP", "OPID", "OPNAME", "CREATEDATE", "LINKID"}},
        {"PP_PRINTDATACHACHE", {"ID", "INNERID", "MD5", "CHACHEDATA"}},
        {"PP_EXT_BARCODE", QStringList{"ID", "INNERID", "APPID", "OPCODE", "PRINTID", "EXTID", "ITYPE",
                                       "CREATEDATETIME", "STATUS", "LONGSVALUE"} +
                               Range("VALUE_", 0, 60)},
        {"PP_EXT_LETTER", QStringList{"ID", "TITLE", "INNERID", "APPID", "OPCODE", "PRINTID", "EXTID", "ITYPE",
                                      "CREATEDATETIME", "MEMO", "STATUS", "BOUPDATE"} +
                              Range("VALUE_", 0, 130)},
        {"PP_EXT_LETTEREX", {"ID"}},
        {"PP_EXT_BIRTH", {"ID", "INNERID", "APPID", "CREATEDATETIME"}},
        {"PP_EXTDATA",
         {"ID", "INNERID", "APPID", "OPCODE", "EXTID", "PRINTID", "ITYPE", "IVALUEIDX", "IVALUETYPE", "IVALUE",
          "DVALUE", "SVALUE", "STATUS"}},
        {"PP_EXT_INVIOCESERIAL", {"ID", "INNERID", "APPID", "CONTROLID", "SERIALID", "IVALUE1", "IVALUE2", "IVALUE3"}},
        {"PP_DICTDIR", {"ID", "TITLE", "INNERID", "DIRTYPE"}},
        {"PP_DICTDETAIL", {"ID", "INNERID", "TITLE", "DICTDATA", "PYM", "DIRID"}},
        {"PP_DATABIND",
         {"ID", "INNERID", "TITLE", "BINDVALUE", "PYM", "BINDTYPE", "BOREADSQL", "BOWRITESQL", "BOWRITESQLTRANS",
          "BOSAVEWRITESQLERROR", "READSQL", "WRITESQL"}},
        {"PP_GOODS_STD",
         QStringList{"SID",         "ID",         "INNERID",          "CLIENTID", "DIRID",    "GOODSNAME",
                     "PRICEF",      "ILOWARNING", "ILOWARNINGAMOUNT", "UNITID",   "UNIT",     "SELLBARCODE",
                     "GOODSSERIAL", "AMOUNTTYPE", "AMOUNTF",          "GOODSSN1", "GOODSSN2", "GOODSSN3",
                     "TREEID",      "APPID",      "STATUS",           "DESCRIPT"} +
             Range("IMODEL", 1, 5) + Range("MODELNAME", 1, 5)},
        {"PP_GOODS_IN_HISTROY",
         QStringList{
             "SID",          "ID",         "INNERID",    "CLIENTID",         "DIRID",    "GOODSNAME",     "PRICEF",
             "SUPPLIERNAME", "SUPPLERID",  "ILOWARNING", "ILOWARNINGAMOUNT", "UNITID",   "UNIT",          "SELLBARCODE",
             "GOODSSERIAL",  "AMOUNTTYPE", "AMOUNTF",    "GOODSSN1",         "GOODSSN2", "GOODSSN3",      "TREEID",
             "APPID",        "STATUS",     "OPCODE",     "OPNAME",           "DESCRIPT", "CREATEDATETIME"} +
             Range("IMODEL", 1, 5) + Range("MODELNAME", 1, 5)},
        {"APP_COMM_CLIENT", {"INNERID", "SID",   "STATE",   "ILEVEL",  "CLIENTNAME", "CLIENTTYPE", "PERSONID",
                             "ADDR1",   "ADDR2", "PHONE",   "MPHONE",  "FAX",        "IMQQ",       "IMMSN",
                             "EMAIL",   "BANK",  "ACCOUNT", "WEBSITE", "ZIPCODE",    "CUSTOMID",   "DESCRIPT"}},
        {"APP_QUIL_SUPPLIER",
         {"INNERID",     "UPDATEID",  "SID",        "CLIENTID",   "ITYPE",    "SUPPLYNAME", "SUPPLYADDR",
          "SUPPLYPHONE", "SUPPLYFAX", "ORGANIZEID", "BUSINESSID", "TAXID",    "BANKNAME",   "BANKACCOUNT",
          "ZIPCODE",     "WEBSITE",   "AREAID",     "STATUS",     "DESCRIPT", "APPID"}},
        {"APP_QUIL_SUPPLIER_PERSON",
         {"SID", "UPDATEID", "PERSONNAME", "PHONE", "MPHONE", "IMQQ", "IMMSN", "EMAIL", "SEX", "JOB", "DESCRIPT",
          "SUPPLIERID", "STATUS"}},
        {"APP_DICT_TREE", {"INNERID", "SID", "SNAME", "ROOTID", "STATE"}},
        {"PROVINCE", {"ID", "NAME", "PINYIN", "SHORTPINYIN", "CODE"}},
        {"CITY", {"ID", "NAME", "PINYIN", "SHORTPINYIN", "CODE", "PARAID"}},
        {"COUNTY", {"ID", "NAME", "NAMEEX", "PINYIN", "SHORTPINYIN", "CODE", "PARAID"}},
        {"PP_EXT_LETTERPRICENAME", {"ID", "APPID", "PRICENAME", "INNERID", "IVALUE1"}},
        {"PP_EXT_LETTERPRICENAMEDETAIL", {"ID", "APPID", "ROOTID", "PRICENAME", "INNERID"}},
        {"PP_EXT_LETTERPRICELIST",
         {"ID", "APPID", "ROOTID", "AREAID", "BASEWEIGHT", "BASEPRICE", "ADDWEIGHT", "ADDPRICE", "INNERID"}},
    };
    return columns;
}

}  // namespace

TEST(DatabaseSchema, CreatedDatabaseHoldsEveryObjectTheProgramUses) {
    const QString path = NewDbPath();
    ASSERT_NO_THROW(CreateAndClose(path));
    ASSERT_TRUE(QFile::exists(path));
    // No temporary file of the creation is left beside it.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
              QStringList{"KIVO_DATA3.FDB"});

    // Every query returns its value as n, so all kinds of objects land in one list. Columns are
    // written as TABLE.COLUMN, and the settings carry a word in front, which keeps them apart from
    // plain names. The system tables pad names with blanks, hence the trim. Calling gen_id with a
    // step of 0 reads a generator without advancing it.
    const QStringList values =
        RunIsql(path,
                "select trim(rdb$relation_name) as n from rdb$relations where rdb$system_flag = 0;\n"
                "select trim(rdb$generator_name) as n from rdb$generators where rdb$system_flag = 0;\n"
                "select trim(rdb$procedure_name) as n from rdb$procedures;\n"
                "select trim(rdb$field_name) as n from rdb$fields where rdb$system_flag = 0 and rdb$field_name not "
                "starting 'RDB$';\n"
                "select trim(rdb$index_name) as n from rdb$indices where rdb$system_flag = 0;\n"
                "select trim(rdb$relation_name) || '.' || trim(rdb$field_name) as n from rdb$relation_fields where "
                "rdb$system_flag = 0;\n"
                "select 'CHARSET ' || trim(rdb$character_set_name) as n from rdb$database;\n"
                "select 'DIALECT ' || mon$sql_dialect as n from mon$database;\n"
                "select 'GEN_PP_COUNTY ' || gen_id(GEN_PP_COUNTY, 0) as n from rdb$database;\n"
                "select 'GEN_PP_CITY ' || gen_id(GEN_PP_CITY, 0) as n from rdb$database;\n");
    const QSet<QString> found(values.begin(), values.end());
    // Checked separately, because the search for missing names below would not point to a failed
    // query as the cause.
    for (const QString& v : values) EXPECT_FALSE(v.startsWith("ERROR")) << v.toStdString();

    // The two generators with a number must stand at exactly that value after creation. The other
    // entries only have to exist.
    QStringList expected = {"CHARSET UTF8",
                            "DIALECT 3",
                            "GEN_PP_COUNTY 3131",
                            "GEN_PP_CITY 345",
                            "PP_LOG_INDEX_1",
                            "UINT64",
                            "UNAMEID",
                            "UMEMOID",
                            "UMONEY",
                            "SP_APP_COMMON_ADDCLIENT",
                            "SP_APP_QUIL_ADD_SUPPLIER",
                            "SP_APP_QUIL_ADD_SUPPLIER_PERSON"};
    expected << "GEN_PP_CONFIG_ID"
             << "GEN_PP_LOG"
             << "GEN_PP_USER_ID"
             << "GEN_PP_USER_USERID"
             << "GEN_PP_LIST_ID"
             << "GEN_PP_ITEMS_ID"
             << "GEN_PP_CUSTOMDATA_ID"
             << "GEN_PP_PRINTHISTORY_ID"
             << "GEN_PP_PRINTDATACHACHE_ID"
             << "GEN_PP_EXTDATA_ID"
             << "GEN_PP_EXT_INVIOCESERIAL_ID"
             << "GEN_PP_DICTDIR_ID"
             << "GEN_PP_DICTDETAIL_ID"
             << "GEN_PP_DATABIND_ID"
             << "GEN_PP_GOODS_STD"
             << "GEN_APP_COMM_CLIENTID"
             << "GEN_PP_PROVINCE"
             << "GEN_PP_CITY"
             << "GEN_PP_COUNTY"
             << "GEN_PP_LETTERPRICENAME"
             << "GEN_PP_LETTERPRICENAMEDETAIL"
             << "GEN_PP_LETTERPRICELIST" << Range("GEN_PP_APP_ID_", 1, 10);
    for (const auto& [table, columns] : ExpectedColumns()) {
        // Adds the table and each of its columns in the TABLE.COLUMN form that the query produces.
        expected << table;
        for (const QString& c : columns) expected << table + "." + c;
    }
    // The check goes one way: every expected name must be found, while further objects in the
    // database do not fail the test.
    for (const QString& name : expected) EXPECT_TRUE(found.contains(name)) << "missing " << name.toStdString();
}

TEST(DatabaseSchema, NewDatabaseIsSeeded) {
    const QString path = NewDbPath();
    // The connection stays open here, because the program's own query class reads the seeded rows.
    ASSERT_NO_THROW(OpenFireBirdDb(path));
    auto q = NewFireBirdQuery();

    // The settings the program reads, with their defaults, and the upgrade marks.
    ASSERT_TRUE(OpenSqlText(q.get(), "select CONFIGID, CONFIG_IVALUE from PP_CONFIG order by CONFIGID"));
    QMap<int, int> config;
    // Turns the rows into a map from setting id to value, so the comparison below fails on a
    // missing id, an additional id or a wrong default.
    for (q->First(); !q->Eof(); q->Next()) config[q->Field(0).AsInteger()] = q->Field(1).AsInteger();
    const QMap<int, int> expected = {{1, 0},  {2, 0},  {3, 0},  {4, 0},  {5, 200}, {6, 0},  {7, 0},  {8, 100},
                                     {9, 0},  {10, 0}, {12, 3}, {15, 2}, {16, 0},  {36, 0}, {18, 1}, {28, 1},
                                     {29, 1}, {30, 1}, {31, 1}, {32, 1}, {37, 1},  {38, 1}, {40, 1}};
    EXPECT_EQ(config, expected);

    // One root category of application 82, with a 32-digit upper-case id.
    ASSERT_TRUE(OpenSqlText(q.get(), "select InnerID, ParaID, Title, AppId from PP_List"));
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->Field(1).AsString(), "RPNULL");
    EXPECT_EQ(q->Field(3).AsInteger(), 82);
    // The pattern is anchored at both ends, so a lower-case digit, a dash or a different length
    // fails.
    EXPECT_TRUE(QRegularExpression("^[0-9A-F]{32}$").match(q->Field(0).AsString()).hasMatch());

    // One active administrator whose password is the initial user password, hashed.
    ASSERT_TRUE(OpenSqlText(q.get(), "select * from PP_USER where UserStatus = 1;"));
    // Only active users are selected, so a second active account in a new database would fail here
    // too.
    ASSERT_EQ(q->RecordCount(), 1);
    EXPECT_EQ(q->FieldByName("USERNAME").AsString(), "admin");
    EXPECT_EQ(q->FieldByName("ISADMIN").AsInteger(), 11);
    const QString stored = q->FieldByName("USERPASSWORD").AsString();
    // The stored text is an encoded Argon2id hash that carries its own salt and parameters. It
    // cannot be compared with a fixed text, which is why the password is checked through
    // VerifyPassword.
    EXPECT_TRUE(stored.startsWith("$argon2id$")) << stored.toStdString();
    EXPECT_TRUE(VerifyPassword("063027", stored));
    // Differs from the right password in the last digit only, to show that the check does not
    // accept just anything.
    EXPECT_FALSE(VerifyPassword("063028", stored));
    // The query uses the open connection, so it is freed before the connection is closed.
    FreeFireBirdQuery(q);
    CloseFireBirdDb();
}

TEST(DatabaseSchema, SplitterAcceptsTheSchemaScript) {
    // Works on the script text alone and needs no database.
    const TScriptSplit split = SplitFireBirdScript(KivoSchemaScript());
    EXPECT_TRUE(split.Error.isEmpty()) << split.Error.toStdString();
    int procedures = 0, triggers = 0;
    for (const TScriptItem& item : split.Items) {
        if (item.Text.startsWith("CREATE PROCEDURE")) ++procedures;
        if (item.Text.startsWith("CREATE TRIGGER")) {
            ++triggers;
            // The body of a trigger contains semicolons of its own. If the splitter cut at one of
            // them, the item would stop before its closing END.
            EXPECT_TRUE(item.Text.endsWith("END")) << item.Text.toStdString();
        }
    }
    // Matches the three SP_ names that the created database is checked for above.
    EXPECT_EQ(procedures, 3);
    EXPECT_EQ(triggers, 1);
}

// ---- files that are refused ----------------------------------------------------------

namespace {

// Returns the message of a refused open, or an empty text if the file opened. In that case the
// connection is closed again, so the next call starts without one.
QString OpenError(const QString& path) {
    try {
        OpenFireBirdDb(path);
    } catch (const EFireBirdError& e) {
        return e.Message();
    }
    CloseFireBirdDb();
    return {};
}

}  // namespace

TEST(DatabaseSchema, DamagedFilesAreRefusedAndLeftAsTheyWere) {
    const QString folder = kivo_test::NewFolder("bad");
    const QString good = folder + "/good.fdb";
    ASSERT_NO_THROW(CreateAndClose(good));
    // Read after the connection is closed, so the bytes are those of a complete file.
    const QByteArray goodBytes = kivo_test::ReadFileBytes(good);

    QByteArray noise(100000, '\0');
    // The pattern is computed and not random, so every run tests the same bytes: 13 for i = 0,
    // then (7919 + 13) & 0xFF = 252 for i = 1. The largest product stays below 2^31 and does not
    // overflow an int.
    for (int i = 0; i < noise.size(); ++i) noise[i] = static_cast<char>((i * 7919 + 13) & 0xFF);
    // The truncated file begins with the genuine start of a database, so looking at its first
    // bytes is not enough to refuse it. The empty file exists already and must be refused, not
    // filled with a new database.
    const QList<QPair<QString, QByteArray>> cases = {
        {"noise.fdb", noise},
        {"empty.fdb", QByteArray()},
        {"truncated.fdb", goodBytes.left(20000)},
        {"text.fdb", QByteArray("not a database\r\n")},
    };
    for (const auto& [name, bytes] : cases) {
        const QString path = folder + "/" + name;
        ASSERT_TRUE(kivo_test::WriteFileBytes(path, bytes));
        const QString message = OpenError(path);
        EXPECT_TRUE(message.contains(path)) << message.toStdString();
        EXPECT_TRUE(message.contains("已损坏")) << message.toStdString();
        // The attempt to open must not write to the file, so that whatever it holds can still be
        // recovered.
        EXPECT_EQ(kivo_test::ReadFileBytes(path), bytes) << name.toStdString();
        // A refused open leaves no connection behind, which the next case relies on.
        EXPECT_FALSE(FBConnect);
    }
}

TEST(DatabaseSchema, FileInUseByAnotherProcessIsRefused) {
    const QString path = NewDbPath();
    ASSERT_NO_THROW(CreateAndClose(path));
    QProcess holder;
    // Started without a script, isql reads statements from its input and keeps the database open
    // until it is told to quit.
    holder.start("isql-fb", {"-user", "SYSDBA", "-q", path});
    ASSERT_TRUE(holder.waitForStarted());
    // Seeing the answer proves that the other process is really connected. A started process alone
    // could still be on its way there, and the open below might then succeed.
    holder.write("select 'held' from rdb$database;\n");
    QByteArray out;
    while (!out.contains("held") && holder.waitForReadyRead(30000)) out += holder.readAllStandardOutput();
    ASSERT_TRUE(out.contains("held"));

    const QString message = OpenError(path);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("另一个程序")) << message.toStdString();

    // Ends the session in the normal way; closing the channel also ends the input. The process is
    // killed only if that fails, and the second wait makes sure it is gone before the file is
    // opened again.
    holder.write("quit;\n");
    holder.closeWriteChannel();
    if (!holder.waitForFinished(10000)) holder.kill();
    holder.waitForFinished();
    // Once the other process is gone the file opens again.
    EXPECT_EQ(OpenError(path), QString());
}

TEST(DatabaseSchema, ReadOnlyDatabaseIsRefused) {
    const QString path = NewDbPath();
    ASSERT_NO_THROW(CreateAndClose(path));
    // Sets the read-only mark inside the database while the file itself stays writable. The next
    // test does the reverse and takes away the right to write the file.
    ASSERT_EQ(QProcess::execute("gfix", {"-mode", "read_only", "-user", "SYSDBA", path}), 0);
    // The database can still be read in this state, so it has to be refused for its mode and not
    // for a failed connection.
    const QString message = OpenError(path);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("只读")) << message.toStdString();
}

TEST(DatabaseSchema, ReadOnlyFileIsRefused) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    const QString path = NewDbPath();
    ASSERT_NO_THROW(CreateAndClose(path));
    // Leaves the owner the right to read and nothing else. The database inside is still in its
    // normal read-write mode.
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner));
    const QString message = OpenError(path);
    EXPECT_TRUE(message.contains("只读")) << message.toStdString();
}

TEST(DatabaseSchema, DatabaseOfAnotherProgramIsRefused) {
    const QString path = kivo_test::NewFolder("other") + "/other.fdb";
    // Creates a bare database without running the schema script, so it is a valid Firebird file
    // that lacks the program's tables.
    ASSERT_NO_THROW(CreateFireBirdDatabaseFile(path, "SYSDBA", "x"));
    // An empty list means that there was neither output nor an error, so the table was created.
    ASSERT_TRUE(RunIsql(path, "create table FOO (A integer);\ncommit;\n").isEmpty());

    const QString message = OpenError(path);
    EXPECT_TRUE(message.contains(path)) << message.toStdString();
    EXPECT_TRUE(message.contains("不是本程序的数据库")) << message.toStdString();
    // The message also names a table that was looked for and not found.
    EXPECT_TRUE(message.contains("PP_CONFIG")) << message.toStdString();
    // Its own table is still there and nothing of ours was added.
    EXPECT_EQ(RunIsql(path, "select trim(rdb$relation_name) as n from rdb$relations where rdb$system_flag = 0;"),
              QStringList{"FOO"});
}

TEST(DatabaseSchema, FailedCreationLeavesNoFile) {
    const QString folder = kivo_test::NewFolder("nocreate");
    // A folder that cannot exist, because a file has its name.
    ASSERT_TRUE(kivo_test::WriteFileBytes(folder + "/db", "x"));
    // The path treats the plain file "db" as a folder, so the database file cannot be created
    // there.
    const QString message = OpenError(folder + "/db/KIVO_DATA3.FDB");
    EXPECT_TRUE(message.contains("无法创建数据库文件")) << message.toStdString();
    // Hidden entries are listed as well, so a leftover temporary file would be noticed even if its
    // name began with a dot.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"db"});

    // Here the path exists but is a folder. It gets a message of its own and is not reported as a
    // damaged database or a failed creation.
    const QString dir = folder + "/adir.fdb";
    ASSERT_TRUE(QDir().mkpath(dir));
    EXPECT_TRUE(OpenError(dir).contains("不是一个文件"));
}
