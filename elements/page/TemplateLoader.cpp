#include "elements/page/TemplateLoader.h"

#include "elements/base/ElementRegistry.h"
#include "elements/design/KivoDesignPanel.h"
#include "elements/faces/KivoInterface.h"
#include "elements/page/EditPanels.h"
#include "elements/page/ElementClasses.h"
#include "elements/values/ControlId.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/log/FileLog.h"

#include <QStringList>
#include <QWidget>

#include <exception>
#include <memory>
#include <utility>

namespace {

bool IsClassNode(const TXmlNode* node) {
    return node && node->IsElement() && node->Attribute(u"TYPE") == QLatin1String("CLASS");
}

const TXmlNode* FirstElementChild(const TXmlNode* node) {
    for (int i = 0; node && i < node->ChildCount(); ++i)
        if (node->Child(i)->IsElement()) return node->Child(i);
    return nullptr;
}

const TXmlNode* PageNodeOf(const TXmlDocument& doc) {
    const TXmlNode* first = FirstElementChild(doc.DocumentElement());
    return IsClassNode(first) ? first : nullptr;
}

TPersistent* DesignObjectOf(QWidget* control) {
    auto* element = dynamic_cast<IKIVOElment*>(control);
    IKIVODesign* design = element ? element->GetDesign() : nullptr;
    return design ? design->GetObject() : nullptr;
}

// The main window's naming: the control's name (its class name while it has none),
// "_" and a new control id. The fresh id keeps the name apart from every other, so the
// registry's walk for a clash is spared (it made large pages slow to open).
void GiveNewName(QWidget* control, const QString& className) {
    const QString base = control->objectName().isEmpty() ? className : control->objectName();
    control->setObjectName(base + QLatin1Char('_') + NewControlId());
}

// What a load passed over, said in one line of the error log.
class TSkipLog {
public:
    void Add(const QString& what) {
        ++count_;
        if (shown_.size() < kShown) shown_ << what;
    }
    int Count() const { return count_; }
    void Write() const {
        if (count_ == 0) return;
        QString line = QStringLiteral("模板载入跳过%1项：").arg(count_) + shown_.join(QStringLiteral("；"));
        if (count_ > shown_.size()) line += QStringLiteral("……");
        WriteErrorLog(line);
    }

private:
    static constexpr qsizetype kShown = 8;
    int count_ = 0;
    QStringList shown_;
};

}  // namespace

bool HasTemplatePageNode(const QString& xml) {
    try {
        return PageNodeOf(*OpenXmlText(xml)) != nullptr;
    } catch (const std::exception&) {
        return false;
    }
}

TTemplateLoadResult LoadTemplateIntoPage(TEditPanels& page, const QString& xml,
                                         const TTemplateElementMade& elementMade) {
    TTemplateLoadResult result;
    std::unique_ptr<TXmlDocument> doc;
    try {
        doc = OpenXmlText(xml);
    } catch (const std::exception& e) {
        LogException(&e, QStringLiteral("模板不是有效的XML，未载入"));
        return result;
    }
    const TXmlNode* pageNode = PageNodeOf(*doc);
    if (!pageNode) {
        WriteErrorLog(QStringLiteral("模板没有页面节点，未载入"));
        return result;
    }
    result.PageFound = true;
    ApplyPropertyNodes(*pageNode, page, true);

    TSkipLog skipped;
    TKIVODesignPanel* panel = page.DesignPanel();
    // Each node with the control made for it: an element whose stored id was refused
    // is never looked for by that id.
    std::vector<std::pair<const TXmlNode*, QWidget*>> made;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        if (!IsClassNode(node)) continue;
        if (node->Name() == pageNode->Name()) {
            skipped.Add(QStringLiteral("嵌套的页面节点"));
            continue;
        }
        for (int j = 0; j < node->ChildCount(); ++j)
            if (IsClassNode(node->Child(j)))
                skipped.Add(QStringLiteral("%1 中嵌套的 %2").arg(node->Name(), node->Child(j)->Name()));
        QWidget* control = panel ? CreateElementByClassName(node->Name(), panel) : nullptr;
        if (!control) {
            skipped.Add(QStringLiteral("未知类名 %1").arg(node->Name()));
            continue;
        }
        GiveNewName(control, node->Name());
        if (TPersistent* design = DesignObjectOf(control)) {
            ApplyControlIdOfNode(*node, *design);
            const QString stored = ReadControlIdOfNode(*node);
            const auto* element = dynamic_cast<IKIVOElment*>(control);
            if (!stored.isEmpty() && element->GetID() != stored)
                WriteErrorLog(QStringLiteral("模板元素 %1 的ID %2 已被使用，改用 %3")
                                  .arg(node->Name(), stored, element->GetID()));
        }
        if (elementMade) elementMade(control, *node);
        result.Elements.push_back(control);
        made.emplace_back(node, control);
    }
    for (const auto& [node, control] : made)
        if (TPersistent* design = DesignObjectOf(control)) ApplyPropertyNodes(*node, *design, false);

    result.Skipped = skipped.Count();
    skipped.Write();
    return result;
}
