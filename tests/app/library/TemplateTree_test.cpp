// The template tree: node order from the rows, rows of other programs and rows filed
// under themselves, node colours, the recent list rules and the pinyin search.
#include "app/library/FrmSearch.h"
#include "app/library/RecentTemplates.h"
#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateTreeItems.h"
#include "app/library/TemplateTreeRows.h"

#include "LibraryTestDb.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/db/FireBirdDb.h"
#include "foundation/messages/MessageBoxBackend.h"
#include "foundation/settings/ConfigIni.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScrollArea>
#include <QToolButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

using namespace library_test;

namespace {

QStringList Titles(const std::vector<std::unique_ptr<TTemplateTreeNode>>& nodes) {
    QStringList out;
    for (const auto& n : nodes) out << n->Item.Title;
    return out;
}

// Looks at direct children only and gives the first one with that title, or null. The pointer
// belongs to the tree and ends with it.
const TTemplateTreeNode* Child(const TTemplateTreeNode& node, const QString& title) {
    for (const auto& c : node.Children)
        if (c->Item.Title == title) return c.get();
    return nullptr;
}

// Node colours and opening counts are kept in the ini file under the template's id. They outlive
// the database, so both sections are erased before and after each test; otherwise a T10 of one
// test would pass its colour or count on to the next.
class TemplateTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        OpenEmptyLibrary(QStringLiteral("tree"));
        GetConfigIni().EraseSection(QStringLiteral("Items_Color"));
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
    }
    void TearDown() override {
        GetConfigIni().EraseSection(QStringLiteral("Items_Color"));
        GetConfigIni().EraseSection(QStringLiteral("histroy"));
        CloseFireBirdDb();
    }

    // Two roots; under R1 three templates, two categories and a pair of rows filed under
    // each other; rows of another program.
    void AddLibrary() {
        // The blanks around the title are there to be trimmed: the tree is expected to show it
        // without them.
        AddCategory(1, "R1", "RPNULL", " 全部模板 ");
        AddCategory(2, "R2", "RPNULL", "第二");
        AddCategory(3, "C3", "R1", "C3");
        AddCategory(4, "C4", "R1", "C4");
        AddCategory(6, "CD", "CE", "D");
        // These three rows make the loop: E (7) lies under R1, D (6) under E, and the second CE
        // row (8) under D again.
        AddCategory(7, "CE", "R1", "E");
        AddCategory(8, "CE", "CD", "E again");  // would lead back to E
        AddCategory(9, "X9", "R1", "other program", 99);
        for (int id : {10, 11, 12})
            AddTemplateRow(id, QStringLiteral("T%1").arg(id), "R1", QStringLiteral("T%1").arg(id), {});
        AddTemplateRow(13, "T13", "C3", "T13", {});
        AddTemplateRow(14, "T14", "R1", "other program's", {}, 99);
        AddTemplateRow(15, "T15", "R1", "T15 twice", {});
        AddTemplateRow(16, "T15", "R1", "T15 again", {});  // same INNERID under the same node
    }
};

TEST_F(TemplateTreeTest, NodesComeInTheirOrderAndEndlessFilingIsCut) {
    AddLibrary();
    const TTemplateTree tree = BuildTemplateTree(ReadTemplateTreeRows());
    // Roots come in descending ID, so R2 with ID 2 stands before R1 with ID 1.
    EXPECT_EQ(Titles(tree.Roots), QStringList({"第二", "全部模板"}));
    const TTemplateTreeNode& r1 = *tree.Roots[1];
    // templates first in ascending ID (the second T15 row is a duplicate), then
    // sub-categories in descending ID; other programs' rows never appear
    EXPECT_EQ(Titles(r1.Children), QStringList({"T10", "T11", "T12", "T15 again", "E", "C4", "C3"}));
    const TTemplateTreeNode* e = Child(r1, "E");
    ASSERT_NE(e, nullptr);
    ASSERT_EQ(Titles(e->Children), QStringList({"D"}));
    EXPECT_TRUE(e->Children[0]->Children.empty());  // "E again" is on its own path
    ASSERT_NE(Child(r1, "C3"), nullptr);
    EXPECT_EQ(Titles(Child(r1, "C3")->Children), QStringList({"T13"}));

    QStringList added;
    for (const TTemplateTreeNode* n : tree.TemplateNodes) added << n->Item.InnerID;
    // This list does not follow the display order: the template inside C3 comes first, then those
    // directly under R1 from the highest ID down. Code that indexes into it, as the colour test
    // does, depends on this order.
    EXPECT_EQ(added, QStringList({"T13", "T15", "T12", "T11", "T10"}));
    EXPECT_EQ(tree.TemplateNodes[0]->Item.Kind, 2);
    EXPECT_EQ(tree.TemplateNodes[0]->Item.Md5, "MD5-13");
}

