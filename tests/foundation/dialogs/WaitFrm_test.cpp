/*
 * Builds the wait form and checks its fixed layout, then changes the message before and after it
 * is shown, since the label must follow SetMessage in both states.
 */
#include "foundation/dialogs/WaitFrm.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XStandard.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

TEST(WaitFormTest, LayoutAndMessage) {
    TFrmWait form;
    EXPECT_EQ(form.size(), QSize(399, 112));
    EXPECT_TRUE(form.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(form.XPanel1->geometry(), form.rect());
    EXPECT_EQ(form.XPanel1->BevelOuter(), TBevelCut::bvLowered);
    EXPECT_EQ(form.XImage1->size(), QSize(105, 105));
    EXPECT_TRUE(form.XImage1->Stretch());
    EXPECT_TRUE(form.XImage1->HasGraphic());
    EXPECT_EQ(form.XLabel1->geometry(), QRect(136, 40, 241, 41));
    EXPECT_TRUE(form.XLabel1->wordWrap());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // QRect::center() works in whole pixels, so the two centres may differ by one through rounding
    // alone.
    EXPECT_LE(std::abs(form.geometry().center().x() - screen.center().x()), 1);

    form.SetMessage(QStringLiteral("加载模板..."));
    EXPECT_EQ(form.Message(), QStringLiteral("加载模板..."));
    form.show();
    form.repaint();
    form.SetMessage(QStringLiteral("second"));
    EXPECT_EQ(form.XLabel1->text(), "second");
}
