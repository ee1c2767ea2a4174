#include "app/library/TemplateTreeItems.h"

#include "elements/values/ColorValue.h"

#include "foundation/settings/ConfigIni.h"

#include <QApplication>
#include <QHash>
#include <QStyle>
#include <QTreeWidget>

namespace {

const QString kColorSection = QStringLiteral("Items_Color");

const QIcon& TreeImage(int index) {
    static const QIcon images[4] = {
        QApplication::style()->standardIcon(QStyle::SP_DirClosedIcon),
        QApplication::style()->standardIcon(QStyle::SP_DirOpenIcon),
        QApplication::style()->standardIcon(QStyle::SP_FileIcon),
        QApplication::style()->standardIcon(QStyle::SP_FileDialogDetailedView),
    };
    return images[index];
}

struct TColorCache {
    QHash<QString, QColor> colors;
    QStringList keys;
};

void AddChildren(QTreeWidgetItem& parent, const TTemplateTreeNode& node, const TColorCache& colors,
                 std::vector<TTemplateTreeItem*>& templates,
                 std::vector<std::pair<const TTemplateTreeNode*, TTemplateTreeItem*>>& order);

TTemplateTreeItem* MakeItem(const TTemplateTreeNode& node, const TColorCache& colors) {
    auto* item = new TTemplateTreeItem(node.Item);
    SetTreeNodeImages(item, node.Item.Kind == 2 ? 1 : 0);
    const auto it = colors.colors.constFind(node.Item.InnerID.trimmed());
    if (it != colors.colors.cend()) item->setForeground(0, *it);
    return item;
}

void AddChildren(QTreeWidgetItem& parent, const TTemplateTreeNode& node, const TColorCache& colors,
                 std::vector<TTemplateTreeItem*>& templates,
                 std::vector<std::pair<const TTemplateTreeNode*, TTemplateTreeItem*>>& order) {
    QList<QTreeWidgetItem*> children;
    children.reserve(static_cast<qsizetype>(node.Children.size()));
    for (const auto& child : node.Children) {
        TTemplateTreeItem* item = MakeItem(*child, colors);
        order.emplace_back(child.get(), item);
        AddChildren(*item, *child, colors, templates, order);
        children.push_back(item);
    }
    parent.addChildren(children);
}

}  // namespace

TTemplateTreeItem::TTemplateTreeItem(TRPItem item) : QTreeWidgetItem(UserType + 2), item_(std::move(item)) {
    setText(0, item_.Title);
}

const TRPItem* TreeItemRecord(const QTreeWidgetItem* item) {
    if (!item || item->type() != QTreeWidgetItem::UserType + 2) return nullptr;
    return &static_cast<const TTemplateTreeItem*>(item)->Item();
}

void SetTreeNodeImages(QTreeWidgetItem* node, int mode) {
    if (!node) return;
    if (mode == 0) {
        node->setIcon(0, TreeImage(node->isExpanded() ? 1 : 0));
        return;
    }
    const TRPItem* record = TreeItemRecord(node);
    node->setIcon(0, TreeImage(record && record->ItemType == 1 ? 3 : 2));
}

QColor TreeNodeColor(const QString& innerId) {
    const QString text = GetConfigIni().ReadString(kColorSection, innerId.trimmed(), QString());
    const std::optional<TColor> color = StringToColor(text.trimmed());
    return QColorOfColor(color.value_or(0));
}

void StoreTreeNodeColor(const QString& innerId, int color) {
    GetConfigIni().WriteInteger(kColorSection, innerId.trimmed(), color);
}

std::vector<TTemplateTreeItem*> FillTemplateTreeWidget(QTreeWidget& widget, const TTemplateTree& tree) {
    TColorCache colors;
    for (const QString& key : GetConfigIni().ReadSection(kColorSection))
        colors.colors.insert(key.trimmed(), TreeNodeColor(key));
    std::vector<TTemplateTreeItem*> templates;
    std::vector<std::pair<const TTemplateTreeNode*, TTemplateTreeItem*>> order;
    QList<QTreeWidgetItem*> roots;
    for (const auto& root : tree.Roots) {
        TTemplateTreeItem* item = MakeItem(*root, colors);
        order.emplace_back(root.get(), item);
        AddChildren(*item, *root, colors, templates, order);
        roots.push_back(item);
    }
    widget.addTopLevelItems(roots);
    QHash<const TTemplateTreeNode*, TTemplateTreeItem*> byNode;
    byNode.reserve(static_cast<qsizetype>(order.size()));
    for (const auto& [node, item] : order) byNode.insert(node, item);
    templates.reserve(tree.TemplateNodes.size());
    for (const TTemplateTreeNode* node : tree.TemplateNodes) templates.push_back(byNode.value(node));
    return templates;
}

std::vector<QTreeWidgetItem*> TreeItemsInIndexOrder(const QTreeWidget& widget) {
    std::vector<QTreeWidgetItem*> out;
    std::function<void(QTreeWidgetItem*)> walk = [&](QTreeWidgetItem* item) {
        out.push_back(item);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i));
    };
    for (int i = 0; i < widget.topLevelItemCount(); ++i) walk(widget.topLevelItem(i));
    return out;
}
