// Drawing whole print blocks: the same picture as the renderer gives for the block's
// items, nothing at all for a block that disagrees with itself, the highlight word
// taken from the block, and the renderer installed for the stored-page print and the
// preview.
#include "../RenderTestSupport.h"

#include "printing/PrintEngine.h"
#include "printing/block/PrintBlock.h"
#include "printing/block/PrintBlockRoutines.h"
#include "printing/render/BlockRenderer.h"
#include "printing/stored/PrintPreviewForm.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace render_test;

namespace {

std::unique_ptr<TPrintBlock> PackItems(const std::vector<TPrintItem>& items) {
    TPrintItemList list;
    for (const TPrintItem& item : items) list.push_back(std::make_unique<TPrintItem>(item));
    return PackPrintBlock(list, 45000.25);
}

std::vector<TPrintItem> Sample() {
    return {Picture({10, 10, 70, 50}, SolidJpegBase64(60, 40, Qt::red), true), Line({10, 60, 190, 62}, 0, 2),
            Shape({100, 10, 190, 50}, 1, 1, true, 0, 0x00FF0000), Text({12, 14, 180, 34}, QStringLiteral("收件人李四")),
            Barcode({10, 70, 190, 130}, "KIVO-1")};
}

TRenderStatus RenderBlock(QImage& img, const TPrintBlock* block, TPrintLayer layer = plAll, int x = 0, int y = 0,
                          const TRenderOptions& options = {}) {
    QPainter p(&img);
    return RenderPrintBlock(p, block, layer, x, y, options);
}

TEST(BlockRenderer, DrawsWhatItsItemsDrawInEveryLayer) {
    const std::vector<TPrintItem> items = Sample();
    const auto block = PackItems(items);
    ASSERT_TRUE(block);
    for (int layer = plAll; layer <= plShape; ++layer) {
        SCOPED_TRACE(layer);
        QImage byItems = Canvas(220, 150);
        QImage byBlock = Canvas(220, 150);
        const TRenderStatus expected = Render(byItems, items, TPrintLayer(layer), 7, 5);
        const TRenderStatus st = RenderBlock(byBlock, block.get(), TPrintLayer(layer), 7, 5);
        ASSERT_TRUE(st.Ok()) << st.ErrorText().toStdString();
        EXPECT_EQ(st.ItemsDrawn, expected.ItemsDrawn);
        EXPECT_TRUE(byBlock == byItems);
        if (layer == plAll) {
            EXPECT_EQ(st.ItemsDrawn, 5);
        }
    }
}

TEST(BlockRenderer, ADamagedBlockIsRefusedWholeAndNothingIsDrawn) {
    const auto sound = PackItems(Sample());
    ASSERT_TRUE(sound);
    const qsizetype first = TPrintBlockHead::Size + TPrintBlockEntry::Size * 5;
    const std::function<void(TPrintBlock&)> damages[] = {
        [](TPrintBlock& b) { b.SetI32(TPrintBlockHead::OffItemCount, 6); },
        [](TPrintBlock& b) { b.SetI32(TPrintBlockHead::OffItemCount, 0x7FFFFFF); },
        [](TPrintBlock& b) { b.SetI32(TPrintBlockHead::OffTotalSize, b.TotalSize() - 1); },
        [](TPrintBlock& b) { b.SetI16(TPrintBlockHead::OffVersionMajor, 2); },
        // The first item claims four payload bytes more than it has: the walk runs
        // into the next item and the sizes no longer add up.
        [first](TPrintBlock& b) {
            b.SetI32(first + TPrintItem::OffDataSize, b.I32(first + TPrintItem::OffDataSize) + 4);
        },
        [first](TPrintBlock& b) { b.SetI32(first + TPrintItem::OffHeaderSize, 100); },
    };
    for (std::size_t i = 0; i < std::size(damages); ++i) {
        SCOPED_TRACE(i);
        auto block = CopyPrintBlock(sound.get());
        ASSERT_TRUE(block);
        damages[i](*block);
        QImage img = Canvas(220, 150);
        const TRenderStatus st = RenderBlock(img, block.get());
        ASSERT_EQ(st.Issues.size(), 1u);
        EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::BadBlock);
        EXPECT_EQ(st.Issues[0].ItemIndex, -1);
        EXPECT_FALSE(st.Issues[0].Status.Message.isEmpty());
        EXPECT_EQ(st.ItemsDrawn, 0);
        EXPECT_TRUE(AllWhite(img));
        EXPECT_TRUE(CheckPrintBlock(block.get()).HasError(TRenderError::BadBlock));
        QPainter p(&img);
        EXPECT_FALSE(RenderBlockOnDevice(p, *block, plAll, {}));
        p.end();
        EXPECT_TRUE(AllWhite(img));
    }
}

