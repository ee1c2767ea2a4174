/*
 * Checks how a workbook path becomes an ODBC file DSN and an OLE DB connection string. The
 * expected texts are compared whole, so key order, blanks and line ends are all part of what is
 * fixed here. WriteExcelDsnFile is tested directly with a folder chosen by the test, then through
 * ExcelConnectionString, whose flag makes it write such a file under the program folder.
 */
#include "foundation/sheets/ExcelAccess.h"

#include "foundation/base/AppPaths.h"
#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

TEST(ExcelAccess, NoExcelAutomationHere) {
    EXPECT_FALSE(IsExcelInstalled());
    EXPECT_FALSE(ProgIdRegistered("Excel.Application"));
}

TEST(ExcelAccess, DsnFileTextAndName) {
    const QString folder = kivo_test::NewFolder("dsnroot") + "/made/here";  // created on the way
    const QString workbook = "/data/货品/list.xlsx";
    QString dsn;
    ASSERT_TRUE(WriteExcelDsnFile(workbook, folder, &dsn));
    EXPECT_EQ(dsn, folder + "/list.xlsx.dsn");
    // The path is stored in a Chinese double-byte encoding, not UTF-8: 货品 is the four bytes BB F5
    // C6 B7. DefaultDir ends in a slash here, while the connection strings below give /d without
    // one.
    EXPECT_EQ(kivo_test::ReadFileBytes(dsn),
              QByteArray("[ODBC]\r\n"
                         "DRIVER=Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)\r\n"
                         "UID=admin\r\nUserCommitSync=Yes\r\nThreads=3\r\nSafeTransactions=0\r\nReadOnly=0\r\n"
                         "PageTimeout=5\r\nMaxScanRows=8\r\nMaxBufferSize=2048\r\nFIL=excel 12.0\r\n"
                         "DriverId=1046\r\n"
                         "DefaultDir=/data/\xBB\xF5\xC6\xB7/\r\n"
                         "DBQ=/data/\xBB\xF5\xC6\xB7/list.xlsx\r\n"));
}

TEST(ExcelAccess, DsnFileThatCannotBeWrittenIsReported) {
    // A regular file where the folder should be makes the write fail whatever rights the test runs
    // with.
    const QString blocker = kivo_test::NewFolder("dsnblock") + "/file";
    ASSERT_TRUE(kivo_test::WriteFileBytes(blocker, "x"));
    QString dsn, error;
    EXPECT_FALSE(WriteExcelDsnFile("/a/b.xls", blocker, &dsn, &error));  // the folder is a file
    EXPECT_FALSE(error.isEmpty());
}

TEST(ExcelAccess, ConnectionStringOfEachRoute) {
    const QString jet5 =
        "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=/d/a.xls; Extended Properties=\"Excel 5.0;"
        "HDR=YES;IMEX=0\";Persist Security Info=False";
    const QString jet8 =
        "Provider=Microsoft.Jet.OLEDB.4.0; Data Source=/d/a.xls; Extended Properties=\"Excel 8.0;"
        "HDR=YES;IMEX=0\";Persist Security Info=False";
    const QString odbc =
        "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DSN=Excel Files;"
        "DBQ=/d/a.xls;DefaultDir=/d;DriverId=790;MaxBufferSize=2048;PageTimeout=5;\"";
    const struct {
        int kind;
        QString expected;
    } cases[] = {{0, jet5}, {1, jet5}, {2, jet8}, {3, odbc}, {7, jet5}, {-1, jet5}};
    for (const auto& c : cases) EXPECT_EQ(ExcelConnectionString(c.kind, "/d/a.xls", false), c.expected) << c.kind;
}

TEST(ExcelAccess, FileDsnFlagWritesTheDsnIntoTheProgramFolder) {
    QString error;
    // Kind 2 alone would give a Jet string, but the flag takes precedence and yields an MSDASQL
    // one.
    const QString result = ExcelConnectionString(2, "/d/货品.xls", true, &error);
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    const QString dsn = ProgramPath("dsn") + "/货品.xls.dsn";
    EXPECT_TRUE(QFile::exists(dsn));
    EXPECT_EQ(result,
              "Provider=MSDASQL.1;Persist Security Info=False;Extended Properties=\"DBQ=/d/货品.xls;"
              "DefaultDir=/d;Driver={Microsoft Excel Driver (*.xls, *.xlsx, *.xlsm, *.xlsb)};"
              "DriverId=1046;FIL=excel 12.0;FILEDSN=" +
                  dsn +
                  ";MaxBufferSize=2048;MaxScanRows=8;PageTimeout=5;ReadOnly=1;SafeTransactions=0;"
                  "Threads=3;UID=admin;UserCommitSync=Yes;\"");
}
