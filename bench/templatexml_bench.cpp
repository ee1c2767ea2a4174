// Speed of the template XML and the settings index.
//
//   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DKIVO_TESTS=OFF
//   cmake --build build-release --target templatexml_bench
//   build-release/bench/templatexml_bench
//
// BM_WriteTemplate: BuildTemplateXml of a page with 500 elements of 30 properties
// each (target under 50 ms). BM_ReadTemplate: the same text parsed and every element
// node applied to its element's design object (target under 50 ms); BM_ParseTemplate
// the parse alone.
// BM_SettingIndexedLookup: one GetXmlSettingIndexed on an indexed 200-key settings
// text (target under 1 µs).
#include "bench/BenchHome.h"
#include "elements/base/ElementBase.h"
#include "elements/base/ElementRegistry.h"
#include "elements/printitems/PrintItem.h"
#include "elements/reflection/Reflection.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QByteArrayList>
#include <QFile>
#include <QTemporaryDir>

#include <array>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Page makes this many elements, and BM_ReadTemplate expects as many element nodes in the text.
constexpr int kElements = 500;

// 30 published properties: ControlId, 9 integers, 8 strings, 4 Booleans, 2
// enumerations, 3 doubles, 2 colours, 1 Int64.
class BenchDesign : public TKivoBaseDesigned, public IKIVODesign {
public:
    // The values differ by index and cover both signs: the integers run from -40 to 96, the
    // Booleans alternate from false, and the third double is 0.30000000000000004, which has no
    // short exact decimal form. control is the element that owns this design and is not owned
    // here.
    explicit BenchDesign(QWidget* c) : control(c) {
        for (int i = 0; i < 9; ++i) ints[i] = i * 17 - 40;
        for (int i = 0; i < 8; ++i) strings[i] = QStringLiteral("文本 %1 text").arg(i);
        for (int i = 0; i < 4; ++i) bools[i] = i % 2 == 1;
        for (int i = 0; i < 3; ++i) doubles[i] = 0.1 * (i + 1);
    }
    static const TClassInfo& StaticClassType() {
        using D = BenchDesign;
        // Static, because the properties are registered with pointers into these byte arrays.
        // Property0 is never used: ControlId takes the first place and n starts at 1.
        static const QByteArrayList names = [] {
            QByteArrayList n;
            for (int i = 0; i < 30; ++i) n << "Property" + QByteArray::number(i);
            return n;
        }();
        static const TTypeInfo shade = TTypeInfo::Enumeration("TBenchShade", "Bench", {"bsNone", "bsLight", "bsDark"});
        // Built once, on the first call. The getters and setters capture i by value, since they
        // outlive the loops that make them.
        static const TClassInfo& info = [&]() -> const TClassInfo& {
            std::vector<TPropInfo> props;
            // The ID lives in the element, not here. QWidget is unrelated to the element
            // interfaces, so dynamic_cast crosses over to them; control must therefore be an
            // element that has both, as BenchElement passes itself.
            props.push_back(Published<D, QString>(
                "ControlId", TypeInfoString(),
                [](const D& d) { return dynamic_cast<IKIVOElment*>(d.control)->GetID(); },
                [](D& d, const QString& id) { dynamic_cast<TKivoElementCore*>(d.control)->SetElementId(id); }));
            // n runs through the names across all the loops: integers 1 to 9, strings 10 to 17,
            // Booleans 18 to 21, enumerations 22 and 23, doubles 24 to 26, colours 27 and 28, the
            // Int64 29. Another property needs a longer names list, which ends at 29.
            int n = 1;
            for (int i = 0; i < 9; ++i)
                props.push_back(Published<D, int>(
                    names[n++].constData(), TypeInfoInteger(), [i](const D& d) { return d.ints[i]; },
                    [i](D& d, int v) { d.ints[i] = v; }));
            for (int i = 0; i < 8; ++i)
                props.push_back(Published<D, QString>(
                    names[n++].constData(), TypeInfoString(), [i](const D& d) { return d.strings[i]; },
                    [i](D& d, const QString& v) { d.strings[i] = v; }));
            for (int i = 0; i < 4; ++i)
                props.push_back(Published<D, bool>(
                    names[n++].constData(), TypeInfoBoolean(), [i](const D& d) { return d.bools[i]; },
                    [i](D& d, bool v) { d.bools[i] = v; }));
            // Enumeration values travel as qint64; the type info shade is what marks them as an
            // enumeration.
            for (int i = 0; i < 2; ++i)
                props.push_back(Published<D, qint64>(
                    names[n++].constData(), shade, [i](const D& d) { return d.enums[i]; },
                    [i](D& d, qint64 v) { d.enums[i] = v; }));
            for (int i = 0; i < 3; ++i)
                props.push_back(Published<D, double>(
                    names[n++].constData(), TypeInfoDouble(), [i](const D& d) { return d.doubles[i]; },
                    [i](D& d, double v) { d.doubles[i] = v; }));
            for (int i = 0; i < 2; ++i)
                props.push_back(Published<D, int>(
                    names[n++].constData(), TypeInfoTColor(), [i](const D& d) { return d.colours[i]; },
                    [i](D& d, int v) { d.colours[i] = v; }));
            props.push_back(Published<D, qint64>(
                names[n++].constData(), TypeInfoInt64(), [](const D& d) { return d.serial; },
                [](D& d, qint64 v) { d.serial = v; }));
            static const TClassInfo built("TBenchDesigned", "Bench", &TKivoBaseDesigned::StaticClassType(),
                                          std::move(props));
            return built;
        }();
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    TPersistent* GetObject() override { return this; }
    int GetTextStyle() override { return 1; }
    QString GetName() override { return {}; }
    QString GetHelpText() override { return {}; }
    void SetName(const QString&) override {}
    TPersistent* GetLinkObject() override { return nullptr; }

    QWidget* control;
    std::array<int, 9> ints{};
    std::array<QString, 8> strings;
    std::array<bool, 4> bools{};
    std::array<qint64, 2> enums{1, 2};
    std::array<double, 3> doubles{};
    // One positive and one negative colour, so both signs are written and read.
    std::array<int, 2> colours{0x123456, -16777201};
    // Too large for 32 bits, so the value would be damaged if it passed through an int.
    qint64 serial = 1234567890123;
};

// An element with nothing to print: the count is 0 and there is no item to hand out.
class NoPrint : public TKivoBasePrint {
public:
    std::unique_ptr<TPrintItem> GetPrintItem(int) override { return nullptr; }
    int GetCount() override { return 0; }
};

// Supplies the two factories of an element. The design gets this as its control, which is how
// ControlId finds its way back to the element.
class BenchElement : public TKivoElementControl<QWidget> {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TBenchElement", "Bench", &TKivoElementCore::StaticClassType(), {});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

protected:
    std::unique_ptr<TKivoBaseDesigned> CreateDesign() override { return std::make_unique<BenchDesign>(this); }
    std::unique_ptr<TKivoBasePrint> CreatePrintData() override { return std::make_unique<NoPrint>(); }
};

// The page object, published as TEditPanels with a single property and no parent class, so nearly
// all of the template's text comes from the elements.
class BenchPage : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        static const TClassInfo info("TEditPanels", "Bench", nullptr,
                                     {Published<BenchPage, QString>(
                                         "Title", TypeInfoString(), [](const BenchPage& p) { return p.title; },
                                         [](BenchPage& p, const QString& v) { p.title = v; })});
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }
    QString title = QStringLiteral("基准");
};

