#include "../PrintTestSupport.h"

#include <gtest/gtest.h>

#include <bit>
#include <functional>

using namespace print_test;

namespace {

// Three items of 250, 300 and 264 bytes.
TPrintItemList ThreeItems() {
    return List(Item(pikText, {1, 2, 3, 4}, 37), Item(pikPicture, {5, 6, 7, 8}, 87),
                BackgroundKey(QStringLiteral("0123456789abcdef0123456789abcdef"), {0, 0, 640, 480}));
}

void PutI32(QByteArray& b, qsizetype at, std::int32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF);
}

}  // namespace

TEST(PrintBlock, PacksHeadDirectoryAndItemsAtTheirOffsets) {
    const TPrintItemList items = ThreeItems();
    ASSERT_EQ(items[2]->Size(), 264);
    const auto block = PackPrintBlock(items, 42000.5);
    ASSERT_TRUE(block);

    Golden golden(958);
    golden.Le(0, 958, 4).Le(4, std::bit_cast<qint64>(42000.5), 8).Le(12, 1, 2).Le(14, 0, 2).Le(16, 3, 4);
    golden.Le(36, 250, 4).Le(72, 300, 4).Le(108, 264, 4);
    golden.Raw(144, items[0]->Bytes()).Raw(394, items[1]->Bytes()).Raw(694, items[2]->Bytes());
    EXPECT_EQ(Hex(block->Bytes()), Hex(golden.bytes));

    EXPECT_EQ(block->TotalSize(), 958);
    EXPECT_EQ(block->ItemCount(), 3);
    EXPECT_EQ(block->EntryItemSize(1), 300);
    std::vector<qsizetype> offsets;
    ASSERT_TRUE(block->ItemOffsets(offsets));
    EXPECT_EQ(offsets, (std::vector<qsizetype>{144, 394, 694}));
}

TEST(PrintBlock, PackRefusesNothingToPackAndItemsThatDisagreeWithThemselves) {
    EXPECT_FALSE(PackPrintBlock(TPrintItemList{}));

    TPrintItemList withHole = List(Text(QStringLiteral("a")));
    withHole.push_back(nullptr);
    EXPECT_FALSE(PackPrintBlock(withHole));

    TPrintItemList lying = List(Text(QStringLiteral("abc")));
    lying[0]->SetDataSize(1000);  // claims more payload than it has
    EXPECT_FALSE(PackPrintBlock(lying));
}

TEST(PrintBlock, CopyIsIdenticalAndKeepsTheHighlightWord) {
    auto block = Block(ThreeItems());
    block->SetHighlightWord(QStringLiteral("ABC"));
    const auto copy = CopyPrintBlock(block.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Bytes(), block->Bytes());
    EXPECT_EQ(copy->Size(), block->TotalSize());
    EXPECT_EQ(copy->HighlightWord(), QStringLiteral("ABC"));
    EXPECT_FALSE(CopyPrintBlock(nullptr));
}

TEST(PrintBlock, ReadsABlockFollowedByMoreBytesButOnlyTotalSizeOfThem) {
    const auto block = Block(ThreeItems());
    QByteArray file = block->Bytes() + QByteArray(36, '\0');
    const auto read = TPrintBlock::FromBytes(file.constData(), file.size());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Bytes(), block->Bytes());
    // The exact form refuses the extra bytes.
    QString error;
    EXPECT_FALSE(TPrintBlock::FromBytes(file, &error));
    EXPECT_FALSE(error.isEmpty());
}

TEST(PrintBlock, AnEmptyBlockIsSoundAndHoldsNoItems) {
    Golden golden(36);
    golden.Le(0, 36, 4).Le(12, 1, 2);
    const auto block = TPrintBlock::FromBytes(golden.bytes);
    ASSERT_TRUE(block);
    EXPECT_TRUE(block->Items().empty());
    EXPECT_FALSE(PrintBlockHasItems(block.get(), pbtColouredText));
}

