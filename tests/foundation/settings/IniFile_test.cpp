#include "foundation/settings/IniFile.h"

#include "support/TestSupport.h"

#include <QFile>
#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

QString NewIni(const QByteArray& content) {
    const QString path = kivo_test::NewFolder("ini") + "/Config.ini";
    if (!content.isNull()) kivo_test::WriteFileBytes(path, content);
    return path;
}

}  // namespace

TEST(IniFile, MissingFileGivesDefaults) {
    TIniFile ini(NewIni(QByteArray()));
    EXPECT_EQ(ini.ReadString("Server", "DBServerIP", "127.0.0.1"), "127.0.0.1");
    EXPECT_EQ(ini.ReadInteger("Server", "AppServerPort", 3611), 3611);
    EXPECT_TRUE(ini.ReadBool("Client", "SingleClient", true));
    EXPECT_FALSE(ini.SectionExists("Server"));
}

TEST(IniFile, NamesIgnoreCaseAndValuesAreTrimmedAndUnquoted) {
    TIniFile ini(
        NewIni("; comment\r\n[Server]\r\n  DbServerIP =  10.0.0.1  \r\nName=\"quoted value\"\r\n"
               "Port=0x10\r\nBad=12abc\r\n[server]\r\nDbServerIP=ignored\r\n"));
    EXPECT_EQ(ini.ReadString("SERVER", "dbserverip", ""), "10.0.0.1");
    EXPECT_EQ(ini.ReadString("server", "name", ""), "quoted value");
    EXPECT_EQ(ini.ReadInteger("Server", "Port", 0), 16);
    EXPECT_EQ(ini.ReadInteger("Server", "Bad", 7), 7);
    EXPECT_EQ(ini.ReadSections(), QStringList{"Server"});
}

TEST(IniFile, BooleansAreWrittenAsDigitsAndReadAsNonZero) {
    const QString path = NewIni(QByteArray());
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteBool("Log", "BoLog", false));
    ASSERT_TRUE(ini.WriteBool("Log", "On", true));
    ASSERT_TRUE(ini.WriteString("Log", "Two", "2"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), QByteArray("[Log]\r\nBoLog=0\r\nOn=1\r\nTwo=2\r\n"));
    EXPECT_FALSE(ini.ReadBool("Log", "BoLog", true));
    EXPECT_TRUE(ini.ReadBool("Log", "Two", false));
}

TEST(IniFile, WritesKeepUnknownContentAndReachTheFileAtOnce) {
    const QString path = NewIni("garbage line\r\n[A]\r\nx=1\r\n\r\n[B]\r\n;keep\r\ny=2\r\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("a", "new", "v"));
    ASSERT_TRUE(ini.WriteString("B", "Y", "3"));
    ASSERT_TRUE(ini.WriteString("C", "z", "中文"));
    EXPECT_EQ(
        kivo_test::ReadFileBytes(path),
        QByteArray("garbage line\r\n[A]\r\nx=1\r\nnew=v\r\n\r\n[B]\r\n;keep\r\ny=3\r\n[C]\r\nz=\xD6\xD0\xCE\xC4\r\n"));
    // A second object on the same file sees the writes at once.
    TIniFile other(path);
    EXPECT_EQ(other.ReadString("c", "Z", ""), QStringLiteral("中文"));
    ASSERT_TRUE(other.DeleteKey("A", "x"));
    EXPECT_EQ(ini.ReadString("A", "x", "gone"), "gone");
    ASSERT_TRUE(other.EraseSection("B"));
    EXPECT_FALSE(ini.SectionExists("B"));
}

TEST(IniFile, FloatsUseThePointAndReadBothSeparators) {
    const QString path = NewIni("[N]\r\ncomma=1,5\r\n");
    TIniFile ini(path);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "comma", 0), 1.5);
    ASSERT_TRUE(ini.WriteFloat("N", "f", 0.1));
    EXPECT_EQ(ini.ReadString("N", "f", ""), "0.1");
    ASSERT_TRUE(ini.WriteFloat("N", "whole", 180));
    EXPECT_EQ(ini.ReadString("N", "whole", ""), "180");
    ASSERT_TRUE(ini.WriteFloat("N", "small", -2.5e-7));
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "small", 0), -2.5e-7);
    EXPECT_DOUBLE_EQ(ini.ReadFloat("N", "f", 0), 0.1);
}

TEST(IniFile, ReadOnlyFileFailsTheWriteAndKeepsTheFile) {
    {
        TIniFile ini(kivo_test::Home() + "/no/such/folder/Config.ini");
        EXPECT_FALSE(ini.WriteString("S", "k", "v"));
        EXPECT_FALSE(ini.LastError().isEmpty());
        EXPECT_EQ(ini.ReadString("S", "k", "def"), "def");
    }
    // Read-only for root as well: the mode says the file is not to be changed.
    const QString path = NewIni("[S]\r\nk=1\r\n");
    chmod(path.toLocal8Bit().constData(), 0444);
    TIniFile ini(path);
    EXPECT_FALSE(ini.WriteString("S", "k", "2"));
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[S]\r\nk=1\r\n");
}

TEST(IniFile, LinesThatAreNotGb18030SurviveAWriteByteForByte) {
    const QByteArray bad("x=\xFF\xFE\x80 raw\r\n");
    const QString path = NewIni("[A]\r\n" + bad);
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("B", "k", "v"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[A]\r\n" + bad + "[B]\r\nk=v\r\n");
}

TEST(IniFile, BinaryGarbageReadsAsDefaults) {
    QByteArray junk;
    for (int i = 0; i < 4096; ++i) junk += char((i * 131) & 0xFF);
    const QString path = NewIni(junk);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadInteger("Server", "AppServerPort", 3611), 3611);
    EXPECT_TRUE(ini.WriteInteger("Server", "AppServerPort", 3611));
    EXPECT_EQ(ini.ReadInteger("Server", "AppServerPort", 0), 3611);
}
