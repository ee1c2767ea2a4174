#include "foundation/controls/edits/NumEdit.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XBitBtn.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/controls/standard/XRadioGroup.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/dialogs/DialogUi.h"
#include "foundation/dialogs/Frm_AutoDel.h"
#include "foundation/dialogs/SelFrmUtils.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

QDialog* ActiveDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

TEST(ChoiceDialogTest, EscapeAnswersTheCurrentSelection) {
    const QStringList items{"直接生成", "调用Excel", "导出CSV"};
    QString caption, prompt;
    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TSelFrm*>(ActiveDialog());
        ASSERT_NE(form, nullptr);
        caption = form->windowTitle();
        prompt = form->XLabel1->Caption();
        EXPECT_EQ(form->XRadioGroup1->Caption(), "请选择");
        EXPECT_EQ(form->XRadioGroup1->Items(), items);
        QTest::keyClick(form, Qt::Key_Escape);
    });
    bool confirmed = true;
    EXPECT_EQ(ShowChoiceDialog("选择", "选择方式", 1, items, &confirmed), 1);
    EXPECT_FALSE(confirmed);
    EXPECT_EQ(caption, "选择");
    EXPECT_EQ(prompt, "选择方式");

    QTimer::singleShot(0, [] {
        auto* form = qobject_cast<TSelFrm*>(ActiveDialog());
        ASSERT_NE(form, nullptr);
        form->XRadioGroup1->Button(2)->click();
        form->XOk1->click();
    });
    EXPECT_EQ(ShowChoiceDialog("选择", "p", 0, items, &confirmed), 2);
    EXPECT_TRUE(confirmed);
    // Nothing selected at the end: -1.
    QTimer::singleShot(0, [] { ActiveDialog()->close(); });
    EXPECT_EQ(ShowChoiceDialog("选择", "p", -1, items), -1);
}

TEST(ChoiceDialogTest, RecordedRun) {
    TScopedRecordingMessageBoxes boxes;
    EXPECT_EQ(ShowChoiceDialog("选择", "p", 2, {"a", "b", "c"}), 2);
    boxes.Recorder().QueueDialog([](QDialog& d) {
        auto& form = dynamic_cast<TSelFrm&>(d);
        form.XRadioGroup1->SetItemIndex(0);
        form.XOk1Click();
    });
    bool confirmed = false;
    EXPECT_EQ(ShowChoiceDialog("选择", "p", 2, {"a", "b", "c"}, &confirmed), 0);
    EXPECT_TRUE(confirmed);
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "选择");
}

TEST(AutoDelFormTest, AllDisablesTheRange) {
    TAutoDel_Frm form;
    EXPECT_EQ(form.windowTitle(), "批量删除");
    EXPECT_EQ(form.size(), QSize(524, 85));
    EXPECT_EQ(form.XCheckBox1->text(), "全部");
    EXPECT_EQ(form.XLabel1->Caption(), "编号从");
    EXPECT_EQ(form.XLabel2->Caption(), "到");
    EXPECT_EQ(form.XButton1->text(), "确定");
    EXPECT_TRUE(form.XCheckBox1->isChecked());
    EXPECT_FALSE(form.IntEdit1->isEnabled());
    EXPECT_FALSE(form.IntEdit2->isEnabled());
    form.XCheckBox1->click();
    EXPECT_TRUE(form.IntEdit1->isEnabled());
    EXPECT_TRUE(form.IntEdit2->isEnabled());
    form.XCheckBox1->click();
    EXPECT_FALSE(form.IntEdit1->isEnabled());
    EXPECT_FALSE(form.IntEdit2->isEnabled());
}

TEST(AutoDelFormTest, ValuesAfterModalRuns) {
    {
        // A range, confirmed with "确定".
        TAutoDel_Frm form;
        QTimer::singleShot(0, [&] {
            ASSERT_EQ(ActiveDialog(), &form);
            QTest::mouseClick(form.XCheckBox1, Qt::LeftButton);
            form.IntEdit1->clear();
            QTest::keyClicks(form.IntEdit1, "12");
            form.IntEdit2->clear();
            QTest::keyClicks(form.IntEdit2, "40");
            QTest::mouseClick(form.XButton1, Qt::LeftButton);
        });
        EXPECT_EQ(ExecModalDialog(form), QDialog::Accepted);
        EXPECT_TRUE(form.Confirmed());
        EXPECT_FALSE(form.XCheckBox1->isChecked());
        EXPECT_EQ(form.IntEdit1->Value(), 12);
        EXPECT_EQ(form.IntEdit2->Value(), 40);
    }
    for (const bool escape : {false, true}) {
        // Closed with "全部" still checked: the values read as before, but the run is a
        // cancel, so the caller deletes nothing.
        TAutoDel_Frm form;
        QTimer::singleShot(0, [&] {
            if (escape)
                QTest::keyClick(&form, Qt::Key_Escape);
            else
                form.close();
        });
        EXPECT_EQ(ExecModalDialog(form), QDialog::Rejected) << escape;
        EXPECT_FALSE(form.Confirmed());
        EXPECT_TRUE(form.XCheckBox1->isChecked());
        EXPECT_EQ(form.IntEdit1->Value(), 0);
        EXPECT_EQ(form.IntEdit2->Value(), 0);
    }
}

TEST(LinkDialogTest, SetupShowsCaptionMessageAndColours) {
    TDialogUiFrm form;
    const QString message = QString("模板文件不完整，无法导入 ").repeated(12);
    form.Setup("<b>文件错误</b>", message, "点此下载最新模板", Qt::blue, Qt::black, "https://example.com/t");
    EXPECT_EQ(form.size(), QSize(485, 259));
    EXPECT_EQ(form.windowTitle(), "<b>文件错误</b>");
    // Header and message are plain text: a caption that looks like markup shows as typed.
    EXPECT_EQ(form.XLabel10->text(), "提示：<b>文件错误</b>");
    EXPECT_EQ(form.XLabel10->textFormat(), Qt::PlainText);
    EXPECT_TRUE(form.XLabel10->font().bold());
    EXPECT_EQ(form.XLabel11->palette().color(QPalette::WindowText), QColor(Qt::black));
    EXPECT_EQ(form.WebLink_1->Caption(), "点此下载最新模板");
    EXPECT_EQ(form.WebLink_1->FontColor(), QColor(Qt::blue));
    EXPECT_EQ(form.WebLink_1->Entercolor(), QColor(Qt::blue));
    EXPECT_EQ(form.WebLink_1->Leavecolor(), QColor(Qt::blue));
    EXPECT_EQ(form.Address(), "https://example.com/t");
    EXPECT_EQ(form.cySpeedButton9->Caption(), "确定");
    // A long message wraps inside its label, which stays inside the panel.
    EXPECT_TRUE(form.XLabel11->wordWrap());
    EXPECT_TRUE(form.Panel1->rect().contains(form.XLabel11->geometry()));
    const int oneLine = form.XLabel11->fontMetrics().height();
    const int needed = form.XLabel11->heightForWidth(form.XLabel11->width());
    EXPECT_GT(needed, 2 * oneLine);
    EXPECT_LE(needed, form.XLabel11->height());
}

}  // namespace