// With no rows there is no first template to open. Loading, the recent list and the search must
// all cope with that and show no message.
TEST_F(TemplateTreeTest, EmptyLibraryShowsNothingAndOpensNothing) {
    QTreeWidget widget;
    QScrollArea area;
    TTemplateRunControls run;
    run.PageArea = &area;
    TTemplateOpener opener(run);
    QWidget recent;
    QLineEdit search;
    // The library keeps working with this opener, so the opener is declared first and destroyed
    // last. The fourth control is optional and left null.
    TTemplateLibrary library({&widget, &recent, &search, nullptr}, opener);
    TScopedRecordingMessageBoxes boxes;
    library.LoadTemplateTree();
    EXPECT_EQ(widget.topLevelItemCount(), 0);
    EXPECT_EQ(opener.CurrentPage, nullptr);
    EXPECT_TRUE(library.RecentLinks().empty());
    library.ShowTemplateSearch(false);
    EXPECT_EQ(library.GetFrmSearch().XListBox1->count(), 0);
    EXPECT_TRUE(boxes.Requests().empty());
}

TEST_F(TemplateTreeTest, NodeColoursComeFromTheirStoredValue) {
    AddLibrary();
    // One colour as a decimal number, one as a name and one that is neither; T13 gets no key at
    // all.
    GetConfigIni().WriteString("Items_Color", "T11", "255");
    GetConfigIni().WriteString("Items_Color", "T12", "clBlue");
    GetConfigIni().WriteString("Items_Color", "T10", "not a colour");
    QTreeWidget widget;
    // The items come in the order of TemplateNodes: 0 is T13, 1 is T15, 2 is T12, 3 is T11 and 4
    // is T10.
    const std::vector<TTemplateTreeItem*> items =
        FillTemplateTreeWidget(widget, BuildTemplateTree(ReadTemplateTreeRows()));
    ASSERT_EQ(items.size(), 5u);
    // 255 is 0x0000FF; red is the lowest byte, so this is pure red and not blue.
    EXPECT_EQ(items[3]->foreground(0).color(), QColor(255, 0, 0));  // stored as 0x00BBGGRR
    EXPECT_EQ(items[2]->foreground(0).color(), QColor(0, 0, 255));
    // A text that is no colour falls back to black, just as a missing key does.
    EXPECT_EQ(items[4]->foreground(0).color(), QColor(0, 0, 0));
    EXPECT_EQ(TreeNodeColor("T13"), QColor(0, 0, 0));  // no key: black

    QScrollArea area;
    TTemplateRunControls run;
    run.PageArea = &area;
    TTemplateOpener opener(run);
    // The widget was filled above without the library, which here only serves the colour command
    // on the current item.
    TTemplateLibrary library({&widget, nullptr, nullptr, nullptr}, opener);
    widget.setCurrentItem(items[0]);
    // ChooseColor stands in for the colour dialog. An empty optional means the user cancelled, and
    // then no key may be written.
    library.ChooseColor = [](int) -> std::optional<int> { return std::nullopt; };  // cancelled
    library.N45Click();
    EXPECT_FALSE(GetConfigIni().ValueExists("Items_Color", "T13"));
    // Green is the middle byte, so 0x00FF00 is stored as it is and shown as QColor(0, 255, 0). The
    // item is recoloured at once, without reloading the tree.
    library.ChooseColor = [](int) -> std::optional<int> { return 0x00FF00; };
    library.N45Click();
    EXPECT_EQ(GetConfigIni().ReadInteger("Items_Color", "T13", -1), 0x00FF00);
    EXPECT_EQ(items[0]->foreground(0).color(), QColor(0, 255, 0));
}

