// Hook slots: barcodes through the engine (read back by zbarimg), encoding errors
// returned to the caller, replaced and empty slots, and bitmap items.
#include "../RenderTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <stdexcept>

using namespace render_test;

namespace {

class RenderHooks : public ::testing::Test {
protected:
    void TearDown() override {
        InstallDefaultRenderHooks();
        ExtraItemDrawer = nullptr;
    }
};

TRenderOptions At300Dpi() {
    TRenderOptions options;
    options.FitDeviceDpi = true;
    return options;
}

}  // namespace

TEST_F(RenderHooks, BarcodesAt300DpiDecodeToTheirData) {
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty()) << "zbarimg is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct Case {
        QByteArray Data;
        int Type;
        int Angle;
        TRect Rect;
        QString Expected;
    };
    const Case cases[] = {
        {"KIVO-2024-001", bcCode128B, 0, {20, 20, 340, 100}, QStringLiteral("KIVO-2024-001")},
        {"SF1234567890", bcCode128B, 900, {20, 20, 100, 340}, QStringLiteral("SF1234567890")},
        {"690123456789", bcCodeEAN13, 0, {20, 20, 240, 110}, QStringLiteral("6901234567892")},
    };
    for (const Case& c : cases) {
        TPrintItem item = Barcode(c.Rect, c.Data, c.Type);
        item.SetAngle(c.Angle);
        item.SetBarcodeChecksum(c.Type == bcCodeEAN13);
        item.SetBarcodeChecksumMethod(1);
        QImage img = Canvas(1200, 1200, 300);
        const TRenderStatus st = Render(img, {item}, plHooked, 5, 5, At300Dpi());
        ASSERT_TRUE(st.Ok()) << st.ErrorText().toStdString();
        EXPECT_EQ(st.ItemsDrawn, 1);
        // Drawn inside its rectangle moved by the offsets, at 300 / 96 device pixels per
        // unit (but for the EAN-13 number-system digit, which stands left of the bars).
        const QRect ink = PixelBox(img);
        const double k = 300.0 / 96.0;
        const QRectF target((c.Rect.Left + 5) * k, (c.Rect.Top + 5) * k, (c.Rect.Right - c.Rect.Left) * k,
                            (c.Rect.Bottom - c.Rect.Top) * k);
        const double leftDigit = c.Type == bcCodeEAN13 ? 20 * k : 0;
        EXPECT_TRUE(target.adjusted(-1 - leftDigit, -1, 1, 1).contains(QRectF(ink))) << c.Data.toStdString();
        const QString file = dir.filePath(QString::fromLatin1(c.Data) + QStringLiteral(".png"));
        ASSERT_TRUE(img.save(file));
        EXPECT_EQ(Zbar(file), QStringList{c.Expected});
    }
}

TEST_F(RenderHooks, EncodingErrorsComeBackAndNothingIsDrawn) {
    const TPrintItem bad = Barcode({10, 10, 200, 60}, "12AB", bcCodeEAN13);
    const TPrintItem text = Text({10, 70, 200, 90}, QStringLiteral("收件人"));
    const std::vector<TPrintItem> items{text, bad};

    QImage img = Canvas(220, 100);
    TRenderStatus st = Render(img, {bad});
    ASSERT_EQ(st.Issues.size(), 1u);
    EXPECT_EQ(st.Issues[0].ItemIndex, 0);
    EXPECT_EQ(st.Issues[0].Kind, pikBarcode);
    EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::Barcode);
    EXPECT_NE(st.Issues[0].Status.BarcodeError, TBarcodeError::None);
    EXPECT_FALSE(st.ErrorText().isEmpty());
    EXPECT_EQ(st.ItemsDrawn, 0);
    EXPECT_TRUE(AllWhite(img));

    // The check before a page finds it without drawing; a refusing call draws nothing.
    const TRenderStatus check = CheckPrintItems(items);
    ASSERT_EQ(check.Issues.size(), 1u);
    EXPECT_EQ(check.Issues[0].ItemIndex, 1);
    EXPECT_EQ(check.Issues[0].Status.Error, TRenderError::Barcode);
    EXPECT_TRUE(CheckPrintItems(items, plText).Ok());
    TRenderOptions refuse;
    refuse.RefuseOnError = true;
    img = Canvas(220, 100);
    st = Render(img, items, plAll, 0, 0, refuse);
    EXPECT_TRUE(st.HasError(TRenderError::Barcode));
    EXPECT_TRUE(AllWhite(img));
    // Without refusing, the rest of the page is drawn and the error still reported.
    img = Canvas(220, 100);
    st = Render(img, items);
    EXPECT_TRUE(st.HasError(TRenderError::Barcode));
    EXPECT_EQ(st.ItemsDrawn, 1);
    EXPECT_FALSE(PixelBox(img).isNull());
    // An empty rectangle draws nothing, but the data is still checked before a page.
    EXPECT_TRUE(CheckBarcode1DItem(Barcode({10, 10, 10, 10}, "12AB", bcCodeEAN13)).Error == TRenderError::Barcode);
}

