#pragma once
// The place in the designer window where the selected element's design object is shown
// and edited. The window talks to it only through this face, so the property grid and
// the plain list that stands in for it are interchangeable.
#include "designer/captions/PropertyRowLook.h"

#include <QString>

#include <functional>

class QWidget;
class TPersistent;

class IDesignObjectView {
public:
    virtual ~IDesignObjectView() = default;

    virtual QWidget* Widget() = 0;
    // Removes every row.
    virtual void ClearItems() = 0;
    // Shows the object's published properties under one expanded category row. The
    // object must outlive the rows (the window clears them before an element goes).
    virtual void AddObject(TPersistent& object, const QString& category) = 0;

    // Given every new row with the class name of the grid row made for it.
    std::function<void(TPropertyRowLook& row, const QString& itemClassName)> AfterItemCreate;
    // A mouse button went down on the row of the named property.
    std::function<void(Qt::MouseButton button, const QString& propName)> OnEditorMouseDown;
};
