#pragma once
// A read-only list of a design object's published properties with their stored values,
// shown in the designer until the property grid takes its place. Rows pass the
// designer's row hook like the grid's rows do.
#include "designer/window/DesignObjectView.h"

#include <QTreeWidget>

class TDesignPropertyList : public QTreeWidget, public IDesignObjectView {
    Q_OBJECT
public:
    explicit TDesignPropertyList(QWidget* parent = nullptr);

    QWidget* Widget() override { return this; }
    void ClearItems() override;
    void AddObject(TPersistent& object, const QString& category) override;

    // The property behind a row (empty for the category row).
    static QString PropertyNameOf(const QTreeWidgetItem* item);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
