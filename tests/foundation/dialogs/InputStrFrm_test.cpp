#include "foundation/dialogs/InputStrFrm.h"

#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/messages/AppMessageBox.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

using Request = TRecordingMessageBoxBackend::Request;

TEST(InputBoxesTest, RecordedRequestsAndAnswers) {
    TScopedRecordingMessageBoxes boxes;
    QString text = "stale";
    // Cancelled: false and an empty value, even though a default was shown.
    EXPECT_FALSE(InputText("输入新标题", "旧标题", text));
    EXPECT_TRUE(text.isEmpty());
    boxes.Recorder().QueueInput(true, "新标题");
    EXPECT_TRUE(InputText("输入新标题", "旧标题", text));
    EXPECT_EQ(text, "新标题");

    int number = 5;
    EXPECT_FALSE(InputInteger("份数", 7, number));
    EXPECT_EQ(number, 0);
    boxes.Recorder().QueueInput(true, "42");
    EXPECT_TRUE(InputInteger("份数", 7, number));
    EXPECT_EQ(number, 42);
    boxes.Recorder().QueueInput(true, "");
    EXPECT_TRUE(InputInteger("份数", 7, number));
    EXPECT_EQ(number, 0);

    boxes.Recorder().QueueInput(true, "abc");
    EXPECT_TRUE(InputTextEx("<b>点确定修改</b>", text, "old", "字典"));
    EXPECT_EQ(text, "abc");

    const auto& r = boxes.Requests();
    ASSERT_EQ(r.size(), 6u);
    EXPECT_EQ(r[0].RequestKind, Request::Kind::Input);
    EXPECT_EQ(r[0].Caption, "请输入");
    EXPECT_EQ(r[0].Text, "输入新标题");
    EXPECT_EQ(r[0].InitialText, "旧标题");
    EXPECT_EQ(r[0].Answer, IDCANCEL);
    EXPECT_EQ(r[1].Answer, IDOK);
    EXPECT_TRUE(r[2].IntegerOnly);
    EXPECT_EQ(r[2].InitialText, "7");
    EXPECT_FALSE(r[0].IntegerOnly);
    EXPECT_EQ(r[5].Caption, "字典");
    EXPECT_TRUE(r[5].OptionCaption.isEmpty());
}

TEST(InputBoxesTest, OptionButtonClosesThenCallsTheHandler) {
    TScopedRecordingMessageBoxes boxes;
    int calls = 0;
    QString text = "x";
    boxes.Recorder().QueueInputOption();
    EXPECT_FALSE(InputTextEx("p", text, "d", "c", "更多", [&](QObject*) {
        // The box is closed and recorded before the handler runs.
        EXPECT_EQ(boxes.Requests().size(), 1u);
        ++calls;
    }));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(text.isEmpty());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].OptionCaption, "更多");
    EXPECT_TRUE(boxes.Requests()[0].OptionPressed);
}

TFrmInputStr* ActiveInputForm() { return qobject_cast<TFrmInputStr*>(QApplication::activeModalWidget()); }

TEST(InputFormTest, LayoutAndPrompt) {
    TFrmInputStr form;
    EXPECT_EQ(form.size(), QSize(508, 264));
    EXPECT_EQ(form.JvHTLabel1->geometry(), QRect(64, 24, 385, 65));
    EXPECT_EQ(form.Edit->geometry(), QRect(64, 109, 385, 29));
    EXPECT_TRUE(form.Edit->font().bold());
    EXPECT_EQ(form.Edit->font().pixelSize(), 21);
    EXPECT_EQ(form.PNGButton1->Caption(), "确定");
    EXPECT_EQ(form.PNGButton2->Caption(), "取消");
    EXPECT_TRUE(form.OptBtn->isHidden());

    // Markup is honoured; a prompt that is no markup shows as typed.
    form.SetPrompt("<b>点确定修改</b>\r\n第二行");
    EXPECT_EQ(form.JvHTLabel1->textFormat(), Qt::RichText);
    EXPECT_EQ(form.JvHTLabel1->text(), "<b>点确定修改</b><br>第二行");
    form.SetPrompt("数量<10 & >0\r\n第二行");
    EXPECT_EQ(form.JvHTLabel1->textFormat(), Qt::PlainText);
    EXPECT_EQ(form.JvHTLabel1->text(), "数量<10 & >0\n第二行");

    form.SetOption("更多", [](QObject*) {});
    EXPECT_FALSE(form.OptBtn->isHidden());
    EXPECT_EQ(form.OptBtn->Caption(), "更多...");
    EXPECT_EQ(form.OptBtn->width(), 150);
    EXPECT_EQ(form.OptBtn->pos(), QPoint(24, 240));
    EXPECT_EQ(form.height(), 314);
    EXPECT_GT(form.height(), form.OptBtn->geometry().bottom());
}

// The real form, driven from a timer: confirm with typed text, Escape after a default,
// the window button, and the option button.
TEST(InputFormTest, ModalRuns) {
    QString text;
    QTimer::singleShot(0, [] {
        TFrmInputStr* form = ActiveInputForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->windowTitle(), "请输入");
        EXPECT_EQ(form->Edit->text(), "默认");
        form->Edit->clear();
        QTest::keyClicks(form->Edit, "typed");
        QTest::mouseClick(form->PNGButton1, Qt::LeftButton);
    });
    EXPECT_TRUE(InputText("p", "默认", text));
    EXPECT_EQ(text, "typed");

    QTimer::singleShot(0, [] { QTest::keyClick(ActiveInputForm(), Qt::Key_Escape); });
    EXPECT_FALSE(InputText("p", "默认", text));
    EXPECT_TRUE(text.isEmpty());

    QTimer::singleShot(0, [] { ActiveInputForm()->close(); });
    EXPECT_FALSE(InputTextEx("p", text, "默认", "标题"));

    int calls = 0;
    QTimer::singleShot(0, [] {
        TFrmInputStr* form = ActiveInputForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->height(), 314);
        form->OptBtn->click();
    });
    EXPECT_FALSE(InputTextEx("p", text, "默认", "标题", "更多", [&](QObject* sender) {
        EXPECT_NE(qobject_cast<TXSpeedButton*>(sender), nullptr);
        ++calls;
    }));
    EXPECT_EQ(calls, 1);

    int number = -1;
    QTimer::singleShot(0, [] {
        TFrmInputStr* form = ActiveInputForm();
        ASSERT_NE(form, nullptr);
        form->Edit->clear();
        QTest::keyClicks(form->Edit, "1a2-3");  // only the digits get in
        QTest::keyClick(form->Edit, Qt::Key_Return);
    });
    EXPECT_TRUE(InputInteger("份数", 9, number));
    EXPECT_EQ(number, 123);
}

TEST(InputFormTest, IntegerBeyondRangeIsRefused) {
    TScopedRecordingMessageBoxes boxes;
    TFrmInputStr form;
    form.SetIntegerMode(true);
    form.Edit->setText("9999999999");
    form.PNGButton1Click();
    EXPECT_FALSE(form.InputConfirmed());
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    form.Edit->setText("2147483647");
    form.PNGButton1Click();
    EXPECT_TRUE(form.InputConfirmed());
}

}  // namespace
