#include "../ControlTestUtil.h"

#include "foundation/controls/look/QuilButtons.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>

namespace {

using control_test::CountPixels;
using control_test::FindColor;
using control_test::Render;

QImage Solid(int w, int h, QColor color) {
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(color);
    return image;
}

void Enter(QWidget& w) {
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&w, &enter);
}

void Leave(QWidget& w) {
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&w, &leave);
}

TEST(QuilButtonTest, CreationDefaults) {
    TLeftQuilButton button;
    EXPECT_EQ(button.size(), QSize(23, 23));
    EXPECT_EQ(button.State(), TQuilButtonState::Normal);
    EXPECT_FALSE(button.Hovered());
    EXPECT_EQ(button.ButtonLayout(), TPNGButtonLayout::pbsImageAbove);
    EXPECT_EQ(button.ButtonStyle(), TPNGButtonStyle::pbsDefault);
    EXPECT_EQ(button.Color(), QColor(212, 208, 201));
    button.SetColor(Qt::red);
    button.Loaded();
    EXPECT_EQ(button.Color(), QColor(212, 208, 201));
}

TEST(QuilButtonTest, FadedCopyDividesAlphaByThree) {
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 20, 30, 255));
    image.setPixel(1, 0, qRgba(40, 50, 60, 8));
    const QImage faded = TCustomQuilButton::FadedCopy(image);
    EXPECT_EQ(faded.pixel(0, 0), qRgba(10, 20, 30, 85));
    EXPECT_EQ(faded.pixel(1, 0), qRgba(40, 50, 60, 2));
    EXPECT_EQ(image.pixel(0, 0), qRgba(10, 20, 30, 255));  // the original is untouched

    QImage palette(2, 2, QImage::Format_Indexed8);
    palette.setColorTable({qRgba(255, 0, 0, 255)});
    palette.fill(0);
    EXPECT_EQ(TCustomQuilButton::FadedCopy(palette), palette);
}

TEST(QuilButtonTest, DisabledShowsFadedPictureAndGreyCaption) {
    TCenterQuilButton button;
    button.resize(80, 50);
    button.SetButtonStyle(TPNGButtonStyle::pbsNoFrame);
    button.SetImageNormal(Solid(12, 12, QColor(0, 0, 255)));
    button.SetCaption(QStringLiteral("WWW"));
    button.SetFontColor(QColor(255, 0, 0));
    QPalette p = button.palette();
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0, 160, 0));
    button.setPalette(p);

    const QImage enabled = Render(button);
    EXPECT_FALSE(FindColor(enabled, QColor(0, 0, 255)).isEmpty());

    button.setEnabled(false);
    EXPECT_EQ(button.State(), TQuilButtonState::Disabled);
    ASSERT_FALSE(button.ImageDisabled().isNull());
    EXPECT_EQ(qAlpha(button.ImageDisabled().pixel(0, 0)), 85);
    const QImage disabled = Render(button);
    EXPECT_TRUE(FindColor(disabled, QColor(0, 0, 255)).isEmpty());
    // Blue at a third over the button colour (212, 208, 201).
    const QRect faded = FindColor(disabled, QColor(141, 139, 219));
    EXPECT_EQ(faded.size(), QSize(12, 12));
    auto reddish = [](QColor c) { return c.red() > 150 && c.green() < 100; };
    auto greenish = [](QColor c) { return c.green() > 100 && c.red() < 120 && c.blue() < 120; };
    EXPECT_GT(CountPixels(enabled, enabled.rect(), reddish), 0);
    EXPECT_EQ(CountPixels(disabled, disabled.rect(), reddish), 0);
    EXPECT_GT(CountPixels(disabled, disabled.rect(), greenish), 0);

    button.setEnabled(true);
    EXPECT_EQ(button.State(), TQuilButtonState::Normal);
}

