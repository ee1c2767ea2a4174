/*
 * Checks saving and reloading the last printed block, which is kept in two places:
 * LastPrintInfo.dat holds the block's bytes, Config.ini the offsets and paper size. Two tests make
 * one place unwritable and check that the other still holds the earlier print, so both change
 * together or not at all. Loading is then fed damaged files and must refuse them with a message.
 * Both files are wiped before and after each test, since the tests use the same paths.
 */
#include "PrintTestSupport.h"

#include "foundation/base/AppPaths.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/LastPrintInfo.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace print_test;

namespace {

class LastPrintInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        for (const char* name : {"LastPrintInfo.dat", "Config.ini"}) {
            const QString path = kivo_test::Home() + '/' + name;
            // Two tests put a directory where one of these files belongs. QFile::remove does not
            // delete a directory and removeRecursively does nothing for a plain file, so both
            // calls are needed to clear the path.
            QDir(path).removeRecursively();
            QFile::remove(path);
        }
    }
    static QString DatPath() { return kivo_test::Home() + "/LastPrintInfo.dat"; }
    // Reads "absent" for a missing key, so a test can tell a key that was never written from one
    // with a value.
    static QString Key(const char* key) { return GetConfigIni().ReadString("LastPrintInfo", key, "absent"); }

    std::unique_ptr<TPrintBlock> first = Block(List(Text(QStringLiteral("第一张"), {1, 2, 3, 4})));
    std::unique_ptr<TPrintBlock> second =
        Block(List(Text(QStringLiteral("second"), {5, 6, 7, 8}), Item(pikLine, {0, 0, 9, 9})));
};

}  // namespace

TEST_F(LastPrintInfoTest, WritesTheBlockWith36ZeroBytesAndTheKeys) {
    ASSERT_TRUE(SaveLastPrintInfo(first.get(), 12, -7, 100.5, 180));
    const QByteArray file = kivo_test::ReadFileBytes(DatPath());
    ASSERT_EQ(file.size(), first->TotalSize() + 36);
    EXPECT_EQ(file.left(first->TotalSize()), first->Bytes());
    EXPECT_EQ(file.right(36), QByteArray(36, '\0'));
    EXPECT_EQ(Key("nLeft"), "12");
    EXPECT_EQ(Key("nTop"), "-7");
    EXPECT_DOUBLE_EQ(GetConfigIni().ReadFloat("LastPrintInfo", "LastPaperWidth", 0), 100.5);
    EXPECT_DOUBLE_EQ(GetConfigIni().ReadFloat("LastPrintInfo", "LastPaperHeigth", 0), 180);
    EXPECT_FALSE(QDir(kivo_test::Home()).entryList({"*.dat.*", "*LastPrintInfo*~*"}, QDir::Files).size());

    TLastPrintInfo info;
    ASSERT_TRUE(LoadLastPrintInfo(info));
    EXPECT_EQ(info.Block->Bytes(), first->Bytes());
    EXPECT_EQ(info.Left, 12);
    EXPECT_EQ(info.Top, -7);
    EXPECT_DOUBLE_EQ(info.PaperWidth, 100.5);
    EXPECT_DOUBLE_EQ(info.PaperHeight, 180);
    EXPECT_FALSE(info.AutoSpaceLine);
}

TEST_F(LastPrintInfoTest, AFileThatCannotBeWrittenLeavesTheKeysOfTheEarlierPrint) {
    ASSERT_TRUE(SaveLastPrintInfo(first.get(), 1, 2, 3, 4));
    // The plain file has to go first, since a directory cannot be made under a name that is taken.
    QFile::remove(DatPath());
    ASSERT_TRUE(QDir().mkpath(DatPath()));  // nothing can be put in place there
    QString error;
    EXPECT_FALSE(SaveLastPrintInfo(second.get(), 50, 60, 70, 80, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(Key("nLeft"), "1");
    EXPECT_EQ(Key("nTop"), "2");
    EXPECT_DOUBLE_EQ(GetConfigIni().ReadFloat("LastPrintInfo", "LastPaperWidth", 0), 3);
    EXPECT_DOUBLE_EQ(GetConfigIni().ReadFloat("LastPrintInfo", "LastPaperHeigth", 0), 4);
}

TEST_F(LastPrintInfoTest, KeysThatCannotBeWrittenLeaveTheEarlierFile) {
    ASSERT_TRUE(SaveLastPrintInfo(first.get(), 1, 2, 3, 4));
    const QByteArray before = kivo_test::ReadFileBytes(DatPath());
    QFile::remove(kivo_test::Home() + "/Config.ini");
    ASSERT_TRUE(QDir().mkpath(kivo_test::Home() + "/Config.ini"));
    EXPECT_FALSE(SaveLastPrintInfo(second.get(), 50, 60, 70, 80));
    EXPECT_EQ(kivo_test::ReadFileBytes(DatPath()), before);
}

TEST_F(LastPrintInfoTest, NothingIsWrittenForNoBlockOrABlockThatDisagreesWithItself) {
    EXPECT_FALSE(SaveLastPrintInfo(nullptr, 1, 2, 3, 4));
    // The stored total is now one more than the block's real length, and the refusal must leave
    // neither a file nor keys behind.
    second->SetI32(TPrintBlockHead::OffTotalSize, second->TotalSize() + 1);
    EXPECT_FALSE(SaveLastPrintInfo(second.get(), 1, 2, 3, 4));
    EXPECT_FALSE(QFile::exists(DatPath()));
    EXPECT_EQ(Key("nLeft"), "absent");
}

TEST_F(LastPrintInfoTest, ReadingRefusesMissingShortAndDamagedFiles) {
    TLastPrintInfo info;
    QString error;
    EXPECT_FALSE(LoadLastPrintInfo(info, &error));  // no file

    const QByteArray good = first->Bytes() + QByteArray(36, '\0');
    QByteArray hugeTotal = good;
    hugeTotal[3] = 0x7F;
    QByteArray brokenItem = good;
    brokenItem[36 + 36] = 0;  // the item's HeaderSize no longer 213
    // The second cut drops the 36 trailing zeros and the block's last byte: a file one byte short
    // of the block fails, while below one that ends exactly with it loads.
    for (const QByteArray& bytes : {good.left(35), good.left(first->TotalSize() - 1), hugeTotal, brokenItem}) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(DatPath(), bytes));
        // info and error serve all the rounds, so the message is cleared to prove that each
        // refusal sets its own.
        error.clear();
        EXPECT_FALSE(LoadLastPrintInfo(info, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(info.Block);
    }
    // A file without its trailing zeros still holds the block.
    ASSERT_TRUE(kivo_test::WriteFileBytes(DatPath(), first->Bytes()));
    EXPECT_TRUE(LoadLastPrintInfo(info));
}
