#include "foundation/settings/DbSettings.h"

#include "foundation/settings/ConfigIni.h"

#include <QSysInfo>
#include <gtest/gtest.h>

TEST(DbSettings, ServerNamedInConfigGivesHostAndPath) {
    TIniFile& ini = GetConfigIni();
    EXPECT_EQ(DatabasePassword(), "kqLTnova");
    EXPECT_EQ(InitialUserPassword(), "063027");
    EXPECT_EQ(DatabaseConnectionName("/opt/kivo/db/KIVO_DATA3.FDB"), "/opt/kivo/db/KIVO_DATA3.FDB");
    for (const QString& local :
         {QString("127.0.0.1"), QString("localhost"), QString("::1"), QString(""), QSysInfo::machineHostName()}) {
        ini.WriteString("Server", "DBServerIP", local);
        EXPECT_EQ(DatabaseConnectionName("/d/x.fdb"), "/d/x.fdb") << local.toStdString();
    }
    ini.WriteString("Server", "DBServerIP", "10.1.2.3");
    EXPECT_EQ(DatabaseConnectionName("/d/x.fdb"), "10.1.2.3:/d/x.fdb");
    ini.WriteInteger("Server", "AppDBServerPort", 3051);
    EXPECT_EQ(DatabaseConnectionName("/d/x.fdb"), "10.1.2.3/3051:/d/x.fdb");
    ini.WriteString("db", "Password", "other");
    EXPECT_EQ(DatabasePassword(), "other");
    ini.EraseSection("Server");
    ini.EraseSection("db");
}
