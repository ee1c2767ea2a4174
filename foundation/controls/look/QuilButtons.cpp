/*
 * Paints a picture button and turns raw mouse events into its state and signals. The mouse
 * handlers and changeEvent set state_, hovered_ and clickArmed_ and ask for a repaint; paintEvent
 * alone turns state_ and hovered_ into a picture, an offset and a frame. Down means the left
 * button is held, and the pressed look also needs hover. Handlers of some signals may destroy the
 * button, so several methods watch it through a QPointer before touching members again.
 */
#include "foundation/controls/look/QuilButtons.h"

#include "foundation/controls/look/Frame3D.h"

#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>

TCustomQuilButton::TCustomQuilButton(QWidget* parent) : QWidget(parent), color_(ButtonColor()) {
    // Delivers moves with no button held, which mouseMoveEvent needs to restore the hover.
    setMouseTracking(true);
    resize(23, 23);
}

void TCustomQuilButton::SetCaption(const QString& caption) {
    caption_ = caption;
    update();
}

QImage TCustomQuilButton::FadedCopy(const QImage& image) {
    if (image.isNull()) return {};
    // Pixels of these formats are palette indices, not QRgb values, so they cannot be scaled one
    // by one.
    if (image.format() == QImage::Format_Indexed8 || image.format() == QImage::Format_Mono ||
        image.format() == QImage::Format_MonoLSB)
        return image.copy();
    // Unpremultiplied ARGB lets alpha change without touching the colour bytes. An opaque pixel
    // goes from alpha 255 to 85.
    QImage faded = image.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < faded.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(faded.scanLine(y));
        for (int x = 0; x < faded.width(); ++x)
            line[x] = qRgba(qRed(line[x]), qGreen(line[x]), qBlue(line[x]), qAlpha(line[x]) / 3);
    }
    return faded;
}

void TCustomQuilButton::SetImageNormal(const QImage& image) {
    imageNormal_ = image.copy();
    imageDisabled_ = FadedCopy(imageNormal_);
    update();
}

void TCustomQuilButton::SetImageDown(const QImage& image) {
    imageDown_ = image.copy();
    update();
}

void TCustomQuilButton::SetImageOver(const QImage& image) {
    imageOver_ = image.copy();
    update();
}

void TCustomQuilButton::SetButtonLayout(TPNGButtonLayout layout) {
    layout_ = layout;
    update();
}

void TCustomQuilButton::SetButtonStyle(TPNGButtonStyle style) {
    style_ = style;
    update();
}

void TCustomQuilButton::SetColor(const QColor& color) {
    color_ = color;
    update();
}

void TCustomQuilButton::SetFontColor(const QColor& color) {
    QPalette p = palette();
    // The disabled group is left alone, so a disabled caption keeps the palette's own grey or
    // other colour.
    p.setColor(QPalette::Active, QPalette::WindowText, color);
    p.setColor(QPalette::Inactive, QPalette::WindowText, color);
    setPalette(p);
    update();
}

void TCustomQuilButton::Loaded() { SetColor(ButtonColor()); }

void TCustomQuilButton::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Enabling or disabling a parent sends this event too, so state_ follows the effective state.
    // A button disabled while held loses its Down state.
    if (event->type() != QEvent::EnabledChange) return;
    if (!isEnabled()) {
        if (!imageNormal_.isNull()) imageDisabled_ = FadedCopy(imageNormal_);
        state_ = TQuilButtonState::Disabled;
    } else {
        state_ = TQuilButtonState::Normal;
    }
    update();
}

void TCustomQuilButton::mousePressEvent(QMouseEvent* event) {
    // Set on every press, so pressing another button while the left one is held cancels the
    // pending click.
    clickArmed_ = event->button() == Qt::LeftButton;
    if (event->button() == Qt::LeftButton && state_ == TQuilButtonState::Normal) {
        state_ = TQuilButtonState::Down;
        update();
    }
    emit mouseDown(event->button(), event->modifiers(), event->position().toPoint());
}

void TCustomQuilButton::mouseDoubleClickEvent(QMouseEvent* event) {
    QPointer<TCustomQuilButton> self(this);
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    if (!self) return;
    // Runs the normal press so the button looks pressed and mouseDown is sent. A double click thus
    // gives clicked, doubleClicked, and then only mouseUp on the second release.
    mousePressEvent(event);
    clickArmed_ = false;  // the second press of a double click is no click
}

void TCustomQuilButton::mouseReleaseEvent(QMouseEvent* event) {
    QPointer<TCustomQuilButton> self(this);
    const QPoint position = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (state_ == TQuilButtonState::Down) {
            // Reset before clicked is emitted, so a handler that reads State sees Normal.
            state_ = TQuilButtonState::Normal;
            update();
        }
        const bool click = clickArmed_ && rect().contains(position);
        // Cleared before the signal so that one press gives at most one click; a release outside
        // the button uses it up too.
        clickArmed_ = false;
        if (click) emit clicked();
        if (!self) return;  // the click may have closed the form
    }
    emit mouseUp(event->button(), event->modifiers(), position);
}

