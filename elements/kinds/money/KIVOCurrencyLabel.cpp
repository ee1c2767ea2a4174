#include "elements/kinds/money/KIVOCurrencyLabel.h"

#include "elements/text/ChineseNumerals.h"
#include "elements/text/TextMeasure.h"

#include <QPainter>

#include <algorithm>

TCustomKIVOCurrencyLabel::TCustomKIVOCurrencyLabel(QWidget* parent) : QWidget(parent) {
    QFont f = font();
    f.setPointSize(16);
    setFont(f);
}

void TCustomKIVOCurrencyLabel::SetDisplayText(const QString& text) {
    displayText_ = text;
    update();
}

void TCustomKIVOCurrencyLabel::SetFontColor(TColor color) {
    fontColor_ = color;
    update();
}

void TCustomKIVOCurrencyLabel::SetTextPlace(TTextPlace place) {
    place_ = place;
    update();
}

QString TCustomKIVOCurrencyLabel::PaintedText() const { return displayText_.isEmpty() ? YuanSign() : displayText_; }

QPoint TCustomKIVOCurrencyLabel::TextOrigin() const {
    const QString text = PaintedText();
    const int textWidth = DesignTextWidth(font(), text);
    const int y = std::max(height() - DesignTextHeight(font()), 0);
    switch (place_) {
    case TTextPlace::Left: return {0, y};
    case TTextPlace::Centre: return {std::max(width() - textWidth, 0) / 2, y};
    case TTextPlace::Right: break;
    }
    return {width() - textWidth - 2, y};
}

void TCustomKIVOCurrencyLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(QColorOfColor(fontColor_, palette()));
    painter.setBrush(Qt::NoBrush);
    const QPoint origin = TextOrigin();
    const QFontMetrics metrics(font(), &DesignReferenceDevice());
    painter.drawText(origin.x(), origin.y() + metrics.ascent(), PaintedText());
}
