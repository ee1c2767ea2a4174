// The DB tree view over an in-memory dataset.
#include "../OrvoTestData.h"

#include "foundation/grid/OrvoDBTreeView.h"

#include <gtest/gtest.h>

#include <stdexcept>

using orvo_test::MakeDataSet;

namespace {

// Text of a node and its children, depth first: "a(b,c(d))".
QString Shape(QTreeWidgetItem* item) {
    QString s = item->text(0);
    if (item->childCount() == 0) return s;
    QStringList kids;
    for (int i = 0; i < item->childCount(); ++i) kids << Shape(item->child(i));
    return s + "(" + kids.join(",") + ")";
}

QString Shape(const QTreeWidget& tree) {
    QStringList roots;
    for (int i = 0; i < tree.topLevelItemCount(); ++i) roots << Shape(tree.topLevelItem(i));
    return roots.join(" ");
}

}  // namespace

TEST(OrvoDBTreeView, BuildsTheTreeFromMasterAndDetailFields) {
    auto ds =
        MakeDataSet({{"ID", ftInteger}, {"PARENT", ftInteger}, {"NAME", ftWideString, 10}}, {{1, QVariant(), "省"},
                                                                                             {2, 1, "市"},
                                                                                             {3, 2, "县"},
                                                                                             {4, 1, "市2"},
                                                                                             {5, 99, "孤"},
                                                                                             {6, 7, "环1"},
                                                                                             {7, 6, "环2"},
                                                                                             {8, 0, "顶"}});
    TOrvoDBTreeView tree;
    tree.SetDataSet(ds.get());
    tree.SetMasterField(" ID ");
    tree.SetDetailField("PARENT");
    tree.SetItemField("NAME");
    tree.SetStartMasterValue("0");
    int created = 0;
    tree.OnNodeCreated = [&](TOrvoDbTreeNode&) {
        if (++created == 2) throw std::runtime_error("ignored");
    };
    tree.RefreshTree();
    // Roots: no parent, a parent that is not there, the start value; a cycle once.
    EXPECT_EQ(Shape(tree), "省(市(县),市2) 孤 顶 环1(环2)");
    EXPECT_EQ(created, 8) << "every node went through the callback, a raising one too";
    ASSERT_NE(tree.FindNode("3"), nullptr);
    EXPECT_EQ(tree.FindNode("3")->text(0), "县");
    EXPECT_EQ(tree.FindNode("42"), nullptr);

    // Choosing a node moves the dataset; moving the dataset selects the node.
    tree.setCurrentItem(tree.FindNode("4"));
    EXPECT_EQ(ds->FieldByName("NAME").AsString(), "市2");
    ds->Locate("ID", 3);
    ASSERT_NE(tree.Selected(), nullptr);
    EXPECT_EQ(tree.Selected()->MasterValue(), "3");

    // Without detail field: a flat list; a closed dataset: nothing.
    tree.SetDetailField("");
    tree.RefreshTree();
    EXPECT_EQ(tree.topLevelItemCount(), 8);
    ds->Close();
    tree.RefreshTree();
    EXPECT_EQ(tree.topLevelItemCount(), 0);
}
