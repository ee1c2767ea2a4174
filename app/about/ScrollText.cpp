/*
 * Draws lines of text shifted up by an offset that a timer raises by one pixel every 50 ms, about
 * 20 pixels a second, while the widget is visible.
 */
#include "app/about/ScrollText.h"

#include <QFontMetrics>
#include <QPainter>

TScrollText::TScrollText(QWidget* parent) : QWidget(parent) {
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, &TScrollText::Step);
}

void TScrollText::SetLines(const QStringList& lines) {
    lines_ = lines;
    offset_ = 0;
    update();
}

int TScrollText::TextHeight() const { return static_cast<int>(lines_.size()) * fontMetrics().lineSpacing(); }

void TScrollText::Step() {
    // The text starts below the bottom edge and runs until its last line has left the top.
    if (++offset_ > height() + TextHeight()) offset_ = 0;
    update();
}

void TScrollText::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int spacing = fontMetrics().lineSpacing();
    int y = height() - offset_;
    for (const QString& line : lines_) {
        p.drawText(QRect(0, y, width(), spacing), Qt::AlignHCenter | Qt::AlignVCenter, line);
        y += spacing;
    }
}

void TScrollText::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    timer_.start();
}

void TScrollText::hideEvent(QHideEvent* event) {
    // The offset is kept, so the text goes on from the same place when shown again.
    timer_.stop();
    QWidget::hideEvent(event);
}
