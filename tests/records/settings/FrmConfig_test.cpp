// The settings centre window: what it shows, its two buttons, its refusal of users
// without the administrator mark, and its error boxes.
#include "records/settings/FrmConfig.h"

#include "SettingsTestDb.h"
#include "foundation/messages/MessageBoxBackend.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>

namespace {

using kivo_test::SettingsTestDb;
using Kind = TRecordingMessageBoxBackend::Request::Kind;

// Operates TFrmConfig through its controls and buttons and checks the rows, the program values and
// the recorded message boxes. The form loads while it is constructed, so rows and write blocks are
// prepared before it exists. Boxes and modal dialogs go to a recorder, which has to be in place
// before anything can open one. For ShowSettingsCentre, a queued callback plays the user while the
// dialog runs, and IsAdminUser decides whether the dialog opens at all.
class FrmConfigTest : public SettingsTestDb {};

TEST_F(FrmConfigTest, ShowsTheStoredOptionsInItsControls) {
    // Settings 10 and 16 hold inverted flags: the 1 unchecks XCheckBox5 and the 0 checks
    // XCheckBox6.
    const std::pair<int, int> rows[] = {{1, 1}, {2, 14}, {3, -6}, {4, 0}, {5, 3000}, {7, 1}, {10, 1}, {16, 0}, {36, 1}};
    for (const auto& [id, value] : rows) PutRow(id, value);
    TFrmConfig form;
    ASSERT_TRUE(form.Loaded()) << form.LoadError().toStdString();
    EXPECT_EQ(form.windowTitle(), "设置中心");
    EXPECT_TRUE(form.XCheckBox1->isChecked());
    EXPECT_EQ(form.IntEdit1->value(), 14);
    EXPECT_EQ(form.IntEdit2->value(), -6);
    EXPECT_FALSE(form.XCheckBox2->isChecked());
    EXPECT_EQ(form.IntEdit3->value(), 3000);
    // The same 200 that a load uses as the lower limit for a stored interval, so control and load
    // agree on the smallest value.
    EXPECT_EQ(form.IntEdit3->minimum(), 200);
    EXPECT_TRUE(form.XCheckBox3->isChecked());
    EXPECT_FALSE(form.XCheckBox5->isChecked());
    EXPECT_TRUE(form.XCheckBox6->isChecked());
    EXPECT_TRUE(form.Cb_ReadExcel->isChecked());
    EXPECT_TRUE(form.OffSetRd1->isChecked());
    EXPECT_TRUE(form.XBitBtn1->isEnabled());

    // Captions as the user reads them; the carried options stay out of sight.
    EXPECT_EQ(form.XCheckBox1->text(), "(A).启用全局偏移(对全部模版生效)");
    EXPECT_EQ(form.XCheckBox2->text(), "(B).自动定时连续打印(适合自动进纸的连续打印)");
    EXPECT_EQ(form.XCheckBox3->text(), "(C).自动走纸  打印时,由程序根据模版中的设置控制走纸长度");
    EXPECT_EQ(form.XCheckBox5->text(), "(C1). 动态补偿纸张宽度(推荐选择)");
    EXPECT_EQ(form.XCheckBox6->text(), "(C2). 横向打印(推荐选择)");
    EXPECT_EQ(form.XCheckBox6->toolTip(), "设置打印方向");
    EXPECT_EQ(form.Cb_ReadExcel->text(),
              "(H).优先使用Microsoft Excel读取Excel文件和CSV文件(最多64列，1万行,同名的列，可能会被忽略)");
    EXPECT_EQ(form.XBitBtn1->text(), "保存并关闭");
    EXPECT_EQ(form.XOk2->text(), "直接退出");
    EXPECT_EQ(form.XOk2->toolTip(), "不保存任何修改，直接退出");
    // The form is never shown here, so isVisible would be false for every control. isHidden is
    // true just for those hidden explicitly. The casts give the list elements one common type,
    // which the braced list needs.
    for (QWidget* hidden : {static_cast<QWidget*>(form.XCheckBox4), static_cast<QWidget*>(form.OffSetRd1),
                            static_cast<QWidget*>(form.OffSetRd2), static_cast<QWidget*>(form.NumEdit)})
        EXPECT_TRUE(hidden->isHidden()) << hidden->metaObject()->className();
    for (QWidget* shown : {static_cast<QWidget*>(form.XCheckBox3), static_cast<QWidget*>(form.Cb_ReadExcel)})
        EXPECT_FALSE(shown->isHidden());
}

TEST_F(FrmConfigTest, SaveAndCloseStoresTheControlsAndQuitStoresNothing) {
    {
        TFrmConfig form;
        form.XCheckBox2->setChecked(true);
        form.IntEdit3->setValue(1200);
        form.XCheckBox5->setChecked(false);
        form.XBitBtn1->click();
        EXPECT_EQ(form.result(), QDialog::Accepted);
    }
    EXPECT_EQ(Row(CfgTimedPrint).first, 1);
    EXPECT_EQ(Row(CfgTimedPrintInterval).first, 1200);
    // The unchecked box is stored as 1, as the row says that the compensation is off.
    EXPECT_EQ(Row(CfgWidthCompensationOff).first, 1);
    EXPECT_FALSE(WidthCompensationOn);
    EXPECT_TRUE(TimedPrintOn);
    EXPECT_EQ(AutoPrintWaitMs, 1200);

    // Set between the two windows, so the second one loads a 1 that its unchecked box would turn
    // into 0 if quitting saved anything.
    PutRow(CfgPreferExcelApp, 1);
    {
        TFrmConfig form;
        form.Cb_ReadExcel->setChecked(false);
        form.IntEdit3->setValue(400);
        form.XOk2->click();
        EXPECT_EQ(form.result(), QDialog::Rejected);
    }
    EXPECT_EQ(Row(CfgPreferExcelApp).first, 1);
    // Still the 1200 from the first window; the 400 typed into the second one is dropped.
    EXPECT_EQ(Row(CfgTimedPrintInterval).first, 1200);
    // The values the window's load refreshed stay refreshed.
    EXPECT_TRUE(PreferExcelApp);
}

TEST_F(FrmConfigTest, AFailedSaveShowsAnErrorBoxAndKeepsTheWindowOpen) {
    TScopedRecordingMessageBoxes boxes;
    // The trigger reacts to inserts and updates, not to reads, so the form still loads normally
    // and fails at the save.
    BlockWritesOf(CfgPreferExcelApp);
    TFrmConfig form;
    form.Cb_ReadExcel->setChecked(true);
    form.XCheckBox6->setChecked(false);
    form.XOk1Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("setting 36 is locked")) << boxes.Requests()[0].Text.toStdString();
    // The dialog is not accepted after a failed save, so the user's changes stay on screen.
    EXPECT_NE(form.result(), QDialog::Accepted);
    EXPECT_EQ(Row(CfgPreferExcelApp).first, 0);
    // The failure of setting 36 does not hold back the others: landscape was switched off, which
    // is stored as 1.
    EXPECT_EQ(Row(CfgLandscapeOff).first, 1);
}

