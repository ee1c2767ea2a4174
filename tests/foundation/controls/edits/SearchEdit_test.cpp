// The search bar's edits: the green hint while empty and unfocused, and the drop button
// inside the frame that fires only when pressed and released over it.
#include "../ControlTestUtil.h"

#include "foundation/controls/edits/CustomDropEdit.h"
#include "foundation/controls/edits/SearchEdit.h"

#include <QApplication>
#include <QMouseEvent>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const QColor kGreen(0, 128, 0);

int GreenPixels(QWidget& w) {
    return control_test::CountPixels(control_test::Render(w), w.rect(),
                                     [](QColor c) { return c.green() > 90 && c.red() < 60 && c.blue() < 60; });
}

void Mouse(QWidget& w, QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
    QMouseEvent e(type, QPointF(at), QPointF(w.mapToGlobal(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

}  // namespace

TEST(SearchEdit, HintShowsOnlyWhileEmptyAndUnfocused) {
    QWidget window;
    window.resize(300, 60);
    TSearchEdit edit(&window);
    QLineEdit other(&window);
    other.move(0, 40);
    edit.setGeometry(0, 0, 260, 30);
    edit.SetHintString(QStringLiteral("输入拼音查找"));
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    other.setFocus();
    QApplication::processEvents();

    EXPECT_TRUE(edit.HintShown());
    EXPECT_GT(GreenPixels(edit), 10) << "the hint is drawn in green";
    // Right-aligned 25 pixels (plus the margin) from the right edge, centred one pixel up.
    const QFontMetrics metrics(edit.HintFont());
    EXPECT_EQ(edit.HintFont().pointSize(), 9);
    const QRect r = edit.HintRect();
    EXPECT_EQ(r.right() + 1, 260 - 25);
    EXPECT_EQ(r.width(), metrics.horizontalAdvance(edit.HintString()));
    EXPECT_EQ(r.y(), (30 - metrics.height()) / 2 - 1);
    edit.SetHintRightMargin(7);
    EXPECT_EQ(edit.HintRect().right() + 1, 260 - 25 - 7);

    edit.setFocus();
    QApplication::processEvents();
    EXPECT_FALSE(edit.HintShown());
    EXPECT_EQ(GreenPixels(edit), 0) << "no hint while focused";

    other.setFocus();
    QApplication::processEvents();
    EXPECT_GT(GreenPixels(edit), 10) << "back once the focus leaves the empty edit";

    edit.setText("x");
    EXPECT_FALSE(edit.HintShown());
    EXPECT_EQ(GreenPixels(edit), 0);
}

TEST(CustomDropEdit, ButtonFiresOnlyWhenReleasedOverIt) {
    TCustomDropEdit edit;
    edit.resize(200, 26);
    int clicks = 0;
    QObject* sender = nullptr;
    edit.OnButtonClick = [&](QObject* s) {
        ++clicks;
        sender = s;
    };
    const QRect button = edit.ButtonRect();
    ASSERT_FALSE(button.isEmpty());
    EXPECT_EQ(button.width(), edit.style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &edit));
    EXPECT_GE(button.right(), 200 - 4) << "at the right edge, inside the frame";
    EXPECT_GE(edit.textMargins().right(), button.width()) << "the text keeps clear of the button";

    // Press and release on it: one click.
    Mouse(edit, QEvent::MouseButtonPress, button.center(), Qt::LeftButton);
    EXPECT_TRUE(edit.Pressed());
    EXPECT_TRUE(edit.Capturing());
    Mouse(edit, QEvent::MouseButtonRelease, button.center(), Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(sender, &edit);
    EXPECT_FALSE(edit.Capturing());

    // Dragged off while held: the pressed look goes, and the release does nothing.
    Mouse(edit, QEvent::MouseButtonPress, button.center(), Qt::LeftButton);
    Mouse(edit, QEvent::MouseMove, QPoint(20, 10), Qt::LeftButton);
    EXPECT_FALSE(edit.Pressed());
    EXPECT_TRUE(edit.Capturing());
    Mouse(edit, QEvent::MouseMove, button.center(), Qt::LeftButton);
    EXPECT_TRUE(edit.Pressed()) << "back over it";
    Mouse(edit, QEvent::MouseMove, QPoint(20, 10), Qt::LeftButton);
    Mouse(edit, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    EXPECT_EQ(clicks, 1);

    // A press in the text area is the edit's own.
    Mouse(edit, QEvent::MouseButtonPress, QPoint(20, 10), Qt::LeftButton);
    Mouse(edit, QEvent::MouseButtonRelease, QPoint(20, 10), Qt::NoButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(edit.Capturing());

    // Hovering lights it; leaving clears it.
    Mouse(edit, QEvent::MouseMove, button.center(), Qt::NoButton);
    EXPECT_TRUE(edit.Hot());
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&edit, &leave);
    EXPECT_FALSE(edit.Hot());

    // Disabled: no click.
    edit.setEnabled(false);
    Mouse(edit, QEvent::MouseButtonPress, button.center(), Qt::LeftButton);
    Mouse(edit, QEvent::MouseButtonRelease, button.center(), Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}

TEST(CustomDropEdit, RightToLeftPutsTheButtonAtTheLeft) {
    TCustomDropEdit edit;
    edit.resize(200, 26);
    edit.setLayoutDirection(Qt::RightToLeft);
    EXPECT_LE(edit.ButtonRect().left(), 3);
    EXPECT_GE(edit.textMargins().left(), edit.ButtonRect().width());
    int clicks = 0;
    edit.OnButtonClick = [&](QObject*) { ++clicks; };
    Mouse(edit, QEvent::MouseButtonPress, edit.ButtonRect().center(), Qt::LeftButton);
    Mouse(edit, QEvent::MouseButtonRelease, edit.ButtonRect().center(), Qt::NoButton);
    EXPECT_EQ(clicks, 1);
}
