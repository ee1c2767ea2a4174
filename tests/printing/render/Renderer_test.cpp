// The walk over the items: layers, skipping, drawing order, pictures and cached
// pictures, and what happens to damaged items.
#include "../RenderTestSupport.h"

#include "elements/base/ElementHooks.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace render_test;

namespace {

bool IsGreen(QRgb c) { return qGreen(c) > 150 && qRed(c) < 90 && qBlue(c) < 90; }

// Restores the picture provider whatever a test does with it.
class ProviderGuard {
public:
    ProviderGuard() : saved_(CachedImageProvider) {}
    ~ProviderGuard() { CachedImageProvider = saved_; }

private:
    TCachedImageProvider saved_;
};

// One item of every kind drawn here, each in a band of its own (y = 10 * kind ...).
std::vector<TPrintItem> OneOfEach() {
    std::vector<TPrintItem> items;
    items.push_back(Text({10, 0, 150, 16}, QStringLiteral("MMMM"), QStringLiteral("Arial"), 9));
    items.push_back(Picture({10, 20, 60, 36}, SolidJpegBase64(8, 8, Qt::green), true));
    items.push_back(CachedPicture({70, 20, 120, 36}, QStringLiteral("0123456789abcdef0123456789abcdef")));
    items.push_back(Barcode({10, 40, 150, 70}, "KIVO"));
    items.push_back(Line({10, 75, 150, 76}, 0));
    items.push_back(Shape({10, 80, 150, 95}, 2, 1, true));
    return items;
}

QRect Band(int kind) {
    // Kind 4 (bitmap) has no band: nothing draws it from stored bytes.
    static const QRect bands[] = {{0, 0, 160, 18}, {0, 18, 65, 20}, {65, 18, 95, 20}, {0, 38, 160, 35},
                                  {0, 0, 0, 0},    {0, 73, 160, 5}, {0, 78, 160, 20}};
    return bands[kind];
}

}  // namespace

TEST(Renderer, EachLayerDrawsOnlyItsKinds) {
    ProviderGuard guard;
    CachedImageProvider = [](const QString&) { return SolidJpegBase64(8, 8, Qt::green); };
    const std::vector<TPrintItem> items = OneOfEach();
    auto inked = [](const QImage& img, int kind) {
        return CountPixels(
                   img, [](QRgb c) { return c != qRgb(255, 255, 255); }, Band(kind)) > 0;
    };
    const std::pair<TPrintLayer, int> layers[] = {
        {plText, pikText},      {plPicture, pikPicture}, {plCachedPicture, pikCachedPicture},
        {plHooked, pikBarcode}, {plLine, pikLine},       {plShape, pikShape}};
    for (const auto& [layer, kind] : layers) {
        QImage img = Canvas(160, 100);
        const TRenderStatus st = Render(img, items, layer);
        EXPECT_TRUE(st.Ok()) << st.ErrorText().toStdString();
        EXPECT_EQ(st.ItemsDrawn, 1) << "layer " << int(layer);
        for (int k = 0; k <= pikShape; ++k) {
            if (k == pikBitmap) continue;
            EXPECT_EQ(inked(img, k), k == kind) << "layer " << int(layer) << " kind " << k;
        }
    }
    QImage all = Canvas(160, 100);
    EXPECT_EQ(Render(all, items, plAll).ItemsDrawn, 6);
    for (int k = 0; k <= pikShape; ++k) {
        if (k == pikBitmap) continue;
        EXPECT_TRUE(inked(all, k)) << k;
    }
    // A layer number outside the table draws nothing and is refused, not done.
    for (int layer : {7, 9, 255}) {
        QImage none = Canvas(160, 100);
        const TRenderStatus st = Render(none, items, static_cast<TPrintLayer>(layer));
        EXPECT_EQ(st.ItemsDrawn, 0) << layer;
        ASSERT_EQ(st.Issues.size(), 1u) << layer;
        EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::BadLayer);
        EXPECT_EQ(st.Issues[0].ItemIndex, -1);
        EXPECT_TRUE(AllWhite(none)) << layer;
        EXPECT_TRUE(CheckPrintItems(items, static_cast<TPrintLayer>(layer)).HasError(TRenderError::BadLayer));
    }
}

