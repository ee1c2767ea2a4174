// The start-up choice of the Excel route: stored under this system's version key in
// Config.ini [db], probed again when missing or below 1, 3 when the probe fails; a
// missing probe workbook is written before the probe.
#include "records/excel/ExcelRoute.h"

#include "foundation/settings/CommonState.h"
#include "foundation/settings/IniFile.h"
#include "foundation/sheets/GridBiffWriter.h"
#include "foundation/sheets/GridExportTable.h"

#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

constexpr std::uint32_t kVersion = 0x1DB10106;  // 6.1, build 7601

// A program folder of its own for one test.
class ScopedHome {
public:
    explicit ScopedHome(const QString& name) : old_(qgetenv("KIVO_HOME")), folder_(kivo_test::NewFolder(name)) {
        qputenv("KIVO_HOME", folder_.toLocal8Bit());
    }
    ~ScopedHome() { qputenv("KIVO_HOME", old_); }
    const QString& Folder() const { return folder_; }
    QString Probe() const { return folder_ + '/' + QLatin1String(ProbeWorkbookName); }

private:
    QByteArray old_;
    QString folder_;
};

void WriteProbeWorkbook(const QString& path) {
    GridExportTable table;
    table.titles = {"Name", "Count"};
    table.rows = {{"a", "1"}};
    ASSERT_TRUE(WriteGridBiffFile(table, path).written);
}

class ExcelRouteTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetSystemVersionSource([] { return kVersion; });
    }
    void TearDown() override {
        SetSystemVersionSource({});
        ExcelRoute = 3;
    }
};

TEST_F(ExcelRouteTest, KeyCarriesTheVersionAsUnsignedDigits) {
    EXPECT_EQ(ExcelRouteKey(kVersion), "exceltype_498139398");
    EXPECT_EQ(ExcelRouteKey(0xF0000006u), "exceltype_4026531846");
    // The running system gives a key of its own that stays the same between calls.
    SetSystemVersionSource({});
    EXPECT_NE(SystemVersionNumber(), 0u);
    EXPECT_EQ(SystemVersionNumber(), SystemVersionNumber());
}