TEST_F(FrmConfigTest, OnlyAdministratorsGetTheWindow) {
    TScopedRecordingMessageBoxes boxes;
    IsAdminUser = false;
    ShowSettingsCentre(nullptr);
    ASSERT_EQ(boxes.Requests().size(), 1u);
    const auto& refusal = boxes.Requests()[0];
    // An opened dialog would be recorded as Kind::Dialog, so a single request of kind Message
    // means the window never appeared.
    EXPECT_EQ(refusal.RequestKind, Kind::Message);
    EXPECT_EQ(refusal.Text, "需要管理员权限,请使用管理员用户登陆");
    EXPECT_EQ(refusal.Caption, "无法操作");
    EXPECT_EQ(refusal.Flags & MB_ICONMASK, MB_ICONWARNING);

    IsAdminUser = true;
    // Queued before the call because ShowSettingsCentre runs the dialog modally and returns after
    // it has closed.
    boxes.Recorder().QueueDialog([](QDialog& dialog) {
        // The cast to a reference throws if a different dialog turns up, so the test cannot pass
        // on the wrong window.
        auto& form = dynamic_cast<TFrmConfig&>(dialog);
        form.XCheckBox1->setChecked(true);
        form.IntEdit1->setValue(21);
        form.XBitBtn1->click();
    });
    ShowSettingsCentre(nullptr);
    // The refusal from the first call is still in the list, so the dialog is the second request.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[1].RequestKind, Kind::Dialog);
    EXPECT_EQ(boxes.Requests()[1].Caption, "设置中心");
    EXPECT_EQ(boxes.Requests()[1].Answer, QDialog::Accepted);
    EXPECT_EQ(Row(CfgGlobalOffset).first, 1);
    EXPECT_EQ(Row(CfgGlobalOffsetX).first, 21);
    EXPECT_TRUE(GlobalOffsetOn);
}

TEST_F(FrmConfigTest, AWindowThatCouldNotLoadCannotOverwriteTheSettings) {
    TScopedRecordingMessageBoxes boxes;
    IsAdminUser = true;
    CloseFireBirdDb();
    boxes.Recorder().QueueDialog([](QDialog& dialog) {
        auto& form = dynamic_cast<TFrmConfig&>(dialog);
        EXPECT_FALSE(form.XBitBtn1->isEnabled());
        // Calling the handler directly gets past the disabled button, so the handler has to refuse
        // by itself as well.
        form.XOk1Click();  // does nothing
        EXPECT_NE(form.result(), QDialog::Accepted);
        form.XOk2Click();
    });
    ShowSettingsCentre(nullptr);
    // The error box and the dialog, in that order: the window opens even though the load failed. A
    // third request would mean that the blocked save had shown a box.
    ASSERT_EQ(boxes.Requests().size(), 2u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "错误");
    EXPECT_TRUE(boxes.Requests()[0].Text.contains("无法读取设置")) << boxes.Requests()[0].Text.toStdString();
    EXPECT_EQ(boxes.Requests()[1].RequestKind, Kind::Dialog);
    EXPECT_EQ(boxes.Requests()[1].Answer, QDialog::Rejected);
}

}  // namespace
