/*
 * Shows an object's properties as a two-level tree: a bold category row with one child for each
 * property the row hook does not hide. The hook sees a row's look before the row exists, and the
 * value is read afterwards. Mouse presses are reported by the property name stored in the row.
 */
#include "designer/window/DesignPropertyList.h"

#include "elements/reflection/ClassInfo.h"
#include "elements/reflection/TypeInfo.h"
#include "elements/xml/TemplateXml.h"

#include <QHeaderView>
#include <QMouseEvent>

#include <optional>

namespace {
// Keeps the real property name apart from the visible text, which the row hook may replace with
// another caption.
constexpr int kPropNameRole = Qt::UserRole + 1;
}

TDesignPropertyList::TDesignPropertyList(QWidget* parent) : QTreeWidget(parent) {
    setColumnCount(2);
    setHeaderHidden(true);
    setRootIsDecorated(true);
    header()->setStretchLastSection(true);
    header()->resizeSection(0, 183);
}

void TDesignPropertyList::ClearItems() { clear(); }

void TDesignPropertyList::AddObject(TPersistent& object, const QString& category) {
    auto* categoryRow = new QTreeWidgetItem(this, QStringList{category});
    QFont bold = font();
    bold.setBold(true);
    categoryRow->setFont(0, bold);
    for (const TPropInfo* prop : object.ClassType().Properties()) {
        // Compares addresses: a property counts as boolean only if its type is this very type-info
        // object.
        const bool boolean = &prop->PropType() == &TypeInfoBoolean();
        TPropertyRowLook look;
        look.DisplayName = prop->Name();
        if (AfterItemCreate)
            AfterItemCreate(
                look, boolean ? QString::fromLatin1(BooleanItemClassName) : QStringLiteral("TJvCustomInspectorItem"));
        if (look.Hidden) continue;
        // A property without a value still gets its row, with the second column empty. For a
        // check-box row "true" and "TRUE" both tick the box, and any other text leaves it clear.
        const std::optional<TPropertyXmlValue> value = PropertyXmlValue(object, *prop);
        auto* row = new QTreeWidgetItem(categoryRow, QStringList{look.DisplayName});
        row->setData(0, kPropNameRole, prop->Name());
        if (look.ShowAsCheckbox && value)
            row->setCheckState(
                1, value->Value.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0 ? Qt::Checked : Qt::Unchecked);
        else if (value)
            row->setText(1, value->Value);
        if (look.UseNameColor) row->setForeground(0, QColorOfColor(look.NameColor, palette()));
    }
    categoryRow->setExpanded(true);
}

// The category row holds nothing under this role, so it gives an empty name, as does a null item.
QString TDesignPropertyList::PropertyNameOf(const QTreeWidgetItem* item) {
    return item ? item->data(0, kPropNameRole).toString() : QString();
}

void TDesignPropertyList::mousePressEvent(QMouseEvent* event) {
    // The base class goes first, so the tree has handled the press before the hook runs. A press
    // below the last row finds no item and reports nothing.
    QTreeWidget::mousePressEvent(event);
    const QString name = PropertyNameOf(itemAt(event->position().toPoint()));
    if (!name.isEmpty() && OnEditorMouseDown) OnEditorMouseDown(event->button(), name);
}
