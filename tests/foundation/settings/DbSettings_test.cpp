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

// Several seats on one machine share the database through a server there; the
// single-client default keeps opening the file in-process.
TEST(DbSettings, SharedDatabaseOnThisMachineGoesThroughTheServer) {
    TIniFile& ini = GetConfigIni();
    EXPECT_TRUE(DatabaseSingleClient());
    struct Case {
        const char* host;
        int port;                  // 0: key absent
        const char* singleClient;  // nullptr: key absent
        const char* expected;
    };
    const Case cases[] = {
        {"127.0.0.1", 0, nullptr, "/d/x.fdb"},
        {"127.0.0.1", 3051, nullptr, "/d/x.fdb"},
        {"127.0.0.1", 3051, "1", "/d/x.fdb"},
        {"127.0.0.1", 3051, "0", "127.0.0.1/3051:/d/x.fdb"},
        {"127.0.0.1", 0, "0", "127.0.0.1:/d/x.fdb"},
        {"localhost", 3050, "0", "localhost:/d/x.fdb"},
        {"", 3052, "0", "localhost/3052:/d/x.fdb"},
        {"10.1.2.3", 0, "1", "10.1.2.3:/d/x.fdb"},
        {"10.1.2.3", 3051, "0", "10.1.2.3/3051:/d/x.fdb"},
    };
    for (const Case& c : cases) {
        ini.EraseSection("Server");
        ini.EraseSection("Client");
        ini.WriteString("Server", "DBServerIP", c.host);
        if (c.port) ini.WriteInteger("Server", "AppDBServerPort", c.port);
        if (c.singleClient) ini.WriteString("Client", "SingleClient", c.singleClient);
        EXPECT_EQ(DatabaseConnectionName("/d/x.fdb"), c.expected)
            << c.host << " " << c.port << " " << (c.singleClient ? c.singleClient : "-");
    }
    ini.EraseSection("Server");
    ini.EraseSection("Client");
}
