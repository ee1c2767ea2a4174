#pragma once
// A tree over an in-memory dataset: one node per visible record, under the node of the
// record whose master field holds the value of its own detail field. Records whose
// detail value is empty, equals StartMasterValue or names no record are roots (so are
// records caught in a cycle, once each). The item field gives the text (the master
// field without one), the icon field an index into Images. Choosing a node moves the
// dataset to the record of its master value; a move of the dataset selects its node.
// The tree is made from the data by RefreshTree, not by every change of the data.
#include "foundation/controls/standard/XTreeView.h"

#include <QIcon>
#include <QList>
#include <QPointer>
#include <QVariant>

#include <functional>
#include <memory>

class TCustomOrvoMemoryData;

class TOrvoDbTreeNode : public QTreeWidgetItem {
public:
    TOrvoDbTreeNode() : QTreeWidgetItem(UserType + 1) {}
    const QString& MasterValue() const { return masterValue_; }
    void SetMasterValue(const QString& value) { masterValue_ = value; }

private:
    QString masterValue_;
};

class TOrvoDBTreeView : public TXTreeView {
    Q_OBJECT

public:
    explicit TOrvoDBTreeView(QWidget* parent = nullptr);

    void SetDataSet(TCustomOrvoMemoryData* dataSet);
    TCustomOrvoMemoryData* DataSet() const { return dataSet_; }

    const QString& MasterField() const { return masterField_; }
    void SetMasterField(const QString& name) { masterField_ = name.trimmed(); }
    const QString& DetailField() const { return detailField_; }
    void SetDetailField(const QString& name) { detailField_ = name.trimmed(); }
    const QString& ItemField() const { return itemField_; }
    void SetItemField(const QString& name) { itemField_ = name.trimmed(); }
    const QString& IconField() const { return iconField_; }
    void SetIconField(const QString& name) { iconField_ = name.trimmed(); }
    const QString& StartMasterValue() const { return startMasterValue_; }
    void SetStartMasterValue(const QString& value) { startMasterValue_ = value; }
    const QList<QIcon>& Images() const { return images_; }
    void SetImages(const QList<QIcon>& images) { images_ = images; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool on) { readOnly_ = on; }

    // Called with every node the tree creates; what it raises is dropped.
    std::function<void(TOrvoDbTreeNode& node)> OnNodeCreated;

    // A new node of the tree's node class.
    virtual std::unique_ptr<TOrvoDbTreeNode> CreateNode();

    // Makes the nodes anew from the data (nothing while the dataset is closed).
    void RefreshTree();
    void FullExpand() { expandAll(); }
    // The node of a master value; null when none.
    TOrvoDbTreeNode* FindNode(const QString& masterValue) const;
    TOrvoDbTreeNode* Selected() const;

private:
    std::unique_ptr<TOrvoDbTreeNode> NewNode();
    void NodeChosen(QTreeWidgetItem* item);
    void FollowDataSet();

    QPointer<TCustomOrvoMemoryData> dataSet_;
    QMetaObject::Connection rowConnection_;
    QString masterField_, detailField_, itemField_, iconField_;
    QString startMasterValue_;
    QList<QIcon> images_;
    bool readOnly_ = false;
    bool following_ = false;
};