struct Page {
    Page() {
        // Set before the first element is made, so that all of them are created in designer mode.
        // It is not set back afterwards.
        DesignerModeFlag = true;
        for (int i = 0; i < kElements; ++i) {
            elements.push_back(std::make_unique<BenchElement>());
            // Asks for the design object now, so that any cost of making it falls outside the
            // timed loops.
            elements.back()->DesignObject();
        }
    }
    BenchPage page;
    std::vector<std::unique_ptr<BenchElement>> elements;
};

// Made in main, after the application and before the benchmarks run.
Page* thePage = nullptr;
// Valid only once main has set thePage. The BENCHMARK lines run before main but merely register
// the functions; none is called before RunSpecifiedBenchmarks.
Page& ThePage() { return *thePage; }

void BM_WriteTemplate(benchmark::State& state) {
    Page& p = ThePage();
    qsizetype size = 0;
    for (auto _ : state) {
        const QString xml = BuildTemplateXml(p.page);
        size = xml.size();
        benchmark::DoNotOptimize(size);
    }
    // The length of the last text, in UTF-16 units, to set beside the time.
    state.counters["chars"] = static_cast<double>(size);
}
BENCHMARK(BM_WriteTemplate)->Unit(benchmark::kMillisecond);

// The text is written once, before timing. Each round parses it into a new document and applies it
// to the same elements, so the objects end with the values they had. Freeing the document is part
// of the time.
void BM_ReadTemplate(benchmark::State& state) {
    Page& p = ThePage();
    const QString xml = BuildTemplateXml(p.page);
    for (auto _ : state) {
        auto doc = OpenXmlText(xml);
        const TXmlNode* pageNode = doc->DocumentElement()->Child(0);
        ApplyPropertyNodes(*pageNode, p.page, true);
        int e = 0;
        // The page node's children mix the page's own properties with the elements; only those
        // with TYPE="CLASS" are elements. They are paired by order, the first such node with
        // elements[0].
        for (int i = 0; i < pageNode->ChildCount(); ++i) {
            const TXmlNode* node = pageNode->Child(i);
            if (node->Attribute(u"TYPE") != QLatin1String("CLASS")) continue;
            ApplyPropertyNodes(*node, *p.elements[static_cast<std::size_t>(e++)]->DesignObject(), false);
        }
        // A text that lost elements would read faster and look like a gain, so the count is
        // checked.
        if (e != kElements) state.SkipWithError("element count");
    }
}
BENCHMARK(BM_ReadTemplate)->Unit(benchmark::kMillisecond);