TEST_F(ExcelRouteTest, StoredRouteIsUsedAndAMissingOrBadOneIsProbed) {
    struct Case {
        const char* name;
        const char* stored;  // nullptr: no value under the key
        enum { None, Good, Junk } probe;
        int expected;
    };
    const Case cases[] = {
        {"first start, probe reads", nullptr, Case::Good, 1},
        {"stored route kept, no probe", "2", Case::Good, 2},
        {"stored 3 kept", "3", Case::None, 3},
        {"stored 0 probes again", "0", Case::Good, 1},
        {"negative probes again", "-4", Case::Good, 1},
        {"no number probes again", "abc", Case::Good, 1},
        {"no probe workbook: ours is written", nullptr, Case::None, 1},
        {"damaged probe workbook", "0", Case::Junk, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedHome home("route");
        TIniFile ini(home.Folder() + "/Config.ini");
        ASSERT_TRUE(ini.WriteInteger("db", ExcelRouteKey(kVersion + 1), 2));  // another system's route
        if (c.stored) {
            ASSERT_TRUE(ini.WriteString("db", ExcelRouteKey(kVersion), c.stored));
        }
        if (c.probe == Case::Good) WriteProbeWorkbook(home.Probe());
        if (c.probe == Case::Junk) {
            ASSERT_TRUE(kivo_test::WriteFileBytes(home.Probe(), QByteArray(4096, 'x')));
        }
        ExcelRoute = -99;

        ChooseExcelRoute();
        EXPECT_EQ(ExcelRoute, c.expected);
        EXPECT_EQ(ini.ReadInteger("db", ExcelRouteKey(kVersion), -1), c.expected);
        EXPECT_EQ(ini.ReadInteger("db", ExcelRouteKey(kVersion + 1), -1), 2);
    }
}

TEST_F(ExcelRouteTest, UnwritableSettingsKeepTheRouteReached) {
    ScopedHome home("unwritable");
    WriteProbeWorkbook(home.Probe());
    ASSERT_TRUE(QDir().mkpath(home.Folder() + "/Config.ini"));  // a folder where the file should be
    ExcelRoute = -99;
    ChooseExcelRoute();
    EXPECT_EQ(ExcelRoute, 1);
}

TEST_F(ExcelRouteTest, ProbeAndTriesRefuseWhatDoesNotRead) {
    ScopedHome home("probe");
    WriteProbeWorkbook(home.Probe());
    EXPECT_EQ(ProbeExcelDriver(home.Probe()), 1);
    for (const int route : {1, 2, 3}) EXPECT_EQ(TryOpenFirstTable(route, home.Probe()), 1) << route;
    EXPECT_EQ(TryOpenFirstTable(0, home.Probe()), -1);
    EXPECT_EQ(TryOpenFirstTable(4, home.Probe()), -1);
    EXPECT_EQ(ProbeExcelDriver(home.Folder() + "/missing.xls"), -1);
    EXPECT_EQ(ProbeExcelDriver(home.Folder()), -1);  // a folder is no workbook
}

// The sheet's rows as python3-xlrd reads them, one line per row, cells joined by "|"
// (GB18030 text: the file carries no code page record).
QString XlrdRows(const QString& file) {
    QProcess python;
    // Debian's interpreter, which has python3-xlrd, before any other on the path.
    python.start(QFile::exists("/usr/bin/python3") ? "/usr/bin/python3" : "python3",
                 {"-c",
                  "import sys, xlrd\n"
                  "s = xlrd.open_workbook(sys.argv[1], encoding_override='gb18030').sheet_by_index(0)\n"
                  "for r in range(s.nrows): print('|'.join(str(v) for v in s.row_values(r)))\n",
                  file});
    if (!python.waitForFinished(30000)) return "<python3 did not finish>";
    const QString out = QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
    return python.exitCode() == 0 ? out : "<xlrd failed: " + out + ">";
}

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

TEST_F(ExcelRouteTest, AMissingProbeWorkbookIsWrittenWhereTheProbeReadsIt) {
    ScopedHome home("clean");
    ChooseExcelRoute();
    EXPECT_EQ(ExcelRoute, 1);
    EXPECT_EQ(FilesIn(home.Folder()), QStringList({"Config.ini", QLatin1String(ProbeWorkbookName)}));
    EXPECT_EQ(XlrdRows(home.Probe()).toStdString(), "ID|NAME\n1|kivo");
    // A later start finds it and leaves it as it is.
    const QByteArray written = kivo_test::ReadFileBytes(home.Probe());
    TIniFile(home.Folder() + "/Config.ini").DeleteKey("db", ExcelRouteKey(kVersion));
    ChooseExcelRoute();
    EXPECT_EQ(ExcelRoute, 1);
    EXPECT_EQ(kivo_test::ReadFileBytes(home.Probe()), written);
}

TEST_F(ExcelRouteTest, AProgramFolderThatTakesNoFileProbesAWorkbookInATemporaryFolder) {
    const QString blocker = kivo_test::NewFolder("blocked") + "/file";
    ASSERT_TRUE(kivo_test::WriteFileBytes(blocker, "x"));
    const QString temp = kivo_test::NewFolder("temp");
    const QByteArray oldHome = qgetenv("KIVO_HOME"), oldTemp = qgetenv("TMPDIR");
    qputenv("KIVO_HOME", (blocker + "/home").toLocal8Bit());  // below a file: nothing can be made there
    qputenv("TMPDIR", temp.toLocal8Bit());
    ExcelRoute = -99;
    ChooseExcelRoute();
    qputenv("KIVO_HOME", oldHome);
    qputenv("TMPDIR", oldTemp);
    EXPECT_EQ(ExcelRoute, 1);
    EXPECT_TRUE(FilesIn(temp).isEmpty()) << FilesIn(temp).join(", ").toStdString();
}

}  // namespace
