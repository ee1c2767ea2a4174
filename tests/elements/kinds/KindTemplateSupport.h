#pragma once
// What the kinds' template tests share: the page's own properties, loading a template
// as the program's pages do, the fuzz seeds, and the error log of a fixed day.
#include "../ElementTestDoubles.h"

#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"
#include "foundation/log/FileLog.h"
#include "foundation/log/LogThread.h"
#include "support/TestSupport.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace kind_test {

// ---- Templates ----------------------------------------------------------------------

// The page's own properties, under the page's class name.
class Page : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TEditPanels", "TestUnit", nullptr,
                                     {Published<Page, QString>(
                                         "Title", TypeInfoString(), [](const Page& p) { return p.title; },
                                         [](Page& p, const QString& v) { p.title = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString title;
};

using TElementFactory = std::vector<std::pair<QString, std::function<QWidget*(QWidget*)>>>;

inline TPersistent* DesignOf(QWidget* element) {
    auto* e = dynamic_cast<IKIVOElment*>(element);
    return e && e->GetDesign() ? e->GetDesign()->GetObject() : nullptr;
}

// Loads a template as the program's pages do: every element node of a class in the
// table created with its stored ID, then each element's properties. The elements belong
// to parent.
inline std::vector<QWidget*> LoadPage(const QString& xml, Page& page, QWidget* parent, const TElementFactory& factory) {
    std::vector<QWidget*> elements;
    const std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    if (!pageNode) return elements;
    ApplyPropertyNodes(*pageNode, page, true);
    std::vector<std::pair<const TXmlNode*, QWidget*>> made;
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        if (!node->IsElement() || node->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
        for (const auto& [name, make] : factory) {
            if (node->Name().compare(name, Qt::CaseInsensitive) != 0) continue;
            QWidget* element = make(parent);
            ApplyControlIdOfNode(*node, *DesignOf(element));
            elements.push_back(element);
            made.emplace_back(node, element);
        }
    }
    // Each node with the element made for it, so that a refused ID loses nothing else.
    for (const auto& [node, element] : made) ApplyPropertyNodes(*node, *DesignOf(element), false);
    return elements;
}

inline QString ReadSeed(const char* name) {
    return AnsiDecode(kivo_test::ReadFileBytes(kivo_test::SourceDir() + "/fuzz/corpus/templatexml/" + name));
}

// The error log of a fixed day, which these tests have to themselves.
struct DayLog {
    QDate day;
    explicit DayLog(const QDate& d) : day(d) {
        SetLogClock([d] { return QDateTime(d, QTime(9, 0)); });
        StopLogThread();
        QFile::remove(Path());
    }
    ~DayLog() {
        StopLogThread();
        SetLogClock({});
    }
    DayLog(const DayLog&) = delete;
    DayLog& operator=(const DayLog&) = delete;
    QString Path() const {
        return kivo_test::Home() + day.toString(QStringLiteral("/'log'/yyyy/MM/yyyy_MM_dd_'Error.log'"));
    }
    QStringList LinesWith(const QString& word) const {
        StopLogThread();
        QFile f(Path());
        QStringList lines;
        if (f.open(QIODevice::ReadOnly))
            for (const QString& line : AnsiDecode(f.readAll()).split("\r\n", Qt::SkipEmptyParts))
                if (line.contains(word)) lines << line;
        return lines;
    }
};

}  // namespace kind_test
