// How bound sources are reached: workbooks and CSV files, also behind the stored
// connection strings of the Excel routes, by the sheet readers; other ODBC connections
// through unixODBC (checked with the SQLite ODBC driver that Debian packages, and on a
// PostgreSQL server of the test's own that drops the connection mid-fetch); what this
// system lacks, with a message that names it.
#include "records/excel/OutsideSource.h"
#include "records/sources/OdbcCatalog.h"

#include "foundation/sheets/ExcelAccess.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridExportTable.h"

#include "records/sources/PostgresServer.h"
#include "support/TestSupport.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

using Pairs = QList<QPair<QString, QString>>;

// The expected lists hold the pairs in the order of the text. A pair needs a name and an equals
// sign: "garbage" has no sign and "=novalue" has no name, so both drop out, as does the blank part
// between two semicolons.
TEST(ConnectionString, PairsAreSplitAsDriversWriteThem) {
    struct Case {
        const char* text;
        Pairs expected;
    };
    // Spaces round names and values are cut. Quotes, single or double, shield semicolons and are
    // taken off, and a doubled quote inside them stands for one, so 'it''s;secret' gives
    // it's;secret. Braces shield semicolons too but stay in the value. An opening quote without
    // its partner runs to the end of the text.
    const Case cases[] = {
        {"DSN=Foo;UID=sa", {{"DSN", "Foo"}, {"UID", "sa"}}},
        {" Provider = MSDASQL.1 ; ;Persist Security Info=False;",
         {{"Provider", "MSDASQL.1"}, {"Persist Security Info", "False"}}},
        {"Extended Properties=\"DSN=Excel Files;DBQ=C:\\a b.xls;\";X=1",
         {{"Extended Properties", "DSN=Excel Files;DBQ=C:\\a b.xls;"}, {"X", "1"}}},
        {"PWD='it''s;secret';Y=2", {{"PWD", "it's;secret"}, {"Y", "2"}}},
        {"Driver={Microsoft Excel Driver (*.xls; *.xlsx)};DBQ=/d/x.xls",
         {{"Driver", "{Microsoft Excel Driver (*.xls; *.xlsx)}"}, {"DBQ", "/d/x.xls"}}},
        {"garbage;=novalue;K=\"open quote", {{"K", "open quote"}}},
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(ParseConnectionString(c.text), c.expected) << c.text;
    // Names are compared without regard to case, and the first of several equal names wins: DbQ
    // fits both pairs and gives "a".
    EXPECT_EQ(ConnectionValue(ParseConnectionString("dbq=a;DBQ=b"), "DbQ"), "a");
}

TEST(OutsideRoute, EveryStoredExcelRouteReachesTheSheetReaders) {
    // The path has a space and Chinese characters, so a parser that stops at either shows up. No
    // file is made there: the route is worked out from the text.
    const QString book = "/data/客户 列表.xls";
    // The first four strings come from ExcelConnectionString, which ties the resolver to what that
    // function writes. The last two are spelled out here because bound sources can also hold the
    // ACE provider or a bare driver name.
    const QStringList strings = {
        ExcelConnectionString(1, book, false),
        ExcelConnectionString(2, book, false),
        ExcelConnectionString(3, book, false),
        ExcelConnectionString(3, book, true),
        "Provider=Microsoft.ACE.OLEDB.12.0;Data Source=" + book + ";Extended Properties=\"Excel 12.0\"",
        "Driver={Microsoft Excel Driver (*.xls)};DBQ=" + book,
    };
    for (const QString& s : strings) {
        const TOutsideRoute route = ResolveOutsideRoute(dbtConnection, s);
        EXPECT_EQ(route.kind, TOutsideRoute::Sheet) << s.toStdString();
        EXPECT_EQ(route.fileName, book) << s.toStdString();
    }
    // For these two types the text is the path itself, not a connection string. The outer spaces
    // go, the one inside the name stays, and the .xls ending does not keep dbtCsv from the sheet
    // route.
    for (const int type : {dbtExcel, dbtCsv}) {
        const TOutsideRoute route = ResolveOutsideRoute(type, " " + book + " ");
        EXPECT_EQ(route.kind, TOutsideRoute::Sheet);
        EXPECT_EQ(route.fileName, book);
    }
}

TEST(OutsideRoute, OdbcGoesToTheDriverManagerAndTheRestIsNamed) {
    struct Case {
        const char* text;
        TOutsideRoute::Kind kind;
        const char* expected;  // the ODBC string, or a word of the message
    };
    // An MSDASQL wrapper is taken off: the inner DSN=Sales;UID=u goes on, while Provider and
    // Persist Security Info stay behind. The string is put together again with a semicolon after
    // each pair, and the braces round /tmp/a;b.db must survive or its semicolon would split the
    // value. Among the refusals, "DSN=Excel Files" names Excel but no workbook, so the message
    // asks for DBQ.
    const Case cases[] = {
        {"DSN=Sales;UID=u;PWD=p", TOutsideRoute::Odbc, "DSN=Sales;UID=u;PWD=p;"},
        {"Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DSN=Sales;UID=u\"", TOutsideRoute::Odbc,
         "DSN=Sales;UID=u;"},
        {"Provider=MSDASQL;DSN=Sales", TOutsideRoute::Odbc, "DSN=Sales;"},
        {"Driver={SQLite3};Database={/tmp/a;b.db}", TOutsideRoute::Odbc, "Driver={SQLite3};Database={/tmp/a;b.db};"},
        {"Provider=SQLOLEDB.1;Data Source=srv;Initial Catalog=db", TOutsideRoute::Unavailable, "SQLOLEDB.1"},
        {"Provider=Microsoft.Jet.OLEDB.4.0;Data Source=C:\\db\\KIVO_DATA.mdb", TOutsideRoute::Unavailable,
         "KIVO_DATA.mdb"},
        {"DSN=Excel Files", TOutsideRoute::Unavailable, "DBQ"},
        {"  ", TOutsideRoute::Unavailable, "空"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const TOutsideRoute route = ResolveOutsideRoute(dbtConnection, c.text);
        // The assertion ends the test on a wrong kind, because the checks below read the field
        // that belongs to the expected kind.
        ASSERT_EQ(route.kind, c.kind);
        if (c.kind == TOutsideRoute::Odbc)
            EXPECT_EQ(route.odbcConnection, c.expected);
        else
            EXPECT_TRUE(route.message.contains(c.expected)) << route.message.toStdString();
        // Listing and reading must both hand on the resolver's own message unchanged, so a user
        // sees the same reason whichever is tried first.
        if (c.kind == TOutsideRoute::Unavailable) {
            QString error;
            EXPECT_TRUE(ListOutsideTables(dbtConnection, c.text, &error).isEmpty());
            EXPECT_EQ(error, route.message);
            EXPECT_EQ(ReadOutsideTable(dbtConnection, c.text, "T").error, route.message);
        }
    }
    // A type number outside the ones used above ends as Unavailable, not as a sheet or ODBC
    // attempt.
    EXPECT_EQ(ResolveOutsideRoute(7, "x").kind, TOutsideRoute::Unavailable);
}

TEST(OutsideSource, WorkbookBehindAJetStringReadsLikeTheFile) {
    const QString book = kivo_test::NewFolder("outside-book") + "/book.xls";
    GridExportTable table;
    table.titles = {"Name", "City"};
    table.rows = {{"张三", "北京"}, {"Li", "上海"}};
    ASSERT_TRUE(WriteGridBiffFile(table, book).written);

    const QString jet = ExcelConnectionString(1, book, false);
    const QStringList tables = ListOutsideTables(dbtConnection, jet);
    // The same workbook is listed twice, once behind the Jet string and once by its path. Equal
    // lists show that the string adds nothing but the way to the file.
    ASSERT_EQ(tables, ListOutsideTables(dbtExcel, book));
    // Two empty lists would also be equal, and first() on an empty list is not allowed.
    ASSERT_FALSE(tables.isEmpty());
    const SheetReadResult read = ReadOutsideTable(dbtConnection, jet, tables.first());
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.table.fieldNames, QStringList({"Name", "City"}));
    // The titles became the field names, so the two data rows are all that count here. The size is
    // asserted before a row is indexed.
    ASSERT_EQ(read.table.rows.size(), 2);
    EXPECT_EQ(read.table.rows[0][0].toString(), "张三");

    QString error;
    // An empty list alone could mean a source without tables; the error text is what tells a
    // failure apart.
    EXPECT_TRUE(ListOutsideTables(dbtExcel, book + ".missing", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}

bool SqliteOdbcInstalled() {
    QProcess p;
    // odbcinst prints each installed driver's name in square brackets. If the program cannot be
    // started or takes over ten seconds, waitForFinished returns false and the caller skips its
    // test.
    p.start("odbcinst", {"-q", "-d"});
    return p.waitForFinished(10000) && p.readAllStandardOutput().contains("[SQLite3]");
}

TEST(OutsideSource, OdbcConnectionReadsItsTablesThroughTheDriverManager) {
    // Qt's ODBC support is required, hence an assertion, while the SQLite driver is an optional
    // package whose absence skips the test.
    ASSERT_TRUE(OdbcDriverAvailable());
    if (!SqliteOdbcInstalled()) GTEST_SKIP() << "no SQLite3 ODBC driver (Debian package libsqliteodbc)";
    const QString file = kivo_test::NewFolder("odbc") + "/data.db";
    // The inner string stands in quotes because it has semicolons of its own. The resolver has to
    // unwrap it before the driver manager can use it.
    const QString connection = "Provider=MSDASQL.1;Extended Properties=\"Driver={SQLite3};Database=" + file + "\"";
    {
        // The fixture writes through Qt directly, under a connection name of its own, so the code
        // under test starts with a finished file and the default connection is left alone.
        QSqlDatabase db = QSqlDatabase::addDatabase("QODBC", "odbc-fixture");
        db.setDatabaseName("Driver={SQLite3};Database=" + file + ";");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("create table Clients (Name varchar(20), Amount integer)"));
        ASSERT_TRUE(q.exec("insert into Clients values ('Wang', 3)"));
        // A null in the first row could upset how the column is read, so it stands in the second;
        // it must come back as null and not as empty text.
        ASSERT_TRUE(q.exec("insert into Clients values (null, 5)"));
        db.close();
    }
    // Qt wants no QSqlDatabase or QSqlQuery still using a connection when it is removed. The inner
    // block has just destroyed both.
    QSqlDatabase::removeDatabase("odbc-fixture");

    QString error;
    const QStringList tables = ListOutsideTables(dbtConnection, connection, &error);
    EXPECT_EQ(tables, QStringList({"Clients"})) << error.toStdString();

    // The table was made as Clients and is asked for as CLIENTS: the lookup in the source's list
    // ignores case.
    const SheetReadResult read = ReadOutsideTable(dbtConnection, connection, "CLIENTS");
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.table.fieldNames, QStringList({"Name", "Amount"}));
    ASSERT_EQ(read.table.rows.size(), 2);
    EXPECT_EQ(read.table.rows[0][0].toString(), "Wang");
    // Null arrives as an invalid value, which an empty string would not be.
    EXPECT_FALSE(read.table.rows[1][0].isValid());
    EXPECT_EQ(read.table.rows[1][1].toInt(), 5);

    SheetReadLimits small;
    // Two rows of two columns make four cells, one above the limit. The read has to fail as a
    // whole, so a shortened table cannot pass for a complete one.
    small.maxCells = 3;
    EXPECT_FALSE(ReadOutsideTable(dbtConnection, connection, "Clients", small).ok());
    // A name the source does not list never reaches the statement.
    const SheetReadResult refused = ReadOutsideTable(dbtConnection, connection, "Clients; drop table Clients");
    EXPECT_TRUE(refused.error.contains("没有表")) << refused.error.toStdString();
    // The table is still listed after the refused name, so the drop in it was not carried out.
    EXPECT_EQ(ListOutsideTables(dbtConnection, connection), QStringList({"Clients"}));
}

TEST(OutsideSource, ConnectionDroppedWhileATableIsFetchedIsAFailure) {
    const QStringList drivers = OdbcDriversOfFamily(ReadOdbcCatalog().Drivers, "postgresql");
    if (drivers.isEmpty()) GTEST_SKIP() << "no PostgreSQL ODBC driver (Debian package odbc-postgresql)";
    QString reason;
    auto server = kivo_test::PostgresServer::Start(&reason);
    // Start gives null and a reason when no server can be run, which skips the test. Otherwise the
    // pointer holds the server until the test ends.
    if (!server) GTEST_SKIP() << reason.toStdString();
    QString error;
    ASSERT_TRUE(server->Run("postgres", "create database shop", &error)) << error.toStdString();
    // The server ends the connection when it has made row 30,000 of the view; the driver
    // fetches through a cursor 1,000 rows at a time, so rows arrive before the drop.
    ASSERT_TRUE(server->Run("shop",
                            "create view orders as select i as no, 'name ' || i as name, "
                            "case when i = 30000 then pg_terminate_backend(pg_backend_pid()) end as stop "
                            "from generate_series(1, 50000) i;"
                            "create view whole as select i as no from generate_series(1, 50000) i;",
                            &error))
        << error.toStdString();
    // The list was found not empty above, so its first entry is there to fall back on.
    const QString driver = drivers.contains("PostgreSQL Unicode") ? QStringLiteral("PostgreSQL Unicode") : drivers[0];
    // Without UseDeclareFetch the driver would take in the whole result when the statement is run,
    // and the drop would show there instead of between fetched rows.
    const QString connection = server->OdbcConnection(driver, "shop") + ";UseDeclareFetch=1;Fetch=1000";

    // The control: a view of the same length over the same connection reads in full, so the
    // failure below comes from the drop and not from the number of rows.
    const SheetReadResult whole = ReadOutsideTable(dbtConnection, connection, "whole");
    ASSERT_TRUE(whole.ok()) << whole.error.toStdString();
    EXPECT_EQ(whole.table.rows.size(), 50000);

    const SheetReadResult dropped = ReadOutsideTable(dbtConnection, connection, "orders");
    EXPECT_FALSE(dropped.ok());
    EXPECT_TRUE(dropped.error.contains("读取表 orders 失败")) << dropped.error.toStdString();
    // Row 30,000 lies in the thirtieth batch of 1,000, so the later rows cannot have arrived. What
    // matters is that running out of rows after a lost connection is not taken for the end of the
    // table.
    EXPECT_LT(dropped.table.rows.size(), 50000);
}

TEST(OutsideSource, MissingOdbcDriverIsNamed) {
    QString error;
    EXPECT_TRUE(ListOutsideTables(dbtConnection, "Driver={No Such Driver};Database=x", &error).isEmpty());
    EXPECT_TRUE(error.contains("unixODBC")) << error.toStdString();
    EXPECT_TRUE(error.contains("odbcinst -q -d")) << error.toStdString();
    // An unknown DSN fails on the reading path as the unknown driver did on the listing path, with
    // the driver manager named in both.
    const SheetReadResult read = ReadOutsideTable(dbtConnection, "DSN=NoSuchSource", "T");
    EXPECT_TRUE(read.error.contains("unixODBC")) << read.error.toStdString();
}

}  // namespace
