/*
 * Restyles a label on mouse enter and leave and emits clicked on a left release inside it. The
 * caption colour lives in the palette, so a colour given to SetFontColor lasts only until the next
 * enter or leave replaces it.
 */
#include "foundation/controls/look/MyLinkEx.h"

#include <QEnterEvent>
#include <QMouseEvent>

TMylinkEx::TMylinkEx(QWidget* parent) : QLabel(parent), enterColor_(0, 0, 255), leaveColor_(0, 0, 0) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(false);
    QFont f = font();
    f.setPointSize(10);
    f.setUnderline(true);
    setFont(f);
    SetFontColor(QColor(0, 0, 0));
    setCursor(Qt::PointingHandCursor);
    setText(QStringLiteral("Link"));
    resize(20, 15);
}

QColor TMylinkEx::FontColor() const { return palette().color(QPalette::WindowText); }

void TMylinkEx::SetFontColor(const QColor& color) {
    QPalette p = palette();
    p.setColor(QPalette::WindowText, color);
    setPalette(p);
}

void TMylinkEx::SetKeepUnderline(bool keep) {
    keepUnderline_ = keep;
    SetUnderline(true);
}

void TMylinkEx::SetUnderline(bool on) {
    QFont f = font();
    f.setUnderline(on);
    setFont(f);
}

void TMylinkEx::GrowFont(int points) {
    QFont f = font();
    // A font set in pixels reports a point size of -1, so it grows by pixels instead. Integer
    // division truncates toward zero, so 2 points give +2 and -2 give -2, and leaving undoes
    // exactly what entering added.
    if (f.pointSizeF() > 0)
        f.setPointSizeF(f.pointSizeF() + points);
    else
        f.setPixelSize(f.pixelSize() + points * 4 / 3);
    setFont(f);
}

void TMylinkEx::enterEvent(QEnterEvent* event) {
    QLabel::enterEvent(event);
    SetFontColor(enterColor_);
    SetUnderline(true);
    if (zoom_) GrowFont(2);
}

void TMylinkEx::leaveEvent(QEvent* event) {
    QLabel::leaveEvent(event);
    SetFontColor(leaveColor_);
    if (!keepUnderline_) SetUnderline(false);
    if (zoom_) GrowFont(-2);
}

void TMylinkEx::mouseReleaseEvent(QMouseEvent* event) {
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
}
