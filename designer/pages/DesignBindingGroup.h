#pragma once
// The designer's data-binding group: four kind buttons (dictionary data, dictionary
// category, outside data, serial generator) and the lists that say what the selected
// element is bound to. It shows the element's binding; the lists are filled, and
// changes written back, by the data-binding tools.
#include <QGroupBox>

#include <functional>

class IKIVODataBind;
class QComboBox;
class QLineEdit;
class QRadioButton;

class TDesignBindingGroup : public QGroupBox {
    Q_OBJECT
public:
    explicit TDesignBindingGroup(QWidget* parent = nullptr);

    // Every control of the group visible or not, with the caption that says why.
    void ShowBindingGroup(bool visible, bool noElement);
    // Shows the binding of an element; serialBind: the element can take a serial
    // generator's value.
    void FillBinding(IKIVODataBind& bind, bool serialBind);
    // The kind the group is set to (0 to 4).
    void SetBindKind(int kind) { bindKind_ = kind; }
    int BindKind() const { return bindKind_; }

    // Opens an outside source into the table and field lists: connection text, source
    // type, index in the source list, table. Set by the data-binding tools.
    std::function<void(const QString& connection, const QString& type, int index, const QString& table)> OpenBindSource;

    QRadioButton* RadioButton1;
    QRadioButton* RadioButton2;
    QRadioButton* RadioButton3;
    QRadioButton* RadioButton4;
    QLineEdit* EdBindId;
    QComboBox* Cb_DictDir;
    QComboBox* DbConnCombobox;
    QComboBox* DbTableCombobox;
    QComboBox* CBFieldCombobox;
    QComboBox* SerialCombobox;
    // Hidden lists parallel to the visible ones: category ids, source names,
    // connection texts and source types.
    QComboBox* XComboBox2;
    QComboBox* XComboBox4;
    QComboBox* ConnStrCombobox;
    QComboBox* ConnTypeCombobox;

private:
    int bindKind_ = 0;
};
