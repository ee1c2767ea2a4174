#include "foundation/AppMessageBox.h"
#include "foundation/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

TEST(MessageBoxFlagsTest, ButtonsAndDefaultAnswers) {
    struct Case {
        unsigned flags;
        std::vector<int> buttons;
        int defaultAnswer;
    };
    const Case cases[] = {
        {MB_OK | MB_ICONERROR, {IDOK}, IDOK},
        {MB_OKCANCEL | MB_DEFBUTTON2, {IDOK, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, {IDYES, IDNO}, IDYES},
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, {IDYES, IDNO}, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, {IDYES, IDNO, IDCANCEL}, IDCANCEL},
        {MB_YESNO | MB_DEFBUTTON3, {IDYES, IDNO}, IDYES},  // no third button: the first
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}, IDABORT},
        {MB_RETRYCANCEL, {IDRETRY, IDCANCEL}, IDRETRY},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MessageBoxButtons(c.flags), c.buttons) << c.flags;
        EXPECT_EQ(MessageBoxDefaultAnswer(c.flags), c.defaultAnswer) << c.flags;
    }
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0x124u);
}

TEST(RecordingBackendTest, RecordsAndAnswersWithoutShowing) {
    TScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(AppMessageBox(nullptr, "text", "caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
    boxes.Recorder().QueueAnswer(IDYES);
    EXPECT_EQ(AppMessageBox(nullptr, "again", "c", MB_YESNO | MB_DEFBUTTON2), IDYES);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Text, "text");
    EXPECT_EQ(boxes.Requests()[0].Caption, "caption");
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(boxes.Requests()[1].Answer, IDYES);

    TInputBoxResult cancelled = MessageBoxBackend().InputBox(nullptr, "prompt", "cap", "default");
    EXPECT_FALSE(cancelled.Ok);
    EXPECT_TRUE(cancelled.Text.isEmpty());
    boxes.Recorder().QueueInput(false, "typed");  // a cancel gives no text, whatever was typed
    EXPECT_TRUE(MessageBoxBackend().InputBox(nullptr, "p", "c", "").Text.isEmpty());
    boxes.Recorder().QueueInput(true, "typed");
    const TInputBoxResult confirmed = MessageBoxBackend().InputBox(nullptr, "p", "c", "");
    EXPECT_TRUE(confirmed.Ok);
    EXPECT_EQ(confirmed.Text, "typed");
    EXPECT_EQ(boxes.Requests()[2].InitialText, "default");
}

TEST(RecordingBackendTest, ScopesNest) {
    TScopedRecordingMessageBoxes outer;
    {
        TScopedRecordingMessageBoxes inner;
        AppMessageBox(nullptr, "inner", "", MB_OK);
        EXPECT_EQ(inner.Requests().size(), 1u);
    }
    AppMessageBox(nullptr, "outer", "", MB_OK);
    ASSERT_EQ(outer.Requests().size(), 1u);
    EXPECT_EQ(outer.Requests()[0].Text, "outer");
}

// The Qt box answers with the button the keyboard picks: Enter takes the default
// button, Escape the cancel button (or the only OK).
TEST(QtMessageBoxTest, KeyboardAnswers) {
    struct Case {
        unsigned flags;
        Qt::Key key;
        int answer;
    };
    const Case cases[] = {
        {MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, Qt::Key_Return, IDNO},
        {MB_YESNO | MB_ICONQUESTION, Qt::Key_Return, IDYES},
        {MB_OKCANCEL, Qt::Key_Escape, IDCANCEL},
        {MB_OK | MB_ICONWARNING, Qt::Key_Escape, IDOK},
    };
    for (const Case& c : cases) {
        QString caption;
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(box, nullptr);
            caption = box->windowTitle();
            QTest::keyClick(box, c.key);
        });
        EXPECT_EQ(AppMessageBox(nullptr, "question", "caption", c.flags), c.answer) << c.flags;
        EXPECT_EQ(caption, "caption");
    }
}

}  // namespace
