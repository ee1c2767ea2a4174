// The template library end to end, as a new user works it on a fresh program folder:
// log in, make a category and two templates, design one (elements placed with the
// mouse, saved), see it reopened on the run-time page and type into it, rename, move
// and delete; the rows are read back with isql-fb and the stored page XML builds back
// identical.
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateTreeItems.h"
#include "app/login/FrmLogin.h"
#include "app/maintenance/FrmNew.h"
#include "app/maintenance/TemplateCommands.h"
#include "app/mainwindow/FrmMain.h"

#include "tests/app/login/LoginSteps.h"
#include "tests/app/upgrade/UpgradeTestDb.h"

#include "designer/window/FrmDesign.h"
#include "elements/base/ElementRegistry.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/page/EditPanels.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/ComboboxEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/controls/standard/XStandard.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "support/DbTestSupport.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QFile>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

const QString kPassword = QStringLiteral("E2e-Pw 1");

QTreeWidgetItem* Node(QTreeWidget& tree, const QString& title) {
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(tree))
        if (item->text(0) == title) return item;
    return nullptr;
}

QString InnerIdOf(QTreeWidget& tree, const QString& title) {
    const TRPItem* record = TreeItemRecord(Node(tree, title));
    return record ? record->InnerID : QString();
}

QStringList Messages(const TScopedRecordingMessageBoxes& boxes) {
    QStringList texts;
    for (const auto& r : boxes.Requests())
        if (r.RequestKind == TRecordingMessageBoxBackend::Request::Kind::Message) texts << r.Text;
    return texts;
}

// A palette button, then a drag on the designer's page, as the mouse does it.
void PlaceFromPalette(TFrmDesign& form, const char* button, const QPoint& from, const QPoint& to) {
    QTest::mouseClick(form.findChild<QToolButton*>(QString::fromLatin1(button)), Qt::LeftButton);
    QWidget* panel = form.DesignPage()->DesignPanel();
    QWidget* target = panel->childAt(from) ? panel->childAt(from) : panel;
    QTest::mousePress(target, Qt::LeftButton, {}, target->mapFrom(panel, from));
    QTest::mouseMove(target, target->mapFrom(panel, (from + to) / 2));
    QTest::mouseMove(target, target->mapFrom(panel, to));
    QTest::mouseRelease(target, Qt::LeftButton, {}, target->mapFrom(panel, to));
}

