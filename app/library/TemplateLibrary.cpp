#include "app/library/TemplateLibrary.h"

#include "app/library/FrmSearch.h"
#include "app/library/TemplateOpener.h"

#include "elements/values/ColorValue.h"

#include "foundation/controls/look/MyLinkEx.h"
#include "foundation/controls/standard/XAdditional.h"
#include "foundation/log/FileLog.h"
#include "foundation/messages/AppMessageBox.h"
#include "foundation/text/Pinyin.h"

#include <QColorDialog>
#include <QEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <exception>

namespace {

template <class F>
void Quietly(F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("template tree"));
    }
}

}  // namespace

TTemplateLibrary::TTemplateLibrary(TTemplateLibraryControls controls, TTemplateOpener& opener, QObject* parent)
    : QObject(parent), c_(controls), opener_(opener) {
    ChooseColor = [](int current) -> std::optional<int> {
        const QColor chosen = QColorDialog::getColor(QColorOfColor(current));
        if (!chosen.isValid()) return std::nullopt;
        return ColorOfQColor(chosen);
    };
    if (c_.Tree) {
        c_.Tree->setMouseTracking(true);
        c_.Tree->viewport()->installEventFilter(this);
        TreeEdit = new QToolButton(c_.Tree->viewport());
        TreeEdit->setObjectName(QStringLiteral("TreeEdit"));
        TreeEdit->setText(QStringLiteral("修改"));
        TreeEdit->hide();
        connect(TreeEdit, &QToolButton::clicked, this, &TTemplateLibrary::TreeEditClick);
        connect(c_.Tree, &QTreeWidget::itemClicked, this, [this] { OpenSelectedTemplate(); });
        connect(c_.Tree, &QTreeWidget::itemExpanded, this, [](QTreeWidgetItem* item) {
            if (const TRPItem* r = TreeItemRecord(item); r && r->Kind == 1) SetTreeNodeImages(item, 0);
        });
        connect(c_.Tree, &QTreeWidget::itemCollapsed, this, [](QTreeWidgetItem* item) {
            if (const TRPItem* r = TreeItemRecord(item); r && r->Kind == 1) SetTreeNodeImages(item, 0);
        });
    }
    if (c_.RecentPanel) {
        auto* layout = c_.RecentPanel->layout() ? c_.RecentPanel->layout() : new QVBoxLayout(c_.RecentPanel);
        HistroyScroll = new TXScrollBox(c_.RecentPanel);
        HistroyScroll->setObjectName(QStringLiteral("histroyScroll"));
        HistroyScroll->setWidget(new QWidget);
        HistroyScroll->widget()->setMinimumHeight(10 * 25 + 24);
        HistroyScroll->setWidgetResizable(true);
        layout->addWidget(HistroyScroll);
        auto* clear = new QToolButton(c_.RecentPanel);
        clear->setObjectName(QStringLiteral("XSpeedButton2"));
        clear->setText(QStringLiteral("清空最近使用记录"));
        layout->addWidget(clear);
        connect(clear, &QToolButton::clicked, this, &TTemplateLibrary::XSpeedButton2Click);
    }
    if (c_.SearchEdit) {
        connect(c_.SearchEdit, &QLineEdit::returnPressed, this, [this] { ShowTemplateSearch(true); });
    }
    if (c_.SearchButton)
        connect(c_.SearchButton, &QAbstractButton::clicked, this, [this] { ShowTemplateSearch(true); });
}

TTemplateLibrary::~TTemplateLibrary() = default;

void TTemplateLibrary::ClearTemplateTree() {
    HoverNode = nullptr;
    templateNodes_.clear();
    if (c_.Tree) c_.Tree->clear();
}

void TTemplateLibrary::ForgetTemplateNode(const QTreeWidgetItem* node) {
    if (HoverNode == node) HoverNode = nullptr;
    std::erase_if(templateNodes_, [node](const TTemplateTreeItem* item) { return item == node; });
}