TEST(PrintBlock, RefusesBlocksThatDisagreeWithThemselves) {
    const QByteArray good = Block(ThreeItems())->Bytes();
    struct Case {
        const char* name;
        std::function<QByteArray()> make;
    };
    const std::vector<Case> cases = {
        {"shorter than its head", [&] { return good.left(35); }},
        {"cut inside the last item", [&] { return good.left(good.size() - 1); }},
        {"total size beyond the buffer",
         [&] {
             QByteArray b = good;
             PutI32(b, 0, 959);
             return b;
         }},
        {"total size below the head",
         [&] {
             QByteArray b = good;
             PutI32(b, 0, 20);
             return b;
         }},
        {"items end before the total",
         [&] {
             QByteArray b = good + QByteArray(8, '\0');
             PutI32(b, 0, 966);
             return b;
         }},
        {"negative item count",
         [&] {
             QByteArray b = good;
             PutI32(b, 16, -1);
             return b;
         }},
        {"more items than the bytes hold",
         [&] {
             QByteArray b = good;
             PutI32(b, 16, 4);
             return b;
         }},
        {"huge item count",
         [&] {
             QByteArray b = good;
             PutI32(b, 16, 0x7FFFFFFF);
             return b;
         }},
        {"fewer items than the bytes hold",
         [&] {
             QByteArray b = good;
             PutI32(b, 16, 2);
             return b;
         }},
        {"item with a wrong header size",
         [&] {
             QByteArray b = good;
             PutI32(b, 394, 212);
             return b;
         }},
        {"item payload past the block",
         [&] {
             QByteArray b = good;
             PutI32(b, 394 + 4, 100000);
             return b;
         }},
        {"item with a negative payload",
         [&] {
             QByteArray b = good;
             PutI32(b, 394 + 4, -213);
             return b;
         }},
        {"unknown format version",
         [&] {
             QByteArray b = good;
             b[12] = 2;
             return b;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QByteArray bytes = c.make();
        QString error;
        EXPECT_EQ(TPrintBlock::StoredSize(bytes.constData(), bytes.size(), &error), -1);
        EXPECT_FALSE(error.isEmpty());
        EXPECT_FALSE(TPrintBlock::FromBytes(bytes));
    }
}

TEST(PrintBlock, WalkersLeaveABlockThatWasDamagedInMemoryUntouched) {
    auto block = Block(List(Text(QStringLiteral("xxABCxx"), {10, 10, 21, 20})));
    block->SetI32(TPrintBlockHead::OffItemCount, 2);  // now claims an item it does not hold
    const QByteArray before = block->Bytes();
    EXPECT_FALSE(block->IsConsistent());
    EXPECT_TRUE(block->Items().empty());
    EXPECT_FALSE(ScalePrintBlock(block.get(), 2, 2));
    EXPECT_FALSE(PrepareBlockForView(block.get(), true, QStringLiteral("A")));
    EXPECT_FALSE(PrintBlockContainsText(block.get(), QStringLiteral("ABC")));
    EXPECT_FALSE(PrintBlockHasItems(block.get(), pbtColouredText));
    EXPECT_FALSE(CopyPrintBlock(block.get()));
    EXPECT_EQ(block->Bytes(), before);
    EXPECT_TRUE(block->HighlightWord().isEmpty());
}

// ---- Secret items ---------------------------------------------------------------------------

namespace {

std::unique_ptr<TPrintItem> Secret(std::unique_ptr<TPrintItem> item) {
    item->SetSecret(true);
    return item;
}

}  // namespace

TEST(PrintBlock, SecretMarksTravelBesideTheBytesThroughPackCopyItemsAndRepeat) {
    TPrintItemList items =
        List(Text(QStringLiteral("plain")), Secret(Text(QStringLiteral("4711"))), Secret(Item(pikLine, {0, 0, 5, 5})));
    const auto block = Block(items);
    ASSERT_TRUE(block);
    EXPECT_EQ(block->SecretItems(), (std::vector<int>{1, 2}));
    // The printed bytes hold the characters; the mark is no byte of them.
    items[1]->SetSecret(false);
    items[2]->SetSecret(false);
    EXPECT_EQ(Hex(block->Bytes()), Hex(Block(items)->Bytes()));

    const auto copy = CopyPrintBlock(block.get());
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->SecretItems(), block->SecretItems());
    const TPrintItemList back = block->Items();
    ASSERT_EQ(back.size(), 3u);
    EXPECT_FALSE(back[0]->IsSecret());
    EXPECT_TRUE(back[1]->IsSecret());
    EXPECT_EQ(GetPrintItemText(*back[1]), QStringLiteral("4711"));
    // A block read from bytes knows no marks.
    EXPECT_FALSE(TPrintBlock::FromBytes(block->Bytes())->HasSecretItems());

    TPrintItemList layout = List(Secret(Text(QStringLiteral("9"))), Text(QStringLiteral("x")));
    ASSERT_TRUE(RepeatPrintItems(layout, layout, 1, 50));
    ASSERT_EQ(layout.size(), 4u);
    EXPECT_TRUE(layout[2]->IsSecret());
    EXPECT_FALSE(layout[3]->IsSecret());
}

TEST(PrintBlock, StoredBytesShowAStarForEachCharacterOfASecretText) {
    // "9" and a character outside the basic plane: two characters, two stars.
    const auto block = Block(List(Secret(Text(QStringLiteral("9\U0001F600"), {1, 2, 3, 4})),
                                  Secret(Item(pikLine, {0, 0, 5, 5}, 25)), Text(QStringLiteral("收"), {6, 7, 8, 9})));
    ASSERT_TRUE(block);

    // Hand-made: head, three entries, the masked text (217), the line (238), the plain
    // text (215): 36 + 108 + 670 = 814.
    Golden golden(814);
    golden.Le(0, 814, 4).Le(4, std::bit_cast<qint64>(42000.5), 8).Le(12, 1, 2).Le(16, 3, 4);
    golden.Le(36, 217, 4).Le(72, 238, 4).Le(108, 215, 4);
    auto item = [&](qsizetype at, qint64 dataSize, qint64 kind, TRect r) {
        golden.Le(at, 213, 4).Le(at + 4, dataSize, 4).Le(at + 8, 1, 2).Le(at + 101, kind, 4);
        golden.Le(at + 105, r.Left, 4).Le(at + 109, r.Top, 4).Le(at + 113, r.Right, 4).Le(at + 117, r.Bottom, 4);
    };
    item(144, 4, pikText, {1, 2, 3, 4});
    golden.Le(144 + 121, 2, 4).Raw(144 + 213, QByteArray("*\0*\0", 4));
    item(361, 25, pikLine, {0, 0, 5, 5});  // not a text: as it was
    item(599, 2, pikText, {6, 7, 8, 9});
    golden.Le(599 + 121, 1, 4).Raw(599 + 213, QByteArray("\x36\x65", 2));
    EXPECT_EQ(Hex(block->StoredBytes()), Hex(golden.bytes));

    // The block itself still prints the characters.
    EXPECT_EQ(GetPrintItemText(*block->Items()[0]), QStringLiteral("9\U0001F600"));
    // Without secrets the stored bytes are the bytes.
    const auto plain = Block(List(Text(QStringLiteral("4711"))));
    EXPECT_EQ(plain->StoredBytes(), plain->Bytes());
    // A block that disagrees with itself gives nothing to store.
    block->SetI32(TPrintBlockHead::OffItemCount, 4);
    QString error;
    EXPECT_TRUE(block->StoredBytes(&error).isEmpty());
    EXPECT_FALSE(error.isEmpty());
}
