// The designer from the main window: the tool button 修改设计模板 and the tree's hover
// button 修改 open it on the selected template, and the window's timer reopens the
// template on the run-time page afterwards. With KIVO_DESIGNER_SHOT set, the designer
// as opened is saved there as PNG.
#include "app/library/LibraryTestDb.h"
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"

#include "designer/window/FrmDesign.h"

#include "elements/base/ElementRegistry.h"
#include "elements/page/EditPanels.h"

#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"

#include <QApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace library_test;

namespace {

// Both ids go into the page text of the two templates below, so T10 and T11 carry elements with
// the same ids.
const QString kLabelId = QStringLiteral("0123456789ABCDEF0123456789ABCDEF");
const QString kEditId = QStringLiteral("FEDCBA9876543210FEDCBA9876543210");

TEST(MainWindowDesigner, ButtonAndTreeOpenTheDesignerAndTheTemplateReopensAfter) {
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    // The administrator mark is a global, so its old value is kept here and put back at the end
    // for the tests that run later in the process.
    const bool wasAdmin = IsAdminUser;
    IsAdminUser = true;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    // Emptied after FormCreate and before LoadTemplateTree, so the tree holds just the category
    // and the two templates added below.
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    AddCategory(1, "R1", "RPNULL", "全部模板");
    // The four texts go in with one arg call, %1 also closing the element. The second arg fills
    // the lowest place marker left, %5, so a top of 30 gives <Top VALUE="30".
    auto node = [](const char* cls, const QString& id, const char* textProp, const QString& text, int top) {
        return QStringLiteral(
                   "<%1 TYPE=\"CLASS\"><ControlId VALUE=\"%2\" TYPE=\"CHAR\"/><%3 VALUE=\"%4\" TYPE=\"CHAR\"/>"
                   "<Left VALUE=\"40\" TYPE=\"NUM\"/><Top VALUE=\"%5\" TYPE=\"NUM\"/>"
                   "<Width VALUE=\"220\" TYPE=\"NUM\"/><Height VALUE=\"30\" TYPE=\"NUM\"/></%1>")
            .arg(QString::fromLatin1(cls), id, QString::fromLatin1(textProp), text)
            .arg(top);
    };
    const QString page = PageXml(node("TKIVOLabel", kLabelId, "LableCaption", "收件人: 张三", 30) +
                                 node("TKIVOEdit", kEditId, "Text", "上海市浦东新区", 80));
    AddTemplate(10, "T10", "R1", "中通快递", page,
                SettingsXml({{"REALWIDTH", "100"}, {"REALHEIGHT", "150"}, {"REALTYPE", "1"}}));
    AddTemplate(11, "T11", "R1", "韵达快递", page, SettingsXml({{"REALWIDTH", "90"}}));
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();
    ASSERT_NE(window->Opener->CurrentPage, nullptr);
    TEditPanels* before = window->Opener->CurrentPage;
    EXPECT_EQ(before->Title(), "中通快递");

    // One title is added for each designer that runs, so the size also counts the openings.
    std::vector<QString> titles;
    // The script runs in place of a user when the dialog comes up, which is after this lambda has
    // returned: that is why more is captured by value. A dialog of another type makes the
    // reference cast throw. An empty function, as in designer({}), records the title only.
    auto designer = [&](std::function<void(TFrmDesign&)> more) {
        boxes.Recorder().QueueDialog([&titles, more](QDialog& dialog) {
            auto& form = dynamic_cast<TFrmDesign&>(dialog);
            titles.push_back(form.windowTitle());
            if (more) more(form);
        });
    };

    // The tool button, on the template the tree opened first.
    designer([](TFrmDesign& form) {
        EXPECT_EQ(form.XEdit1->text(), "100");
        // A failed ASSERT returns from this script only; the test body goes on after the click.
        ASSERT_NE(form.DesignPage(), nullptr);
        if (const QByteArray shot = qgetenv("KIVO_DESIGNER_SHOT"); !shot.isEmpty()) {
            form.setWindowState(Qt::WindowNoState);
            form.resize(1280, 860);
            // Shown for the picture alone and hidden again before the script goes on; the event
            // rounds let layout and painting happen before the grab.
            form.show();
            for (int i = 0; i < 20; ++i) QApplication::processEvents();
            form.grab().save(QString::fromLocal8Bit(shot));
            form.hide();
        }
        // The width goes from 100 to 110 and is saved, the number looked for in the run-time
        // settings after the timer call.
        form.XEdit1->setText("110");
        ASSERT_TRUE(form.SaveTemplate());
    });
    window->ToolButton("PNGButton3")->clicked();
    ASSERT_EQ(titles.size(), 1u);
    EXPECT_EQ(titles[0], "设计器--中通快递");
    EXPECT_FALSE(DesignerModeFlag);
    // The click only leaves this mark. Reopening is the work of Timer1Timer, called by hand here,
    // which also clears the mark.
    EXPECT_TRUE(ReopenTemplatePending);
    window->Timer1Timer();
    EXPECT_FALSE(ReopenTemplatePending);
    ASSERT_NE(window->Opener->CurrentPage, nullptr);
    EXPECT_EQ(window->Opener->Settings.RealWidth, 110) << "the run-time page shows what was saved";

    // The tree's hover button selects the node under the mouse and opens the designer there.
    QTreeWidgetItem* second = nullptr;
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*window->XTreeView1))
        if (item->text(0) == "韵达快递") second = item;
    ASSERT_NE(second, nullptr);
    // Setting the node directly stands in for the mouse. It is not the template opened so far, so
    // the new title shows that the click moved the selection.
    window->Library->HoverNode = second;
    designer({});
    window->Library->TreeEdit->click();
    ASSERT_EQ(titles.size(), 2u);
    EXPECT_EQ(titles[1], "设计器--韵达快递");
    window->Timer1Timer();
    EXPECT_EQ(window->Opener->CurrentPage->Title(), "韵达快递");

    // Without the administrator mark the button refuses and nothing is reopened.
    IsAdminUser = false;
    window->ToolButton("PNGButton3")->clicked();
    // Still two titles: no further designer ran.
    EXPECT_EQ(titles.size(), 2u);
    EXPECT_EQ(boxes.Requests().back().Text, "需要管理员权限,请使用管理员用户登陆");
    EXPECT_FALSE(ReopenTemplatePending);

    // The window is destroyed while its database is still open; closing the database comes last.
    window.reset();
    IsAdminUser = wasAdmin;
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

}  // namespace
