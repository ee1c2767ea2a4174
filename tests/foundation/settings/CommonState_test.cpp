/*
 * Checks the shared program values and the small helpers around them: waiting, the designer
 * setting, text conversion and file listing. Waiting is tested mostly on a simulated clock, which
 * a scoped object installs and takes out again. The designer setting is read from a real settings
 * file, which the test writes anew for each case and removes at the end.
 */
#include "foundation/settings/CommonState.h"

#include "foundation/settings/IniFile.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>

// These are variables of the whole process, so the test holds only while nothing run before it in
// the same process has left one changed.
TEST(CommonState, SessionAndProgramValuesStartAsDocumented) {
    EXPECT_EQ(AppId, 82);
    EXPECT_FALSE(LoginOk);
    EXPECT_EQ(CurrentUserId, -99);
    EXPECT_EQ(CurrentUserName, "admin");
    EXPECT_TRUE(CurrentUserPrintId.isEmpty());
    EXPECT_FALSE(IsAdminUser);
    EXPECT_EQ(MaxValueLength, 100);
    EXPECT_EQ(StatementDecimals, 3);
    EXPECT_EQ(PriceDecimals, 2);
    EXPECT_FALSE(PreferExcelApp);
    EXPECT_EQ(ExcelRoute, 3);
    EXPECT_FALSE(OffsetsEdited);
    EXPECT_FALSE(TemplateReloadRequested);
    EXPECT_TRUE(RowFillEnabled);
    EXPECT_TRUE(DistrictNameList.isEmpty() && CityNameList.isEmpty() && ProvinceNameList.isEmpty() &&
                SurnameList.isEmpty() && SpareNameList1.isEmpty() && SpareNameList2.isEmpty());
    EXPECT_EQ(AppBuildDate, QStringLiteral("2015年06月27日"));
    EXPECT_TRUE(AppEditionText.isEmpty());
    EXPECT_FALSE(IsWindows7() || IsWindows8() || IsServerWindows());
    EXPECT_TRUE(GetSystemDir().isEmpty());
}

namespace {

// A simulated clock: every sleep moves it on by the time slept.
struct FakeClock {
    // Starts away from zero, so a wait must work with differences and not with the clock's value
    // itself.
    std::int64_t now = 1000;
    int sleeps = 0;
    WaitClock previous;
    FakeClock() {
        // Both functions capture this object, so the destructor has to put the old clock back
        // before they would refer to a dead one.
        previous = SetWaitClock({[this] { return now; },
                                 [this](int ms) {
                                     now += ms;
                                     ++sleeps;
                                 }});
    }
    ~FakeClock() { SetWaitClock(previous); }
};

}  // namespace

TEST(CommonState, WaitWithMessagesWaitsAtMostOneMinute) {
    struct Case {
        int ms;
        std::int64_t elapsed;
        int sleeps;
    };
    // Sleeps come in slices of 100 ms and are not shortened: 250 needs three and ends at 300.
    // 100000 is cut to 60000, thus 600 slices. Zero and negative times return without sleeping.
    for (const Case c : {Case{0, 0, 0}, Case{-5, 0, 0}, Case{250, 300, 3}, Case{100000, 60000, 600}}) {
        FakeClock clock;
        WaitWithMessages(c.ms);
        EXPECT_EQ(clock.now - 1000, c.elapsed) << c.ms;
        EXPECT_EQ(clock.sleeps, c.sleeps) << c.ms;
    }
}

TEST(CommonState, WaitWithMessagesProcessesEventsOnTheRealClock) {
    bool ran = false;
    // Runs only if the wait processes events, since nothing else here does.
    QTimer::singleShot(0, [&] { ran = true; });
    QElapsedTimer timer;
    timer.start();
    WaitWithMessages(120);
    EXPECT_GE(timer.elapsed(), 120);
    EXPECT_TRUE(ran);
}

TEST(CommonState, DesignerToolsModeReadsTheUserSetting) {
    const QString path = UserRegistryPath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    struct Case {
        const char* content;
        bool expected;
    };
    // Section, key and value are compared without regard to case, and blanks inside the quotes are
    // trimmed. The whole value must match, so EXPRESS does not count.
    const Case cases[] = {
        {"[Software\\tessarosoft]\r\nExpr=EXPR\r\n", true},
        {"[software\\TESSAROSOFT]\r\nexpr=eXpR\r\n", true},
        {"[Software\\tessarosoft]\r\nExpr=\"  expr \"\r\n", true},
        {"[Software\\tessarosoft]\r\nExpr=EXPRESS\r\n", false},
        {"[Software\\tessarosoft]\r\nExpr=\r\n", false},
        {"[Software\\tessarosoft]\r\nOther=EXPR\r\n", false},
        {"[Other]\r\nExpr=EXPR\r\n", false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(path, c.content));
        EXPECT_EQ(IsDesignerToolsMode(), c.expected) << c.content;
    }
    // A missing setting reads False and its section is made.
    QFile::remove(path);
    EXPECT_FALSE(IsDesignerToolsMode());
    // Reading has a side effect: it creates the section but not the value.
    EXPECT_TRUE(TIniFile(path).SectionExists("Software\\tessarosoft"));
    EXPECT_FALSE(TIniFile(path).ValueExists("Software\\tessarosoft", "Expr"));
    QFile::remove(path);
}

