// The picture and status texts of one stored history page, and the filter conditions
// of the browser.
#include "HistoryTestDb.h"

#include "printing/history/HistoryFilter.h"
#include "printing/history/HistoryPageView.h"

#include <gtest/gtest.h>

using namespace history_test;

namespace {

TEST(HistoryPageViewTest, PictureSizeFollowsThePaperAtTheDesignScale) {
    struct Case {
        double w, h;
        QSize size;
    };
    // 1e300 does not fit in an int, and converting such a double is undefined in C++, so the cap
    // has to come before the conversion.
    const Case cases[] = {
        {100, 50, {378, 189}},    // 377.95 and 188.98 rounded
        {600, 50, {2048, 189}},   // capped
        {50, 5000, {189, 2048}},  // capped
        {1e300, 1e300, {2048, 2048}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        PageLayout layout;
        layout.WidthMm = c.w;
        layout.HeightMm = c.h;
        EXPECT_EQ(HistoryPictureSize(FullPage(layout)), c.size);
    }
    // No paper size: the items' extent.
    for (const double w : {0.0, -10.0}) {
        // Only the width is unusable; the height keeps the layout's default. One bad side is
        // enough to drop the paper size in favour of the extent of the items, 200 by 40.
        PageLayout layout;
        layout.WidthMm = w;
        EXPECT_EQ(HistoryPictureSize(FullPage(layout)), QSize(200, 40));
    }
}

TEST(HistoryPageViewTest, PlainAndCompressedRowsShowTheSamePage) {
    for (const bool gzip : {false, true}) {
        SCOPED_TRACE(gzip);
        CountingPainter painter;
        const THistoryPageView v = ViewStoredHistoryPage(gzip, RowText(FullPage(), gzip), painter.Painter());
        ASSERT_TRUE(v.Shown) << v.Error.toStdString();
        EXPECT_EQ(*painter.drawn, QStringList{QStringLiteral("收件人 张三")});
        EXPECT_EQ(v.Picture.size(), QSize(378, 189));
        EXPECT_EQ(v.Picture.pixel(0, 0), HistoryPictureBackground);
        EXPECT_EQ(v.OffsetText, QStringLiteral("  打印水平偏移2.00毫米 垂直偏移3.00毫米"));
        EXPECT_EQ(v.PaperText, QStringLiteral("  纸张水平宽度100.00毫米 纸张垂直高度50.00毫米"));
    }
    // The flag decides: compressed text read as plain bytes is no page.
    EXPECT_FALSE(ViewStoredHistoryPage(false, RowText(FullPage(), true), CountingPainter().Painter()).Shown);
}

TEST(HistoryPageViewTest, AnOlderHeadShowsItsItemsAndNoPaperTexts) {
    CountingPainter painter;
    const THistoryPageView v =
        ViewStoredHistoryPage(false, LegacyRowText(QStringLiteral("旧"), {20, 30, 300, 120}), painter.Painter());
    ASSERT_TRUE(v.Shown) << v.Error.toStdString();
    EXPECT_EQ(*painter.drawn, QStringList{QStringLiteral("旧")});
    // With no paper size to go by, the picture takes the last two numbers of the item's rectangle,
    // 300 and 120.
    EXPECT_EQ(v.Picture.size(), QSize(300, 120));
    EXPECT_TRUE(v.OffsetText.isEmpty());
    EXPECT_TRUE(v.PaperText.isEmpty());
}

TEST(HistoryPageViewTest, RowsTheDecoderRefusesAreNotShownAndSayWhy) {
    // Decodes a good uncompressed row, overwrites the item count in the block head that follows
    // the page head, and is encoded again in the table below. The block then claims 60 items but
    // holds one.
    QByteArray damaged = QByteArray::fromBase64(RowText(FullPage(), false).toLatin1());
    damaged[TPrintPageHead::FullSize + TPrintBlockHead::OffItemCount] = 60;
    struct Case {
        const char* what;
        bool gzip;
        QString data;
    };
    const Case cases[] = {
        {"zlib bomb", true, ZlibBombText()},
        {"Base64 garbage", false, QStringLiteral("@@@###不是Base64")},
        {"Base64 garbage, compressed", true, QStringLiteral("%%%%")},
        {"not zlib", true, QString::fromLatin1(QByteArray("plain words").toBase64())},
        {"damaged block", false, QString::fromLatin1(damaged.toBase64())},
        {"empty", true, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CountingPainter painter;
        const THistoryPageView v = ViewStoredHistoryPage(c.gzip, c.data, painter.Painter());
        EXPECT_FALSE(v.Shown);
        EXPECT_FALSE(v.Error.isEmpty());
        // A refused row must leave no half-made picture, and the refusal has to come before the
        // first item is drawn.
        EXPECT_TRUE(v.Picture.isNull());
        EXPECT_TRUE(painter.drawn->isEmpty());
    }
    // A renderer that fails shows nothing either.
    const THistoryPageView failed = ViewStoredHistoryPage(
        true, RowText(FullPage(), true), [](QPainter&, const TPrintBlock&, int, QPoint) { return false; });
    // The same kind of row is shown with a working painter in an earlier test, so the refusal here
    // comes from the painter's false alone.
    EXPECT_FALSE(failed.Shown);
}

TEST(HistoryFilterTest, ConditionsBindEveryValueInTheirOrder) {
    THistoryFilter f;
    EXPECT_FALSE(f.Any());
    // With nothing selected the condition is empty and restricts nothing, so a caller has to test
    // Any() before deleting by it.
    EXPECT_TRUE(HistoryCondition(f).Sql.isEmpty());

    f.ByTitle = true;
    f.Title = QStringLiteral("O'Brien");
    f.ByDate = true;
    f.From = QDateTime(QDate(2015, 6, 1), QTime(14, 30));
    f.To = QDateTime(QDate(2015, 6, 27), QTime(9, 15, 7));
    f.ByNumber = true;
    f.NumberFrom = 5;
    f.NumberTo = 999999999;
    // The dates are widened to whole days: 1 June 14:30 becomes 1 June 00:00, and 27 June 09:15:07
    // becomes the exclusive bound 28 June 00:00. The title gets percent signs for like and is
    // bound as a value, so its quote needs no escaping. The values must stay in the order of the
    // question marks.
    const THistoryCondition c = HistoryCondition(f);
    EXPECT_EQ(c.Sql, QStringLiteral("TITLE like ? and CREATEDATE >= ? and CREATEDATE < ? and ID >= ? and ID <= ?"));
    EXPECT_EQ(c.Params, (QVariantList{QStringLiteral("%O'Brien%"), QDateTime(QDate(2015, 6, 1), QTime(0, 0)),
                                      QDateTime(QDate(2015, 6, 28), QTime(0, 0)), qint64(5), qint64(999999999)}));
    // The log text uses the times as entered, not the widened bounds.
    EXPECT_EQ(HistoryDeleteLogText(f), QStringLiteral("删除历史记录: 标题含有:O'Brien 日期 从  2015-06-01 14:30:00 到  "
                                                      "2015-06-27 09:15:07 编号 从  5 到  999999999"));

    // NumberFrom is left unset and counts as 0, so both bounds are still written. The conditions
    // that are off leave no stray "and" behind.
    THistoryFilter numberOnly;
    numberOnly.ByNumber = true;
    numberOnly.NumberTo = 3;
    EXPECT_EQ(HistoryCondition(numberOnly).Sql, QStringLiteral("ID >= ? and ID <= ?"));
    EXPECT_EQ(HistoryDeleteLogText(numberOnly), QStringLiteral("删除历史记录: 编号 从  0 到  3"));
}

}  // namespace
