/*
 * Checks the window that counts down before the next automatic print, using a clock set by hand so
 * that no test really waits. Each test installs the clock first, then sets the wait, then creates
 * a window, which takes both at construction. Moving the clock and calling the timer's handler
 * directly stands for time passing; running out accepts the dialog, and stopping it rejects it.
 * The last two tests go through the functions that open the window themselves and reach it by a
 * script queued in the message box recorder.
 */
#include "printing/dialogs/FrmAutoPrint.h"

#include "foundation/messages/MessageBoxBackend.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Drives the windows' tick clock by hand for the life of the object, starting at
// `start`; AutoPrintWaitMs is put back too.
class ManualClock {
public:
    explicit ManualClock(uint32_t start) : now_(start) {
        // The clock reads this object through `this`, so it must be taken out again before the
        // object dies. Windows are therefore declared after the ManualClock and are destroyed
        // before it.
        previous_ = TFrmAutoPrints::SetTickClock([this] { return now_; });
    }
    ~ManualClock() {
        TFrmAutoPrints::SetTickClock(previous_);
        AutoPrintWaitMs = savedWait_;
    }
    void Set(uint32_t tick) { now_ = tick; }

private:
    uint32_t now_;
    TFrmAutoPrints::TTickClock previous_;
    // The member is initialised before the constructor's body runs, so it holds the wait from
    // before the test. A test must create the clock before it assigns AutoPrintWaitMs, or the
    // changed value would be the one restored.
    int savedWait_ = AutoPrintWaitMs;
};

struct Step {
    uint32_t after;  // ms since the window was created
    const char* shown;
    bool closed;
};

struct CountdownCase {
    const char* name;
    int waitMs;
    uint32_t start;  // tick at creation
    std::vector<Step> steps;
};

class CountdownRun : public ::testing::TestWithParam<CountdownCase> {};

// No event loop runs here, so the real timer never fires and the label changes only through the
// explicit calls.
TEST_P(CountdownRun, ShowsTheTimeLeftAndClosesByItselfWhenItRunsOut) {
    const CountdownCase& c = GetParam();
    ManualClock clock(c.start);
    AutoPrintWaitMs = c.waitMs;
    TFrmAutoPrints form;
    EXPECT_EQ(form.WaitMs, c.waitMs);
    EXPECT_EQ(form.StartTick, c.start);
    EXPECT_EQ(form.LastShownTick, 0u);
    for (const Step& s : c.steps) {
        SCOPED_TRACE(s.after);
        // Unsigned arithmetic keeps the elapsed time right across the wrap. From 0xFFFFFF00, 300
        // ms later the tick is 44, and 44 minus the start is again 300, which leaves 4700 of 5000.
        clock.Set(c.start + s.after);  // wraps where the start is near the top
        form.Timer1Timer();
        // With a wait of 5001, 100 ms leave 4901 and show 4 seconds. At 1100 exactly 1000 ms have
        // passed since then and the label stays; at 1101 it changes to 3, as 3900 are left.
        EXPECT_EQ(form.Label1->text(), QString::fromUtf8(s.shown));
        EXPECT_EQ(form.result(), s.closed ? QDialog::Accepted : 0);
        // QDialog::Rejected is also 0, so the result alone cannot tell a running window from a
        // rejected one; the active timer does.
        EXPECT_EQ(form.Timer1->isActive(), !s.closed);
    }
    EXPECT_FALSE(form.Aborted);
}

