#include "designer/inspector/items/JvInspectorEnumItem.h"

#include "designer/inspector/JvInspectorData.h"
#include "elements/base/ElementRegistry.h"
#include "elements/faces/KivoInterface.h"
#include "foundation/messages/AppMessageBox.h"

#include <QSet>
#include <QWidget>

namespace {

const QString kNoLink = QStringLiteral("无");

struct TCaptionTable {
    const char* Property;
    const char* Type;
    const char* Unit;
    QStringList Captions;
};

const QList<TCaptionTable>& CaptionTables() {
    static const QList<TCaptionTable> tables = {
        {"LetterId", "TKIVOLETTERID", "PEdit", {QStringLiteral("通用格式"), QStringLiteral("中通格式")}},
        {"LetterSNType", "TLetterSNType", "PLetterSN", {QStringLiteral("标准: 顺序+1")}},
        {"KIVODateStyle",
         "TKIVODS",
         "PDateEdit",
         {QStringLiteral("中文数字风格"), QStringLiteral("中文大写风格"), QStringLiteral("英文数字风格"),
          QStringLiteral("英文字母风格"), QStringLiteral("中文小写风格")}},
        {"MoneyFlagType",
         "TKIVOCurrencyMoneyFlagType",
         "PCurrencyLabel",
         {QStringLiteral("人民币￥"), QStringLiteral("美元＄"), QStringLiteral("欧元€"), QStringLiteral("英镑￡")}},
    };
    return tables;
}

struct TLinkTable {
    const char* Property;
    const char* Type;
    const char* Unit;
    const char* NoLink;
    const char* OfferedClass;
    bool LeaveOutSelf;  // also: run the loop check
};

const QList<TLinkTable>& LinkTables() {
    static const QList<TLinkTable> tables = {
        {"KIVODateEditLink", "TKIVODELink", "PDateEdit", "DENone", "TKIVODateEdit", true},
        {"KIVOEditLink", "TKIVOEditLink", "PEdit", "CLNone", "TKIVOEdit", true},
        {"KIVOCurrencyEditLink", "TKIVOCurrencyEditLink", "PCurrencyLabel", "CLNone", "TKIVOCurrencyEdit", false},
    };
    return tables;
}

bool Same(const QString& a, const char* b) { return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0; }

template <class Table>
const Table* ByProperty(const QList<Table>& tables, const QString& name) {
    for (const Table& t : tables)
        if (Same(name, t.Property)) return &t;
    return nullptr;
}

template <class Table>
const Table* ByType(const QList<Table>& tables, const TTypeInfo* type) {
    if (!type) return nullptr;
    for (const Table& t : tables)
        if (Same(type->Name(), t.Type) && Same(type->UnitName(), t.Unit)) return &t;
    return nullptr;
}

IKIVOElment* ElementFace(QWidget* control) { return control ? queryFace<IKIVOElment>(control) : nullptr; }

QString CaptionOf(QWidget* control) {
    IKIVOElment* e = ElementFace(control);
    IKIVODesign* d = e ? e->GetDesign() : nullptr;
    return d ? d->GetHelpText() : QString();
}

// The published DateLinkId of an object; nothing when it publishes none.
std::optional<QString> LinkIdOf(const TPersistent* object) {
    if (!object || !IsPublishedProp(*object, QStringLiteral("DateLinkId"))) return std::nullopt;
    return GetStrProp(*object, QStringLiteral("DateLinkId"));
}

void SetLinkId(TJvInspectorPropData& data, const QString& id) {
    // Through the property's own descriptor when the row is DateLinkId's object.
    SetStrProp(*data.Instance(), QStringLiteral("DateLinkId"), id);
    data.NotifyValueChanged();
}

// True when linking the edited object to the element of that caption closes no loop.
// Stored templates may already hold a loop that does not pass through the edited
// element, so the walk also ends at an element it has seen before.
bool LoopCheckPasses(const TPersistent& edited, const QString& caption) {
    const QString own = GetStrProp(edited, QStringLiteral("ControlId")).value_or(QString());
    QSet<QWidget*> seen;
    QWidget* cur = FindElementByCaption(caption);
    while (cur && !seen.contains(cur)) {
        seen.insert(cur);
        IKIVOElment* e = ElementFace(cur);
        IKIVODesign* d = e ? e->GetDesign() : nullptr;
        const std::optional<QString> link = LinkIdOf(d ? d->GetLinkObject() : nullptr);
        if (!link) return false;
        if (!own.trimmed().isEmpty() && link->compare(own, Qt::CaseInsensitive) == 0) {
            ShowErrorBox(QStringLiteral("错误:\r\n      [%1]已经被设置为关联组件\r\n      不能相互设置为关联组件")
                             .arg(CaptionOf(cur)));
            return false;
        }
        cur = FindElementById(*link);
    }
    return true;
}

}  // namespace

