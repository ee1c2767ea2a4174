#pragma once
// The drag feedback of the design surface: dotted outlines drawn on a transparent
// widget over the container, so that a drag repaints only the thin strips the outlines
// leave and cross, and moves or sizes no control until the mouse is released. It takes
// no mouse input and sits above every control while it shows.
#include <QList>
#include <QRect>
#include <QWidget>

class TDesignBandOverlay : public QWidget {
    Q_OBJECT
public:
    explicit TDesignBandOverlay(QWidget* container);

    // Shows these outlines (container coordinates) in place of the previous ones.
    void SetOutlines(const QList<QRect>& outlines);
    // Takes every outline away and hides.
    void ClearOutlines();
    const QList<QRect>& Outlines() const { return outlines_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void InvalidateOutlines(const QList<QRect>& outlines);

    QList<QRect> outlines_;
};

// True for the overlay of a design surface.
bool IsDesignBandOverlay(const QObject* object);
