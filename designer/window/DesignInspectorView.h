#pragma once
// The property grid in the designer window: the selected element's design object is
// listed and edited in a TKIVOPInspector with the flat painter, and every new row is
// handed to the window's row hook as a TPropertyRowLook and takes back its caption,
// visibility, check-box form and colour.
#include "designer/window/DesignObjectView.h"

#include <QPointer>

#include <memory>

class TJvCustomInspectorItem;
class TJvInspectorDotNETPainter;
class TKIVOPInspector;

class TDesignInspectorView : public IDesignObjectView {
public:
    TDesignInspectorView();
    ~TDesignInspectorView() override;
    TDesignInspectorView(const TDesignInspectorView&) = delete;
    TDesignInspectorView& operator=(const TDesignInspectorView&) = delete;

    QWidget* Widget() override;
    void ClearItems() override;
    void AddObject(TPersistent& object, const QString& category) override;

    // nullptr once the window that holds the grid has destroyed it.
    TKIVOPInspector* Grid() const;
    TJvInspectorDotNETPainter& Painter() const { return *painter_; }

private:
    void ItemCreated(TJvCustomInspectorItem* item);

    // Declared first so that it outlives the grid that draws with it.
    std::unique_ptr<TJvInspectorDotNETPainter> painter_;
    QPointer<TKIVOPInspector> grid_;
};
