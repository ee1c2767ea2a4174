#include "foundation/settings/ServerConfig.h"

#include "foundation/base/AppPaths.h"
#include "foundation/settings/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace {

QString NewConfig(const QByteArray& content) {
    const QString path = kivo_test::NewFolder("server") + "/Config.ini";
    if (!content.isNull()) kivo_test::WriteFileBytes(path, content);
    return path;
}

void ExpectDefaults(const TServerConfig& c) {
    EXPECT_EQ(c.DBServerIP, "127.0.0.1");
    EXPECT_EQ(c.AppDBServerPort, 3050);
    EXPECT_EQ(c.AppServerBindPort, 3611);
    EXPECT_TRUE(c.Encrypt);
    EXPECT_FALSE(c.Compress);
    EXPECT_EQ(c.DbServerName, "127.0.0.1");
    EXPECT_FALSE(c.BoCustomIp);
    EXPECT_EQ(c.CustomIp_A, 0);
    EXPECT_EQ(c.CustomIp_B, 0);
    EXPECT_TRUE(c.SingleClient);
    EXPECT_EQ(c.AppServerPort, 3611);
    EXPECT_EQ(c.ClientLib, "fbembed.dll");
    EXPECT_EQ(c.ClientCharacterSet, "UTF8");
}

}  // namespace

TEST(ServerConfig, EmptyFileGetsTheThreeKeysWrittenBack) {
    for (const QByteArray& content : {QByteArray(""), QByteArray()}) {  // empty, missing
        const QString path = NewConfig(content);
        ExpectDefaults(ReadServerConfigFrom(path));
        EXPECT_EQ(kivo_test::ReadFileBytes(path),
                  QByteArray("[Server]\r\nDbServerName=127.0.0.1\r\nDBServerIP=127.0.0.1\r\nAppServerPort=3611\r\n"));
    }
}

TEST(ServerConfig, StoredValuesAreReadAndKeptAsWritten) {
    const QByteArray content =
        "[Server]\r\nDBServerIP=10.1.2.3\r\nAppDBServerPort=3051\r\nAppServerBindPort=4001\r\nEncrypt=0\r\n"
        "Compress=1\r\nDbServerName=srv\r\nBoCustomIp=1\r\nCustomIp_A=300\r\nCustomIp_B=7\r\nAppServerPort=4000\r\n"
        "[Client]\r\nSingleClient=0\r\nClientLib=libfbclient.so\r\nClientCharacterSet=\xD6\xD0\r\n";
    const QString path = NewConfig(content);
    const TServerConfig c = ReadServerConfigFrom(path);
    EXPECT_EQ(c.DBServerIP, "10.1.2.3");
    EXPECT_EQ(c.AppDBServerPort, 3051);
    EXPECT_EQ(c.AppServerBindPort, 4001);
    EXPECT_TRUE(c.Encrypt);  // forced on
    EXPECT_TRUE(c.Compress);
    EXPECT_EQ(c.DbServerName, "srv");
    EXPECT_TRUE(c.BoCustomIp);
    EXPECT_EQ(c.CustomIp_A, 44);  // 300 kept as one byte
    EXPECT_EQ(c.CustomIp_B, 7);
    EXPECT_FALSE(c.SingleClient);
    EXPECT_EQ(c.AppServerPort, 4000);
    EXPECT_EQ(c.ClientLib, "libfbclient.so");
    EXPECT_EQ(c.ClientCharacterSet, QByteArray("\xD6\xD0"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), content);  // write-backs change nothing
}

TEST(ServerConfig, GarbageOrUnwritableFileGivesDefaultsWithoutHarm) {
    const QByteArray garbage("\x00\xff\xfe[[[=\r\n==\n]Server[\nDBServerIP\n\x81\x30", 24);
    const QString messy = NewConfig(garbage);
    ExpectDefaults(ReadServerConfigFrom(messy));
    EXPECT_EQ(TIniFile(messy).ReadInteger("Server", "AppServerPort", 0), 3611);

    // A read-only file: its values are read; the write-backs fail quietly.
    const QByteArray readOnly = "[Server]\r\nDBServerIP=10.0.0.9\r\n";
    const QString locked = NewConfig(readOnly);
    ASSERT_TRUE(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const bool writable = QFile(locked).open(QIODevice::WriteOnly | QIODevice::Append);  // root ignores modes
    EXPECT_EQ(ReadServerConfigFrom(locked).DBServerIP, "10.0.0.9");
    if (!writable) {
        EXPECT_EQ(kivo_test::ReadFileBytes(locked), readOnly);
    }

    // A folder where the file should be: nobody can read or write it.
    const QString folder = NewConfig(QByteArray());
    ASSERT_TRUE(QDir().mkpath(folder));
    ExpectDefaults(ReadServerConfigFrom(folder));
    EXPECT_TRUE(QFileInfo(folder).isDir());
}

TEST(ServerConfig, ProgramSettingsComeFromConfigIniInTheProgramFolder) {
    const QString path = ProgramPath("Config.ini");
    TIniFile(path).WriteInteger("Server", "AppServerPort", 3700);
    EXPECT_EQ(ReadServerConfig().AppServerPort, 3700);
    EXPECT_EQ(CurrentServerConfig().AppServerPort, 3700);
    EXPECT_EQ(TIniFile(path).ReadString("Server", "DBServerIP", ""), "127.0.0.1");
}
