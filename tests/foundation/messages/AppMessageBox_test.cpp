/*
 * Checks the message routines on two levels. Most tests install a recording backend, which keeps
 * each request and answers from a queue or, when that is empty, with the default button, so no
 * window appears. The Qt tests let the real box open and drive it from a zero timer, which fires
 * once the box runs its own event loop. The clock behind the time line is shared by the process,
 * so a scoped object replaces it and puts the old one back.
 */
#include "foundation/messages/AppMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

using Request = TRecordingMessageBoxBackend::Request;

// A fixed local time for the time line.
class FixedClock {
public:
    FixedClock() {
        previous_ = SetMessageBoxClock([] { return QDateTime(QDate(2024, 3, 5), QTime(7, 8, 9)); });
    }
    // Puts back the clock found at construction, so clocks nest and later tests read the system
    // time again.
    ~FixedClock() { SetMessageBoxClock(std::move(previous_)); }

private:
    TLocalClock previous_;
};

// The hint stands before the message and the time line after it, each set off by an empty line.
// With both, the text "e" reads hint, e, time.
const QString Hint = QStringLiteral("Ctrl+C 拷贝以下信息:\r\n\r\n");
const QString Time = QStringLiteral("\r\n\r\n本机时间:2024-03-05 07:08:09");

TEST(MessageRoutinesTest, CaptionTextAndFlagsOfEachRoutine) {
    struct Case {
        const char* name;
        // Kept as a function, so that the box is requested inside the loop, when the recorder and
        // the fixed clock are in place.
        std::function<void()> call;
        QString caption;
        QString text;
        unsigned flags;
    };
    // MB_OK is 0, so rows with and without it expect the same kind of value. The time line depends
    // on the icon as well as on the argument: in the last two rows both calls ask for it, but the
    // question leaves it out and the error carries it.
    const Case cases[] = {
        {"warning", [] { ShowWarningBox("w"); }, "提示", "w", MB_ICONWARNING | MB_OK},
        {"warning+time", [] { ShowWarningBox("w", false, true); }, "提示", "w" + Time, MB_ICONWARNING},
        {"error plain", [] { ShowErrorBox("e", false, false); }, "错误", "e", MB_ICONERROR},
        {"error+hint", [] { ShowErrorBox("e", true, false); }, "错误", Hint + "e", MB_ICONERROR},
        {"error+hint+time", [] { ShowErrorBox("e", true, true); }, "错误", Hint + "e" + Time, MB_ICONERROR},
        // Information and questions never carry the time line.
        {"info+hint+time", [] { ShowInfoBox("i", true, true); }, "信息", Hint + "i", MB_ICONINFORMATION},
        {"yes/no", [] { AskYesNo("q"); }, "请选择    ", "q", MB_YESNO | MB_ICONQUESTION},
        {"yes/no default no", [] { AskYesNo("q", false); }, "请选择    ", "q", 0x124},
        {"confirm", [] { AskConfirm("删除模板"); }, "提示:", "确定要删除模板?",
         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST},
        {"confirm blank", [] { AskConfirm("  "); }, "提示:", "确定要删除?",
         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST},
        {"ui confirm", [] { UiAskConfirm(); }, "提示:", "确定要删除?",
         MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST},
        {"box question+time", [] { AppMessageBox(nullptr, "t", "c", MB_OKCANCEL | MB_ICONQUESTION, true); }, "c", "t",
         MB_OKCANCEL | MB_ICONQUESTION},
        {"box error+time", [] { AppMessageBox(nullptr, "t", "c", MB_ICONSTOP, true); }, "c", "t" + Time, MB_ICONSTOP},
    };
    FixedClock clock;
    for (const Case& c : cases) {
        // A new recorder for each case keeps its request at index 0 and leaves no answer behind
        // for the next one.
        TScopedRecordingMessageBoxes boxes;
        c.call();
        ASSERT_EQ(boxes.Requests().size(), 1u) << c.name;
        const Request& r = boxes.Requests()[0];
        EXPECT_EQ(r.RequestKind, Request::Kind::Message) << c.name;
        EXPECT_EQ(r.Caption, c.caption) << c.name;
        EXPECT_EQ(r.Text, c.text) << c.name;
        EXPECT_EQ(r.Flags, c.flags) << c.name;
    }
}