TEST(Renderer, SkippedItemsAreDrawnInNoLayer) {
    ProviderGuard guard;
    CachedImageProvider = [](const QString&) { return SolidJpegBase64(8, 8, Qt::green); };
    std::vector<TPrintItem> items = OneOfEach();
    for (TPrintItem& item : items) item.SetSkip(true);
    for (int layer = plAll; layer <= plShape; ++layer) {
        QImage img = Canvas(160, 100);
        const TRenderStatus st = Render(img, items, static_cast<TPrintLayer>(layer));
        EXPECT_TRUE(st.Ok());
        EXPECT_EQ(st.ItemsDrawn, 0);
        EXPECT_TRUE(AllWhite(img)) << "layer " << layer;
    }
}

TEST(Renderer, LaterItemsCoverEarlierOnes) {
    const TPrintItem picture = Picture({0, 0, 100, 40}, SolidJpegBase64(4, 4, Qt::green), true);
    const TPrintItem text = Text({10, 10, 100, 40}, QStringLiteral("■■■"), QStringLiteral("宋体"), 15);
    QImage img = Canvas(100, 40);
    Render(img, {picture, text});
    EXPECT_GT(CountPixels(img, IsInk), 100);  // the text over the picture
    const int green = CountPixels(img, IsGreen);
    img = Canvas(100, 40);
    Render(img, {text, picture});
    EXPECT_EQ(CountPixels(img, IsInk), 0);  // the picture over the text
    EXPECT_GT(CountPixels(img, IsGreen), green);
}

TEST(Renderer, PicturesStretchedOrAtTheirOwnSize) {
    const QString jpeg = SolidJpegBase64(20, 10, Qt::green);
    QImage img = Canvas(120, 80);
    Render(img, {Picture({10, 10, 60, 40}, jpeg, true), Picture({70, 50, 75, 52}, jpeg, false)}, plAll, 2, 3);
    // Stretched into (10, 10)-(60, 40) moved by (2, 3), right and bottom edge left out.
    EXPECT_EQ(PixelBox(img, IsGreen, QRect(0, 0, 68, 48)), QRect(12, 13, 50, 30));
    // Own size from the corner, whatever the rectangle says.
    EXPECT_EQ(PixelBox(img, IsGreen, QRect(68, 48, 52, 32)), QRect(72, 53, 20, 10));
}

TEST(Renderer, PictureThatIsNoJpegIsRefusedAndDrawsNothing) {
    const QString good = SolidJpegBase64(10, 10, Qt::green);
    QImage png(10, 10, QImage::Format_RGB32);
    png.fill(Qt::green);
    QByteArray pngBytes;
    {
        QBuffer buffer(&pngBytes);
        buffer.open(QIODevice::WriteOnly);
        png.save(&buffer, "PNG");
    }
    QByteArray cut = Base64DecodeBytes(good.toLatin1(), TBase64Alphabet::Safe);
    cut.truncate(20);
    const QString bad[] = {QString::fromLatin1(Base64EncodeBytes(pngBytes)), QStringLiteral("not a picture at all"),
                           QString::fromLatin1(Base64EncodeBytes(cut)), QStringLiteral("====")};
    for (const QString& payload : bad) {
        QImage img = Canvas(80, 40);
        // A good picture first: the failed one must not draw it again from the shared object.
        const TRenderStatus st =
            Render(img, {Picture({0, 0, 30, 30}, good, true), Picture({40, 0, 70, 30}, payload, true)});
        EXPECT_EQ(st.ItemsDrawn, 1) << payload.toStdString();
        ASSERT_EQ(st.Issues.size(), 1u) << payload.toStdString();
        EXPECT_EQ(st.Issues[0].ItemIndex, 1);
        EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::BadPicture);
        EXPECT_EQ(CountPixels(img, IsGreen, QRect(35, 0, 45, 40)), 0) << payload.toStdString();
    }
    // An empty payload is no error, and draws nothing after a drawn picture.
    QImage img = Canvas(80, 40);
    const TRenderStatus st =
        Render(img, {Picture({0, 0, 30, 30}, good, true), Picture({40, 0, 70, 30}, QString(), true)});
    EXPECT_TRUE(st.Ok());
    EXPECT_EQ(CountPixels(img, IsGreen, QRect(35, 0, 45, 40)), 0);
}

