#include "foundation/grid/OrvoDBTreeView.h"

#include "foundation/dataset/OrvoDataSet.h"
#include "foundation/log/FileLog.h"

#include <QHash>

#include <deque>
#include <exception>
#include <vector>

TOrvoDBTreeView::TOrvoDBTreeView(QWidget* parent) : TXTreeView(parent) {
    connect(this, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { NodeChosen(item); });
}

void TOrvoDBTreeView::SetDataSet(TCustomOrvoMemoryData* dataSet) {
    disconnect(rowConnection_);
    dataSet_ = dataSet;
    if (dataSet)
        rowConnection_ =
            connect(dataSet, &TCustomOrvoMemoryData::CurrentRowChanged, this, &TOrvoDBTreeView::FollowDataSet);
    clear();
}

std::unique_ptr<TOrvoDbTreeNode> TOrvoDBTreeView::CreateNode() { return std::make_unique<TOrvoDbTreeNode>(); }

std::unique_ptr<TOrvoDbTreeNode> TOrvoDBTreeView::NewNode() {
    std::unique_ptr<TOrvoDbTreeNode> node = CreateNode();
    if (OnNodeCreated) {
        try {
            OnNodeCreated(*node);
        } catch (...) {
            // The node stays as it was made.
        }
    }
    return node;
}

void TOrvoDBTreeView::RefreshTree() {
    following_ = true;
    clear();
    following_ = false;
    TCustomOrvoMemoryData* ds = dataSet_;
    if (!ds || !ds->Active()) return;
    const TOrvoField* master = ds->FindField(masterField_);
    const TOrvoField* detail = ds->FindField(detailField_);
    const TOrvoField* item = ds->FindField(itemField_);
    const TOrvoField* icon = ds->FindField(iconField_);
    const int rows = static_cast<int>(ds->VisibleRecordCount());

    std::vector<QString> keys(static_cast<size_t>(rows));
    std::vector<QString> parents(static_cast<size_t>(rows));
    QHash<QString, int> rowOfKey;
    for (int r = 0; r < rows; ++r) {
        keys[r] = master ? ds->TextAt(r, master->Index()) : QString::number(r);
        parents[r] = detail ? ds->TextAt(r, detail->Index()) : QString();
        if (!rowOfKey.contains(keys[r])) rowOfKey.insert(keys[r], r);
    }
    QHash<QString, std::vector<int>> children;
    std::vector<int> roots;
    for (int r = 0; r < rows; ++r) {
        const QString& p = parents[r];
        const bool root = p.trimmed().isEmpty() || p == startMasterValue_ || !rowOfKey.contains(p) || p == keys[r];
        if (root)
            roots.push_back(r);
        else
            children[p].push_back(r);
    }

    std::vector<char> placed(static_cast<size_t>(rows), 0);
    auto makeNode = [&](int r) {
        std::unique_ptr<TOrvoDbTreeNode> node = NewNode();
        node->SetMasterValue(keys[r]);
        node->setText(0, item ? ds->TextAt(r, item->Index()) : keys[r]);
        if (icon) {
            bool ok = false;
            const int image = ds->TextAt(r, icon->Index()).toInt(&ok);
            if (ok && image >= 0 && image < images_.size()) node->setIcon(0, images_[image]);
        }
        placed[r] = 1;
        return node;
    };
    // Breadth first from each root; a key shared by several records gathers the
    // children once, under its first record.
    auto grow = [&](int rootRow, TOrvoDbTreeNode* rootNode) {
        std::deque<std::pair<int, TOrvoDbTreeNode*>> queue{{rootRow, rootNode}};
        while (!queue.empty()) {
            const auto [r, node] = queue.front();
            queue.pop_front();
            if (rowOfKey.value(keys[r], -1) != r) continue;
            const auto it = children.constFind(keys[r]);
            if (it == children.constEnd()) continue;
            for (int c : *it) {
                if (placed[c]) continue;
                std::unique_ptr<TOrvoDbTreeNode> child = makeNode(c);
                TOrvoDbTreeNode* raw = child.get();
                node->addChild(child.release());
                queue.emplace_back(c, raw);
            }
        }
    };
    auto addRoot = [&](int r) {
        std::unique_ptr<TOrvoDbTreeNode> node = makeNode(r);
        TOrvoDbTreeNode* raw = node.get();
        addTopLevelItem(node.release());
        grow(r, raw);
    };
    for (int r : roots)
        if (!placed[r]) addRoot(r);
    for (int r = 0; r < rows; ++r)
        if (!placed[r]) addRoot(r);
    FollowDataSet();
}

TOrvoDbTreeNode* TOrvoDBTreeView::FindNode(const QString& masterValue) const {
    for (QTreeWidgetItemIterator it(const_cast<TOrvoDBTreeView*>(this)); *it; ++it) {
        auto* node = dynamic_cast<TOrvoDbTreeNode*>(*it);
        if (node && node->MasterValue() == masterValue) return node;
    }
    return nullptr;
}

TOrvoDbTreeNode* TOrvoDBTreeView::Selected() const { return dynamic_cast<TOrvoDbTreeNode*>(currentItem()); }

void TOrvoDBTreeView::NodeChosen(QTreeWidgetItem* item) {
    auto* node = dynamic_cast<TOrvoDbTreeNode*>(item);
    TCustomOrvoMemoryData* ds = dataSet_;
    if (following_ || !node || !ds || !ds->Active() || !ds->FindField(masterField_)) return;
    following_ = true;
    try {
        ds->Locate(masterField_, node->MasterValue());
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("DBTreeView-->Locate"));
    }
    following_ = false;
}

void TOrvoDBTreeView::FollowDataSet() {
    TCustomOrvoMemoryData* ds = dataSet_;
    if (following_ || !ds || !ds->Active()) return;
    const TOrvoField* master = ds->FindField(masterField_);
    if (!master || ds->CurrentRow() < 0) return;
    TOrvoDbTreeNode* node = FindNode(ds->TextAt(ds->CurrentRow(), master->Index()));
    if (!node || node == currentItem()) return;
    following_ = true;
    setCurrentItem(node);
    following_ = false;
}
