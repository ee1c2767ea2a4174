#include "app/library/TemplateTreeRows.h"

#include "foundation/db/FireBirdDb.h"
#include "foundation/settings/CommonState.h"
#include "foundation/text/SqlText.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

void ReadRows(TFireBirdQuery& query, int kind, std::vector<TRPItem>& out) {
    const bool templates = kind == 2;
    out.reserve(static_cast<std::size_t>(query.RecordCount()));
    for (query.First(); !query.Eof(); query.Next()) {
        TRPItem item;
        item.Kind = kind;
        item.Id = query.FieldByName(QStringLiteral("ID")).AsInt64();
        item.InnerID = query.FieldByName(QStringLiteral("INNERID")).AsString();
        item.ParaID = query.FieldByName(QStringLiteral("PARAID")).AsString();
        item.Title = query.FieldByName(QStringLiteral("TITLE")).AsString().trimmed();
        if (templates) {
            item.Md5 = query.FieldByName(QStringLiteral("MD5")).AsString();
            item.ItemType = query.FieldByName(QStringLiteral("ITEMTYPE")).AsInteger();
        }
        out.push_back(std::move(item));
    }
}

void OpenOrThrow(TFireBirdQuery& query, const QString& sql, const QVariantList& params) {
    query.SetSql(sql);
    query.AddParams(params);
    query.OpenQuery();
}

// Rows grouped by trimmed PARAID, each group in row order.
using TChildIndex = QHash<QString, std::vector<const TRPItem*>>;

TChildIndex IndexByParent(const std::vector<TRPItem>& rows) {
    TChildIndex index;
    index.reserve(static_cast<qsizetype>(rows.size()));
    for (const TRPItem& row : rows) index[row.ParaID.trimmed()].push_back(&row);
    return index;
}

struct TBuilder {
    TChildIndex categories;
    TChildIndex templates;
    TTemplateTree* tree;
    QSet<QString> path;  // trimmed INNERIDs from the root down to the node being filled

    void Fill(TTemplateTreeNode& node) {
        const QString key = node.Item.InnerID.trimmed();
        path.insert(key);
        QSet<QString> shown;
        // Every node goes in first, so the walk is reversed at the end.
        auto add = [&](const TRPItem& row) -> TTemplateTreeNode* {
            const QString id = row.InnerID.trimmed();
            if (shown.contains(id) || path.contains(id)) return nullptr;
            shown.insert(id);
            auto child = std::make_unique<TTemplateTreeNode>();
            child->Item = row;
            node.Children.push_back(std::move(child));
            return node.Children.back().get();
        };
        if (auto it = categories.constFind(key); it != categories.cend())
            for (const TRPItem* row : *it)
                if (TTemplateTreeNode* child = add(*row)) Fill(*child);
        if (auto it = templates.constFind(key); it != templates.cend())
            for (const TRPItem* row : *it)
                if (TTemplateTreeNode* child = add(*row)) {
                    tree->TemplateNodes.push_back(child);
                    Fill(*child);
                }
        std::reverse(node.Children.begin(), node.Children.end());
        path.remove(key);
    }
};

}  // namespace

TTemplateTreeRows ReadTemplateTreeRows() {
    TTemplateTreeRows rows;
    auto query = NewFireBirdQuery();
    OpenOrThrow(*query,
                QStringLiteral("select ID, InnerID, ParaID, Title from  PP_List where (AppId = ?) order by id;"),
                {AppId});
    ReadRows(*query, 1, rows.Categories);
    OpenOrThrow(*query,
                QStringLiteral("select ID, Md5, InnerID, ParaID, Title, ItemType from  PP_Items where  (APPID = ?) "
                               "order by id Descending"),
                {AppId});
    ReadRows(*query, 2, rows.Templates);
    OpenOrThrow(*query,
                QStringLiteral("select ID,InnerID,ParaID,Title from  PP_List where (ParaID =?) and (AppId = ?);"),
                {SqlSafeValue(QStringLiteral("RPNULL")), AppId});
    ReadRows(*query, 1, rows.Roots);
    return rows;
}

TTemplateTree BuildTemplateTree(const TTemplateTreeRows& rows) {
    TTemplateTree tree;
    TBuilder builder{IndexByParent(rows.Categories), IndexByParent(rows.Templates), &tree, {}};
    for (const TRPItem& root : rows.Roots) {
        auto node = std::make_unique<TTemplateTreeNode>();
        node->Item = root;
        builder.Fill(*node);
        tree.Roots.push_back(std::move(node));
    }
    std::reverse(tree.Roots.begin(), tree.Roots.end());
    return tree;
}
