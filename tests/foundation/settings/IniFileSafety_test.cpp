// No write loses or damages a settings file: failed writes leave the old file whole,
// refused files are never written, refused names and values never reach the file, and
// lines a write does not touch keep their exact bytes.
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "foundation/settings/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <csignal>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

QString Folder() { return kivo_test::NewFolder("ini"); }

QString NewIniIn(const QString& folder, const QByteArray& content) {
    const QString path = folder + "/Config.ini";
    kivo_test::WriteFileBytes(path, content);
    return path;
}

QString NewIni(const QByteArray& content) { return NewIniIn(Folder(), content); }

QStringList FilesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

ino_t InodeOf(const QString& path) {
    struct stat st {};
    return ::lstat(path.toLocal8Bit().constData(), &st) == 0 ? st.st_ino : 0;
}

// While alive, files of this process cannot grow beyond limit bytes (a full disk, as
// far as the writer can tell): a write past it fails with EFBIG instead of a signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t limit) {
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &old_);
        rlimit now = old_;
        now.rlim_cur = limit;
        ::setrlimit(RLIMIT_FSIZE, &now);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = nullptr;
};

// A settings file of about 7.7 KB, as in the report.
QByteArray BigSettings() {
    QByteArray bytes = "[Server]\r\nDBServerIP=10.1.2.3\r\n[Ui]\r\n";
    for (int i = 0; bytes.size() < 7700; ++i)
        bytes += "Key" + QByteArray::number(i) + '=' + QByteArray(40, 'v') + "\r\n";
    return bytes;
}

class IniFileSafety : public ::testing::Test {
protected:
    // Each test logs on a day of its own, so its error log holds its own lines only.
    void SetUp() override {
        static int day = 0;
        const QDateTime at(QDate(2023, 1, 1).addDays(day++), QTime(12, 0));
        StopLogThread();
        SetLogClock([at] { return at; });
        logFile_ = kivo_test::Home() + at.toString("'/log/'yyyy'/'MM'/'yyyy_MM_dd'_Error.log'");
    }
    void TearDown() override {
        StopLogThread();
        SetLogClock({});
    }
    // The error log of this test so far.
    QString ErrorLog() {
        StopLogThread();
        return AnsiDecode(kivo_test::ReadFileBytes(logFile_));
    }

private:
    QString logFile_;
};

}  // namespace

// ---- 1. a failed write leaves the old file whole ---------------------------------------

TEST_F(IniFileSafety, AWriteThatFailsHalfWayLeavesTheOldFileWhole) {
    const QByteArray original = BigSettings();
    const QString folder = Folder();
    const QString path = NewIniIn(folder, original);
    TIniFile ini(path);
    ASSERT_EQ(ini.ReadString("Server", "DBServerIP", ""), "10.1.2.3");
    bool written;
    {
        const FileSizeLimit full(1024);  // the disk fills up after 1 KB
        written = ini.WriteString("Ui", "Title", "x");
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(kivo_test::ReadFileBytes(path), original);    // not cut to 1 KB
    EXPECT_EQ(FilesIn(folder), QStringList{"Config.ini"});  // no temporary file left behind
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_EQ(ini.ReadString("Server", "DBServerIP", ""), "10.1.2.3");
    EXPECT_TRUE(ErrorLog().contains(QStringLiteral("无法写入配置文件 ") + path));

    // With room again the same write goes through and changes only its line.
    ASSERT_TRUE(ini.WriteString("Ui", "Title", "x"));
    EXPECT_TRUE(ini.LastError().isEmpty());
    EXPECT_EQ(kivo_test::ReadFileBytes(path), original + "Title=x\r\n");
    EXPECT_EQ(FilesIn(folder), QStringList{"Config.ini"});
}

TEST_F(IniFileSafety, AWriteReplacesTheFileThroughARenameInItsFolder) {
    const QString folder = Folder();
    const QString path = NewIniIn(folder, "[S]\r\nk=1\r\n");
    const ino_t before = InodeOf(path);
    QFile reader(path);
    ASSERT_TRUE(reader.open(QIODevice::ReadOnly));  // someone reading the old file meanwhile
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("S", "k", "2"));
    EXPECT_NE(InodeOf(path), before);
    EXPECT_EQ(reader.readAll(), "[S]\r\nk=1\r\n");  // sees the old file whole, never a mix
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[S]\r\nk=2\r\n");
    EXPECT_EQ(FilesIn(folder), QStringList{"Config.ini"});
}

