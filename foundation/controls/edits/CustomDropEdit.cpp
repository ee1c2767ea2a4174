/*
 * Adds a drop-down button to a search edit by painting it inside the edit rather than as a child
 * widget. ButtonRect is worked out afresh from style, size and direction, and both painting and
 * mouse tests use it, so they agree. Mouse events change three flags: hot_ for hovering,
 * capturing_ from press to release, and pressed_ while the pointer is over the captured button.
 * PaintButton turns these into style states, and OnButtonClick runs on a release over the button.
 */
#include "foundation/controls/edits/CustomDropEdit.h"

#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>

TCustomDropEdit::TCustomDropEdit(QWidget* parent) : TSearchEdit(parent) {
    // Without tracking, moves arrive only while a mouse button is down, and hovering would go
    // unnoticed.
    setMouseTracking(true);
    UpdateTextMargins();
}

QRect TCustomDropEdit::ButtonRect() const {
    const int frame = hasFrame() ? style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this) : 0;
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const int h = std::max(0, height() - 2 * frame);
    // Left to right, a width of 200 with frame 2 and button 16 puts x at 182; right to left, x is
    // 2.
    const int x = layoutDirection() == Qt::RightToLeft ? frame : width() - frame - w;
    return QRect(x, frame, w, h);
}

// Reserves the button's width at its side of the edit, so text does not run beneath it.
void TCustomDropEdit::UpdateTextMargins() {
    const int w = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    if (layoutDirection() == Qt::RightToLeft)
        setTextMargins(w, 0, 0, 0);
    else
        setTextMargins(0, 0, w, 0);
}

void TCustomDropEdit::SetHot(bool hot) {
    if (hot_ == hot) return;
    hot_ = hot;
    // Over the button the mouse is an arrow, not the text cursor.
    if (hot)
        setCursor(Qt::ArrowCursor);
    else
        unsetCursor();
    update(ButtonRect());
}

void TCustomDropEdit::PaintButton(QPainter& painter) {
    QStyleOptionButton option;
    option.initFrom(this);
    option.rect = ButtonRect();
    // initFrom copies the state of the whole edit; its focus and hover must not show on the
    // button.
    option.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver | QStyle::State_Sunken);
    if (!isEnabled())
        option.state &= ~QStyle::State_Enabled;
    else if (pressed_)
        option.state |= QStyle::State_Sunken;
    else if (hot_)
        option.state |= QStyle::State_MouseOver;
    if (!pressed_) option.state |= QStyle::State_Raised;
    style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    QStyleOption arrow(option);
    const int side = std::min(option.rect.width(), option.rect.height()) / 2;
    arrow.rect = QRect(0, 0, side, side);
    // The arrow moves one pixel right and down while the button is pressed.
    arrow.rect.moveCenter(option.rect.center() + (pressed_ ? QPoint(1, 1) : QPoint()));
    style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &painter, this);
}

void TCustomDropEdit::paintEvent(QPaintEvent* event) {
    // The edit paints first, so the button lies on top.
    TSearchEdit::paintEvent(event);
    QPainter painter(this);
    PaintButton(painter);
}

void TCustomDropEdit::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        capturing_ = true;
        pressed_ = true;
        update(ButtonRect());
        event->accept();
        return;
    }
    TSearchEdit::mousePressEvent(event);
}

void TCustomDropEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    // A quick second click on the button is another press, not a word selection.
    if (event->button() == Qt::LeftButton && ButtonRect().contains(event->position().toPoint())) {
        mousePressEvent(event);
        return;
    }
    TSearchEdit::mouseDoubleClickEvent(event);
}

void TCustomDropEdit::mouseMoveEvent(QMouseEvent* event) {
    const bool over = ButtonRect().contains(event->position().toPoint());
    if (capturing_) {
        // Dragging off the button raises it and dragging back sinks it again, while capturing_
        // stays set.
        if (pressed_ != over) {
            pressed_ = over;
            update(ButtonRect());
        }
        event->accept();
        return;
    }
    SetHot(over);
    TSearchEdit::mouseMoveEvent(event);
}

void TCustomDropEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (capturing_ && event->button() == Qt::LeftButton) {
        capturing_ = false;
        pressed_ = false;
        update(ButtonRect());
        event->accept();
        // The flags are reset before the handler runs, so it finds the button up, and no member is
        // touched after it returns. A release elsewhere cancels the click.
        if (ButtonRect().contains(event->position().toPoint()) && OnButtonClick) OnButtonClick(this);
        return;
    }
    TSearchEdit::mouseReleaseEvent(event);
}

void TCustomDropEdit::leaveEvent(QEvent* event) {
    SetHot(false);
    TSearchEdit::leaveEvent(event);
}

void TCustomDropEdit::changeEvent(QEvent* event) {
    TSearchEdit::changeEvent(event);
    switch (event->type()) {
    case QEvent::LayoutDirectionChange:
    case QEvent::StyleChange:
        UpdateTextMargins();
        update();
        break;
    case QEvent::EnabledChange:
        if (!isEnabled()) {
            // Disabling in mid-press drops the capture, so a later release does not count as a
            // click.
            capturing_ = pressed_ = false;
            SetHot(false);
        }
        update();
        break;
    case QEvent::PaletteChange: update(); break;
    default: break;
    }
}

void TCustomDropEdit::resizeEvent(QResizeEvent* event) {
    TSearchEdit::resizeEvent(event);
    // The button follows the edge, so its old and new places both need painting.
    update();
}
