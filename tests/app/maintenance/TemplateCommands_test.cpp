// The maintenance commands on the tree: where new nodes go and what rows they get,
// what a cancel or a refused input leaves (nothing), deleting and renaming, moving
// among siblings, renumbering, and the administrator check of the links.
#include "app/maintenance/TemplateCommands.h"

#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/maintenance/FrmNew.h"

#include "tests/app/library/LibraryTestDb.h"
#include "tests/app/upgrade/UpgradeTestDb.h"

#include "elements/page/BlankPageBitmap.h"
#include "elements/values/ControlId.h"
#include "elements/xml/SettingsXml.h"
#include "foundation/base/AppPaths.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/encoding/Base64.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/CommonState.h"
#include "foundation/settings/ConfigIni.h"
#include "foundation/text/Pinyin.h"
#include "foundation/text/SqlText.h"
#include "support/TestSupport.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

using Recorder = TRecordingMessageBoxBackend;

class TemplateCommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("commands"));
        ASSERT_TRUE(kivo_test::WriteFileBytes(
            Skeleton(), "<?xml version=\"1.0\" encoding=\"gb2312\"?>\r\n<Root ver=\"1.0\" MakeType=\"Stand\"/>"));
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        wasAdmin_ = IsAdminUser;
        IsAdminUser = true;
        run_.PageArea = &area_;
        opener_ = std::make_unique<TTemplateOpener>(run_);
        library_ =
            std::make_unique<TTemplateLibrary>(TTemplateLibraryControls{&tree_, nullptr, nullptr, nullptr}, *opener_);
        commands_ = std::make_unique<TTemplateCommands>(*library_, *opener_, &area_, nullptr);
        commands_->BuildControls(&panelParent_);
    }
    void TearDown() override {
        commands_.reset();
        library_.reset();
        opener_.reset();
        IsAdminUser = wasAdmin_;
        QFile::remove(Skeleton());
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        CloseFireBirdDb();
    }
    static QString Skeleton() { return ProgramPath(QStringLiteral("kivo.xml")); }

    // R1 (全部模板) holds T10, T11 and the category C2 with T20.
    void AddLibrary() {
        const QString page = PageXml(LabelNode("0123456789ABCDEF0123456789ABCDEF", "收件人"));
        const QString settings = SettingsXml({{"REALWIDTH", "100"}, {"REALHEIGHT", "50"}, {"REALTYPE", "1"}});
        AddCategory(1, "R1", "RPNULL", "全部模板");
        AddCategory(2, "C2", "R1", "韵达专区");
        AddTemplate(10, "T10", "R1", "中通", page, settings);
        AddTemplate(11, "T11", "R1", "圆通", page, settings);
        AddTemplate(20, "T20", "C2", "韵达", page, settings);
        // New rows draw their IDs past the ones given here.
        ASSERT_TRUE(RunSqlCommitted("set generator GEN_PP_LIST_ID to 100"));
        ASSERT_TRUE(RunSqlCommitted("set generator GEN_PP_ITEMS_ID to 100"));
        library_->LoadTemplateTree();
    }
    QTreeWidgetItem* Node(const QString& title) {
        for (QTreeWidgetItem* item : TreeItemsInIndexOrder(tree_))
            if (item->text(0) == title) return item;
        ADD_FAILURE() << "no node " << title.toStdString();
        return nullptr;
    }
    void Select(const QString& title) { tree_.setCurrentItem(Node(title)); }
    static QStringList ChildTitles(const QTreeWidgetItem* node) {
        QStringList out;
        for (int i = 0; i < node->childCount(); ++i) out << node->child(i)->text(0);
        return out;
    }
    static QString Field(const QString& sql, const QVariantList& params = {}) {
        auto q = NewFireBirdQuery();
        EXPECT_TRUE(OpenSqlText(q.get(), sql, params)) << DbLastError.toStdString();
        const QString value = q->IsEmpty() ? QStringLiteral("<none>") : q->Field(0).AsString();
        FreeFireBirdQuery(q);
        return value;
    }
    static QString Count(const QString& table) { return Field(QStringLiteral("select count(*) from ") + table); }
    static void Refuse(const QString& table, const QString& event) {
        ASSERT_TRUE(RunSqlCommitted("create exception E_REFUSED 'refused by the test'"));
        ASSERT_TRUE(RunSqlCommitted(
            QStringLiteral("create trigger REFUSE_CHANGE for %1 before %2 as begin exception E_REFUSED; end")
                .arg(table, event)))
            << DbLastError.toStdString();
    }
    static QStringList Messages(const TScopedRecordingMessageBoxes& boxes) {
        QStringList out;
        for (const auto& r : boxes.Requests())
            if (r.RequestKind == Recorder::Request::Kind::Message) out << r.Caption + ":" + r.Text;
        return out;
    }
    // The new-template dialog filled and confirmed.
    static void QueueNewTemplate(TScopedRecordingMessageBoxes& boxes, const QString& name, const QString& width,
                                 const QString& height) {
        boxes.Recorder().QueueDialog([=](QDialog& dialog) {
            auto& form = dynamic_cast<TFrmNew&>(dialog);
            form.XEdit1->setText(name);
            form.XEdit2->setText(width);
            form.XEdit3->setText(height);
            form.cySpeedButton9->click();
        });
    }

    QTreeWidget tree_;
    QScrollArea area_;
    QWidget panelParent_;
    TTemplateRunControls run_;
    std::unique_ptr<TTemplateOpener> opener_;
    std::unique_ptr<TTemplateLibrary> library_;
    std::unique_ptr<TTemplateCommands> commands_;
    bool wasAdmin_ = false;
};

