#include "foundation/dialogs/DesktopAlert.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QToolButton>

namespace {

TEST(DesktopAlertTest, BottomRightFadesAndFreesItself) {
    int clicks = 0;
    QPointer<TDesktopAlert> alert = ShowDesktopAlert("模板中包含有旋转打印项", 200, false, [&](QObject* sender) {
        EXPECT_EQ(sender, alert.data());
        ++clicks;
    });
    ASSERT_FALSE(alert.isNull());
    EXPECT_TRUE(alert->isVisible());
    EXPECT_TRUE(alert->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(alert->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(alert->HeaderLabel->text(), "消息提示:");
    EXPECT_EQ(alert->MessageLabel->text(), "模板中包含有旋转打印项");
    EXPECT_EQ(alert->StayMs(), 1000);  // at least a second
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(alert->frameGeometry().bottomRight(), area.bottomRight());
    EXPECT_LT(alert->windowOpacity(), 0.5);  // starts faded out

    QTest::mouseClick(alert, Qt::LeftButton, {}, QPoint(20, 50));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert && alert->windowOpacity() > 0.99; }, 2000));
    // Fade in, a second, fade out: well under five seconds, then it is gone.
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 5000));
}

TEST(DesktopAlertTest, LongStayAndClose) {
    QPointer<TDesktopAlert> alert = ShowDesktopAlert("a", 60000);
    ASSERT_FALSE(alert.isNull());
    EXPECT_EQ(alert->StayMs(), 60000);
    QTest::mouseClick(alert, Qt::LeftButton, {}, QPoint(20, 50));  // no handler: nothing happens
    alert->CloseButton->click();
    EXPECT_TRUE(QTest::qWaitFor([&] { return alert.isNull(); }, 2000));
}

}  // namespace
