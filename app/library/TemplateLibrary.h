#pragma once
// The template library in the main window's left pane: the tree of categories and
// templates, the hover button "修改", the node colours, the links to the templates
// opened most often and the pinyin search; a chosen template is opened by the opener.
#include "app/library/RecentTemplates.h"
#include "app/library/TemplateTreeItems.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;
class TFrmSearch;
class TMylinkEx;
class TTemplateOpener;
class TXScrollBox;

struct TTemplateLibraryControls {
    QTreeWidget* Tree = nullptr;
    QWidget* RecentPanel = nullptr;
    QLineEdit* SearchEdit = nullptr;
    QAbstractButton* SearchButton = nullptr;
};

class TTemplateLibrary : public QObject {
    Q_OBJECT
public:
    TTemplateLibrary(TTemplateLibraryControls controls, TTemplateOpener& opener, QObject* parent = nullptr);
    ~TTemplateLibrary() override;

    void LoadTemplateTree();
    void ClearTemplateTree();
    void OpenFirstTemplate();
    // Opens the selected node (a category only resets the run-time panels).
    void OpenSelectedTemplate();
    void BuildRecentList();
    void RecentLinkClick(const QString& innerId);
    // 清空最近使用记录: the counts go now, the links at the next start.
    void XSpeedButton2Click();
    // 设置颜色 on the selected node; ChooseColor answers nothing on cancel.
    void N45Click();
    std::function<std::optional<int>(int current)> ChooseColor;
    // Places the hover button by the node at the tree viewport's point.
    void XTreeView1MouseMove(const QPoint& at);
    void XTreeView1MouseLeave();
    void TreeEditClick();
    // The designer entry reached from "修改" (filled by the designer room).
    std::function<void()> OpenDesigner;

    void ShowTemplateSearch(bool toggle);
    void SearchListClosed();

    QTreeWidget* Tree() const { return c_.Tree; }
    const std::vector<TTemplateTreeItem*>& TemplateNodes() const { return templateNodes_; }
    // Takes a node that is about to be deleted out of TemplateNodes and HoverNode.
    void ForgetTemplateNode(const QTreeWidgetItem* node);
    const std::vector<TMylinkEx*>& RecentLinks() const { return recentLinks_; }
    TFrmSearch& GetFrmSearch();
    QToolButton* TreeEdit = nullptr;
    TXScrollBox* HistroyScroll = nullptr;
    QTreeWidgetItem* HoverNode = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    TTemplateLibraryControls c_;
    TTemplateOpener& opener_;
    std::vector<TTemplateTreeItem*> templateNodes_;
    std::vector<TMylinkEx*> recentLinks_;
    std::unique_ptr<TFrmSearch> search_;
};