// ---- new category ----------------------------------------------------------------------------

TEST_F(TemplateCommandsTest, NewCategoryGoesFirstUnderTheChosenCategory) {
    AddLibrary();
    struct Case {
        const char* selected;  // nullptr: no selection
        const char* parent;    // the node it goes under
        const char* paraId;
    };
    const Case cases[] = {{"韵达专区", "韵达专区", "C2"}, {"中通", "全部模板", "R1"}, {nullptr, "全部模板", "RPNULL"}};
    int n = 0;
    for (const Case& c : cases) {
        TScopedRecordingMessageBoxes boxes;
        if (c.selected)
            Select(c.selected);
        else
            tree_.setCurrentItem(nullptr);
        const QString name = QStringLiteral("新类别%1").arg(++n);
        boxes.Recorder().QueueInput(true, name);
        commands_->NewCategory();
        EXPECT_TRUE(Messages(boxes).isEmpty()) << Messages(boxes).join('\n').toStdString();
        ASSERT_EQ(boxes.Requests().size(), 1u);
        EXPECT_EQ(boxes.Requests()[0].Caption, "请输入");
        EXPECT_EQ(boxes.Requests()[0].Text, "类别名称:");
        const QTreeWidgetItem* parent = Node(c.parent);
        ASSERT_TRUE(parent);
        EXPECT_EQ(parent->child(0)->text(0), name);
        const TRPItem* record = TreeItemRecord(parent->child(0));
        ASSERT_TRUE(record);
        EXPECT_EQ(record->Kind, 1);
        EXPECT_EQ(record->ParaID, c.paraId);
        EXPECT_EQ(Field("select trim(ParaID) || '/' || AppID from PP_List where InnerID = ?", {record->InnerID}),
                  QString::fromUtf8(c.paraId) + "/82");
    }
}