void TTemplateLibrary::LoadTemplateTree() {
    if (!c_.Tree) return;
    try {
        const TTemplateTree tree = BuildTemplateTree(ReadTemplateTreeRows());
        std::vector<TTemplateTreeItem*> added = FillTemplateTreeWidget(*c_.Tree, tree);
        templateNodes_.insert(templateNodes_.end(), added.begin(), added.end());
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("template tree"));
        AppMessageBox(nullptr, QStringLiteral("初始化模版列表失败!"), QStringLiteral("错误"), MB_OK | MB_ICONERROR);
    }
    c_.Tree->collapseAll();
    c_.Tree->expandAll();
    Quietly([this] { OpenFirstTemplate(); });
    Quietly([this] { BuildRecentList(); });
}

void TTemplateLibrary::OpenFirstTemplate() {
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*c_.Tree)) {
        const TRPItem* record = TreeItemRecord(item);
        if (record && (record->Kind & 0xFF) == 2) {
            c_.Tree->setCurrentItem(item);
            OpenSelectedTemplate();
            return;
        }
    }
}

void TTemplateLibrary::OpenSelectedTemplate() {
    const TRPItem* record = c_.Tree ? TreeItemRecord(c_.Tree->currentItem()) : nullptr;
    if (record)
        opener_.OpenTemplate(record->Kind, record->InnerID.trimmed(), record->Title);
    else
        opener_.OpenTemplate(0, QString(), QString());
}

void TTemplateLibrary::BuildRecentList() {
    if (!HistroyScroll) return;
    // Links of an earlier call go first, so that a template is never listed twice.
    for (TMylinkEx* link : recentLinks_) delete link;
    recentLinks_.clear();
    std::vector<const TRPItem*> records;
    records.reserve(templateNodes_.size());
    for (const TTemplateTreeItem* node : templateNodes_) records.push_back(&node->Item());
    const std::vector<TRecentSlot> filled = BuildRecentSlots(records, RecentOpenCount);
    QWidget* area = HistroyScroll->widget();
    for (int i = 0; i < static_cast<int>(filled.size()); ++i) {
        auto* link = new TMylinkEx(area);
        link->setGeometry(25, i * 25 + 12, qMax(40, HistroyScroll->width() - 25 - 10), 20);
        link->SetCaption(filled[i].Title.trimmed());
        link->LinkText = filled[i].InnerID.trimmed();
        QFont font = link->font();
        font.setPointSize(9);
        link->setFont(font);
        link->SetKeepUnderline(true);
        link->SetFontColor(Qt::blue);
        link->SetLeavecolor(Qt::blue);
        link->show();
        const QString key = link->LinkText;
        connect(link, &TMylinkEx::clicked, this, [this, key] { RecentLinkClick(key); });
        recentLinks_.push_back(link);
    }
}

void TTemplateLibrary::RecentLinkClick(const QString& innerId) {
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*c_.Tree)) {
        const TRPItem* record = TreeItemRecord(item);
        if (record && record->InnerID.trimmed() == innerId.trimmed()) {
            c_.Tree->setCurrentItem(item);
            OpenSelectedTemplate();
            return;
        }
    }
}

void TTemplateLibrary::XSpeedButton2Click() {
    ShowInfoBox(QStringLiteral("最近使用的模板列表已清除，重启程序后生效"));
    for (const TTemplateTreeItem* node : templateNodes_) ClearRecentCount(node->Item().InnerID);
}

void TTemplateLibrary::N45Click() {
    QTreeWidgetItem* item = c_.Tree ? c_.Tree->currentItem() : nullptr;
    const TRPItem* record = TreeItemRecord(item);
    if (!record || !ChooseColor) return;
    const QColor now = TreeNodeColor(record->InnerID);
    const std::optional<int> chosen = ChooseColor(ColorOfQColor(now));
    if (!chosen) return;
    StoreTreeNodeColor(record->InnerID, *chosen);
    item->setForeground(0, QColorOfColor(*chosen));
}

