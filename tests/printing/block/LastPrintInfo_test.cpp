#include "../PrintTestSupport.h"

#include "elements/kinds/cells/PPassWordEdit.h"
#include "elements/kinds/cells/PZipCodeEdit.h"
#include "foundation/base/AppPaths.h"
#include "foundation/settings/ConfigIni.h"
#include "printing/block/LastPrintInfo.h"
#include "printing/block/StoredPageCodec.h"
#include "support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <bit>

using namespace print_test;

namespace {

class LastPrintInfoTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    static void Clean() {
        for (const char* name : {"LastPrintInfo.dat", "Config.ini"}) {
            const QString path = kivo_test::Home() + '/' + name;
            QDir(path).removeRecursively();
            QFile::remove(path);
        }
    }
    static QString DatPath() { return kivo_test::Home() + "/LastPrintInfo.dat"; }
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

TEST_F(LastPrintInfoTest, TheFileKeepsAStarForEachCharacterOfASecretText) {
    auto password = Text(QStringLiteral("8866"), {5, 6, 7, 8});
    password->SetSecret(true);
    const auto block = Block(List(std::move(password), Text(QStringLiteral("付款"), {1, 2, 3, 4})));
    ASSERT_TRUE(SaveLastPrintInfo(block.get(), 0, 0, 100, 50));

    // Hand-made: head, two entries, "****" (221 bytes), "付款" (217 bytes), 36 zeros.
    Golden golden(36 + 72 + 221 + 217 + 36);
    golden.Le(0, 546, 4).Le(4, std::bit_cast<qint64>(42000.5), 8).Le(12, 1, 2).Le(16, 2, 4);
    golden.Le(36, 221, 4).Le(72, 217, 4);
    golden.Le(108, 213, 4).Le(112, 8, 4).Le(116, 1, 2).Le(108 + 105, 5, 4).Le(108 + 109, 6, 4);
    golden.Le(108 + 113, 7, 4).Le(108 + 117, 8, 4).Le(108 + 121, 4, 4).Raw(108 + 213, QByteArray("*\0*\0*\0*\0", 8));
    golden.Le(329, 213, 4).Le(333, 4, 4).Le(337, 1, 2).Le(329 + 105, 1, 4).Le(329 + 109, 2, 4);
    golden.Le(329 + 113, 3, 4)
        .Le(329 + 117, 4, 4)
        .Le(329 + 121, 2, 4)
        .Raw(329 + 213, QByteArray("\xD8\x4E\x3E\x6B", 4));
    EXPECT_EQ(Hex(kivo_test::ReadFileBytes(DatPath())), Hex(golden.bytes));

    // The repeat reads the masked block; the block that was printed keeps the digits.
    TLastPrintInfo info;
    ASSERT_TRUE(LoadLastPrintInfo(info));
    EXPECT_EQ(GetPrintItemText(*info.Block->Items()[0]), QStringLiteral("****"));
    EXPECT_EQ(GetPrintItemText(*block->Items()[0]), QStringLiteral("8866"));
}

TEST_F(LastPrintInfoTest, APasswordElementsCharactersPrintButAreKeptAsStars) {
    QWidget sheet;
    sheet.resize(600, 400);
    TPassWordEdit password(&sheet);
    password.SetEditLen(6);
    password.SetZipCodeStr(QStringLiteral("246801"));
    TKIVOZipCodeEdit postcode(&sheet);
    postcode.SetZipCodeStr(QStringLiteral("100083"));
    TPrintItemList items;
    for (TPCustomZipCodeEdit* edit :
         {static_cast<TPCustomZipCodeEdit*>(&password), static_cast<TPCustomZipCodeEdit*>(&postcode)})
        for (int i = 0; i < edit->GetPrintData()->GetCount(); ++i)
            items.push_back(edit->GetPrintData()->GetPrintItem(i));
    const auto block = PackPrintBlock(items);
    ASSERT_TRUE(block);

    auto texts = [](const TPrintBlock& b) {
        QString all;
        for (const auto& item : b.Items()) all += GetPrintItemText(*item);
        return all;
    };
    EXPECT_EQ(texts(*block), QStringLiteral("246801100083"));  // what the printer gets
    ASSERT_TRUE(SaveLastPrintInfo(block.get(), 0, 0, 100, 50));
    TLastPrintInfo info;
    ASSERT_TRUE(LoadLastPrintInfo(info));
    EXPECT_EQ(texts(*info.Block), QStringLiteral("******100083"));
    const auto stored = DecodeStoredPage(true, EncodeStoredPage(Page(*block)));
    ASSERT_TRUE(stored);
    EXPECT_EQ(texts(stored->Block()), QStringLiteral("******100083"));
}

TEST_F(LastPrintInfoTest, AFileThatCannotBeWrittenLeavesTheKeysOfTheEarlierPrint) {
    ASSERT_TRUE(SaveLastPrintInfo(first.get(), 1, 2, 3, 4));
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
    for (const QByteArray& bytes : {good.left(35), good.left(first->TotalSize() - 1), hugeTotal, brokenItem}) {
        ASSERT_TRUE(kivo_test::WriteFileBytes(DatPath(), bytes));
        error.clear();
        EXPECT_FALSE(LoadLastPrintInfo(info, &error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(info.Block);
    }
    // A file without its trailing zeros still holds the block.
    ASSERT_TRUE(kivo_test::WriteFileBytes(DatPath(), first->Bytes()));
    EXPECT_TRUE(LoadLastPrintInfo(info));
}