TEST_F(TemplateCommandsTest, CategoryNamesUpToTwentyCharacters) {
    AddLibrary();
    struct Case {
        bool confirmed;
        QString typed;
        const char* message;  // "" when accepted
    };
    const Case cases[] = {
        {true, QString(20, QChar(0x97F5)), ""},
        {true, QString(21, QChar(0x97F5)), "错误:分类名称过长，最长20"},
        {true, "  ", "错误:分类名称不能为空"},
        {false, "", nullptr},  // cancelled: not even a message
    };
    for (const Case& c : cases) {
        TScopedRecordingMessageBoxes boxes;
        const QString before = Count("PP_List");
        boxes.Recorder().QueueInput(c.confirmed, c.typed);
        commands_->NewCategory();
        const bool accepted = c.message && !*c.message;
        EXPECT_EQ(Count("PP_List").toInt(), before.toInt() + (accepted ? 1 : 0)) << c.typed.size();
        EXPECT_EQ(Messages(boxes), c.message && *c.message ? QStringList{c.message} : QStringList{});
    }
}

// ---- new template ----------------------------------------------------------------------------

TEST_F(TemplateCommandsTest, NewTemplateUnderATemplateGoesLastIntoItsCategory) {
    AddLibrary();
    Select("韵达");
    TScopedRecordingMessageBoxes boxes;
    QueueNewTemplate(boxes, "新, 模板a", "100", "60");
    commands_->NewTemplate();
    EXPECT_TRUE(Messages(boxes).isEmpty()) << Messages(boxes).join('\n').toStdString();

    const QTreeWidgetItem* category = Node("韵达专区");
    ASSERT_EQ(ChildTitles(category), (QStringList{"韵达", "新, 模板a"}));
    const QTreeWidgetItem* node = category->child(1);
    EXPECT_EQ(tree_.currentItem(), node);
    const QString id = TreeItemRecord(node)->InnerID;
    EXPECT_EQ(id.size(), 32);
    EXPECT_EQ(Field("select Title || '|' || PYM || '|' || trim(ParaID) || '|' || ItemType || '|' || AppID from "
                    "PP_Items where InnerID = ?",
                    {id}),
              "新， 模板a|" + SqlSafeValue(GetPinyinInitials("新, 模板a")) + "|C2|1|82");

    const QString stored = Field("select RPData from PP_Items where InnerID = ?", {id});
    EXPECT_EQ(Field("select MD5 from PP_Items where InnerID = ?", {id}), MD5HexOfText(stored));
    const QString page = SafeBase64DecodeText(stored);
    EXPECT_TRUE(page.contains("<TEditPanels TYPE=\"CLASS\">")) << page.left(300).toStdString();
    QObject owner;
    EXPECT_EQ(GetXmlSetting(page, "Title", &owner), "新, 模板A");
    const QString settings =
        SafeBase64DecodeText(Field("select CustomData from PP_CustomData where InnerID = ?", {id}));
    for (const auto& [key, value] : std::initializer_list<std::pair<const char*, const char*>>{
             {"REALWIDTH", "100"}, {"REALHEIGHT", "60"}, {"REALTYPE", "1"}, {"PRINTPAPERWIDTH", "100"}})
        EXPECT_EQ(GetXmlSetting(settings, key, &owner), value) << key;

    // the new template is open, on a blank page of twice its size in millimetres
    ASSERT_TRUE(opener_->CurrentPage);
    EXPECT_EQ(opener_->CurrentPage->Title(), "新, 模板a");
    EXPECT_EQ(opener_->CurrentPage->GetBackgroundWidth(), BlankPageSide(200));
    EXPECT_EQ(opener_->CurrentPage->GetBackgroundHeight(), BlankPageSide(120));
}

TEST_F(TemplateCommandsTest, CancelOrRefusedInputMakesNoTemplate) {
    AddLibrary();
    struct Case {
        const char* name;
        const char* width;
        const char* message;  // nullptr: the dialog is closed by its window button
    };
    const Case cases[] = {
        {nullptr, nullptr, nullptr},
        {"   ", "50", "错误:模版名称不能为空"},
        {"名称", "0", "错误:模版长度或宽度不能为0"},
    };
    for (const Case& c : cases) {
        Select("中通");
        TScopedRecordingMessageBoxes boxes;
        if (c.name) QueueNewTemplate(boxes, c.name, c.width, "50");
        commands_->NewTemplate();
        EXPECT_EQ(Messages(boxes), c.message ? QStringList{c.message} : QStringList{});
        EXPECT_EQ(Count("PP_Items"), "3");
        EXPECT_EQ(Count("PP_CustomData"), "3");
        EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "圆通", "韵达专区"}));
    }
}

