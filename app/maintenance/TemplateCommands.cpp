#include "app/maintenance/TemplateCommands.h"

#include "app/library/TemplateLibrary.h"
#include "app/library/TemplateOpener.h"
#include "app/library/TemplateRowWriter.h"
#include "app/maintenance/FrmNew.h"
#include "app/maintenance/TemplateMaintenance.h"

#include "elements/page/BlankPageBitmap.h"
#include "elements/page/EditPanels.h"
#include "elements/pictures/JpegImage.h"
#include "elements/values/ControlId.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"

#include "foundation/controls/look/KivoImages.h"
#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/look/QuilButtons.h"
#include "foundation/controls/standard/XGraphics.h"
#include "foundation/controls/standard/XPanel.h"
#include "foundation/dialogs/InputStrFrm.h"
#include "foundation/encoding/Base64.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/services/ProcessServices.h"
#include "foundation/settings/CommonState.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QTreeWidget>

#include <exception>

namespace {

constexpr int kMaxNameLength = 20;

int Box(QWidget* owner, const QString& text, const QString& caption, unsigned flags) {
    return AppMessageBox(owner, text, caption, flags);
}

void ErrorBox(QWidget* owner, const QString& text) { Box(owner, text, QStringLiteral("错误"), MB_ICONERROR); }

bool IsTemplate(const TRPItem* record) { return record && (record->Kind & 0xFF) == 2; }
bool IsCategory(const TRPItem* record) { return record && (record->Kind & 0xFF) == 1; }

// Opening after a change is a convenience: its failure must not undo the change.
template <class F>
void Quietly(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("template maintenance"));
    }
}

// The small pictures beside the links: a coloured square with a sign.
QImage LinkPicture(QRgb colour, const QString& sign) { return SignPicture(16, 1, 3, 12, colour, sign); }

QString DatabaseFailure(const QString& text, const TMaintenanceResult& result) {
    return text + QStringLiteral("\r\n") + result.Error;
}

}  // namespace

TTemplateCommands::TTemplateCommands(TTemplateLibrary& library, TTemplateOpener& opener, QScrollArea* pageArea,
                                     QWidget* owner)
    : library_(library), opener_(opener), pageArea_(pageArea), owner_(owner) {}

TTemplateCommands::~TTemplateCommands() = default;

