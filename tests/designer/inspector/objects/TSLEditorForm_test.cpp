// The string list editor as a user sees it: its controls where the layout puts them,
// following the dialog's size down to its minimum, the line count above the memo, the
// change callback, and the keys (Enter breaks a line, Escape cancels).
#include "designer/inspector/objects/TSLEditorForm.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(SLEditorFormTest, ControlsFollowTheDialogsSize) {
    TSLEditorForm form;
    EXPECT_EQ(form.windowTitle(), QStringLiteral("String list editor"));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(form.size(), QSize(435, 305));
    form.show();
    const struct {
        QSize size;
        QRect box, label, memo, ok, cancel;
    } cases[] = {
        {{435, 305}, {10, 10, 415, 230}, {10, 10, 395, 17}, {10, 30, 395, 190}, {270, 275, 75, 25}, {350, 275, 75, 25}},
        {{600, 400}, {10, 10, 580, 325}, {10, 10, 560, 17}, {10, 30, 560, 285}, {435, 370, 75, 25}, {515, 370, 75, 25}},
        // The minimum: both buttons with their margins, 43 pixels of memo.
        {{10, 10}, {10, 10, 155, 83}, {10, 10, 135, 17}, {10, 30, 135, 43}, {10, 128, 75, 25}, {90, 128, 75, 25}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size.width());
        form.resize(c.size);
        QApplication::processEvents();
        EXPECT_EQ(form.GroupBox()->geometry(), c.box);
        EXPECT_EQ(form.LineCountLabel()->geometry(), c.label);
        EXPECT_EQ(form.Memo()->geometry(), c.memo);
        EXPECT_EQ(form.OkButton()->geometry(), c.ok);
        EXPECT_EQ(form.CancelButton()->geometry(), c.cancel);
    }
    EXPECT_EQ(form.minimumSize(), QSize(175, 158));
}

TEST(SLEditorFormTest, LineCountAndChangeCallback) {
    TSLEditorForm form;
    int calls = 0;
    form.OnContentsChanged = [&](TSLEditorForm* sender) {
        EXPECT_EQ(sender, &form);
        ++calls;
    };
    const struct {
        const char* text;
        const char* label;
        int lines;
    } cases[] = {
        {"", "0 lines", 0},     {"a", "1 line", 1},         {"a\n", "1 line", 1},
        {"a\nb", "2 lines", 2}, {"a\n\nc\n", "3 lines", 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const int before = calls;
        form.Memo()->setPlainText(QString::fromUtf8(c.text));
        EXPECT_EQ(form.LineCountLabel()->text(), QLatin1String(c.label));
        EXPECT_EQ(form.Lines().size(), c.lines);
        EXPECT_GT(calls, before);
    }
    form.SetLines({QStringLiteral("x"), QString(), QStringLiteral("z")});
    EXPECT_EQ(form.Memo()->toPlainText(), QStringLiteral("x\n\nz"));
    EXPECT_EQ(form.Lines(), (QStringList{QStringLiteral("x"), QString(), QStringLiteral("z")}));
}

TEST(SLEditorFormTest, MemoAndButtonsBehaveAsAnEditorDialog) {
    TSLEditorForm form;
    EXPECT_EQ(form.Memo()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_TRUE(form.Memo()->tabChangesFocus());
    EXPECT_EQ(form.Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(form.OkButton()->text(), QStringLiteral("&OK"));
    EXPECT_EQ(form.CancelButton()->text(), QStringLiteral("Cancel"));
    EXPECT_TRUE(form.OkButton()->isDefault());

    form.show();
    QApplication::processEvents();
    form.Memo()->setFocus();
    QTest::keyClicks(form.Memo(), QStringLiteral("ab"));
    QTest::keyClick(form.Memo(), Qt::Key_Return);
    QTest::keyClicks(form.Memo(), QStringLiteral("cd"));
    EXPECT_TRUE(form.isVisible());  // Enter breaks the line, it does not close
    EXPECT_EQ(form.Lines(), (QStringList{QStringLiteral("ab"), QStringLiteral("cd")}));
    EXPECT_EQ(form.LineCountLabel()->text(), QStringLiteral("2 lines"));

    QTest::keyClick(form.Memo(), Qt::Key_Escape);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.result(), QDialog::Rejected);

    form.show();
    form.OkButton()->click();
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