TEST_F(TemplateCommandsTest, ASizeThatIsNoNumberCountsAsOneMillimetre) {
    AddLibrary();
    Select("全部模板");
    TScopedRecordingMessageBoxes boxes;
    QueueNewTemplate(boxes, "小", "", "30");
    commands_->NewTemplate();
    ASSERT_TRUE(opener_->CurrentPage);
    EXPECT_EQ(opener_->CurrentPage->GetBackgroundWidth(), 10);
    QObject owner;
    const QString id = TreeItemRecord(tree_.currentItem())->InnerID;
    const QString settings =
        SafeBase64DecodeText(Field("select CustomData from PP_CustomData where InnerID = ?", {id}));
    EXPECT_EQ(GetXmlSetting(settings, "REALWIDTH", &owner), "1");
}

TEST_F(TemplateCommandsTest, WithoutTheSkeletonNothingIsMade) {
    AddLibrary();
    QFile::remove(Skeleton());
    Select("全部模板");
    TScopedRecordingMessageBoxes boxes;
    QueueNewTemplate(boxes, "新模板", "50", "50");
    commands_->NewTemplate();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("错误:新建模版失败!")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("kivo.xml"));
    EXPECT_EQ(Count("PP_Items"), "3");
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "圆通", "韵达专区"}));
}

TEST_F(TemplateCommandsTest, AFailedPageWriteLeavesNoRowAndNoNode) {
    AddLibrary();
    Refuse("PP_Items", "update");
    Select("全部模板");
    TScopedRecordingMessageBoxes boxes;
    QueueNewTemplate(boxes, "新模板", "50", "50");
    commands_->NewTemplate();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].contains("模板保存失败")) << shown[0].toStdString();
    EXPECT_EQ(Count("PP_Items"), "3");
    EXPECT_EQ(Count("PP_CustomData"), "3");
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "圆通", "韵达专区"}));
}

TEST_F(TemplateCommandsTest, EmptyTreeRefusesANewTemplate) {
    TScopedRecordingMessageBoxes boxes;
    commands_->NewTemplate();
    EXPECT_EQ(Messages(boxes), QStringList{"错误:未选择类别 无法新建模版"});
    EXPECT_EQ(boxes.Requests().size(), 1u);  // no dialog
}

TEST_F(TemplateCommandsTest, AFailedInsertLeavesNoNode) {
    struct Case {
        const char* table;
        bool category;
        const char* message;
    };
    const Case cases[] = {{"PP_List", true, "错误:新建类别失败!"}, {"PP_Items", false, "错误:新建模版失败!"}};
    for (const Case& c : cases) {
        OpenEmptyLibrary(QStringLiteral("commands"));
        AddLibrary();
        Refuse(c.table, "insert");
        Select("全部模板");
        TScopedRecordingMessageBoxes boxes;
        if (c.category) {
            boxes.Recorder().QueueInput(true, "新类别");
            commands_->NewCategory();
        } else {
            QueueNewTemplate(boxes, "新模板", "50", "50");
            commands_->NewTemplate();
        }
        const QStringList shown = Messages(boxes);
        ASSERT_EQ(shown.size(), 1) << c.table;
        EXPECT_TRUE(shown[0].startsWith(c.message)) << shown[0].toStdString();
        EXPECT_TRUE(shown[0].contains("refused by the test"));
        EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "圆通", "韵达专区"}));
        EXPECT_EQ(Count("PP_CustomData"), "3");
        library_->ClearTemplateTree();
    }
}