// The parse alone, the larger part of a read.
void BM_ParseTemplate(benchmark::State& state) {
    const QString xml = BuildTemplateXml(ThePage().page);
    // The parsed document is a temporary, so each round also pays for freeing it.
    for (auto _ : state) benchmark::DoNotOptimize(OpenXmlText(xml));
}
BENCHMARK(BM_ParseTemplate)->Unit(benchmark::kMillisecond);

// Each AddXmlSetting returns a longer text that is fed into the next call. The index is built
// once, on the finished text and before the timed loop; the lookups pass the same text and owner
// it was built with.
void BM_SettingIndexedLookup(benchmark::State& state) {
    QObject owner;
    QString xml = QString::fromLatin1(BuiltInTemplateSkeleton);
    QStringList keys;
    for (int i = 0; i < 200; ++i) {
        keys << QStringLiteral("Combine_Key%1").arg(i);
        xml = AddXmlSetting(xml, keys.back(), QStringLiteral("值%1").arg(i), false, &owner);
    }
    IndexXmlSettings(xml, &owner);
    qsizetype k = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(GetXmlSettingIndexed(xml, keys[k], &owner));
        // Goes through keys 0 to 199 and back to 0, so the result is not the cost of one
        // favourable key.
        if (++k == keys.size()) k = 0;
    }
}
BENCHMARK(BM_SettingIndexedLookup)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    // Has to happen before QApplication is made, which reads it to choose the platform plugin. A
    // value set by the user is kept.
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    TBenchHome home;
    QFile skeleton(home.path() + QStringLiteral("/kivo.xml"));
    if (!skeleton.open(QIODevice::WriteOnly) || skeleton.write(BuiltInTemplateSkeleton) < 0) return 1;
    // Flushes the buffered text to disk, so later readers of the file find it complete.
    skeleton.close();
    QApplication app(argc, argv);
    // Declared after app, so it is destroyed first: its elements are widgets, which need a living
    // QApplication from creation to destruction.
    Page page;
    thePage = &page;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
