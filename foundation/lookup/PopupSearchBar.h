#pragma once
// The search bar a lookup box shows at the top of its popup. The bar itself lives with
// the list forms' search bar; a lookup box asks the installed maker for one when it
// builds its popup, so that this unit does not depend on the bar's. Without a maker the
// popup's top panel stays empty and the search field name goes straight to the box's
// dataset (what the bar would do with it).
#include <QString>

#include <functional>

class QWidget;
class TOrvoDbGrid;

class IPopupSearchBar {
public:
    virtual ~IPopupSearchBar() = default;
    // The bar's widget; a child of the panel it was made for, freed with it.
    virtual QWidget* Widget() = 0;
    // The grid searched.
    virtual void SetDbGrid(TOrvoDbGrid* grid) = 0;
    // Whether the bar's menu offers the export to a spreadsheet.
    virtual void SetBoExcel(bool on) = 0;
    // Stored by the bar and written into the grid's dataset.
    virtual void SetSearchFieldName(const QString& name) = 0;
    // Empties the bar's edit: run whenever the popup is placed.
    virtual void ClearSearchText() = 0;
};

// Makes a bar as a child of parent; the bar's widget belongs to parent, and the answer
// stays valid as long as that widget exists. Null makes none.
using TPopupSearchBarMaker = std::function<IPopupSearchBar*(QWidget* parent)>;

// The maker lookup boxes use from now on (an empty function: none). Main thread only.
void SetPopupSearchBarMaker(TPopupSearchBarMaker maker);
const TPopupSearchBarMaker& PopupSearchBarMaker();

// Installs the list forms' search bar (TOrvoSqlDbSearch) as the maker: lookup boxes
// show it at the top of their popups from now on.
void InstallPopupSearchBar();
