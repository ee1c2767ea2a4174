#include "../ControlTestUtil.h"

#include "foundation/controls/edits/HintEdit.h"
#include "foundation/controls/standard/XStandard.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QInputMethodEvent>
#include <QTest>

namespace {

using control_test::CountPixels;
using control_test::IsGreyish;
using control_test::Render;

int DarkPixelsIn(const QImage& image, const QRect& area) {
    return CountPixels(image, area, [](QColor c) { return IsGreyish(c, 190); });
}

struct HintEditFixture : ::testing::Test {
    HintEditFixture() {
        edit.resize(240, 26);
        edit.SetHintString(QStringLiteral("hint text"));
    }
    // The inside of the edit, away from its frame.
    QRect Left() const { return QRect(4, 4, edit.width() / 2 - 4, edit.height() - 8); }
    QRect Right() const { return QRect(edit.width() / 2, 4, edit.width() / 2 - 4, edit.height() - 8); }
    THintEdit edit;
};

TEST_F(HintEditFixture, HintShowsGreyAtTheRightWhileEmptyAndUnfocused) {
    const QImage image = Render(edit);
    EXPECT_GT(DarkPixelsIn(image, Right()), 10);
    EXPECT_EQ(DarkPixelsIn(image, Left()), 0);
    // The hint is the grey of (128, 128, 128): its darkest pixels are no darker.
    const int tooDark = CountPixels(image, Right(), [](QColor c) { return c.red() < 120; });
    EXPECT_EQ(tooDark, 0);
}

TEST_F(HintEditFixture, TypingTheFirstCharacterRemovesTheHint) {
    QTest::keyClick(&edit, Qt::Key_A);
    ASSERT_EQ(edit.text(), "a");
    const QImage image = Render(edit);
    EXPECT_EQ(DarkPixelsIn(image, Right()), 0);
    EXPECT_GT(DarkPixelsIn(image, Left()), 0);  // the typed "a"
}

TEST_F(HintEditFixture, NoHintWhileFocused) {
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit));
    ASSERT_TRUE(edit.hasFocus());
    EXPECT_EQ(DarkPixelsIn(Render(edit), Right()), 0);
}

TEST_F(HintEditFixture, MaxLengthLimitsTypingOnly) {
    edit.SetMaxLength(3);
    QTest::keyClicks(&edit, "abcdef");
    EXPECT_EQ(edit.text(), "abc");
    edit.setText("a longer text");
    EXPECT_EQ(edit.text(), "a longer text");
    QTest::keyClick(&edit, Qt::Key_Backspace);  // shortening stays possible
    EXPECT_EQ(edit.text(), "a longer tex");
}

// An input method commits composed text (typed Chinese) with one event; no control
// may drop it.
TEST(InputMethodTest, CommittedTextReachesMemoAndHintEdit) {
    const QString chinese = QStringLiteral("中文输入");
    TXMemo memo;
    THintEdit edit;
    TXEdit plain;
    for (QWidget* w : {static_cast<QWidget*>(&memo), static_cast<QWidget*>(&edit), static_cast<QWidget*>(&plain)}) {
        QInputMethodEvent preedit(QStringLiteral("zhong"), {});
        QApplication::sendEvent(w, &preedit);
        QInputMethodEvent commit;
        commit.setCommitString(chinese);
        QApplication::sendEvent(w, &commit);
    }
    EXPECT_EQ(memo.toPlainText(), chinese);
    EXPECT_EQ(edit.text(), chinese);
    EXPECT_EQ(plain.text(), chinese);
}

}  // namespace
