#include "elements/design/DesignNewElement.h"

#include "elements/base/ElementRegistry.h"
#include "elements/reflection/PropAccess.h"

#include <QSet>
#include <QWidget>

#include <array>
#include <exception>

namespace {

// Calls f with every name taken near the container: the objects owned by it and by each
// owner above it, and the live elements of the active list.
template <class F>
void ForEachTakenName(const QObject* container, F f) {
    for (const QObject* owner = container; owner; owner = owner->parent())
        for (const QObject* child : owner->children())
            if (!child->objectName().isEmpty()) f(child->objectName());
    const TElementList& live = ActiveElementList();
    for (int i = 0; i < live.Count(); ++i)
        if (const QWidget* element = live.Item(i); element && !element->objectName().isEmpty())
            f(element->objectName());
}

struct TextReset {
    const char* className;
    const char* property;
    const char* value;
};

constexpr std::array<TextReset, 7> kTextResets{{
    {"TKIVOEdit", "Text", ""},
    {"TProductSerial", "Text", ""},
    {"TOpSerial", "Text", ""},
    {"TKivoLetterSN", "Text", ""},
    {"TKivoGoodsSN", "Text", ""},
    {"TKivoPaperSN", "Caption", "  "},
    {"TKivoAreaEdit", "Text", "  "},
}};

}  // namespace

bool DesignNameIsFree(const QObject* container, const QString& name) {
    bool free = true;
    ForEachTakenName(container, [&](const QString& taken) {
        if (free && taken.compare(name, Qt::CaseInsensitive) == 0) free = false;
    });
    return free;
}

QString DesignUniqueName(const QObject* container, const QString& className) {
    const QString base = className.mid(1);
    // Only the numbers already used after the base matter; a page holds hundreds of names.
    QSet<qint64> used;
    ForEachTakenName(container, [&](const QString& taken) {
        if (taken.size() <= base.size() || !taken.startsWith(base, Qt::CaseInsensitive)) return;
        const QStringView digits = QStringView(taken).mid(base.size());
        if (digits.front() == u'0') return;  // "Label01" is not "Label1"
        bool ok = false;
        const qint64 n = digits.toLongLong(&ok);
        if (ok && n > 0 && QString::number(n).size() == digits.size()) used.insert(n);
    });
    qint64 n = 1;
    while (used.contains(n)) ++n;
    return base + QString::number(n);
}

void InitElementText(QWidget* control) {
    auto* object = dynamic_cast<TPersistent*>(control);
    if (!object) return;
    const QString className = ElementClassName(control);
    for (const TextReset& reset : kTextResets) {
        if (className.compare(QLatin1String(reset.className), Qt::CaseInsensitive) != 0) continue;
        try {
            const QString property = QString::fromLatin1(reset.property);
            if (IsPublishedProp(*object, property)) SetStrProp(*object, property, QString::fromLatin1(reset.value));
        } catch (const std::exception&) {
            // A text the element refuses leaves its own default.
        } catch (...) {}
    }
}