// A wrong layer is the caller's fault and is refused before the block is read, so a
// damaged block under it is not taken for a drawn one.
TEST(BlockRenderer, AnUnknownLayerIsRefusedWhateverTheBlock) {
    const auto sound = PackItems(Sample());
    ASSERT_TRUE(sound);
    auto damaged = CopyPrintBlock(sound.get());
    damaged->SetI32(TPrintBlockHead::OffItemCount, 6);
    const TPrintBlock* blocks[] = {sound.get(), damaged.get(), nullptr};
    for (const TPrintBlock* block : blocks) {
        for (int layer : {7, 8, 255}) {
            SCOPED_TRACE(layer);
            QImage img = Canvas(220, 150);
            const TRenderStatus st = RenderBlock(img, block, TPrintLayer(layer));
            ASSERT_EQ(st.Issues.size(), 1u);
            EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::BadLayer);
            EXPECT_EQ(st.Issues[0].ItemIndex, -1);
            EXPECT_FALSE(st.Issues[0].Status.Message.isEmpty());
            EXPECT_EQ(st.ItemsDrawn, 0);
            EXPECT_TRUE(AllWhite(img));
            const TRenderStatus check = CheckPrintBlock(block, TPrintLayer(layer));
            ASSERT_EQ(check.Issues.size(), 1u);
            EXPECT_EQ(check.Issues[0].Status.Error, TRenderError::BadLayer);
        }
        if (!block) continue;
        // The installed renderer takes the layer as a number: 256 must not pass as 0.
        for (int layer : {-1, 7, 256}) {
            QImage img = Canvas(220, 150);
            QPainter p(&img);
            EXPECT_FALSE(RenderBlockOnDevice(p, *block, layer, {})) << layer;
            p.end();
            EXPECT_TRUE(AllWhite(img)) << layer;
        }
    }
}

TEST(BlockRenderer, NoBlockAnEmptyBlockOrAnIdlePainter) {
    QImage img = Canvas(50, 50);
    TRenderStatus st = RenderBlock(img, nullptr);
    EXPECT_TRUE(st.Ok());
    EXPECT_EQ(st.ItemsDrawn, 0);

    QByteArray empty(TPrintBlockHead::Size, '\0');
    empty[TPrintBlockHead::OffTotalSize] = char(TPrintBlockHead::Size);
    empty[TPrintBlockHead::OffVersionMajor] = 1;
    const auto emptyBlock = TPrintBlock::FromBytes(empty);
    ASSERT_TRUE(emptyBlock);
    st = RenderBlock(img, emptyBlock.get());
    EXPECT_TRUE(st.Ok());
    EXPECT_TRUE(AllWhite(img));

    const auto block = PackItems(Sample());
    QPainter idle;
    st = RenderPrintBlock(idle, block.get(), plAll);
    EXPECT_TRUE(st.HasError(TRenderError::NoPainter));
}

TEST(BlockRenderer, TheHighlightWordComesWithTheBlock) {
    const std::vector<TPrintItem> items{Text({10, 10, 190, 40}, QStringLiteral("收件人李四"))};
    struct Case {
        QString BlockWord;
        QString OptionWord;
        bool Marked;
    };
    const Case cases[] = {
        {QStringLiteral("李四"), QString(), true},
        {QStringLiteral("李四"), QStringLiteral("王五"), true},  // the block's word rules
        {QString(), QStringLiteral("李四"), true},               // a block without one takes the caller's
        {QStringLiteral("王五"), QString(), false},
        {QString(), QString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE((c.BlockWord + "/" + c.OptionWord).toStdString());
        auto block = PackItems(items);
        ASSERT_TRUE(PrepareBlockForView(block.get(), true, c.BlockWord));
        block->SetHighlightWord(c.BlockWord);
        TRenderOptions options;
        options.HighlightWord = c.OptionWord;
        QImage img = Canvas(200, 60);
        ASSERT_TRUE(RenderBlock(img, block.get(), plAll, 0, 0, options).Ok());
        EXPECT_EQ(CountPixels(img, IsRed) > 20, c.Marked);
    }
}

class InstalledRenderer : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = SetBlockPainter({});
        InstallPrintEngine();
    }
    void TearDown() override { SetBlockPainter(previous_); }

