// Template and settings texts come from the database, template packages and kivo.xml:
// any bytes must read without a crash. A text that reads must write back as text that
// reads again and writes the same; its property nodes apply without a crash; the
// settings routines leave a text that does not read unchanged, and a setting they
// write reads back.
//   CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DKIVO_FUZZ=ON
//   cmake --build build-fuzz --target templatexml_fuzz
//   build-fuzz/fuzz/templatexml_fuzz fuzz/corpus/templatexml -max_total_time=60
#include "elements/reflection/Reflection.h"
#include "elements/xml/SettingsXml.h"
#include "elements/xml/TemplateXml.h"
#include "foundation/encoding/AnsiCodec.h"

#include <QByteArray>
#include <QObject>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

const TTypeInfo& TypeInfoFuzzShade() {
    static const TTypeInfo t = TTypeInfo::Enumeration("TFuzzShade", "Fuzz", {"fsNone", "fsLight"});
    return t;
}

// A property of each stored kind and one of each kind that is not stored.
class FuzzObject : public TPersistent {
public:
    static const TClassInfo& StaticClassType() {
        using F = FuzzObject;
        static const TClassInfo info(
            "TFuzzObject", "Fuzz", nullptr,
            {
                Published<F, QString>(
                    "ControlId", TypeInfoString(), [](const F& f) { return f.id; },
                    [](F& f, const QString& v) { f.id = v; }),
                Published<F, QString>(
                    "Text", TypeInfoShortString(), [](const F& f) { return f.text; },
                    [](F& f, const QString& v) { f.text = v; }),
                Published<F, int>(
                    "Left", TypeInfoSmallInt(), [](const F& f) { return f.left; }, [](F& f, int v) { f.left = v; }),
                Published<F, int>(
                    "Color", TypeInfoTColor(), [](const F& f) { return f.color; }, [](F& f, int v) { f.color = v; }),
                Published<F, bool>(
                    "Bold", TypeInfoBoolean(), [](const F& f) { return f.bold; }, [](F& f, bool v) { f.bold = v; }),
                Published<F, qint64>(
                    "Shade", TypeInfoFuzzShade(), [](const F& f) { return f.shade; },
                    [](F& f, qint64 v) { f.shade = v; }),
                Published<F, std::uint64_t>(
                    "Styles", TypeInfoTFontStyles(), [](const F& f) { return f.styles; },
                    [](F& f, std::uint64_t v) { f.styles = v; }),
                Published<F, float>(
                    "Ratio", TypeInfoSingle(), [](const F& f) { return f.ratio; }, [](F& f, float v) { f.ratio = v; }),
                Published<F, double>(
                    "Price", TypeInfoCurrency(), [](const F& f) { return f.price; },
                    [](F& f, double v) { f.price = v; }),
                Published<F, qint64>(
                    "Serial", TypeInfoInt64(), [](const F& f) { return f.serial; },
                    [](F& f, qint64 v) { f.serial = v; }),
                Published<F, QChar>(
                    "Mark", TypeInfoAnsiChar(), [](const F& f) { return f.mark; }, [](F& f, QChar v) { f.mark = v; }),
                Published<F, QVariant>(
                    "Extra", TypeInfoVariant(), [](const F& f) { return f.extra; },
                    [](F& f, const QVariant& v) { f.extra = v; }),
            });
        return info;
    }
    const TClassInfo& ClassType() const override { return StaticClassType(); }

    QString id, text;
    int left = 0, color = 0;
    bool bold = false;
    qint64 shade = 0, serial = 0;
    std::uint64_t styles = 0;
    float ratio = 0;
    double price = 0;
    QChar mark;
    QVariant extra;
};

void CheckRewrite(const TXmlDocument& doc) {
    const QString written = doc.XmlText();
    try {
        if (TXmlDocument::Parse(written)->XmlText() != written) std::abort();
    } catch (const TXmlParseError&) {
        std::abort();  // what we write must read
    }
}

void ApplyAll(const TXmlNode& node, int& budget) {
    for (int i = 0; i < node.ChildCount() && budget > 0; ++i) {
        const TXmlNode* child = node.Child(i);
        if (!child->IsElement()) continue;
        --budget;
        FuzzObject object;
        ApplyControlIdOfNode(*child, object);
        (void)ReadControlIdOfNode(*child);
        ApplyPropertyNodes(*child, object, false);
        // What was applied writes out again without trouble.
        TXmlDocument out;
        WritePropertyNodes(object, out.Top());
        ApplyAll(*child, budget);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    static QTemporaryDir home;  // the error log of failed property nodes lands here
    setenv("KIVO_HOME", home.path().toLocal8Bit().constData(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = AnsiDecode(bytes);
    QObject owner;

    std::unique_ptr<TXmlDocument> doc;
    try {
        doc = OpenXmlText(text);
    } catch (const TXmlParseError&) {}
    try {
        CheckRewrite(*TXmlDocument::ParseBytes(bytes));
    } catch (const TXmlParseError&) {}

    if (!doc) {
        if (AddXmlSetting(text, "K", "v", false, &owner) != text) std::abort();
        if (SetXmlSetting(text, "K", "v", true, &owner) != text) std::abort();
        if (!GetXmlSetting(text, "K", &owner).isEmpty()) std::abort();
        return 0;
    }
    CheckRewrite(*doc);
    int budget = 200;
    ApplyAll(*doc->DocumentElement(), budget);

    IndexXmlSettings(text, &owner);
    const TXmlNode* root = doc->DocumentElement();
    for (int i = 0; i < root->ChildCount() && i < 20; ++i) {
        const QString name = root->Child(i)->Name();
        if (GetXmlSettingIndexed(text, name, &owner) != GetXmlSetting(text, name, &owner)) std::abort();
    }
    const QString set = SetXmlSetting(text, "fuzzKey", "值\n<&", false, &owner);
    if (GetXmlSetting(set, "FUZZKEY", &owner) != QStringLiteral("值\n<&")) std::abort();
    if (root->ChildCount() > 0 && root->Child(0)->IsElement())
        (void)SetXmlSectionValue(text, root->Child(0)->Name(), "Left", "1", "num", &owner);
    return 0;
}
