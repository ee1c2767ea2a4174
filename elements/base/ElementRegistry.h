#pragma once
// The live element registry: every element control joins it in its constructor and
// leaves it in its destructor. Two lists exist so that the designer's page and the
// main window's run-time page can live at the same time; DesignerModeFlag chooses the
// active one. Every routine works on the active list and walks it from the last entry
// to the first; entries that do not answer IKIVOElment are skipped.
#include "elements/faces/KivoInterface.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <utility>

// True while the designer runs (set by the main window around a designer run): the
// designer list is then the active list.
extern bool DesignerModeFlag;

// A list of element controls, not owned. An entry whose control is gone reads as
// nullptr (controls leave the list themselves; this only guards against misuse).
class TElementList {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    QWidget* Item(int index) const;
    int IndexOf(const QWidget* control) const;
    void Add(QWidget* control);
    void RemoveAt(int index);
    void Clear() { items_.clear(); }

private:
    QList<QPointer<QWidget>> items_;
};

TElementList& DesignElementList();
TElementList& RunElementList();
// The designer list while DesignerModeFlag is set, else the run-time list.
TElementList& ActiveElementList();

// The class name of an element control: its published class name when it has one,
// else its meta-object's.
QString ElementClassName(const QObject* control);

// Appends the control to the active list (nothing for nullptr).
void AddElement(QWidget* control);
// Removes the first element, from the end, whose instance id equals the id (letter case
// ignored). When the active list has none it looks in the other list, so that an
// element destroyed after the flag changed leaves no stale entry. Never throws.
void RemoveElement(const QString& instanceId);

// An element's ID equals id exactly.
bool IsElementIdUsed(const QString& id);
// An element's component name equals name, letter case ignored.
bool IsElementNameUsed(const QString& name);

// The element whose ID, trimmed, equals the trimmed id, letter case ignored.
QWidget* FindElementById(const QString& id);
// The element whose display caption equals the caption, letter case ignored.
QWidget* FindElementByCaption(const QString& caption);
// The element whose design object stores under that number.
IKIVOElment* FindElementByStoreFlag(int number);
IKIVODBStore* FindDBStoreByStoreFlag(int number);

// Repaints every element of that class (letter case ignored).
void RefreshElementsOfClass(const QString& className);
// Every element of that class that publishes CheckGroup and Checked, is in the group
// and checked, gets Checked := False.
void UncheckGroup(const QString& className, int group);

// An element's design object can rotate and is rotated.
bool HasRotatedElement();
// An element is bound to a data source (bind kind 2).
bool HasBoundElement();
// The trimmed bind source of the element with the lowest list position among those
// bound to a data source with a source that is not blank; empty when none.
QString GetBoundSource();
// The same for the bind table.
QString GetBoundTable();
// Only for kind 2: every element bound to a data source whose source differs from the
// new one gets an empty bound value; then every such element gets the new source.
void SetBoundSourceForAll(int kind, const QString& source);
// Only for kind 2: every element bound to a data source whose table differs gets the
// new table; when its bound field is not among fieldNames (exact comparison) its bound
// value and bound field are emptied.
void SetBoundTableForAll(int kind, const QString& table, const QStringList& fieldNames);

// The current row of a bound dataset, as the registry reads it.
class TBoundRow {
public:
    virtual ~TBoundRow() = default;
    virtual bool IsOpen() const = 0;
    virtual int FieldCount() const = 0;
    virtual QString FieldName(int index) const = 0;
    virtual QString FieldText(int index) const = 0;
};

// A row given as name and text pairs.
class TBoundRowValues : public TBoundRow {
public:
    explicit TBoundRowValues(QList<std::pair<QString, QString>> fields, bool open = true)
        : fields_(std::move(fields)), open_(open) {}
    bool IsOpen() const override { return open_; }
    int FieldCount() const override { return static_cast<int>(fields_.size()); }
    QString FieldName(int index) const override { return fields_.at(index).first; }
    QString FieldText(int index) const override { return fields_.at(index).second; }

private:
    QList<std::pair<QString, QString>> fields_;
    bool open_;
};

// When the row is open: every element bound to a data source takes, from each field
// whose trimmed name equals its trimmed bound field (letter case ignored), the field's
// text as bound value; an element control that publishes Hint and ShowHint then shows
// the hint "绑定的数据：%s\r\n绑定的表：%s\r\n绑定的字段：%s" (trimmed source name,
// bound table and bound field).
void FillBoundElementsFromRow(const TBoundRow& row, const QString& sourceName);