TEST(QuilButtonTest, PicturePlacementFollowsTheLayout) {
    TSingleQuilButton button;
    button.resize(101, 61);
    button.SetButtonStyle(TPNGButtonStyle::pbsNoFrame);
    button.SetImageNormal(Solid(10, 10, QColor(0, 0, 255)));
    button.SetCaption(QStringLiteral("OK"));
    const QFontMetrics fm(button.font());
    const int tw = fm.horizontalAdvance(button.Caption());
    const int th = fm.height();
    const int ph = 10 + 4;  // a captioned picture counts 4 more
    struct Case {
        TPNGButtonLayout layout;
        QPoint at;
    };
    const Case cases[] = {
        {TPNGButtonLayout::pbsImageAbove, {(101 - 10) / 2, (61 - ph - th) / 2 + 2}},
        {TPNGButtonLayout::pbsImageBellow, {(101 - 10) / 2, (61 - ph - th) / 2 + th + 2}},
        {TPNGButtonLayout::pbsImageLeft, {(101 - 10 - tw) / 2, (61 - ph) / 2 + 2}},
        {TPNGButtonLayout::pbsImageRight, {(101 - 10 - tw) / 2 + tw + 5, (61 - ph) / 2 + 2}},
    };
    for (const Case& c : cases) {
        button.SetButtonLayout(c.layout);
        EXPECT_EQ(FindColor(Render(button), QColor(0, 0, 255)).topLeft(), c.at) << static_cast<int>(c.layout);
    }
}

TEST(QuilButtonTest, PicturesOfHoverAndPress) {
    TSingleQuilButton button;
    button.resize(40, 40);
    button.SetButtonStyle(TPNGButtonStyle::pbsNoFrame);
    button.SetImageNormal(Solid(8, 8, QColor(0, 0, 255)));
    button.SetImageOver(Solid(8, 8, QColor(0, 255, 0)));
    button.SetImageDown(Solid(8, 8, QColor(255, 0, 0)));
    auto shown = [&]() -> QRect {
        const QImage image = Render(button);
        for (QColor c : {QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 0, 0)}) {
            const QRect r = FindColor(image, c);
            if (!r.isEmpty()) return QRect(r.topLeft(), QSize(c.red() ? 3 : c.green() ? 2 : 1, 0));
        }
        return {};
    };
    // The width of the returned rectangle names the picture: 1 normal, 2 hover, 3 down.
    EXPECT_EQ(shown().width(), 1);
    Enter(button);
    EXPECT_EQ(shown().width(), 2);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    const QRect pressed = shown();
    EXPECT_EQ(pressed.width(), 3);
    EXPECT_EQ(pressed.topLeft(), QPoint(16 + 2, 16 + 2 + 2));  // shifted by 2 while pressed
    Leave(button);  // down but no longer hovered: the normal picture, unshifted
    const QRect away = shown();
    EXPECT_EQ(away.width(), 1);
    EXPECT_EQ(away.topLeft(), QPoint(16, 18));
}

TEST(QuilButtonTest, StateMachineAndEvents) {
    TSingleQuilButton button;
    button.resize(30, 30);
    QSignalSpy clicked(&button, &TCustomQuilButton::clicked);
    QSignalSpy entered(&button, &TCustomQuilButton::mouseEnter);
    QSignalSpy exited(&button, &TCustomQuilButton::mouseExit);
    QSignalSpy downs(&button, &TCustomQuilButton::mouseDown);
    QSignalSpy ups(&button, &TCustomQuilButton::mouseUp);

    Enter(button);
    EXPECT_TRUE(button.Hovered());
    EXPECT_EQ(entered.count(), 1);
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.State(), TQuilButtonState::Down);
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.State(), TQuilButtonState::Normal);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(downs.count(), 1);
    EXPECT_EQ(ups.count(), 1);

    // Released outside: back to normal, no click.
    QTest::mousePress(&button, Qt::LeftButton, {}, QPoint(5, 5));
    QTest::mouseRelease(&button, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(button.State(), TQuilButtonState::Normal);
    EXPECT_EQ(clicked.count(), 1);

    // The right button does not press it.
    QTest::mousePress(&button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(button.State(), TQuilButtonState::Normal);
    QTest::mouseRelease(&button, Qt::RightButton, {}, QPoint(5, 5));
    EXPECT_EQ(clicked.count(), 1);

    Leave(button);
    EXPECT_FALSE(button.Hovered());
    EXPECT_EQ(exited.count(), 1);
    QMouseEvent move(QEvent::MouseMove, QPointF(6, 6), QPointF(6, 6), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(&button, &move);
    EXPECT_TRUE(button.Hovered());  // a move inside sets the hover again

    button.setEnabled(false);
    Leave(button);  // a disabled button ignores enter and leave
    EXPECT_EQ(exited.count(), 1);
    EXPECT_TRUE(button.Hovered());
}

}  // namespace
