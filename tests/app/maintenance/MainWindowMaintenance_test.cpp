// The maintenance commands as the main window offers them: the menu items and links
// with their administrator check, the tree's popup menu and the renumber button. With
// KIVO_MAINTENANCE_SHOT naming a folder, the new-template dialog and the window after a
// new category and template are saved there as PNG.
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/maintenance/FrmNew.h"
#include "app/maintenance/TemplateCommands.h"
#include "app/mainwindow/FrmMain.h"

#include "tests/app/library/LibraryTestDb.h"

#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

void Settle() {
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
}

TEST(MainWindowMaintenance, MenuAndLinksMakeCategoriesAndTemplatesForAdministrators) {
    CloseFireBirdDb();
    const bool wasAdmin = IsAdminUser;
    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("kivo.xml"),
                                          "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Root ver=\"1.0\"/>"));
    TScopedRecordingMessageBoxes boxes;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddTemplate(10, "T10", "R1", "中通快递", PageXml(LabelNode("0123456789ABCDEF0123456789ABCDEF", "收件人")),
                SettingsXml({{"REALWIDTH", "100"}, {"REALHEIGHT", "60"}, {"REALTYPE", "1"}}));
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();
    TTemplateCommands& commands = *window->TemplateCommands;

    // the controls and their captions
    EXPECT_EQ(commands.MylinkEx8->text(), "新建类别  ");
    EXPECT_EQ(commands.MylinkEx7->text(), "新建模版  ");
    EXPECT_EQ(commands.MylinkEx6->text(), "重命名    ");
    EXPECT_EQ(commands.MylinkEx5->text(), "删除模板   ");
    EXPECT_EQ(commands.PNGButton49->Caption(), "整理数据库");
    QStringList popup;
    for (const QAction* a : window->XTreeView1->actions()) popup << (a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(popup.mid(0, 5), (QStringList{"↑ 向上移动", "↓ 向下移动", "移动到最前", "-", "设置颜色"}));
    EXPECT_TRUE(popup.contains("按模板大小创建纸张"));

    // without the mark: refused, nothing asked
    IsAdminUser = false;
    boxes.Recorder().Requests.clear();
    window->N29->trigger();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Caption, "无法操作");

    // with it: the menu item asks for the name, the link opens the dialog
    IsAdminUser = true;
    boxes.Recorder().Requests.clear();
    window->XTreeView1->setCurrentItem(window->XTreeView1->topLevelItem(0));
    boxes.Recorder().QueueInput(true, "韵达专区");
    window->N29->trigger();
    QTreeWidgetItem* root = window->XTreeView1->topLevelItem(0);
    ASSERT_EQ(root->childCount(), 2);
    EXPECT_EQ(root->child(0)->text(0), "韵达专区");
    window->XTreeView1->setCurrentItem(root->child(0));
    boxes.Recorder().QueueDialog([](QDialog& dialog) {
        auto& form = dynamic_cast<TFrmNew&>(dialog);
        form.XEdit1->setText("韵达快递");
        form.XEdit2->setText("120");
        form.XEdit3->setText("70");
        form.cySpeedButton9->click();
    });
    emit commands.MylinkEx7->clicked();
    ASSERT_EQ(root->child(0)->childCount(), 1);
    EXPECT_EQ(window->XTreeView1->currentItem()->text(0), "韵达快递");
    EXPECT_EQ(window->Opener->CurrentPage->Title(), "韵达快递");
    for (const auto& r : boxes.Requests())
        EXPECT_NE(r.RequestKind, TRecordingMessageBoxBackend::Request::Kind::Message) << r.Text.toStdString();

    if (const QByteArray shot = qgetenv("KIVO_MAINTENANCE_SHOT"); !shot.isEmpty()) {
        const QString folder = QString::fromLocal8Bit(shot);
        window->resize(1280, 860);
        window->show();
        Settle();
        window->grab().save(folder + "/maintenance_window.png");
        TFrmNew form(window.get());
        form.XEdit1->setText("顺丰速运");
        form.show();
        Settle();
        form.grab().save(folder + "/frmnew.png");
    }
    window.reset();
    IsAdminUser = wasAdmin;
    QFile::remove(ProgramPath("kivo.xml"));
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

TEST(FrmNew, StartsWithFiftyAndOnlyItsButtonConfirms) {
    TFrmNew form;
    EXPECT_EQ(form.windowTitle(), "新建模版");
    EXPECT_FALSE(form.Ok);
    EXPECT_EQ(form.XEdit2->text(), "50");
    EXPECT_EQ(form.XEdit3->text(), "50");
    EXPECT_EQ(form.XEdit1->width(), 310);
    for (QWidget* hidden : std::initializer_list<QWidget*>{form.XEdit4, form.XSpeedButton1, form.AutoChk,
                                                           form.FastSetBtn1, form.FastSetBtn2})
        EXPECT_TRUE(hidden->isHidden());
    // digits only
    int pos = 0;
    QString typed = "12a";
    EXPECT_EQ(form.XEdit2->validator()->validate(typed, pos), QValidator::Invalid);
    typed = "120";
    EXPECT_EQ(form.XEdit3->validator()->validate(typed, pos), QValidator::Acceptable);

    form.reject();  // Escape and the window button
    EXPECT_FALSE(form.Ok);
    form.cySpeedButton9->click();
    EXPECT_TRUE(form.Ok);
    EXPECT_EQ(form.result(), QDialog::Accepted);
}

}  // namespace