// The rows as the database's own tool reads them.
TEST_F(TemplateCommandsTest, NewRowsAsIsqlSeesThem) {
    AddLibrary();
    Select("全部模板");
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueInput(true, "O'Neil; 类别");
    commands_->NewCategory();
    Select("O'Neil; 类别");
    QueueNewTemplate(boxes, "中通, 'x' 100%", "80", "40");
    commands_->NewTemplate();
    ASSERT_TRUE(Messages(boxes).isEmpty()) << Messages(boxes).join('\n').toStdString();
    const QString category = TreeItemRecord(Node("O'Neil; 类别"))->InnerID;
    const QString templateId = TreeItemRecord(Node("中通, 'x' 100%"))->InnerID;
    const QString db = FBConnect->DatabaseName();
    opener_->PageList.Clear();
    opener_->CurrentPage = nullptr;
    CloseFireBirdDb();
    const QStringList rows = upgrade_test::RunIsql(
        db, QStringLiteral("select trim(Title) || '|' || trim(ParaID) || '|' || AppID as n from PP_List where InnerID "
                           "= '%1';\n"
                           "select trim(Title) || '|' || trim(ParaID) || '|' || ItemType || '|' || AppID as n from "
                           "PP_Items where InnerID = '%2';\n"
                           "select count(*) || '|' || min(char_length(CustomData)) as n from PP_CustomData where "
                           "InnerID = '%2';\n")
                .arg(category, templateId));
    ASSERT_EQ(rows.size(), 3) << upgrade_test::Lines(rows);
    EXPECT_EQ(rows[0], "O'Neil； 类别|R1|82");
    EXPECT_EQ(rows[1], "中通， 'x' 100％|" + category + "|1|82");
    EXPECT_TRUE(rows[2].startsWith("1|")) << rows[2].toStdString();
    EXPECT_GT(rows[2].mid(2).toInt(), 100);
}

// ---- rename and delete ---------------------------------------------------------------------------

TEST_F(TemplateCommandsTest, RenameShowsTheTypedNameAndStoresItsSafeForm) {
    AddLibrary();
    struct Case {
        const char* node;
        const char* typed;
        const char* table;
        const char* id;
        const char* stored;
    };
    const Case cases[] = {{"中通", "中通,快递;", "PP_Items", "T10", "中通，快递；"},
                          {"韵达专区", "韵达%专区", "PP_List", "C2", "韵达％专区"}};
    for (const Case& c : cases) {
        Select(c.node);
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueInput(true, c.typed);
        commands_->RenameTreeItem();
        EXPECT_EQ(boxes.Requests().at(0).InitialText, c.node);
        EXPECT_TRUE(Messages(boxes).isEmpty());
        EXPECT_EQ(tree_.currentItem()->text(0), c.typed);
        EXPECT_EQ(TreeItemRecord(tree_.currentItem())->Title, c.typed);
        EXPECT_EQ(Field(QStringLiteral("select Title from %1 where InnerID = ?").arg(c.table), {c.id}), c.stored);
    }
}

TEST_F(TemplateCommandsTest, AFailedRenameKeepsTheNodeAndSaysSo) {
    AddLibrary();
    Refuse("PP_Items", "update");
    Select("中通");
    TScopedRecordingMessageBoxes boxes;
    boxes.Recorder().QueueInput(true, "新名");
    commands_->RenameTreeItem();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("错误:更改模版名称失败")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("refused by the test"));
    EXPECT_EQ(tree_.currentItem()->text(0), "中通");
    EXPECT_EQ(Field("select Title from PP_Items where InnerID = 'T10'"), "中通");
}