// Up to 5000 ms every step shows milliseconds; above, whole seconds rounded down, shown
// again only when more than a second has passed since they were last shown.
INSTANTIATE_TEST_SUITE_P(
    Waits, CountdownRun,
    ::testing::Values(
        CountdownCase{
            "Milliseconds",
            5000,
            1000,
            {{100, "4900毫秒", false}, {200, "4800毫秒", false}, {4999, "1毫秒", false}, {5000, "0毫秒", true}}},
        CountdownCase{"MillisecondsAcrossTheWrap",
                      5000,
                      0xFFFFFF00u,
                      {{100, "4900毫秒", false}, {300, "4700毫秒", false}, {5000, "0毫秒", true}}},
        CountdownCase{"Seconds",
                      5001,
                      50000,
                      {{100, "4秒", false},
                       {600, "4秒", false},
                       {1100, "4秒", false},
                       {1101, "3秒", false},
                       {2101, "3秒", false},
                       {2102, "2秒", false},
                       {5000, "0秒", false},
                       {5001, "0秒", true}}},
        // The first step shows at once even on a clock that starts at 0 or wraps soon.
        CountdownCase{"SecondsFromTickZero", 5001, 0, {{100, "4秒", false}, {900, "4秒", false}, {1200, "3秒", false}}},
        CountdownCase{"SecondsAcrossTheWrap",
                      30000,
                      0xFFFFFE00u,
                      {{100, "29秒", false}, {1101, "28秒", false}, {29999, "0秒", false}, {30000, "0秒", true}}},
        CountdownCase{"NoWait", 0, 7, {{100, "0毫秒", true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrmAutoPrintsTest, CaptionsAndTheWaitTakenAtCreation) {
    ManualClock clock(123);
    AutoPrintWaitMs = 7000;
    TFrmAutoPrints form;
    AutoPrintWaitMs = 1;  // later changes reach only later windows
    EXPECT_EQ(form.WaitMs, 7000);
    EXPECT_EQ(form.windowTitle(), "自动打印等待窗口");
    EXPECT_EQ(form.cyBitBtn1->text(), "终止打印(按Esc键)");
    EXPECT_EQ(form.Timer1->interval(), 100);
    EXPECT_TRUE(form.Timer1->isActive());
    EXPECT_FALSE(form.Aborted);
    EXPECT_TRUE(form.Label1->font().bold());
    EXPECT_EQ(form.Label1->font().pixelSize(), 16);
    // The title bar offers no close button, but the window can still be closed by the system,
    // which the next test covers.
    EXPECT_FALSE(form.windowFlags().testFlag(Qt::WindowCloseButtonHint));
}

TEST(FrmAutoPrintsTest, EscapeOrTheButtonStops) {
    enum How { EscOnForm, EscOnButton, Click, SystemClose };
    for (How how : {EscOnForm, EscOnButton, Click, SystemClose}) {
        SCOPED_TRACE(how);
        ManualClock clock(10);
        AutoPrintWaitMs = 3000;
        TFrmAutoPrints form;
        switch (how) {
        case EscOnForm: QTest::keyClick(&form, Qt::Key_Escape); break;
        // The button is the likely holder of the keyboard focus, so Escape must work when the key
        // arrives there and not at the window.
        case EscOnButton: QTest::keyClick(form.cyBitBtn1, Qt::Key_Escape); break;
        case Click: form.cyBitBtn1->click(); break;
        case SystemClose:
            // QDialog turns a close into a rejection only while it is visible, so the window has
            // to be shown first.
            form.show();
            form.close();
            break;
        }
        // A fresh dialog already has the result 0, equal to Rejected, so this flag and the stopped
        // timer are the real proof.
        EXPECT_TRUE(form.Aborted);
        EXPECT_EQ(form.result(), QDialog::Rejected);
        EXPECT_FALSE(form.Timer1->isActive());
    }
}

// Only an accepted window lets the printing go on. Escape returns false, and so does a window that
// no script answers, so an unexpected end counts as a stop.
TEST(FrmAutoPrintsTest, WaitBetweenRecordsGoesOnOnlyWhenItRanOut) {
    enum How { RunOut, Stop, Unanswered };
    for (How how : {RunOut, Stop, Unanswered}) {
        SCOPED_TRACE(how);
        ManualClock clock(500);
        AutoPrintWaitMs = 2000;
        TScopedRecordingMessageBoxes boxes;
        if (how != Unanswered) {
            boxes.Recorder().QueueDialog([&](QDialog& d) {
                auto& form = dynamic_cast<TFrmAutoPrints&>(d);
                EXPECT_EQ(form.Label2->text(), "更改打印时间间隔:设置中心->B设置项");
                EXPECT_EQ(form.WaitMs, 2000);
                if (how == Stop) {
                    QTest::keyClick(&form, Qt::Key_Escape);
                } else {
                    // The window was created at tick 500 with a wait of 2000, so 2500 is the first
                    // tick at which it runs out.
                    clock.Set(2500);
                    form.Timer1Timer();
                }
            });
        }
        EXPECT_EQ(WaitBeforeNextRecord(), how == RunOut);
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "自动打印等待窗口");
    }
}

// The intervals 0, 5000 and 90000 lie below and above 30 seconds, and none of them may shorten or
// lengthen this wait.
TEST(FrmAutoPrintsTest, TearOffWaitIsThirtySecondsWhateverTheInterval) {
    for (int interval : {0, 5000, 90000}) {
        SCOPED_TRACE(interval);
        ManualClock clock(1000);
        AutoPrintWaitMs = interval;
        TScopedRecordingMessageBoxes boxes;
        bool ranOut = false;
        boxes.Recorder().QueueDialog([&](QDialog& d) {
            auto& form = dynamic_cast<TFrmAutoPrints&>(d);
            EXPECT_EQ(form.WaitMs, 30000);
            EXPECT_EQ(form.Label3->text(), "为了安全，请勿将手放入打印机");
            EXPECT_EQ(form.Label2->text(), "请撕下打印好的单据(30秒后打印机将往回走纸)\n请勿关闭打印机");
            EXPECT_EQ(form.cyBitBtn1->text(), "终止等待(按Esc键)");
            clock.Set(1000 + 100);
            form.Timer1Timer();
            EXPECT_EQ(form.Label1->text(), "29秒");
            clock.Set(1000 + 29999);
            form.Timer1Timer();
            EXPECT_EQ(form.result(), 0);
            clock.Set(1000 + 30000);
            form.Timer1Timer();
            // The window lives only inside RunTearOffWait, so the outcome is noted here. It also
            // proves that the script ran at all.
            ranOut = form.result() == QDialog::Accepted && !form.Aborted;
        });
        RunTearOffWait();
        EXPECT_TRUE(ranOut);
    }
}

}  // namespace
