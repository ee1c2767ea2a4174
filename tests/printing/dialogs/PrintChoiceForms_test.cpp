/*
 * Checks two small choice dialogs: how each one starts, what it keeps of the user's choice, and
 * what it reports for each way of closing. A test queues a script with the recording message-box
 * backend, then calls ExecModalDialog, which runs the script on the form and returns the dialog
 * result. The script has to be queued first, since the modal call does not return until the form
 * is closed. The forms live in the test body, so their buttons and flags can still be read
 * afterwards.
 */
#include "printing/dialogs/FrmPrintType.h"
#include "printing/dialogs/FrmViewType.h"

#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

TEST(FrmViewTypeTest, StartsWithPicturesAndHidesTheDeleteChoices) {
    TFrmViewType form;
    EXPECT_EQ(form.windowTitle(), "选择查看历史纪录的方式");
    EXPECT_TRUE(form.XRadioButton1->isChecked());
    EXPECT_FALSE(form.XRadioButton2->isChecked());
    EXPECT_EQ(form.XRadioButton1->text(), "以图像形式查看(数据可重新打印)");
    EXPECT_EQ(form.XRadioButton2->text(), "以文本形式查看(数据可导出Excel)");
    EXPECT_TRUE(form.XRadioButton3->isHidden());
    EXPECT_TRUE(form.XRadioButton4->isHidden());
    EXPECT_EQ(form.cySpeedButton1->text(), "确定");
}

// The view choice is read however the form was closed.
TEST(FrmViewTypeTest, ChoiceSurvivesEveryWayOfClosing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape);
        TScopedRecordingMessageBoxes boxes;
        TFrmViewType form;
        boxes.Recorder().QueueDialog([escape](QDialog& d) {
            auto& f = dynamic_cast<TFrmViewType&>(d);
            f.XRadioButton2->setChecked(true);
            if (escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.cySpeedButton1->click();
        });
        // Escape ends a QDialog with Rejected, yet the text choice made before it stays set. A
        // caller that wants to honour a cancel has to look at the result, not at the buttons.
        EXPECT_EQ(ExecModalDialog(form), escape ? QDialog::Rejected : QDialog::Accepted);
        EXPECT_FALSE(form.XRadioButton1->isChecked());
        EXPECT_TRUE(form.XRadioButton2->isChecked());
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "选择查看历史纪录的方式");
    }
}

TEST(FrmPrintTypeTest, StartsFromTheFirstRow) {
    TFrmPrintType form;
    EXPECT_EQ(form.windowTitle(), "打印范围");
    EXPECT_TRUE(form.XRadioButton1->isChecked());
    EXPECT_FALSE(form.XRadioButton2->isChecked());
    EXPECT_EQ(form.XRadioButton1->text(), "从第一条数据开始打印");
    EXPECT_EQ(form.XRadioButton2->text(), "从选择的数据开始打印");
    EXPECT_FALSE(form.Confirmed);
}

// One way of closing the print-range form, with the outcome expected of it. CurrentEscape, for
// instance, selects the second button, presses Escape, and expects Rejected, Confirmed false and
// the second button still checked.
struct RangeCase {
    const char* name;
    int close;  // 0 "确定", 1 Escape, 2 window button
    bool fromCurrent;
    bool confirmed;
};

class FrmPrintTypeRun : public ::testing::TestWithParam<RangeCase> {};

TEST_P(FrmPrintTypeRun, OnlyTheConfirmButtonConfirms) {
    const RangeCase c = GetParam();
    TScopedRecordingMessageBoxes boxes;
    TFrmPrintType form;
    boxes.Recorder().QueueDialog([&](QDialog& d) {
        auto& f = dynamic_cast<TFrmPrintType&>(d);
        if (c.fromCurrent) f.XRadioButton2->setChecked(true);
        if (c.close == 0)
            f.cySpeedButton1->click();
        else if (c.close == 1)
            QTest::keyClick(&f, Qt::Key_Escape);
        else
            f.reject();
    });
    EXPECT_EQ(ExecModalDialog(form), c.confirmed ? QDialog::Accepted : QDialog::Rejected);
    // Confirmed has to agree with the dialog result: true after the confirm button, false after
    // Escape or reject().
    EXPECT_EQ(form.Confirmed, c.confirmed);
    EXPECT_EQ(form.XRadioButton2->isChecked(), c.fromCurrent);
    EXPECT_EQ(form.XRadioButton1->isChecked(), !c.fromCurrent);
}

// The name becomes part of the test name, so GoogleTest needs it unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Closing, FrmPrintTypeRun,
                         ::testing::Values(RangeCase{"FirstConfirmed", 0, false, true},
                                           RangeCase{"CurrentConfirmed", 0, true, true},
                                           RangeCase{"CurrentEscape", 1, true, false},
                                           RangeCase{"FirstWindowButton", 2, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a queued script the recorder closes the form by its window button.
TEST(FrmPrintTypeTest, UnansweredRunIsACancel) {
    TScopedRecordingMessageBoxes boxes;
    TFrmPrintType form;
    EXPECT_EQ(ExecModalDialog(form), QDialog::Rejected);
    EXPECT_FALSE(form.Confirmed);
}

}  // namespace
