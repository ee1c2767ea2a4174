// The start record in update.ini: the counter of every start and the date of the
// first start of a new day.
#include "app/startup/StartRecord.h"

#include "foundation/base/AppPaths.h"
#include "foundation/settings/IniFile.h"

#include "support/TestSupport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

struct StartCase {
    const char* name;
    const char* stored;  // the file's [web] lines; nullptr for no file
    QDateTime now;
    int count;   // c afterwards
    QDate date;  // y, m, d afterwards
};

QDateTime At(int y, int m, int d, int h = 10) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

class StartRecordRun : public ::testing::TestWithParam<StartCase> {};

TEST_P(StartRecordRun, CountsEveryStartAndDatesTheFirstOfADay) {
    const StartCase& c = GetParam();
    const QString file = kivo_test::NewFolder(c.name) + "/update.ini";
    if (c.stored) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(file, QByteArray("[web]\r\n") + c.stored));
    }
    TIniFile ini(file);
    RecordStart(ini, c.now);
    TIniFile reread(file);
    EXPECT_EQ(reread.ReadInteger("web", "c", -1), c.count);
    EXPECT_EQ(reread.ReadInteger("web", "y", -1), c.date.year());
    EXPECT_EQ(reread.ReadInteger("web", "m", -1), c.date.month());
    EXPECT_EQ(reread.ReadInteger("web", "d", -1), c.date.day());
}

INSTANTIATE_TEST_SUITE_P(
    Dates, StartRecordRun,
    ::testing::Values(
        StartCase{"FirstStart", nullptr, At(2024, 3, 9), 1, QDate(2024, 3, 9)},
        StartCase{"SameDay", "y=2024\r\nm=3\r\nd=9\r\nc=41\r\n", At(2024, 3, 9, 23), 42, QDate(2024, 3, 9)},
        StartCase{"NextDay", "y=2024\r\nm=3\r\nd=8\r\nc=5\r\n", At(2024, 3, 9, 0), 6, QDate(2024, 3, 9)},
        StartCase{"LongPast", "y=2019\r\nm=12\r\nd=31\r\nc=7\r\n", At(2024, 3, 9), 8, QDate(2024, 3, 9)},
        // Whole days between now and the stored midnight: tomorrow is less than a day
        // ahead of 10 o'clock today, the day after it more.
        StartCase{"TomorrowIsUnderADay", "y=2024\r\nm=3\r\nd=10\r\nc=1\r\n", At(2024, 3, 9), 2, QDate(2024, 3, 10)},
        StartCase{"FutureReplaced", "y=2024\r\nm=3\r\nd=11\r\nc=1\r\n", At(2024, 3, 9), 2, QDate(2024, 3, 9)},
        StartCase{"InvalidMonth", "y=2024\r\nm=13\r\nd=9\r\nc=3\r\n", At(2024, 3, 9), 4, QDate(2024, 3, 9)},
        StartCase{"NotANumber", "y=abc\r\nm=\r\nd=9\r\nc=x\r\n", At(2024, 3, 9), 1, QDate(2024, 3, 9)}),
    [](const auto& info) { return std::string(info.param.name); });

// The parts are read as 16-bit words: month 65539 is March, today, so nothing is
// rewritten.
TEST(StartRecordTest, DatePartsAreWords) {
    const QString file = kivo_test::NewFolder("words") + "/update.ini";
    ASSERT_TRUE(kivo_test::WriteFileBytes(file, "[web]\r\ny=2024\r\nm=65539\r\nd=9\r\nc=0\r\n"));
    TIniFile ini(file);
    RecordStart(ini, At(2024, 3, 9));
    EXPECT_EQ(ini.ReadInteger("web", "m", -1), 65539);
    EXPECT_EQ(ini.ReadInteger("web", "c", -1), 1);
}

TEST(StartRecordTest, TwoStartsOnOneDayWriteTheDateOnce) {
    const QString file = kivo_test::NewFolder("twice") + "/update.ini";
    {
        TIniFile ini(file);
        RecordStart(ini, At(2024, 5, 1, 8));
    }
    // A hand edit between the starts shows whether the second one wrote the date again.
    TIniFile edit(file);
    ASSERT_TRUE(edit.WriteInteger("web", "d", 1));
    ASSERT_TRUE(edit.WriteString("other", "keep", "yes"));
    const QByteArray before = kivo_test::ReadFileBytes(file);
    {
        TIniFile ini(file);
        RecordStart(ini, At(2024, 5, 1, 17));
    }
    QByteArray after = kivo_test::ReadFileBytes(file);
    EXPECT_TRUE(after.contains("c=2\r\n")) << after.toStdString();
    after.replace("c=2\r\n", "c=1\r\n");
    EXPECT_EQ(after, before);
}

TEST(StartRecordTest, ProgramStartUsesTheProgramFolderAndTheClock) {
    const QString file = ProgramPath("update.ini");
    QFile::remove(file);
    const TStartClock previous = SetStartClock([] { return At(2030, 1, 2); });
    RecordProgramStart();
    RecordProgramStart();
    SetStartClock(previous);
    TIniFile ini(file);
    EXPECT_EQ(ini.ReadInteger("web", "c", -1), 2);
    EXPECT_EQ(ini.ReadInteger("web", "y", -1), 2030);
    EXPECT_EQ(ini.ReadInteger("web", "m", -1), 1);
    EXPECT_EQ(ini.ReadInteger("web", "d", -1), 2);
    QFile::remove(file);
}

// A file that cannot be a settings file is refused by the INI class; the start goes on
// and the file is not touched.
TEST(StartRecordTest, UnusableFileIsLeftAloneAndTheStartGoesOn) {
    const QString file = ProgramPath("update.ini");
    QByteArray utf16("\xFF\xFE[\0w\0e\0b\0]\0", 12);
    ASSERT_TRUE(kivo_test::WriteFileBytes(file, utf16));
    RecordProgramStart();
    EXPECT_EQ(kivo_test::ReadFileBytes(file), utf16);
    QFile::remove(file);
}

}  // namespace