TEST_F(IniFileSafety, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    const QString folder = Folder();
    const QString target = folder + "/real.ini";
    ASSERT_TRUE(kivo_test::WriteFileBytes(target, "[S]\r\nk=1\r\n"));
    ASSERT_EQ(::chmod(target.toLocal8Bit().constData(), 0640), 0);
    const QString link = folder + "/Config.ini";
    ASSERT_TRUE(QFile::link(target, link));
    TIniFile ini(link);
    ASSERT_TRUE(ini.WriteString("S", "k", "2"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(kivo_test::ReadFileBytes(target), "[S]\r\nk=2\r\n");
    struct stat st {};
    ASSERT_EQ(::stat(target.toLocal8Bit().constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(FilesIn(folder), (QStringList{"Config.ini", "real.ini"}));
}

TEST_F(IniFileSafety, AReadOnlyFileIsNotReplacedEvenWhereTheModeWouldNotStopTheWriter) {
    const QString folder = Folder();
    const QString path = NewIniIn(folder, "[S]\r\nk=1\r\n");
    ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0444), 0);
    TIniFile ini(path);
    EXPECT_FALSE(ini.WriteString("S", "k", "2"));
    EXPECT_FALSE(ini.WriteString("S", "new", "2"));
    EXPECT_FALSE(ini.DeleteKey("S", "k"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[S]\r\nk=1\r\n");
    EXPECT_EQ(ini.ReadString("S", "k", ""), "1");
    EXPECT_EQ(FilesIn(folder), QStringList{"Config.ini"});
    const QString log = ErrorLog();
    EXPECT_TRUE(log.contains(path)) << log.toStdString();
    // Said once, not once per write.
    EXPECT_EQ(log.count(QStringLiteral("无法写入配置文件 ") + path), 1);
}

TEST_F(IniFileSafety, AWriteThatChangesNothingLeavesTheFileAlone) {
    const QString path = NewIni("[S]\r\nk = 1\r\n");
    const QDateTime old(QDate(2020, 1, 1), QTime(0, 0));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(old, QFileDevice::FileModificationTime));
    }
    const ino_t before = InodeOf(path);
    TIniFile ini(path);
    EXPECT_TRUE(ini.WriteString("S", "K", " 1"));  // the same bytes
    EXPECT_EQ(InodeOf(path), before);
    EXPECT_EQ(QFileInfo(path).lastModified(), old);
    EXPECT_TRUE(ini.DeleteKey("S", "absent"));
    EXPECT_TRUE(ini.EraseSection("absent"));
    EXPECT_EQ(QFileInfo(path).lastModified(), old);
}

// ---- 2. a file over the size limit is refused and never written ------------------------

TEST_F(IniFileSafety, AFileOverTheSizeLimitIsRefusedAndNeverWritten) {
    const QByteArray head = "[Server]\r\nDBServerIP=10.1.2.3\r\n";
    const QString path = NewIni(head);
    const qint64 size = 16 * 1024 * 1024 + 1;
    ASSERT_TRUE(QFile::resize(path, size));  // the rest reads as zero bytes
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Server", "DBServerIP", "default"), "default");
    EXPECT_FALSE(ini.SectionExists("Server"));
    EXPECT_FALSE(ini.WriteString("Server", "DBServerIP", "10.9.9.9"));
    EXPECT_FALSE(ini.WriteBool("Log", "BoLog", false));
    EXPECT_FALSE(ini.DeleteKey("Server", "DBServerIP"));
    EXPECT_FALSE(ini.EraseSection("Server"));
    EXPECT_FALSE(ini.LastError().isEmpty());
    EXPECT_EQ(QFileInfo(path).size(), size);
    const QByteArray bytes = kivo_test::ReadFileBytes(path);
    EXPECT_EQ(bytes.left(head.size()), head);
    EXPECT_EQ(bytes.mid(head.size()), QByteArray(size - head.size(), '\0'));
    const QString log = ErrorLog();
    EXPECT_EQ(log.count(QStringLiteral("配置文件 ") + path + QStringLiteral(" 过大")), 1) << log.toStdString();
}

TEST_F(IniFileSafety, AFileThatCannotBeReadIsNeverWritten) {
    // The file may be written but not read: its content is unknown, so a write would
    // replace it with one key.
    const QByteArray original = "[Server]\r\nDBServerIP=10.1.2.3\r\n";
    const QString folder = Folder();
    const QString path = NewIniIn(folder, original);
    auto run = [&] {
        TIniFile ini(path);
        int failures = 0;
        if (ini.ReadString("Server", "DBServerIP", "default") != "default") failures |= 1;
        if (ini.WriteString("Server", "AppServerPort", "3611")) failures |= 2;
        if (ini.LastError().isEmpty()) failures |= 4;
        return failures;
    };
    if (geteuid() != 0) {
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0200), 0);
        EXPECT_EQ(run(), 0);
    } else {
        // root reads through file modes: the check runs in a child that is nobody.
        const QByteArray home = kivo_test::Home().toLocal8Bit();
        struct stat homeStat {};
        ASSERT_EQ(::stat(home.constData(), &homeStat), 0);
        ASSERT_EQ(::chmod(home.constData(), 0711), 0);
        ASSERT_EQ(::chmod(folder.toLocal8Bit().constData(), 0777), 0);
        ASSERT_EQ(::chown(path.toLocal8Bit().constData(), 65534, 65534), 0);
        ASSERT_EQ(::chmod(path.toLocal8Bit().constData(), 0200), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0) _exit(100);
            _exit(run());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::chmod(home.constData(), homeStat.st_mode & 07777);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0);
    }
    EXPECT_EQ(kivo_test::ReadFileBytes(path), original);
    EXPECT_EQ(FilesIn(folder), QStringList{"Config.ini"});
}