// Template numbers are positions in counts: with {2, 5, 2}, template 1 has been opened five times.
struct RecentCase {
    const char* name;
    std::vector<int> counts;  // per template, in node order
    std::vector<int> listed;  // template numbers listed, in order
};

class RecentSlotsTest : public ::testing::TestWithParam<RecentCase> {};

TEST_P(RecentSlotsTest, MostUsedFirstAtMostTen) {
    const RecentCase& c = GetParam();
    // Sized once up front, because order keeps pointers to the elements and a growing vector would
    // move them.
    std::vector<TRPItem> items(c.counts.size());
    std::vector<const TRPItem*> order;
    QHash<QString, int> counts;
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i].Kind = 2;
        // The ids carry blanks while the counts are stored under the trimmed id, so a lookup with
        // the raw id would give 0 and the template would not be listed.
        items[i].InnerID = QStringLiteral(" T%1 ").arg(i);
        items[i].Title = QStringLiteral("模板%1").arg(i);
        counts.insert(QStringLiteral("T%1").arg(i), c.counts[i]);
        order.push_back(&items[i]);
    }
    const auto filled = BuildRecentSlots(order, [&](const QString& id) { return counts.value(id); });
    std::vector<int> listed;
    // Turns the id back into its number: \" T11 \" is trimmed to \"T11\", loses the letter and
    // gives 11.
    for (const TRecentSlot& s : filled) listed.push_back(s.InnerID.trimmed().mid(1).toInt());
    EXPECT_EQ(listed, c.listed);
}

