#include "elements/xml/SettingsXml.h"

#include "elements/xml/XmlDocument.h"
#include "foundation/log/FileLog.h"

#include <QHash>
#include <QObject>
#include <QPointer>

#include <memory>

namespace {

const QString& ValueAttr() {
    static const QString s = QStringLiteral("VALUE");
    return s;
}

// Texts are usually handed around as one shared string: compare the data first.
bool SameText(const QString& a, const QString& b) {
    return (a.size() == b.size() && a.constData() == b.constData()) || a == b;
}

// The routines answer the unchanged text or the empty value; what went wrong goes to the
// error log rather than nowhere.
void ReportSettingsError(const char* routine, const std::exception& e) {
    WriteErrorLog(QStringLiteral("%1: %2").arg(QLatin1String(routine), QString::fromStdString(e.what())));
}

bool SameKey(const QString& name, const QString& upperKey) { return name.toUpper() == upperKey; }

TXmlNode* FirstRootChild(const TXmlDocument& doc, const QString& upperKey) {
    const TXmlNode* root = doc.DocumentElement();
    for (int i = 0; i < root->ChildCount(); ++i) {
        TXmlNode* child = root->Child(i);
        if (child->IsElement() && SameKey(child->Name(), upperKey)) return child;
    }
    return nullptr;
}

// The document GetXmlSetting parsed last, with its text and owner.
struct SettingDocumentCache {
    QPointer<QObject> owner;
    QString text;
    std::unique_ptr<TXmlDocument> doc;  // nullptr when the text did not parse
    bool filled = false;

    void Clear() {
        owner.clear();
        text.clear();
        doc.reset();
        filled = false;
    }
};

SettingDocumentCache& DocumentCache() {
    static SettingDocumentCache cache;
    return cache;
}

struct SettingIndex {
    bool built = false;
    QString text;
    QHash<QString, QString> values;  // upper-cased name -> VALUE of its first child
};

SettingIndex& Index() {
    static SettingIndex index;
    return index;
}

}  // namespace

QString AddXmlSetting(const QString& xml, const QString& key, const QString& value, bool upperValue, QObject* owner) {
    if (!owner) return xml;
    try {
        auto doc = TXmlDocument::Parse(xml);
        TXmlNode* child = doc->DocumentElement()->AppendElement(key.toUpper());
        child->SetAttribute(ValueAttr(), upperValue ? value.toUpper() : value);
        return doc->XmlText();
    } catch (const std::exception& e) {
        ReportSettingsError("AddXmlSetting", e);
        return xml;
    }
}

QString GetXmlSetting(const QString& xml, const QString& key, QObject* owner) {
    if (!owner || xml.trimmed().isEmpty()) return {};
    SettingDocumentCache& cache = DocumentCache();
    if (!cache.filled || cache.owner != owner || !SameText(cache.text, xml)) {
        cache.Clear();
        try {
            cache.doc = TXmlDocument::Parse(xml);
        } catch (const std::exception& e) {
            ReportSettingsError("GetXmlSetting", e);  // once per text: the failure is kept too
            cache.doc.reset();
        }
        cache.owner = owner;
        cache.text = xml;
        cache.filled = true;
    }
    if (!cache.doc) return {};
    const TXmlNode* child = FirstRootChild(*cache.doc, key.toUpper());
    return child ? child->Attribute(ValueAttr()) : QString();
}

QString SetXmlSetting(const QString& xml, const QString& key, const QString& value, bool upperValue, QObject* owner) {
    if (!owner) return xml;
    try {
        auto doc = TXmlDocument::Parse(xml);
        const QString upperKey = key.toUpper();
        TXmlNode* child = FirstRootChild(*doc, upperKey);
        if (!child) child = doc->DocumentElement()->AppendElement(upperKey);
        child->SetAttribute(ValueAttr(), upperValue ? value.toUpper() : value);
        return doc->XmlText();
    } catch (const std::exception& e) {
        ReportSettingsError("SetXmlSetting", e);
        return xml;
    }
}

QString SetXmlSectionValue(const QString& xml, const QString& section, const QString& key, const QString& value,
                           const QString& type, QObject* owner) {
    if (!owner) return xml;
    try {
        auto doc = TXmlDocument::Parse(xml);
        TXmlNode* sectionNode = FirstRootChild(*doc, section.toUpper());
        if (!sectionNode) return xml;
        const QString upperKey = key.toUpper();
        TXmlNode* child = nullptr;
        for (int i = 0; i < sectionNode->ChildCount() && !child; ++i) {
            TXmlNode* c = sectionNode->Child(i);
            if (c->IsElement() && SameKey(c->Name(), upperKey)) child = c;
        }
        if (!child) child = sectionNode->AppendElement(upperKey);
        child->SetAttribute(ValueAttr(), value);
        child->SetAttribute(QStringLiteral("TYPE"), type.toUpper());
        return doc->XmlText();
    } catch (const std::exception& e) {
        ReportSettingsError("SetXmlSectionValue", e);
        return xml;
    }
}

void IndexXmlSettings(const QString& xml, QObject* owner) {
    if (!owner) return;
    SettingIndex& index = Index();
    index.values.clear();
    index.text = xml;
    index.built = true;
    try {
        auto doc = TXmlDocument::Parse(xml);
        const TXmlNode* root = doc->DocumentElement();
        index.values.reserve(root->ChildCount());
        for (int i = 0; i < root->ChildCount(); ++i) {
            const TXmlNode* child = root->Child(i);
            if (!child->IsElement()) continue;
            const QString name = child->Name().toUpper();
            if (!index.values.contains(name)) index.values.insert(name, child->Attribute(ValueAttr()));
        }
    } catch (const std::exception& e) {
        // The index stays empty and lookups read through GetXmlSetting.
        ReportSettingsError("IndexXmlSettings", e);
    }
}

QString GetXmlSettingIndexed(const QString& xml, const QString& key, QObject* owner) {
    const SettingIndex& index = Index();
    if (index.built && SameText(index.text, xml)) {
        const auto it = index.values.constFind(key.toUpper());
        if (it != index.values.constEnd()) return it.value();
    }
    return GetXmlSetting(xml, key, owner);
}

void ReleaseXmlSettingDocument(QObject* owner) {
    SettingDocumentCache& cache = DocumentCache();
    if (cache.owner == owner || cache.owner.isNull()) cache.Clear();
}