void TTemplateLibrary::XTreeView1MouseMove(const QPoint& at) {
    HoverNode = nullptr;
    QTreeWidgetItem* item = c_.Tree->itemAt(at);
    const TRPItem* record = TreeItemRecord(item);
    if (!record) return;
    if (record->Kind == 1) {
        TreeEdit->hide();
        return;
    }
    HoverNode = item;
    const QRect rect = c_.Tree->visualItemRect(item);
    if (rect.left() == 0 && rect.top() == 0) return;
    const int textLeft = rect.left() + c_.Tree->iconSize().width() + 4;
    const int a = c_.Tree->fontMetrics().horizontalAdvance(item->text(0)) + textLeft + 20;
    const int b = c_.Tree->viewport()->width() - TreeEdit->sizeHint().width() - 5;
    TreeEdit->resize(TreeEdit->sizeHint().width(), qMin(TreeEdit->sizeHint().height(), rect.height() + 4));
    TreeEdit->move(qMax(a, b), rect.top() - 2);
    TreeEdit->show();
    TreeEdit->raise();
}

void TTemplateLibrary::XTreeView1MouseLeave() {
    if (TreeEdit) TreeEdit->hide();
    HoverNode = nullptr;
}

void TTemplateLibrary::TreeEditClick() {
    if (HoverNode) c_.Tree->setCurrentItem(HoverNode);
    if (OpenDesigner) OpenDesigner();
}

bool TTemplateLibrary::eventFilter(QObject* watched, QEvent* event) {
    if (c_.Tree && watched == c_.Tree->viewport()) {
        if (event->type() == QEvent::MouseMove)
            Quietly([&] { XTreeView1MouseMove(static_cast<QMouseEvent*>(event)->position().toPoint()); });
        else if (event->type() == QEvent::Leave)
            XTreeView1MouseLeave();
    }
    return QObject::eventFilter(watched, event);
}

TFrmSearch& TTemplateLibrary::GetFrmSearch() {
    if (!search_) {
        search_ = std::make_unique<TFrmSearch>();
        search_->OnClose = [this] { SearchListClosed(); };
    }
    return *search_;
}

void TTemplateLibrary::ShowTemplateSearch(bool toggle) {
    TFrmSearch& list = GetFrmSearch();
    const QString wanted = GetPinyinInitials(c_.SearchEdit ? c_.SearchEdit->text() : QString());
    list.XListBox1->clear();
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*c_.Tree)) {
        const TRPItem* record = TreeItemRecord(item);
        if (!record || !GetPinyinInitials(item->text(0)).contains(wanted)) continue;
        auto* entry = new QListWidgetItem(item->text(0), list.XListBox1);
        entry->setData(Qt::UserRole, record->Kind);
        entry->setData(Qt::UserRole + 1, record->Id);
    }
    if (toggle && list.Showing) {
        list.Showing = false;
        list.hide();
        return;
    }
    if (c_.SearchEdit) {
        const QPoint at = c_.SearchEdit->mapToGlobal(QPoint(0, 0));
        list.resize(c_.SearchEdit->width(), list.height());
        list.move(at.x(), at.y() + c_.SearchEdit->height());
    }
    list.Showing = true;
    list.show();
}

// The entry names its node by kind and id: category and template ids come from
// different generators and may be equal.
void TTemplateLibrary::SearchListClosed() {
    const QListWidgetItem* entry = search_ ? search_->XListBox1->currentItem() : nullptr;
    if (!entry) return;
    const int kind = entry->data(Qt::UserRole).toInt();
    const qint64 id = entry->data(Qt::UserRole + 1).toLongLong();
    for (QTreeWidgetItem* item : TreeItemsInIndexOrder(*c_.Tree)) {
        const TRPItem* record = TreeItemRecord(item);
        if (record && record->Kind == kind && record->Id == id) {
            c_.Tree->setCurrentItem(item);
            OpenSelectedTemplate();
            return;
        }
    }
}