TEST_F(RenderHooks, ItemFieldsReachTheEngine) {
    TPrintItem item = Barcode({0, 0, 10, 10}, "1234", bcCodeEAN8);
    item.SetBarcodeChecksum(true);
    item.SetU8(TPrintItem::OffBarcodeChecksumMethod, 5);
    item.SetAngle(2700);
    item.SetFontSize(11);
    item.SetHideBarcodeText(2);
    const TBarcodeItemParams p = BarcodeItemParamsOf(item);
    EXPECT_EQ(p.BarcodeType, bcCodeEAN8);
    EXPECT_TRUE(p.Checksum);
    EXPECT_EQ(p.ChecksumMethod, 5);  // the engine keeps Modulo 10 for it
    EXPECT_EQ(p.Angle, 2700);
    EXPECT_EQ(p.FontSize, 11);
    EXPECT_TRUE(p.HideText);
    // The payload is ANSI text.
    EXPECT_EQ(BarcodeItemText(Barcode({}, AnsiEncode(QStringLiteral("编号12")))), QStringLiteral("编号12"));
    // Without its text line the symbol takes the rectangle's whole height.
    auto bars = [](bool hide) {
        TPrintItem code = Barcode({10, 10, 200, 70}, "KIVO");
        code.SetHideBarcodeText(hide ? 1 : 0);
        QImage img = Canvas(220, 80);
        Render(img, {code});
        return PixelBox(img, IsInk, QRect(0, 0, 220, 80));
    };
    EXPECT_GE(bars(true).height(), 58);
    EXPECT_LT(bars(true).height(), 61);
    EXPECT_GE(bars(false).height(), 58);  // bars above, text below
}

TEST_F(RenderHooks, SlotsCanBeReplacedEmptiedAndFail) {
    struct Call {
        TRect Rect;
        std::int32_t Kind;
        int X;
        int Y;
    };
    std::vector<Call> calls;
    auto recorder = [&](QPainter& p, const TRect& r, const TPrintItem& item, int x, int y) {
        calls.push_back({r, item.Kind(), x, y});
        p.fillRect(QRect(r.Left + x, r.Top + y, 5, 5), Qt::black);
        return TItemStatus{};
    };
    Barcode1DItemDrawer = recorder;
    ExtraItemDrawer = recorder;
    TPrintItem extra = Item(pikExtra, {30, 30, 40, 40});
    const std::vector<TPrintItem> items{Barcode({10, 10, 20, 20}, "X"), Text({0, 50, 50, 60}, QStringLiteral("M")),
                                        extra};
    QImage img = Canvas(80, 80);
    TRenderStatus st = Render(img, items, plHooked, 3, 4);
    EXPECT_TRUE(st.Ok());
    EXPECT_EQ(st.ItemsDrawn, 2);
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].Rect, (TRect{10, 10, 20, 20}));
    EXPECT_EQ(calls[0].Kind, pikBarcode);
    EXPECT_EQ(calls[0].X, 3);
    EXPECT_EQ(calls[0].Y, 4);
    EXPECT_EQ(calls[1].Kind, pikExtra);

    // Empty slots pass their items over silently, also in the check.
    Barcode1DItemDrawer = nullptr;
    ExtraItemDrawer = nullptr;
    img = Canvas(80, 80);
    st = Render(img, items, plHooked);
    EXPECT_TRUE(st.Ok());
    EXPECT_EQ(st.ItemsDrawn, 0);
    EXPECT_TRUE(AllWhite(img));
    EXPECT_TRUE(CheckPrintItems(std::vector<TPrintItem>{Barcode({0, 0, 50, 50}, "AB", bcCodeEAN13)}).Ok());

    // A drawer that throws costs its item only.
    Barcode1DItemDrawer = [](QPainter&, const TRect&, const TPrintItem&, int, int) -> TItemStatus {
        throw std::runtime_error("drawer broke");
    };
    img = Canvas(80, 80);
    st = Render(img, items);
    ASSERT_EQ(st.Issues.size(), 1u);
    EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::DrawFailed);
    EXPECT_EQ(st.Issues[0].Status.Message, QStringLiteral("drawer broke"));
    EXPECT_EQ(st.ItemsDrawn, 1);  // the text

    // The defaults come back.
    InstallDefaultRenderHooks();
    img = Canvas(80, 80);
    EXPECT_TRUE(Render(img, {Barcode({0, 0, 50, 50}, "AB", bcCodeEAN13)}).HasError(TRenderError::Barcode));
}

TEST_F(RenderHooks, BitmapItemsAreNotDrawnFromStoredBytes) {
    TPrintItem small = Item(pikBitmap, {0, 0, 40, 40});
    small.ResizePayload(BitmapItemMinDataSize - 1);
    TPrintItem large = Item(pikBitmap, {0, 0, 40, 40});
    large.ResizePayload(BitmapItemMinDataSize);
    large.SetI32(TPrintItem::OffPayload + 33084, 0x12345678);  // an address: never followed
    large.SetI32(TPrintItem::OffPayload + 33088, 4);
    large.SetI32(TPrintItem::OffPayload + 33092, 4);
    QImage img = Canvas(50, 50);
    TRenderStatus st = Render(img, {small});
    EXPECT_TRUE(st.Ok());
    EXPECT_TRUE(AllWhite(img));
    st = Render(img, {large});
    ASSERT_EQ(st.Issues.size(), 1u);
    EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::Unsupported);
    EXPECT_TRUE(AllWhite(img));
    // A page is refused before anything of it is drawn.
    EXPECT_TRUE(CheckPrintItems(std::vector<TPrintItem>{small, large}).HasError(TRenderError::Unsupported));
    EXPECT_TRUE(CheckPrintItems(std::vector<TPrintItem>{small}).Ok());
}