TEST(LibraryEndToEnd, ANewUserMakesDesignsUsesRenamesMovesAndDeletesTemplates) {
    CloseFireBirdDb();
    // A fresh program folder: no database yet, the settings skeleton shipped beside it.
    QFile::remove(ProgramPath(QStringLiteral("db\\KIVO_DATA3.FDB")));
    ASSERT_TRUE(kivo_test::WriteFileBytes(ProgramPath("kivo.xml"),
                                          "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Root ver=\"1.0\"/>"));
    GetConfigIni().WriteString("User", "InitialUserPassword", kPassword);
    GetConfigIni().EraseSection("histroy");
    const bool wasAdmin = IsAdminUser;

    TScopedRecordingMessageBoxes boxes;
    auto window = std::make_unique<TFrmMain>();
    ASSERT_TRUE(window->FormCreate());
    ASSERT_TRUE(login_test::LogInAsFirstUser(boxes.Recorder(), window.get(), kPassword));
    ASSERT_TRUE(IsAdminUser);
    window->LoadTemplateTree();
    QTreeWidget& tree = *window->Library->Tree();
    TTemplateCommands& commands = *window->TemplateCommands;

    // A category, then two templates in it.
    if (tree.topLevelItemCount() > 0) tree.setCurrentItem(tree.topLevelItem(0));
    boxes.Recorder().QueueInput(true, QStringLiteral("端到端类别"));
    commands.MylinkEx8Click();
    ASSERT_NE(Node(tree, "端到端类别"), nullptr) << Messages(boxes).join('\n').toStdString();
    for (const char* name : {"第一模板", "第二模板"}) {
        tree.setCurrentItem(Node(tree, "端到端类别"));
        boxes.Recorder().QueueDialog([name](QDialog& d) {
            auto& form = dynamic_cast<TFrmNew&>(d);
            form.XEdit1->setText(QString::fromUtf8(name));
            form.XEdit2->setText("100");
            form.XEdit3->setText("60");
            form.cySpeedButton9->click();
        });
        commands.MylinkEx7Click();
        ASSERT_NE(Node(tree, QString::fromUtf8(name)), nullptr) << Messages(boxes).join('\n').toStdString();
    }
    const QString first = InnerIdOf(tree, "第一模板");
    const QString second = InnerIdOf(tree, "第二模板");

    // The designer on the first template: a text entry and a label placed with the
    // mouse, saved with its button, closed.
    tree.setCurrentItem(Node(tree, "第一模板"));
    QString designed;
    boxes.Recorder().QueueDialog([&designed](QDialog& d) {
        auto& form = dynamic_cast<TFrmDesign&>(d);
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_NE(form.DesignPage(), nullptr);
        PlaceFromPalette(form, "EditBtn", QPoint(40, 40), QPoint(220, 70));
        PlaceFromPalette(form, "LabelBtn", QPoint(40, 100), QPoint(160, 125));
        designed = BuildTemplateXml(*form.DesignPage());
        QTest::mouseClick(form.ToolButton13, Qt::LeftButton);
        form.hide();
    });
    window->ToolButton("PNGButton3")->clicked();
    ASSERT_FALSE(designed.isEmpty());
    window->Timer1Timer();  // the window reopens the template after the designer

    // The run-time page holds the designed entry; the operator types into it.
    TEditPanels* page = window->Opener->CurrentPage;
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Title(), "第一模板");
    QLineEdit* entry = nullptr;
    for (int i = 0; i < RunElementList().Count(); ++i)
        if (auto* edit = qobject_cast<QLineEdit*>(RunElementList().Item(i)); edit && !edit->isReadOnly()) entry = edit;
    ASSERT_NE(entry, nullptr) << "the placed text entry is on the run-time page";
    entry->setFocus();
    QTest::keyClicks(entry, "ABC 123");
    EXPECT_TRUE(entry->text().endsWith("ABC 123"));
    if (const QByteArray shot = qgetenv("KIVO_LIBRARY_E2E_SHOT"); !shot.isEmpty()) {
        window->resize(1280, 860);
        window->show();
        for (int i = 0; i < 20; ++i) QApplication::processEvents();
        window->grab().save(QString::fromLocal8Bit(shot));
    }

    // The stored page is what the designer saved, and it builds back identical.
    const QString stored =
        SafeBase64DecodeText(kivo_test::DbScalar("select RPData from PP_Items where InnerID = ?", {first}).toString());
    EXPECT_TRUE(stored.contains("TKIVOEdit")) << stored.left(200).toStdString();
    EXPECT_EQ(stored, designed);
    {
        // The designer's elements are the active ones while it runs.
        DesignerModeFlag = true;
        TFrmDesign again;
        TEditPanels* reopened = again.OpenTemplate(stored);
        ASSERT_NE(reopened, nullptr);
        EXPECT_EQ(BuildTemplateXml(*reopened), stored);
        DesignerModeFlag = false;
        DesignElementList().Clear();
    }

    // Rename the first, move the second to the front, delete the renamed one.
    tree.setCurrentItem(Node(tree, "第一模板"));
    boxes.Recorder().QueueInput(true, QStringLiteral("改名模板"));
    commands.MylinkEx6Click();
    ASSERT_NE(Node(tree, "改名模板"), nullptr);
    tree.setCurrentItem(Node(tree, "第二模板"));
    commands.N46Click();
    QTreeWidgetItem* category = Node(tree, "端到端类别");
    ASSERT_NE(category, nullptr);
    ASSERT_EQ(category->childCount(), 2);
    EXPECT_EQ(category->child(0)->text(0), "第二模板");
    tree.setCurrentItem(Node(tree, "改名模板"));
    boxes.Recorder().QueueAnswer(IDYES);
    commands.MylinkEx5Click();
    EXPECT_EQ(Node(tree, "改名模板"), nullptr);
    EXPECT_EQ(category->childCount(), 1);

    // The rows as isql-fb reads them.
    const QString categoryId = InnerIdOf(tree, "端到端类别");
    const QString categoryParent = TreeItemRecord(Node(tree, "端到端类别"))->ParaID.trimmed();
    const QString db = FBConnect->DatabaseName();
    window.reset();
    CloseFireBirdDb();
    const QStringList rows = upgrade_test::RunIsql(
        db,
        QStringLiteral("select 'list|' || trim(Title) || '|' || trim(ParaID) as n from PP_List where InnerID = '%1';\n"
                       "select 'items|' || count(*) as n from PP_Items where InnerID = '%2';\n"
                       "select 'settings|' || count(*) as n from PP_CustomData where InnerID = '%2';\n"
                       "select 'second|' || trim(Title) || '|' || trim(ParaID) || '|' || ItemType as n from "
                       "PP_Items where InnerID = '%3';\n"
                       "select 'secondsettings|' || count(*) as n from PP_CustomData where InnerID = '%3';\n")
            .arg(categoryId, first, second));
    EXPECT_EQ(rows, QStringList({"list|端到端类别|" + categoryParent, "items|0", "settings|0",
                                 "second|第二模板|" + categoryId + "|1", "secondsettings|1"}))
        << upgrade_test::Lines(rows);
    IsAdminUser = wasAdmin;
    GetConfigIni().EraseSection("histroy");
}

}  // namespace
