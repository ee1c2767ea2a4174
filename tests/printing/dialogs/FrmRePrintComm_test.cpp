/*
 * Checks the repeat print form and AskRepeatPrint, which share one stored value, the interval in
 * Config.ini. The form reads it at creation and writes it on confirmation, while the number of
 * copies is never stored. AskRepeatPrint opens the form when it is given a count of 0, and
 * otherwise combines the given count with the stored interval.
 */
#include "printing/dialogs/FrmRePrintCommUtils.h"

#include "foundation/base/AppPaths.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/IniFile.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <optional>

namespace {

const QString kSection = QStringLiteral("Animal");
const QString kKey = QStringLiteral("RePrintTick");

class FrmRePrintCommTest : public ::testing::Test {
protected:
    // The key is deleted before each test as well as after it, because a value left by an aborted
    // run would hide the default interval.
    void SetUp() override { ini_.DeleteKey(kSection, kKey); }
    void TearDown() override { ini_.DeleteKey(kSection, kKey); }

    // Must name the file the form itself uses, since the tests pass values to the form and check
    // its writes through it.
    TIniFile ini_{ProgramPath(QStringLiteral("Config.ini"))};
    TScopedRecordingMessageBoxes boxes_;
};

TEST_F(FrmRePrintCommTest, StartsWithOneCopyAndTheStoredInterval) {
    struct Case {
        const char* stored;  // null: no key
        int shown;
    };
    // Values outside 1 to 999 are brought into the range of the edit.
    const Case cases[] = {{nullptr, 10}, {"25", 25}, {"abc", 10}, {"0", 1}, {"5000", 999}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored : "(none)");
        if (c.stored)
            ASSERT_TRUE(ini_.WriteString(kSection, kKey, QString::fromLatin1(c.stored)));
        else
            ini_.DeleteKey(kSection, kKey);
        // Created only after the key is written, because the interval is read once at creation.
        TFrmRePrintComm form;
        EXPECT_EQ(form.RP_edit2->value(), c.shown);
        EXPECT_EQ(form.RP_edit1->value(), 1);
    }
    TFrmRePrintComm form;
    EXPECT_EQ(form.windowTitle(), "重复打印");
    EXPECT_EQ(form.XOk1->text(), "确定");
    EXPECT_EQ(form.XOk1->toolTip(), "保存并关闭");
    EXPECT_EQ(form.RP_edit1->minimum(), 1);
    EXPECT_EQ(form.RP_edit1->maximum(), 999);
    EXPECT_EQ(form.RP_edit2->minimum(), 1);
    EXPECT_EQ(form.RP_edit2->maximum(), 999);
    EXPECT_FALSE(form.Confirmed);
}

// Only the interval is kept, and only by "确定"; reopening shows it and one copy again.
TEST_F(FrmRePrintCommTest, ConfirmStoresOnlyTheInterval) {
    boxes_.Recorder().QueueDialog([](QDialog& d) {
        auto& f = dynamic_cast<TFrmRePrintComm&>(d);
        f.RP_edit1->setValue(7);
        f.RP_edit2->setValue(42);
        f.XOk1->click();
    });
    // A count of 0 means none was given, so the form is run and the queued callback answers it.
    const std::optional<TRepeatPrintChoice> choice = AskRepeatPrint(0);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Count, 7);
    EXPECT_EQ(choice->IntervalSeconds, 42);
    EXPECT_EQ(ini_.ReadString(kSection, kKey, {}), "42");
    // The section must hold this key alone, which shows that the 7 copies were not stored beside
    // the interval.
    EXPECT_EQ(ini_.ReadSection(kSection), QStringList{kKey});

    TFrmRePrintComm again;
    EXPECT_EQ(again.RP_edit2->value(), 42);
    EXPECT_EQ(again.RP_edit1->value(), 1);
}

TEST_F(FrmRePrintCommTest, ClosingOtherwiseStoresNothingAndPrintsNothing) {
    ASSERT_TRUE(ini_.WriteInteger(kSection, kKey, 12));
    for (bool escape : {true, false}) {
        SCOPED_TRACE(escape);
        boxes_.Recorder().QueueDialog([escape](QDialog& d) {
            auto& f = dynamic_cast<TFrmRePrintComm&>(d);
            // Differs from the stored 12, so a write on either way of closing would be noticed.
            f.RP_edit2->setValue(99);
            if (escape)
                QTest::keyClick(&f, Qt::Key_Escape);
            else
                f.reject();
        });
        EXPECT_FALSE(AskRepeatPrint(0));
        EXPECT_EQ(ini_.ReadInteger(kSection, kKey, 0), 12);
    }
}

TEST_F(FrmRePrintCommTest, GivenCountIsUsedWithoutAsking) {
    ASSERT_TRUE(ini_.WriteInteger(kSection, kKey, 30));
    // No answer is queued here, and the empty request list below shows that a given count never
    // opens the form. The interval still comes from the file.
    const std::optional<TRepeatPrintChoice> choice = AskRepeatPrint(5);
    ASSERT_TRUE(choice);
    EXPECT_EQ(choice->Count, 5);
    EXPECT_EQ(choice->IntervalSeconds, 30);
    EXPECT_TRUE(boxes_.Requests().empty());
    EXPECT_EQ(ini_.ReadInteger(kSection, kKey, 0), 30);
}

}  // namespace
