#pragma once
// A tree whose rows can be given one fixed height.
#include <QTreeWidget>

class TXTreeView : public QTreeWidget {
    Q_OBJECT
public:
    explicit TXTreeView(QWidget* parent = nullptr);

    // With BoCustomItemHeight on, every row is CustomItemHeight pixels high.
    bool BoCustomItemHeight() const { return boCustomItemHeight_; }
    void SetBoCustomItemHeight(bool on);
    int CustomItemHeight() const { return customItemHeight_; }
    void SetCustomItemHeight(int height);

private:
    bool boCustomItemHeight_ = false;
    int customItemHeight_ = 0;
};