TEST_F(IniFileSafety, AUtf16FileIsRefusedAndNeverWritten) {
    QByteArray utf16("\xFF\xFE", 2);
    for (const char c : QByteArray("[Server]\r\nDBServerIP=10.1.2.3\r\n")) utf16 += QByteArray(1, c) + '\0';
    const QString path = NewIni(utf16);
    TIniFile ini(path);
    EXPECT_FALSE(ini.WriteString("Server", "DBServerIP", "10.9.9.9"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), utf16);
    EXPECT_TRUE(ErrorLog().contains(path));
}

// ---- 3. names and values that would not read back are refused --------------------------

TEST_F(IniFileSafety, LineBreaksAndBracketsNeverWriteNewLinesOrSections) {
    const QByteArray original = "[Ui]\r\nTitle=old\r\n[Server]\r\nDBServerIP=10.1.2.3\r\n";
    struct Case {
        QString section, key, value;
    };
    const std::vector<Case> cases = {
        {"Ui", "Title", "x\r\n[Server]\r\nDBServerIP=6.6.6.6"},
        {"Ui", "Title", "x\n[Server] DBServerIP=6.6.6.6"},
        {"Ui", "Title", "x\r[Server]"},
        {"Ui", "Title", "x\n"},
        {"Ui", "Ti\r\ntle", "x"},
        {"Ui", "Ti\ntle", "x"},
        {"U\ni", "Title", "x"},
        {"Ui]\r\n[Server", "DBServerIP", "6.6.6.6"},
        {"Ui] x", "k", "v"},
        {"Ui", "DBServerIP=6.6.6.6 ", "x"},
        {"Ui", "=", "x"},
        {"Ui", "", "x"},
        {"Ui", "  ", "x"},
        {"Ui", "[Server]", "x"},
        {"Ui", "[Server", "]"},
        {"Ui", ";Title", "x"},
        {"Ui", "Title", QStringLiteral("a") + QChar(0) + "b"},
        {"Ui", "Title", QStringLiteral("a") + QChar(0xD800)},  // no encoding holds a lone surrogate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.toStdString() + " / " + c.key.toStdString());
        const QString path = NewIni(original);
        TIniFile ini(path);
        EXPECT_FALSE(ini.WriteString(c.section, c.key, c.value));
        EXPECT_EQ(kivo_test::ReadFileBytes(path), original);
        EXPECT_TRUE(ini.LastError().startsWith(QStringLiteral("拒绝写入配置文件 ") + path))
            << ini.LastError().toStdString();
        EXPECT_EQ(ini.ReadString("Server", "DBServerIP", ""), "10.1.2.3");
        EXPECT_EQ(ini.ReadString("Ui", "Title", ""), "old");
        EXPECT_EQ(ini.ReadSections(), (QStringList{"Ui", "Server"}));
        EXPECT_TRUE(ErrorLog().contains(QStringLiteral("拒绝写入配置文件 ") + path));
    }
}

