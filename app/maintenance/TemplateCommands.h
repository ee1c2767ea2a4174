#pragma once
// The commands that change the template library from the main window: a new template,
// a new category, renaming and deleting the selected node, moving a template among its
// siblings and renumbering the template rows. They act on the tree's nodes directly
// (the tree is not reloaded) and on the rows through TemplateMaintenance; the links
// below the tree, their menu and the tree's popup menu are made here too.
#include <QObject>

class QAction;
class QMenu;
class QScrollArea;
class QTreeWidgetItem;
class QWidget;
class TCustomQuilButton;
class TEditPanels;
class TMylinkEx;
class TTemplateLibrary;
class TTemplateOpener;
class TXImage;
class TXPanel;

class TTemplateCommands : public QObject {
    Q_OBJECT
public:
    // owner places the boxes and dialogs; pageArea receives the page of a new template.
    TTemplateCommands(TTemplateLibrary& library, TTemplateOpener& opener, QScrollArea* pageArea, QWidget* owner);
    ~TTemplateCommands() override;

    // The link panel (with its context menu) under parent, and the items of the tree's
    // popup menu.
    TXPanel* BuildControls(QWidget* parent);

    // The link handlers: administrators only; others get "需要管理员权限..." and nothing
    // more. The menu items call them.
    void MylinkEx5Click();  // 删除模板
    void MylinkEx6Click();  // 重命名
    void MylinkEx7Click();  // 新建模版
    void MylinkEx8Click();  // 新建类别

    void NewTemplate();
    void NewCategory();
    void RenameTreeItem();
    void DeleteTreeItem();
    // Moves the selected template by delta places among its siblings.
    void MoveTemplate(int delta);
    void N42Click();          // ↓ 向下移动
    void N43Click();          // ↑ 向上移动
    void N46Click();          // 移动到最前
    void PNGButton49Click();  // 整理数据库

    // ---- controls (made by BuildControls) ------------------------------------------
    TXPanel* LinkPanel = nullptr;
    TMylinkEx* MylinkEx5 = nullptr;
    TMylinkEx* MylinkEx6 = nullptr;
    TMylinkEx* MylinkEx7 = nullptr;
    TMylinkEx* MylinkEx8 = nullptr;
    TXImage* XImage9 = nullptr;
    TXImage* XImage10 = nullptr;
    TXImage* XImage11 = nullptr;
    TXImage* XImage12 = nullptr;
    TCustomQuilButton* PNGButton49 = nullptr;
    QMenu* LinkMenu = nullptr;
    QAction* MenuItem2 = nullptr;  // 新建类别
    QAction* MenuItem3 = nullptr;  // 新建模版
    QAction* MenuItem4 = nullptr;  // 重命名
    QAction* MenuItem5 = nullptr;  // 删除模板
    // The tree's popup menu (its actions, in this order).
    QAction* N43 = nullptr;  // ↑ 向上移动
    QAction* N42 = nullptr;  // ↓ 向下移动
    QAction* N46 = nullptr;  // 移动到最前
    QAction* N45 = nullptr;  // 设置颜色

private:
    bool AdminOnly();
    TEditPanels* NewCurrentPage();
    QTreeWidgetItem* SelectedNode() const;

    TTemplateLibrary& library_;
    TTemplateOpener& opener_;
    QScrollArea* pageArea_;
    QWidget* owner_;
};