TEST(CommonState, ByteAndTextHelpers) {
    EXPECT_TRUE(ByteToBool(2) && IntToBool(-1));
    EXPECT_FALSE(ByteToBool(0) || IntToBool(0));

    // Read in pairs these are A, B, zero and C. With 3 bytes the lone last byte is B, which is
    // completed by a zero, so the result is again AB.
    const char bytes[] = {'A', 0, 'B', 0, 0, 0, 'C', 0};
    EXPECT_EQ(UnicodeBytesToString(bytes, 8), "AB");  // ends at the zero character
    EXPECT_EQ(UnicodeBytesToString(bytes, 3), "AB");  // odd byte read with a zero high byte
    EXPECT_EQ(UnicodeBytesToString(bytes, 0), "");
    EXPECT_EQ(UnicodeBytesToString(nullptr, 8), "");
    const QString chinese = QStringLiteral("中文");
    // The length counts bytes, so two characters need 4.
    EXPECT_EQ(UnicodeBytesToString(chinese.utf16(), 4), chinese);

    // An empty text passes, as does everything from blank to tilde; a tab, 0x7f and characters
    // beyond ASCII do not.
    for (const char* yes : {"", " ~abc123", "a b"}) EXPECT_TRUE(IsPrintableAscii(yes)) << yes;
    for (const QString& no : {QStringLiteral("a\tb"), QStringLiteral("中"), QStringLiteral("\x7f")})
        EXPECT_FALSE(IsPrintableAscii(no));

    EXPECT_EQ(EncodeStoredText(QStringLiteral("设置"), 1, 2), QStringLiteral("设置"));
    EXPECT_EQ(DecodeStoredText(QStringLiteral("设置")), QStringLiteral("设置"));
}

TEST(CommonState, ReplaceAnsiRangeReplacesPrintableCharactersInRange) {
    EXPECT_EQ(ReplaceAnsiRange(QStringLiteral("a1b2中文"), '0', '9', "*"), QStringLiteral("a*b*中文"));
    QString dest = "x";
    ReplaceAnsiRange(QStringLiteral("a1b2"), '0', '9', dest, "*");
    EXPECT_EQ(dest, "xa*b*");  // appended, not cleared
    // The range the address recognition passes holds no printable character.
    const QString address = QStringLiteral("北京市 1号\u0080\u00a0");
    // The last two characters are 128 and 160, the very ends of the range, and they stay because
    // neither is printable.
    EXPECT_EQ(ReplaceAnsiRange(address, 128, 160, " "), address);
}

TEST(CommonState, ListFilesMatchesEveryEntryKindIgnoringCase) {
    const QString folder = kivo_test::NewFolder("doc");
    for (const char* name : {"a.Doc", "b.DOC", "c.txt", ".e.doc", "noext"})
        ASSERT_TRUE(kivo_test::WriteFileBytes(folder + '/' + name, "x"));
    // A folder whose name matches the mask, to show that folders are listed like files.
    ASSERT_TRUE(QDir().mkpath(folder + "/d.doc"));

    QStringList plain;
    ListFiles(folder, "*.Doc", plain, true);
    // The result is sorted, takes in the file with a leading dot and ignores case. Each entry is
    // the full path.
    EXPECT_EQ(plain, (QStringList{folder + "/.e.doc", folder + "/a.Doc", folder + "/b.DOC", folder + "/d.doc"}));
    QStringList trailing{"kept"};
    ListFiles(folder + '/', "*.Doc", trailing, false);
    // False appends to the list and True, as in the next call, clears it first. A trailing slash
    // or backslash on the folder does not double the separator.
    EXPECT_EQ(trailing, QStringList{"kept"} + plain);
    QStringList backslash{"dropped"};
    ListFiles(folder + '\\', "*.doc", backslash, true);
    EXPECT_EQ(backslash, plain);

    QStringList all;
    ListFiles(folder, "*.*", all, true);
    // "*.*" also matches names without a dot, which makes five files and one folder.
    EXPECT_EQ(all.size(), 6);
    EXPECT_TRUE(all.contains(folder + "/noext"));
    QStringList none{"kept"};
    // A missing folder adds nothing and raises no error.
    ListFiles(folder + "/missing", "*", none, false);
    EXPECT_EQ(none, QStringList{"kept"});
}
