#pragma once
// The rows of the template library (categories of PP_List, templates of PP_Items, of
// this program only) and the node tree made from them: a node's templates come first in
// ascending ID, then its sub-categories in descending ID; roots in the reverse order of
// their rows. Widget-free, so that the tree view and the measurements share it.
#include <QString>

#include <memory>
#include <vector>

// The record behind one tree node.
struct TRPItem {
    int Kind = 0;  // 1 category, 2 template
    int ItemType = 0;
    QString InnerID;
    QString ParaID;
    QString Md5;
    qint64 Id = 0;
    QString Title;  // trimmed; also the node text
};

struct TTemplateTreeNode {
    TRPItem Item;
    std::vector<std::unique_ptr<TTemplateTreeNode>> Children;
};

struct TTemplateTreeRows {
    std::vector<TRPItem> Roots;       // root categories, in the order the database gave them
    std::vector<TRPItem> Categories;  // every category, ascending ID
    std::vector<TRPItem> Templates;   // every template, descending ID
};

struct TTemplateTree {
    std::vector<std::unique_ptr<TTemplateTreeNode>> Roots;
    // The template nodes in the order they were added.
    std::vector<TTemplateTreeNode*> TemplateNodes;
};

// Reads the three row sets of the application. Throws EFireBirdError when a query fails.
TTemplateTreeRows ReadTemplateTreeRows();

// Builds the nodes. A row already shown under the same node (same trimmed INNERID) is not
// shown twice; a row whose INNERID is already on the path from the root (a category filed
// under itself or its own descendant) is left out, so that such rows cannot make the
// walk endless.
TTemplateTree BuildTemplateTree(const TTemplateTreeRows& rows);
