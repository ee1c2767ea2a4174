#pragma once
// The design panel: the control on which a template page's elements live. It paints the
// page's background picture and carries the page's design surface, whose container it
// is, and forwards the surface's events. While the surface is active it also paints the
// optional rules and calls its paint handler, through which the page draws its own
// decorations; on the run-time page (surface off) it paints the background only.
#include "elements/design/DesignSurface.h"
#include "elements/pictures/JpegImage.h"
#include "foundation/base/NotifyEvent.h"
#include "foundation/controls/standard/XPanel.h"

#include <QRegion>

#include <memory>

class TKIVODesignPanel : public TXPanel {
    Q_OBJECT
public:
    explicit TKIVODesignPanel(QWidget* parent = nullptr);
    ~TKIVODesignPanel() override;

    // Named "Surface"; its container is the panel.
    TJvDesignSurface& Surface() const { return *surface_; }
    // The page's background picture (JPEG, compression quality 100), drawn at 0, 0 in its
    // own size.
    TJpegImage& Background() const { return *background_; }

    void SetActive(bool on) { surface_->SetActive(on); }
    bool IsActive() const { return surface_->Active(); }

    bool DrawRules() const { return drawRules_; }
    void SetDrawRules(bool on);

    // Called while the surface is active, after the rules; also by DoPaint.
    const TNotifyEvent& GetOnPaint() const { return onPaint_; }
    void SetOnPaint(TNotifyEvent handler) { onPaint_ = std::move(handler); }
    // The surface's events under the panel's name.
    const TNotifyEvent& GetOnChange() const { return surface_->OnChange; }
    void SetOnChange(TNotifyEvent handler) { surface_->OnChange = std::move(handler); }
    const TJvDesignGetAddClassEvent& GetOnGetAddClass() const { return surface_->OnGetAddClass; }
    void SetOnGetAddClass(TJvDesignGetAddClassEvent handler) { surface_->OnGetAddClass = std::move(handler); }
    const TNotifyEvent& GetOnSelectionChange() const { return surface_->OnSelectionChange; }
    void SetOnSelectionChange(TNotifyEvent handler) { surface_->OnSelectionChange = std::move(handler); }

    // Calls the paint handler when there is one.
    void DoPaint();
    // Repaints at once and once more from the event loop. Nothing else: synthetic clicks
    // could select or place elements.
    void ForceRepaint();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void PaintPage(QPainter& painter);

    std::unique_ptr<TJvDesignSurface> surface_;
    std::unique_ptr<TJpegImage> background_;
    bool drawRules_ = true;
    TNotifyEvent onPaint_;
    QRegion paintRegion_;  // of the paint in progress
};