TXPanel* TTemplateCommands::BuildControls(QWidget* parent) {
    LinkPanel = new TXPanel(parent);
    LinkPanel->setObjectName(QStringLiteral("TemplateLinkPanel"));
    LinkPanel->SetBevelOuter(TBevelCut::bvNone);
    auto* grid = new QGridLayout(LinkPanel);
    grid->setContentsMargins(6, 4, 6, 4);
    grid->setHorizontalSpacing(4);
    struct TLinkDef {
        TMylinkEx*& link;
        TXImage*& image;
        const char16_t* caption;
        QRgb colour;
        const char16_t* sign;
        void (TTemplateCommands::*handler)();
        int row, column;
    };
    const TLinkDef links[] = {
        {MylinkEx8, XImage12, u"新建类别  ", 0x2980b9, u"+", &TTemplateCommands::MylinkEx8Click, 0, 0},
        {MylinkEx7, XImage11, u"新建模版  ", 0x27ae60, u"+", &TTemplateCommands::MylinkEx7Click, 0, 2},
        {MylinkEx6, XImage10, u"重命名    ", 0xe67e22, u"R", &TTemplateCommands::MylinkEx6Click, 1, 0},
        {MylinkEx5, XImage9, u"删除模板   ", 0xc0392b, u"×", &TTemplateCommands::MylinkEx5Click, 1, 2},
    };
    for (const TLinkDef& def : links) {
        def.image = new TXImage(LinkPanel);
        def.image->setFixedSize(16, 16);
        def.image->SetPicture(LinkPicture(def.colour, QString::fromUtf16(def.sign)));
        def.link = new TMylinkEx(LinkPanel);
        def.link->SetCaption(QString::fromUtf16(def.caption));
        def.link->SetFontColor(Qt::blue);
        def.link->SetLeavecolor(Qt::blue);
        grid->addWidget(def.image, def.row, def.column);
        grid->addWidget(def.link, def.row, def.column + 1);
        const auto handler = def.handler;
        connect(def.link, &TMylinkEx::clicked, this, [this, handler] { Quietly([&] { (this->*handler)(); }); });
        connect(def.image, &TXImage::clicked, this, [this, handler] { Quietly([&] { (this->*handler)(); }); });
    }
    PNGButton49 = new TCustomQuilButton(LinkPanel);
    PNGButton49->setObjectName(QStringLiteral("PNGButton49"));
    PNGButton49->SetCaption(QStringLiteral("整理数据库"));
    PNGButton49->setFixedHeight(24);
    grid->addWidget(PNGButton49, 2, 0, 1, 4);
    connect(PNGButton49, &TCustomQuilButton::clicked, this, [this] { Quietly([this] { PNGButton49Click(); }); });

    LinkMenu = new QMenu(LinkPanel);
    struct TItemDef {
        QAction*& action;
        const char16_t* caption;
        void (TTemplateCommands::*handler)();
    };
    const TItemDef items[] = {
        {MenuItem2, u"新建类别", &TTemplateCommands::MylinkEx8Click},
        {MenuItem3, u"新建模版", &TTemplateCommands::MylinkEx7Click},
        {MenuItem4, u"重命名", &TTemplateCommands::MylinkEx6Click},
        {MenuItem5, u"删除模板", &TTemplateCommands::MylinkEx5Click},
    };
    for (const TItemDef& def : items) {
        def.action = LinkMenu->addAction(QString::fromUtf16(def.caption));
        const auto handler = def.handler;
        connect(def.action, &QAction::triggered, this, [this, handler] { Quietly([&] { (this->*handler)(); }); });
    }
    LinkPanel->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(LinkPanel, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { LinkMenu->popup(LinkPanel->mapToGlobal(at)); });

    if (QTreeWidget* tree = library_.Tree()) {
        // The tree's popup menu: these come first, before what other rooms put there.
        auto action = [tree](const QString& caption) { return new QAction(caption, tree); };
        N43 = action(QStringLiteral("↑ 向上移动"));
        N42 = action(QStringLiteral("↓ 向下移动"));
        N46 = action(QStringLiteral("移动到最前"));
        QAction* separator = action(QString());
        separator->setSeparator(true);
        N45 = action(QStringLiteral("设置颜色"));
        connect(N43, &QAction::triggered, this, [this] { Quietly([this] { N43Click(); }); });
        connect(N42, &QAction::triggered, this, [this] { Quietly([this] { N42Click(); }); });
        connect(N46, &QAction::triggered, this, [this] { Quietly([this] { N46Click(); }); });
        connect(N45, &QAction::triggered, this, [this] { Quietly([this] { library_.N45Click(); }); });
        const QList<QAction*> before = tree->actions();
        tree->insertActions(before.isEmpty() ? nullptr : before.first(), {N43, N42, N46, separator, N45});
        tree->setContextMenuPolicy(Qt::ActionsContextMenu);
    }
    return LinkPanel;
}

// ---- rights ------------------------------------------------------------------------------

bool TTemplateCommands::AdminOnly() {
    if (IsAdminUser) return true;
    Box(owner_, QStringLiteral("需要管理员权限,请使用管理员用户登陆"), QStringLiteral("无法操作"), MB_ICONWARNING);
    return false;
}

void TTemplateCommands::MylinkEx5Click() {
    if (AdminOnly()) DeleteTreeItem();
}
void TTemplateCommands::MylinkEx6Click() {
    if (AdminOnly()) RenameTreeItem();
}
void TTemplateCommands::MylinkEx7Click() {
    if (AdminOnly()) NewTemplate();
}
void TTemplateCommands::MylinkEx8Click() {
    if (AdminOnly()) NewCategory();
}

QTreeWidgetItem* TTemplateCommands::SelectedNode() const {
    return library_.Tree() ? library_.Tree()->currentItem() : nullptr;
}

// ---- new template ----------------------------------------------------------------------------

TEditPanels* TTemplateCommands::NewCurrentPage() {
    if (opener_.CurrentPage) {
        opener_.PageList.Delete(opener_.PageList.IndexOf(opener_.CurrentPage));
        opener_.CurrentPage = nullptr;
    }
    opener_.CurrentPage = opener_.PageList.Add(std::make_unique<TEditPanels>(pageArea_));
    return opener_.CurrentPage;
}

