// The library in the main window: the tree fills the left pane and the first template
// opens on the page area. With KIVO_LIBRARY_SHOT set, the window is saved there as PNG.
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/mainwindow/FrmMain.h"

#include "LibraryTestDb.h"

#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XTreeView.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"

#include <QApplication>
#include <QPixmap>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

TEST(MainWindowLibrary, LoadsTheTreeAndOpensTheFirstTemplate) {
    // The window is to work on a database opened while it is created, so a database left open by
    // an earlier test is closed first.
    CloseFireBirdDb();
    TScopedRecordingMessageBoxes boxes;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    // The rows already in the form's database are removed, so the counts below depend on the rows
    // added here alone.
    for (const char* table : {"PP_List", "PP_Items", "PP_CustomData"})
        ASSERT_TRUE(RunSqlCommitted(QStringLiteral("delete from %1").arg(QLatin1StringView(table))));
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddCategory(2, "C2", "R1", "韵达专区");
    const QString page = PageXml(LabelNode("0123456789ABCDEF0123456789ABCDEF", "收件人: 张三") +
                                 EditNode("FEDCBA9876543210FEDCBA9876543210", "上海市浦东新区"));
    const QString settings = SettingsXml({{"REALWIDTH", "100"}, {"REALHEIGHT", "150"}, {"REALTYPE", "1"}});
    AddTemplate(10, "T10", "R1", "中通快递", page, settings);
    AddTemplate(11, "T11", "C2", "韵达快递", page, settings);
    // The opening counts live in the ini file and not in the database, so clearing the tables does
    // not reset them. The section is erased to make the first opening of T10 count as 1.
    GetConfigIni().EraseSection("histroy");
    window->LoadTemplateTree();
    // R1 is the one row filed under RPNULL; C2 and both templates hang below it.
    EXPECT_EQ(window->XTreeView1->topLevelItemCount(), 1);
    ASSERT_NE(window->Opener->CurrentPage, nullptr);
    EXPECT_EQ(window->Opener->CurrentPage->Title(), "中通快递");
    EXPECT_EQ(window->Opener->CurrentPage->HostBox(), window->RunPageArea);
    // T10 was opened by the load and has a count of 1. T11 has no count and is therefore not
    // listed.
    EXPECT_EQ(window->Library->RecentLinks().size(), 1u);
    EXPECT_TRUE(boxes.Requests().empty());

    // the frame's hook reopens the selected template
    window->OpenSelectedTemplate();
    // The load made it 1, the reopening makes it 2.
    EXPECT_EQ(GetConfigIni().ReadInteger("histroy", "T10", 0), 2);

    if (const QByteArray shot = qgetenv("KIVO_LIBRARY_SHOT"); !shot.isEmpty()) {
        window->resize(1280, 860);
        window->show();
        // Layout and painting run from the event queue, so it is worked off before the window is
        // grabbed.
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
    }
    window.reset();
    GetConfigIni().EraseSection("histroy");
    CloseFireBirdDb();
}

}  // namespace