TEST(Renderer, CachedPicturesComeFromTheProvider) {
    ProviderGuard guard;
    const QString key = QStringLiteral("9e107d9d372bb6826bd81d3542a419d6");
    const TPrintItem item = CachedPicture({10, 10, 50, 30}, key);
    auto render = [&](TRenderStatus* st = nullptr) {
        QImage img = Canvas(60, 40);
        const TRenderStatus s = Render(img, {item});
        if (st) *st = s;
        return img;
    };
    CachedImageProvider = nullptr;
    EXPECT_TRUE(AllWhite(render()));
    QStringList asked;
    CachedImageProvider = [&](const QString& k) {
        asked << k;
        return QStringLiteral("  \r\n");
    };
    TRenderStatus st;
    EXPECT_TRUE(AllWhite(render(&st)));
    EXPECT_TRUE(st.Ok());
    EXPECT_EQ(asked, QStringList{key});
    CachedImageProvider = [](const QString&) { return SolidJpegBase64(4, 4, Qt::green); };
    EXPECT_EQ(PixelBox(render(), IsGreen), QRect(10, 10, 40, 20));
    CachedImageProvider = [](const QString&) { return QStringLiteral("AAAA"); };
    EXPECT_TRUE(AllWhite(render(&st)));
    EXPECT_TRUE(st.HasError(TRenderError::BadPicture));
    // A failing provider costs its item only.
    CachedImageProvider = [](const QString&) -> QString { throw std::runtime_error("cache gone"); };
    QImage img = Canvas(60, 40);
    st = Render(img, {item, Line({0, 35, 60, 36}, 0)});
    EXPECT_TRUE(st.HasError(TRenderError::DrawFailed));
    EXPECT_EQ(st.ItemsDrawn, 1);
    EXPECT_EQ(PixelBox(img), QRect(0, 35, 60, 1));
}

