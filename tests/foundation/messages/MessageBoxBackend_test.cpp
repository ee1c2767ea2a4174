/*
 * Checks the layer below the message routines: how flags turn into buttons and a default answer,
 * how filter strings turn into name filters, and how the recording and the Qt backend answer. A
 * scoped object installs the recorder for the whole process and its end brings back the backend
 * before it. While it is in place, boxes, choosers and forms are noted in one list in the order
 * they were opened, and each takes a queued answer or falls back to its default or to cancel.
 */
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/messages/AppMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {

TEST(MessageBoxFlagsTest, ButtonsAndDefaultAnswers) {
    struct Case {
        unsigned flags;
        // The order matters, because MB_DEFBUTTON2 and MB_DEFBUTTON3 count along this list.
        // MB_YESNOCANCEL with the third button as default therefore answers IDCANCEL.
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
    // 0x4 for the buttons, 0x20 for the icon and 0x100 for the second button as default.
    EXPECT_EQ(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2, 0x124u);
}

TEST(RecordingBackendTest, RecordsAndAnswersWithoutShowing) {
    TScopedRecordingMessageBoxes boxes;
    // Nothing is queued, so the default button answers: the second of Yes and No.
    EXPECT_EQ(AppMessageBox(nullptr, "text", "caption", MB_YESNO | MB_DEFBUTTON2), IDNO);
    boxes.Recorder().QueueAnswer(IDYES);
    EXPECT_EQ(AppMessageBox(nullptr, "again", "c", MB_YESNO | MB_DEFBUTTON2), IDYES);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Text, "text");
    EXPECT_EQ(boxes.Requests()[0].Caption, "caption");
    EXPECT_EQ(boxes.Requests()[0].Flags, MB_YESNO | MB_DEFBUTTON2);
    EXPECT_EQ(boxes.Requests()[1].Answer, IDYES);

    // An unanswered input box counts as cancelled and gives an empty text, not the default it was
    // offered.
    TInputBoxResult cancelled = MessageBoxBackend().InputBox(nullptr, "prompt", "cap", "default");
    EXPECT_FALSE(cancelled.Ok);
    EXPECT_TRUE(cancelled.Text.isEmpty());
    boxes.Recorder().QueueInput(false, "typed");  // a cancel gives no text, whatever was typed
    EXPECT_TRUE(MessageBoxBackend().InputBox(nullptr, "p", "c", "").Text.isEmpty());
    boxes.Recorder().QueueInput(true, "typed");
    const TInputBoxResult confirmed = MessageBoxBackend().InputBox(nullptr, "p", "c", "");
    EXPECT_TRUE(confirmed.Ok);
    EXPECT_EQ(confirmed.Text, "typed");
    // Requests 0 and 1 are the two message boxes, so 2 is the first input box. The offered text is
    // recorded although the result did not carry it.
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
    // The count is 1, so the box shown in the inner scope did not reach the outer recorder, and
    // the end of that scope made the outer one current again.
    ASSERT_EQ(outer.Requests().size(), 1u);
    EXPECT_EQ(outer.Requests()[0].Text, "outer");
}

TEST(FileDialogFilterTest, FormsFilterBecomesNameFilters) {
    struct Case {
        QString filter;
        QStringList expected;
    };
    // The string holds pairs of description and masks, split at "|". Semicolons between masks
    // become blanks, so "Excel文件|*.xls;*.xlsx" gives "Excel文件 (*.xls *.xlsx)". Masks are added
    // even when the description already names them.
    const Case cases[] = {
        {"Excel文件|*.xls;*.xlsx|所有文件|*.*", {"Excel文件 (*.xls *.xlsx)", "所有文件 (*.*)"}},
        {"模板(*.kivo)|*.kivo", {"模板(*.kivo) (*.kivo)"}},
        {"|*.csv", {"*.csv (*.csv)"}},         // no description: the masks name it
        {"文本|*.txt|空|", {"文本 (*.txt)"}},  // a pair without masks is dropped
        {"单独", {}},                          // a description without masks
        {"", {}},
    };
    for (const Case& c : cases) EXPECT_EQ(FileDialogNameFilters(c.filter), c.expected) << c.filter.toStdString();
}

// Choosers and forms are recorded and answered like the boxes: unanswered they are
// cancelled, so that a headless run never overwrites, prints or deletes.
TEST(RecordingBackendTest, ChoosersAndFormsAnswerFromTheQueue) {
    using Kind = TRecordingMessageBoxBackend::Request::Kind;
    TScopedRecordingMessageBoxes boxes;
    TFileDialogOptions save;
    save.Caption = "导出";
    save.Filter = "Excel文件|*.xls";
    save.DefaultExt = "xls";
    // Nothing is queued, so the chooser reports a cancel. The request is recorded all the same and
    // becomes entry 0 below.
    EXPECT_FALSE(MessageBoxBackend().SaveFile(nullptr, save).Ok);
    boxes.Recorder().QueueFile({true, {"/tmp/a.xls"}, 1});
    const TFileDialogResult saved = MessageBoxBackend().SaveFile(nullptr, save);
    EXPECT_TRUE(saved.Ok);
    EXPECT_EQ(saved.FileName(), "/tmp/a.xls");
    boxes.Recorder().QueueFile({false, {"/tmp/ignored"}, 2});  // a cancel carries no names
    EXPECT_TRUE(MessageBoxBackend().OpenFile(nullptr, {}).Files.isEmpty());

    EXPECT_FALSE(MessageBoxBackend().ChoosePrinter(nullptr, {"打印", "P1", 2}).Ok);
    boxes.Recorder().QueuePrinter({true, "P2", 3});
    // The answer comes from the queue alone; the empty options passed here do not affect it.
    const TPrinterDialogResult printer = MessageBoxBackend().ChoosePrinter(nullptr, {});
    EXPECT_EQ(printer.PrinterName, "P2");
    EXPECT_EQ(printer.Copies, 3);

    QDialog dialog;
    dialog.setWindowTitle("表单");
    dialog.setObjectName("Form1");
    EXPECT_EQ(ExecModalDialog(dialog), QDialog::Rejected);
    // The script takes the place of the user and may open further boxes, which are recorded too.
    // Its accept() decides the result of ExecModalDialog.
    boxes.Recorder().QueueDialog([](QDialog& d) {
        AppMessageBox(&d, "inside", "", MB_OK);
        d.accept();
    });
    EXPECT_EQ(ExecModalDialog(dialog), QDialog::Accepted);

    const auto& r = boxes.Requests();
    // Two save choosers, one open chooser, two printer choosers, two runs of the form and the box
    // inside the second run.
    ASSERT_EQ(r.size(), 8u);
    EXPECT_EQ(r[0].RequestKind, Kind::SaveFile);
    EXPECT_EQ(r[0].Caption, "导出");
    EXPECT_EQ(r[0].FileOptions.DefaultExt, "xls");
    // The meaning of Answer depends on the kind: choosers record IDOK or IDCANCEL, forms record
    // the QDialog result code.
    EXPECT_EQ(r[0].Answer, IDCANCEL);
    EXPECT_EQ(r[1].Answer, IDOK);
    EXPECT_EQ(r[2].RequestKind, Kind::OpenFile);
    EXPECT_EQ(r[3].RequestKind, Kind::Printer);
    EXPECT_EQ(r[3].PrinterOptions.PrinterName, "P1");
    EXPECT_EQ(r[5].RequestKind, Kind::Dialog);
    EXPECT_EQ(r[5].Caption, "表单");
    EXPECT_EQ(r[5].ObjectName, "Form1");
    EXPECT_EQ(r[5].Answer, QDialog::Rejected);
    // The form comes before the box its script showed.
    EXPECT_EQ(r[6].RequestKind, Kind::Dialog);
    EXPECT_EQ(r[6].Answer, QDialog::Accepted);
    EXPECT_EQ(r[7].Text, "inside");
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
        // Queued before the blocking call and run by the event loop of the box. The key goes to
        // the box itself, so the box has to find the button that belongs to it.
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