TEST_F(IniFileSafety, ARefusedValueIsNotWrittenToTheLog) {
    const QString path = NewIni("[db]\r\nPassword=old\r\n");
    TIniFile ini(path);
    EXPECT_FALSE(ini.WriteString("db", "Password", "sesame\r\n[x]"));
    const QString log = ErrorLog();
    EXPECT_TRUE(log.contains("[db] Password")) << log.toStdString();
    EXPECT_FALSE(log.contains("sesame"));
    EXPECT_FALSE(ini.LastError().contains("sesame"));
}

TEST_F(IniFileSafety, BracketsEqualsAndSemicolonsInsideValuesAreFine) {
    const QString path = NewIni("[Ui]\r\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("Ui", "Title", "[Server]"));
    ASSERT_TRUE(ini.WriteString("Ui", "Expr", "a=b;c"));
    ASSERT_TRUE(ini.WriteString("Ui", "a]b", "1"));
    ASSERT_TRUE(ini.WriteString("A[b", "k", "1"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[Ui]\r\nTitle=[Server]\r\nExpr=a=b;c\r\na]b=1\r\n[A[b]\r\nk=1\r\n");
    TIniFile other(path);
    EXPECT_EQ(other.ReadString("Ui", "Title", ""), "[Server]");
    EXPECT_EQ(other.ReadString("Ui", "Expr", ""), "a=b;c");
    EXPECT_EQ(other.ReadString("Ui", "a]b", ""), "1");
    EXPECT_EQ(other.ReadString("A[b", "k", ""), "1");
    EXPECT_EQ(other.ReadSections(), (QStringList{"Ui", "A[b"}));
}

TEST_F(IniFileSafety, NamesAreTrimmedAsWindowsDoes) {
    const QString path = NewIni("[Ui]\r\nTitle=1\r\n");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString(" Ui ", " Title ", "2"));
    ASSERT_TRUE(ini.WriteString(" New ", " Key ", "3"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "[Ui]\r\nTitle=2\r\n[New]\r\nKey=3\r\n");
    EXPECT_EQ(ini.ReadString(" new", "key ", ""), "3");
}

// ---- 4. the bytes of every line a write does not touch stay as they were ----------------

TEST_F(IniFileSafety, UndecodableLinesComeBackAsTheirOwnBytesEvenWhenTheyDecodeAlike) {
    // \xFF and \x80 are no GB18030; both lines read as "k=\uFFFD".
    const QByteArray original("[A]\r\nk=\xFF\r\n[B]\r\nk=\x80\r\n;\xFF\xFE\xFD\r\n");
    const QString path = NewIni(original);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("A", "k", ""), ini.ReadString("B", "k", ""));
    ASSERT_TRUE(ini.WriteString("C", "k", "v"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), original + "[C]\r\nk=v\r\n");
    ASSERT_TRUE(ini.DeleteKey("C", "k"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), original + "[C]\r\n");
}

TEST_F(IniFileSafety, ATouchedLineKeepsTheBytesOfItsKeyAndItsLineEnding) {
    const QByteArray original("[A]\r\n  DbServerIP =  10.0.0.1  \r\n\xFFkey=1\n");
    const QString path = NewIni(original);
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("a", "dbserverip", "10.0.0.2"));
    ASSERT_TRUE(ini.WriteString("A", QStringLiteral("\uFFFDkey"), "2"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), QByteArray("[A]\r\n  DbServerIP =10.0.0.2\r\n\xFFkey=2\n"));
    EXPECT_EQ(TIniFile(path).ReadString("A", "DbServerIP", ""), "10.0.0.2");
}

TEST_F(IniFileSafety, UntouchedLinesKeepTheirLineEndings) {
    // LF lines, a blank LF line, CR LF lines, a lone CR inside a line, no final break.
    const QString path = NewIni("; LF file\n[A]\nx=1\n\n[B]\r\ny=2 \r\nlone\rcr=3\r\nlast=4");
    TIniFile ini(path);
    ASSERT_TRUE(ini.WriteString("B", "y", "5"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "; LF file\n[A]\nx=1\n\n[B]\r\ny=5\r\nlone\rcr=3\r\nlast=4");
    ASSERT_TRUE(ini.WriteString("A", "x", "9"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "; LF file\n[A]\nx=9\n\n[B]\r\ny=5\r\nlone\rcr=3\r\nlast=4");
    ASSERT_TRUE(ini.WriteString("A", "new", "1"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "; LF file\n[A]\nx=9\nnew=1\r\n\n[B]\r\ny=5\r\nlone\rcr=3\r\nlast=4");
    // A line put behind the last line gives that line the break it lacked.
    ASSERT_TRUE(ini.WriteString("C", "z", "1"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path),
              "; LF file\n[A]\nx=9\nnew=1\r\n\n[B]\r\ny=5\r\nlone\rcr=3\r\nlast=4\r\n[C]\r\nz=1\r\n");
    ASSERT_TRUE(ini.EraseSection("A"));
    EXPECT_EQ(kivo_test::ReadFileBytes(path), "; LF file\n[B]\r\ny=5\r\nlone\rcr=3\r\nlast=4\r\n[C]\r\nz=1\r\n");
}

TEST_F(IniFileSafety, AUtf8FileWithItsMarkStaysUtf8WithItsMark) {
    // The source is UTF-8, so the narrow literals below are UTF-8 bytes; one line is no
    // valid UTF-8.
    const QByteArray bytes = QByteArray("\xEF\xBB\xBF") + "[Ui]\r\nTitle=标题\r\nBad=\xFF\r\n";
    const QString path = NewIni(bytes);
    TIniFile ini(path);
    EXPECT_EQ(ini.ReadString("Ui", "Title", ""), QStringLiteral("标题"));
    ASSERT_TRUE(ini.WriteString("Ui", "Name", QStringLiteral("名字")));
    ASSERT_TRUE(ini.WriteString("Ui", "Title", QStringLiteral("新标题")));
    ASSERT_TRUE(ini.WriteString(QStringLiteral("节"), QStringLiteral("键"), QStringLiteral("值")));
    const QByteArray expected =
        QByteArray("\xEF\xBB\xBF") + "[Ui]\r\nTitle=新标题\r\nBad=\xFF\r\nName=名字\r\n[节]\r\n键=值\r\n";
    EXPECT_EQ(kivo_test::ReadFileBytes(path), expected);
    TIniFile other(path);
    EXPECT_EQ(other.ReadString("Ui", "Name", ""), QStringLiteral("名字"));
    EXPECT_EQ(other.ReadString(QStringLiteral("节"), QStringLiteral("键"), ""), QStringLiteral("值"));
}