private:
    TBlockPainter previous_;
};

// The stored-page print hands the painter a block scaled to the device's pixels.
TEST_F(InstalledRenderer, DrawsABlockInThePixelsOfItsDevice) {
    ASSERT_TRUE(BlockPainter());
    const double k = 300.0 / 96.0;
    auto block = PackItems(Sample());
    ASSERT_TRUE(ScalePrintBlock(block.get(), k, k));
    QImage img = Canvas(int(220 * k), int(150 * k), 300);
    {
        QPainter p(&img);
        ASSERT_TRUE(BlockPainter()(p, *block, plAll, QPoint(3, 4)));
    }
    // The same as the items drawn in design pixels on a painter fitted to 300 dpi, up
    // to the rounding of the scaled rectangles.
    QImage fitted = Canvas(int(220 * k), int(150 * k), 300);
    TRenderOptions options;
    options.FitDeviceDpi = true;
    ASSERT_TRUE(Render(fitted, Sample(), plAll, 0, 0, options).Ok());
    const QRect ink = PixelBox(img);
    const QRect fittedInk = PixelBox(fitted);
    EXPECT_NEAR(ink.left(), fittedInk.left() + 3, 4);
    EXPECT_NEAR(ink.top(), fittedInk.top() + 4, 4);
    EXPECT_NEAR(ink.right(), fittedInk.right() + 3, 4);
    EXPECT_NEAR(ink.bottom(), fittedInk.bottom() + 4, 4);
    // The last character of the text, clear of the picture, the line and the shape.
    const QRect last(int(75 * k), int(12 * k), int(20 * k), int(22 * k));
    const QRect text = PixelBox(img, IsInk, last.translated(3, 4));
    const QRect fittedText = PixelBox(fitted, IsInk, last);
    ASSERT_FALSE(fittedText.isNull());
    EXPECT_NEAR(text.height(), fittedText.height(), 3);  // the font is sized at 300 dpi

    // A page with one item that cannot be drawn puts nothing on the device; a picture
    // whose bytes do not decode draws nothing and the page goes on.
    TPrintItem bitmap = Item(pikBitmap, {0, 0, 40, 40});
    bitmap.ResizePayload(BitmapItemMinDataSize);
    struct Case {
        const char* What;
        TPrintItem Extra;
        bool Drawn;
    };
    const Case cases[] = {
        {"barcode that cannot be encoded", Barcode({10, 10, 100, 60}, "12AB", bcCodeEAN13), false},
        {"bitmap given by address", bitmap, false},
        {"picture that does not decode", Picture({150, 80, 200, 130}, QStringLiteral("AAAAAAAA"), true), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::vector<TPrintItem> items = Sample();
        items.push_back(c.Extra);
        const auto extended = PackItems(items);
        QImage page = Canvas(220, 150);
        {
            QPainter p(&page);
            EXPECT_EQ(BlockPainter()(p, *extended, plAll, QPoint()), c.Drawn);
        }
        QImage expected = Canvas(220, 150);
        if (c.Drawn) {
            ASSERT_TRUE(Render(expected, Sample()).Ok());
        }
        EXPECT_TRUE(page == expected);
    }
}

TEST_F(InstalledRenderer, ThePreviewDrawsWithIt) {
    const auto block = PackItems(Sample());
    TPrintPageHead head;
    head.SetDesignWidthPx(220);
    head.SetDesignHeightPx(150);
    const TPrintPage page(head, *block);
    TStoredPageStatus status;
    const QImage image = PreviewPageImage(page, &status);
    ASSERT_FALSE(image.isNull()) << status.Message.toStdString();
    QImage expected = Canvas(220, 150);
    ASSERT_TRUE(Render(expected, Sample()).Ok());
    EXPECT_TRUE(image.convertToFormat(QImage::Format_RGB32) == expected);
}

}  // namespace