void TTemplateCommands::NewTemplate() {
    QTreeWidget* tree = library_.Tree();
    if (!tree) return;
    QTreeWidgetItem* parent = SelectedNode() ? SelectedNode() : tree->topLevelItem(0);
    if (IsTemplate(TreeItemRecord(parent))) parent = parent->parent();
    if (!parent || !TreeItemRecord(parent)) {
        ErrorBox(owner_, QStringLiteral("未选择类别 无法新建模版"));
        return;
    }

    QString title;
    int width = 0, height = 0;
    {
        TFrmNew form(owner_);
        ExecModalDialog(form);
        if (!form.Ok) return;
        title = form.XEdit1->text();
        width = TypedTemplateSize(form.XEdit2->text());
        height = TypedTemplateSize(form.XEdit3->text());
    }
    if (title.trimmed().isEmpty()) {
        ErrorBox(owner_, QStringLiteral("模版名称不能为空"));
        return;
    }
    if (width == 0 || height == 0) {
        ErrorBox(owner_, QStringLiteral("模版长度或宽度不能为0"));
        return;
    }
    // Without the skeleton there are no settings to store: nothing is made.
    QString reason;
    const std::optional<QString> skeleton = ReadSettingsSkeleton(reason);
    if (!skeleton) {
        ErrorBox(owner_, QStringLiteral("新建模版失败!\r\n") + reason);
        return;
    }

    TEditPanels* page = NewCurrentPage();
    page->SetTitle(title);
    page->RealType = 1;
    page->EnsurePictureGraphic().Assign(NewBlankPageBitmap(2 * width, 2 * height));
    page->FitToBackground();

    TWaitScope wait(QStringLiteral("请稍等! 正在创建模板..."));
    TRPItem item;
    item.Kind = 2;
    item.InnerID = NewControlId();
    item.Title = page->Title();
    item.ParaID = TreeItemRecord(parent)->InnerID;
    page->SetDBID(item.InnerID);
    auto* node = new TTemplateTreeItem(item);
    parent->addChild(node);
    SetTreeNodeImages(node, 1);

    // A failed step takes the node away again and puts back the page of the selection.
    const auto takeBack = [&] {
        delete node;
        Quietly([this] { library_.OpenSelectedTemplate(); });
    };
    const QString settings = NewTemplateSettingsXml(*skeleton, width, height, this);
    const QString pageXml = AddXmlSetting(BuildTemplateXml(*page), QStringLiteral("Title"), title, true, this);
    const QString stored = SafeBase64EncodeText(pageXml);
    if (stored.size() > kMaxStoredTemplateText) {
        takeBack();
        ErrorBox(owner_, QStringLiteral("数据太大，超过数据库的限制，无法保存\r\n建议缩小图片尺寸以减少数据\r\n大小:") +
                             QString::number(stored.size() / 1024) + QStringLiteral("K"));
        return;
    }
    if (const TMaintenanceResult inserted = InsertTemplateRow(item.InnerID, item.ParaID, title); !inserted) {
        takeBack();
        ErrorBox(owner_,
                 QStringLiteral("新建模版失败!\r\n") + inserted.Statement + QStringLiteral("\r\n") + inserted.Error);
        return;
    }
    // The writers report their own failures; a template without its page or its
    // settings cannot be opened, so its rows go again.
    if (!WriteTemplateXml(stored, item.InnerID) ||
        !WriteTemplateSettings(SafeBase64EncodeText(settings), item.InnerID)) {
        takeBack();
        if (const TMaintenanceResult removed = DeleteTemplateRows(item.InnerID); !removed)
            ErrorBox(owner_, DatabaseFailure(QStringLiteral("删除模版失败"), removed));
        return;
    }
    tree->setCurrentItem(node);
    TCommFun::HideWait();
    Quietly([this] { library_.OpenSelectedTemplate(); });
}

// ---- new category ------------------------------------------------------------------------------

void TTemplateCommands::NewCategory() {
    QTreeWidget* tree = library_.Tree();
    if (!tree) return;
    QString name;
    if (!InputText(QStringLiteral("类别名称:"), QString(), name)) return;
    if (name.trimmed().isEmpty()) {
        ErrorBox(owner_, QStringLiteral("分类名称不能为空"));
        return;
    }
    if (name.size() > kMaxNameLength) {
        ErrorBox(owner_, QStringLiteral("分类名称过长，最长20"));
        return;
    }
    QTreeWidgetItem* selected = SelectedNode();
    QTreeWidgetItem* parent = TreeItemRecord(selected) ? selected : nullptr;
    if (IsTemplate(TreeItemRecord(parent))) parent = parent->parent();
    TRPItem item;
    item.Kind = 1;
    item.InnerID = NewControlId();
    item.Title = name;
    const TRPItem* parentRecord = TreeItemRecord(parent);
    item.ParaID = parentRecord ? parentRecord->InnerID : QStringLiteral("RPNULL");
    auto* node = new TTemplateTreeItem(item);
    if (parentRecord) {
        parent->insertChild(0, node);
    } else {
        // A root category: until the next load it sits under the topmost visible node.
        QTreeWidgetItem* top = tree->itemAt(QPoint(1, 1));
        if (!top) top = tree->topLevelItem(0);
        if (top)
            top->insertChild(0, node);
        else
            tree->insertTopLevelItem(0, node);
    }
    if (const TMaintenanceResult inserted = InsertCategoryRow(item.InnerID, item.ParaID, name); !inserted) {
        delete node;
        ErrorBox(owner_, QStringLiteral("新建类别失败!\r\n") + inserted.Error);
        return;
    }
    SetTreeNodeImages(node, 0);
}