QStringList EnumValueCaptions(const QString& typeName, const QString& unitName) {
    for (const TCaptionTable& t : CaptionTables())
        if (Same(typeName, t.Type) && Same(unitName, t.Unit)) return t.Captions;
    return {};
}

TJvInspectorEnumItem::TJvInspectorEnumItem(TJvCustomInspectorItem* parent, TJvCustomInspectorData* data)
    : TJvCustomInspectorItem(parent, data) {
    SetFlags(Flags());
}

void TJvInspectorEnumItem::SetFlags(TInspectorItemFlags value) {
    TJvCustomInspectorItem::SetFlags(value | iifValueList);
}

QString TJvInspectorEnumItem::GetDisplayValue() const {
    const std::int64_t v = Data()->GetAsOrdinal();
    const TTypeInfo* type = Data()->TypeInfo();
    QString ident = v < 0 || !type ? QString::number(v) : GetEnumName(*type, v);
    const QString name = Data()->Name();
    if (const TCaptionTable* t = ByProperty(CaptionTables(), name)) {
        if (v >= 0 && v < t->Captions.size() && type && Same(type->Name(), t->Type)) return t->Captions.at(v);
        return ident;
    }
    if (const TLinkTable* t = ByProperty(LinkTables(), name)) {
        if (Same(ident, t->NoLink)) return kNoLink;
        try {
            auto* prop = dynamic_cast<TJvInspectorPropData*>(Data());
            const std::optional<QString> id = LinkIdOf(prop ? prop->Instance() : nullptr);
            if (!id) return ident;
            QWidget* linked = FindElementById(*id);
            if (linked && ElementFace(linked)) return CaptionOf(linked);
        } catch (const std::exception&) {}
    }
    return ident;
}

void TJvInspectorEnumItem::GetValueList(QStringList& values) {
    const TTypeInfo* type = Data()->TypeInfo();
    if (!type) return;
    if (const TCaptionTable* t = ByType(CaptionTables(), type)) {
        for (std::int64_t v = type->MinValue(); v <= type->MaxValue(); ++v)
            if (!GetEnumName(*type, v).trimmed().isEmpty() && v >= 0 && v < t->Captions.size())
                values.append(t->Captions.at(v));
        return;
    }
    const TLinkTable* t = ByType(LinkTables(), type);
    auto* prop = dynamic_cast<TJvInspectorPropData*>(Data());
    if (!t || !prop) return;
    values.append(kNoLink);
    TElementList& list = DesignElementList();
    for (int i = 0; i < list.Count(); ++i) {
        try {
            QWidget* control = list.Item(i);
            if (!control || !Same(ElementClassName(control), t->OfferedClass)) continue;
            IKIVOElment* e = ElementFace(control);
            if (!e) continue;
            IKIVODesign* d = e->GetDesign();
            if (t->LeaveOutSelf && d && d->GetObject() == prop->Instance()) continue;
            values.append(CaptionOf(control));
        } catch (const std::exception&) {}
    }
}

void TJvInspectorEnumItem::SetDisplayValue(const QString& value) {
    const TTypeInfo* type = Data()->TypeInfo();
    if (!type) return;
    if (const TCaptionTable* t = ByType(CaptionTables(), type)) {
        const qsizetype i = t->Captions.indexOf(value);  // exact: a trailing blank is no caption
        if (i >= 0) Data()->SetAsOrdinal(i);
        return;
    }
    const TLinkTable* t = ByType(LinkTables(), type);
    auto* prop = dynamic_cast<TJvInspectorPropData*>(Data());
    if (!t || !prop || !prop->Instance() || !LinkIdOf(prop->Instance())) return;
    try {
        if (value == kNoLink) {
            SetLinkId(*prop, QString());
            return;
        }
        if (t->LeaveOutSelf && !LoopCheckPasses(*prop->Instance(), value)) return;
        QWidget* target = FindElementByCaption(value);
        IKIVOElment* e = ElementFace(target);
        if (e) SetLinkId(*prop, e->GetID());
    } catch (const std::exception&) {
        // Other elements' failures leave the link as it was.
    }
}
