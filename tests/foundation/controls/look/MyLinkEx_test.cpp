#include "foundation/controls/look/MyLinkEx.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

void Enter(QWidget& w) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&w, &enter);
}

void Leave(QWidget& w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
}

TEST(MylinkExTest, CreationDefaults) {
    TMylinkEx link;
    EXPECT_EQ(link.Caption(), "Link");
    EXPECT_EQ(link.size(), QSize(20, 15));
    EXPECT_EQ(link.font().pointSize(), 10);
    EXPECT_TRUE(link.font().underline());
    EXPECT_EQ(link.FontColor(), QColor(0, 0, 0));
    EXPECT_EQ(link.Entercolor(), QColor(0, 0, 255));
    EXPECT_EQ(link.Leavecolor(), QColor(0, 0, 0));
    EXPECT_EQ(link.cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(link.Zoom());
    EXPECT_FALSE(link.KeepUnderline());
    EXPECT_FALSE(link.autoFillBackground());
}

TEST(MylinkExTest, HoverColoursAndUnderline) {
    TMylinkEx link;
    link.SetLeavecolor(QColor(0, 128, 128));
    Enter(link);
    EXPECT_EQ(link.FontColor(), QColor(0, 0, 255));
    EXPECT_TRUE(link.font().underline());
    Leave(link);
    EXPECT_EQ(link.FontColor(), QColor(0, 128, 128));
    EXPECT_FALSE(link.font().underline());
    EXPECT_EQ(link.font().pointSize(), 10);  // no zoom

    link.SetKeepUnderline(true);
    EXPECT_TRUE(link.font().underline());
    Enter(link);
    Leave(link);
    EXPECT_TRUE(link.font().underline());
}

TEST(MylinkExTest, ZoomGrowsByTwoPointsWhileHovered) {
    TMylinkEx link;
    link.SetZoom(true);
    Enter(link);
    EXPECT_EQ(link.font().pointSize(), 12);
    Leave(link);
    EXPECT_EQ(link.font().pointSize(), 10);
}

TEST(MylinkExTest, ClickAndCallerKey) {
    TLinkLabel link;
    link.LinkText = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
    QSignalSpy clicked(&link, &TMylinkEx::clicked);
    QTest::mouseClick(&link, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(link.LinkText, "0123456789ABCDEF0123456789ABCDEF");
}

}  // namespace