// ---- rename and delete ---------------------------------------------------------------------------

void TTemplateCommands::RenameTreeItem() {
    QTreeWidgetItem* node = SelectedNode();
    const TRPItem* record = TreeItemRecord(node);
    if (!record) return;
    QString name;
    if (!InputText(QStringLiteral("类别名称:"), node->text(0), name)) return;
    if (name.trimmed().isEmpty()) {
        ErrorBox(owner_, QStringLiteral("新名称不能为空"));
        return;
    }
    if (name.size() > kMaxNameLength) {
        ErrorBox(owner_, QStringLiteral("新名称过长，最长20"));
        return;
    }
    const bool category = IsCategory(record);
    const TMaintenanceResult renamed =
        category ? RenameCategoryRow(record->InnerID, name) : RenameTemplateRow(record->InnerID, name);
    if (!renamed) {
        ErrorBox(owner_,
                 DatabaseFailure(category ? QStringLiteral("更改分类名称失败") : QStringLiteral("更改模版名称失败"),
                                 renamed));
        return;
    }
    // The node shows the name as typed; the row holds its SqlSafeValue form.
    static_cast<TTemplateTreeItem*>(node)->SetTitle(name);
}

void TTemplateCommands::DeleteTreeItem() {
    QTreeWidgetItem* node = SelectedNode();
    if (!node) return;
    if (Box(owner_, QStringLiteral("确定要删除?"), QStringLiteral("提示"), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    if (node->childCount() > 0) {
        Box(owner_, QStringLiteral("此节点不为空，无法删除，请先删除子节点?"), QStringLiteral("错误"),
            MB_ICONINFORMATION);
        return;
    }
    const TRPItem* record = TreeItemRecord(node);
    if (!record) return;
    TMaintenanceResult deleted;
    if (IsCategory(record)) {
        QString error;
        const std::optional<bool> holds = CategoryHoldsTemplates(record->InnerID, &error);
        if (!holds) {
            ErrorBox(owner_, QStringLiteral("删除模版失败\r\n") + error);
            return;
        }
        if (*holds) {
            ErrorBox(owner_, QStringLiteral("分类中含有模板，请先删除模板再删除 分类"));
            return;
        }
        deleted = DeleteCategoryRow(record->InnerID);
    } else {
        deleted = DeleteTemplateRows(record->InnerID);
    }
    if (!deleted) {
        ErrorBox(owner_, DatabaseFailure(QStringLiteral("删除模版失败"), deleted));
        return;
    }
    library_.ForgetTemplateNode(node);
    delete node;
    Quietly([this] { library_.OpenSelectedTemplate(); });
}

// ---- moving and renumbering ------------------------------------------------------------------------

void TTemplateCommands::MoveTemplate(int delta) {
    QTreeWidgetItem* node = SelectedNode();
    const TRPItem* record = TreeItemRecord(node);
    QTreeWidgetItem* parent = node ? node->parent() : nullptr;
    if (!record || !parent) return;
    const int from = parent->indexOfChild(node);
    const int to = from + delta;
    if (parent->childCount() < 2 || to < 0 || to >= parent->childCount()) return;
    if (IsCategory(record)) {
        ShowErrorBox(QStringLiteral("不支持移动目录"));
        return;
    }
    QTreeWidgetItem* other = parent->child(to);
    const TRPItem* otherRecord = TreeItemRecord(other);
    if (!IsTemplate(otherRecord) || to == from) return;
    // The rows first: the tree shows the new order only when it is stored.
    if (const TMaintenanceResult swapped = SwapTemplateIds(record->InnerID, otherRecord->InnerID); !swapped) {
        ShowErrorBox(DatabaseFailure(QStringLiteral("移动模板失败"), swapped));
        return;
    }
    const int low = std::min(from, to), high = std::max(from, to);
    QTreeWidgetItem* highItem = parent->takeChild(high);
    QTreeWidgetItem* lowItem = parent->takeChild(low);
    parent->insertChild(low, highItem);
    parent->insertChild(high, lowItem);
    library_.Tree()->setCurrentItem(node);
}

void TTemplateCommands::N42Click() { MoveTemplate(1); }
void TTemplateCommands::N43Click() { MoveTemplate(-1); }

void TTemplateCommands::N46Click() {
    QTreeWidgetItem* node = SelectedNode();
    if (!TreeItemRecord(node) || !node->parent()) return;
    MoveTemplate(-node->parent()->indexOfChild(node));
}

void TTemplateCommands::PNGButton49Click() {
    if (const TMaintenanceResult renumbered = RenumberTemplateRows(); !renumbered)
        ShowErrorBox(DatabaseFailure(QStringLiteral("整理数据库失败"), renumbered));
}