// Equal counts keep node order: {2, 5, 2} gives 1, 0, 2. With twelve templates the two least used,
// 0 and 1, drop out. In the last case ten templates with count 9 fill the list, so neither
// template 10 with count 1 nor template 11 with an equal 9 gets a place.
INSTANTIATE_TEST_SUITE_P(Cases, RecentSlotsTest,
                         ::testing::Values(RecentCase{"EqualCountsKeepNodeOrder", {2, 5, 2}, {1, 0, 2}},
                                           RecentCase{"ZeroAndNegativeAreNotListed", {0, -3, 1}, {2}},
                                           RecentCase{"TheTenMostUsed",
                                                      {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
                                                      {11, 10, 9, 8, 7, 6, 5, 4, 3, 2}},
                                           RecentCase{"ASmallerCountDoesNotPushOut",
                                                      {9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 1, 9},
                                                      {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit counts bytes and not characters: at two bytes each, 72 bytes hold 36 of the 40
// characters, and no character is cut in half.
TEST(RecentSlots, TitleIsCutTo72AnsiBytes) {
    TRPItem item;
    item.InnerID = "A";
    item.Title = QString(40, QChar(0x97F5));  // 80 bytes in GB18030
    const auto filled = BuildRecentSlots({&item}, [](const QString&) { return 1; });
    ASSERT_EQ(filled.size(), 1u);
    EXPECT_EQ(filled[0].Title, QString(36, QChar(0x97F5)));
}

// Adds an opener and a library on real widgets to the tree fixture. The library refers to the
// opener, so it is created after it and destroyed before it, and both are gone before the base
// class closes the database.
class TemplateLibraryTest : public TemplateTreeTest {
protected:
    void SetUp() override {
        TemplateTreeTest::SetUp();
        run_.PageArea = &area_;
        opener_ = std::make_unique<TTemplateOpener>(run_);
        library_ =
            std::make_unique<TTemplateLibrary>(TTemplateLibraryControls{&tree_, &recent_, &search_, nullptr}, *opener_);
    }
    void TearDown() override {
        library_.reset();
        opener_.reset();
        TemplateTreeTest::TearDown();
    }
    // The texts in the search window's list, from top to bottom.
    QStringList Listed() {
        QStringList out;
        for (int i = 0; i < library_->GetFrmSearch().XListBox1->count(); ++i)
            out << library_->GetFrmSearch().XListBox1->item(i)->text();
        return out;
    }

    QTreeWidget tree_;
    QWidget recent_;
    QLineEdit search_;
    QScrollArea area_;
    TTemplateRunControls run_;
    std::unique_ptr<TTemplateOpener> opener_;
    std::unique_ptr<TTemplateLibrary> library_;
};

// Covers the search from typing to opening: matching by pinyin initials, the toggle of the list,
// and the choice of an entry whose ID exists both as a category and as a template.
TEST_F(TemplateLibraryTest, SearchByPinyinInitialsOpensTheNodeOfThatKind) {
    AddCategory(1, "R1", "RPNULL", "全部模板");
    AddCategory(20, "C20", "R1", "韵达专区");
    const QString page = PageXml(LabelNode("00000000000000000000000000000001", "x"));
    AddTemplate(20, "T20", "R1", "圆通", page, SettingsXml({}));  // the same ID as the category
    AddTemplate(21, "T21", "C20", "韵达 快递", page, SettingsXml({}));
    AddTemplate(22, "T22", "R1", "YD特快", page, SettingsXml({}));
    library_->LoadTemplateTree();

    search_.setText("yd");
    library_->ShowTemplateSearch(false);
    // The lower case \"yd\" matches the Latin letters YD as well as the initials of the two names
    // beginning with 韵达. The hits come in tree order: the template directly under R1, then the
    // category, then the template inside it.
    EXPECT_EQ(Listed(), QStringList({"YD特快", "韵达专区", "韵达 快递"}));
    search_.clear();
    library_->ShowTemplateSearch(false);
    // An empty search text filters nothing, so both categories and all three templates are listed.
    EXPECT_EQ(Listed().size(), 5);

    // the toggle closes a shown list
    library_->ShowTemplateSearch(true);
    EXPECT_FALSE(library_->GetFrmSearch().Showing);

    search_.setText("YT");
    library_->ShowTemplateSearch(false);
    ASSERT_EQ(Listed(), QStringList({"圆通"}));
    TFrmSearch& list = library_->GetFrmSearch();
    // Selecting a row does not open anything yet in this test; closing the list with a row
    // selected hands over the choice.
    list.XListBox1->setCurrentRow(0);
    list.CloseList();
    ASSERT_NE(opener_->CurrentPage, nullptr);
    EXPECT_EQ(opener_->CurrentPage->Title(), "圆通");
    const TRPItem* selected = TreeItemRecord(tree_.currentItem());
    ASSERT_NE(selected, nullptr);
    // Category C20 and template T20 share ID 20, so the search has to compare the kind along with
    // the ID to find the right node.
    EXPECT_EQ(selected->Kind, 2);  // not the category of the same ID
}

TEST_F(TemplateLibraryTest, RecentLinksAreRebuiltNotAddedAndOpenTheirTemplate) {
    AddCategory(1, "R1", "RPNULL", "全部模板");
    const QString page = PageXml(LabelNode("00000000000000000000000000000001", "x"));
    AddTemplate(30, "T30", "R1", "申通", page, SettingsXml({}));
    AddTemplate(31, "T31", "R1", "中通", page, SettingsXml({}));
    // T31 starts ahead with a count of 4, so it must be listed before T30 although T30 comes first
    // in the tree.
    GetConfigIni().WriteInteger("histroy", "T31", 4);
    library_->LoadTemplateTree();  // opens the first template, T30: count 1
    EXPECT_EQ(GetConfigIni().ReadInteger("histroy", "T30", 0), 1);
    ASSERT_EQ(library_->RecentLinks().size(), 2u);
    library_->BuildRecentList();
    // Building the list again replaces the links; adding to them would give four.
    ASSERT_EQ(library_->RecentLinks().size(), 2u);
    TMylinkEx* first = library_->RecentLinks()[0];
    EXPECT_EQ(first->text(), "中通");
    EXPECT_EQ(first->LinkText, "T31");
    EXPECT_EQ(first->geometry().topLeft(), QPoint(25, 12));
    // The second link sits 25 pixels below the first: 12 + 25 = 37.
    EXPECT_EQ(library_->RecentLinks()[1]->y(), 37);
    // Emitting the signal takes the same path as a mouse click: the link's LinkText names the
    // template, it opens, and its count goes from 4 to 5.
    emit first->clicked();
    ASSERT_NE(opener_->CurrentPage, nullptr);
    EXPECT_EQ(opener_->CurrentPage->Title(), "中通");
    EXPECT_EQ(GetConfigIni().ReadInteger("histroy", "T31", 0), 5);

    TScopedRecordingMessageBoxes boxes;
    // Clearing removes the stored counts for both templates and tells the user that the list
    // itself changes at the next start.
    library_->XSpeedButton2Click();
    ASSERT_EQ(boxes.Requests().size(), 1u);
    EXPECT_EQ(boxes.Requests()[0].Text, "最近使用的模板列表已清除，重启程序后生效");
    EXPECT_FALSE(GetConfigIni().ValueExists("histroy", "T30"));
    EXPECT_FALSE(GetConfigIni().ValueExists("histroy", "T31"));
}

// The edit button follows the mouse over template rows. Normally it keeps to the right edge of the
// view, but a text reaching under it pushes it further right.
TEST_F(TemplateLibraryTest, HoverButtonSitsRightOfTheTemplateText) {
    AddCategory(1, "R1", "RPNULL", "全部模板");
    const QString page = PageXml(LabelNode("00000000000000000000000000000001", "x"));
    AddTemplate(40, "T40", "R1", "短", page, SettingsXml({}));
    AddTemplate(41, "T41", "R1", QString(30, QChar(0x957F)), page, SettingsXml({}));
    // The row rectangles used below come from the view's layout, so the tree needs a real size and
    // has to be shown.
    tree_.resize(300, 300);
    tree_.show();
    library_->LoadTemplateTree();
    QTreeWidgetItem* root = tree_.topLevelItem(0);
    const QRect category = tree_.visualItemRect(root);
    library_->XTreeView1MouseMove(category.center());
    // The root is a category, and categories get no button and do not become the hover node.
    EXPECT_FALSE(library_->TreeEdit->isVisible());
    EXPECT_EQ(library_->HoverNode, nullptr);

    const QRect shortRow = tree_.visualItemRect(root->child(0));
    library_->XTreeView1MouseMove(shortRow.center());
    EXPECT_TRUE(library_->TreeEdit->isVisible());
    EXPECT_EQ(library_->HoverNode, root->child(0));
    // The usual place is the viewport width less the button width less a gap of 5.
    EXPECT_EQ(library_->TreeEdit->x(), tree_.viewport()->width() - library_->TreeEdit->width() - 5);
    EXPECT_EQ(library_->TreeEdit->y(), shortRow.top() - 2);

    const QRect longRow = tree_.visualItemRect(root->child(1));
    library_->XTreeView1MouseMove(longRow.center());
    // Thirty wide characters do not fit into the 300 pixel view, so the button moves past its
    // usual place to stay clear of the text.
    EXPECT_GT(library_->TreeEdit->x(), tree_.viewport()->width() - library_->TreeEdit->width() - 5);

    int designer = 0;
    library_->OpenDesigner = [&] { ++designer; };
    // The click acts on the hovered row and not on the one selected before: it first makes that
    // row current, then calls the designer hook once.
    library_->TreeEditClick();
    EXPECT_EQ(designer, 1);
    EXPECT_EQ(tree_.currentItem(), root->child(1));
    library_->XTreeView1MouseLeave();
    EXPECT_FALSE(library_->TreeEdit->isVisible());
}

}  // namespace