void TCustomQuilButton::mouseMoveEvent(QMouseEvent* event) {
    const QPoint position = event->position().toPoint();
    // Catches a pointer that was already inside when the button became enabled, because enterEvent
    // ignores a disabled button.
    if (rect().contains(position) && !hovered_ && state_ != TQuilButtonState::Down) {
        hovered_ = true;
        update();
    }
    emit mouseMove(event->modifiers(), position);
}

void TCustomQuilButton::enterEvent(QEnterEvent* event) {
    QWidget::enterEvent(event);
    if (!isEnabled()) return;
    QPointer<TCustomQuilButton> self(this);
    // Sent before the flag changes, so a handler still reads Hovered as false; leaveEvent likewise
    // sends mouseExit first.
    emit mouseEnter();
    if (!self) return;
    hovered_ = true;
    update();
}

void TCustomQuilButton::leaveEvent(QEvent* event) {
    QWidget::leaveEvent(event);
    if (!isEnabled()) return;
    QPointer<TCustomQuilButton> self(this);
    emit mouseExit();
    if (!self) return;
    hovered_ = false;
    update();
}

void TCustomQuilButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), ButtonColor());
    painter.setFont(font());

    // Dragging off a held button may end the pressed look while state_ stays Down; a missing
    // picture in the choices below falls back to the normal one.
    const bool pressed = state_ == TQuilButtonState::Down && hovered_;
    const QImage* picture = &imageNormal_;
    if (pressed && !imageDown_.isNull())
        picture = &imageDown_;
    else if (hovered_ && !imageOver_.isNull() && isEnabled())
        picture = &imageOver_;
    else if (state_ == TQuilButtonState::Disabled)
        picture = imageDisabled_.isNull() ? &imageNormal_ : &imageDisabled_;

    const QFontMetrics metrics = painter.fontMetrics();
    const bool hasCaption = !caption_.isEmpty();
    const int textWidth = hasCaption ? metrics.horizontalAdvance(caption_) : 0;
    const int textHeight = hasCaption ? metrics.height() : 0;
    const int pictureWidth = picture->width();
    // The extra 4 pixels separate picture and caption in the stacked layouts.
    const int pictureHeight = picture->height() + (hasCaption ? 4 : 0);
    const int shift = pressed ? 2 : 0;
    const int w = width();
    const int h = height();

    // C++ integer division truncates toward zero, as the placement wants.
    int pictureX = (w - pictureWidth) / 2 + shift;
    int textX = (w - textWidth) / 2 + shift;
    int pictureY = (h - pictureHeight) / 2;
    int textY = (h - textHeight) / 2;
    // Each case replaces only the axis along which picture and caption are lined up; the other
    // keeps its centring. In a button 60 high with a 16 pixel picture and text 14 high, image
    // above gives pictureY = (60 - 20 - 14) / 2 = 13 and textY = 33.
    switch (layout_) {
    case TPNGButtonLayout::pbsImageAbove:
        pictureY = (h - pictureHeight - textHeight) / 2;
        textY = pictureY + pictureHeight;
        break;
    case TPNGButtonLayout::pbsImageBellow:
        textY = (h - pictureHeight - textHeight) / 2;
        pictureY = textY + textHeight;
        break;
    case TPNGButtonLayout::pbsImageLeft:
        // Replaces the x that held the shift, so a pressed button in the side layouts moves its
        // content down but not across.
        pictureX = (w - pictureWidth - textWidth) / 2;
        textX = pictureX + pictureWidth + 5;
        break;
    case TPNGButtonLayout::pbsImageRight:
        textX = (w - pictureWidth - textWidth) / 2;
        pictureX = textX + textWidth + 5;
        break;
    }
    // Added after the switch because the cases work out y without it.
    pictureY += shift;
    textY += shift;

    const bool disabled = state_ == TQuilButtonState::Disabled;
    if (style_ == TPNGButtonStyle::pbsFlat) {
        if (!disabled) {
            QRect frame = rect();
            const QColor shadow = palette().color(QPalette::Dark);
            const QColor highlight = palette().color(QPalette::Light);
            // Swapping the two colours makes the frame look sunken. At rest a flat button has no
            // frame, and pbsNoFrame enters neither branch.
            if (pressed)
                DrawFrame3D(painter, frame, shadow, highlight, 1);
            else if (hovered_ || state_ == TQuilButtonState::Down)
                DrawFrame3D(painter, frame, highlight, shadow, 1);
        }
    } else if (style_ == TPNGButtonStyle::pbsDefault) {
        QStyleOptionButton option;
        option.initFrom(this);
        option.rect = rect();
        option.state |= pressed ? QStyle::State_Sunken : QStyle::State_Raised;
        style()->drawPrimitive(QStyle::PE_PanelButtonCommand, &option, &painter, this);
    }

    if (!picture->isNull()) painter.drawImage(pictureX, pictureY + 2, *picture);
    if (hasCaption) {
        painter.setClipRect(rect());
        painter.setPen(palette().color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText));
        // Drawing at a point places the baseline there, so the ascent is added to the top of the
        // text.
        painter.drawText(QPoint(textX, textY + metrics.ascent()), caption_);
    }
}
