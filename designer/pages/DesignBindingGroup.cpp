/*
 * Builds the binding controls and sets them from an element's IKIVODataBind. FillBinding mutes the
 * kind buttons and the main inputs, clears the old state, then lets GetBindKind choose which
 * controls to set and which kind to record. Ids and source names are looked up in hidden lists,
 * and the index found there selects the visible entry. For an outside source, OpenBindSource must
 * fill the table and field lists before their entries can be selected.
 */
#include "designer/pages/DesignBindingGroup.h"

#include "elements/faces/KivoInterface.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

#include <optional>

namespace {
// Gives -1 when nothing matches, and setCurrentIndex(-1) then leaves the list without a selection.
int IndexIn(const QComboBox* list, const QString& text) { return list->findText(text, Qt::MatchExactly); }
}  // namespace

TDesignBindingGroup::TDesignBindingGroup(QWidget* parent) : QGroupBox(parent) {
    setTitle(QStringLiteral("数据绑定[提示:不显示绑定的数据]"));
    auto* form = new QFormLayout(this);
    RadioButton1 = new QRadioButton(QStringLiteral("绑定字典表中的数据"), this);
    RadioButton2 = new QRadioButton(QStringLiteral("绑定字典表中的分类"), this);
    RadioButton3 = new QRadioButton(QStringLiteral("绑定数据库中的数据(excel、Access...)"), this);
    RadioButton4 = new QRadioButton(QStringLiteral("来源于产品流水号生成器"), this);
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) form->addRow(b);
    EdBindId = new QLineEdit(this);
    Cb_DictDir = new QComboBox(this);
    DbConnCombobox = new QComboBox(this);
    DbTableCombobox = new QComboBox(this);
    CBFieldCombobox = new QComboBox(this);
    SerialCombobox = new QComboBox(this);
    form->addRow(QStringLiteral("编号"), EdBindId);
    form->addRow(QStringLiteral("分类"), Cb_DictDir);
    form->addRow(QStringLiteral("数据源"), DbConnCombobox);
    form->addRow(QStringLiteral("表"), DbTableCombobox);
    form->addRow(QStringLiteral("字段"), CBFieldCombobox);
    form->addRow(QStringLiteral("流水号"), SerialCombobox);
    XComboBox2 = new QComboBox(this);
    XComboBox4 = new QComboBox(this);
    ConnStrCombobox = new QComboBox(this);
    ConnTypeCombobox = new QComboBox(this);
    for (QComboBox* hidden : {XComboBox2, XComboBox4, ConnStrCombobox, ConnTypeCombobox}) hidden->hide();
}

void TDesignBindingGroup::ShowBindingGroup(bool visible, bool noElement) {
    // The direct children include the labels that QFormLayout made for its rows, so captions
    // appear and vanish with their controls.
    const QList<QWidget*> parts = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* w : parts) {
        // These lists only hold lookup data; without this test, showing the group would bring them
        // into view.
        if (w == XComboBox2 || w == XComboBox4 || w == ConnStrCombobox || w == ConnTypeCombobox) continue;
        w->setVisible(visible);
    }
    // noElement matters only when the group is hidden: it tells "nothing selected" from "this
    // element cannot be bound".
    if (visible)
        setTitle(QStringLiteral("数据绑定"));
    else if (noElement)
        setTitle(QStringLiteral("数据绑定,请用鼠标选择一个模版上的组件"));
    else
        setTitle(QStringLiteral("数据绑定(此控件不支持)\r\n请用鼠标选择一个模版上的组件"));
}

void TDesignBindingGroup::FillBinding(IKIVODataBind& bind, bool serialBind) {
    // Signals of these controls are muted until the method returns, so showing a binding is not
    // taken for a user's change.
    const QSignalBlocker m1(RadioButton1), m2(RadioButton2), m3(RadioButton3), m4(RadioButton4), m5(Cb_DictDir),
        m6(DbConnCombobox), m7(EdBindId);
    RadioButton4->setEnabled(serialBind);
    ShowBindingGroup(true, false);
    Cb_DictDir->setCurrentIndex(-1);
    DbConnCombobox->setCurrentIndex(-1);
    EdBindId->clear();
    // Exclusive buttons cannot all be released while exclusive.
    for (QRadioButton* b : {RadioButton1, RadioButton2, RadioButton3, RadioButton4}) {
        b->setAutoExclusive(false);
        b->setChecked(false);
        b->setAutoExclusive(true);
    }
    DbTableCombobox->clear();

    switch (bind.GetBindKind()) {
    case 0:
        RadioButton1->setChecked(true);
        SetBindKind(0);
        EdBindId->setText(bind.GetBindField());
        break;
    case 1:
        RadioButton2->setChecked(true);
        SetBindKind(1);
        // The hidden list holds the ids and the visible one the captions, so an id at index 3
        // selects visible entry 3.
        Cb_DictDir->setCurrentIndex(IndexIn(XComboBox2, bind.GetBindSource()));
        break;
    case 2: {
        RadioButton3->setChecked(true);
        SetBindKind(2);
        const int k = IndexIn(XComboBox4, bind.GetBindSource());
        // An unknown source keeps kind 2 and its button, but no source is selected and the table
        // list stays empty.
        if (k < 0) break;
        DbConnCombobox->setCurrentIndex(k + 1);  // entry 0 opens the data-source dialog
        // DbConnCombobox is muted, so selecting its entry opens nothing by itself. With k = 2 the
        // texts come from hidden entry 2, while the index passed on is 3.
        if (OpenBindSource)
            OpenBindSource(ConnStrCombobox->itemText(k), ConnTypeCombobox->itemText(k), k + 1, bind.GetBindTable());
        // Field and table are looked up only now, because the call above is what fills their
        // lists.
        CBFieldCombobox->setCurrentIndex(IndexIn(CBFieldCombobox, bind.GetBindField()));
        DbTableCombobox->setCurrentIndex(IndexIn(DbTableCombobox, bind.GetBindTable()));
        break;
    }
    case 3: {
        RadioButton4->setChecked(true);
        SetBindKind(3);
        SerialCombobox->setCurrentIndex(-1);
        // Each entry carries the ID its generator publishes; the last match wins.
        const QString source = bind.GetBindSource().toUpper();
        // Both sides are in upper case, so the case of the ID does not matter. Without a match the
        // list stays unselected.
        for (int i = 0; i < SerialCombobox->count(); ++i)
            if (SerialCombobox->itemData(i).toString().toUpper() == source) SerialCombobox->setCurrentIndex(i);
        break;
    }
    case 4:
        // Shares its button with kind 3 but leaves the serial list as it is, so only BindKind
        // tells the two apart.
        RadioButton4->setChecked(true);
        SetBindKind(4);
        break;
    // An unknown kind is recorded as 0 while all four buttons stay released.
    default: SetBindKind(0); break;
    }
}