TEST(Renderer, DamagedItemsAreRefusedOneByOne) {
    struct Case {
        const char* What;
        std::function<void(TPrintItem&)> Damage;
        TPrintItem Base;
    };
    const Case cases[] = {
        {"payload shorter than DataSize", [](TPrintItem& i) { i.SetDataSize(i.DataSize() + 1); },
         Text({10, 10, 100, 30}, QStringLiteral("MMM"))},
        {"negative DataSize", [](TPrintItem& i) { i.SetDataSize(-2); }, Text({10, 10, 100, 30}, QStringLiteral("M"))},
        {"HeaderSize not 213", [](TPrintItem& i) { i.SetI32(TPrintItem::OffHeaderSize, 200); },
         Line({10, 10, 100, 11}, 0)},
        {"cut inside the fixed part", [](TPrintItem& i) { i.Resize(120); }, Line({10, 10, 100, 11}, 0)},
        {"line record of the wrong size", [](TPrintItem& i) { i.ResizePayload(12); }, Line({10, 10, 100, 11}, 0)},
        {"shape record of the wrong kind", [](TPrintItem& i) { i.SetI16(TPrintItem::OffPayload + 4, 1); },
         Shape({10, 10, 100, 30}, 2)},
        {"huge pen", [](TPrintItem& i) { i.SetI32(TPrintItem::OffPayload + 17, 2000000000); },
         Line({10, 10, 100, 11}, 0)},
        {"rectangle far outside",
         [](TPrintItem& i) {
             i.SetPlacedRect({-2147483647, 0, 2147483647, 10});
         },
         Line({10, 10, 100, 11}, 0)},
        {"font size out of range", [](TPrintItem& i) { i.SetFontSize(100000); },
         Text({10, 10, 100, 30}, QStringLiteral("M"))},
        {"damaged picture key", [](TPrintItem& i) { i.SetU8(TPrintItem::OffPayload, 60); },
         CachedPicture({10, 10, 100, 30}, QStringLiteral("abc"))},
    };
    ProviderGuard guard;
    CachedImageProvider = [](const QString&) { return SolidJpegBase64(4, 4, Qt::green); };
    const TPrintItem good = Line({0, 45, 120, 46}, 0);
    for (const Case& c : cases) {
        TPrintItem bad = c.Base;
        c.Damage(bad);
        const std::vector<TPrintItem> items{bad, good};
        QImage img = Canvas(120, 50);
        const TRenderStatus st = Render(img, items);
        ASSERT_EQ(st.Issues.size(), 1u) << c.What;
        EXPECT_EQ(st.Issues[0].ItemIndex, 0) << c.What;
        EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::BadItem) << c.What;
        EXPECT_FALSE(st.Issues[0].Status.Message.isEmpty()) << c.What;
        EXPECT_EQ(st.ItemsDrawn, 1) << c.What;
        EXPECT_EQ(PixelBox(img), QRect(0, 45, 120, 1)) << c.What;  // only the good item
        // The check finds the same, and a refusing call draws nothing at all.
        EXPECT_EQ(CheckPrintItems(items).Issues.size(), 1u) << c.What;
        TRenderOptions refuse;
        refuse.RefuseOnError = true;
        img = Canvas(120, 50);
        EXPECT_FALSE(Render(img, items, plAll, 0, 0, refuse).Ok()) << c.What;
        EXPECT_TRUE(AllWhite(img)) << c.What;
    }
    // Offsets that push a fine rectangle out of range are refused too.
    EXPECT_FALSE(CheckPrintItems(std::vector<TPrintItem>{good}, plAll, 2147483000, 0).Ok());
    // A kind nothing draws is passed over without complaint.
    TPrintItem unknown = good;
    unknown.SetKind(12);
    QImage img = Canvas(120, 50);
    const TRenderStatus st = Render(img, {unknown});
    EXPECT_TRUE(st.Ok());
    EXPECT_TRUE(AllWhite(img));
}

TEST(Renderer, NothingToDrawOrNowhereToDraw) {
    QImage img = Canvas(20, 20);
    const TRenderStatus empty = Render(img, {});
    EXPECT_TRUE(empty.Ok());
    EXPECT_EQ(empty.ItemsDrawn, 0);
    QPainter idle;
    const std::vector<TPrintItem> items{Line({0, 5, 20, 6}, 0)};
    const TRenderStatus st = RenderPrintItems(idle, items, plAll);
    ASSERT_FALSE(st.Ok());
    EXPECT_EQ(st.Issues[0].Status.Error, TRenderError::NoPainter);
    EXPECT_EQ(st.Issues[0].ItemIndex, -1);
}

TEST(Renderer, PainterStateIsKept) {
    QImage img = Canvas(100, 60);
    QPainter p(&img);
    p.translate(7, 9);
    p.setPen(QPen(Qt::blue, 5));
    p.setFont(QFont(QStringLiteral("DejaVu Sans"), 30));
    const std::vector<TPrintItem> items{Text({0, 0, 90, 30}, QStringLiteral("M")), Line({0, 40, 50, 41}, 0, 3)};
    TRenderOptions fit;
    fit.FitDeviceDpi = true;
    EXPECT_TRUE(RenderPrintItems(p, items, plAll, 0, 0, fit).Ok());
    EXPECT_EQ(p.transform(), QTransform::fromTranslate(7, 9));
    EXPECT_EQ(p.pen(), QPen(Qt::blue, 5));
    EXPECT_EQ(p.font().pointSize(), 30);
}
