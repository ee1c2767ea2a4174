/*
 * Keeps two lists of live element controls, one for the designer and one for running, and
 * DesignerModeFlag selects the list a call works on. The lists hold guarded pointers, so a
 * destroyed widget reads as null and is passed over. The Find functions walk from the last entry
 * to the first, so of several matches the latest added wins. What an element can do is learnt by
 * querying its design object for faces, and the bulk functions use the same walk to change
 * bindings, values and check marks.
 */
#include "elements/base/ElementRegistry.h"

#include "elements/reflection/ClassInfo.h"
#include "elements/reflection/PropAccess.h"

#include <QMetaObject>

#include <exception>

// Switching it moves no elements: each stays in the list that was active when it was made.
bool DesignerModeFlag = false;

namespace {

constexpr int kBindToDataSource = 2;

IKIVOElment* ElementAt(const TElementList& list, int index) { return queryFace<IKIVOElment>(list.Item(index)); }

// Asking for the design creates it on first request in TKivoElementCore, so a plain scan can build
// design objects.
IKIVODataBind* BindOf(IKIVOElment* element) {
    return element ? queryFace<IKIVODataBind>(element->GetDesign()) : nullptr;
}

// Calls f(control, element, bind) for every element bound to a data source, from the
// last entry to the first.
template <class F>
void ForEachBoundElement(F f) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        IKIVODataBind* bind = BindOf(element);
        if (bind && bind->GetBindKind() == kBindToDataSource) f(list.Item(i), element, bind);
    }
}

bool RemoveFrom(TElementList& list, const QString& instanceId) {
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        // The match works because TKivoElementControl's destructor makes the call: the QPointer is
        // not yet cleared and the element face still answers. The widget's base destructors would
        // be too late.
        if (element && element->GetInstanceId().compare(instanceId, Qt::CaseInsensitive) == 0) {
            list.RemoveAt(i);
            return true;
        }
    }
    return false;
}

}  // namespace

QWidget* TElementList::Item(int index) const {
    if (index < 0 || index >= items_.size()) return nullptr;
    return items_.at(index).data();
}

int TElementList::IndexOf(const QWidget* control) const {
    for (qsizetype i = 0; i < items_.size(); ++i)
        if (items_.at(i).data() == control) return static_cast<int>(i);
    return -1;
}

void TElementList::Add(QWidget* control) {
    if (control) items_.append(QPointer<QWidget>(control));
}

void TElementList::RemoveAt(int index) {
    if (index >= 0 && index < items_.size()) items_.removeAt(index);
}

TElementList& DesignElementList() {
    static TElementList list;
    return list;
}

TElementList& RunElementList() {
    static TElementList list;
    return list;
}

TElementList& ActiveElementList() { return DesignerModeFlag ? DesignElementList() : RunElementList(); }

QString ElementClassName(const QObject* control) {
    if (!control) return {};
    // Published elements name themselves; metaObject would give the nearest class that declares
    // Q_OBJECT, which can be a plain widget base.
    if (const auto* p = dynamic_cast<const TPersistent*>(control)) return p->ClassName();
    return QString::fromLatin1(control->metaObject()->className());
}

// Just stores the pointer: TKivoElementControl calls this from its constructor, when the concrete
// class does not exist yet and CreateDesign cannot be called.
void AddElement(QWidget* control) { ActiveElementList().Add(control); }

void RemoveElement(const QString& instanceId) {
    try {
        if (RemoveFrom(ActiveElementList(), instanceId)) return;
        // The mode may have changed since the element was added, so the other list is searched as
        // well.
        RemoveFrom(DesignerModeFlag ? RunElementList() : DesignElementList(), instanceId);
    } catch (const std::exception&) {
        // A failing element must not stop its own destruction.
    }
}

bool IsElementIdUsed(const QString& id) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        if (element && element->GetID() == id) return true;
    }
    return false;
}

bool IsElementNameUsed(const QString& name) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (!ElementAt(list, i)) continue;
        if (list.Item(i)->objectName().compare(name, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

QWidget* FindElementById(const QString& id) {
    // Blanks at the ends and letter case are ignored here, so " A1 " finds "a1", while
    // IsElementIdUsed compares exactly.
    const QString wanted = id.trimmed();
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        if (element && element->GetID().trimmed().compare(wanted, Qt::CaseInsensitive) == 0) return list.Item(i);
    }
    return nullptr;
}

QWidget* FindElementByCaption(const QString& caption) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        IKIVODesign* design = element ? element->GetDesign() : nullptr;
        if (design && design->GetHelpText().compare(caption, Qt::CaseInsensitive) == 0) return list.Item(i);
    }
    return nullptr;
}

IKIVOElment* FindElementByStoreFlag(int number) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        IKIVODBStore* store = element ? queryFace<IKIVODBStore>(element->GetDesign()) : nullptr;
        if (store && store->GetDbStoreFlag() == number) return element;
    }
    return nullptr;
}

IKIVODBStore* FindDBStoreByStoreFlag(int number) {
    IKIVOElment* element = FindElementByStoreFlag(number);
    return element ? queryFace<IKIVODBStore>(element->GetDesign()) : nullptr;
}

