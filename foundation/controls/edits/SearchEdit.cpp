/*
 * Draws a green hint over an empty, unfocused line edit after the base class has painted. Text,
 * focus, hint and margin changes only request a repaint; PaintHint then asks HintShown() afresh,
 * so no shown state is stored.
 */
#include "foundation/controls/edits/SearchEdit.h"

#include <QFocusEvent>
#include <QPainter>

TSearchEdit::TSearchEdit(QWidget* parent) : QLineEdit(parent) {
    // Typing the first character, or emptying the edit, changes whether the hint shows.
    connect(this, &QLineEdit::textChanged, this, [this] { update(); });
}

void TSearchEdit::SetHintString(const QString& hint) {
    hintString_ = hint;
    update();
}

void TSearchEdit::SetHintRightMargin(int pixels) {
    hintRightMargin_ = pixels;
    update();
}

bool TSearchEdit::HintShown() const { return text().isEmpty() && !hasFocus(); }

QFont TSearchEdit::HintFont() const {
    QFont f = font();
    f.setPointSize(9);
    return f;
}

QRect TSearchEdit::HintRect() const {
    const QFontMetrics metrics(HintFont());
    const int w = metrics.horizontalAdvance(hintString_);
    const int h = metrics.height();
    // With a width of 200, a hint of 60 and no extra margin, x is 115, so the hint ends at 175 and
    // leaves 25 pixels free.
    const int x = width() - w - hintRightMargin_ - 25;
    const int y = (height() - h) / 2 - 1;
    return QRect(x, y, w, h);
}

void TSearchEdit::PaintHint(QPainter& painter) {
    if (!HintShown() || hintString_.isEmpty()) return;
    // Clip, font and pen are restored afterwards, so the caller gets its painter back unchanged.
    painter.save();
    // Kept inside the client area, one pixel in from the frame.
    painter.setClipRect(rect().adjusted(1, 1, -1, -1));
    painter.setFont(HintFont());
    painter.setPen(QColor(0, 128, 0));
    painter.drawText(HintRect(), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, hintString_);
    painter.restore();
}

void TSearchEdit::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    QPainter painter(this);
    canvas_ = &painter;
    PaintHint(painter);
    // The painter is local to this call, so the pointer is cleared before it goes out of scope.
    canvas_ = nullptr;
}

void TSearchEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    update();
}

void TSearchEdit::focusOutEvent(QFocusEvent* event) {
    QLineEdit::focusOutEvent(event);
    update();
}
