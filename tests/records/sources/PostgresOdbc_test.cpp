// A PostgreSQL database reached through unixODBC and Debian's PostgreSQL ODBC driver,
// on a server the test starts for itself on the loopback address: the connection
// dialog's test, the table list and a bound table, and a server that does not answer.
#include "PostgresServer.h"

#include "records/excel/OutsideSource.h"
#include "records/sources/DataBindStore.h"
#include "records/sources/FrmOdbcConnection.h"
#include "records/sources/OdbcCatalog.h"

#include "foundation/controls/standard/XStandard.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

QString PostgresDriver() {
    const QStringList drivers = OdbcDriversOfFamily(ReadOdbcCatalog().Drivers, "postgresql");
    return drivers.contains("PostgreSQL Unicode") ? QStringLiteral("PostgreSQL Unicode")
                                                  : (drivers.isEmpty() ? QString() : drivers.front());
}

TEST(PostgresOdbc, ServerTablesAreListedReadAndTestedThroughTheDialog) {
    const QString driver = PostgresDriver();
    if (driver.isEmpty()) GTEST_SKIP() << "no PostgreSQL ODBC driver (Debian package odbc-postgresql)";
    QString reason;
    auto server = kivo_test::PostgresServer::Start(&reason);
    if (!server) GTEST_SKIP() << reason.toStdString();
    QString error;
    ASSERT_TRUE(server->Run("postgres", "create database shop", &error)) << error.toStdString();
    ASSERT_TRUE(server->Run("shop",
                            "create table goods (name varchar(20), price integer);"
                            "insert into goods values ('茶叶', 30), ('咖啡', 45);",
                            &error))
        << error.toStdString();

    const QString connection = server->OdbcConnection(driver, "shop");
    EXPECT_TRUE(TestOutsideConnection(dbtConnection, connection, &error)) << error.toStdString();
    EXPECT_TRUE(ListOutsideTables(dbtConnection, connection, &error).contains("goods")) << error.toStdString();
    const SheetReadResult read = ReadOutsideTable(dbtConnection, connection, "goods");
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    ASSERT_EQ(read.table.rows.size(), 2);
    EXPECT_EQ(read.table.rows[0][0].toString(), "茶叶");
    EXPECT_EQ(read.table.rows[1][1].toInt(), 45);

    // The dialog built from the installed drivers reaches the same database.
    TFrmOdbcConnection dialog("postgresql", connection);
    EXPECT_EQ(dialog.DriverList->currentText(), driver);
    EXPECT_EQ(dialog.ServerEdit->text(), "127.0.0.1");
    EXPECT_EQ(dialog.PortEdit->text(), QString::number(server->Port()));
    EXPECT_TRUE(dialog.TestConnection());
    EXPECT_EQ(dialog.ResultLbl->text(), "连接数据库成功!");
    dialog.DatabaseEdit->setText("nosuchdb");
    EXPECT_FALSE(dialog.TestConnection());
    EXPECT_TRUE(dialog.ResultLbl->text().startsWith("连接数据库失败!"));
    EXPECT_FALSE(dialog.ResultLbl->text().contains("unused"));  // the password never shows

    // A port where nothing listens fails at once rather than hanging the dialog.
    const QString closed = QString(connection).replace(QString::number(server->Port()), "1");
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(TestOutsideConnection(dbtConnection, closed, &error));
    EXPECT_LT(timer.elapsed(), (kOutsideLoginTimeoutSeconds + 5) * 1000);
}

}  // namespace
