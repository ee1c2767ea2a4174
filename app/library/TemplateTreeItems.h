#pragma once
// The items of the template tree widget: each carries its row record; categories and
// templates get their pictures, every node its font colour from Config.ini [Items_Color].
#include "app/library/TemplateTreeRows.h"

#include <QTreeWidgetItem>

#include <functional>
#include <vector>

class QTreeWidget;

class TTemplateTreeItem : public QTreeWidgetItem {
public:
    explicit TTemplateTreeItem(TRPItem item);
    const TRPItem& Item() const { return item_; }
    // A renamed node: its record's title and its text.
    void SetTitle(const QString& title) {
        item_.Title = title;
        setText(0, title);
    }

private:
    TRPItem item_;
};

// The record of a tree item; nullptr for an item that carries none.
const TRPItem* TreeItemRecord(const QTreeWidgetItem* item);

// Sets the pictures of a node: Mode 0 category (closed or open), 1 template (by ItemType).
void SetTreeNodeImages(QTreeWidgetItem* node, int mode);

// The font colour of a node's INNERID, as stored (a colour name or an integer); black
// when there is none.
QColor TreeNodeColor(const QString& innerId);
void StoreTreeNodeColor(const QString& innerId, int color);

// Fills the widget with the nodes of the tree (after what it holds) and returns the
// template items in the order they were added.
std::vector<TTemplateTreeItem*> FillTemplateTreeWidget(QTreeWidget& widget, const TTemplateTree& tree);

// Every item of the widget in index order (each node before its children).
std::vector<QTreeWidgetItem*> TreeItemsInIndexOrder(const QTreeWidget& widget);