TEST_F(TemplateCommandsTest, DeleteNeedsYesAndAnEmptyNode) {
    AddLibrary();
    AddTemplateRow(30, "T30", "C3", "别的程序", "page", 90);
    AddCategory(3, "C3", "R1", "只有别的程序的模板");
    library_->ClearTemplateTree();
    library_->LoadTemplateTree();
    struct Case {
        const char* node;
        int answer;
        const char* message;
    };
    const Case cases[] = {
        {"中通", IDNO, nullptr},
        {"韵达专区", IDYES, "错误:此节点不为空，无法删除，请先删除子节点?"},
        {"只有别的程序的模板", IDYES, "错误:分类中含有模板，请先删除模板再删除 分类"},
    };
    for (const Case& c : cases) {
        Select(c.node);
        TScopedRecordingMessageBoxes boxes;
        boxes.Recorder().QueueAnswer(c.answer);
        commands_->DeleteTreeItem();
        QStringList expected{"提示:确定要删除?"};
        if (c.message) expected << c.message;
        EXPECT_EQ(Messages(boxes), expected);
        EXPECT_EQ(Count("PP_Items"), "4");
        EXPECT_EQ(Count("PP_List"), "3");
        EXPECT_TRUE(Node(c.node));
    }
}

TEST_F(TemplateCommandsTest, DeletingATemplateTakesItsRowsAndItsNode) {
    AddLibrary();
    Select("圆通");
    const size_t before = library_->TemplateNodes().size();
    TScopedRecordingMessageBoxes boxes;
    commands_->DeleteTreeItem();  // the default answer is Yes
    EXPECT_EQ(Messages(boxes), QStringList{"提示:确定要删除?"});
    EXPECT_EQ(Field("select count(*) from PP_Items where InnerID = 'T11'"), "0");
    EXPECT_EQ(Field("select count(*) from PP_CustomData where InnerID = 'T11'"), "0");
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "韵达专区"}));
    EXPECT_EQ(library_->TemplateNodes().size(), before - 1);
    for (const TTemplateTreeItem* item : library_->TemplateNodes()) EXPECT_NE(item->text(0), "圆通");

    Select("韵达");
    commands_->DeleteTreeItem();
    Select("韵达专区");
    commands_->DeleteTreeItem();
    EXPECT_EQ(Field("select count(*) from PP_List where InnerID = 'C2'"), "0");
    EXPECT_EQ(ChildTitles(Node("全部模板")), QStringList{"中通"});
}

TEST_F(TemplateCommandsTest, AFailedDeleteKeepsTheNodeAndSaysSo) {
    AddLibrary();
    Refuse("PP_CustomData", "delete");
    Select("圆通");
    TScopedRecordingMessageBoxes boxes;
    commands_->DeleteTreeItem();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[1].startsWith("错误:删除模版失败")) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains("refused by the test"));
    EXPECT_EQ(Field("select count(*) from PP_Items where InnerID = 'T11'"), "1");
    EXPECT_TRUE(Node("圆通"));
}

// ---- moving and renumbering ------------------------------------------------------------------------

TEST_F(TemplateCommandsTest, MovesExchangeTemplatesInTheTreeAndTheirIds) {
    AddLibrary();
    AddTemplate(12, "T12", "R1", "申通", PageXml(QString()), SettingsXml({}));
    library_->ClearTemplateTree();
    library_->LoadTemplateTree();
    QTreeWidgetItem* root = Node("全部模板");
    ASSERT_EQ(ChildTitles(root), (QStringList{"中通", "圆通", "申通", "韵达专区"}));
    struct Step {
        const char* node;
        void (TTemplateCommands::*command)();
        QStringList order;
    };
    const Step steps[] = {
        {"申通", &TTemplateCommands::N43Click, {"中通", "申通", "圆通", "韵达专区"}},
        {"圆通", &TTemplateCommands::N46Click, {"圆通", "申通", "中通", "韵达专区"}},
        {"圆通", &TTemplateCommands::N43Click, {"圆通", "申通", "中通", "韵达专区"}},  // already first
        {"中通", &TTemplateCommands::N42Click, {"圆通", "申通", "中通", "韵达专区"}},  // a category follows
        {"申通", &TTemplateCommands::N42Click, {"圆通", "中通", "申通", "韵达专区"}},
    };
    for (const Step& s : steps) {
        Select(s.node);
        TScopedRecordingMessageBoxes boxes;
        (commands_.get()->*s.command)();
        EXPECT_TRUE(Messages(boxes).isEmpty());
        EXPECT_EQ(ChildTitles(root), s.order) << s.node;
        EXPECT_EQ(tree_.currentItem()->text(0), s.node);
    }
    // the next load shows the same order
    library_->ClearTemplateTree();
    library_->LoadTemplateTree();
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"圆通", "中通", "申通", "韵达专区"}));
    EXPECT_EQ(Field("select count(distinct ID) from PP_Items"), "4");
}

