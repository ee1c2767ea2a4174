// The picture cache: one decoded QImage per text, refused texts not kept, the budget
// held by dropping the least recently used picture, and threads sharing one copy.
#include "../RenderTestSupport.h"

#include "printing/render/PictureCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <thread>
#include <vector>

using namespace render_test;

namespace {

// Bytes a w x h picture takes in the cache, key and bookkeeping included.
qint64 CostOf(TPictureCache& probe, const QString& text) {
    probe.Clear();
    probe.Picture(text);
    return probe.HeldBytes();
}

}  // namespace

TEST(PictureCache, TheSameTextGivesTheSamePicture) {
    TPictureCache cache;
    const QString green = SolidJpegBase64(30, 20, Qt::green);
    const QImage first = cache.Picture(green);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first.size(), QSize(30, 20));
    EXPECT_EQ(first.format(), QImage::Format_RGB32);
    const QRgb c = first.pixel(15, 10);
    EXPECT_TRUE(qGreen(c) > 200 && qRed(c) < 60 && qBlue(c) < 60);
    // A second page's text is another string with the same characters.
    const QImage again = cache.Picture(QString(green.constData(), green.size()));
    EXPECT_EQ(again.cacheKey(), first.cacheKey());

    const QImage red = cache.Picture(SolidJpegBase64(30, 20, Qt::red));
    ASSERT_FALSE(red.isNull());
    EXPECT_NE(red.cacheKey(), first.cacheKey());
    EXPECT_EQ(cache.Count(), 2);
}

TEST(PictureCache, TextThatShowsNoPictureIsRefusedEveryTimeAndNotKept) {
    TPictureCache cache;
    QByteArray cut = Base64DecodeBytes(SolidJpegBase64(10, 10, Qt::green).toLatin1(), TBase64Alphabet::Safe);
    cut.truncate(20);
    const QString bad[] = {QString(), QStringLiteral("===="), QStringLiteral("not a picture at all"),
                           QString::fromLatin1(Base64EncodeBytes(cut))};
    for (const QString& text : bad) {
        SCOPED_TRACE(text.toStdString());
        for (int round = 0; round < 2; ++round) {
            QString error;
            EXPECT_TRUE(cache.Picture(text, &error).isNull());
            EXPECT_FALSE(error.isEmpty());
        }
    }
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.HeldBytes(), 0);
}

TEST(PictureCache, TheBudgetDropsTheLeastRecentlyUsedPicture) {
    const QString a = SolidJpegBase64(64, 64, Qt::red);
    const QString b = SolidJpegBase64(64, 64, Qt::green);
    const QString c = SolidJpegBase64(64, 64, Qt::blue);
    TPictureCache probe;
    const qint64 cost = std::max({CostOf(probe, a), CostOf(probe, b), CostOf(probe, c)});
    ASSERT_GT(cost, 64 * 64 * 4);

    TPictureCache cache(2 * cost);
    const qint64 keyA = cache.Picture(a).cacheKey();
    const qint64 keyB = cache.Picture(b).cacheKey();
    EXPECT_EQ(cache.Picture(a).cacheKey(), keyA);  // a is now the most recent
    const qint64 keyC = cache.Picture(c).cacheKey();
    EXPECT_EQ(cache.Count(), 2);
    EXPECT_LE(cache.HeldBytes(), cache.BudgetBytes());
    EXPECT_EQ(cache.Picture(a).cacheKey(), keyA);
    EXPECT_EQ(cache.Picture(c).cacheKey(), keyC);
    EXPECT_NE(cache.Picture(b).cacheKey(), keyB);  // b went and was decoded again

    // A smaller budget drops pictures at once; a picture larger than the budget is
    // handed back and not kept.
    cache.SetBudgetBytes(cost);
    EXPECT_EQ(cache.Count(), 1);
    EXPECT_LE(cache.HeldBytes(), cost);
    cache.SetBudgetBytes(cost / 2);
    EXPECT_EQ(cache.Count(), 0);
    const QImage big = cache.Picture(a);
    EXPECT_EQ(big.size(), QSize(64, 64));
    EXPECT_EQ(cache.Count(), 0);
    EXPECT_EQ(cache.HeldBytes(), 0);
}

TEST(PictureCache, ThreadsAskingAtOnceShareOnePicture) {
    TPictureCache cache;
    QImage large(800, 600, QImage::Format_RGB32);
    large.fill(Qt::darkCyan);
    const QString text = JpegBase64(large);
    constexpr int kThreads = 8;
    std::vector<qint64> keys(kThreads);
    {
        std::vector<std::jthread> threads;
        for (int i = 0; i < kThreads; ++i)
            threads.emplace_back([&, i] {
                const QImage picture = cache.Picture(text);
                keys[i] = picture.isNull() ? 0 : picture.cacheKey();
            });
    }
    for (int i = 0; i < kThreads; ++i) EXPECT_EQ(keys[i], keys[0]) << i;
    EXPECT_NE(keys[0], 0);
    EXPECT_EQ(cache.Count(), 1);
}
