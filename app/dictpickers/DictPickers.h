#pragma once
// The dictionary pickers of the run-time page: a text entry bound to a dictionary
// category drops down the category's entries (the data of the one chosen goes into the
// entry), one bound to outside data does not drop down at all; the pick button of a
// postcode or ID-number element opens the entry finder (bound to a category), edits the
// bound entry's data in place (bound to one entry), or copies the element's text to the
// clipboard (bound to no entry). The main window installs them on every element its
// run-time page makes.
#include "foundation/grid/OrvoGridColumn.h"

#include <QObject>
#include <QString>

#include <functional>

class QWidget;
class TCustomOrvoMemoryData;
class TOrvoSqlDbCombobox;

class TDictPickers : public QObject {
    Q_OBJECT
public:
    // Bind kinds of an element's data binding that the pickers act on.
    static constexpr int kBindEntry = 0;
    static constexpr int kBindCategory = 1;
    static constexpr int kBindOutsideData = 2;

    // openDictionaries runs the main window's dictionary command ("字典表设置").
    TDictPickers(QWidget* owner, std::function<void()> openDictionaries);

    // Gives the element the handlers of its kind; other elements are left alone.
    void InstallOn(QWidget* element);

    // The before-popup handler of a text entry element.
    void BindDictionaryCombo(QObject* control);
    // The column handler of the pick-lists.
    void DictBindDbGridShowColumns(QObject* sender, TOrvoGridColumn& column, int& width, QString& caption);
    // The pick-list's "新建": the dictionary window.
    void DictComboAddRecord(TOrvoSqlDbCombobox* sender, TCustomOrvoMemoryData& dataSet);
    // The pick-list's select handler: the box itself has put the data in.
    void DictComboSelectData(QObject* sender) { (void)sender; }
    // The pick button of a cell edit (sender: the element, or its button).
    void ZipEditButtonClick(QObject* sender);

    // The input box's prompt and caption for changing a bound entry.
    static const QString kEditEntryPrompt;
    static const QString kEditEntryCaption;

private:
    QWidget* owner_;
    std::function<void()> openDictionaries_;
};