TEST_F(TemplateCommandsTest, AFailedMoveKeepsTheOrderAndSaysSo) {
    AddLibrary();
    Refuse("PP_Items", "update");
    Select("中通");
    TScopedRecordingMessageBoxes boxes;
    commands_->N42Click();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("错误:移动模板失败")) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains("refused by the test"));
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"中通", "圆通", "韵达专区"}));
    EXPECT_EQ(Field("select ID from PP_Items where InnerID = 'T10'"), "10");
}

TEST_F(TemplateCommandsTest, CategoriesDoNotMove) {
    AddLibrary();
    AddCategory(3, "C3", "R1", "第二类");
    library_->ClearTemplateTree();
    library_->LoadTemplateTree();
    Select("第二类");
    TScopedRecordingMessageBoxes boxes;
    commands_->N43Click();
    EXPECT_EQ(Messages(boxes), QStringList{"错误:不支持移动目录"});
    EXPECT_EQ(Field("select ID from PP_List where InnerID = 'C3'"), "3");
}

TEST_F(TemplateCommandsTest, RenumberButtonNumbersTheRowsAndReportsAFailure) {
    AddLibrary();
    TScopedRecordingMessageBoxes boxes;
    emit commands_->PNGButton49->clicked();
    EXPECT_TRUE(Messages(boxes).isEmpty());
    for (const auto& [id, number] : {std::pair{"T10", "1"}, {"T11", "2"}, {"T20", "3"}})
        EXPECT_EQ(Field("select ID from PP_Items where InnerID = ?", {id}), number) << id;
    Refuse("PP_Items", "update");
    commands_->PNGButton49Click();
    const QStringList shown = Messages(boxes);
    ASSERT_EQ(shown.size(), 1);
    EXPECT_TRUE(shown[0].startsWith("错误:整理数据库失败")) << shown[0].toStdString();
}

// ---- rights -----------------------------------------------------------------------------------------

TEST_F(TemplateCommandsTest, LinksRefuseUsersWithoutTheAdministratorMark) {
    AddLibrary();
    IsAdminUser = false;
    Select("中通");
    for (void (TTemplateCommands::*link)() : {&TTemplateCommands::MylinkEx5Click, &TTemplateCommands::MylinkEx6Click,
                                              &TTemplateCommands::MylinkEx7Click, &TTemplateCommands::MylinkEx8Click}) {
        TScopedRecordingMessageBoxes boxes;
        (commands_.get()->*link)();
        ASSERT_EQ(boxes.Requests().size(), 1u);  // no question, input box or dialog
        EXPECT_EQ(boxes.Requests()[0].Caption, "无法操作");
        EXPECT_EQ(boxes.Requests()[0].Text, "需要管理员权限,请使用管理员用户登陆");
        EXPECT_EQ(boxes.Requests()[0].Flags & MB_ICONMASK, MB_ICONWARNING);
    }
    EXPECT_EQ(Count("PP_Items"), "3");
    EXPECT_EQ(Count("PP_List"), "2");
    // moving and renumbering are for everyone
    TScopedRecordingMessageBoxes boxes;
    commands_->N42Click();
    EXPECT_TRUE(Messages(boxes).isEmpty());
    EXPECT_EQ(ChildTitles(Node("全部模板")), (QStringList{"圆通", "中通", "韵达专区"}));
}

}  // namespace
