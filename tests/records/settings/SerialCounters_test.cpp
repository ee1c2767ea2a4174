// The serial counters: reading and restarting them, the operation log, and the
// dialog with its confirmation of a value below the current one.
#include "records/settings/SerialCounters.h"
#include "records/settings/FrmGenSetting.h"

#include "SettingsTestDb.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

namespace {

using kivo_test::SettingsTestDb;
using Kind = TRecordingMessageBoxBackend::Request::Kind;

// Checks the ten database sequences behind the serial numbers, first through the functions that
// read and restart them and then through the TFrmGenSetting dialog. Draw uses up a number while
// Current just looks, so a test can tell the present value from the next one handed out. A restart
// sets the present value, and the next draw gives one more. Successful restarts are logged in
// group 10, which the tests read back to see what was changed and what was not.
class SerialCountersTest : public SettingsTestDb {
protected:
    static qint64 Draw(int index) { return NextGeneratorValue(SerialCounterSequence(index)); }
    static qint64 Current(int index) {
        // A start value that none of the tests expects, so a failed read cannot be mistaken for a
        // counter at 0.
        qint64 value = -99;
        EXPECT_TRUE(ReadSerialCounter(index, value));
        return value;
    }
};

TEST_F(SerialCountersTest, NamesOfTheTenCounters) {
    // The index counts from 0 and the name from 1, so 4 gives the sequence ending in 5. The
    // indexes -1 and 10 lie just outside the valid range 0 to 9.
    const std::pair<int, QString> cases[] = {
        {0, "GEN_PP_APP_ID_1"}, {4, "GEN_PP_APP_ID_5"}, {9, "GEN_PP_APP_ID_10"}, {-1, ""}, {10, ""}};
    for (const auto& [index, name] : cases) EXPECT_EQ(SerialCounterSequence(index), name) << index;
    // The 7 must still be there at the end: a refused read does not touch the caller's variable.
    qint64 value = 7;
    QString error;
    EXPECT_FALSE(ReadSerialCounter(10, value, &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_FALSE(RestartSerialCounter(-1, 0, 5));
    EXPECT_EQ(value, 7);
}

TEST_F(SerialCountersTest, RestartMakesTheNextNumberFollowTheNewValueAndIsLogged) {
    CurrentUserName = "张三";
    EXPECT_EQ(Draw(0), 1);
    EXPECT_EQ(Draw(0), 2);
    EXPECT_EQ(Current(0), 2);
    // The second argument is the old value as it appears in the log line, the third is the new
    // one. The counter then stands at 100 and hands out 101 next.
    ASSERT_TRUE(RestartSerialCounter(0, 2, 100));
    EXPECT_EQ(Current(0), 100);
    EXPECT_EQ(Draw(0), 101);
    // Only the chosen counter moved.
    EXPECT_EQ(Current(1), 0);
    // Counters are counted from 1 in the log.
    ASSERT_TRUE(RestartSerialCounter(9, 0, 5000000000));
    // 5000000000 does not fit into 32 bits, so the restart, the sequence and the log all have to
    // carry 64-bit numbers.
    EXPECT_EQ(Draw(9), 5000000001);
    EXPECT_EQ(LogLines(10), QStringList({"张三|重置流水号:  第1个流水号， 原值= 2, 新值=100",
                                         "张三|重置流水号:  第10个流水号， 原值= 0, 新值=5000000000"}));
}

TEST_F(SerialCountersTest, AFailedRestartIsReportedAndNotLogged) {
    // The sequence ending in 3 belongs to index 2, which the calls below use.
    ASSERT_TRUE(RunSqlCommitted("drop sequence GEN_PP_APP_ID_3"));
    qint64 value = 0;
    QString error;
    EXPECT_FALSE(ReadSerialCounter(2, value, &error));
    EXPECT_TRUE(error.contains("GEN_PP_APP_ID_3")) << error.toStdString();
    // Emptied so that the next check cannot pass on the text left by the failed read.
    error.clear();
    EXPECT_FALSE(RestartSerialCounter(2, 0, 50, &error));
    EXPECT_TRUE(error.contains("GEN_PP_APP_ID_3")) << error.toStdString();
    EXPECT_TRUE(LogLines(10).isEmpty());
}

TEST_F(SerialCountersTest, DialogListsTheCountersAndShowsTheChosenValue) {
    TFrmGenSetting form;
    EXPECT_EQ(form.windowTitle(), "流水号设置");
    ASSERT_EQ(form.CB_SerialCreator->count(), 10);
    EXPECT_EQ(form.CB_SerialCreator->itemText(0), "第0个流水号计数器");
    // The list counts from 0 whereas the log counts from 1: entry 3 here is the fourth counter in
    // a log line.
    EXPECT_EQ(form.CB_SerialCreator->itemText(1), "第1个流水号计数器 ");
    EXPECT_EQ(form.CB_SerialCreator->itemText(9), "第9个流水号计数器 ");
    EXPECT_EQ(form.PNGButton2->text(), "保存设置");
    EXPECT_EQ(form.XButton1->text(), "关闭");
    // Nothing is selected at first and the edit stays disabled until a counter has been chosen, so
    // there is no value to change by accident.
    EXPECT_EQ(form.CB_SerialCreator->currentIndex(), -1);
    EXPECT_FALSE(form.EdSerial->isEnabled());

    // Saving without a chosen counter does nothing.
    TScopedRecordingMessageBoxes boxes;
    form.PNGButton2->click();
    EXPECT_TRUE(boxes.Requests().empty());
    EXPECT_TRUE(LogLines(10).isEmpty());

    // Drawn before the entry is selected, as the dialog reads the counter at the moment of
    // selection and then shows 4.
    for (int i = 0; i < 4; ++i) Draw(3);
    form.CB_SerialCreator->setCurrentIndex(3);
    EXPECT_TRUE(form.EdSerial->isEnabled());
    EXPECT_EQ(form.EdSerial->text(), "4");
    form.CB_SerialCreator->setCurrentIndex(0);
    EXPECT_EQ(form.EdSerial->text(), "0");

    // The designer's entry runs it modally; closing it changes nothing.
    ShowSerialCounterSettings(nullptr);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].RequestKind, Kind::Dialog);
    EXPECT_EQ(boxes.Requests()[0].Caption, "流水号设置");
    // Looking at a counter in the dialog, or closing it, uses up no number.
    EXPECT_EQ(Current(3), 4);
}

TEST_F(SerialCountersTest, DialogAsksBeforeGoingBackAndRestartsOnlyWhenConfirmed) {
    for (int i = 0; i < 50; ++i) Draw(1);
    TScopedRecordingMessageBoxes boxes;
    TFrmGenSetting form;
    form.CB_SerialCreator->setCurrentIndex(1);
    ASSERT_EQ(form.EdSerial->text(), "50");

    struct Case {
        QString typed;
        int answer;  // 0: no question expected
        qint64 after;
    };
    // The cases build on each other, so their order matters: the counter goes from 50 to 80, stays
    // there after the refusal, drops to 10 and remains at 10.
    const Case cases[] = {
        {"80", 0, 80},      // forwards: no question
        {"10", IDNO, 80},   // backwards, refused
        {"10", IDYES, 10},  // backwards, confirmed
        {"10", 0, 10},      // the same value: nothing can repeat
        {"", 0, 10},        // no number: a warning, nothing changes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // Cleared for each case, so the sizes checked below count the boxes of this step alone.
        boxes.Recorder().Requests.clear();
        // The answer has to be waiting before the click, because the question is asked and
        // answered inside PNGButton2Click.
        if (c.answer) boxes.Recorder().QueueAnswer(c.answer);
        form.EdSerial->setText(c.typed);
        form.PNGButton2Click();
        if (c.answer) {
            ASSERT_EQ(boxes.Requests().size(), 1u);
            EXPECT_EQ(boxes.Requests()[0].Flags & MB_TYPEMASK, MB_YESNO);
            EXPECT_TRUE(boxes.Requests()[0].Text.contains("小于计数器的当前值"));
        } else if (c.typed.isEmpty()) {
            ASSERT_EQ(boxes.Requests().size(), 1u);
            EXPECT_EQ(boxes.Requests()[0].Caption, "提示");
        } else {
            EXPECT_TRUE(boxes.Requests().empty());
        }
        EXPECT_EQ(Current(1), c.after);
    }
    // Three lines for five attempts: the refused and the empty one leave no trace, while
    // restarting at the same 10 is logged. The old values 50, 80 and 10 show that the dialog
    // follows the counter without a new selection.
    EXPECT_EQ(LogLines(10), QStringList({"admin|重置流水号:  第2个流水号， 原值= 50, 新值=80",
                                         "admin|重置流水号:  第2个流水号， 原值= 80, 新值=10",
                                         "admin|重置流水号:  第2个流水号， 原值= 10, 新值=10"}));
}

TEST_F(SerialCountersTest, DialogShowsAnErrorWhenTheCounterIsGone) {
    // Index 5 in the list stands for the sequence ending in 6; it is gone before the dialog tries
    // to read it.
    ASSERT_TRUE(RunSqlCommitted("drop sequence GEN_PP_APP_ID_6"));
    TScopedRecordingMessageBoxes boxes;
    TFrmGenSetting form;
    form.CB_SerialCreator->setCurrentIndex(5);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_FALSE(form.EdSerial->isEnabled());
    form.PNGButton2Click();
    // The second box comes from the save, which cannot go ahead without a counter value and so
    // logs nothing.
    EXPECT_EQ(boxes.Requests().size(), 2u);
    EXPECT_TRUE(LogLines(10).isEmpty());
}

}  // namespace