TEST(MessageRoutinesTest, AnswersDecideTheQuestions) {
    TScopedRecordingMessageBoxes boxes;
    // Unanswered, the default button answers.
    EXPECT_TRUE(AskYesNo("q", true));
    // The second argument of AskYesNo only chooses the default button. AskConfirm defaults to No,
    // so a deletion needs an explicit Yes.
    EXPECT_FALSE(AskYesNo("q", false));
    EXPECT_FALSE(AskConfirm("删除"));
    // A queued answer serves one box and wins over the default, here Yes against a default of No.
    boxes.Recorder().QueueAnswer(IDYES);
    EXPECT_TRUE(AskYesNo("q", false));
    boxes.Recorder().QueueAnswer(IDNO);
    EXPECT_FALSE(AskYesNo("q", true));
    // A box closed without a button is no Yes.
    boxes.Recorder().QueueAnswer(IDCANCEL);
    EXPECT_FALSE(AskYesNo("q", true));
    boxes.Recorder().QueueAnswer(IDYES);
    EXPECT_TRUE(AskConfirm("删除"));
    boxes.Recorder().QueueAnswer(IDCANCEL);
    EXPECT_FALSE(UiAskConfirm("删除"));
}

TEST(MessageRoutinesTest, TimeTextUsesTheInstalledClock) {
    {
        FixedClock clock;
        EXPECT_EQ(MessageBoxTimeText(), "2024-03-05 07:08:09");
    }
    // Back on the system clock.
    const QDateTime parsed = QDateTime::fromString(MessageBoxTimeText(), "yyyy-MM-dd HH:mm:ss");
    EXPECT_TRUE(parsed.isValid());
    // The text has whole seconds and some time passes before the comparison, so a few seconds of
    // difference are allowed.
    EXPECT_LE(std::abs(parsed.secsTo(QDateTime::currentDateTime())), 5);
}

// Null when no modal window is open or when it is not a message box.
QMessageBox* ActiveBox() { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }

// The real box: its text is plain whatever it looks like, Windows line breaks become
// line breaks, Ctrl+C copies it, and the topmost flag keeps it above other windows.
TEST(QtMessageBoxTest, PlainTextCopyAndTopmost) {
    const QString text = QStringLiteral("<b>模板</b> a&amp;b\r\n第二行");
    QString shown;
    Qt::TextFormat format = Qt::AutoText;
    bool topmost = false;
    QString clip;
    // A known content beforehand proves that the later text came from Ctrl+C.
    QApplication::clipboard()->setText("before");
    // Must be set up before the box opens, since AppMessageBox blocks until it is closed. For the
    // same reason the captured locals are still alive when the timer fires.
    QTimer::singleShot(0, [&] {
        QMessageBox* box = ActiveBox();
        ASSERT_NE(box, nullptr);
        shown = box->text();
        format = box->textFormat();
        topmost = box->windowFlags() & Qt::WindowStaysOnTopHint;
        QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
        clip = QApplication::clipboard()->text();
        // Closes the box and lets the blocked call return, so everything must be read before it.
        // With OK as the only button, Escape answers IDOK.
        QTest::keyClick(box, Qt::Key_Escape);
    });
    EXPECT_EQ(AppMessageBox(nullptr, text, "caption", MB_OK | MB_ICONERROR | MB_TOPMOST), IDOK);
    EXPECT_EQ(format, Qt::PlainText);
    // The tags and &amp; stay as typed, and only \r\n turns into \n.
    EXPECT_EQ(shown, QStringLiteral("<b>模板</b> a&amp;b\n第二行"));
    EXPECT_TRUE(topmost);
    EXPECT_EQ(clip, shown);
}

// Closing a question by its window button or Escape is never a Yes.
TEST(QtMessageBoxTest, ClosedQuestionIsNoYes) {
    for (const bool escape : {false, true}) {
        QTimer::singleShot(0, [&] {
            QMessageBox* box = ActiveBox();
            ASSERT_NE(box, nullptr);
            if (escape)
                QTest::keyClick(box, Qt::Key_Escape);
            else
                box->close();
        });
        EXPECT_FALSE(AskConfirm("删除")) << escape;
        // The box must be gone, or the next pass could find the old one as the active window.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

}  // namespace