void RefreshElementsOfClass(const QString& className) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (!ElementAt(list, i)) continue;
        QWidget* control = list.Item(i);
        // Matches the class name itself, not classes derived from it; update() queues a repaint
        // rather than painting at once.
        if (ElementClassName(control).compare(className, Qt::CaseInsensitive) == 0) control->update();
    }
}

// Works by property name, so a class needs both CheckGroup and Checked to take part. For group 2,
// an element with CheckGroup 2 and Checked 1 is cleared; one already off is not written, so its
// setter does not run. No member of the group is spared, so a caller that wants one checked must
// set it after this call.
void UncheckGroup(const QString& className, int group) {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        if (!ElementAt(list, i)) continue;
        QWidget* control = list.Item(i);
        auto* object = dynamic_cast<TPersistent*>(control);
        if (!object || ElementClassName(control).compare(className, Qt::CaseInsensitive) != 0) continue;
        const TPropInfo* groupProp = GetPropInfo(*object, QStringLiteral("CheckGroup"));
        const TPropInfo* checkedProp = GetPropInfo(*object, QStringLiteral("Checked"));
        if (!groupProp || !checkedProp) continue;
        const auto inGroup = GetOrdProp(*object, *groupProp);
        const auto checked = GetOrdProp(*object, *checkedProp);
        if (inGroup && *inGroup == group && checked && *checked != 0) SetOrdProp(*object, *checkedProp, 0);
    }
}

bool HasRotatedElement() {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVOElment* element = ElementAt(list, i);
        IKIVOFontDesign* font = element ? queryFace<IKIVOFontDesign>(element->GetDesign()) : nullptr;
        if (font && font->CanRotate() > 0 && font->GetFontExtStyle() > 0) return true;
    }
    return false;
}

bool HasBoundElement() {
    TElementList& list = ActiveElementList();
    for (int i = list.Count() - 1; i >= 0; --i) {
        IKIVODataBind* bind = BindOf(ElementAt(list, i));
        if (bind && bind->GetBindKind() == kBindToDataSource) return true;
    }
    return false;
}

QString GetBoundSource() {
    QString result;
    // The whole list is walked: the last match met is the lowest position.
    ForEachBoundElement([&](QWidget*, IKIVOElment*, IKIVODataBind* bind) {
        const QString source = bind->GetBindSource().trimmed();
        // With "A", "" and "B" at positions 0, 1 and 2, the walk takes "B", passes over the blank
        // and ends with "A".
        if (!source.isEmpty()) result = source;
    });
    return result;
}

QString GetBoundTable() {
    QString result;
    ForEachBoundElement([&](QWidget*, IKIVOElment*, IKIVODataBind* bind) {
        const QString table = bind->GetBindTable().trimmed();
        if (!table.isEmpty()) result = table;
    });
    return result;
}

// The values are cleared first because the comparison needs the old source, which the second pass
// overwrites. It is exact: going from "orders" to "Orders" also empties the value.
void SetBoundSourceForAll(int kind, const QString& source) {
    if (kind != kBindToDataSource) return;
    ForEachBoundElement([&](QWidget*, IKIVOElment*, IKIVODataBind* bind) {
        if (bind->GetBindSource() != source) bind->SetBindValue(QString());
    });
    ForEachBoundElement([&](QWidget*, IKIVOElment*, IKIVODataBind* bind) { bind->SetBindSource(source); });
}

// Elements already on the table are left alone, whatever fieldNames holds. The others keep field
// and value if the new table has that field in the same letter case: "Name" survives a list with
// "Name", but against "name" both are emptied.
void SetBoundTableForAll(int kind, const QString& table, const QStringList& fieldNames) {
    if (kind != kBindToDataSource) return;
    ForEachBoundElement([&](QWidget*, IKIVOElment*, IKIVODataBind* bind) {
        if (bind->GetBindTable() == table) return;
        bind->SetBindTable(table);
        if (!fieldNames.contains(bind->GetBindField(), Qt::CaseSensitive)) {
            bind->SetBindValue(QString());
            bind->SetBindField(QString());
        }
    });
}

void FillBoundElementsFromRow(const TBoundRow& row, const QString& sourceName) {
    if (!row.IsOpen()) return;
    ForEachBoundElement([&](QWidget* control, IKIVOElment*, IKIVODataBind* bind) {
        // The loop runs on after a match, so of two columns with the same name the later one sets
        // the value. An element whose field is in no column keeps its old value.
        for (int f = 0; f < row.FieldCount(); ++f) {
            if (row.FieldName(f).trimmed().compare(bind->GetBindField().trimmed(), Qt::CaseInsensitive) != 0) continue;
            bind->SetBindValue(row.FieldText(f));
            auto* object = dynamic_cast<TPersistent*>(control);
            if (!object) continue;
            const TPropInfo* hint = GetPropInfo(*object, QStringLiteral("Hint"));
            const TPropInfo* showHint = GetPropInfo(*object, QStringLiteral("ShowHint"));
            if (!hint || !showHint) continue;
            SetOrdProp(*object, *showHint, 1);
            // The three-argument arg() fills all places in one pass, so a "%2" inside a source
            // name stays text.
            SetStrProp(*object, *hint,
                       QStringLiteral("绑定的数据：%1\r\n绑定的表：%2\r\n绑定的字段：%3")
                           .arg(sourceName.trimmed(), bind->GetBindTable().trimmed(), bind->GetBindField().trimmed()));
        }
    });
}
