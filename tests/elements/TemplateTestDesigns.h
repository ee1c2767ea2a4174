#pragma once
// Design classes, element controls and a page for the template XML tests: one design
// publishes a property of every kind (those the template stores and those it does not),
// one records the order in which its setters run, and the page publishes what a
// template page does. LoadTestTemplate loads a template the way the program's pages
// do.
#include "ElementTestDoubles.h"
#include "elements/base/ElementBase.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/TemplateXml.h"

#include <QStringList>
#include <QWidget>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <vector>

// Readable QStrings in test failure messages (the same definition as the barcode tests').
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace template_test {

inline const TTypeInfo& TypeInfoTTestShade() {
    static const TTypeInfo t = TTypeInfo::Enumeration("TTestShade", "TestUnit", {"shNone", "shLight", "shDark"});
    return t;
}

// A class-typed property value (not stored in templates).
class TestFont : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TTestFont", "TestUnit", nullptr,
                                     {Published<TestFont, int>(
                                         "Size", TypeInfoInteger(), [](const TestFont& f) { return f.size; },
                                         [](TestFont& f, int v) { f.size = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    int size = 9;
};

// The ControlId property of a design object: the ID of its element.
template <class D>
TPropInfo ControlIdProperty() {
    return Published<D, QString>(
        "ControlId", TypeInfoString(), [](const D& d) { return dynamic_cast<const IKIVOElment*>(d.control)->GetID(); },
        [](D& d, const QString& id) {
            if (!dynamic_cast<TKivoElementCore*>(d.control)->SetElementId(id)) throw std::runtime_error("id in use");
        });
}

class TestDesignBase : public TKivoBaseDesigned, public IKIVODesign {
public:
    explicit TestDesignBase(QWidget* c) : control(c) {}
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return 1; }
    QString GetName() override { return {}; }
    QString GetHelpText() override { return {}; }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }
    QWidget* control;
};

// Every kind of property.
class TestTextDesign : public TestDesignBase {
public:
    using TestDesignBase::TestDesignBase;
    static const TClassInfo& StaticClassType() {
        using D = TestTextDesign;
        static const TClassInfo info(
            "TTestTextDesigned", "TestUnit", &TKivoBaseDesigned::StaticClassType(),
            {
                ControlIdProperty<D>(),
                Published<D, int>(
                    "Left", TypeInfoInteger(), [](const D& d) { return d.left; }, [](D& d, int v) { d.left = v; }),
                Published<D, QString>(
                    "Text", TypeInfoString(), [](const D& d) { return d.text; },
                    [](D& d, const QString& v) { d.text = v; }),
                Published<D, QString>(
                    "FontName", TypeInfoAnsiString(), [](const D& d) { return d.fontName; },
                    [](D& d, const QString& v) { d.fontName = v; }),
                Published<D, int>(
                    "FontColor", TypeInfoTColor(), [](const D& d) { return d.fontColor; },
                    [](D& d, int v) { d.fontColor = v; }),
                Published<D, bool>(
                    "Bold", TypeInfoBoolean(), [](const D& d) { return d.bold; }, [](D& d, bool v) { d.bold = v; }),
                Published<D, qint64>(
                    "Shade", TypeInfoTTestShade(), [](const D& d) { return d.shade; },
                    [](D& d, qint64 v) { d.shade = v; }),
                Published<D, std::uint64_t>(
                    "Styles", TypeInfoTFontStyles(), [](const D& d) { return d.styles; },
                    [](D& d, std::uint64_t v) { d.styles = v; }),
                Published<D, TestFont*>(
                    "Font", TestFont::StaticClassType().TypeInfo(),
                    [](const D& d) { return const_cast<TestFont*>(&d.font); },
                    [](D& d, TestFont* f) {
                        if (f) d.font.size = f->size;
                    }),
                Published<D, double>(
                    "Scale", TypeInfoDouble(), [](const D& d) { return d.scale; }, [](D& d, double v) { d.scale = v; }),
                Published<D, float>(
                    "Ratio", TypeInfoSingle(), [](const D& d) { return d.ratio; }, [](D& d, float v) { d.ratio = v; }),
                Published<D, double>(
                    "Price", TypeInfoCurrency(), [](const D& d) { return d.price; },
                    [](D& d, double v) { d.price = v; }),
                Published<D, qint64>(
                    "Serial", TypeInfoInt64(), [](const D& d) { return d.serial; },
                    [](D& d, qint64 v) { d.serial = v; }),
                Published<D, QChar>(
                    "Mark", TypeInfoChar(), [](const D& d) { return d.mark; }, [](D& d, QChar v) { d.mark = v; }),
                Published<D, int>(
                    "Level", TypeInfoByte(), [](const D& d) { return d.level; }, [](D& d, int v) { d.level = v; }),
                Published<D, TNotifyEvent>(
                    "OnChange", TypeInfoTNotifyEvent(), [](const D& d) { return d.onChange; },
                    [](D& d, TNotifyEvent e) { d.onChange = std::move(e); }),
                Published<D, QString>("Caption", TypeInfoString(),
                                      [](const D&) { return QStringLiteral("read-only"); }),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    int left = 0;
    QString text;
    QString fontName = QStringLiteral("宋体");
    int fontColor = clWindowText;
    bool bold = false;
    qint64 shade = 0;
    std::uint64_t styles = 0;
    TestFont font;
    double scale = 1.0;
    float ratio = 0.5f;
    double price = 0.0;
    qint64 serial = 0;
    QChar mark = QLatin1Char('A');
    int level = 0;
    TNotifyEvent onChange;
};

// Records the order in which its setters run.
class TestCodeDesign : public TestDesignBase {
public:
    using TestDesignBase::TestDesignBase;
    static const TClassInfo& StaticClassType() {
        using D = TestCodeDesign;
        static const TClassInfo info("TTestCodeDesigned", "TestUnit", &TKivoBaseDesigned::StaticClassType(),
                                     {
                                         ControlIdProperty<D>(),
                                         Published<D, QString>(
                                             "Prefix", TypeInfoString(), [](const D& d) { return d.prefix; },
                                             [](D& d, const QString& v) {
                                                 d.prefix = v;
                                                 d.calls << "Prefix";
                                             }),
                                         Published<D, QString>(
                                             "Code", TypeInfoString(), [](const D& d) { return d.code; },
                                             [](D& d, const QString& v) {
                                                 d.code = v;
                                                 d.calls << "Code";
                                             }),
                                         Published<D, QString>(
                                             "Suffix", TypeInfoString(), [](const D& d) { return d.suffix; },
                                             [](D& d, const QString& v) {
                                                 d.suffix = v;
                                                 d.calls << "Suffix";
                                             }),
                                         Published<D, int>(
                                             "Width", TypeInfoInteger(), [](const D& d) { return d.width; },
                                             [](D& d, int v) {
                                                 d.width = v;
                                                 d.calls << "Width";
                                             }),
                                     });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    QString prefix, code, suffix;
    int width = 100;
    QStringList calls;
};

inline constexpr char TextElementClass[] = "TTestText";
inline constexpr char CodeElementClass[] = "TTestCode";

template <class Design, const char* KindName>
class TestElement : public TKivoElementControl<QWidget> {
public:
    explicit TestElement(QWidget* parent = nullptr) : TKivoElementControl<QWidget>(parent) {}
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info(KindName, "TestUnit", &TKivoElementCore::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    Design& D() { return *dynamic_cast<Design*>(DesignObject()); }

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override { return std::make_unique<Design>(this); }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<test_doubles::FakePrint>(); }
};

using TextElement = TestElement<TestTextDesign, TextElementClass>;
using CodeElement = TestElement<TestCodeDesign, CodeElementClass>;

// What a template page publishes, under the page's class name.
class TestPage : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        using P = TestPage;
        static const TClassInfo info(
            "TEditPanels", "TestUnit", nullptr,
            {
                Published<P, QString>(
                    "Name", TypeInfoString(), [](const P& p) { return p.name; },
                    [](P& p, const QString& v) { p.name = v; }),
                Published<P, int>(
                    "Tag", TypeInfoInteger(), [](const P& p) { return p.tag; }, [](P& p, int v) { p.tag = v; }),
                Published<P, QString>(
                    "Title", TypeInfoString(), [](const P& p) { return p.title; },
                    [](P& p, const QString& v) { p.title = v; }),
                Published<P, QString>(
                    "ImageData", TypeInfoString(), [](const P& p) { return p.imageData; },
                    [](P& p, const QString& v) { p.imageData = v; }),
                Published<P, QString>(
                    "DBID", TypeInfoString(), [](const P& p) { return p.dbid; },
                    [](P& p, const QString& v) { p.dbid = v; }),
                Published<P, int>(
                    "PaperIndex", TypeInfoInteger(), [](const P& p) { return p.paperIndex; },
                    [](P& p, int v) { p.paperIndex = v; }),
                Published<P, QString>(
                    "Base64DefaultPrint", TypeInfoString(), [](const P& p) { return p.defaultPrint; },
                    [](P& p, const QString& v) { p.defaultPrint = v; }),
                Published<P, bool>(
                    "BoUseDocDefaultPrint", TypeInfoBoolean(), [](const P& p) { return p.useDefaultPrint; },
                    [](P& p, bool v) { p.useDefaultPrint = v; }),
                Published<P, int>(
                    "AutoSpaceLine", TypeInfoInteger(), [](const P& p) { return p.autoSpaceLine; },
                    [](P& p, int v) { p.autoSpaceLine = v; }),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    QString name, title, imageData, dbid, defaultPrint;
    int tag = 0, paperIndex = 0, autoSpaceLine = 0;
    bool useDefaultPrint = false;
};

// Loads a template as the program's pages do: page properties, then every element
// node of a known class created with its stored ID, then each element's properties.
// Unknown classes are passed over.
inline std::vector<std::unique_ptr<QWidget>> LoadTestTemplate(const QString& xml, TestPage& page) {
    std::vector<std::unique_ptr<QWidget>> elements;
    std::unique_ptr<TXmlDocument> doc = OpenXmlText(xml);
    const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
    if (!pageNode || pageNode->Attribute(u"TYPE") != QLatin1String("CLASS")) return elements;
    ApplyPropertyNodes(*pageNode, page, true);
    auto isElementNode = [&](const TXmlNode* n) {
        return n->IsElement() && n->Name() != pageNode->Name() && n->Attribute(u"TYPE") == QLatin1String("CLASS");
    };
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        if (!isElementNode(node)) continue;
        std::unique_ptr<QWidget> control;
        if (node->Name().compare(QLatin1String(TextElementClass), Qt::CaseInsensitive) == 0)
            control = std::make_unique<TextElement>();
        else if (node->Name().compare(QLatin1String(CodeElementClass), Qt::CaseInsensitive) == 0)
            control = std::make_unique<CodeElement>();
        else
            continue;
        auto* element = dynamic_cast<IKIVOElment*>(control.get());
        ApplyControlIdOfNode(*node, *element->GetDesign()->GetObject());
        elements.push_back(std::move(control));
    }
    for (int i = 0; i < pageNode->ChildCount(); ++i) {
        const TXmlNode* node = pageNode->Child(i);
        if (!isElementNode(node)) continue;
        auto* element = dynamic_cast<IKIVOElment*>(FindElementById(ReadControlIdOfNode(*node)));
        if (element) ApplyPropertyNodes(*node, *element->GetDesign()->GetObject(), false);
    }
    return elements;
}

}  // namespace template_test
