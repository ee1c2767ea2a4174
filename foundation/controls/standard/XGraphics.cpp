#include "foundation/controls/standard/XGraphics.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

TXImage::TXImage(QWidget* parent) : QWidget(parent) { resize(105, 105); }

void TXImage::SetPicture(const QImage& picture) {
    picture_ = picture;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
    update();
}

void TXImage::SetStretch(bool on) {
    stretch_ = on;
    update();
}

void TXImage::SetCenter(bool on) {
    center_ = on;
    update();
}

void TXImage::SetProportional(bool on) {
    proportional_ = on;
    update();
}

void TXImage::SetAutoSize(bool on) {
    autoSize_ = on;
    if (autoSize_ && !picture_.isNull()) resize(picture_.size());
}

QRect TXImage::DestRect() const {
    int w = picture_.width();
    int h = picture_.height();
    const int cw = width();
    const int ch = height();
    if (stretch_ || (proportional_ && (w > cw || h > ch))) {
        if (proportional_ && w > 0 && h > 0) {
            const double aspect = static_cast<double>(w) / h;
            if (w > h) {
                w = cw;
                h = static_cast<int>(cw / aspect);
                if (h > ch) {
                    h = ch;
                    w = static_cast<int>(ch * aspect);
                }
            } else {
                h = ch;
                w = static_cast<int>(ch * aspect);
                if (w > cw) {
                    w = cw;
                    h = static_cast<int>(cw / aspect);
                }
            }
        } else {
            w = cw;
            h = ch;
        }
    }
    QRect dest(0, 0, w, h);
    if (center_) dest.translate((cw - w) / 2, (ch - h) / 2);
    return dest;
}

void TXImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(DestRect(), picture_);
}

void TXImage::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TXImage::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

TXShape::TXShape(QWidget* parent) : QWidget(parent), pen_(Qt::black, 1), brush_(Qt::white) {
    pen_.setJoinStyle(Qt::MiterJoin);
    resize(65, 65);
}

void TXShape::SetShape(TShapeType shape) {
    shape_ = shape;
    update();
}

void TXShape::SetPen(const QPen& pen) {
    pen_ = pen;
    update();
}

void TXShape::SetBrush(const QBrush& brush) {
    brush_ = brush;
    update();
}

QRect TXShape::ShapeRect() const {
    const int penWidth = pen_.style() == Qt::NoPen ? 1 : std::max(1, pen_.width());
    int x = penWidth / 2;
    int y = x;
    int w = width() - penWidth + 1;
    int h = height() - penWidth + 1;
    const int s = std::min(w, h);
    if (shape_ == TShapeType::stSquare || shape_ == TShapeType::stRoundSquare || shape_ == TShapeType::stCircle) {
        x += (w - s) / 2;
        y += (h - s) / 2;
        w = s;
        h = s;
    }
    // The outline runs through the pixels x .. x + w - 1.
    return QRect(x, y, std::max(0, w - 1), std::max(0, h - 1));
}

void TXShape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(pen_);
    painter.setBrush(brush_);
    const QRect r = ShapeRect();
    const int s = std::min(r.width(), r.height()) + 1;
    switch (shape_) {
    case TShapeType::stRectangle:
    case TShapeType::stSquare: painter.drawRect(r); break;
    case TShapeType::stRoundRect:
    case TShapeType::stRoundSquare: painter.drawRoundedRect(r, s / 8.0, s / 8.0); break;
    case TShapeType::stEllipse:
    case TShapeType::stCircle:
        painter.setRenderHint(QPainter::Antialiasing);
        painter.drawEllipse(r);
        break;
    }
}

void TXShape::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) emit clicked();
    QWidget::mouseReleaseEvent(event);
}

void TXShape::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) emit doubleClicked();
    QWidget::mouseDoubleClickEvent(event);
}

TXBevel::TXBevel(QWidget* parent) : QWidget(parent) { resize(50, 50); }

void TXBevel::SetShape(TBevelShape shape) {
    shape_ = shape;
    update();
}

void TXBevel::SetStyle(TBevelStyle style) {
    style_ = style;
    update();
}

void TXBevel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QColor c1 = palette().color(QPalette::Dark);
    QColor c2 = palette().color(QPalette::Light);
    if (style_ == TBevelStyle::bsRaised) std::swap(c1, c2);
    const int w = width();
    const int h = height();
    // Top-left edges in one colour, bottom-right edges in the other.
    auto box = [&](const QRect& r, const QColor& tl, const QColor& br) {
        painter.fillRect(r.left(), r.top(), 1, r.height(), tl);
        painter.fillRect(r.left(), r.top(), r.width(), 1, tl);
        painter.fillRect(r.right(), r.top(), 1, r.height(), br);
        painter.fillRect(r.left(), r.bottom(), r.width(), 1, br);
    };
    switch (shape_) {
    case TBevelShape::bsBox: box(rect(), c1, c2); break;
    case TBevelShape::bsFrame:
        box(QRect(1, 1, w - 1, h - 1), c2, c2);
        box(QRect(0, 0, w - 1, h - 1), c1, c1);
        break;
    case TBevelShape::bsTopLine:
        painter.fillRect(0, 0, w, 1, c1);
        painter.fillRect(0, 1, w, 1, c2);
        break;
    case TBevelShape::bsBottomLine:
        painter.fillRect(0, h - 2, w, 1, c1);
        painter.fillRect(0, h - 1, w, 1, c2);
        break;
    case TBevelShape::bsLeftLine:
        painter.fillRect(0, 0, 1, h, c1);
        painter.fillRect(1, 0, 1, h, c2);
        break;
    case TBevelShape::bsRightLine:
        painter.fillRect(w - 2, 0, 1, h, c1);
        painter.fillRect(w - 1, 0, 1, h, c2);
        break;
    case TBevelShape::bsSpacer: break;
    }
}
