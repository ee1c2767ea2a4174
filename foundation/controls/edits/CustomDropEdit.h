#pragma once
// A search edit with a drop-down button inside its frame at the right edge (the left
// edge in right-to-left layout), as wide as a vertical scroll bar. The text keeps clear
// of it. Pressing the button focuses the edit and holds the mouse; releasing over the
// button fires OnButtonClick, releasing elsewhere does nothing.
#include "foundation/base/NotifyEvent.h"
#include "foundation/controls/edits/SearchEdit.h"

class TCustomDropEdit : public TSearchEdit {
    Q_OBJECT
public:
    explicit TCustomDropEdit(QWidget* parent = nullptr);

    TNotifyEvent OnButtonClick;

    // The button in the edit's coordinates.
    QRect ButtonRect() const;
    bool Hot() const { return hot_; }
    bool Pressed() const { return pressed_; }
    bool Capturing() const { return capturing_; }

protected:
    // The button: a themed drop-down face, sunken while pressed, highlighted while hot,
    // greyed while the edit is disabled.
    virtual void PaintButton(QPainter& painter);

    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateTextMargins();
    void SetHot(bool hot);

    bool hot_ = false;
    bool pressed_ = false;
    bool capturing_ = false;
};
